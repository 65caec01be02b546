/*
 * Moves the main menu and the level list in and out, by parking their clips out of the way and
 * tweening them back. `menu_odid` brings the list in itself, while `levelky_odid` leaves the next
 * screen to its caller. Handlers are taken off when a screen leaves and set again by the end
 * action of an arriving tween, so the timing of these tweens decides when buttons respond.
 */
#include "game/root/menu_moves.h"

#include "game/root/menu_buttons.h"
#include "game/root/music.h"
#include "game/root/progress.h"

namespace game {
namespace {

using platform::ColourEffect;
using platform::Ease;
using platform::Move;

constexpr double kButtonParkedX = 1264;
constexpr int kFirstLevelWithReset = 12;

// A button's art and its hit square move together; the end action comes once both have arrived.
void move_button(FrontEnd& front, const std::string& button, double seconds, const Move& move) {
  // The art gets a copy with no end action; with it in both tweens, the action would run twice for
  // one button.
  Move without_action = move;
  without_action.then = nullptr;
  front.tweens().to(front.clip(button + "1"), seconds, without_action);
  front.tweens().to(front.clip(button + "_nev"), seconds, move);
}

// The cue of a button landing, and the blast of the roar.
void rachot(FrontEnd& front) { front.cue(Snd::prazdne_snd); }
void rachot2(FrontEnd& front) { front.cue(Snd::mina_vybuch_snd); }

// The roar.
void pusti_dina(FrontEnd& front) {
  platform::Tweens& tweens = front.tweens();
  Clip& obrazok = front.clip("obrazok");
  Clip& dino = obrazok.get("dino");
  // Tweening the frame number plays the animation through to its last frame in half a second.
  tweens.to(dino, 0.5, {.frame = dino.total_frames()});
  // Starting 20 off its resting place gives the rough ease a stretch to shake over.
  obrazok.set_y(260);
  tweens.to(obrazok, 0.3, {.y = 240, .ease = Ease::kRough});
  tweens.wait(0.2, [&front] { rachot2(front); });
  // `spustac_melodia1` sets this flag, so later returns to the menu do not start the tune from
  // here again.
  if (!front.melodia1_spustena) tweens.wait(1.2, [&front] { spustac_melodia1(front); });
}

}  // namespace

void menu_prid(FrontEnd& front) {
  platform::Tweens& tweens = front.tweens();
  front.clip("skorko").set_x(1300);
  front.clip("levelky_mc").set_y(-1000);
  tweens.to(front.clip("zrd1"), 1, {.x = 400, .y = 226});
  front.game.root.add_child(front.clip("how_menu"));
  move_button(front, "back", 0.1,
              {.x = kButtonParkedX, .ease = Ease::kBounceOut, .alongside = true});
  // `levelky_odid` hides it, so each arrival has to show it again.
  front.clip("obrazok.dino").set_visible(true);
  // A darkening that hasn't begun yet would otherwise set in behind the main menu.
  tweens.kill(front.clip("obrazok"));
  // Has to follow the kill, which would otherwise end this tween too. The empty colour effect
  // takes the darkening back.
  tweens.to(front.clip("obrazok"), 2.5, {.y = 240, .colour = ColourEffect{}});
  Clip& minitank = front.clip("minitank");
  minitank.set_position({-53, -3});
  // This tween names no end value: it serves as a one-second wait before the buttons are armed.
  tweens.to(minitank, 1, {.then = [&front] { spusti_listenery2(front); }});

  const auto cue = [&front] { rachot(front); };
  // With their delays the three land after about 0.3, 0.7 and 0.9 seconds, and the last sets off
  // the roar in place of the landing cue.
  move_button(front, "play", 0.1, {.x = 149, .y = 262, .delay = 0.2, .then = cue});
  move_button(front, "options", 0.1, {.x = 149, .y = 340, .delay = 0.6, .then = cue});
  move_button(front, "how", 0.1,
              {.x = 149, .y = 411, .delay = 0.8, .then = [&front] { pusti_dina(front); }});
}

void menu_odid(FrontEnd& front) {
  platform::Tweens& tweens = front.tweens();
  front.clip("how_menu").set_x(kPanelParkedX);
  front.options_menu->set_x(kPanelParkedX);
  // This is the delayed darkening that `menu_prid` kills when the player comes back quickly.
  tweens.to(front.clip("obrazok"), 2.5, {.colour = ColourEffect::brightness(0.45), .delay = 0.5});
  front.game.root.add_child(front.clip("skorko"));
  tweens.to(front.clip("zrd1"), 1, {.y = 1107.6, .ease = Ease::kBounceOut, .alongside = true});
  front.clip("minitank").set_y(-498);
  for (const char* button : {"play", "options", "how", "more"}) {
    move_button(front, button, 0, {.y = 800, .alongside = true});
  }
  levelky_prid(front);
  // Has to run before the back button lands, 0.1 seconds on, and its end action arms the buttons.
  // Disarming after that would leave the list without handlers.
  zrus_listenery2(front);
}

void levelky_prid(FrontEnd& front) {
  const Session& session = front.game.session;
  front.clip("levelky_mc").set_position({0, 0});
  // With `menucko` other than 1 the menu frame opens straight on the list, and no fade is started.
  if (stored(front, store_key::kHudba) == 1 && session.menucko == 1) fade_to_level_tune(front);
  front.clip("skorko").set_x(400);
  move_button(front, "back", 0.1, {.x = 73, .y = 47, .ease = Ease::kElasticOut, .then = [&front] {
                                     spusti_listenery2(front);
                                   }});
  // At `levelka` 11 the reset button stays parked; from 12 on it comes in.
  if (session.levelka < kFirstLevelWithReset) return;
  front.clip("reset1").set_position({170, 47});
  front.tweens().to(front.clip("reset_nev"), 0.1, {.x = 170, .y = 47, .ease = Ease::kElasticOut});
}

void levelky_odid(FrontEnd& front) {
  front.clip("obrazok.dino").set_visible(false);
  front.clip("levelky_mc").set_y(-800);
  // Left unanswered, the question would hang over the main menu or the level.
  front.otazka->remove_from_parent();
  zrus_listenery2(front);
  front.game.root.add_child(front.clip("skorko"));
  move_button(front, "reset", 0, {.x = kButtonParkedX, .alongside = true});
}

}  // namespace game
