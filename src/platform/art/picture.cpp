/*
 * Turns picture files into premultiplied pixels, and paints and encodes such pixels through cairo.
 * Decoding and checking both start by matching the first bytes to a format that the caller takes.
 * A JPEG then goes to its own reader, while a PNG or GIF has its cost checked from its header
 * before decoding. Its bytes are fed to a GdkPixbuf loader in small pieces, so that the caller can
 * stop the work, and the loader's pixels are copied out at the end.
 */
#include "platform/art/picture.h"

#include <fmt/core.h>
#include <gdk-pixbuf/gdk-pixbuf.h>

#include "platform/art/canvas.h"
#include "platform/art/jpeg_reader.h"
#include "platform/core/error.h"

namespace platform {
namespace {

// Small enough that the work between two questions of `go_on` stays short.
constexpr std::size_t kPiece = 4 << 10;

struct Format {
  std::string_view signature;
  /// The decoder's name for it.
  const char* name;
  // The flag in PictureFormats that allows this format; is_jpeg also compares it to tell the
  // formats apart.
  bool PictureFormats::*taken;
};

constexpr Format kFormats[] = {{"\x89PNG", "png", &PictureFormats::png},
                               {"\xff\xd8", "jpeg", &PictureFormats::jpeg},
                               {"GIF8", "gif", &PictureFormats::gif}};

// Naming the format keeps every other decoder away from the bytes.
const Format& format_of(std::string_view bytes, const PictureFormats& taken) {
  for (const Format& format : kFormats) {
    // A short prefix is enough: "GIF8" matches both GIF87a and GIF89a.
    if (!bytes.starts_with(format.signature)) continue;
    if (!(taken.*format.taken)) {
      throw Error(fmt::format("a {} picture, which is not taken here", format.name));
    }
    return format;
  }
  throw Error("not a PNG, JPEG or GIF picture");
}

bool is_jpeg(const Format& format) { return format.taken == &PictureFormats::jpeg; }

// The decoder's own reading of the size, in case it differs from ours. A size of 0 makes the
// loader give up before it allocates anything.
void refuse_huge_picture(GdkPixbufLoader* loader, int width, int height, void* limits) {
  // The loader calls this from C code, which an exception must not unwind through, so a refusal
  // becomes a size of 0 and decode throws once the loader has returned.
  try {
    check_cost({.width = width, .height = height}, *static_cast<const PictureLimits*>(limits));
  } catch (const Error&) {
    gdk_pixbuf_loader_set_size(loader, 0, 0);
  }
}

// A failed write closes the loader by itself.
bool feed(GdkPixbufLoader* loader, std::string_view bytes, const std::function<bool()>& go_on) {
  for (std::size_t at = 0; at < bytes.size(); at += kPiece) {
    // An empty go_on sets no limit. The loader has to be closed before its last reference goes,
    // hence the close ahead of the throw.
    if (go_on && !go_on()) {
      gdk_pixbuf_loader_close(loader, nullptr);
      throw Error("the picture took too long to decode");
    }
    // substr cuts the last piece short: 10000 bytes go in as 4096, 4096 and 1808.
    const std::string_view piece = bytes.substr(at, kPiece);
    if (!gdk_pixbuf_loader_write(loader, reinterpret_cast<const guchar*>(piece.data()),
                                 piece.size(), nullptr)) {
      return false;
    }
  }
  // Closing can still fail after every write went well, as with a file that breaks off early, so
  // its answer decides.
  return gdk_pixbuf_loader_close(loader, nullptr);
}

Picture picture_from(const GdkPixbuf* decoded) {
  Picture picture = Picture::filled(gdk_pixbuf_get_width(decoded), gdk_pixbuf_get_height(decoded));
  const std::ptrdiff_t channels = gdk_pixbuf_get_n_channels(decoded);
  auto pixel = picture.pixels.begin();
  for (std::ptrdiff_t y = 0; y < picture.height; ++y) {
    // Rows may be padded, so each one starts from the row stride rather than where the last one
    // ended.
    const guint8* rgba = gdk_pixbuf_read_pixels(decoded) + y * gdk_pixbuf_get_rowstride(decoded);
    for (int x = 0; x < picture.width; ++x, rgba += channels) {
      // Three channels mean an opaque picture. The loader's colours aren't premultiplied, so each
      // is scaled here: a red of 200 at alpha 128 becomes 200 * 128 / 255 = 100.
      const std::uint32_t alpha = channels == 4 ? rgba[3] : 255;
      *pixel++ = alpha << 24 | rgba[0] * alpha / 255 << 16 | rgba[1] * alpha / 255 << 8 |
                 rgba[2] * alpha / 255;
    }
  }
  return picture;
}

}  // namespace

Picture Picture::filled(int width, int height, Colour colour) {
  // Rounds to the nearest step: 0.5 gives 128. Values must lie within 0 to 1, as a larger one
  // would spill into the neighbouring channel's bits.
  const auto channel = [](float value) { return static_cast<std::uint32_t>(value * 255 + 0.5F); };
  const std::uint32_t pixel = channel(colour.a) << 24 | channel(colour.r * colour.a) << 16 |
                              channel(colour.g * colour.a) << 8 | channel(colour.b * colour.a);
  return {width, height, std::vector(static_cast<std::size_t>(width) * height, pixel)};
}

// Not through SDL_image, which hangs on some damaged PNGs and crashes on some damaged GIFs.
Picture Picture::decode(std::string_view bytes, const PictureLimits& limits,
                        const std::function<bool()>& go_on) {
  const Format& format = format_of(bytes, limits.formats);
  if (is_jpeg(format)) return decode_jpeg(bytes, limits, go_on);
  check_cost(cost_of_picture(bytes), limits);
  const Owned<GdkPixbufLoader, g_object_unref> loader(
      gdk_pixbuf_loader_new_with_type(format.name, nullptr));
  if (!loader) throw Error("this system has no decoder for the picture");
  // The handler gets a bare pointer to the limits; that holds because the signal fires only while
  // feed runs, inside this call.
  g_signal_connect(loader.get(), "size-prepared", G_CALLBACK(refuse_huge_picture),
                   const_cast<PictureLimits*>(&limits));
  const bool whole = feed(loader.get(), bytes, go_on);
  // The loader owns these pixels, so picture_from must copy them before the loader goes.
  const GdkPixbuf* decoded = whole ? gdk_pixbuf_loader_get_pixbuf(loader.get()) : nullptr;
  if (!decoded) throw Error("the picture is broken or too large");
  return picture_from(decoded);
}

void check_picture(std::string_view bytes, const PictureLimits& limits,
                   const std::function<bool()>& go_on) {
  if (is_jpeg(format_of(bytes, limits.formats))) return check_jpeg(bytes, limits, go_on);
  const PictureCost cost = cost_of_picture(bytes);
  // decode leaves a missing size to the decoder to refuse, but no decoder runs on a PNG or GIF
  // here.
  if (cost.width == 0 || cost.height == 0) throw Error("the picture has no size");
  check_cost(cost, limits);
}

std::string Picture::encode_png() const {
  std::string bytes;
  // Captures nothing, so that it converts to the C callback cairo wants; the string travels
  // through the closure pointer instead.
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
  // The clip is set before the transform, so the limit is in this picture's pixels and not in the
  // source's.
  if (!limit.empty()) {
    cairo_rectangle(canvas.get(), limit.x, limit.y, limit.width, limit.height);
    cairo_clip(canvas.get());
  }
  // x becomes a * x + c * y + tx: with a = 2, c = 0 and tx = 10, the source's x of 3 lands on 16.
  const cairo_matrix_t matrix{placing.a, placing.b, placing.c, placing.d, placing.tx, placing.ty};
  cairo_transform(canvas.get(), &matrix);
  cairo_set_source_surface(canvas.get(), surface_on(source).get(), 0, 0);
  cairo_paint(canvas.get());
  // Cairo may hold drawing back until a flush.
  cairo_surface_flush(surface.get());
}

}  // namespace platform
