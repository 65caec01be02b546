#pragma once

#include <nlohmann/json.hpp>
#include <string_view>

#include "app/app.h"

/// What the driver tells about the app.
namespace drive {

nlohmann::json report_state(app::App& app);
nlohmann::json report_bodies(app::App& app);
/// A descendant of the game root, or null.
nlohmann::json report_clip(app::App& app, std::string_view path);

}  // namespace drive
