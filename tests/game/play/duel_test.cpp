#include <algorithm>

#include "game/play/enemy_markers.h"
#include "game/play/thumbs.h"

namespace game {
namespace {

/// Fights one enemy by touches alone, and without any skill at dodging.
class Duel : public Thumbs {
 protected:
  void meet(const std::string& markers, int day) {
    play({.markers = markers, .day = day});
    for (const BodyPtr& body : game.the_world->bodies()) {
      if (record(body).ubytok) enemy_ = body;
    }
  }
  bool beaten() const { return record(enemy_).zivot <= 0; }
  bool fighting() const { return !beaten() && game.dinosaur.zivot > 0; }

  /// Barrels lie so thick that any low bite finds one.
  void throw_a_barrel() {
    close_in(kRange);
    // The head comes level after a tap, and can't be aimed meanwhile.
    frames(10);
    bite(kLow);
    if (!holding("auto")) return close_in(std::abs(offset().x) - 2);
    close_in(kRange);
    frames(8);
    const bool high = offset().y < -8;
    if (high) {
      steer(kUp);
      // A flyer climbs as the dinosaur does.
      frames_until([&] { return height_of_throw() < -enemy_->centre().y + 3; }, 14);
    }
    tap();
    let_go();
    frames(high ? 20 : 8);
  }

  /// Saves its fuel while the enemy is far off.
  void breathe_fire() {
    const Vec2 line{std::abs(offset().x) - kReach, offset().y + kMouthHeight};
    const bool flies = line.y < -5;
    const bool near = line.x < (flies ? 60 : 16);
    const bool runs = !facing() || (!near && record(enemy_).transporter);
    runs ? head_for_enemy() : let_go();
    near ? gape(std::clamp(100 * line.y / std::max(line.x, 4.0), -75.0, 60.0)) : snap();
    frames(1);
  }

 private:
  static constexpr double kReach = 5.4, kMouthHeight = 5, kThrowSpeed = 33;
  /// Just beyond that of the bosses' guns.
  static constexpr double kRange = 33;

  Vec2 offset() const { return enemy_->centre() - cart().position(); }
  bool facing() const { return faces_left(game) == (offset().x < 0); }
  void head_for_enemy() { steer(offset().x > 0 ? kRight : kLeft); }

  void close_in(double gap) {
    for (int frame = 0; frame < 60 && (!facing() || std::abs(offset().x) > gap); ++frame) {
      head_for_enemy();
      frames(1);
    }
    let_go();
  }

  /// How high above the road a throw made now would pass the enemy.
  double height_of_throw() const {
    const double seconds = (std::abs(offset().x) - kReach) / kThrowSpeed;
    const double rise = -1.5 * cart().velocity().y * seconds - 10 * seconds * seconds;
    return kMouthHeight - cart().position().y + rise;
  }

  BodyPtr enemy_;
};

const std::string kBarrels =
    R"(, { "name": "obj_sudok01", "at": [-30, -1], "repeat": [60, 1.5, 0] })";

TEST_F(Duel, ThrowsBeatTheGunsAndTheArmouredBosses) {
  for (const std::string& enemy :
       {pinned_gun("obj_gulomet01", {33, -3}), pinned_gun("obj_gulomet02", {33, -3}),
        pinned_gun("obj_gulomet03", {33, -3}), marker("obj_tank01", {33, -1.8}),
        marker("obj_ufo01", {33, -13}), marker("obj_heli01", {33, -13}),
        marker("obj_heli02", {33, -13})}) {
    meet(enemy + kBarrels, 7);
    // At their own odds the tank and the saucer outshoot a dinosaur that never dodges. This is
    // about what throws do to them; the campaign plays at the day's own life.
    game.player().zivot = 1000;
    for (int throws = 0; throws < 100 && fighting(); ++throws) throw_a_barrel();
    EXPECT_TRUE(beaten()) << enemy;
  }
}

TEST_F(Duel, FireBeatsTheMotorbikeTheTransporterAndTheJet) {
  for (const auto& [enemy, day] :
       {std::pair{marker("obj_auto19", {40, -1.2}), 5}, std::pair{transporter(30), 12},
        std::pair{marker("obj_stihacka01", {-90, -9}), 16}}) {
    meet(enemy, day);
    while (fighting() && game.fire.horenie_pocet > 0 && game.counters.casovac < 9000)
      breathe_fire();
    EXPECT_TRUE(beaten()) << enemy;
  }
}

}  // namespace
}  // namespace game
