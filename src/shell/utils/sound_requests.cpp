/*
 * Keeps the alternatives for each pair of class and sound type, and turns queued requests into
 * calls of the sound manager. A pair has one cool-down, shared by the entities of that class.
 */
#include "shell/utils/sound_requests.h"

#include <set>
#include <utility>

#include "platform/core/numbers.h"

namespace shell {
namespace {

constexpr double kFurthestHeard = 1000;

// Seconds.
constexpr std::pair<std::string_view, double> cdmap[] = {
    {"step", 0.2}, {"attack", 0.2}, {"impact", 0.1}, {"die", 0.1},  {"mumble", 5},
    {"gui", 0.1},  {"fire", 0.3},   {"ice", 0.3},    {"elec", 0.3}, {"speech", 1}};

// A type that is not in the table has no cool-down.
double cool_down_ms(std::string_view type) {
  for (const auto& [name, seconds] : cdmap) {
    if (name == type) return seconds * 1000;
  }
  return 0;
}

}  // namespace

void SoundRequests::setSound(const std::string& clazz, const std::string& type,
                             SoundSpec::List sound) {
  choices_[{clazz, type}] = {std::move(sound)};
}

void SoundRequests::playSoundRequests() {
  std::set<const Choice*> reached;
  // Emptied before anything plays, so no request is carried over to the next call.
  for (const auto& [entity, type] : std::exchange(queue_, {})) {
    if (entity.distanceToHero > kFurthestHeard) return;
    const auto found = choices_.find({entity.taxonomy, type});
    if (found == choices_.end())
      return runtime_.log.write("sound missing : " + entity.taxonomy + "(" + type + ")");
    Choice& choice = found->second;
    if (!reached.insert(&choice).second) return;
    // A "step" last played at 1000 ms is skipped at 1150 and can play again from 1200.
    if (runtime_.clock.now_ms() - choice.last_played_ms < cool_down_ms(type)) continue;
    play_one_of(choice.items, std::max(50.0, (1400 - entity.distanceToHero) * 0.017));
    choice.last_played_ms = runtime_.clock.now_ms();
  }
}

void SoundRequests::play_one_of(const SoundSpec::List& items, double volume) {
  if (items.empty()) return;
  // A copy, because the scaling below would otherwise change the stored volume at every play.
  SoundSpec item = items[runtime_.random.below(static_cast<int>(items.size()))];
  auto* call = std::get_if<SoundSpec::List>(&item.value);
  // The item's own volume is scaled by `volume` as a percentage: 80 at a volume of 50 becomes 40.
  if (double* own = call && call->size() > 3 ? std::get_if<double>(&(*call)[3].value) : nullptr) {
    *own *= volume * 0.01;
  }
  sounds_.playSound(item, {.volume = platform::to_int(volume)});
}

}  // namespace shell
