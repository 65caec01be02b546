/*
 * Builds a body in steps: a clip to serve as its record, a draw size, then the body that takes the
 * record. The display index is set separately, relative to another child of the root.
 */
#include "game/level/records.h"

namespace game {
namespace {

void stack_beside(Game& game, Clip& clip, const Clip* anchor, int step) {
  // A null anchor and a failed lookup both end as a negative index, which the next line turns into
  // the top place.
  const int index = anchor ? game.root.index_of(*anchor) : -1;
  game.root.add_child_at(clip, index < 0 ? game.root.child_count() : index + step);
}

}  // namespace

BodyClipPtr make_record(Game& game, std::string_view class_name, Tag meno, int frame) {
  BodyClipPtr clip = class_name.empty() ? std::make_shared<BodyClip>()
                                        : game.runtime.library.make<BodyClip>(class_name);
  clip->meno = meno;
  // Frame 0 means no frame was asked for, so the clip is left as it was made.
  if (frame != 0) clip->goto_and_stop(frame);
  return clip;
}

void set_draw_size(BodyClip& clip, Vec2 size) {
  clip.initwidth = size.x;
  clip.initheight = size.y;
}

BodyPtr make_body(Game& game, BodyClipPtr clip, const platform::BodyDef& def) {
  BodyPtr body = game.the_world->create_body(def);
  body->set_data(std::move(clip));
  return body;
}

void stack_below(Game& game, Clip& clip, const Clip* anchor) {
  stack_beside(game, clip, anchor, -1);
}

void stack_above(Game& game, Clip& clip, const Clip* anchor) {
  stack_beside(game, clip, anchor, 1);
}

}  // namespace game
