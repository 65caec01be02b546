/*
 * Ends a level: repeated calls of bonus_pocitaj move session.sekunda into counters.bonus, and the
 * call that finds nothing left runs end_tally. That stores the records and sends the stars to the
 * panel. Continue then either starts the next level or returns to the menu. Session.sekunda
 * changes its meaning on the way: it is the remaining bonus during the tally and the final score
 * after it.
 */
#include "game/root/results.h"

#include <fmt/core.h>

#include "game/play/level_control.h"
#include "game/play/screen_effects.h"
#include "game/root/advert_rotation.h"
#include "game/root/music.h"
#include "game/root/progress.h"

namespace game {
namespace {

constexpr int kTallyStep = 100;

// Saves the level's best score and stars.
void zapis_skore(FrontEnd& front) {
  Game& game = front.game;
  const int level = game.session.levelka;
  const int score = game.session.sekunda;
  if (level >= 1 && level <= kLevelSlots) {
    const int best = stored(front, store_key::skore(level));
    // A stored 0 means no record yet. A first score is announced only on levels 4 and 8, and "new
    // record!" needs an earlier score to beat.
    if (best == 0 && (level == 4 || level == 8))
      game.hud.text_bonus->set_text(fmt::format("SCORE: {}", score));
    if (best != 0 && best < score)
      game.hud.text_bonus->set_text(fmt::format("SCORE: {}\nnew record!", score));
    if (best < score) game.so9.set_int(store_key::skore(level), score);
    // Stars are compared apart from the score, so a run with a lower score can still raise the
    // stars.
    if (stored(front, store_key::hviezdy(level)) < game.counters.pocet_hviezd) {
      game.so9.set_int(store_key::hviezdy(level), game.counters.pocet_hviezd);
    }
    game.so9.flush();
  }
  sum_records(front);
}

// A star lands.
void rachot3(FrontEnd& front) {
  front.game.audio.effect(Snd::hit_snd);
  zatras(front.game, 50, 1);
}

// The collected stars leave the top of the screen and drop onto the panel.
void animacia_hviezdy(FrontEnd& front) {
  const Counters& counters = front.game.counters;
  const ClipPtr collected[] = {counters.hviezda1, counters.hviezda2, counters.hviezda3};
  for (int k = 1; k <= 3; ++k) {
    Clip& star = front.game.hud.well_done->get("hviezda" + std::to_string(k));
    // Read before the star is moved, as this is where the tween brings it back to.
    const platform::Look home = star.look();
    star.set_position({k == 1 ? -200 : k == 2 ? home.position.x : 1200, -200});
    star.set_rotation(-20);
    star.set_visible(true);
    // A star that was not earned stays parked above the panel at y -200.
    if (counters.pocet_hviezd < k) continue;
    if (collected[k - 1]) front.tweens().to(*collected[k - 1], 0.1, {.y = -200});
    // The delays of 0.2, 0.4 and 0.6 make the stars land one after another, each with its own hit.
    front.tweens().to(star, 0.1,
                      {.x = home.position.x,
                       .y = home.position.y,
                       .rotation = home.rotation,
                       .delay = 0.2 * k,
                       .then = [&front] { rachot3(front); }});
  }
}

void end_tally(FrontEnd& front) {
  Game& game = front.game;
  game.timers.bonus_cas.stop();
  front.tweens().to(*game.hud.text_time, 0.7, {.fade = 0, .delay = 0.3});
  offer_well_done_buttons(game, 0.7, 0.3);
  // Must come before zapis_skore, which takes the score from sekunda. It also makes sekunda
  // positive again, so a further bonus_pocitaj would start a new tally.
  game.session.sekunda = game.counters.bonus;
  zapis_skore(front);
  animacia_hviezdy(front);
}

// Continue.
void well_done_click2(FrontEnd& front) {
  Game& game = front.game;
  Session& session = game.session;
  ukaz_nejaku_reklamu(front);
  game.level.postup = 0;
  hlavne_listenery_off(game);
  resetuj(game);
  game.audio.melodia2_ch.stop();
  prepni_melodia2(front, true);

  // Decided before levelka is raised. With 3 stored, finishing level 3 stores 4 and starts it;
  // with 5 stored, replaying level 2 leads to the menu. Finishing the last slot stores kLevelSlots
  // + 1 and also ends at the menu.
  const bool was_furthest = stored(front, store_key::kLevelik) <= session.levelka;
  if (was_furthest) {
    game.so9.set_int(store_key::kLevelik, ++session.levelka);
    game.so9.flush();
    session.pocitanie = true;
    if (session.levelka <= kLevelSlots) return game.root.goto_and_stop(kLevelStartLabel);
  } else {
    prepni_melodia1(front, false);
  }
  session.menucko = 2;
  game.root.goto_and_stop(kMenuFrame);
}

}  // namespace

void bonus_pocitaj(FrontEnd& front) {
  Game& game = front.game;
  int& sekunda = game.session.sekunda;
  if (sekunda <= 0) return end_tally(front);
  // From 300, three calls leave 200, 100 and 0, and the fourth ends the tally.
  sekunda = std::max(sekunda - kTallyStep, 0);
  game.counters.bonus += kTallyStep;
  front.cue(Snd::zvuk_odraz_snd);
  game.hud.text_bonus->set_text(fmt::format("SCORE:  {}", game.counters.bonus));
  game.hud.text_time->set_text(fmt::format("BONUS: {}", sekunda));
}

void zapni_listenery_well_done(FrontEnd& front) {
  Clip& panel = *front.game.hud.well_done;
  front.on_click(panel.get("restart_nevid"), "rest_click",
                 [](FrontEnd& on) { rest_click2(on.game); });
  front.on_click(panel.get("well_done_nevid"), kContinueListener, well_done_click2);
}

}  // namespace game
