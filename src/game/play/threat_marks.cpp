#include "game/play/threat_marks.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "game/play/screen.h"
#include "platform/core/numbers.h"

namespace game {
namespace {

constexpr int kEdgeMarks = 6;
constexpr int kHitMarks = std::tuple_size_v<decltype(Enemies::hits)>;
/// A mark keeps this far inside the screen, and below the life bars along the top. A threat that
/// reaches further in than the inset is seen, and a mark would only cover it.
constexpr double kInset = 24;
constexpr double kTopInset = 72;

Clip& mark(const Game& game, std::string_view kind, int number) {
  return game.hud.threats->get(fmt::format("{}{}", kind, number));
}

Vec2 on_screen(const Game& game, Vec2 world) {
  return world * game.camera.mierka + game.camera.debug_sprite;
}

Vec2 within_edges(Vec2 point) {
  return {std::clamp(point.x, kInset, kScreenWidth - kInset),
          std::clamp(point.y, kTopInset, kScreenHeight - kInset)};
}

/// Whether some of a body is drawn well inside the screen.
bool shows(const BodyClip& clip) {
  const platform::Rect box = clip.global_bounds();
  return box.right() > kInset && box.x < kScreenWidth - kInset && box.bottom() > kTopInset &&
         box.y < kScreenHeight - kInset;
}

double degrees_toward(Vec2 from, Vec2 to) {
  const Vec2 line = to - from;
  return platform::to_degrees(std::atan2(line.y, line.x));
}

/// From where a hit's mark sits to where the blow came from, both on the screen. The mark sits
/// where the way back toward the source leaves the drawn dinosaur's box: a fast shot may have
/// crossed the thin head or neck and struck deep in the body, or beyond it, and a body's own origin
/// lies far off the middle of what is drawn.
std::pair<Vec2, Vec2> hit_line(const Game& game, const Blow& blow) {
  const Vec2 source = on_screen(game, blow.source);
  const platform::Rect box = game.player().global_bounds();
  const Vec2 from = blow.struck ? on_screen(game, *blow.struck) : box.centre();
  const Vec2 line = source - from;
  const auto leaves = [](double at, double way, double low, double high) {
    return way == 0 ? INFINITY : ((way > 0 ? high : low) - at) / way;
  };
  const double reach = std::min(leaves(from.x, line.x, box.x, box.right()),
                                leaves(from.y, line.y, box.y, box.bottom()));
  return {std::isfinite(reach) && reach > 0 ? from + line * reach : from, source};
}

void place_hit(const Game& game, Clip& hit, const Blow& blow) {
  const auto [at, source] = hit_line(game, blow);
  hit.set_position(within_edges(at));
  if ((source - at).length() > 0) hit.set_rotation(degrees_toward(at, source));
}

void show_hit(Game& game, const Blow& blow) {
  if (!game.hud.threats || !game.hud.threats->on_stage()) return;
  int free = 0;
  for (int n = 0; n < kHitMarks; ++n) {
    const Clip& hit = mark(game, "hit", n + 1);
    if (!hit.visible() || hit.alpha() < mark(game, "hit", free + 1).alpha()) free = n;
    if (!hit.visible()) break;
  }
  Clip& hit = mark(game, "hit", free + 1);
  game.enemies.hits[free] = blow;
  platform::Tweens& tweens = game.runtime.tweens;
  tweens.kill(hit);
  place_hit(game, hit, blow);
  hit.set_alpha(1);
  hit.set_visible(true);
  tweens.to(hit, 0.6, {.fade = 0, .delay = 0.4});
}

/// A mark stays by the side of the dinosaur that was struck, however it turns or the view moves.
void follow_hits(const Game& game) {
  for (int n = 0; n < kHitMarks; ++n) {
    Clip& hit = mark(game, "hit", n + 1);
    if (hit.visible()) place_hit(game, hit, game.enemies.hits[n]);
  }
}

}  // namespace

bool in_view(const BodyClip& clip) {
  const Vec2 at = clip.global_position();
  return at.x > kInset && at.x < kScreenWidth - kInset && at.y > 0 && at.y < kScreenHeight;
}

void warn_of(Game& game, const Body& threat) {
  game.enemies.out_of_view.push_back(threat.shared_from_this());
}

void mark_threats(Game& game) {
  std::vector<Vec2> shooters;
  for (const auto& threat : std::exchange(game.enemies.out_of_view, {})) {
    if (threat->alive() && !shows(record(*threat))) shooters.push_back(threat->position());
  }
  if (!game.hud.threats || !game.hud.threats->on_stage()) return;
  const int shown = std::min(kEdgeMarks, static_cast<int>(shooters.size()));
  for (int n = 0; n < kEdgeMarks; ++n) {
    Clip& edge = mark(game, "edge", n + 1);
    edge.set_visible(n < shown);
    if (n >= shown) continue;
    const Vec2 shooter = on_screen(game, shooters[n]);
    const Vec2 at = within_edges(shooter);
    edge.set_position(at);
    edge.get("pointer").set_rotation(degrees_toward(at, shooter));
  }
  follow_hits(game);
}

void mark_hit(Game& game, Vec2 struck, Vec2 source) { show_hit(game, {struck, source}); }

void mark_blow(Game& game, Vec2 source) { show_hit(game, {std::nullopt, source}); }

}  // namespace game
