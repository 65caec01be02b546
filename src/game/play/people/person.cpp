/*
 * Picks how a person goes down and decides when one who is stunned may get up again.
 */
#include "game/play/people/person.h"

#include <utility>

namespace game {

void Person::stumble_or_fall() const {
  constexpr std::string_view kOutcomes[] = {"stumble_back1_loop", "stumble_back2_loop",
                                            "death_body1", "death_head1", "death_leg1"};
  const std::string_view outcome = kOutcomes[random().below(std::ssize(kOutcomes))];
  // Clearing the mark makes a knock count once. With it, both stumbles turn into "death_leg1",
  // which then comes up three times in five.
  const bool knocked = std::exchange(clip.spadni, false);
  play(knocked && outcome.starts_with("stumble") ? "death_leg1" : outcome);
}

bool Person::rise_unless_stunned() const {
  if (!shows("rise_medzi")) return false;
  if (clip.ochromeny_policajt) {
    // A count of 0 means a new stun, so its length is drawn only then. With a length of 60, sixty
    // calls are refused and the next one lets him rise.
    if (clip.pocitadlo_ochromenia == 0) clip.dlzka_ochromenia = random().between(60, 100);
    if (++clip.pocitadlo_ochromenia <= clip.dlzka_ochromenia) return false;
  }
  play("rise_pokracuj");
  clip.pocitadlo_ochromenia = 0;
  return std::exchange(clip.ochromeny_policajt, false);
}

}  // namespace game
