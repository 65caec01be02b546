/*
 * Turns a key into a finished body. objekt() fills a Draft with the key and position, look_up()
 * completes it from the catalogue, and build() does the rest in a fixed order: common fields,
 * stacking, the wreck count, material, body, shapes and launch. The outline is not in the code but
 * in the clip, whose marker children give the corners of up to four polygons. Making a wreck also
 * moves the level on, because the last one counted ends a boss level or shows the way to the goal.
 */
#include "game/level/factory.h"

#include <fmt/core.h>

#include "game/level/catalogue/catalogue.h"
#include "game/level/catalogue/materials.h"
#include "game/level/launch.h"
#include "game/level/records.h"

namespace game {
namespace {

constexpr int kMostShapes = 4;
constexpr int kCorners = 4;

// Null until the tractor has been built, since there is no player before that.
const Clip* player_clip(const Game& game) { return game.dinosaur.cart ? &game.player() : nullptr; }

bool is_fallen_crane(const Draft& draft) {
  return draft.has("zeriav") && draft.game.counters.poco > 3;
}

void wrap_colour_counter(Looks& looks) {
  if (looks.farba_auta >= 3 || looks.farba_predmetu > 9) looks.farba_auta = 0;
}

void set_common_fields(Draft& draft) {
  BodyClip& clip = *draft.clip;
  clip.pohyblivost = "pohyb";
  set_draw_size(clip, {kObjectDrawSize, kObjectDrawSize});
  if (draft.has("auto") || draft.has("kamion")) clip.pocet_buchnuti = 5;
  if (draft.has("auto")) clip.typ = "auto";
  if (draft.has("heli") || draft.has("ufo")) clip.povodne_y = draft.def.position.y;
}

// Later moves win.
void stack(Draft& draft) {
  Game& game = draft.game;
  BodyClip& clip = *draft.clip;
  const Clip* back = game.level.klip.get();
  const Clip* front = game.level.klip2.get();
  // Things made in the first moments of a level keep the place that the first rule gives them, and
  // so do not depend on the player's clip.
  const bool in_play = game.counters.casovac > 5;

  // For transporter_vrak in play the clip goes below the front, then below the player, and ends
  // just above the back.
  draft.has("krv") ? stack_above(game, clip, back) : stack_below(game, clip, front);
  if (draft.has("vrak09")) stack_below(game, clip, front);
  if (clip.pilko || draft.has("raketa")) stack_above(game, clip, back);
  if (in_play && (draft.has("vrak") || draft.has("auto10"))) {
    stack_below(game, clip, player_clip(game));
  }
  if (draft.has("transporter_vrak")) stack_above(game, clip, back);
  if (draft.has("bedna16")) game.root.add_child(clip);
  if (is_fallen_crane(draft)) stack_below(game, clip, player_clip(game));
}

void celebrate_last_wreck(Game& game) {
  game.audio.truck_idle_ch.stop();
  game.audio.truck_speed_ch.stop();
  // A boss level ends by renaming the player and halting the cart, and skips the hook, the way to
  // the goal and the sound.
  if (game.level.boss_level) {
    game.player().meno = "next_level";
    game.dinosaur.cart->set_velocity({});
    return;
  }
  game.hooks.ach_ukaz();
  show_way_to_goal(game);
  game.audio.zvuk_ch = game.audio.effect(Snd::prazdne_snd);
}

// The test is for equality, so with three vehicles the third wreck celebrates and a fourth does
// not do so again. It also needs the counter to be on the stage and a cart to exist.
void count_wreck(Game& game) {
  Counters& counters = game.counters;
  ++counters.pocet_znicenych;
  ++counters.pocet_destroyed;
  const bool last = counters.pocet_destroyed == counters.pocet_aut;
  if (last && game.hud.destroyed->on_stage() && game.dinosaur.cart) celebrate_last_wreck(game);
  write_destroyed(game);
}

// The first shape takes the whole material. The others keep density and friction, lose the bounce
// and any sensor setting, and get the passing group if the key is of a vehicle or wreck, or for
// the second shape of bedna05.
platform::Material material_of_shape(const Draft& draft, int shape) {
  platform::Material material = draft.material;
  if (shape == 0) {
    if (is_fallen_crane(draft)) material.group = kPassingGroup;
    return material;
  }
  const bool passing = draft.key == "tractor" || draft.has("vrak") || draft.has("auto") ||
                       draft.has("kamion") || (shape == 1 && draft.has("bedna05"));
  return {.density = material.density,
          .friction = material.friction,
          .group = passing ? kPassingGroup : 0};
}

// Numbers run on from shape to shape: shape 0 has bbbb1 to bbbb4, and shape 2 starts at bbbb9.
std::string corner_name(int shape, int corner) {
  return "bbbb" + std::to_string(shape * kCorners + corner);
}

void add_shapes(const Draft& draft, Body& body) {
  const BodyClip& clip = *draft.clip;
  for (int shape = 0; shape < kMostShapes; ++shape) {
    // The first shape is required. A further one exists if its first corner does, and must then
    // have all four.
    if (shape > 0 && !clip.find(corner_name(shape, 1))) continue;
    std::vector<Vec2> corners;
    // Going from 4 down to 1 reverses the winding of the markers, and the order of the corners
    // matters to a polygon.
    for (int corner = kCorners; corner >= 1; --corner) {
      Clip& marker = clip.get(corner_name(shape, corner));
      marker.set_visible(false);
      corners.push_back(marker.position() / kEditorPixelsPerMetre);
    }
    platform::Material material = material_of_shape(draft, shape);
    // A child named sensor0 to sensor3 turns the shape of that number into a sensor.
    if (Clip* sensor = clip.find("sensor" + std::to_string(shape))) {
      sensor->set_visible(false);
      material.sensor = true;
    }
    body.add_polygon(corners, material);
  }
}

BodyPtr build(Draft& draft) {
  Game& game = draft.game;
  wrap_colour_counter(game.looks);
  set_common_fields(draft);
  stack(draft);
  if (draft.has("vrak") && !draft.has("vrak10")) count_wreck(game);
  // Has to come before add_shapes(), which copies the material into each shape.
  override_material(draft);
  const BodyPtr body = make_body(game, draft.clip, draft.def);
  add_shapes(draft, *body);
  // From here on the player exists for the stacking and counting of later objects.
  if (draft.key == "tractor") {
    game.dinosaur.cart = body;
    game.dinosaur.tgorm = shared(draft.clip->get("gorm"));
  }
  launch(draft, *body);
  return body;
}

}  // namespace

BodyPtr objekt(Game& game, Vec2 at, double angle, std::string_view key) {
  // The spit is for this call alone, whether it makes a body, makes none or throws.
  struct UseUp {
    bool& flag;
    ~UseUp() { flag = false; }
  } spit_used_up{game.hand_over.vyplutie};
  Draft draft{.game = game,
              .key = std::string(key),
              .def = {.position = at, .angle = angle, .allow_sleep = false}};
  const BodyPtr body = look_up(draft) ? build(draft) : nullptr;
  if (!body) game.runtime.log.write(fmt::format(R"(no object has the key "{}")", key));
  return body;
}

// Takes the two digits after "auto", so auto07_obj gives vrak07. The width of 2 keeps the leading
// zero that the catalogue's keys have.
std::string wreck_key(const BodyClip& vehicle) {
  const std::string_view clip_class = vehicle.class_name();
  // These two have no wreck of their own, and borrow one of their size.
  if (clip_class == "auto56_obj") return "vrak01";
  if (clip_class == "kamion02_obj") return "vrak11";
  return fmt::format("vrak{:02}", digit_field(clip_class, std::string_view("auto").size(), 2));
}

}  // namespace game
