#pragma once

#include <SDL.h>

#include "platform/core/colour.h"
#include "platform/core/geometry.h"
#include "platform/core/owned.h"

/// SDL for the other files of this folder.
namespace platform {

using SdlTexture = Owned<SDL_Texture, SDL_DestroyTexture>;

inline SDL_Vertex vertex(Vec2 at, Colour colour, SDL_FPoint texel = {}) {
  const auto byte = [](float value) {
    return static_cast<Uint8>(std::clamp(value, 0.0F, 1.0F) * 255 + 0.5F);
  };
  return {{static_cast<float>(at.x), static_cast<float>(at.y)},
          {byte(colour.r), byte(colour.g), byte(colour.b), byte(colour.a)},
          texel};
}

/// SDL's own renderer, without a graphics card.
inline bool is_software(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

}  // namespace platform
