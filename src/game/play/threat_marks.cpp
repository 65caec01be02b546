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
constexpr int kHitMarks = 4;
/// A mark keeps this far inside the screen, and below the life bars along the top. A threat that
/// reaches further in than the inset is seen, and a mark would only cover it.
constexpr double kInset = 24;
constexpr double kTopInset = 72;
/// A hit's mark sits this far from where the shot struck, toward where it came from.
constexpr double kHitOffset = 64;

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
}

void mark_hit(Game& game, Vec2 struck_at, Vec2 source_at) {
  if (!game.hud.threats || !game.hud.threats->on_stage()) return;
  const Vec2 struck = on_screen(game, struck_at);
  const Vec2 source = on_screen(game, source_at);
  const Vec2 line = source - struck;
  if (line.length() == 0) return;

  Clip* free = &mark(game, "hit", 1);
  for (int n = 1; n <= kHitMarks; ++n) {
    Clip& hit = mark(game, "hit", n);
    if (!hit.visible() || hit.alpha() < free->alpha()) free = &hit;
    if (!hit.visible()) break;
  }
  platform::Tweens& tweens = game.runtime.tweens;
  tweens.kill(*free);
  free->set_position(within_edges(struck + line * (kHitOffset / line.length())));
  free->set_rotation(degrees_toward(struck, source));
  free->set_alpha(1);
  free->set_visible(true);
  tweens.to(*free, 0.6, {.fade = 0, .delay = 0.4});
}

}  // namespace game
