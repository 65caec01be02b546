/*
 * Turns a line of text into an action on an app without a window and answers in JSON. `answer`
 * catches the errors, `run` deals with the questions that have replies of their own, and `act`
 * carries out the rest, after which the state is reported. Input commands pass no frames
 * themselves; `frames`, `autoplay` and `collect` do. The test player outlives a command and is
 * replaced once it no longer plays the current game.
 */
#include "drive/driver.h"

#include <sstream>

#include "drive/reports.h"
#include "platform/core/error.h"
#include "platform/core/numbers.h"
#include "platform/storage/files.h"

namespace drive {
namespace {

using platform::Error;

constexpr int kLongestStartFrames = 24 * 20;

/// The rest of a command, which must be exactly these values.
template <typename... Values>
std::tuple<Values...> read_rest(std::istream& words) {
  std::tuple<Values...> values;
  // Reads from left to right. With no types the fold is just the stream, and the cast discards it.
  std::apply([&words](auto&... value) { (void)(words >> ... >> value); }, values);
  // Reaching the end of the line while reading the last value doesn't count as a failure; a value
  // that is missing does.
  if (!words) throw Error("an argument is missing or malformed");
  // For a single number, "3 x" reads the 3 and is then refused because of the x.
  if (std::string extra; words >> extra) throw Error("unexpected \"" + extra + '"');
  return values;
}

int read_count(std::istream& words) {
  const auto [count] = read_rest<int>(words);
  if (count < 0) throw Error("a count can't be negative");
  return count;
}

void touch(desktop::KeysAndMouse& input, const std::string& verb, std::istream& words) {
  // Reads the whole line before a finger moves, so malformed arguments cause no touch.
  const auto [finger, x, y] = read_rest<int, double, double>(words);
  if (verb == "down") input.finger_down(finger, {x, y});
  if (verb == "move") input.finger_move(finger, {x, y});
  if (verb == "up") input.finger_up(finger, {x, y});
}

// `key back` is the device's key; `key NAME down` and `key NAME up` are the desktop's.
void press_key(app::App& app, std::istream& words) {
  std::string name, way;
  words >> name >> way;
  // With `key back` the second read finds nothing and leaves `way` empty. The press and release
  // follow each other with no frame in between.
  if (name == "back" && way.empty()) {
    app.runtime().input.key_down(platform::kBackKey);
    app.runtime().input.key_up(platform::kBackKey);
    return;
  }
  const auto key = desktop::key_named(name);
  if (!key) throw Error("no key \"" + name + '"');
  if (way != "down" && way != "up") throw Error(R"(a key goes "down" or "up")");
  // Asks for no values, so it only checks that nothing follows.
  read_rest(words);
  app.keyboard().key(*key, way == "down");
}

void use_mouse(desktop::KeysAndMouse& keys, std::istream& words) {
  std::string way;
  words >> way;
  const auto [x, y] = read_rest<double, double>(words);
  if (way == "down") {
    keys.mouse_down({x, y});
  } else if (way == "move") {
    keys.mouse_move({x, y});
  } else if (way == "up") {
    keys.mouse_up({x, y});
  } else {
    throw Error(R"(the mouse goes "down", "move" or "up")");
  }
}

void change_focus(platform::Input& input, std::istream& words) {
  const auto [way] = read_rest<std::string>(words);
  if (way != "in" && way != "out") throw Error(R"(focus is "in" or "out")");
  input.set_active(way == "in");
}

void resize_window(platform::Stage& stage, std::istream& words) {
  // Whole numbers only: "800.5 480" reads 800, then fails on ".5" as the height.
  const auto [width, height] = read_rest<int, int>(words);
  if (width < 1 || height < 1) throw Error("a window is at least 1 x 1");
  stage.set_window_size({static_cast<double>(width), static_cast<double>(height)});
}

void save_shot(platform::Runtime& runtime, std::istream& words) {
  std::string file;
  // Takes the rest of the line, so the file's name may contain blanks; those in front are dropped.
  if (!std::getline(words >> std::ws, file)) throw Error("shot needs a file");
  const auto [width, height] = runtime.stage->window_size();
  const auto picture =
      runtime.painter->capture(*runtime.stage, platform::to_int(width), platform::to_int(height));
  platform::write_file_atomically(file, picture.encode_png());
}

}  // namespace

// Members are made in the order of their declaration, and it matters here: the app needs the
// painter, and the default folder of routes is found through the app.
Driver::Driver(platform::Log& log, platform::RuntimeOptions options, std::filesystem::path routes,
               Pace pace)
    : painter_(platform::make_headless_painter()),
      app_(log, std::move(options), *painter_),
      routes_(routes.empty() ? app_.runtime().app_dir / "../tools/drive/routes"
                             : std::move(routes)),
      pace_(pace) {}

void Driver::start_level(int level) {
  // The root may not exist during the first frames, so it is tested before its frame is read.
  for (int frame = 0; !app_.game_root() || app_.game_root()->frame() != game::kMenuFrame; ++frame) {
    // An app that has set its exit code won't get to the menu, so there is no point in waiting for
    // the limit.
    if (frame == kLongestStartFrames || app_.runtime().lifecycle.exit_code)
      throw Error("the game did not reach its menu");
    pass_frames(1);
  }
  app_.game_root()->start_level_directly(level);
}

std::string Driver::answer(const std::string& command) {
  nlohmann::json reply;
  try {
    std::istringstream words(command);
    reply = run(words);
  } catch (const std::exception& error) {
    reply = {{"error", error.what()}};
  }
  // The -1 keeps the reply on one line. `replace` substitutes bytes that aren't valid UTF-8, where
  // the default would throw, and this call is outside the `try`.
  return reply.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

nlohmann::json Driver::run(std::istream& words) {
  std::string verb;
  words >> verb;
  if (verb == "clip") return report_clip(app_, std::get<0>(read_rest<std::string>(words)));
  if (verb == "bodies") {
    read_rest(words);
    return report_bodies(app_);
  }
  if (verb == "intention") {
    read_rest(words);
    // A player kept from earlier may belong to another game, so `plays` is asked before its
    // intention is told.
    return player_ && level_in_play() && player_->plays(*level_in_play()) ? player_->intention()
                                                                          : "";
  }
  // Whoever else steers must find the sticks free.
  if (player_ && (verb == "frames" || verb == "down" || verb == "mouse" || verb == "key")) {
    // `move` and `up` don't get here, as they carry on a touch that has begun; `autoplay` and
    // `collect` don't because they go on with this player.
    player_->lift_thumbs();
  }
  act(verb, words);
  return report_state(app_);
}

void Driver::act(const std::string& verb, std::istream& words) {
  platform::Runtime& runtime = app_.runtime();
  if (verb == "frames") {
    pass_frames(read_count(words));
  } else if (verb == "down" || verb == "move" || verb == "up") {
    touch(app_.keyboard(), verb, words);
  } else if (verb == "autoplay" || verb == "collect") {
    autoplay(read_count(words), verb == "collect");
  } else if (verb == "key") {
    press_key(app_, words);
  } else if (verb == "mouse") {
    use_mouse(app_.keyboard(), words);
  } else if (verb == "focus") {
    change_focus(runtime.input, words);
  } else if (verb == "size") {
    resize_window(*runtime.stage, words);
  } else if (verb == "shot") {
    save_shot(runtime, words);
  } else if (verb == "state") {
    // Nothing to do but refuse extra words: `run` reports the state after every `act`.
    read_rest(words);
  } else {
    throw Error("unknown command \"" + verb + '"');
  }
}

void Driver::pass_frames(int count) { app_.runtime().simulate_frames(count); }

const game::Game* Driver::level_in_play() {
  if (!app_.game_root() || app_.game_root()->scene() != game::kGameScene) return nullptr;
  const game::Game& game = app_.game_root()->game();
  return game.level.well_done_vybehlo || game.level.restart_vybehnuty ? nullptr : &game;
}

void Driver::autoplay(int frames, bool stars) {
  // Looks the game up again in each round, since the frame just passed may have ended the level.
  // Asked for 100 frames, it stops after 40 if the level is won there.
  for (const game::Game* game; frames > 0 && (game = level_in_play()); --frames) {
    const game::LevelFrame* level = game::level_frame_at(game->scene_frame());
    // Without both there is nothing to steer, but the frame still passes and counts.
    if (level && game->dinosaur.cart) {
      if (player_ && !player_->plays(*game)) {
        // Must come before the reset, or nobody would be left to let go of the sticks.
        player_->lift_thumbs();
        player_.reset();
      }
      // A player that still plays this game is kept along with the `stars` it was made with, so
      // switching between `autoplay` and `collect` takes effect with the next player.
      if (!player_) player_.emplace(*game, read_route(routes_, level->label), stars, pace_);
      player_->act();
    }
    pass_frames(1);
  }
  // If only the frames ran out, the sticks stay as they are and the next command can continue the
  // go.
  if (player_ && !level_in_play()) player_->lift_thumbs();
}

}  // namespace drive
