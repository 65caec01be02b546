#pragma once

#include "platform/core/geometry.h"
#include "platform/physics/body.h"

namespace platform {

/// Two shapes that touch or overlap in a step. A loop gives one contact for each edge touched, and
/// a body one for each of its shapes.
struct Contact {
  Shape* a = nullptr;
  Shape* b = nullptr;
  Vec2 point;
  /// A unit vector from `a` to `b`: y > 0 means that `a` stands on `b`.
  Vec2 normal;
  /// How far they overlap along the normal, in metres.
  double depth = 0;
  /// How fast they closed along the normal before being pushed apart; below 0 when parting.
  double approach_speed = 0;
  /// They pushed each other: no sensor, group, joint or veto kept them from it.
  bool solid = false;
  /// The two bodies had no contact in the step before.
  bool began = false;
  /// The listener vetoed these two bodies in the step before. A one-way ledge keeps vetoing while
  /// this holds, so that a body half way through isn't thrown out.
  bool passing = false;

  Body& body_a() const { return a->body(); }
  Body& body_b() const { return b->body(); }
  /// The same contact as `b` sees it.
  Contact flipped() const {
    Contact other = *this;
    other.a = b;
    other.b = a;
    other.normal = -normal;
    return other;
  }
};

/// The game's collision rules. A pair comes in one order only; see `Contact::flipped`.
class ContactListener {
 public:
  virtual ~ContactListener() = default;

  /// Asked once a step of each contact that is about to push; false lets the two pass. The world is
  /// in mid-step: making, destroying, placing or reshaping anything here is an `Error`. Sleeping
  /// bodies aren't asked about, so wake what should fall through a floor that opens.
  virtual bool should_collide(const Contact&) { return true; }

  /// Comes before a step's `touching` calls: the place to reset what they count.
  virtual void begin_contacts() {}
  /// Told of every contact of the step, in creation order: sensors, static probes, sleeping
  /// bodies, shapes of one group, jointed bodies and vetoed pairs too. Only two shapes that are
  /// both static and solid are left out. The bodies have moved on by now, and anything may be done
  /// to the world; contacts of a body destroyed meanwhile are skipped.
  virtual void touching(const Contact&) {}
  /// Comes after them: the place to choose among what was gathered.
  virtual void end_contacts() {}
};

}  // namespace platform
