/*
 * Gathers the contacts of one physics step and reports them to a listener. The order must be
 * before_step, the world's step, then after_step. The first finds overlaps up front, Box2D calls
 * PreSolve during the step to get the listener's verdict on a pair, and the last sorts the result
 * and tells it. They share `entries_`: its first `indexed_` items are reached through the sorted
 * `index_`, later ones by a plain scan. What was told is condensed into `previous_`, by which the
 * next step tells new contacts from lasting ones.
 */
#include "platform/physics/contact_tracker.h"

#include <algorithm>

namespace platform::engine {
namespace {

std::pair<int, int> ordered(int a, int b) { return {std::min(a, b), std::max(a, b)}; }

std::pair<int, int> bodies_of(const Contact& contact) {
  return ordered(contact.body_a().id(), contact.body_b().id());
}

Contact describe(b2Contact& contact) {
  return engine::describe(contact.GetFixtureA(), contact.GetFixtureB(), *contact.GetManifold());
}

/// At most one of the two is a loop.
int edge_of(const b2Contact& contact) {
  // A convex shape has the single child 0, so the sum is the loop's edge: 5 + 0 = 5.
  return contact.GetChildIndexA() + contact.GetChildIndexB();
}

}  // namespace

// An exception must not pass through Box2D, which would stay locked.
template <typename Call>
void ContactTracker::call_listener(Call call) {
  // The copy keeps the listener alive even if the call replaces `listener_`.
  const auto listener = listener_;
  if (!listener) return;
  try {
    call(*listener);
  } catch (...) {
    // Later errors of the step are dropped; after_step throws the one kept here.
    if (!error_) error_ = std::current_exception();
  }
}

void ContactTracker::before_step(b2World& world) {
  entries_.clear();
  index_.clear();
  indexed_ = 0;
  if (!listener_) {
    pairs_.settle();
    return;
  }
  pairs_.find(world, [this](Piece lower, Piece higher) {
    if (const auto contact = find_contact(lower, higher)) {
      entries_.push_back(make_entry(*contact, lower.edge + higher.edge));
    }
  });
  // Must come before add_sleepers, whose look-ups bisect `index_`.
  index_entries();
  add_sleepers(world);
}

// A pair found twice keeps its last finding, in the place of its first.
void ContactTracker::index_entries() {
  for (std::uint32_t i = 0; i < entries_.size(); ++i) index_.emplace_back(entries_[i].key, i);
  std::ranges::sort(index_);
  auto kept = index_.begin();
  for (const Place& place : index_) {
    if (kept != index_.begin() && std::prev(kept)->first == place.first) {
      // With one key at places 2 and 5, entry 5 is copied over entry 2 and the index keeps 2.
      // Entry 5 stays in `entries_`, but nothing points to it, so it is not told.
      entries_[std::prev(kept)->second] = entries_[place.second];
    } else {
      *kept++ = place;
    }
  }
  index_.erase(kept, index_.end());
  indexed_ = entries_.size();
}

// Sleeping bodies keep the verdict of their last waking step.
void ContactTracker::add_sleepers(b2World& world) {
  for (b2Contact* contact = world.GetContactList(); contact; contact = contact->GetNext()) {
    if (!contact->IsTouching() || contact->GetManifold()->pointCount == 0) continue;
    if (shape_of(contact->GetFixtureA()).body().awake()) continue;
    if (shape_of(contact->GetFixtureB()).body().awake()) continue;
    Entry& entry = record(describe(*contact), edge_of(*contact));
    // Box2D re-enables a contact only when it updates it, which it doesn't do while both bodies
    // sleep, so the flag still holds the old verdict.
    entry.contact.solid = contact->IsEnabled();
    entry.vetoed = !contact->IsEnabled();
  }
}

ContactTracker::Entry ContactTracker::make_entry(const Contact& found, int edge) const {
  Contact contact = found.a->id() > found.b->id() ? found.flipped() : found;
  const BodyPair bodies = bodies_of(contact);
  const auto before = std::ranges::lower_bound(previous_, bodies, {}, &Touched::bodies);
  // Judged by bodies, not shapes: if bodies 3 and 7 touched in the last step through other shapes,
  // this contact has not just begun. If that touch was vetoed, it counts as passing.
  contact.began = before == previous_.end() || before->bodies != bodies;
  contact.passing = !contact.began && before->vetoed;
  return {{contact.a->id(), contact.b->id(), edge}, contact};
}

ContactTracker::Entry* ContactTracker::find(const Key& key) {
  const auto place = std::ranges::lower_bound(index_, key, {}, &Place::first);
  if (place != index_.end() && place->first == key) return &entries_[place->second];
  const auto late = std::ranges::find(entries_.begin() + static_cast<std::ptrdiff_t>(indexed_),
                                      entries_.end(), key, &Entry::key);
  return late == entries_.end() ? nullptr : &*late;
}

// The reference holds only until `entries_` grows. An entry that the listener has not judged yet
// is rebuilt from the newer geometry; a judged one is left as it was.
ContactTracker::Entry& ContactTracker::record(Contact contact, int edge) {
  if (contact.a->id() > contact.b->id()) contact = contact.flipped();
  Entry* entry = find({contact.a->id(), contact.b->id(), edge});
  if (!entry) return entries_.emplace_back(make_entry(contact, edge));
  if (!entry->asked) *entry = make_entry(contact, edge);
  return *entry;
}

// Box2D may come here several times in a step for a fast body; the first verdict holds.
void ContactTracker::PreSolve(b2Contact* contact, const b2Manifold*) {
  if (!listener_) return;
  Entry& entry = record(describe(*contact), edge_of(*contact));
  if (!std::exchange(entry.asked, true)) {
    // If the listener throws, `vetoed` keeps the false of a fresh entry and the pair collides.
    call_listener([&](auto& listener) { entry.vetoed = !listener.should_collide(entry.contact); });
    entry.contact.solid = !entry.vetoed;
  }
  // Needed on repeated calls too, since Box2D enables the contact again at each update.
  contact->SetEnabled(!entry.vetoed);
}

void ContactTracker::remember_bodies() {
  previous_.clear();
  for (const Entry& entry : telling_) previous_.push_back({bodies_of(entry.contact), entry.vetoed});
  std::ranges::sort(previous_, {}, &Touched::bodies);
  auto kept = previous_.begin();
  for (const Touched& item : previous_) {
    if (kept != previous_.begin() && std::prev(kept)->bodies == item.bodies) {
      // One vetoed pair of shapes marks the whole pair of bodies, whatever order the sort left
      // them in.
      std::prev(kept)->vetoed |= item.vetoed;
    } else {
      *kept++ = item;
    }
  }
  previous_.erase(kept, previous_.end());
}

void ContactTracker::after_step() {
  // Told in the order of their keys.
  for (auto i = static_cast<std::uint32_t>(indexed_); i < entries_.size(); ++i) {
    index_.emplace_back(entries_[i].key, i);
  }
  std::ranges::sort(index_);
  telling_.clear();
  for (const Place& place : index_) telling_.push_back(entries_[place.second]);
  entries_.clear();
  index_.clear();
  indexed_ = 0;
  // Reads `telling_`, so it must run before tell() takes that away.
  remember_bodies();
  tell();
  if (error_) std::rethrow_exception(std::exchange(error_, nullptr));
}

void ContactTracker::tell() {
  // Taken out, so that a step that the listener takes gathers anew; handed back for their room.
  std::vector<Entry> told = std::exchange(telling_, {});
  std::vector<BodyPtr> held = std::exchange(held_, {});
  for (const Entry& entry : told) {
    held.push_back(entry.contact.body_a().shared_from_this());
    held.push_back(entry.contact.body_b().shared_from_this());
  }
  call_listener([](auto& listener) { listener.begin_contacts(); });
  for (const Entry& entry : told) {
    // The listener may have destroyed a body while hearing of an earlier contact; `held` keeps the
    // object there to be asked.
    if (!entry.contact.body_a().alive() || !entry.contact.body_b().alive()) continue;
    call_listener([&](auto& listener) { listener.touching(entry.contact); });
  }
  call_listener([](auto& listener) { listener.end_contacts(); });
  told.clear();
  held.clear();
  telling_ = std::move(told);
  held_ = std::move(held);
}

}  // namespace platform::engine
