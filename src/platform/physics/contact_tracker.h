#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/physics/contact.h"
#include "platform/physics/engine.h"
#include "platform/physics/pair_finder.h"

namespace platform::engine {

/// Gathers one step's contacts for a `ContactListener`. Box2D tells only of pairs that it may push
/// apart and that are awake, so all that overlap are found before the step.
class ContactTracker : public b2ContactListener {
 public:
  void set_listener(std::shared_ptr<ContactListener> listener) { listener_ = std::move(listener); }

  void before_step(b2World& world);
  /// Tells the listener, then throws the first error that it threw in this step.
  void after_step();
  PairFinder& pairs() { return pairs_; }

 private:
  /// The ids of the two shapes, lower first, and the edge of a loop.
  using Key = std::tuple<int, int, int>;
  using BodyPair = std::pair<int, int>;
  using Place = std::pair<Key, std::uint32_t>;

  struct Entry {
    Key key;
    Contact contact;
    bool asked = false;
    bool vetoed = false;
  };

  struct Touched {
    BodyPair bodies;
    bool vetoed = false;
  };

  void PreSolve(b2Contact* contact, const b2Manifold* old_manifold) override;
  void add_sleepers(b2World& world);
  void index_entries();
  Entry make_entry(const Contact& contact, int edge) const;
  Entry& record(Contact contact, int edge);
  Entry* find(const Key& key);
  void remember_bodies();
  void tell();
  template <typename Call>
  void call_listener(Call call);

  std::shared_ptr<ContactListener> listener_;
  PairFinder pairs_;
  // Flat and kept from step to step, so that a step allocates nothing once they have grown.
  /// This step's contacts in the order found.
  std::vector<Entry> entries_;
  /// Where each key is in `entries_`, sorted; the entries after the last indexed one came mid-step.
  std::vector<Place> index_;
  std::size_t indexed_ = 0;
  /// The bodies that were in contact in the step before, sorted, and whether they were vetoed.
  std::vector<Touched> previous_;
  std::vector<Entry> telling_;
  /// The listener may destroy them, and their shapes with them.
  std::vector<BodyPtr> held_;
  std::exception_ptr error_;
};

}  // namespace platform::engine
