/*
 * Keeps a text field as a debug log, which goes on the stage with the first line logged while the
 * console is on. A tap clears the text but leaves the field in place.
 */
#include "game/root/console.h"

namespace game {
namespace {

void log_clear(FrontEnd& front) { front.log_txt->set_text(""); }

void show_console(FrontEnd& front, platform::TextField& console) {
  console.set_style({.font = "Arial", .size = 14, .outline = 0, .background = platform::kBlack});
  console.set_alpha(0.8);
  console.on(platform::event::kClick, "log_clear", [&front] { log_clear(front); });
  front.stage().add_child(console);
}

}  // namespace

void log(FrontEnd& front, std::string_view text) {
  // log_txt is null until wake_up has made the field, so earlier lines are dropped.
  if (!front.ukaz_konzolu || !front.log_txt) return;
  platform::TextField& console = *front.log_txt;
  if (!console.on_stage()) show_console(front, console);
  console.set_position({0, 0});
  console.set_text(console.text() + std::string(text) + '\n');
}

void exituj(FrontEnd& front) {
  log(front, "exitujem");
  front.game.runtime.lifecycle.exit_code = 0;
}

}  // namespace game
