#include "platform/render/texture.h"

#include <string>
#include <utility>

#include "platform/core/error.h"

namespace platform {
namespace {

// Of a picture's pixels: past them, an effect is baked at its first draw.
constexpr std::size_t kLargePixels = 512 * 512;

std::array<Vec2, 4> corners_of(const Rect& box) {
  return {
      {{box.x, box.y}, {box.right(), box.y}, {box.right(), box.bottom()}, {box.x, box.bottom()}}};
}

SDL_BlendMode premultiplied_blending() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                    SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                    SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

// The picture once more on what is drawn, for a colour effect that multiplies past 1.
SDL_BlendMode brightening(bool premultiplied) {
  if (!premultiplied) return SDL_BLENDMODE_ADD;
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE,
                                    SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ZERO,
                                    SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD);
}

std::uint32_t unpremultiplied(std::uint32_t pixel) {
  const std::uint32_t alpha = pixel >> 24;
  if (alpha == 0 || alpha == 255) return pixel;
  const auto channel = [&](int shift) {
    return std::min((pixel >> shift & 0xff) * 255 / alpha, 255U) << shift;
  };
  return alpha << 24 | channel(16) | channel(8) | channel(0);
}

// Smoothing mixes a clear pixel's colour into its neighbours' where the alpha is not
// premultiplied: a clear pixel takes the colour of a neighbour that shows, not black.
// In place: it only writes to clear pixels, and only reads those that show.
void bleed_into_clear(Picture& picture) {
  const std::vector<std::uint32_t>& source = picture.pixels;
  const int width = picture.width;
  const int height = picture.height;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      std::uint32_t& pixel = picture.pixels[static_cast<std::size_t>(y) * width + x];
      if (pixel >> 24 != 0) continue;
      const std::pair<int, int> beside[] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
      for (const auto& [nx, ny] : beside) {
        if (nx < 0 || ny < 0 || nx >= width || ny >= height) continue;
        const std::uint32_t other = source[static_cast<std::size_t>(ny) * width + nx];
        if (other >> 24 == 0) continue;
        pixel = other & 0xffffff;
        break;
      }
    }
  }
}

}  // namespace

bool blends_premultiplied(SDL_Renderer* renderer) {
  const SdlTexture probe(
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1, 1));
  return probe && SDL_SetTextureBlendMode(probe.get(), premultiplied_blending()) == 0;
}

Texels::Texels(Raster raster, bool premultiplied)
    : width(raster.picture.width),
      height(raster.picture.height),
      box(raster.box),
      premultiplied(premultiplied),
      coverage(raster.picture) {
  if (!premultiplied) {
    auto& pixels = raster.picture.pixels;
    std::ranges::transform(pixels, pixels.begin(), unpremultiplied);
    bleed_into_clear(raster.picture);
  }
  // Packed and let go of before a texture takes its own copy: two copies of a large picture at
  // once set the peak of a level's start.
  packed = PackedPixels(raster.picture.pixels);
}

Texture::Texture(SDL_Renderer* renderer, Raster raster, Scratch* scratch)
    : Texture(renderer, Texels(std::move(raster), blends_premultiplied(renderer)), scratch) {
  load();
}

Texture::Texture(SDL_Renderer* renderer, Texels texels, Scratch* scratch)
    : renderer_(renderer),
      scratch_(scratch),
      software_(is_software(renderer)),
      width_(texels.width),
      height_(texels.height),
      box_(texels.box),
      packed_(std::move(texels.packed)),
      premultiplied_(texels.premultiplied),
      blending_(premultiplied_ ? premultiplied_blending() : SDL_BLENDMODE_BLEND),
      coverage_(std::move(texels.coverage)) {}

void Texture::unload() {
  picture_.reset();
  silhouette_.reset();
  baked_.reset();
  baked_copy_.forget();
  copy_.forget();
  added_copy_.forget();
  stepped_.forget();
}

void Texture::load() {
  if (picture_) return;
  picture_ = make();
  unpack(packed_, picture_.get());
}

void Texture::unpack(const PackedPixels& pixels, SDL_Texture* texture) const {
  if (!unpack_in_place(pixels, texture))
    SDL_UpdateTexture(texture, nullptr, pixels.unpack().data(), width_ * 4);
  SDL_SetTextureBlendMode(texture, blending_);
}

// A streaming texture of SDL's software renderer holds its pixels itself, and takes them unpacked
// there, without a second copy.
bool Texture::unpack_in_place(const PackedPixels& packed, SDL_Texture* texture) const {
  void* pixels = nullptr;
  int pitch = 0;
  if (!software_ || SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) return false;
  const bool packed_rows = pitch == width_ * 4;
  if (packed_rows) packed.unpack_into({static_cast<std::uint32_t*>(pixels), packed.size()});
  SDL_UnlockTexture(texture);
  return packed_rows;
}

