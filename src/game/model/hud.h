#pragma once

#include <initializer_list>
#include <memory>
#include <string_view>

#include "platform/display/clip.h"
#include "platform/display/text_field.h"

namespace game {

struct Game;
struct BodyClip;

/// The heads-up display. The handles are set at each level start and stay usable after the
/// teardown, so ask `on_stage()` where it matters.
struct Hud {
  using ClipPtr = platform::ClipPtr;
  using TextPtr = std::shared_ptr<platform::TextField>;

  /// The children that the game scene places on `root`; throws Error when one is missing.
  static Hud placed_on(const platform::Clip& root);

  TextPtr text_level, text_time, text_bonus;
  ClipPtr eaten, destroyed;   ///< The counters; a level takes off the one it doesn't use.
  ClipPtr ciara, ciara_boss;  ///< Life bars.
  ClipPtr horbar;             ///< Fuel bar.
  ClipPtr rest1, menu1;       ///< Restart and pause buttons.
  ClipPtr efekty5, hudba5, efekty5_nev, hudba5_nev;  ///< Effects and music icons, and tap areas.
  ClipPtr ovladanie;                                 ///< The sticks.
  ClipPtr threats;     ///< Marks for shooters out of view and for where hits came from.
  ClipPtr day;         ///< The title.
  ClipPtr helper;      ///< The hint overlay.
  ClipPtr failed, re;  ///< The failed screen and its buttons.
  ClipPtr well_done;   ///< Made by the level start; off the stage until the win.
  /// Whose life the boss bar shows, and the boss that the day announced on it.
  std::shared_ptr<const BodyClip> boss_bar_owner, announced_boss;
};

/// The well-done panel's x until the level is won.
inline constexpr double kWellDoneParkedX = 666;

/// Puts the display above the level, in its own order.
void raise_hud(Game& game);
/// The lowest clip of the display once raised. What the world shows, effects too, stays under it,
/// so that nothing covers a counter or a bar.
const platform::Clip& hud_floor(const Hud& hud);

/// Rewrite a counter's text, if it is on the stage.
void write_eaten(Game& game);
void write_destroyed(Game& game);

/// Shows which of the goal's texts in `texts` (the day's title, the hint) the day has.
void name_the_goal(const Game& game, platform::Clip& texts);

/// The boss bar is shared by every boss, gun and chaser: it says whose life it shows, and keeps
/// the owner, so that the bar can pass on to another once this one is gone.
void name_boss_bar(Game& game, const BodyClip& owner);
/// Shows the boss bar, with the day's boss on it.
void announce_on_boss_bar(Game& game, const BodyClip& boss);

/// Frame 1 of the corner icons is on, frame 2 off.
void show_sound_icons(Game& game, platform::Clip& efekty5, platform::Clip& hudba5);

/// Pops the hint overlay up with only these children showing, and fades it out after a while.
void show_hint(Game& game, std::initializer_list<std::string_view> children, double seconds = 4);
/// The hint "go", with its arrow toward the goal. The caller adds the sound.
void show_way_to_goal(Game& game);

}  // namespace game
