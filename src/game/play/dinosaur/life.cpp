#include "game/play/dinosaur/life.h"

#include <algorithm>
#include <utility>
#include "game/level/effects.h"
#include "game/play/dinosaur/head.h"
#include "game/play/dinosaur/rig.h"
#include "game/play/failure.h"
#include "game/play/hurt.h"
#include "game/play/screen_effects.h"
#include "game/play/threat_marks.h"
#include "platform/core/numbers.h"

namespace game {
namespace {

using platform::ColourEffect;
using platform::to_int;

constexpr double kLifePerPower = 8;
constexpr double kBulletSpeed = 40;
/// How far a bullet flies in a frame: the length of its streak.
constexpr double kBulletStride = kBulletSpeed * kTimeStep;
constexpr double kShotRange = 30;
constexpr double kRocketStallSpeed = 3;
/// The pain clip waits on this frame.
constexpr int kNoPainFrame = 2;

void take_hit(Game& game, const Body& shot) {
  Clip& trpenie = game.dinosaur.tgorm->get("trpenie");
  if (trpenie.frame() == kNoPainFrame) {
    knock_head(game);
    game.audio.zvuk_ch = game.audio.effect(Snd::au_snd);
  }
  if (record(shot).tankovka) {
    vybuch(game, shot.position());
    zatras(game, 150, 2);
  }
  trpenie.goto_and_play(kNoPainFrame + 1);
  game.player().zivot -= kLifePerPower * record(shot).sila;
  blikni(game, game.player());
  // Shots fly straight, so the way back along one leads to its shooter.
  mark_hit(game, shot.position(), shot.position() - shot.velocity());
}

/// A shot's streak joins where it is drawn now to where it was drawn the frame before, and no
/// further back than the muzzle: so a burst is seen along its whole way, however fast it flies.
void stretch_tail(BodyClip& shot, Vec2 at) {
  if (!shot.muzzle) shot.muzzle = at;
  Clip* tail = shot.find("tail");
  if (tail) tail->set_scale_y(std::min((at - *shot.muzzle).length() / kBulletStride, 1.0));
}

void read_life(Game& game) {
  if (!game.level.well_done_vybehlo) game.dinosaur.zivot = to_int(game.player().zivot);
}

/// The late levels take more than the hit itself did.
void feel_loss(Game& game) {
  const double half = std::abs(game.dinosaur.zivot_stary - game.dinosaur.zivot) / 2.0;
  if (game.session.levelka > 12) game.player().zivot -= half;
  if (game.session.levelka > 18) game.player().zivot -= half;
  read_life(game);
  game.audio.truck_hit_ch = game.audio.effect(Snd::dopadnutie_snd);
  platform::Tweens& tweens = game.runtime.tweens;
  // Each channel times 1.8: a flash toward white would wash the bar out while hits come.
  tweens.to(*game.hud.ciara, 0, {.colour = ColourEffect::scaled(1.8)});
  tweens.to(*game.hud.ciara, 0.2, {.colour = ColourEffect{}, .delay = 0.5});
}

void collapse(Game& game) {
  game.audio.auto_crash1_ch = game.audio.effect(Snd::umrtie_snd);
  enter_state(game, "sleep");
  ukaz_failed(game, "you_died");
}

}  // namespace

void step_shot(Game& game, Body& body) {
  BodyClip& shot = record(body);
  if (shot.meno != "strela") return;
  if (game.level.well_done_vybehlo) {
    if (shot.raketa) shot.meno = "znicit_zab";
    return;
  }
  if (shot.raketa && body.velocity().length() < kRocketStallSpeed) {
    shot.meno = "znicit_zab";
    vybuch(game, body.position());
    zatras(game, 60, 1);
  }
  if (game.player().hit_shape(shot.global_position())) {
    take_hit(game, body);
    shot.meno = "znicit_zab";
  }
  if (vzdialenost(body, *game.dinosaur.cart) > kShotRange) shot.meno = "znicit_zab";
  if (shot.raketa) return;
  body.set_velocity(body.world_vector({0, -kBulletSpeed}));
  stretch_tail(shot, body.position());
}

void blow_mine(Game& game, Body& body) {
  if (record(body).meno != "znicit_minu") return;
  game.player().zivot = -55;
  vybuch(game, body.position());
  game.audio.truck_hit_ch = game.audio.effect(Snd::dopadnutie_snd);
  zatras(game, 150, 2);
  remove_body(body);
}

void mirror_life(Game& game, Body& body) {
  if (record(body).meno != "tank_telo") return;
  Dinosaur& dinosaur = game.dinosaur;
  if (const auto from = std::exchange(game.player().struck_from, std::nullopt)) {
    mark_blow(game, *from);
  }
  read_life(game);
  if (dinosaur.zivot != dinosaur.zivot_stary && dinosaur.zivot_stary != 0) feel_loss(game);
  dinosaur.zivot_stary = dinosaur.zivot;
  game.hud.ciara->get("mc.bar").set_scale_x(std::max(dinosaur.zivot, 0) / 100.0);
}

void die(Game& game) {
  Dinosaur& dinosaur = game.dinosaur;
  if (!dinosaur.poskodenie_retaze) {
    if (dinosaur.zivot > 0) return;
    dinosaur.poskodenie_retaze = true;
    // Alpha alone: the failed screen hides the score, and a fade would show it again.
    platform::TextField& score = *game.hud.text_bonus;
    if (score.visible()) game.runtime.tweens.to(score, 1, {.alpha = 0});
  } else if (game.hud.failed->label() != "you_died" || !game.level.restart_vybehnuty) {
    if (game.player().pocet_dotykov > 0) collapse(game);
  }
  dinosaur.zivot = 0;
  game.timers.cas.stop();
}

}  // namespace game
