#pragma once

#include <filesystem>
#include <string_view>

#include "platform/core/log.h"
#include "platform/render/window.h"

namespace app {

/// In the data folder, apart from the save: the desktop's window is no part of the game's progress.
inline constexpr std::string_view kWindowFile = "window.txt";

/// A size such as 1280x720, in pixels. Throws Error that says what a size must be.
platform::Vec2 read_window_size(std::string_view text);

/// How the window was last left. What can't be read is logged, and is as on a first start.
platform::Placement read_window_placement(const std::filesystem::path& file,
                                          const platform::Log& log);

/// Throws Error when it can't be written.
void write_window_placement(const std::filesystem::path& file,
                            const platform::Placement& placement);

}  // namespace app
