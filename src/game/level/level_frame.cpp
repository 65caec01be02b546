// The script of the level frames: from the level's file to a level that is ready to play.

#include <fmt/core.h>

#include "game/level/backdrop.h"
#include "game/level/file/level_file.h"
#include "game/level/finishing_pass.h"
#include "game/level/level_start.h"
#include "game/level/marker_loader.h"
#include "game/level/prepare_art.h"
#include "game/level/terrain.h"

namespace game {
namespace {

void place_on_root(Game& game, const LevelFrame& frame, const LevelFile& file) {
  // A counter that the level doesn't use only leaves the display; the clip must live on, because
  // finish_hud still calls it.
  if (!file.eaten) game.hud.eaten->remove_from_parent();
  if (!file.destroyed) game.hud.destroyed->remove_from_parent();
  place_backdrop(game, terrain_classes(frame).backdrop, file.drifts);
  // The markers join the root in the file's order, and parseSVG reads them in that order, which
  // decides how terrain points link into a chain.
  for (const Marker& marker : file.markers) game.root.add_child(*make_marker_clip(marker));
}

/// The frame loop takes these for granted.
void check_essentials(const Game& game) {
  // Pairs each pointer that reading the markers should have set with the marker to name when it is
  // still null. The first one missing is the one reported.
  const std::pair<const void*, std::string_view> essentials[] = {
      {game.dinosaur.cart.get(), "obj_tractor"},
      {game.dinosaur.final_body_koleso1.get(), "ko1_04_hnacie1"},
      {game.dinosaur.final_body_koleso2.get(), "ko1_04_hnacie2"},
      {game.dinosaur.final_body_koleso3.get(), "ko1_04_hnacie3"},
      {game.level.hranica_lava.get(), "ciel1_2"},
      {game.level.hranica_prava.get(), "ciel1_3"},
      {game.level.klip.get(), "kopce1"},
      {game.level.klip2.get(), "gopce1"}};
  for (const auto& [made, marker] : essentials) {
    if (!made) throw platform::Error(fmt::format(R"(it lacks the marker "{}")", marker));
  }
}

// Runs after check_essentials, since it follows klip and klip2 without testing them. The holder's
// path is looked up only if a body of that kind was made.
void check_holders(const Game& game) {
  for (const BodyPtr& body : game.the_world->bodies()) {
    const Tag meno = record(body).meno;
    if (meno == "vytah01" && !game.level.klip->find("drziak.drziak")) {
      throw platform::Error(R"(the marker "obj_bedna08" lacks its holder in "back")");
    }
    if (meno == "platforma01" && !game.level.klip2->find("drziak.drziak.drziak.drziak")) {
      throw platform::Error(R"(the marker "obj_platforma01" lacks its holder in "front")");
    }
  }
}

}  // namespace

void build_level(Game& game) {
  // The result is dereferenced untested, so this may run only on a level's frame.
  const LevelFrame& frame = *level_frame_at(game.scene_frame());
  const std::filesystem::path path = level_path(game.runtime.app_dir, frame);
  try {
    const LevelFile file = read_level_file(path, frame);
    // The level's clip classes have to be defined before place_on_root asks for the backdrop among
    // them.
    game.runtime.library.define(file.clips, path.filename().string());
    place_on_root(game, frame, file);
    parseSVG(game);
    check_essentials(game);
    check_holders(game);
  } catch (const platform::Error& error) {
    game.runtime.log.write(fmt::format("{}: {}", path.string(), error.what()));
    game.hooks.menucko_click();
    return;
  }
  // Reached only when all checks have passed. An Error from here on is outside the try, so it
  // isn't logged and doesn't lead back to the list.
  nakresli(game);
  prepare_art(game);
}

}  // namespace game
