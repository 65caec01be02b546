/*
 * Keeps how a node shows in its parent and works out its matrix and bounds from that on demand.
 * Setters mark their property as held, and follow_timeline then leaves it alone. A change of
 * place, scale or turn drops the cached matrix and the boxes of the ancestors, while a new graphic
 * or window drops the node's own box as well. The next call of matrix() or local_bounds() fills
 * the caches again.
 */
#include "platform/display/display_object.h"

#include <cmath>

namespace platform {
namespace {

// Other angles wrap to the nearest equal one: 270 becomes 270 - 360 = -90. An infinity becomes
// NaN, which set_real ignores.
double within_half_turn(double degrees) {
  return std::abs(degrees) <= 180 ? degrees : std::remainder(degrees, 360);
}

}  // namespace

enum DisplayObject::Property : unsigned char {
  kX = 1,
  kY = 2,
  kScaleX = 4,
  kScaleY = 8,
  kRotation = 16,
  kAlpha = 32,
  kVisible = 64,
  kColour = 128,
};

DisplayObject::~DisplayObject() {
  // A child may live on through another shared_ptr, and its raw parent pointer would then dangle.
  for (const Ptr& child : children_) child->parent_ = nullptr;
}

void DisplayObject::set_real(Property property, double& field, double value) {
  if (!std::isfinite(value)) return;
  // Comes before the comparison, so that setting the present value again still takes the property
  // from the timeline.
  held_ |= property;
  if (field == value) return;
  field = value;
  if (property != kAlpha) moved();
}

void DisplayObject::set_x(double x) { set_real(kX, look_.position.x, x); }
void DisplayObject::set_y(double y) { set_real(kY, look_.position.y, y); }
void DisplayObject::set_scale_x(double scale) { set_real(kScaleX, look_.scale.x, scale); }
void DisplayObject::set_scale_y(double scale) { set_real(kScaleY, look_.scale.y, scale); }
void DisplayObject::set_alpha(double alpha) { set_real(kAlpha, look_.alpha, alpha); }

void DisplayObject::set_position(Vec2 position) {
  set_x(position.x);
  set_y(position.y);
}

void DisplayObject::set_scale(double scale) {
  set_scale_x(scale);
  set_scale_y(scale);
}

void DisplayObject::set_rotation(double degrees) {
  set_real(kRotation, look_.rotation, within_half_turn(degrees));
}

void DisplayObject::set_visible(bool visible) {
  held_ |= kVisible;
  look_.visible = visible;
}

void DisplayObject::set_colour(const ColourEffect& effect) {
  held_ |= kColour;
  look_.colour = effect;
}

void DisplayObject::follow_timeline(const Look& look) {
  const auto follow = [this](Property property, auto& field, const auto& value) {
    // With x and rotation set by code, held_ is 1 + 16 = 17, and those two keep their values.
    if (!(held_ & property)) field = value;
  };
  follow(kX, look_.position.x, look.position.x);
  follow(kY, look_.position.y, look.position.y);
  follow(kScaleX, look_.scale.x, look.scale.x);
  follow(kScaleY, look_.scale.y, look.scale.y);
  follow(kRotation, look_.rotation, within_half_turn(look.rotation));
  follow(kAlpha, look_.alpha, look.alpha);
  follow(kVisible, look_.visible, look.visible);
  follow(kColour, look_.colour, look.colour);
  moved();
}

void DisplayObject::set_graphic(Graphic graphic) {
  graphic_ = std::move(graphic);
  forget_bounds();
}

void DisplayObject::set_window(std::optional<Rect> window) {
  window_ = window;
  forget_bounds();
}

void DisplayObject::moved() {
  // The object's own box is in its own coordinates, so it stays good; the parent's box is what
  // depends on this matrix.
  matrix_.reset();
  if (parent_) parent_->forget_bounds();
}

// Bounds are worked out from the leaves up, so above a forgotten box all are forgotten.
void DisplayObject::forget_bounds() {
  for (DisplayObject* object = this; object && object->local_bounds_; object = object->parent_) {
    object->local_bounds_.reset();
  }
}

const Matrix& DisplayObject::matrix() const {
  if (!matrix_) matrix_ = Matrix::placing(look_.position, look_.scale, look_.rotation);
  return *matrix_;
}

Matrix DisplayObject::global_matrix() const {
  return parent_ ? parent_->global_matrix() * matrix() : matrix();
}

const Rect& DisplayObject::local_bounds() const {
  if (!local_bounds_) {
    Rect box = bounds_of(graphic_);
    for (const Ptr& child : children_) box = box.united(child->bounds());
    local_bounds_ = window_ ? box.overlap(*window_) : box;
  }
  return *local_bounds_;
}

void DisplayObject::set_width(double width) {
  // A box 50 wide set to 100 gets scale 2, or -2 if it was mirrored. An empty box gives an
  // infinity or NaN, which set_real ignores.
  set_scale_x(std::copysign(width / local_bounds().width, scale_x()));
}

void DisplayObject::set_height(double height) {
  set_scale_y(std::copysign(height / local_bounds().height, scale_y()));
}

bool DisplayObject::covers_point(Vec2 local) const {
  // The box is already cut to the window, so this also rules out children that reach beyond it.
  if (!local_bounds().contains(local)) return false;
  return covers(graphic_, local) || std::ranges::any_of(children_, [local](const Ptr& child) {
           return child->visible() && child->covers_point(child->matrix().inverse().apply(local));
         });
}

}  // namespace platform
