/*
 * Ties scripts to frames of library clips, by symbol name and frame number, so that a clip sets
 * itself up when it reaches the frame. The helpers stop clips, hide their parts or arm clicks
 * inside them, while the badge holder and the list's panel are handed on to other modules.
 * `add_menu_clip_scripts` registers them all, and many of the scripts hold the front end by
 * reference, so it has to outlive them.
 */
#include "game/root/menu_clips.h"

#include "game/root/list_paging.h"
#include "game/root/maker_badge.h"

namespace game {
namespace {

namespace event = platform::event;

// The furthest level that lights each badge.
constexpr std::pair<std::string_view, int> kBadges[] = {
    {"ach1", 2}, {"ach2", 5}, {"ach3", 8}, {"ach4", 12}, {"ach5", 16}};

// Holds the animation where it is and lets the timeline around it go on; a parent that is not a
// clip is left alone.
void end_title_animation(Clip& animation) {
  animation.stop();
  if (Clip* parent = animation.parent()->as_clip()) parent->play();
}

// Counts from the page showing at the click: on page 2, a step of 1 leads to 3 and a step of -1 to
// 1. The button's parent must be a clip.
void make_page_step(Clip& button, std::string_view key, int step) {
  button.hand_cursor = true;
  button.on(event::kClick, key, [&button, step] {
    Clip& pages = *button.parent()->as_clip();
    pages.goto_and_stop(pages.frame() + step);
  });
}

void hide_star_strip(Clip& strip) {
  strip.stop();
  strip.set_visible(false);
}

void set_up_well_done(Clip& panel) {
  panel.get("well_done2").set_alpha(0);
  for (const auto star : {"hviezda1", "hviezda2", "hviezda3"}) panel.get(star).set_visible(false);
}

void dim_badges(Clip& page) {
  for (const auto& [badge, level] : kBadges) page.get(badge).set_alpha(0.2);
}

// Shows the page of badges.
void ukaz_ach_page(Game& game, Clip& page) {
  for (const auto& [badge, level] : kBadges) {
    // With `levelik_ach` at 8, the badges for 2, 5 and 8 light up and those for 12 and 16 are
    // passed over.
    if (game.session.levelik_ach < level) continue;
    page.get(badge).set_alpha(1);
    // One lit badge is enough to hide `no_ach`; below level 2 it is left as it is.
    page.get("no_ach").set_visible(false);
  }
  game.root.add_child(*game.hud.well_done);
  page.set_position({0, 0});
}

// Puts that page aside.
void ach_page_nabok(Game& game, Clip& page, Vec2 home) {
  page.set_position(home);
  // Opening the page raised the panel over the score.
  game.root.add_child(*game.hud.text_bonus);
}

void set_up_achievements_key(Game& game, Clip& key) {
  key.stop();
  key.set_alpha(0);
  key.hand_cursor = true;
  Clip& page = key.get("ach_page");
  // Read before a click can move the page. The closing handler keeps its own copy, so each closing
  // leads back to the same place.
  const Vec2 prvotna_poloha = page.position();
  key.get("klucik").on(event::kClick, "ukaz_ach_page",
                       [&game, &page] { ukaz_ach_page(game, page); });
  page.get("close1").on(event::kClick, "ach_page_nabok", [&game, &page, prvotna_poloha] {
    ach_page_nabok(game, page, prvotna_poloha);
  });
}

}  // namespace

void show_controls_in_use(const FrontEnd& front, Clip& how_menu) {
  // The input is read at each call, so a panel set up before the first touch is put right by the
  // next one.
  const int lesson_frame = front.game.runtime.input.touch_screen ? 2 : 1;
  for (const auto lesson : {"left", "right"}) how_menu.get(lesson).goto_and_stop(lesson_frame);
}

void add_menu_clip_scripts(FrontEnd& front) {
  platform::Library& library = front.game.runtime.library;
  library.add_script("Symbol238_1", 99, end_title_animation);
  library.add_script("zdd1_mc_37", 1, [](Clip& logo) { logo.get("btn").set_visible(false); });
  library.add_script("vellumcraft_holder02_121", 3,
                     [&front](Clip& holder) { hold_badge(front, holder); });
  library.add_script("more_button", 1, [&front](Clip& button) {
    // `more_nev_click` tests for this frame before it shows its caption.
    if (maker_url(front, "").empty()) button.goto_and_stop(2);
  });
  // Turning to a page runs the script again, so the lessons on pages 2 and 3 are set as well as
  // those on page 1.
  for (const int page : {1, 2, 3}) {
    library.add_script("how_menu_mc", page,
                       [&front](Clip& panel) { show_controls_in_use(front, panel); });
  }
  library.add_script("levelky1_mc_65", 1, [&front](Clip& panel) { make_swipeable(front, panel); });
  library.add_script("hviezdicky_68", 1, hide_star_strip);
  library.add_script("Symbol218_52", 1,
                     [](Clip& button) { make_page_step(button, "goto_plus", 1); });
  library.add_script("Symbol219_59", 1,
                     [](Clip& button) { make_page_step(button, "goto_minus", -1); });
  library.add_script("well_done_mc", 1, set_up_well_done);
  library.add_script("otazka_nakup_648", 1, dim_badges);
  library.add_script("Symbol207copy_646", 1,
                     [&front](Clip& key) { set_up_achievements_key(front.game, key); });
}

}  // namespace game
