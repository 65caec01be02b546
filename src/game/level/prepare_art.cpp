#include "game/level/prepare_art.h"

#include "game/level/records.h"
#include "platform/display/art_plan.h"

namespace game {
namespace {

/// The closest that the camera comes, in pixels to the metre.
constexpr double kClosestZoom = 27.3;

struct Spawn {
  std::string_view clip_class;
  /// Its largest `initwidth`.
  double draw_size = kObjectDrawSize;
  /// Only in a level that holds this class.
  std::string_view comes_from;
};

// A vehicle's wreck is a frame of its own class, and needs no row.
constexpr Spawn kSpawns[] = {
    {"vybuch_mc", 6},
    {"kore", 16},
    {"crepina_exp", 6},
    {"crepina2_exp", 7},
    {"crepina3_exp", 8},
    {"prach03_obj"},
    {"clovek01_obj"},
    {"strela01_obj"},
    {"strela03_obj"},
    {"strela04_obj"},
    {.clip_class = "raketa_obj", .comes_from = "stihacka01_obj"},
    {.clip_class = "auto01_obj", .comes_from = "auto56_obj"},
    {.clip_class = "auto02_obj", .comes_from = "auto23_obj"},
    {.clip_class = "auto11_obj", .comes_from = "kamion02_obj"},
    {.clip_class = "transporter_vrak_obj", .comes_from = "transporter02_obj"},
    {.clip_class = "tank_vrak_obj", .comes_from = "tank01_obj"},
    {.clip_class = "heli_vrak_obj", .comes_from = "heli01_obj"},
    {.clip_class = "heli_vrak2_obj", .comes_from = "heli02_obj"},
    {.clip_class = "ufo_vrak_obj", .comes_from = "ufo01_obj"},
};

Vec2 largest_scale(Vec2 draw_size) { return draw_size * kClosestZoom / 100; }

Vec2 largest_scale(const platform::DisplayObject& child) {
  const auto* clip = dynamic_cast<const BodyClip*>(&child);
  if (clip) return largest_scale({clip->initwidth, clip->initheight});
  return {std::max(1.0, child.scale_x()), std::max(1.0, child.scale_y())};
}

bool is_hidden_body(const platform::DisplayObject& child) {
  return !child.visible() && dynamic_cast<const BodyClip*>(&child);
}

// Scenery, and bodies stretched to a marker's size, have a frame for each look and keep to theirs.
bool keeps_its_look(const Clip& clip) {
  const auto* body = dynamic_cast<const BodyClip*>(&clip);
  if (!body) return clip.name == "poz2";
  return body->initwidth != kObjectDrawSize || body->initheight != kObjectDrawSize;
}

bool level_holds(const Game& game, std::string_view clip_class) {
  return std::ranges::any_of(game.the_world->bodies(), [clip_class](const BodyPtr& body) {
    return record(body).class_name() == clip_class;
  });
}

}  // namespace

void prepare_art(Game& game) {
  if (!game.runtime.painter) return;
  platform::ArtPlan plan;
  for (const auto& child : game.root.children()) {
    if (is_hidden_body(*child)) continue;
    plan.add(*child, largest_scale(*child));
    const Clip* clip = child->as_clip();
    if (clip && clip->clip_class() && !keeps_its_look(*clip))
      plan.add(*clip->clip_class(), largest_scale(*clip));
  }
  for (const Spawn& spawn : kSpawns) {
    if (!spawn.comes_from.empty() && !level_holds(game, spawn.comes_from)) continue;
    plan.add(*game.runtime.library.clip_class(spawn.clip_class),
             largest_scale({spawn.draw_size, spawn.draw_size}));
  }
  plan.add(*game.hud.well_done->clip_class(), {1, 1});
  game.runtime.painter->prepare(plan);
}

}  // namespace game
