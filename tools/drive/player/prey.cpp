/*
 * Answers yes-or-no questions about a body from its record, its place and the game's counters.
 * Most tests share one signature, so that find_all can filter the world's bodies by them. Nothing
 * is remembered between calls: the same body can stop being prey once a count is full or the
 * dinosaur has moved away.
 */
#include "drive/player/prey.h"

#include "game/play/vehicle_kind.h"

namespace drive {
namespace {

using game::record;

constexpr game::TagSet kPeople{"clovek", "police"};
constexpr game::TagSet kVehicles{"auto", "kamion"};
constexpr game::TagSet kCrates{"krabica", "spotrebic"};
constexpr game::TagSet kBosses{"transporter", "valec", "stihacka"};
constexpr double kThreatRange = 20;

bool flies(const BodyClip& clip) { return clip.meno == "police" && clip.pilko; }

bool still_hungry(const Game& game) {
  // A count matters only while its display is on stage; otherwise nobody is eaten for its sake.
  return game.hud.eaten->on_stage() && game.counters.pocet_eaten < game.counters.pocet_ludi;
}

bool still_wrecking(const Game& game) {
  return game.hud.destroyed->on_stage() && game.counters.pocet_destroyed < game.counters.pocet_aut;
}

/// A vehicle with somebody to eat inside it, or in the way of those who are.
bool hides_food(const Game& game, const BodyClip& clip) {
  // Left until at most one is missing: with 10 to eat, it counts as food from the ninth on.
  if (clip.bus2) return game.counters.pocet_eaten >= game.counters.pocet_ludi - 1;
  return clip.policecar.has_value() || game::vehicle_kind(clip) == game::kBusSectionKind;
}

}  // namespace

// Keeps the world's order, so callers that take the first match depend on it.
std::vector<BodyPtr> find_all(const Game& game, bool (*test)(const Game&, const Body&)) {
  std::vector<BodyPtr> found = game.the_world->bodies();
  std::erase_if(found, [&](const BodyPtr& body) { return !test(game, *body); });
  return found;
}

bool is_prey(const Game& game, const Body& body) {
  const BodyClip& clip = record(body);
  if (kBosses.has(clip.meno) || flies(clip)) return true;
  // Police close by stay prey even when the count is full.
  if (kPeople.has(clip.meno) && !clip.ovecka) return is_threat(game, body) || still_hungry(game);
  if (!kVehicles.has(clip.meno) || clip.kamen.has_value()) return false;
  // The truck is out of harm's way until its load is gone, and takes its trailer with it.
  if (clip.meno == "kamion" || clip.vlecka) return false;
  if (still_hungry(game) && hides_food(game, clip)) return true;
  // The transporter's wreck meets the count by itself.
  return still_wrecking(game) && game.scene_frame() != game::scene::kOldTown;
}

bool is_threat(const Game& game, const Body& body) {
  const BodyClip& clip = record(body);
  const Vec2 off = body.position() - feet(game);
  return kPeople.has(clip.meno) && clip.police && !flies(clip) && !clip.zhoreny &&
         std::abs(off.x) < kThreatRange && std::abs(off.y) < 8;
}

bool is_incoming(const Game& game, const Body& body) {
  if (record(body).meno != "strela" || !record(body).tankovka) return false;
  constexpr double kWarning = 0.65;
  const Vec2 closing = body.velocity() - Vec2{speed(game).x, 0};
  // The dinosaur's own run counts: a shot 13 m to the right, closing at 26 m/s, arrives in 0.5 s
  // and is reported. If nothing closes, the division yields no finite time and the range test
  // below fails.
  const double time = (feet(game).x - body.position().x) / closing.x;
  const double height = feet(game).y - (body.position().y + closing.y * time);
  // Y grows downwards, so this allows a shot to pass from 3 m below the feet to 6 m above them.
  return time > 0 && time < kWarning && height > -3 && height < 6;
}

// Wider than prey: it ignores the counters and takes in crates, so a route can name things that a
// hunt would pass over.
bool is_breakable(const Game& game, const Body& body) {
  const game::Tag meno = record(body).meno;
  return kPeople.has(meno) || kVehicles.has(meno) || kCrates.has(meno) || meno == "maso" ||
         is_armoured(game, body);
}

bool is_armoured(const Game&, const Body& body) {
  const BodyClip& clip = record(body);
  return kBosses.has(clip.meno) || clip.meno == "gulomet" || flies(clip);
}

bool is_burnable(const Game&, const Body& body) {
  const BodyClip& clip = record(body);
  // An unset value is not the same as a low one: such a body doesn't burn unless it flies.
  return flies(clip) || (clip.ubytok && *clip.ubytok < 1);
}

bool is_hovering_gun(const Game&, const Body& body) {
  const BodyClip& clip = record(body);
  return clip.heli && clip.meno == "transporter";
}

bool is_ammunition(const Game&, const Body& body) {
  const BodyClip& clip = record(body);
  return clip.meno == "auto" && clip.typ == "auto" &&
         game::frame_in_jaw(game::vehicle_kind(clip), false);
}

bool is_fuel(const Game& game, const Body& body) {
  const BodyClip& clip = record(body);
  const bool mutton = (clip.meno == "clovek" && clip.ovecka) || clip.meno == "maso";
  return mutton && game.fire.horenie_pocet_povodne > 1;
}

bool is_in_the_way(const Game& game, const Body& body) {
  if (!kCrates.has(record(body).meno) || !blocks_dinosaur(game, body)) return false;
  const Rect box = body.bounds();
  const Vec2 at = feet(game);
  const bool ahead = (box.centre().x - at.x) * facing(game) > 0;
  // The top must be more than 0.3 m above the feet and the bottom less than 3 m above them, so low
  // things and those overhead don't count.
  return ahead && box.y < at.y - 0.3 && box.bottom() > at.y - 3;
}

bool holds_star(const Game& game, const Body& body) {
  const auto to_star = [](const platform::JointPtr& joint) {
    const auto star = [](const BodyPtr& end) {
      // The other end of a joint may have no record, hence the lookup that can return null.
      const BodyClip* clip = game::find_record(*end);
      return clip && clip->meno == "hviezda";
    };
    return star(joint->body_a()) || star(joint->body_b());
  };
  return is_breakable(game, body) && std::ranges::any_of(body.joints(), to_star);
}

}  // namespace drive
