#pragma once

#include <filesystem>

namespace app {

/// The assets that belong to this program: installed beside it, or in the checkout it was built in.
std::filesystem::path default_app_dir();
/// Under the user's XDG data folder.
std::filesystem::path default_data_dir();

}  // namespace app
