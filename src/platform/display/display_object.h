#pragma once

#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/matrix.h"
#include "platform/display/events.h"
#include "platform/display/graphic.h"
#include "platform/display/look.h"

namespace platform {

class Clip;
class Stage;
class TextField;

/// A node of the display list: a look, something to draw, children and listeners.
///
/// Always owned through a shared_ptr; a parent owns its children. References and raw pointers are
/// good for one call: across frames, hold `shared(object)` or a weak_ptr.
class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
 public:
  using Ptr = std::shared_ptr<DisplayObject>;

  DisplayObject() = default;
  DisplayObject(const DisplayObject&) = delete;
  DisplayObject& operator=(const DisplayObject&) = delete;
  virtual ~DisplayObject();

  /// The instance name; may be empty.
  std::string name;
  /// False: neither it nor anything in it is a target of pointer events.
  bool takes_pointer = true;
  /// False: pointer events on its children have the object itself as their target.
  bool children_take_pointer = true;
  /// Pointer events pass through what has no pointer listener on or above it, unless it is solid.
  bool solid = false;
  bool hand_cursor = false;
  /// Drawn, with all in it, at the nearest of fine steps of size, turn and fade, where that
  /// is cheaper: for busy effects, which pass through the same steps each time they play.
  bool drawn_in_steps = false;

  // --- Look. What code sets holds against the parent's timeline; NaN and infinities are ignored.

  const Look& look() const { return look_; }
  double x() const { return look_.position.x; }
  double y() const { return look_.position.y; }
  Vec2 position() const { return look_.position; }
  double scale_x() const { return look_.scale.x; }
  double scale_y() const { return look_.scale.y; }
  /// Degrees, clockwise, from -180 to 180.
  double rotation() const { return look_.rotation; }
  double alpha() const { return look_.alpha; }
  bool visible() const { return look_.visible; }
  const ColourEffect& colour() const { return look_.colour; }

  void set_x(double x);
  void set_y(double y);
  void set_position(Vec2 position);
  void set_scale_x(double scale);
  void set_scale_y(double scale);
  void set_scale(double scale);
  void set_rotation(double degrees);
  void set_alpha(double alpha);
  void set_visible(bool visible);
  /// `{}` removes the effect.
  void set_colour(const ColourEffect& effect);
  /// The timeline's way in: takes over the properties that code has not set.
  void follow_timeline(const Look& look);

  const Graphic& graphic() const { return graphic_; }
  void set_graphic(Graphic graphic);
  /// Nothing shows, or is hit, outside this box of its own coordinates.
  const std::optional<Rect>& window() const { return window_; }
  void set_window(std::optional<Rect> window);

  // --- Geometry. Bounds include hidden children, so they don't jump when one blinks.

  /// From its own coordinates to its parent's.
  const Matrix& matrix() const;
  /// From its own coordinates to the stage's (to its topmost ancestor's when off the stage).
  Matrix global_matrix() const;
  Vec2 local_to_global(Vec2 point) const { return global_matrix().apply(point); }
  Vec2 global_to_local(Vec2 point) const { return global_matrix().inverse().apply(point); }
  /// Its origin on the stage.
  Vec2 global_position() const { return local_to_global({}); }

  /// In its own coordinates. Cached, so cheap to ask of scenery.
  const Rect& local_bounds() const;
  /// In its parent's coordinates.
  Rect bounds() const { return matrix().apply(local_bounds()); }
  Rect global_bounds() const { return global_matrix().apply(local_bounds()); }
  double width() const { return bounds().width; }
  double height() const { return bounds().height; }
  /// Scale it so that it spans this much, were it not turned.
  void set_width(double width);
  void set_height(double height);

  /// Whether a stage point lies in its box, or on something visible that it draws.
  bool hit_box(Vec2 point) const { return global_bounds().contains(point); }
  bool hit_shape(Vec2 point) const { return covers_point(global_to_local(point)); }

  // --- Display list. Index 0 is the bottom; indices are clamped.

  DisplayObject* parent() const { return parent_; }
  /// Null while it is not on the stage.
  Stage* stage();
  bool on_stage() const;
  const std::vector<Ptr>& children() const { return children_; }
  int child_count() const { return static_cast<int>(children_.size()); }
  /// -1 when it is not a child.
  int index_of(const DisplayObject& child) const;

  /// Adds it on top, or moves it there.
  void add_child(DisplayObject& child);
  /// Adds it at `index`, or moves it there.
  void add_child_at(DisplayObject& child, int index);
  /// Does nothing without a parent. May destroy the object, unless the caller holds it.
  void remove_from_parent();

  /// The descendant at a path of names ("hlava.ikNode_2"), or null.
  DisplayObject* find_object(std::string_view path) const;
  /// The same when it is a clip, which every placed child but a text is.
  Clip* find(std::string_view path) const;
  /// The clip or text field at a path; throws Error when there is none.
  Clip& get(std::string_view path) const;
  TextField& get_text(std::string_view path) const;

  virtual Clip* as_clip() { return nullptr; }

  // --- Events.

  /// Adds a listener, taking an Event& or nothing, unless there is one with this type and key.
  template <typename Handler>
  void on(std::string_view type, std::string_view key, Handler handler, int priority = 0) {
    if constexpr (std::invocable<Handler&, Event&>) {
      add_listener(type, key, std::move(handler), priority);
    } else {
      add_listener(
          type, key, [handler](Event&) mutable { handler(); }, priority);
    }
  }
  void off(std::string_view type, std::string_view key) { listeners_.remove(type, key); }
  const Listeners& listeners() const { return listeners_; }
  /// Sends an event to this object and, if it bubbles, to its ancestors. False if a listener
  /// prevented the default.
  bool dispatch(Event event);

  /// False when neither it nor anything in it has ever had a timeline to play or a listener, which
  /// lets the walks of each frame skip scenery.
  bool lively() const { return lively_; }

 protected:
  virtual Stage* as_stage() { return nullptr; }
  void mark_lively();
  /// Sends an event to everything in it that listens, itself first, without bubbling.
  void announce(std::string_view type, Log& log);

 private:
  enum Property : unsigned char;

  void set_real(Property property, double& field, double value);
  void moved();
  void forget_bounds();
  bool covers_point(Vec2 local) const;
  void detach();
  void add_listener(std::string_view type, std::string_view key, Listener listener, int priority);
  void collect_listening(std::string_view type, std::vector<Ptr>& found);

  Look look_;
  /// The properties that code has set, as bits.
  unsigned char held_ = 0;
  bool lively_ = false;
  Graphic graphic_;
  std::optional<Rect> window_;
  mutable std::optional<Matrix> matrix_;
  mutable std::optional<Rect> local_bounds_;
  DisplayObject* parent_ = nullptr;
  std::vector<Ptr> children_;
  Listeners listeners_;
};

/// An owning handle of the object's own type.
template <std::derived_from<DisplayObject> T>
std::shared_ptr<T> shared(T& object) {
  return std::static_pointer_cast<T>(object.shared_from_this());
}

}  // namespace platform
