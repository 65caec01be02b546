/*
 * `ignite` moves the overlay's frame on and `burn` reads it to decide what becomes of the body,
 * with frame 1 standing for not alight. Vehicles and crates burn on by themselves once lit, while
 * a person or a `valec` cools again unless fed. The outcome is mostly a new name on the record,
 * which other behaviours act on.
 */
#include "game/play/burning.h"

#include <algorithm>
#include <utility>
#include "game/level/effects.h"
#include "game/model/figure.h"
#include "game/model/screams.h"
#include "game/play/screen.h"

namespace game {
namespace {

constexpr int kScreamFrame = 3;
constexpr int kBurntThroughFrame = 80;
constexpr int kGlassBreaksFrame = 5;
/// More than a person's burn recedes in a frame.
constexpr int kFramesPerParticle = 3;
/// From a figure's pixels to its record's.
constexpr double kFigureScale = 0.05;

void grow(Game& game, Clip& flame, double seconds) {
  flame.set_scale(0);
  game.runtime.tweens.to(flame, seconds, {.scale = 0.1, .delay = 0.5});
}

void recede(Clip& overlay, int frames) { overlay.goto_and_stop(overlay.frame() - frames); }

void burn_out_vehicle(Game& game, const Body& body) {
  BodyClip& clip = record(body);
  game.hand_over.horenie = true;
  clip.typ = "auto";
  // `burn` is the last behaviour in the pass over the bodies, so the new name is acted on in the
  // next frame.
  clip.meno = "auto_znicit";
  if (!clip.kamen.has_value()) return;
  clip.meno = "znicit_zab";
  vybuch(game, body.position());
  vybuch(game, body.position());
  crepiny(game, body.position());
}

void burn_person(Game& game, const Body& body, Clip& overlay) {
  BodyClip& clip = record(body);
  Clip& figure = clip.get("mc");
  if (overlay.frame() == 1 || figure.frame() == 1 || figure.label_contains("ovecka")) return;

  // Lighting sets this very frame, so the scream comes as the burn starts. A burn that dies down
  // passes the frame again on its way back.
  if (overlay.frame() == kScreamFrame) revanie_ludi(game, body);
  if (label_has_any(figure, {"idle", "fotograf", "cupenie"})) {
    figure.goto_and_play("run");
    clip.statickost = false;
  }
  const Vec2 torso = figure.get("torso").position() * kFigureScale;
  overlay.set_position({torso.x * facing(figure), 9 + torso.y});
  // One particle a frame adds three frames and this takes one back, a gain of two, so a person has
  // to stay in the fire for some 40 frames to get past frame 80.
  if (!overlay.at_last_frame()) recede(overlay, 1);

  if (overlay.frame() <= kBurntThroughFrame) return;
  // The two marks set below make this return in later frames, so the charring and the fade start
  // once, unless `spadnuty2` is set again.
  if (clip.spadnuty.has_value() && !clip.spadnuty2) return;
  clip.meno = "clovek";
  clip.spadnuty = true;
  clip.spadnuty2 = false;
  clip.zhoreny = true;
  game.runtime.tweens.to(overlay, 1, {.fade = 0, .delay = 2});
}

}  // namespace

void tend_flames(Game& game, Body& body) {
  BodyClip& clip = record(body);
  // A child turns with its body, so the opposite angle cancels the tilt: a body at 30 degrees
  // needs -30 here.
  if (Clip* overlay = clip.find("horenie")) overlay->set_rotation(-clip.rotation());
  if (Clip* flame = clip.find("ohen1")) {
    flame->set_rotation(-clip.rotation());
    // The exchange lets the growth start only once; otherwise the flame would be set back to
    // nothing every frame.
    if (!std::exchange(clip.ohen_animacia1, true)) {
      flame->goto_and_play(6);
      grow(game, *flame, 2);
    }
  }
  if (Clip* flame = clip.find("ohen2")) {
    flame->set_rotation(-clip.rotation());
    if (!std::exchange(clip.ohen_animacia2, true)) grow(game, *flame, 1);
  }
}

void burn(Game& game, Body& body) {
  BodyClip& clip = record(body);
  Clip* overlay = clip.find("horenie");
  if (!overlay || game.counters.casovac <= 5) return;
  // The burn holds its frame from here on, and in this code only another `ignite` sets it playing
  // again.
  if (overlay->playing() && !na_ploche(clip, 0)) overlay->stop();

  if (clip.meno == "auto") {
    if (overlay->at_last_frame()) burn_out_vehicle(game, body);
  } else if (clip.meno == "valec") {
    // This also stops the overlay that `ignite` set playing, so the burn climbs only while more
    // than two particles a frame feed it.
    recede(*overlay, 2);
  } else if (clip.meno == "krabica") {
    const bool shattered = clip.sklo && overlay->frame() > kGlassBreaksFrame;
    if (shattered || overlay->at_last_frame()) clip.meno = "krabica_znicit";
  } else if (is_person(clip)) {
    burn_person(game, body, *overlay);
  }
}

void ignite(BodyClip& clip, int particles) {
  constexpr TagSet kBurnable{"auto", "valec", "krabica", "clovek", "police"};
  Clip* overlay = clip.find("horenie");
  if (!overlay || overlay->at_last_frame()) return;
  if (!kBurnable.has(clip.meno) || clip.ovecka || clip.zhoreny) return;

  const bool person = is_person(clip);
  // At frame 10, two particles take a person to frame 16 and a thing to frame 12. The first
  // lighting ignores the number and goes to the scream frame.
  const int fed = overlay->frame() + particles * (person ? kFramesPerParticle : 1);
  const int frame = overlay->frame() == 1 ? kScreamFrame : std::min(fed, overlay->total_frames());
  overlay->goto_and_stop(frame);
  overlay->set_visible(true);
  // Things burn on by themselves.
  if (!person && !overlay->at_last_frame()) overlay->play();
}

}  // namespace game
