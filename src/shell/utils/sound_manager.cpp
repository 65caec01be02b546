/*
 * Plays what a `SoundSpec` describes, following aliases, library names and lists down to a sound.
 * Whatever plays goes through `playSound`, which stays silent without an `instance` or while
 * muted; `play` and `play_list` then call each other, counting the depth. The ambient track's
 * channel is kept so that muting, pausing and resuming can reach it. Object and class bindings and
 * numbered channels only select what to play.
 */
#include "shell/utils/sound_manager.h"

#include <execinfo.h>

#include <algorithm>
#include <array>
#include <limits>

#include "platform/core/numbers.h"
#include "platform/core/owned.h"

namespace shell {
namespace {

using platform::SoundChannel;

// Aliases may name each other in a circle.
constexpr int kDeepestSpec = 16;

// The list must not be empty. Only the first three arguments are checked: [sound, 3, 0, 80] is a
// call, and so is [sound] alone, while [sound, sound] is a set of alternatives.
bool is_call(const SoundSpec::List& list) {
  const auto is_number = [](const SoundSpec& item) {
    return std::holds_alternative<double>(item.value);
  };
  const auto& first = list.front().value;
  const bool names_a_sound = std::holds_alternative<platform::Sound>(first) ||
                             std::holds_alternative<SoundSpec::Library>(first) ||
                             std::holds_alternative<SoundSpec::Alias>(first);
  return names_a_sound &&
         std::all_of(list.begin() + 1, list.begin() + std::min(std::ssize(list), 4L), is_number);
}

PlayOptions options_of_call(const SoundSpec::List& call, PlayOptions options) {
  // An argument left out, or one that is not a number, keeps the value from `options`: [alias, 2]
  // changes the loops alone.
  const auto number = [&call](std::size_t index, double fallback) {
    const double* given = index < call.size() ? std::get_if<double>(&call[index].value) : nullptr;
    return given ? *given : fallback;
  };
  return {platform::to_int(number(1, options.loops)), number(2, options.startTime),
          platform::to_int(number(3, options.volume)), number(4, options.fadeIn) != 0,
          platform::to_int(number(5, options.channelSpec))};
}

}  // namespace

// Calling it again drops assets, channels and class bindings, but keeps aliases, object bindings
// and the ambient track.
void SoundManager::initialize() { instance = Instance(); }

SoundChannel SoundManager::playSound(const SoundSpec& sound, PlayOptions options) {
  return instance && !isMute ? play(sound, options, 0) : SoundChannel();
}

SoundChannel SoundManager::play(const SoundSpec& spec, PlayOptions options, int depth) {
  if (depth > kDeepestSpec) return {};
  // Only the caller's own list is completed with the caller's options.
  if (const auto* list = std::get_if<SoundSpec::List>(&spec.value))
    return play_list(*list, depth == 0 ? options : PlayOptions(), depth + 1);
  if (const auto* sound = std::get_if<platform::Sound>(&spec.value); sound && *sound) {
    // Remembered for `resume`, which sets this volume again.
    if (options.channelSpec == AMBIENT_CHANNEL) instance->ambient_volume = options.volume;
    return sound->play(options.startTime, options.loops, {options.volume / 100.0});
  }
  options.channelSpec = -1;
  if (const auto* library = std::get_if<SoundSpec::Library>(&spec.value)) {
    return play({runtime_.mixer.sound(library->name)}, options, depth + 1);
  }
  const auto* alias = std::get_if<SoundSpec::Alias>(&spec.value);
  // An unknown alias gets an empty spec here, which plays nothing. Entries of a map stay in place,
  // so the spec being followed survives such an insertion.
  return alias ? play(aliases_[alias->name], options, depth + 1) : SoundChannel();
}

SoundChannel SoundManager::play_list(const SoundSpec::List& list, PlayOptions options, int depth) {
  if (list.empty()) return {};
  if (is_call(list)) return play(list.front(), options_of_call(list, options), depth);
  // Alternatives take the default options, not the caller's: a volume of 80 asked for a pair of
  // sounds becomes 50.
  return play(list[runtime_.random.below(static_cast<int>(list.size()))], {}, depth);
}

void SoundManager::playAmbient(std::optional<SoundSpec> sound) {
  if (!instance) return;
  if (sound) ambient = std::move(*sound);
  // A track whose channel is replaced could never be stopped.
  ambient_channel_.stop();
  // Gives an empty channel while muted; `ambient` is already stored, so `recover` can start it.
  ambient_channel_ = playSound(
      ambient,
      {.loops = std::numeric_limits<int>::max(), .volume = 40, .channelSpec = AMBIENT_CHANNEL});
}

void SoundManager::mute() {
  trace_call("mute");
  isMute = true;
  // The track runs on unheard, so `recover` only has to raise its volume.
  ambient_channel_.set_transform({0});
}

void SoundManager::recover() {
  trace_call("recover");
  // Cleared first, since `playAmbient` starts nothing while it is set.
  isMute = false;
  if (!ambient_channel_) return playAmbient();
  ambient_channel_.set_transform({0.75});
}

void SoundManager::pause() {
  ambient_channel_.stop();
  // An empty channel tells `recover` and `resume` to start the track anew.
  ambient_channel_ = {};
}

void SoundManager::resume() {
  if (!instance) return;
  if (!ambient_channel_) playAmbient();
  ambient_channel_.set_transform({isMute ? 0 : instance->ambient_volume / 100.0});
}

void SoundManager::mapGUI(platform::DisplayObject& object, SoundSpec sound) {
  std::erase_if(objects_, [](const auto& bound) { return bound.first.expired(); });
  // Keys compare by owner, which stays distinct while the weak pointer exists, so a later object
  // at the same address inherits no sound.
  if (instance) objects_[object.weak_from_this()] = std::move(sound);
}

SoundChannel SoundManager::playGuiSound(platform::DisplayObject& object) {
  if (!instance) return {};
  if (const auto own = objects_.find(object.weak_from_this()); own != objects_.end())
    return playSound(own->second);
  return play_last_bound([&object](const BoundClass& bound) { return bound.has_member(&object); });
}

// Asks for the very class that was bound, whereas the search by object also accepts classes
// derived from it.
SoundChannel SoundManager::playGuiSound(const std::type_info& bound_class) {
  return play_last_bound([&](const BoundClass& bound) { return *bound.type == bound_class; });
}

SoundChannel SoundManager::play_last_bound(const std::function<bool(const BoundClass&)>& fits) {
  if (!instance) return {};
  const auto bound = std::find_if(instance->classes.rbegin(), instance->classes.rend(), fits);
  return bound == instance->classes.rend() ? SoundChannel() : playSound(bound->sound);
}

void SoundManager::loadAssets(const std::map<std::string, std::string>& assets) {
  if (!instance) return;
  for (const auto& [name, bytes] : assets)
    instance->assets[name] = runtime_.mixer.decode(name, bytes);
}

void SoundManager::setChannelMap(std::vector<std::string> asset_names) {
  if (instance) instance->channels = std::move(asset_names);
}

void SoundManager::mapChannel(std::size_t channel, const std::string& assetName) {
  if (!instance) return;
  // With two channels mapped, mapping channel 5 grows the list to six and leaves 2 to 4 with empty
  // names.
  if (channel >= instance->channels.size()) instance->channels.resize(channel + 1);
  instance->channels[channel] = assetName;
}

platform::Sound SoundManager::getSound(std::size_t channel) const {
  if (!instance || channel >= instance->channels.size()) return {};
  const auto asset = instance->assets.find(instance->channels[channel]);
  return asset == instance->assets.end() ? platform::Sound() : asset->second;
}

void SoundManager::clear() {
  if (!instance) return;
  instance->assets.clear();
  instance->channels.clear();
}

void SoundManager::trace_call(std::string_view operation) const {
  std::array<void*, 16> frames{};
  const int count = backtrace(frames.data(), frames.size());
  // The names come in one block, so a single `free` releases them all. The pointer is null when
  // memory runs out.
  const platform::Owned<char*, std::free> names(backtrace_symbols(frames.data(), count));
  runtime_.log.write("--- " + std::string(operation) + " called from");
  for (int i = 0; names && i < count; ++i) runtime_.log.write(names.get()[i]);
  runtime_.log.write("---");
}

}  // namespace shell
