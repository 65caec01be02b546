#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime.h"
#include "shell/utils/playable.h"

namespace shell {

/// A sound service for games: named sounds, an ambient track, sounds of interface objects and
/// numbered channels. It is silent until a game calls `initialize`, which this one never does.
class SoundManager {
 public:
  static constexpr int AMBIENT_CHANNEL = 0;

  explicit SoundManager(platform::Runtime& runtime) : runtime_(runtime) {}
  void initialize();

  /// An empty channel when nothing plays. `options` fill in what a call in a list leaves out.
  platform::SoundChannel playSound(const SoundSpec& sound, PlayOptions options = {});
  /// Loops `sound`, or else the ambient played last.
  void playAmbient(std::optional<SoundSpec> sound = {});
  void registSoundAlias(const std::string& name, SoundSpec sound) {
    aliases_[name] = std::move(sound);
  }
  void mute();
  void recover();
  void pause();
  void resume();
  const platform::SoundChannel& ambient_channel() const { return ambient_channel_; }

  /// Binds a sound to one object, without keeping it alive, or to every object of a class.
  void mapGUI(platform::DisplayObject& object, SoundSpec sound);
  template <typename Class>
  void mapGUI(SoundSpec sound) {
    const auto has_member = [](const platform::DisplayObject* object) {
      return dynamic_cast<const Class*>(object) != nullptr;
    };
    if (instance) instance->classes.push_back({&typeid(Class), has_member, std::move(sound)});
  }
  /// The object's own sound, or that of its class bound last.
  platform::SoundChannel playGuiSound(platform::DisplayObject& object);
  platform::SoundChannel playGuiSound(const std::type_info& bound_class);

  /// Ogg Vorbis data by name.
  void loadAssets(const std::map<std::string, std::string>& assets);
  void setChannelMap(std::vector<std::string> asset_names);
  void mapChannel(std::size_t channel, const std::string& assetName);
  platform::Sound getSound(std::size_t channel) const;
  platform::SoundChannel playChannel(std::size_t channel) { return playSound({getSound(channel)}); }
  /// Forgets the assets and the channel map.
  void clear();

 private:
  struct BoundClass {
    const std::type_info* type;
    std::function<bool(const platform::DisplayObject*)> has_member;
    SoundSpec sound;
  };
  struct Instance {
    int ambient_volume = 50;
    std::map<std::string, platform::Sound> assets;
    std::vector<std::string> channels;
    std::vector<BoundClass> classes;
  };

  platform::SoundChannel play(const SoundSpec& spec, PlayOptions options, int depth);
  platform::SoundChannel play_list(const SoundSpec::List& list, PlayOptions options, int depth);
  platform::SoundChannel play_last_bound(const std::function<bool(const BoundClass&)>& fits);
  void trace_call(std::string_view operation) const;

  platform::Runtime& runtime_;
  std::optional<Instance> instance;
  bool isMute = false;
  SoundSpec ambient;
  platform::SoundChannel ambient_channel_;
  std::map<std::string, SoundSpec> aliases_;
  std::map<std::weak_ptr<platform::DisplayObject>, SoundSpec, std::owner_less<>> objects_;
};

}  // namespace shell
