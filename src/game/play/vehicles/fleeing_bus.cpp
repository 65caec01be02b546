/*
 * Drives a bus that runs from the dinosaur until its passengers are eaten. While it is whole, flee
 * runs each frame: it shows the sections left, sets the speed and then the engine's loudness.
 * Bites and eaten passengers, counted in game.counters, shorten the lead it keeps. When the
 * passengers are gone, roll_to_a_halt sets rozbity, which ends flee.
 */
#include "game/play/vehicles/fleeing_bus.h"

#include <utility>

#include "game/play/engine_sound.h"
#include "game/play/motion.h"
#include "game/play/vehicle_kind.h"

namespace game {
namespace {

constexpr int kStoppedFrame = 4;

/// Frames 1 to 3 show it with two sections, one and none.
void show_sections(const Game& game, BodyClip& bus) {
  // Moves one frame a call: with one bite, frame 1 goes to 2 and stays there. Frame 3 is the last
  // it can reach, which leaves frame 4 to the halt.
  if (bus.frame() <= 2 && bus.frame() <= game.counters.autobus_zjedeny) {
    bus.goto_and_stop(bus.frame() + 1);
  }
}

void keep_ahead(Game& game, Body& body) {
  const Counters& counters = game.counters;
  // Untouched, the bus reacts within 19; two bites and one eaten passenger make it 19 - 2.5 * 3 =
  // 11.5.
  const double lead = 19 - 2.5 * (counters.autobus_zjedeny + counters.pocet_eaten);
  const double pursuit = game.dinosaur.cart->velocity().x;
  if (std::abs(from_dinosaur(game, body).x) >= lead || pursuit <= 5) return;
  if (counters.pocet_eaten >= kBusPassengers) return;

  body.set_velocity({pursuit, 0.5});
  if (std::exchange(record(body).zrychlovanie, true)) return;
  Audio& audio = game.audio;
  audio.truck_speed_ch = audio.loop(Snd::truck_speed_snd, audio.transform3);
  audio.effect(Snd::car_speed_snd, 100);
}

void sound_engine(Game& game, Body& body) {
  BodyClip& bus = record(body);
  if (!bus.idle) start_engine(game, Snd::truck_speed_snd, game.audio.transform3);
  bus.idle = true;
  if (!bus.zrychlovanie) return;
  const double loudness = loudness_of(game, body, 55, 45);
  set_engine_loudness(game, loudness > 0.9 ? 1 : loudness < 0.1 ? 0 : loudness);
}

void flee(Game& game, Body& body) {
  BodyClip& bus = record(body);
  show_sections(game, bus);
  vyvazuj(body);
  // This floor of 10 comes before keep_ahead, which may then replace it by a slower pursuit, such
  // as 7.
  if (bus.zrychlovanie && std::abs(body.velocity().x) < 10) body.set_velocity({10, 0.5});
  keep_ahead(game, body);
  sound_engine(game, body);
  if (bus.smerr == 0 && std::abs(from_dinosaur(game, body).x) < 15) {
    bus.smerr = 1;
    body.set_velocity({});
  }
}

void roll_to_a_halt(Game& game, Body& body) {
  BodyClip& bus = record(body);
  bus.rozbity = true;
  body.set_velocity({0.9 * body.velocity().x, 0});
  bus.goto_and_stop(kStoppedFrame);
  game.audio.truck_speed_ch.stop();
  game.audio.truck_idle_ch.stop();
}

}  // namespace

void drive_fleeing_bus(Game& game, Body& body) {
  if (!record(body).rozbity) flee(game, body);
  // Goes second, so that on the frame the last passenger is eaten it silences the engine that flee
  // has just run. It then repeats, taking a tenth off the speed each frame.
  if (game.counters.pocet_eaten >= kBusPassengers) roll_to_a_halt(game, body);
}

}  // namespace game
