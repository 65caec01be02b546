#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <string_view>

#include "platform/core/log.h"
#include "platform/display/text_field.h"

namespace shell {

/// The log file, in a folder named for the day of the run's first line.
class LogImpl {
 public:
  /// Without `append`, the first line of a run empties the day's file.
  LogImpl(const platform::Log& debug, std::filesystem::path base_folder, bool append)
      : debug_(debug), base_folder_(std::move(base_folder)), append_(append) {}

  void log(std::string_view text);
  /// Also shows the last lines in this field.
  void setGUIOutput(std::shared_ptr<platform::TextField> field);
  static std::string getFormattedDateTime();

 private:
  void open();
  void mirror(std::string_view line);

  const platform::Log& debug_;
  std::filesystem::path base_folder_;
  bool append_;
  std::ofstream fs;
  std::shared_ptr<platform::TextField> tf;
  bool streamOpen = false;
  bool failedToOpen = false;
};

}  // namespace shell
