// DisplayObject as a tree: parents, children, look-up by name, and events travelling through it.

#include <fmt/core.h>

#include <utility>

#include "platform/core/error.h"
#include "platform/display/clip.h"
#include "platform/display/stage.h"
#include "platform/display/text_field.h"

namespace platform {
namespace {

[[noreturn]] void fail_to_find(const DisplayObject& owner, std::string_view kind,
                               std::string_view path) {
  const auto* clip = dynamic_cast<const Clip*>(&owner);
  throw Error(fmt::format(R"("{}" (class "{}") has no {} "{}")", owner.name,
                          clip ? clip->class_name() : "", kind, path));
}

}  // namespace

Stage* DisplayObject::stage() {
  DisplayObject* top = this;
  while (top->parent_) top = top->parent_;
  return top->as_stage();
}

bool DisplayObject::on_stage() const { return const_cast<DisplayObject*>(this)->stage(); }

// From the top: that is where children come and go.
int DisplayObject::index_of(const DisplayObject& child) const {
  // A child whose parent_ is this object is in children_, so the search below, which has no bounds
  // check, must end.
  if (child.parent_ != this) return -1;
  int index = child_count() - 1;
  while (children_[index].get() != &child) --index;
  return index;
}

void DisplayObject::add_child(DisplayObject& child) { add_child_at(child, child_count()); }

void DisplayObject::add_child_at(DisplayObject& child, int index) {
  // Starts with this object itself, so neither it nor any ancestor can become its own descendant.
  for (const DisplayObject* ancestor = this; ancestor; ancestor = ancestor->parent_) {
    if (ancestor == &child) throw Error(fmt::format(R"("{}" cannot hold itself)", child.name));
  }
  // The old parent's list may hold the only reference; without this one, taking the child out
  // would destroy it.
  const Ptr held = child.shared_from_this();
  const bool newcomer = child.parent_ != this;
  // Only a newcomer gets removal and arrival events; a child that is already here changes its
  // depth silently.
  if (newcomer) child.remove_from_parent();
  // Takes out a child that is only being reordered, and a newcomer that a removal listener has
  // meanwhile put somewhere else.
  child.detach();

  // The index counts without the child: moving A in A, B, C to index 2 gives B, C, A. One out of
  // range goes to the nearer end.
  children_.insert(children_.begin() + std::clamp(index, 0, child_count()), held);
  child.parent_ = this;
  forget_bounds();
  // Without a listener in its subtree the child has nobody to tell, and the walk is saved.
  if (!child.lively_) return;
  mark_lively();
  if (Stage* top = newcomer ? stage() : nullptr) child.announce(event::kAddedToStage, top->log());
}

void DisplayObject::remove_from_parent() {
  if (!parent_) return;
  const Ptr held = shared_from_this();
  // Looked up while the object still hangs in the tree, since the way to the stage is gone after
  // detach(). Listeners run after it and find the object already removed.
  Stage* top = stage();
  detach();
  if (top) announce(event::kRemovedFromStage, top->log());
}

void DisplayObject::detach() {
  if (!parent_) return;
  parent_->forget_bounds();
  // Must come before parent_ is cleared, or index_of() would answer -1.
  const int index = parent_->index_of(*this);
  auto& siblings = std::exchange(parent_, nullptr)->children_;
  siblings.erase(siblings.begin() + index);
}

DisplayObject* DisplayObject::find_object(std::string_view path) const {
  const std::size_t dot = path.find('.');
  const std::string_view first = path.substr(0, dot);
  for (const Ptr& child : children_) {
    if (child->name != first) continue;
    // Only the first child of that name is searched: "menu.ok" fails if the first "menu" has no
    // "ok", even if a second one does.
    return dot == std::string_view::npos ? child.get() : child->find_object(path.substr(dot + 1));
  }
  return nullptr;
}

Clip* DisplayObject::find(std::string_view path) const {
  DisplayObject* object = find_object(path);
  return object ? object->as_clip() : nullptr;
}

Clip& DisplayObject::get(std::string_view path) const {
  Clip* clip = find(path);
  if (!clip) fail_to_find(*this, "clip", path);
  return *clip;
}

TextField& DisplayObject::get_text(std::string_view path) const {
  // The cast passes null through, so a missing object and one of another kind fail alike.
  auto* field = dynamic_cast<TextField*>(find_object(path));
  if (!field) fail_to_find(*this, "text field", path);
  return *field;
}

void DisplayObject::mark_lively() {
  // Can stop at the first marked object, because everything above a marked one is marked too;
  // add_child_at() keeps that true for subtrees that move.
  for (DisplayObject* object = this; object && !object->lively_; object = object->parent_) {
    object->lively_ = true;
  }
}

void DisplayObject::add_listener(std::string_view type, std::string_view key, Listener listener,
                                 int priority) {
  listeners_.add(type, key, std::move(listener), priority);
  mark_lively();
}

bool DisplayObject::dispatch(Event event) {
  // The way up is fixed first: a listener may take any of it off the display list.
  std::vector<Ptr> way{shared_from_this()};
  while (event.bubbles && way.back()->parent_) way.push_back(shared(*way.back()->parent_));
  Stage* top = stage();

  event.target = this;
  for (const Ptr& object : way) {
    event.current_target = object.get();
    // Away from a stage there is no log, and the listeners are called with null in its place.
    object->listeners_.call(event, top ? &top->log() : nullptr);
    // Stopping takes effect between objects here, before the event goes on to the next one up.
    if (event.stopped) break;
  }
  return !event.default_prevented;
}

void DisplayObject::announce(std::string_view type, Log& log) {
  // Gathered in full before the first call, since listeners may rearrange the tree; the shared
  // pointers keep the listed objects alive meanwhile. Each gets an event of its own, so stopping
  // one doesn't silence the others.
  std::vector<Ptr> listening;
  collect_listening(type, listening);
  for (const Ptr& object : listening) {
    Event event{.type = type, .target = object.get(), .current_target = object.get()};
    object->listeners_.call(event, &log);
  }
}

void DisplayObject::collect_listening(std::string_view type, std::vector<Ptr>& found) {
  // Adds the parent ahead of its children, so the outermost object hears first.
  if (listeners_.has(type)) found.push_back(shared_from_this());
  for (const Ptr& child : children_) {
    if (child->lively_) child->collect_listening(type, found);
  }
}

}  // namespace platform
