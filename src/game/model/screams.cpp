#include "game/model/screams.h"

#include <algorithm>

#include "game/model/person_look.h"

namespace game {
namespace {

using enum Snd;

constexpr int kWomensHeads[] = {1, 2, 10, 11, 25};

/// A name too short for both of the head's digits has no head code, and is a man's.
int head_code(const BodyClip& person) {
  constexpr std::size_t kCodeEnd = static_cast<std::size_t>(PersonPart::kHead) + 2;
  return person.name.size() < kCodeEnd ? 0 : look_code(person, PersonPart::kHead);
}

}  // namespace

void revanie_ludi(Game& game, const Body& person) {
  const int head = head_code(record(person));
  platform::Random& random = game.runtime.random;
  const Snd scream = std::ranges::count(kWomensHeads, head) > 0
                         ? random.one_of({zena01_snd, zena02_snd})
                         : random.one_of({muz01_snd, muz02_snd, muz03_snd, muz04_snd, muz05_snd});
  game.audio.auto_crash1_ch = game.audio.effect(scream);
}

}  // namespace game
