#pragma once

#include <functional>
#include <map>
#include <string>

#include "shell/util/tab_txt_paser.h"

namespace shell {

/// One row of the string table.
struct LangItem {
  TabTxtPaser::Item columns;

  /// The text in a language, or the Chinese one where that is missing.
  std::string get(std::string_view code) const;
};

/// The string table. Its keys are the Chinese texts.
class Locale {
 public:
  Locale(const platform::Log& log, std::string language)
      : log_(log), language_(std::move(language)) {}
  Locale(const Locale&) = delete;
  Locale& operator=(const Locale&) = delete;

  /// Adds a table's rows, and chooses "zh-cn" or "en" by `code`, or else by the system's language.
  void initialize(std::string_view table, std::string_view code = {});
  void setLangCode(std::string code) { langCode = std::move(code); }
  /// An unknown key comes back between double asterisks.
  std::string get(const std::string& key) const;

  /// What the shell translates with; a game may replace it.
  std::function<std::string(const std::string&)> i18n = std::bind_front(&Locale::get, this);

 private:
  const platform::Log& log_;
  std::string language_;
  std::string langCode;
  std::map<std::string, LangItem> cnIndex;
};

}  // namespace shell
