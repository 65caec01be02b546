#include "game/play/people/marksman.h"

#include "game/play/shooting.h"
#include "platform/core/numbers.h"

namespace game {
namespace {

using platform::kPi;

// The frames of the aiming clips are 90 plus the elevation in degrees.
constexpr int kLevel = 90;
constexpr int kAtEase = 20;

constexpr int kMachineGun = 2;
constexpr int kFramesPerBullet = 3;
/// He stands in view, or is marked at its edge, with his gun down this long before his first shot:
/// the player's warning.
constexpr int kFramesToReact = 36;
constexpr double kRange = 20;

bool on_dinosaurs_floor(const Person& officer) {
  return !officer.game.level.poschodova_levelka || officer.up_or_down() < 5;
}

/// From the mouth to the officer, in pixels.
Vec2 from_mouth(const Person& officer) {
  const Jaw& jaw = officer.game.jaw;
  return officer.clip.position() - Vec2{jaw.noha1_x_dino, jaw.noha1_y_dino};
}

/// The conditions of his roll that the player can see coming.
bool in_range(const Person& officer) {
  const Game& game = officer.game;
  return game.dinosaur.zivot > 0 && vzdialenost(officer.body, *game.dinosaur.cart) < kRange;
}

void pose(const Person& officer, int arm_frame) {
  Clip& torso = officer.figure.get("torso");
  // Turning against the torso's lean keeps the aim true.
  for (const std::string_view name : {"rameno1", "rameno2"}) {
    Clip& arm = torso.get(name);
    arm.goto_and_stop(arm_frame);
    arm.set_rotation(-torso.rotation());
  }
  Clip& head = torso.get("hlava");
  head.goto_and_stop(officer.clip.policajt_reaguje ? arm_frame : kLevel);
  head.set_rotation(-torso.rotation() / 3);
}

void aim(const Person& officer, bool ready) {
  const Vec2 line = from_mouth(officer);
  const double angle = (line == Vec2{} ? 0 : std::atan(line.y / line.x)) + kPi / 2;
  const bool faces_left = facing(officer.figure) < 0;
  officer.game.enemies.beta7_zaloha = faces_left ? angle + kPi : angle;

  if (officer.body.has_joints()) return;
  const int degrees = platform::to_int(platform::to_degrees(angle));
  const bool at_ease =
      officer.game.level.restart_vybehnuty || !officer.clip.policajt_reaguje || !ready;
  pose(officer, at_ease ? kAtEase : faces_left ? degrees : 180 - degrees);
}

void shoot(const Person& officer, bool ready) {
  Game& game = officer.game;
  Clip& gun = gun_of(officer.figure);
  Clip* burst = gun.find("samopal");
  const bool upright = !officer.shows_any({"death", "rise"});
  int& kind = game.enemies.typ_vystrelu;

  if (!ready) return;
  if (officer.random().below(30) == 0 && officer.clip.policajt_reaguje &&
      on_dinosaurs_floor(officer) && gun.get("zablesk").frame() == 1 && in_range(officer)) {
    kind = gun.frame();
    if (burst) {
      burst->goto_and_play(kFramesPerBullet);
    } else if (upright) {
      vystrel(game, officer.body, kind);
    }
  }
  if (burst && bullet_due(officer.clip, *burst, kFramesPerBullet) && kind == kMachineGun &&
      upright) {
    vystrel(game, officer.body, kMachineGun);
  }
}

}  // namespace

void aim_and_shoot(const Person& officer) {
  BodyClip& clip = officer.clip;
  ++clip.casik;
  if (on_dinosaurs_floor(officer)) clip.policajt_reaguje = true;
  const bool threat = clip.policajt_reaguje && on_dinosaurs_floor(officer) && in_range(officer);
  // One who comes in falling, as the motorbike's rider does, starts his moment on his feet: his
  // moment is counted only as he is asked whether he is ready, so he isn't asked while he is down.
  const bool down = officer.shows_any({"stumble", "death", "rise"});
  const bool ready = (!down || clip.frames_seen > kFramesToReact) &&
                     ready_to_fire(officer.game, officer.body, threat, kFramesToReact);
  aim(officer, ready);
  shoot(officer, ready);
  const bool back_turned = from_mouth(officer).x * facing(officer.figure) > 0;
  if (clip.policajt_reaguje && back_turned && clip.casik > 10) {
    flip(officer.figure);
    clip.casik = 0;
  }
}

}  // namespace game
