/*
 * Gets from a body or a display object to its record, and removes a body together with its clip.
 */
#include "game/model/body_clip.h"

namespace game {

BodyClip& record(const Body& body) {
  BodyClip* found = find_record(body);
  if (!found) throw platform::Error("the body has no record");
  return *found;
}

BodyClip* owning_record(platform::DisplayObject& part) {
  // Starts at the part itself, so a record's own clip finds itself.
  for (platform::DisplayObject* object = &part; object; object = object->parent()) {
    if (auto* found = dynamic_cast<BodyClip*>(object)) return found;
  }
  return nullptr;
}

void remove_body(Body& body) {
  if (BodyClip* clip = find_record(body)) clip->remove_from_parent();
  body.destroy();
}

}  // namespace game
