#pragma once

#include "game/arena.h"

namespace game {

/// The game, worked by touches on what the stage shows.
class FrontEndTest : public Arena {
 protected:
  FrontEndTest();

  void seconds(double time) { runtime.simulate(time * 1000); }
  Clip& clip(std::string_view path) const { return root->get(path); }
  const std::string& text(std::string_view path) const { return root->get_text(path).text(); }
  Vec2 middle_of(std::string_view path) const { return clip(path).global_bounds().centre(); }
  bool in_view(std::string_view path) const;

  void tap(Vec2 point);
  /// Fails when the clip is out of a finger's reach.
  void tap(std::string_view path);
  /// Drags sideways over a few frames, and waits for the list to settle.
  void swipe(Vec2 from, double dx);

  /// Comes to the menu frame afresh, as from a level, and waits until it answers.
  void arrive_at_main_menu() { arrive(1); }
  void arrive_at_list() { arrive(2); }
  /// Opens the list with every level up to this one unlocked, on the page of that level.
  void arrive_at_list(int furthest_level);
  bool in_level(int day) const { return root->label() == kLevelFrames[day - 1].label; }

  /// What the next run of the game would read.
  std::optional<int> saved(std::string_view key);
  /// The tunes that are playing.
  std::vector<std::string> tunes() const;

  FrontEnd& front;
  int adverts = 0;

 private:
  void arrive(int menucko);
};

}  // namespace game
