#pragma once

#include "game/model/figure.h"
#include "game/model/game.h"
#include "game/play/motion.h"

namespace game {

/// A civilian or officer, as the rules of one frame see them.
struct Person {
  Person(Game& in_game, Body& of_body)
      : game(in_game), body(of_body), clip(record(of_body)), figure(clip.get("mc")) {}

  bool shows(std::string_view label) const { return figure.label() == label; }
  bool shows_any(std::initializer_list<std::string_view> parts) const {
    return label_has_any(figure, parts);
  }
  void play(std::string_view label) const { figure.goto_and_play(label); }

  /// From the dinosaur, in metres.
  double across() const { return std::abs(from_dinosaur(game, body).x); }
  double up_or_down() const { return std::abs(from_dinosaur(game, body).y); }
  /// How far in front the dinosaur is; negative when it is behind.
  double ahead() const { return -from_dinosaur(game, body).x * facing(figure); }

  /// Moves the way the figure faces, or backward at a negative speed.
  void advance(double speed) const { set_speed_x(body, speed * facing(figure)); }
  void hold() const { set_speed_x(body, 0); }
  /// Loses most of the speed, as in a fright.
  void falter() const { advance(body.velocity().x * 0.35); }

  platform::Random& random() const { return game.runtime.random; }

  /// Plays a stumble or a fall. Someone who was knocked doesn't get away with a stumble.
  void stumble_or_fall() const;
  /// Half-way through getting up: goes on at once, or when the stun has worn off. True on the
  /// frame that it wears off.
  bool rise_unless_stunned() const;

  Game& game;
  Body& body;
  BodyClip& clip;
  Clip& figure;
};

}  // namespace game
