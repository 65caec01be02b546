#include "platform/render/texture.h"

#include <string>

#include "platform/core/error.h"

namespace platform {
namespace {

SDL_BlendMode premultiplied_blending() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                    SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                    SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

std::uint32_t unpremultiplied(std::uint32_t pixel) {
  const std::uint32_t alpha = pixel >> 24;
  if (alpha == 0 || alpha == 255) return pixel;
  const auto channel = [&](int shift) {
    return std::min((pixel >> shift & 0xff) * 255 / alpha, 255U) << shift;
  };
  return alpha << 24 | channel(16) | channel(8) | channel(0);
}

}  // namespace

Texture::Texture(SDL_Renderer* renderer, Raster raster)
    : renderer_(renderer),
      width_(raster.picture.width),
      height_(raster.picture.height),
      box_(raster.box),
      picture_(upload(raster.picture.pixels)),
      coverage_(raster.picture.pixels.size()) {
  auto& pixels = raster.picture.pixels;
  std::ranges::transform(pixels, coverage_.begin(),
                         [](std::uint32_t pixel) { return pixel >> 24; });
  if (SDL_SetTextureBlendMode(picture_.get(), premultiplied_blending()) == 0) return;
  premultiplied_ = false;
  std::ranges::transform(pixels, pixels.begin(), unpremultiplied);
  picture_ = upload(pixels);
  SDL_SetTextureBlendMode(picture_.get(), SDL_BLENDMODE_BLEND);
}

SdlTexture Texture::upload(const std::vector<std::uint32_t>& pixels) const {
  SdlTexture texture(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                       SDL_TEXTUREACCESS_STATIC, width_, height_));
  if (!texture) throw Error(std::string("cannot make a texture: ") + SDL_GetError());
  SDL_UpdateTexture(texture.get(), nullptr, pixels.data(), width_ * 4);
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  return texture;
}

SDL_Texture* Texture::silhouette() {
  if (!silhouette_) {
    std::vector<std::uint32_t> pixels(coverage_.size());
    std::ranges::transform(coverage_, pixels.begin(),
                           [](std::uint32_t alpha) { return alpha << 24 | 0xffffff; });
    silhouette_ = upload(pixels);
    SDL_SetTextureBlendMode(silhouette_.get(), SDL_BLENDMODE_ADD);
  }
  return silhouette_.get();
}

void Texture::draw(const Matrix& matrix, double alpha, const ColourEffect& effect) {
  const auto opacity = static_cast<float>(alpha);
  const float keep = premultiplied_ ? effect.keep * opacity : effect.keep;
  draw_quad(picture_.get(), matrix, {keep, keep, keep, opacity});
  const Colour& add = effect.add;
  if (add.r + add.g + add.b > 0.01F)
    draw_quad(silhouette(), matrix, {add.r, add.g, add.b, opacity});
}

void Texture::draw_quad(SDL_Texture* texture, const Matrix& matrix, Colour colour) const {
  const SDL_Vertex corners[] = {
      vertex(matrix.apply(Vec2{box_.x, box_.y}), colour, {0, 0}),
      vertex(matrix.apply(Vec2{box_.right(), box_.y}), colour, {1, 0}),
      vertex(matrix.apply(Vec2{box_.right(), box_.bottom()}), colour, {1, 1}),
      vertex(matrix.apply(Vec2{box_.x, box_.bottom()}), colour, {0, 1})};
  constexpr int kTriangles[] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(renderer_, texture, corners, 4, kTriangles, 6);
}

}  // namespace platform
