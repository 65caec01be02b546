#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime.h"
#include "support/temp_dir.h"

namespace test_support {

/// A runtime on simulated time, with no content but what a test defines and the shapes `dot#a`
/// and `dot#b`, discs of radius 10 and 20.
class StageTest : public testing::Test {
 protected:
  StageTest();
  ~StageTest() override;

  /// Defines the classes of a clip file and puts one of them on the stage.
  platform::Clip& show(std::string_view class_name, std::string_view clip_file);
  void frames(int count) { runtime.simulate_frames(count); }

  TempDir folder;
  std::vector<std::string> logged;
  platform::Log log;
  platform::Runtime runtime;
  int expected_script_errors = 0;
};

}  // namespace test_support
