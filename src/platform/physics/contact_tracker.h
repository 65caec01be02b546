#pragma once

#include <exception>
#include <map>
#include <memory>
#include <tuple>
#include <utility>

#include "platform/physics/contact.h"
#include "platform/physics/engine.h"

namespace platform::engine {

/// Gathers one step's contacts for a `ContactListener`. Box2D tells only of pairs that it may push
/// apart and that are awake, so the rest are searched for before the step.
class ContactTracker : public b2ContactListener {
 public:
  void set_listener(std::shared_ptr<ContactListener> listener) { listener_ = std::move(listener); }

  void before_step(b2World& world);
  /// Tells the listener, then throws the first error that it threw in this step.
  void after_step();

 private:
  /// The ids of the two shapes, lower first, and the edge of a loop.
  using Key = std::tuple<int, int, int>;
  using BodyPair = std::pair<int, int>;

  struct Entry {
    Contact contact;
    // The listener may destroy them.
    BodyPtr body_a, body_b;
    bool asked = false;
    bool vetoed = false;
  };

  void PreSolve(b2Contact* contact, const b2Manifold* old_manifold) override;
  void add_overlaps(b2World& world);
  void add_sleepers(b2World& world);
  Entry& record(Contact contact, int edge);
  template <typename Call>
  void call_listener(Call call);

  std::shared_ptr<ContactListener> listener_;
  std::map<Key, Entry> entries_;
  /// The bodies that were in contact in the step before, and whether they were vetoed.
  std::map<BodyPair, bool> previous_;
  std::exception_ptr error_;
};

}  // namespace platform::engine
