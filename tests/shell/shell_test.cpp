/*
 * Lays out an application folder in a temporary directory and runs the shell on it with a headless
 * painter, moving time on frame by frame. Restarts share the folder, its `data` and the lines in
 * `logged`, so stored values and old log lines carry over from one `start` to the next.
 */
#include "shell_test.h"

#include "platform/render/window.h"
#include "platform/storage/files.h"

namespace shell {

namespace fs = std::filesystem;

ShellTest::ShellTest()
    : log([this](std::string_view line) { logged.emplace_back(line); }),
      painter(platform::make_headless_painter()) {
  // These are copies, so a test may overwrite them. The sounds are only linked, and a write there
  // would reach the real assets.
  for (const auto name : {"frame02.swf", "res.txt", "strings.txt", "clips/shell/intro.json",
                          "clips/shell/device.json"}) {
    write(name, platform::read_file(fs::path("assets") / name));
  }
  fs::copy("assets/art", folder.path() / "art", fs::copy_options::recursive);
  // The target is made absolute because a relative one would be resolved from the link's own
  // folder.
  fs::create_directory_symlink(fs::absolute("assets/sounds"), folder.path() / "sounds");
}

// Every test also fails on a script error, whatever else it checks, and prints the log with it.
ShellTest::~ShellTest() { EXPECT_EQ(log.script_errors(), 0) << testing::PrintToString(logged); }

void ShellTest::start() {
  // The old shell works on the old runtime and has to go first. `game` pointed into it and stays
  // null until the new shell asks for the root.
  shell.reset();
  game = nullptr;
  painter = platform::make_headless_painter();
  runtime.emplace(log, platform::RuntimeOptions{folder.path(), folder.path() / "data"});
  runtime->painter = painter.get();
  platform::Device device = platform::make_desktop_device(*runtime);
  device.system = {.os = "Linux 6&7", .language = language, .version_number = "1.0"};
  // Comes after the defaults and before the device is moved away, so a test can replace any part.
  equip(device);
  shell.emplace(*runtime, std::move(device), [this](auto) {
    auto root = std::make_shared<platform::Clip>();
    game = root.get();
    return root;
  });
}

void ShellTest::boot() {
  start();
  // Four seconds at 24 frames a second, which takes the shell past its intro.
  frames(24 * 4);
}

void ShellTest::frames(int count) {
  for (int frame = 0; frame < count; ++frame) {
    runtime->simulate_frames(1);
    // Finishing the requests after each frame makes the result depend on the count of frames and
    // not on the speed of the machine.
    test_support::finish_requests(*runtime);
  }
}

void ShellTest::tap(const platform::DisplayObject& object) {
  const platform::Vec2 point = object.global_bounds().centre();
  runtime->input.finger_down(0, point);
  runtime->input.finger_up(0, point);
}

void ShellTest::write(const std::string& name, std::string_view bytes) const {
  folder.write(name, bytes);
}

void ShellTest::serve(std::initializer_list<std::string_view> settings) const {
  std::string lines;
  for (const std::string_view key : settings)
    lines += std::string(key) + "=" + server.host() + "\n";
  write("settings.txt", lines);
}

int ShellTest::count_logged(std::string_view part) const {
  return static_cast<int>(std::ranges::count_if(
      logged, [part](const std::string& line) { return line.find(part) != std::string::npos; }));
}

}  // namespace shell
