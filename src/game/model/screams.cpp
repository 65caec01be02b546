#include "game/model/screams.h"

#include <algorithm>
#include <span>

#include "game/model/person_look.h"

namespace game {
namespace {

using enum Snd;

constexpr int kWomensHeads[] = {1, 2, 10, 11, 25};
constexpr Snd kWomen[] = {zena01_snd, zena02_snd};
constexpr Snd kMen[] = {muz01_snd, muz02_snd, muz03_snd, muz04_snd, muz05_snd};

}  // namespace

void revanie_ludi(Game& game, const Body& person) {
  const int head = look_code(record(person), PersonPart::kHead);
  std::span<const Snd> voices = kMen;
  if (std::ranges::count(kWomensHeads, head) > 0) voices = kWomen;
  const int pick = game.runtime.random.below(static_cast<int>(voices.size()));
  game.audio.auto_crash1_ch = game.audio.effect(voices[pick]);
}

}  // namespace game
