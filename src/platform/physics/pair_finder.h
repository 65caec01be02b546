#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "platform/physics/engine.h"
#include "platform/physics/overlaps.h"

namespace platform::engine {

/// Finds the pairs of pieces whose tight boxes meet before a step, but two walls. Box2D keeps a
/// contact for every pair that it may push apart, and a sensor is given contacts too, so its list
/// serves those; the rest are searched for: pairs of static bodies, of one negative group, or held
/// apart by a joint, and what Box2D hasn't caught up with since the last step.
class PairFinder {
 public:
  using Visit = std::function<void(Piece lower, Piece higher)>;

  /// Box2D may not know its new pairs yet: it was made, moved, reshaped or thawed.
  void unsettle(b2Body* body) { unsettled_.push_back(body); }
  /// The joint that held them apart is gone, and Box2D pairs them only once one of them moves on.
  void loosen(b2Body* a, b2Body* b) { loose_.emplace_back(a, b); }
  void forget(b2Body* body);
  /// For a step whose pairs nobody asks about.
  void settle() { unsettled_.clear(); }

  /// Visits each pair, the piece of the lower shape id first, once or more.
  void find(b2World& world, const Visit& visit);

 private:
  struct Grouped {
    Piece piece;
    b2AABB box;
  };

  bool unsettled(const b2Body* body) const;
  void find_listed(b2World& world, const Visit& visit) const;
  void find_searched(b2World& world, const Visit& visit) const;
  void find_grouped(b2World& world, const Visit& visit);
  void find_jointed(b2World& world, const Visit& visit);

  std::vector<b2Body*> unsettled_;
  std::vector<std::pair<b2Body*, b2Body*>> loose_;
  std::vector<Grouped> grouped_;
};

}  // namespace platform::engine