SdlTexture Texture::make() const {
  SdlTexture texture(SDL_CreateTexture(
      renderer_, SDL_PIXELFORMAT_ARGB8888,
      software_ ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC, width_, height_));
  if (!texture) throw Error(std::string("cannot make a texture: ") + SDL_GetError());
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  return texture;
}

SdlTexture Texture::upload(const std::vector<std::uint32_t>& pixels) const {
  SdlTexture texture = make();
  SDL_UpdateTexture(texture.get(), nullptr, pixels.data(), width_ * 4);
  return texture;
}

SDL_Texture* Texture::silhouette() {
  if (!silhouette_) {
    silhouette_ = upload(coverage_.silhouette());
    SDL_SetTextureBlendMode(silhouette_.get(), SDL_BLENDMODE_ADD);
  }
  return silhouette_.get();
}

void Texture::sweep(bool drawn) {
  drawn_since_sweep_ = false;
  // A copy of its own pixels serves only while they are drawn, not baked ones; and baked ones serve
  // without them, which come back from the packed ones when they are next drawn.
  const bool plain = std::exchange(plain_since_sweep_, false);
  if (!plain || !drawn) copy_.forget();
  if (!plain && baked_since_sweep_) picture_.reset();
  if (!std::exchange(added_since_sweep_, false)) {
    silhouette_.reset();
    added_copy_.forget();
  }
  stepped_.sweep();
  if (!std::exchange(baked_since_sweep_, false)) {
    baked_.reset();
    baked_copy_.forget();
  }
}

Cover Texture::cover(const Rect& place) const {
  const Vec2 density{width_ / box_.width, height_ / box_.height};
  return coverage_.of({(place.x - box_.x) * density.x, (place.y - box_.y) * density.y,
                       place.width * density.x, place.height * density.y});
}

bool Texture::baked(const ColourEffect& effect) {
  const Colour& add = effect.add;
  if (!software_ || (effect.keep <= 1.01F && add.r + add.g + add.b <= 0.01F)) return false;
  // Opaque and blended patches are two draws; a flash that changes each frame isn't baked, unless
  // the picture is so large that a pass for each part of the effect costs more. An effect baked
  // before, as scenery's tint is after the texture was let go, is baked again at once.
  same_effect_draws_ = std::exchange(last_effect_, effect) == effect ? same_effect_draws_ + 1 : 0;
  const bool large = std::size_t{1} * width_ * height_ >= kLargePixels;
  if (same_effect_draws_ < 2 && !large && !(baked_for_ == effect)) return false;
  if (baked_ && baked_for_ == effect) return true;
  // Pieces that share the texture under different effects would bake it by turns.
  if (baked_ && baked_since_sweep_) return false;
  // Each channel by a table: times `keep`, plus what is added, up to full.
  std::array<std::array<std::uint8_t, 256>, 3> tables{};
  const float adds[] = {add.b, add.g, add.r};
  for (std::size_t channel = 0; channel < 3; ++channel) {
    for (int value = 0; value < 256; ++value) {
      tables[channel][value] = static_cast<std::uint8_t>(
          std::min(255.0F, value * effect.keep + adds[channel] * 255 + 0.5F));
    }
  }
  // From the packed pixels, each run's once, so that neither the plain picture nor a silhouette
  // need be loaded for it.
  const PackedPixels pixels = packed_.mapped([&](std::uint32_t pixel) {
    return (pixel & 0xff000000) | std::uint32_t{tables[2][pixel >> 16 & 0xff]} << 16 |
           std::uint32_t{tables[1][pixel >> 8 & 0xff]} << 8 | tables[0][pixel & 0xff];
  });
  if (!baked_) baked_ = make();
  unpack(pixels, baked_.get());
  baked_for_ = effect;
  baked_copy_.forget();
  return true;
}

void Texture::draw_baked(const Matrix& matrix, std::span<const Rect> patches, float opacity,
                         SDL_BlendMode blending) {
  baked_since_sweep_ = true;
  drawn_since_sweep_ = true;
  baked_copy_.draw(renderer_, baked_.get(), box_, matrix, patches, {1, 1, 1, opacity}, blending,
                   scratch_, frame_);
}

bool Texture::draws_stepped(bool stepped, const ColourEffect& effect) const {
  const Colour& add = effect.add;
  return stepped && software_ && std::abs(effect.keep - 1) <= 0.01F &&
         add.r + add.g + add.b <= 0.01F;
}

