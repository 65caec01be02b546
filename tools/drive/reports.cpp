/*
 * Describes the running app as JSON: its overall state, the bodies in the physics world, or one
 * display object found by path. Nothing here changes the game. Without a game root the reports
 * still answer, with default values, an empty array or null.
 */
#include "drive/reports.h"

#include "platform/display/text_field.h"

namespace drive {

using nlohmann::json;

json report_state(app::App& app) {
  const platform::Runtime& runtime = app.runtime();
  const game::GameRoot* root = app.game_root();
  const game::Game* game = root ? &root->game() : nullptr;
  // Default counters stand in when there is no game, so the keys in the list below are present
  // either way.
  const game::Counters counters = game ? game->counters : game::Counters{};
  json state = {{"scene", root ? root->scene() : ""},
                {"levelka", game ? game->session.levelka : 0},
                {"casovac", counters.casovac},
                {"zivot", game ? game->dinosaur.zivot : 0},
                {"bonus", counters.bonus},
                {"pocet_eaten", counters.pocet_eaten},
                {"pocet_ludi", counters.pocet_ludi},
                {"pocet_destroyed", counters.pocet_destroyed},
                {"pocet_aut", counters.pocet_aut},
                {"pocet_hviezd", counters.pocet_hviezd},
                {"well_done_vybehlo", game && game->level.well_done_vybehlo},
                {"restart_vybehnuty", game && game->level.restart_vybehnuty},
                {"loops", runtime.mixer.loops()},
                {"script_errors", runtime.log.script_errors()},
                {"exited", runtime.lifecycle.exit_code.has_value()}};
  // A game pointer implies a root, so the root can be used after the first test. Neck and mouth
  // are left out, not zeroed, when this fails.
  if (game && root->scene() == game::kGameScene && game->dinosaur.tgorm) {
    state["neck"] = {game->jaw.x1_dino, game->jaw.y1_dino};
    state["mouth"] = {game->jaw.noha1_x_dino, game->jaw.noha1_y_dino};
  }
  return state;
}

json report_bodies(app::App& app) {
  // A default json value would be null; this makes a report without bodies an empty array.
  json bodies = json::array();
  if (!app.game_root() || !app.game_root()->game().the_world) return bodies;
  for (const auto& body : app.game_root()->game().the_world->bodies()) {
    const game::BodyClip& record = game::record(body);
    const platform::Rect box = record.global_bounds();
    bodies.push_back({{"meno", record.meno.text()},
                      {"name", record.name},
                      {"x", body->position().x},
                      {"y", body->position().y},
                      {"vx", body->velocity().x},
                      {"vy", body->velocity().y},
                      {"box", {box.x, box.y, box.width, box.height}}});
  }
  return bodies;
}

json report_clip(app::App& app, std::string_view path) {
  platform::DisplayObject* object = app.game_root() ? app.game_root()->find_object(path) : nullptr;
  // The null pointer converts to a JSON null, which tells a missing object from one with an empty
  // box.
  if (!object) return nullptr;
  const platform::Clip* clip = object->as_clip();
  const auto* field = dynamic_cast<const platform::TextField*>(object);
  platform::Rect box = object->global_bounds();
  // An object without extent still gets a useful x and y: its own position, with both corners of
  // the box on the same point.
  if (box.empty())
    box = platform::Rect::between(object->global_position(), object->global_position());
  // Objects that aren't clips report frame 1 and no label, and those that aren't text fields
  // report empty text, so the keys don't depend on the type.
  return {{"x", box.x},
          {"y", box.y},
          {"width", box.width},
          {"height", box.height},
          {"visible", object->visible()},
          {"frame", clip ? clip->frame() : 1},
          {"label", clip ? clip->label() : ""},
          {"text", field ? field->text() : ""}};
}

}  // namespace drive
