#pragma once

#include "game/arena.h"
#include "game/play/dinosaur/rig.h"

namespace game {

/// An arena that is played by touches.
class Thumbs : public Arena {
 protected:
  static constexpr Vec2 kLeft{-60, 0}, kRight{60, 0}, kUp{0, -60}, kDown{0, 60};
  /// A drag of the right thumb that brings the mouth to a standing person, and one to a car.
  static constexpr double kLittleLow = 45, kLow = 70;

  /// Opens a level and waits until the sticks are armed and the camera has settled.
  void play(const ArenaLevel& level = {});

  /// Holds the left stick this far from its base.
  void steer(Vec2 offset);
  void let_go();
  /// Holds the right stick this far below its base, which opens the jaw; and lifts that thumb.
  void gape(double down = 0);
  void snap();
  /// Opens the jaw, waits for the head to come round, and bites.
  void bite(double down);
  void tap();
  /// Runs right until the dinosaur is past `x`, and stops.
  void run_to(double x);

  Body& cart() const { return *game.dinosaur.cart; }
  std::string_view state() const { return game.player().get("gorm").label(); }
  bool reaches(std::string_view label, int most) {
    return frames_until([&] { return state() == label; }, most);
  }
  bool holding(std::string_view what) const { return jaw_holds(jaw_clip(game), what); }
  /// Plays so many frames, and gives the frames between one volley of shots and the next.
  std::vector<int> gaps_between_shots(int frames);

 private:
  bool steering_ = false;
};

/// One marker of a level file.
std::string marker(std::string_view name, Vec2 at, Vec2 size = {1, 1});

}  // namespace game
