#pragma once

#include <string_view>

#include "game/model/game.h"

/// The bodies of one shape each that markers make without the catalogue.
namespace game {

/// Where a marker stands, in metres and radians.
struct Place {
  Vec2 at;
  /// Half its width and height; a circle's radius is `half.x`.
  Vec2 half;
  double angle = 0;
};

/// A box; its type makes it a wall, crate, ledge, stairs, trapdoor or the like.
/// `unseen` leaves out the box's art, as for a zone that only marks a place.
void kocka(Game& game, const Place& place, int type, bool unseen = false);
/// A zone that applauds the dinosaur's arrival.
void achievement(Game& game, const Place& place, std::string_view typ);
/// A household appliance.
void spotrebic(Game& game, const Place& place, int type);
/// Role 1 is the goal, 2 the left bound and 3 the right.
void ciel(Game& game, const Place& place, int role);
/// A barrier that opens when the dinosaur is within `distance`.
void zabrana(Game& game, const Place& place, int distance);
/// A catch that opens when `eaten` people have been eaten.
void zachytka(Game& game, const Place& place, int eaten, int look);
/// What a bus crashes into.
void zastavovacka(Game& game, const Place& place);
/// A zone in which the camera zooms to `scale`.
void mierkotvorca(Game& game, const Place& place, int scale);
/// Water.
void voda(Game& game, const Place& place);
/// A triangle with its tip in the middle, and one with its tip on the left.
void trojuholnik(Game& game, const Place& place, int frame);
void trojuholnik_lavy(Game& game, const Place& place, int frame);
/// A round mine.
void mina(Game& game, const Place& place);
/// A ball.
void kruh(Game& game, const Place& place, int type, int head_frame);
/// A block of tiles; type 6 is spikes.
void lego(Game& game, const Place& place, int type);
/// A rod, which touches nothing and needs a joint to hold it.
void tycka(Game& game, const Place& place, bool with_art, int spring);
/// A wheel, or the dinosaur's probe 1 or 2 (its feet) or 3 (its mouth).
void kolo(Game& game, const Place& place, int type, int probe);
/// The terrain art: the back the first time in a level, then the front.
void kopce(Game& game, Vec2 at);

}  // namespace game
