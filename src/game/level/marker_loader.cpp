/*
 * Builds the level's bodies from the clips on the root, whose names say what to make and with
 * which numbers. Each child is tried against a table of rules, and the matching ones call the
 * factory with the place read from the clip. Terrain points are the exception: they gather in a
 * chain shared between markers until an end marker closes it. Joints follow when the bodies exist,
 * and the used markers are removed last.
 */
#include "game/level/marker_loader.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "game/level/factory.h"
#include "game/level/joint_markers.h"
#include "game/level/marker.h"
#include "game/model/text.h"

namespace game {
namespace {

using Children = std::vector<platform::DisplayObject::Ptr>;

constexpr int kLastLevelWithAlphaSwitch = 9;
constexpr std::string_view kSpentMarkers[] = {"bod", "k1", "klbik", "kr1", "v1", "opce1", "obj"};

/// The marker in hand.
struct Reading {
  Game& game;
  std::string_view name;
  Place place;
  /// The terrain points since the last chain was closed.
  std::vector<Vec2>& chain;

  bool has(std::string_view part) const { return holds(name, part); }
  int number(std::size_t first, std::size_t count) const { return digit_field(name, first, count); }
  // Cuts four characters from the front, as in "obj_bedna08", which gives "bedna08". The name must
  // be at least that long, which the rules' own four-character texts ensure.
  std::string_view after_prefix() const { return name.substr(4); }
  /// Which of these the name holds, counted from 1; the last wins, and none gives 0.
  int which(std::initializer_list<std::string_view> parts) const {
    // Letting the last win matters where one text begins another: "ukaz2" also holds "ukaz", yet
    // gives 2.
    int found = 0;
    for (int number = 1; const std::string_view part : parts) {
      if (has(part)) found = number;
      ++number;
    }
    return found;
  }
};

void object(const Reading& m) {
  // Both flags are written for every object, so those of the previous one can't linger.
  m.game.hand_over.opacna_orientacia = m.has("_opak");
  m.game.hand_over.statickost = m.has("_statik");
  objekt(m.game, m.place.at, m.place.angle, m.after_prefix());
}

void rod(const Reading& m) { tycka(m.game, m.place, !m.has("x"), m.which({"pruz1", "pruz2"})); }

void wheel(const Reading& m) {
  // A driven wheel takes its kind from the session's vehicle and ignores its digits:
  // "ko1_04_hnacie1" gives 6 while moje_auto is 1, where a plain "ko1_04" gives 4.
  const int probe = m.which({"hnacie1", "hnacie2", "hnacie3"});
  kolo(m.game, m.place, probe > 0 ? 5 + m.game.session.moje_auto : m.number(4, 2), probe);
}

void close_chain(const Reading& m) {
  m.chain.push_back(m.place.at);
  // The end marker's own point is the last of the loop. The exchange leaves the chain empty, so
  // the next terrain point starts a new one.
  m.game.the_world->ground()->add_loop(std::exchange(m.chain, {}), {.friction = 5});
}

// The text may stand anywhere in the name, must begin it, or must be the whole of it.
enum Match { kHolds, kBegins, kIs };

// A name that holds `unless` anywhere is passed over, whatever `match` says; left empty, it
// excludes nothing. `make` is a plain function pointer, so a rule's lambda can't capture and gets
// all it needs from the Reading.
struct Rule {
  Match match;
  std::string_view text;
  void (*make)(const Reading&);
  std::string_view unless;
};

using M = const Reading&;

// Every rule that matches runs, in this order.
// clang-format off
constexpr Rule kRules[] = {
    {kHolds,  "kopce1",         [](M m) { kopce(m.game, m.place.at); }},
    {kHolds,  "gopce1",         [](M m) { kopce(m.game, m.place.at); }, "kopce1"},
    {kHolds,  "lego1",          [](M m) { lego(m.game, m.place, m.number(6, 1)); }},
    {kBegins, "k1_",            [](M m) { kocka(m.game, m.place, m.number(3, 2), m.has("_unseen")); }},
    {kHolds,  "ach_",           [](M m) { achievement(m.game, m.place, m.after_prefix()); }},
    {kHolds,  "obj_",           object},
    {kHolds,  "sp_",            [](M m) { spotrebic(m.game, m.place, m.number(3, 2)); }},
    {kHolds,  "ciel1_",         [](M m) { ciel(m.game, m.place, m.number(6, 1)); }},
    {kHolds,  "zabrana1_",      [](M m) { zabrana(m.game, m.place, m.number(9, 3)); }},
    {kHolds,  "zachytka1_",     [](M m) { zachytka(m.game, m.place, m.number(10, 3), m.which({"ukaz", "ukaz2"})); }},
    {kHolds,  "zastavovacka1_", [](M m) { zastavovacka(m.game, m.place); }},
    {kHolds,  "mierkotvorca1_", [](M m) { mierkotvorca(m.game, m.place, m.number(14, 3)); }},
    {kIs,     "v1",             [](M m) { voda(m.game, m.place); }},
    {kBegins, "t1",             rod, "rest1"},
    {kHolds,  "tr1_",           [](M m) { trojuholnik(m.game, m.place, m.number(4, 1)); }},
    {kHolds,  "trl1_",          [](M m) { trojuholnik_lavy(m.game, m.place, m.number(5, 1)); }},
    {kIs,     "mina1",          [](M m) { mina(m.game, m.place); }},
    {kBegins, "kr1",            [](M m) { kruh(m.game, m.place, m.number(4, 2), m.has("otoc") ? 2 : 1); }},
    {kHolds,  "ko1",            wheel},
    {kIs,     "bod1",           [](M m) { m.chain.push_back(m.place.at); }},
    {kIs,     "bodk",           close_chain},
};
// clang-format on

bool matches(const Rule& rule, std::string_view name) {
  if (!rule.unless.empty() && holds(name, rule.unless)) return false;
  if (rule.match == kHolds) return holds(name, rule.text);
  return rule.match == kBegins ? name.starts_with(rule.text) : name == rule.text;
}

// In the early levels an alpha of 0.3 switches a marker off, and 0.6 stands for opaque.
void apply_alpha_switch(const Clip& root) {
  // Walks a copy, because removing a child changes the list. The bands leave out their ends, so
  // 0.28 switches off and 0.31 doesn't.
  for (const auto& child : Children(root.children())) {
    if (child->alpha() > 0.27 && child->alpha() < 0.31) child->remove_from_parent();
    if (child->alpha() > 0.57 && child->alpha() < 0.61) child->set_alpha(1);
  }
}

void read_marker(Game& game, platform::DisplayObject& marker, std::vector<Vec2>& chain) {
  for (const Rule& rule : kRules) {
    // There is no stop after a match, so one marker can make several things. A child that matches
    // no rule stays visible and untouched.
    if (!matches(rule, marker.name)) continue;
    marker.set_visible(false);
    const Place place = place_of(marker);
    try {
      rule.make({game, marker.name, place, chain});
    } catch (const platform::Error& error) {
      // Adds the marker's name and its place in metres, the units of the level file, so that the
      // faulty entry can be found there.
      throw platform::Error(fmt::format(R"(marker "{}" at [{:g}, {:g}]: {})", marker.name,
                                        place.at.x, place.at.y, error.what()));
    }
  }
}

void remove_spent_markers(const Clip& root) {
  for (const auto& child : Children(root.children())) {
    const auto in_name = [&](std::string_view part) { return holds(child->name, part); };
    // The texts are looked for anywhere in the name and among all the root's children, so a clip
    // added there under a name that holds, say, "bod" goes too.
    if (std::ranges::any_of(kSpentMarkers, in_name)) child->remove_from_parent();
  }
}

}  // namespace

void parseSVG(Game& game) {
  // Comes first, so that a marker switched off is gone before anything is made from it.
  if (game.session.levelka <= kLastLevelWithAlphaSwitch) apply_alpha_switch(game.root);
  // Lives for one reading of the level; points that no "bodk" follows are dropped with it.
  std::vector<Vec2> chain;
  // A copy, since making a body adds and restacks children.
  for (const auto& child : Children(game.root.children())) read_marker(game, *child, chain);
  // Joints look for their bodies in the world, so this has to wait until every marker has been
  // read.
  make_joints(game);
  remove_spent_markers(game.root);
}

}  // namespace game
