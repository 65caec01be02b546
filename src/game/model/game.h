#pragma once

#include <memory>

#include "game/model/audio.h"
#include "game/model/body_clip.h"
#include "game/model/campaign.h"
#include "game/model/hooks.h"
#include "game/model/hud.h"
#include "game/model/state.h"
#include "game/model/store_keys.h"
#include "platform/physics/world.h"
#include "platform/runtime.h"

namespace game {

/// The length of one frame's physics step, in seconds.
inline constexpr double kTimeStep = 1.0 / 17;

/// Where probes and fire particles wait while they are not in use.
inline constexpr Vec2 kParked{-900, -900};
/// Where the fire particle at `place` in the pool waits: apart from the probes and from one
/// another, since every pair that overlaps costs the physics a contact in each step.
inline Vec2 fire_parking(int place) { return kParked + Vec2{3.0 * place, 50}; }

/// The keys of the level's two listeners on the root.
inline constexpr std::string_view kFrameListener = "on_enter_frame";
inline constexpr std::string_view kFocusListener = "deactivate";

/// All of the game's state. GameRoot owns it, and every operation takes it first.
struct Game {
  Game(platform::Runtime& services, Clip& root_clip)
      : runtime(services),
        root(root_clip),
        so9(services.storage.open(store_key::kStoreName, {.known = store_key::is_known,
                                                          .progress = store_key::is_progress})),
        audio(services.mixer) {}
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  /// Which level frame is being built or played; compare it with `scene::k…`.
  int scene_frame() const { return root.scene_frame(); }
  /// The dinosaur's record.
  BodyClip& player() const { return record(dinosaur.cart); }

  platform::Runtime& runtime;
  Clip& root;
  platform::Store& so9;  ///< Progress and settings.
  Audio audio;
  Hooks hooks;
  Session session;

  // --- Made afresh at each level start.
  std::unique_ptr<platform::World> the_world;
  Hud hud;
  Level level;
  Controls controls;
  Camera camera;
  Counters counters;
  Dinosaur dinosaur;
  Jaw jaw;
  Fire fire;
  Enemies enemies;
  HandOver hand_over;
  Looks looks;
  LevelTimers timers;
};

}  // namespace game
