/*
 * Turns window sizes and the stored placement into text and back. The command line and the
 * placement file share one size parser, so both keep to the same limits. Reading never fails on a
 * platform Error: it logs the trouble and falls back to defaults, while writing lets errors
 * through to the caller.
 */
#include "app/window_settings.h"

#include <fmt/core.h>

#include <charconv>

#include "platform/core/error.h"
#include "platform/core/numbers.h"
#include "platform/storage/files.h"
#include "platform/storage/settings.h"

namespace app {
namespace {

using platform::Vec2;

// Beyond any display.
constexpr int kLargest = 16384;
constexpr std::size_t kMostFileBytes = 4096;

// The number must fill the whole text: "720" passes, while "720px", "+720", an empty text and a
// number too large for int give none.
std::optional<int> whole_number(std::string_view text) {
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

bool read_switch(std::string_view text) {
  if (text == "yes") return true;
  if (text == "no") return false;
  throw platform::Error(fmt::format("\"{}\" is neither yes nor no", text));
}

}  // namespace

Vec2 read_window_size(std::string_view text) {
  const auto by = text.find_first_of("xX");
  const auto width = whole_number(text.substr(0, by));
  // Without this test npos + 1 would wrap to 0 and the whole text would be read as the height too,
  // so that "900" would pass for 900x900.
  const auto height =
      by == std::string_view::npos ? std::nullopt : whole_number(text.substr(by + 1));
  const Vec2 smallest = platform::kSmallestWindow;
  if (!width || !height || *width < smallest.x || *height < smallest.y || *width > kLargest ||
      *height > kLargest) {
    throw platform::Error(fmt::format(
        "\"{}\" is no window size: give width x height in pixels, such as 1280x720, from {}x{} to "
        "{}x{}",
        text, smallest.x, smallest.y, kLargest, kLargest));
  }
  return {static_cast<double>(*width), static_cast<double>(*height)};
}

platform::Placement read_window_placement(const std::filesystem::path& file,
                                          const platform::Log& log) {
  platform::Placement placement;
  const auto fail = [&](std::string_view what) {
    log.write(
        fmt::format("{}: {}; that part of the window is as on a first start", file.string(), what));
  };
  std::optional<platform::Settings> settings;
  try {
    const auto text = platform::read_plain_file(file, kMostFileBytes);
    // With no text to read, the defaults stand and nothing is logged.
    if (!text) return placement;
    settings.emplace(*text, file.string());
  } catch (const platform::Error& error) {
    log.write(fmt::format("{}; the window opens as on a first start", error.what()));
    return placement;
  }
  // Each key is read by itself, so a bad size is logged and still leaves the stored full screen in
  // force. The readers throw before they assign, which keeps the default in place.
  const auto read = [&](std::string_view key, auto reader) {
    const std::string value = settings->get(key);
    if (value.empty()) return;
    try {
      reader(value);
    } catch (const platform::Error& error) {
      fail(fmt::format("{}: {}", key, error.what()));
    }
  };
  read("size", [&](std::string_view value) { placement.size = read_window_size(value); });
  read("fullscreen", [&](std::string_view value) { placement.fullscreen = read_switch(value); });
  return placement;
}

void write_window_placement(const std::filesystem::path& file,
                            const platform::Placement& placement) {
  std::string text = "# How the window was last left\n";
  // With no size known the line is left out, and the next read keeps its default size.
  if (placement.size)
    text += fmt::format("size={}x{}\n", platform::to_int(placement.size->x),
                        platform::to_int(placement.size->y));
  text += fmt::format("fullscreen={}\n", placement.fullscreen ? "yes" : "no");
  platform::write_file_atomically(file, text);
}

}  // namespace app
