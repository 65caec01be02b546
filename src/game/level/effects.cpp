/*
 * Makes the bodies that show explosions, scores, shards and fire. Explosions and scores are
 * sensors stacked just under the display, while shards go below the front terrain and fire goes on
 * top of the root. Tweens fade the scores and shards but remove no body. The counters of live
 * pop-ups and shards go up here and steer what the next call does, so whoever removes such a body
 * has to bring them down.
 */
#include "game/level/effects.h"

#include <cmath>

#include "game/level/records.h"
#include "platform/core/numbers.h"

namespace game {
namespace {

using platform::kPi;

constexpr int kMostShards = 12;
/// Numbers of live pop-ups stand one line apart, over so many lines.
constexpr double kPopUpStagger = 14;
constexpr int kPopUpRows = 3;

struct ShardKind {
  std::string_view clip_class;
  double size;
};

// In the order of Shards.
constexpr ShardKind kShardKinds[] = {
    {"crepina_exp", 1}, {"crepina2_exp", 1.1}, {"crepina3_exp", 1.22}};

/// An effect that stays where it is put, above the level and below the display.
BodyPtr add_overlay(Game& game, Vec2 at, std::string_view clip_class, Tag meno, double size) {
  const BodyClipPtr clip = make_record(game, clip_class, meno);
  set_draw_size(*clip, {size, size});
  stack_below(game, *clip, &hud_floor(game.hud));
  BodyPtr body = make_body(game, clip, {.position = at});
  // The radius is 1 whatever the drawn size.
  body->add_circle(1, {.friction = 0.3, .sensor = true});
  return body;
}

BodyPtr pop_up(Game& game, Vec2 at, int value) {
  BodyPtr body = add_overlay(game, at, "kore", "skore", 8);
  BodyClip& clip = record(body);
  Clip& number = clip.get("mc");
  // Whole-number division picks the frame: 300 gives 3, and 250 gives 2.
  number.goto_and_stop(value / 100);
  number.get_text("t").set_text(std::to_string(value));
  // A chain of awards in one spot stacks its numbers rather than printing one over the other.
  number.set_y(number.y() - kPopUpStagger * (game.counters.pocet_skore % kPopUpRows));
  // Starts from the shifted y, so stacked numbers keep their distance as they rise. The clip is
  // fully faded after 1.5 seconds, before this move of 2 seconds ends.
  game.runtime.tweens.to(number, 2, {.y = number.y() - 80, .scale = 2});
  game.runtime.tweens.to(clip, 0.5, {.fade = 0, .delay = 1});
  return body;
}

void add_shard(Game& game, Vec2 at, double angle, const ShardKind& kind) {
  platform::Random& random = game.runtime.random;
  const Vec2 half = Vec2{0.2, 0.3} * kind.size;
  const BodyClipPtr clip = make_record(game, kind.clip_class, "crepina");
  set_draw_size(*clip, half * 20);
  stack_below(game, *clip, game.level.klip2.get());
  const BodyPtr body = make_body(game, clip, {.position = at, .angle = angle});
  body->add_polygon({{0, -half.y}, half, {-half.x, half.y}},
                    {.density = 0.1, .friction = 1, .group = kPassingGroup});
  body->set_angular_velocity(10);
  // Angles run from pi to two pi, where the sine is not positive, so the push is never downwards.
  // The random factor varies the height alone.
  body->apply_force({2.5 * std::cos(angle), 2 * std::sin(angle) * random.between(1, 2)});
  game.runtime.tweens.to(*clip, 1, {.fade = 0, .delay = random.between(1.5, 3)});
}

}  // namespace

void vybuch(Game& game, Vec2 at) {
  add_overlay(game, at, "vybuch_mc", "vybuch", 6);
  game.audio.mina_vybuch_ch = game.audio.effect(Snd::mina_vybuch_snd);
}

BodyPtr skore(Game& game, Vec2 at, int value) {
  Counters& counters = game.counters;
  // Awards in a chain grow: three of 100 in quick succession pop up as 100, 200 and 300 and add
  // 600 to the score.
  if (counters.pocet_skore > 0) value += counters.posledna_hodnota;
  // Must come before the count goes up, because pop_up() takes its row from it: the first number
  // stands in row 0 and the fourth is back there.
  BodyPtr popped = pop_up(game, at, value);
  ++counters.pocet_skore;
  counters.posledna_hodnota = value;
  // A negative value can lower the score, but not below 0.
  counters.bonus = std::max(0, counters.bonus + value);

  platform::TextField& score = *game.hud.text_bonus;
  score.set_text("SCORE: " + std::to_string(counters.bonus));
  score.set_visible(true);
  // Equal when the score was 0 before this award, so the text moves to its place with the first
  // points.
  if (counters.bonus == value) game.runtime.tweens.to(score, 0.4, {.x = 300, .y = 435});
  return popped;
}

// Stops early at the limit: with 10 shards alive, just the two leftmost of the fan are made.
void crepiny(Game& game, Vec2 at, Shards kind) {
  // From the left, over the top, to the right.
  for (int step = 0; step < 5 && game.counters.pocet_crepin < kMostShards; ++step) {
    ++game.counters.pocet_crepin;
    add_shard(game, at - Vec2{0, 1}, kPi + step * kPi / 4, kShardKinds[static_cast<int>(kind)]);
  }
}

void fire(Game& game, Vec2 at, double radius, int frame, double angle) {
  const BodyClipPtr clip = make_record(game, "fire01", "fire", frame);
  set_draw_size(*clip, Vec2{10, 10} * radius);
  // The index that the body is about to get in the pool, so it has to be read before push_back().
  clip->poradove_cislo = static_cast<int>(game.fire.pool.size());
  game.root.add_child(*clip);
  const BodyPtr body = make_body(game, clip, {.position = at, .angle = angle});
  body->add_circle(radius, {.density = 0.5, .sensor = true});
  game.fire.pool.push_back(body);
}

}  // namespace game
