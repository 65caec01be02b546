#pragma once

#include "platform/display/reader/fields.h"

namespace platform::reader {

/// The ease of a definition's keys where they name none.
Ease default_ease(const Json& definition);

/// Gives a placement its own keys.
void read_keys(const Json& keys, int length, Ease ease, Placement& placement, ArtStore& art);

/// Turns a definition's pose keys into keys of the placements that they move.
void read_pose_keys(const Json& definition, ClipClass& clip, ArtStore& art);

}  // namespace platform::reader
