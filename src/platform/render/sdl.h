/*
 * Wraps SDL's textures, vertices and renderer queries for the drawing code. `Locked` keeps a
 * streaming texture locked for as long as it lives and hands out its pixels as rows for
 * `resample`. Test it before using them: the pixels stay null if the texture doesn't stream or
 * can't be locked.
 */
#pragma once

#include <SDL.h>

#include "platform/core/colour.h"
#include "platform/core/geometry.h"
#include "platform/core/owned.h"
#include "platform/render/resample.h"

/// SDL for the other files of this folder.
namespace platform {

using SdlTexture = Owned<SDL_Texture, SDL_DestroyTexture>;

inline SDL_Vertex vertex(Vec2 at, Colour colour, SDL_FPoint texel = {}) {
  const auto byte = [](float value) {
    // Clamped first, as casting a float that doesn't fit is undefined, then rounded to the
    // nearest: 0.5 gives 128, and 1.2 gives 255.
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

inline bool streams(SDL_Texture* texture) {
  int access = 0;
  return SDL_QueryTexture(texture, nullptr, &access, nullptr, nullptr) == 0 &&
         access == SDL_TEXTUREACCESS_STREAMING;
}

/// A streaming texture's pixels; in SDL's software renderer, those it holds.
class Locked {
 public:
  explicit Locked(SDL_Texture* texture, const SDL_Rect* part = nullptr) : texture_(texture) {
    void* pixels = nullptr;
    int pitch = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &rows_.width, &rows_.height);
    if (part) {
      rows_.width = part->w;
      rows_.height = part->h;
    }
    if (streams(texture) && SDL_LockTexture(texture, part, &pixels, &pitch) == 0) {
      rows_.pixels = static_cast<std::uint32_t*>(pixels);
      // SDL counts the pitch in bytes, the rows in pixels of 4 bytes: 400 becomes 100.
      rows_.pitch = pitch / 4;
    }
  }
  // A copy would unlock the texture a second time.
  Locked(const Locked&) = delete;
  Locked& operator=(const Locked&) = delete;
  ~Locked() {
    if (rows_.pixels) SDL_UnlockTexture(texture_);
  }
  explicit operator bool() const { return rows_.pixels != nullptr; }
  PixelRows<std::uint32_t> rows() const { return rows_; }
  PixelRows<const std::uint32_t> source() const {
    return {rows_.pixels, rows_.width, rows_.height, rows_.pitch};
  }

 private:
  SDL_Texture* texture_;
  PixelRows<std::uint32_t> rows_{nullptr, 0, 0, 0};
};

}  // namespace platform
