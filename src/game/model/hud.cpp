/*
 * Looks up the display's clips on the root, stacks them above the level and writes what they show.
 * Hud::placed_on must run first, since the other functions work on the handles it gathers, which
 * sit in Game::hud. Counters and goal texts depend on which counter clips are still on the stage,
 * so a level picks its goal by what it leaves there. The hint overlay has its own path: it is
 * raised, popped up and faded by tweens whenever a hint is shown.
 */
#include "game/model/hud.h"

#include <fmt/core.h>

#include <cmath>
#include <string>

#include "game/model/game.h"

namespace game {
namespace {

constexpr std::string_view kHints[] = {"sipka_lava",       "sipka_prava",   "eat_them_all",
                                       "destroy_all_cars", "beat_the_boss", "go"};

// Bottom first.
constexpr std::string_view kHudOrder[] = {
    "rest1",      "text_level", "text_time", "text_bonus", "ciara",  "ciara_boss",
    "horbar",     "destroyed",  "eaten",     "efekty5",    "hudba5", "efekty5_nev",
    "hudba5_nev", "day",        "threats",   "ovladanie",  "menu1",  "tien"};
// hud_floor returns rest1, so it has to stay the first to be raised.
static_assert(kHudOrder[0] == "rest1", "the floor of the display");

void write_counter(const ClipPtr& counter, std::string_view title, int done, int total) {
  if (!counter || !counter->on_stage()) return;
  // With 3 of 12 people eaten, this reads "EATEN 3 : 12".
  counter->get_text("t").set_text(fmt::format("{} {} : {}", title, done, total));
}

}  // namespace

Hud Hud::placed_on(const Clip& root) {
  const auto clip = [&](std::string_view name) { return shared(root.get(name)); };
  const auto text = [&](std::string_view name) { return shared(root.get_text(name)); };
  // The well-done panel and the two boss handles are left null here, to be set later.
  return {.text_level = text("text_level"),
          .text_time = text("text_time"),
          .text_bonus = text("text_bonus"),
          .eaten = clip("eaten"),
          .destroyed = clip("destroyed"),
          .ciara = clip("ciara"),
          .ciara_boss = clip("ciara_boss"),
          .horbar = clip("horbar"),
          .rest1 = clip("rest1"),
          .menu1 = clip("menu1"),
          .efekty5 = clip("efekty5"),
          .hudba5 = clip("hudba5"),
          .efekty5_nev = clip("efekty5_nev"),
          .hudba5_nev = clip("hudba5_nev"),
          .ovladanie = clip("ovladanie"),
          .threats = clip("threats"),
          .day = clip("day"),
          .helper = clip("helper"),
          .failed = clip("failed"),
          .re = clip("re")};
}

void raise_hud(Game& game) {
  for (const std::string_view name : kHudOrder) {
    // Adding a child again moves it to the top, so going through the names bottom first ends with
    // "tien" uppermost. Names not found are skipped, such as a counter that the level has taken
    // off.
    if (auto* child = game.root.find_object(name)) game.root.add_child(*child);
  }
}

const Clip& hud_floor(const Hud& hud) { return *hud.rest1; }

void write_eaten(Game& game) {
  write_counter(game.hud.eaten, "EATEN", game.counters.pocet_eaten, game.counters.pocet_ludi);
}

void write_destroyed(Game& game) {
  const Counters& counters = game.counters;
  write_counter(game.hud.destroyed, "DESTROYED", counters.pocet_destroyed, counters.pocet_aut);
}

void name_the_goal(const Game& game, Clip& texts) {
  const bool wrecks = game.hud.destroyed->on_stage();
  const bool eats = game.hud.eaten->on_stage();
  // Such a day counts the others it holds, but eating them all is not what wins it.
  const bool boss = eats && won_by_eating_the_boss(game.scene_frame());
  const auto show = [&texts](std::string_view name, bool shown) {
    // The title and the hint needn't hold the same texts, so a missing one is passed over.
    if (Clip* text = texts.find(name)) text->set_visible(shown);
  };
  show("wreck_the_boss", wrecks && game.level.boss_level);
  show("destroy_all_cars", wrecks && !game.level.boss_level);
  show("eat_them_all", eats && !boss);
  show("beat_the_boss", boss);
}

void name_boss_bar(Game& game, const BodyClip& owner) {
  // Its kind flags are shared (guns carry the helicopters' flag): it says its own name.
  if (owner.title.empty()) return;
  game.hud.ciara_boss->get_text("who").set_text(std::string(owner.title));
  // Text and owner change together; a body without a title leaves both as they were.
  game.hud.boss_bar_owner = platform::shared(owner);
}

void announce_on_boss_bar(Game& game, const BodyClip& boss) {
  game.hud.ciara_boss->set_visible(true);
  name_boss_bar(game, boss);
  game.hud.announced_boss = platform::shared(boss);
}

void show_sound_icons(Game& game, Clip& efekty5, Clip& hudba5) {
  // Music counts as on at any volume but 0, effects only at full volume.
  hudba5.goto_and_stop(game.audio.transform1.volume != 0 ? 1 : 2);
  efekty5.goto_and_stop(game.audio.transform2.volume == 1 ? 1 : 2);
}

void show_hint(Game& game, std::initializer_list<std::string_view> children, double seconds) {
  Clip& helper = *game.hud.helper;
  // Clears what an earlier hint left showing; a child missing from kHints would stay visible in
  // later hints.
  for (const std::string_view hint : kHints) helper.get(hint).set_visible(false);
  for (const std::string_view hint : children) helper.get(hint).set_visible(true);
  game.root.add_child(helper);
  helper.set_scale(0.1);
  helper.set_alpha(1);
  helper.set_visible(true);
  // An earlier hint's fade would cut this one short.
  game.runtime.tweens.kill(helper);
  // These start after the kill, which would otherwise end them too. With the default 4 seconds,
  // the overlay grows for half a second, starts to fade at 4 and is gone at 6.
  game.runtime.tweens.to(helper, 0.5, {.scale = 1});
  game.runtime.tweens.to(helper, 2, {.fade = 0, .delay = seconds});
}

void show_way_to_goal(Game& game) {
  show_hint(game, {"sipka_prava", "go"});
  // Mirrored when the goal is behind, and set either way: an earlier hint may have turned it.
  const bool behind = game.level.cielik_x < game.dinosaur.cart->position().x;
  const double side = behind ? -1 : 1;
  Clip& arrow = game.hud.helper->get("sipka_prava");
  Clip& go = game.hud.helper->get("go");
  // The absolute value drops the sign left by an earlier call: an x of 120 becomes -120 when the
  // goal is behind, and 120 again when it is ahead.
  arrow.set_x(side * std::abs(arrow.x()));
  arrow.set_rotation(behind ? -180 : 0);
  go.set_x(side * std::abs(go.x()));
}

}  // namespace game
