#pragma once

#include "platform/display/reader/clip_reader.h"
#include "platform/display/reader/fields.h"

namespace platform::reader {

/// Fills in the placements of `clip`, whose length and labels are read, from its definition.
void read_placements(const Json& definition, ClipClass& clip, ClipReader& classes);

}  // namespace platform::reader
