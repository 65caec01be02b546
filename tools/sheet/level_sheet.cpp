/*
 * Starts the game on one day, optionally plays it for some frames, and captures a region of the
 * level as a picture. The game's own camera is set to the sheet's scale and offset, and on_sheet
 * applies the same two values to the overlay, so art and drawings line up. Unless the art alone is
 * wanted, a ruler, body shapes, joints and marker names are drawn on top.
 */
#include "sheet/level_sheet.h"

#include <fmt/core.h>

#include "game/level/file/level_file.h"
#include "game/play/frame_loop.h"
#include "game/root/game_root.h"
#include "platform/core/numbers.h"
#include "sheet/overlay.h"

namespace sheet {
namespace {

using namespace platform;
using game::Game;

constexpr double kFittedWidth = 2400;
constexpr double kLongestSide = 8192;
constexpr Colour kFixed = Colour::from_rgb(0x00c040);
constexpr Colour kLoose = Colour::from_rgb(0xff00c8);
constexpr Colour kSensor = Colour::from_rgb(0x0060ff);
constexpr Colour kJoint = Colour::from_rgb(0xffd000);
constexpr Colour kGrid = Colour::from_rgb(0x000000, 0.12F);

int day_of(const std::string& name) {
  for (int day = 1; day <= game::kLevelCount; ++day) {
    // Day 3 can be given as "3" or by its label; the labels are stored from index 0.
    if (name == std::to_string(day) || name == game::kLevelFrames[day - 1].label) return day;
  }
  throw Error(fmt::format(R"("{}" is neither a day nor a day's label)", name));
}

void open_level(Runtime& runtime, game::GameRoot& root, int day) {
  runtime.stage->add_child(root);
  // Runs the game through its menu frame before the level is started directly.
  runtime.simulate_frames(game::kMenuFrame + 1);
  root.start_level_directly(day);
  // A failed start shows only in the scene, which then isn't the game scene.
  if (root.scene() != game::kGameScene) throw Error("the level can't be built");
  runtime.library.playhead().run_scripts();
}

/// Between the bounds, from well above the highest thing that moves to below the lowest.
Rect whole_level(const Game& game) {
  Rect things;
  for (const BodyPtr& body : game.the_world->bodies()) {
    // Static bodies and those named "fire" don't stretch the height. If the rest span 30 to 48,
    // the region runs from 8 to 56.
    if (!body->is_static() && game::record(body).meno != "fire") {
      things = things.united(body->bounds());
    }
  }
  return Rect::between({game.level.hranica_lava_x - 10, things.y - 22},
                       {game.level.hranica_prava_x + 10, things.bottom() + 8});
}

Vec2 on_sheet(const Game& game, Vec2 world) {
  // With a region starting at x = 10 and a scale of 20, the offset is -200, so a world x of 15
  // lands at 300 - 200 = 100 pixels.
  return world * game.camera.mierka + game.camera.debug_sprite;
}

void show_only_bodies(Game& game) {
  for (const auto& child : game.root.children()) {
    // What stays visible belongs to a body's record; other children of the root, such as scenery,
    // would not follow the sheet's framing.
    if (!game::owning_record(*child)) child->set_visible(false);
  }
}

void draw_ruler(Stage& stage, const Game& game, const Rect& region) {
  const int step = game.camera.mierka >= 16 ? 5 : 10;
  const auto rule = [&](int metres, Vec2 from, Vec2 to) {
    add_polygon(stage, {.points = {on_sheet(game, from), on_sheet(game, to)},
                        .closed = false,
                        .stroke = kGrid,
                        .stroke_width = 1});
    add_caption(stage, std::to_string(metres), on_sheet(game, from) + Vec2{2, 0});
  };
  // Starts at the first multiple of the step inside the region: from 12 with a step of 5, the
  // first line is at 15.
  for (double x = std::ceil(region.x / step) * step; x < region.right(); x += step) {
    rule(to_int(x), {x, region.y}, {x, region.bottom()});
  }
  for (double y = std::ceil(region.y / step) * step; y < region.bottom(); y += step) {
    rule(to_int(y), {region.x, y}, {region.right(), y});
  }
}

void draw_physics(Stage& stage, const Game& game) {
  std::vector<BodyPtr> bodies = game.the_world->bodies();
  // The ground is appended to a copy of the list, so the world itself is unchanged.
  bodies.push_back(game.the_world->ground());
  for (const BodyPtr& body : bodies) {
    for (const auto& shape : body->shapes()) {
      std::vector<Vec2> outline = shape->outline();
      for (Vec2& point : outline) point = on_sheet(game, point);
      add_outline(stage, outline,
                  shape->is_sensor()  ? kSensor
                  : body->is_static() ? kFixed
                                      : kLoose);
    }
  }
  for (const JointPtr& joint : game.the_world->joints()) {
    const Vec2 at = on_sheet(game, joint->anchor());
    add_polygon(stage, Polygon::box({at.x - 3, at.y - 3, 6, 6}, kJoint));
  }
}

// Names stand upright, so that neighbours don't run into each other.
void draw_names(Stage& stage, const Game& game, const game::LevelFrame& frame) {
  // Positions come from the level file, so names mark where things were put even after frames have
  // been played.
  const auto file = game::read_level_file(game::level_path(game.runtime.app_dir, frame), frame);
  for (const game::Marker& marker : file.markers) {
    if (marker.name.starts_with("bod")) continue;
    // "obj_auto" is shown as "auto".
    const std::string name = marker.name.substr(marker.name.starts_with("obj_") ? 4 : 0);
    add_caption(stage, name, on_sheet(game, marker.at - Vec2{0, 1.5}) - Vec2{7, 0});
    // Relies on add_caption having put its field last among the stage's children.
    stage.children().back()->set_rotation(-90);
  }
}

}  // namespace

Picture draw_level_sheet(Runtime& runtime, const LevelSheetOptions& options, double scale,
                         Colour background) {
  // Looked up first, so that an unknown name fails before a game is created.
  const int day = day_of(options.level);
  Stage& stage = *runtime.stage;
  add_polygon(stage, Polygon::box({0, 0, kLongestSide, kLongestSide}, background));
  const auto root = game::GameRoot::create(runtime, [] {});
  Game& game = root->game();
  open_level(runtime, *root, day);
  runtime.simulate_frames(options.after);

  const std::vector<double>& box = options.region;
  const Rect region = box.empty() ? whole_level(game) : Rect{box[0], box[1], box[2], box[3]};
  // A region 120 metres wide gets 2400 / 120 = 20 pixels to the metre; one of 60 would get 40 and
  // is held to 24.
  if (scale <= 0) scale = std::min(24.0, kFittedWidth / region.width);
  const Vec2 size = Vec2{region.width, region.height} * scale;
  // A region of zero width passes the line above with a scale of 24 but ends up 0 pixels wide, and
  // is stopped here.
  if (!(std::min(size.x, size.y) >= 1 && std::max(size.x, size.y) <= kLongestSide)) {
    throw Error("that region and scale don't make a sheet");
  }
  // Set after the last simulated frame and before anything is drawn, because on_sheet reads both
  // values.
  game.camera.mierka = scale;
  game.camera.debug_sprite = Vec2{region.x, region.y} * -scale;
  game::draw_bodies(game);
  show_only_bodies(game);
  if (!options.bare) {
    draw_ruler(stage, game, region);
    draw_physics(stage, game);
    draw_names(stage, game, game::kLevelFrames[day - 1]);
  }
  stage.scale_mode = ScaleMode::kNoScale;
  stage.align = StageAlign::kTopLeft;
  return runtime.painter->capture(stage, to_int(size.x), to_int(size.y));
}

}  // namespace sheet
