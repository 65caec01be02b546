#include "game/play/sticks.h"

#include "game/play/dinosaur/bite.h"
#include "game/play/dinosaur/rig.h"
#include "game/play/failure.h"
#include "game/play/motion.h"
#include "game/play/screen.h"
#include "platform/core/numbers.h"

namespace game {
namespace {

namespace event = platform::event;
using platform::Event;

constexpr std::string_view kKey = "stick";
// A finger that crosses this line lets go of its stick.
constexpr double kDividingX = 450;
constexpr double kDeadZone = 20;
constexpr double kKnobReach = 65;
constexpr double kJumpImpulse = 70;

/// The clip of a stick.
struct Stick : Clip {
  Vec2 pociatek;  ///< Its home.
  /// The finger that took hold of it, until it is let go.
  std::optional<int> finger;
};

/// Where the finger is, seen from the stick. 0° is to its left and 90° above it.
struct Tilt {
  double degrees;
  double distance;
};

struct Sector {
  double from, to;
  bool left, right, up, down;
};

// On a shared edge the later one counts.
constexpr Sector kSectors[] = {
    {.from = 157.5, .to = 180, .right = true},
    {.from = -180, .to = -157.5, .right = true},
    {.from = -157.5, .to = -112.5, .right = true, .down = true},
    {.from = -112.5, .to = -67.5, .down = true},
    {.from = -67.5, .to = -22.5, .left = true, .down = true},
    {.from = -22.5, .to = 22.5, .left = true},
    {.from = 22.5, .to = 67.5, .left = true, .up = true},
    {.from = 67.5, .to = 112.5, .up = true},
    {.from = 112.5, .to = 157.5, .right = true, .up = true},
};

Stick& stick(const Game& game, std::string_view name) {
  return dynamic_cast<Stick&>(game.hud.ovladanie->get(name));
}
Stick& joy(const Game& game) { return stick(game, "joy"); }
Stick& joy2(const Game& game) { return stick(game, "joy2"); }

void take_hold(Game& game, Stick& stick, int finger, Vec2 at) {
  // Still on its way home, it would slide from under the finger.
  game.runtime.tweens.kill_within(stick);
  stick.get("btn.anim").set_x(0);
  stick.set_position(at);
  stick.finger = finger;
}

Tilt tilt(Stick& stick, Vec2 finger) {
  const Vec2 back = stick.position() - finger;
  const Tilt tilt{platform::to_degrees(std::atan2(back.y, back.x)), back.length()};
  stick.get("btn").set_rotation(tilt.degrees);
  Clip& knob = stick.get("btn.anim");
  knob.set_rotation(-tilt.degrees);
  knob.set_x(-std::min(tilt.distance, kKnobReach));
  return tilt;
}

void send_home(Game& game, Stick& stick) {
  stick.finger.reset();
  game.runtime.tweens.to(stick.get("btn.anim"), 0.4, {.x = 0, .ease = platform::Ease::kElasticOut});
  game.runtime.tweens.to(stick, 0.2, {.x = stick.pociatek.x, .y = stick.pociatek.y});
}

void press_toward(Controls& controls, double degrees) {
  for (const Sector& sector : kSectors) {
    if (degrees < sector.from || degrees > sector.to) continue;
    controls.press_left = sector.left;
    controls.press_right = sector.right;
    controls.press_up = sector.up;
    controls.press_down = sector.down;
  }
  if (!controls.press_up) controls.uvolnenie_space = true;
}

void try_to_jump(Game& game) {
  const bool may_jump = game.controls.press_up && game.hud.well_done->x() == kWellDoneParkedX &&
                        game.player().dotyk && game.controls.uvolnenie_space &&
                        !in_state(game, "sleep");
  if (!may_jump) return;
  enter_state(game, "start_jump");
  Body& cart = *game.dinosaur.cart;
  set_speed_x(cart, cart.velocity().x / 2);
  cart.apply_impulse({0, -kJumpImpulse});
  game.controls.uvolnenie_space = false;
}

/// Lets go of the left stick.
void vykonaj_drop(Game& game) {
  clear_presses(game);
  game.controls.uvolnenie_space = true;
  send_home(game, joy(game));
}

void drag(Game& game, const Event& touch) { take_hold(game, joy(game), touch.finger, touch.point); }

void onTouchMove(Game& game, const Event& touch) {
  Controls& controls = game.controls;
  if (const Tilt leaning = tilt(joy(game), touch.point); leaning.distance > kDeadZone) {
    press_toward(controls, leaning.degrees);
    try_to_jump(game);
  }
  if (touch.point.x > kDividingX) vykonaj_drop(game);
  if (jaw_clip(game).label() == "fire") return;
  if (controls.press_left) controls.mouseX2 = 0;
  if (controls.press_right) controls.mouseX2 = kScreenWidth;
}

/// Lets go of the right stick, which snaps an open jaw shut.
void vykonaj_drop2(Game& game) {
  game.controls.myska_dole = false;
  Clip& jaw = jaw_clip(game);
  if (jaw.frame() <= 4) {
    jaw.goto_and_stop(jaw_frame::kClosed);
  } else if (jaw.frame() < jaw_frame::kBite) {
    jaw.goto_and_play("kusni");
    game.audio.auto_crash1_ch.stop();
    const Snd growl = game.runtime.random.one_of({Snd::gorm03_snd, Snd::gorm02_snd});
    game.audio.auto_crash1_ch = game.audio.effect(growl, 500);
  }
  // The head may still be rising from the last bite, which would lift this one over its prey.
  game.runtime.tweens.kill_owned_by(&game.controls.mouseY2);
  game.runtime.tweens.to(game.controls.mouseY2, global_y(jaw) + 30, 0.5,
                         {.delay = 0.2, .ease = platform::Ease::kLinear});
  send_home(game, joy2(game));
}

void drag2(Game& game, const Event& touch) {
  take_hold(game, joy2(game), touch.finger, {touch.point.x, std::min(touch.point.y, 370.0)});
  game.controls.myska_dole = true;
  if (touch.target->as_clip()->class_name() != "neviditelna_kocka_mc") vykonaj_create(game);
}

void onTouchMove2(Game& game, const Event& touch) {
  const double gain = tilt(joy2(game), touch.point).distance > 80 ? 10 : 4;
  game.controls.mouseY2 =
      kScreenHeight / 2 - (global_y(joy2(game).get("btn")) - touch.point.y) * gain;
  if (touch.point.x < kDividingX) vykonaj_drop2(game);
}

// Each stick follows the finger that took it, wherever that finger goes: a thumb that wanders
// into the other half still works its own stick, and so lets go of it there.
void route_move(Game& game, const Event& touch) {
  if (joy(game).finger == touch.finger) onTouchMove(game, touch);
  if (joy2(game).finger == touch.finger) onTouchMove2(game, touch);
}

// A finger that lifts anywhere, over a button or the other half, lets go of its own stick only.
void drop_finger(Game& game, const Event& touch) {
  if (joy(game).finger == touch.finger) vykonaj_drop(game);
  if (joy2(game).finger == touch.finger) vykonaj_drop2(game);
}

}  // namespace

void add_stick_scripts(platform::Library& library) {
  library.set_factory("joy_275", [] { return std::make_shared<Stick>(); });
  library.add_script("joy_275", 1,
                     [](Clip& clip) { static_cast<Stick&>(clip).pociatek = clip.position(); });
}

void arm_sticks(Game& game) {
  Clip& drago = game.hud.ovladanie->get("drago");
  drago.on(event::kTouchBegin, kKey, [&game](Event& touch) { drag(game, touch); });
  Clip& drago2 = game.hud.ovladanie->get("drago2");
  drago2.on(event::kTouchBegin, kKey, [&game](Event& touch) { drag2(game, touch); });
  game.runtime.stage->on(event::kTouchMove, kKey,
                         [&game](Event& touch) { route_move(game, touch); });
  game.runtime.stage->on(event::kTouchEnd, kKey,
                         [&game](Event& touch) { drop_finger(game, touch); });
}

void disarm_sticks(Game& game) {
  game.runtime.stage->off(event::kTouchMove, kKey);
  game.runtime.stage->off(event::kTouchEnd, kKey);
  game.runtime.tweens.kill_owned_by(&game.controls.mouseY2);
}

}  // namespace game
