/*
 * Connects the hit squares of the menu and the level list to their hover and click handlers. What
 * is seen and what is pressed are separate clips, paired in `kButtons`, from which `arm` sets the
 * handlers and `disarm` takes them off. The moves between screens call `spusti_listenery2` when a
 * screen has arrived and `zrus_listenery2` when it leaves, and the play and back clicks in turn
 * start those moves.
 */
#include "game/root/menu_buttons.h"

#include "game/root/level_list.h"
#include "game/root/menu_clips.h"
#include "game/root/menu_moves.h"
#include "game/root/options_dialog.h"
#include "game/root/progress.h"
#include "game/root/reset_question.h"

namespace game {
namespace {

namespace event = platform::event;
using platform::Event;

constexpr std::string_view kKey = "menu_button";
constexpr double kHoverScale = 1.1;

// The hit square moves with its art. It has a size of its own, so it grows by the art's factor
// and goes on covering it.
void scale_button(FrontEnd& front, std::string_view art_name, std::string_view square_name,
                  double seconds, double scale) {
  Clip& art = front.clip(art_name);
  Clip& square = front.clip(square_name);
  // The square's size for art at scale 1. Art at 1 and square at 2 give 2, so a hover aims at 1.1
  // and 2.2. When the pointer leaves halfway, at 1.05 and 2.1, the ratio is still 2 and the square
  // returns to its own size. The art's scale must not be 0.
  const double per_art_x = square.scale_x() / art.scale_x();
  const double per_art_y = square.scale_y() / art.scale_y();
  front.tweens().to(art, seconds, {.scale = scale});
  front.tweens().to(square, seconds, {.scale_x = per_art_x * scale, .scale_y = per_art_y * scale});
}

// Brings the how-to panel in.
void how_menu_pridi(FrontEnd& front) {
  Clip& how_menu = front.clip("how_menu");
  how_menu.goto_and_stop(front.how_menu_stranka);
  // The page may have been shown before the first touch.
  show_controls_in_use(front, how_menu);
  front.game.root.add_child(how_menu);
  // The options dialog opens at 320, 240, close to where this panel goes, so it is moved aside.
  front.options_menu->set_x(-400);
  how_menu.set_position({400, 240});
}

void close2_click(FrontEnd& front) { front.clip("how_menu").set_x(kPanelParkedX); }

void play_nev_click(FrontEnd& front, const Event&) { menu_odid(front); }

void options_nev_click(FrontEnd& front, const Event&) {
  front.cue(Snd::zvuk_click_snd);
  options_menu_pridi(front);
  front.stage().invalidate();
}

void how_nev_click(FrontEnd& front, const Event& click) {
  // The name of the clip pressed picks the page. Another target keeps the page chosen before,
  // which is 1 after the menu frame is entered.
  if (click.target->name == "megaroar_btn") front.how_menu_stranka = 2;
  if (click.target->name == "megajump_btn") front.how_menu_stranka = 3;
  front.cue(Snd::zvuk_click_snd);
  how_menu_pridi(front);
}

// With no maker's server there is nothing to open: the press says so for a moment.
void more_nev_click(FrontEnd& front, const Event&) {
  front.cue(Snd::zvuk_click_snd);
  Clip& button = front.clip("more1");
  // The button's own script stops it on frame 2 when `maker_url` is empty.
  if (button.frame() != 2) return;
  auto& caption = button.get_text("nothing_to_show");
  // A fade still running from an earlier press would pull the alpha down again. The caption then
  // stays full for 1.5 seconds and is gone after 2.
  front.tweens().kill(caption);
  caption.set_alpha(1);
  front.tweens().to(caption, 0.5, {.alpha = 0, .delay = 1.5});
}

void back_nev_click(FrontEnd& front, const Event&) {
  // A duration of 0 undoes the hover size at once, without waiting for a mouse-out.
  scale_button(front, "back1", "back_nev", 0, 1);
  front.cue(Snd::zvuk_click_snd);
  levelky_odid(front);
  menu_prid(front);
}

void reset_nev_click(FrontEnd& front, const Event&) {
  scale_button(front, "reset1", "reset_nev", 0, 1);
  front.cue(Snd::zvuk_click_snd);
  reset_otazka_pridi(front);
}

struct Button {
  std::string_view art;
  std::string_view hit_square;
  double hover_seconds;
  void (*click)(FrontEnd&, const Event&);
  bool stays_armed = false;
};

constexpr Button kButtons[] = {
    {"play1", "play_nev", 0.1, play_nev_click},
    {"back1", "back_nev", 0, back_nev_click, true},
    {"reset1", "reset_nev", 0, reset_nev_click},
    {"options1", "options_nev", 0.1, options_nev_click},
    {"how1", "how_nev", 0.1, how_nev_click},
    {"more1", "more_nev", 0.1, more_nev_click},
};

// The handlers keep a reference to `button`, so it must be an entry of `kButtons`, which lasts as
// long as the program, and not a temporary. `grow_to` is local and is therefore copied into them.
void arm(FrontEnd& front, const Button& button) {
  const auto grow_to = [&front, &button](double scale) {
    scale_button(front, button.art, button.hit_square, button.hover_seconds, scale);
  };
  Clip& square = front.clip(button.hit_square);
  square.hand_cursor = true;
  square.on(event::kMouseOver, kKey, [&front, grow_to] {
    grow_to(kHoverScale);
    front.cue(Snd::zvuk_over_snd);
  });
  square.on(event::kMouseOut, kKey, [grow_to] { grow_to(1); });
  square.on(event::kClick, kKey, [&front, &button](Event& click) { button.click(front, click); });
}

void arm_level(FrontEnd& front, int level) {
  Clip& button = level_button(front, level);
  // This square is a child of the button, so it grows along with it and needs no ratio.
  Clip& square = button.get("nev");
  square.hand_cursor = true;
  square.on(event::kMouseOver, kKey, [&button] { button.set_scale(kHoverScale); });
  square.on(event::kMouseOut, kKey, [&button] {
    button.set_scale(1);
    button.set_rotation(0);
  });
  square.on(event::kClick, kKey, [&front, level] { tlac_click(front, level); });
}

// An event type added to `arm` or `arm_level` has to be added to this list too, or its handler
// would outlive the screen.
void disarm(Clip& square) {
  square.hand_cursor = false;
  for (const auto type : {event::kMouseOver, event::kMouseOut, event::kClick})
    square.off(type, kKey);
}

}  // namespace

void spusti_listenery2(FrontEnd& front) {
  // A stored 0 still arms level 1, and a number above `kLevelSlots` stops at the last button there
  // is.
  const int unlocked = std::clamp(stored(front, store_key::kLevelik), 1, kLevelSlots);
  for (int level = 1; level <= unlocked; ++level) arm_level(front, level);
  for (const Button& button : kButtons) arm(front, button);
  front.on_click(front.clip("how_menu.close2"), "close2_click", close2_click);
}

void zrus_listenery2(FrontEnd& front) {
  // Goes through every slot, so it need not know how many were unlocked when they were armed.
  for (int level = 1; level <= kLevelSlots; ++level) disarm(level_button(front, level).get("nev"));
  for (const Button& button : kButtons) {
    if (!button.stays_armed) disarm(front.clip(button.hit_square));
  }
}

}  // namespace game