void Texture::draw(const Matrix& matrix, std::span<const Rect> patches, double alpha,
                   const ColourEffect& effect, bool stepped) {
  if (draws_stepped(stepped, effect)) {
    load();
    drawn_since_sweep_ = true;
    plain_since_sweep_ = true;
    stepped_.draw(renderer_, picture_.get(), box_, matrix, patches, alpha, blending_, scratch_);
    return;
  }
  const auto opacity = static_cast<float>(alpha);
  if (baked(effect)) {
    draw_baked(matrix, patches, opacity, blending_);
    return;
  }
  const float keep = premultiplied_ ? effect.keep * opacity : effect.keep;
  draw_pass(Pass::kBlended, matrix, patches, {keep, keep, keep, opacity});
  if (const float more = effect.keep - 1; more > 0.01F) {
    const float added = premultiplied_ ? more * opacity : more;
    draw_pass(Pass::kBrightened, matrix, patches, {added, added, added, opacity});
  }
  const Colour& add = effect.add;
  if (add.r + add.g + add.b > 0.01F)
    draw_pass(Pass::kAdded, matrix, patches, {add.r, add.g, add.b, opacity});
}

void Texture::draw_opaque(const Matrix& matrix, std::span<const Rect> patches,
                          const ColourEffect& effect, bool stepped) {
  if (draws_stepped(stepped, effect)) {
    load();
    drawn_since_sweep_ = true;
    plain_since_sweep_ = true;
    stepped_.draw(renderer_, picture_.get(), box_, matrix, patches, 1, SDL_BLENDMODE_NONE,
                  scratch_);
    return;
  }
  if (baked(effect)) {
    draw_baked(matrix, patches, 1, SDL_BLENDMODE_NONE);
    return;
  }
  draw_pass(Pass::kOpaque, matrix, patches, {effect.keep, effect.keep, effect.keep, 1});
  if (const float more = effect.keep - 1; more > 0.01F)
    draw_pass(Pass::kBrightened, matrix, patches, {more, more, more, 1});
  const Colour& add = effect.add;
  if (add.r + add.g + add.b > 0.01F)
    draw_pass(Pass::kAdded, matrix, patches, {add.r, add.g, add.b, 1});
}

void Texture::draw_pass(Pass pass, const Matrix& matrix, std::span<const Rect> patches,
                        Colour colour) {
  added_since_sweep_ = added_since_sweep_ || pass == Pass::kAdded;
  plain_since_sweep_ = plain_since_sweep_ || pass != Pass::kAdded;
  drawn_since_sweep_ = true;
  load();
  SDL_Texture* texture = pass == Pass::kAdded ? silhouette() : picture_.get();
  if (software_) {
    SDL_BlendMode blending = SDL_BLENDMODE_NONE;
    if (pass != Pass::kOpaque) SDL_GetTextureBlendMode(texture, &blending);
    if (pass == Pass::kBrightened) blending = brightening(premultiplied_);
    (pass == Pass::kAdded ? added_copy_ : copy_)
        .draw(renderer_, texture, box_, matrix, patches, colour, blending, scratch_, frame_);
    return;
  }
  SDL_BlendMode blending{};
  SDL_GetTextureBlendMode(texture, &blending);
  if (pass == Pass::kOpaque) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
  if (pass == Pass::kBrightened) SDL_SetTextureBlendMode(texture, brightening(premultiplied_));
  draw_pieces(texture, matrix, patches, colour);
  SDL_SetTextureBlendMode(texture, blending);
}

void Texture::draw_pieces(SDL_Texture* texture, const Matrix& matrix, std::span<const Rect> patches,
                          Colour colour) const {
  if (patches.empty()) {
    auto corners = corners_of(box_);
    for (Vec2& corner : corners) corner = matrix.apply(corner);
    draw_quad(texture, corners, {0, 0, 1, 1}, colour);
    return;
  }
  const Rect whole = matrix.apply(box_);
  const Vec2 origin = matrix.apply(Vec2{box_.x, box_.y});
  const Vec2 size{box_.width * matrix.a, box_.height * matrix.d};
  for (const Rect& patch : patches) {
    const Rect part = patch.overlap(whole);
    if (part.empty()) continue;
    draw_quad(texture, corners_of(part),
              {(part.x - origin.x) / size.x, (part.y - origin.y) / size.y, part.width / size.x,
               part.height / size.y},
              colour);
  }
}

void Texture::draw_quad(SDL_Texture* texture, const std::array<Vec2, 4>& corners, const Rect& part,
                        Colour colour) const {
  // SDL refuses a whole quad for a texture coordinate that rounding has put past the edge.
  const auto share = [](double value) { return static_cast<float>(std::clamp(value, 0.0, 1.0)); };
  const auto texels = corners_of(part);
  SDL_Vertex vertices[4];
  for (std::size_t i = 0; i < corners.size(); ++i)
    vertices[i] = vertex(corners[i], colour, {share(texels[i].x), share(texels[i].y)});
  constexpr int kTriangles[] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(renderer_, texture, vertices, 4, kTriangles, 6);
}

}  // namespace platform
