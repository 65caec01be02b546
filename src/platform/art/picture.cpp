#include "platform/art/picture.h"

#include <SDL.h>
#include <SDL_image.h>

#include "platform/art/canvas.h"
#include "platform/core/error.h"

namespace platform {
namespace {

constexpr std::uint32_t kLongestSide = 4096;

std::uint32_t number_at(std::string_view bytes, std::initializer_list<std::size_t> offsets) {
  std::uint32_t number = 0;
  for (const std::size_t offset : offsets) {
    number = number << 8 | (offset < bytes.size() ? static_cast<unsigned char>(bytes[offset]) : 0);
  }
  return number;
}

std::uint32_t jpeg_longest_side(std::string_view bytes) {
  for (std::size_t at = 2; number_at(bytes, {at}) == 0xff;
       at += 2 + number_at(bytes, {at + 2, at + 3})) {
    const std::uint32_t marker = number_at(bytes, {at + 1});
    if (marker >= 0xc0 && marker <= 0xc2) {
      return std::max(number_at(bytes, {at + 5, at + 6}), number_at(bytes, {at + 7, at + 8}));
    }
  }
  return 0;
}

// The size that the header claims, read before anything is allocated; 0 for any other file.
std::uint32_t longest_side(std::string_view bytes) {
  if (bytes.starts_with("\x89PNG")) {
    return std::max(number_at(bytes, {16, 17, 18, 19}), number_at(bytes, {20, 21, 22, 23}));
  }
  if (bytes.starts_with("GIF8"))
    return std::max(number_at(bytes, {7, 6}), number_at(bytes, {9, 8}));
  return bytes.starts_with("\xff\xd8") ? jpeg_longest_side(bytes) : 0;
}

}  // namespace

Picture Picture::filled(int width, int height, Colour colour) {
  const auto channel = [](float value) { return static_cast<std::uint32_t>(value * 255 + 0.5F); };
  const std::uint32_t pixel = channel(colour.a) << 24 | channel(colour.r * colour.a) << 16 |
                              channel(colour.g * colour.a) << 8 | channel(colour.b * colour.a);
  return {width, height, std::vector(static_cast<std::size_t>(width) * height, pixel)};
}

Picture Picture::decode(std::string_view bytes) {
  const std::uint32_t side = longest_side(bytes);
  if (side == 0) throw Error("not a PNG, JPEG or GIF picture");
  if (side > kLongestSide) throw Error("the picture is too large");

  using SdlSurface = Owned<SDL_Surface, SDL_FreeSurface>;
  const SdlSurface decoded(
      IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE));
  const SdlSurface argb(
      decoded ? SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_ARGB8888, 0) : nullptr);
  if (!argb) throw Error(std::string("broken picture: ") + SDL_GetError());

  Picture picture = filled(argb->w, argb->h);
  SDL_PremultiplyAlpha(argb->w, argb->h, SDL_PIXELFORMAT_ARGB8888, argb->pixels, argb->pitch,
                       SDL_PIXELFORMAT_ARGB8888, picture.pixels.data(), picture.width * 4);
  return picture;
}

std::string Picture::encode_png() const {
  std::string bytes;
  const auto append = [](void* out, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(out)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
  };
  const auto status = cairo_surface_write_to_png_stream(surface_on(*this).get(), append, &bytes);
  if (status != CAIRO_STATUS_SUCCESS) {
    throw Error(std::string("cannot encode the picture: ") + cairo_status_to_string(status));
  }
  return bytes;
}

void Picture::draw(const Picture& source, const Matrix& placing, const Rect& limit) {
  const Surface surface = surface_on(*this);
  const Canvas canvas(cairo_create(surface.get()));
  if (!limit.empty()) {
    cairo_rectangle(canvas.get(), limit.x, limit.y, limit.width, limit.height);
    cairo_clip(canvas.get());
  }
  const cairo_matrix_t matrix{placing.a, placing.b, placing.c, placing.d, placing.tx, placing.ty};
  cairo_transform(canvas.get(), &matrix);
  cairo_set_source_surface(canvas.get(), surface_on(source).get(), 0, 0);
  cairo_paint(canvas.get());
  cairo_surface_flush(surface.get());
}

}  // namespace platform
