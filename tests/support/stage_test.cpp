/*
 * Builds a runtime in a temporary folder for a test and, when the test ends, compares the script
 * errors in the log with the number it expected.
 */
#include "support/stage_test.h"

#include "platform/storage/files.h"

namespace test_support {
namespace {

// The files must be written before the runtime is made from these options, so this runs within its
// initialiser.
platform::RuntimeOptions tiny_app(const std::filesystem::path& folder) {
  platform::write_file_atomically(folder / "clips/none.json", "{}");
  platform::write_file_atomically(folder / "art/dot.svg",
                                  R"(<svg xmlns="http://www.w3.org/2000/svg">
                                     <circle id="a" r="10"/><circle id="b" r="20"/></svg>)");
  return {.app_dir = folder, .data_dir = folder / "data"};
}

}  // namespace

StageTest::StageTest()
    : log([this](std::string_view line) { logged.emplace_back(line); }),
      runtime(log, tiny_app(folder.path())) {}

StageTest::~StageTest() {
  // A mismatch prints the logged lines as well.
  EXPECT_EQ(log.script_errors(), expected_script_errors) << testing::PrintToString(logged);
}

platform::Clip& StageTest::show(std::string_view class_name, std::string_view clip_file) {
  runtime.library.define(clip_file, class_name);
  const platform::ClipPtr clip = runtime.library.make(class_name);
  runtime.stage->add_child(*clip);
  return *clip;
}

}  // namespace test_support
