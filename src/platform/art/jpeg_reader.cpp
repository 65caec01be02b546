#include "platform/art/jpeg_reader.h"

// clang-format off
#include <cstdio>
#include <jpeglib.h>
// clang-format on

#include <csetjmp>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/error.h"

namespace platform {
namespace {

// Room for the coefficients of the largest picture allowed, 4 Mpx in four components at two
// bytes each, and libjpeg's own buffers; a file that would need more is refused.
constexpr long kMostMemory = 48L << 20;

// libjpeg reports a fatal error by calling back and never returning, so the way out is a long
// jump. Nothing between `setjmp` and the callbacks may own anything, so each step is a member
// function of this one object, which lives on the heap and frees libjpeg's memory when it goes.
class JpegReader {
 public:
  JpegReader(std::string_view bytes, const PictureLimits& limits,
             const std::function<bool()>& go_on)
      : bytes_(bytes), limits_(limits), go_on_(go_on) {
    info_.err = jpeg_std_error(&errors_);
    // Creating the decompressor keeps it, so its own errors find their way out too.
    info_.client_data = this;
    errors_.error_exit = &JpegReader::fail;
    errors_.output_message = [](j_common_ptr) {};
    progress_.progress_monitor = &JpegReader::watch;
  }
  ~JpegReader() { jpeg_destroy_decompress(&info_); }
  JpegReader(const JpegReader&) = delete;
  JpegReader& operator=(const JpegReader&) = delete;

  /// Reads the header and every scan; true unless libjpeg or a bound stopped it.
  bool read_scans() {
    if (setjmp(escape_)) return false;
    jpeg_create_decompress(&info_);
    info_.mem->max_memory_to_use = kMostMemory;
    jpeg_mem_src(&info_, reinterpret_cast<const unsigned char*>(bytes_.data()),
                 static_cast<unsigned long>(bytes_.size()));
    jpeg_read_header(&info_, TRUE);
    if (!size_allowed()) return false;
    choose_colours();
    // A file of several scans is read whole here, under the watch of `watch`.
    info_.progress = &progress_;
    jpeg_start_decompress(&info_);
    return true;
  }

  bool paint(Picture& picture) {
    if (setjmp(escape_)) return false;
    picture = Picture::filled(static_cast<int>(info_.output_width),
                              static_cast<int>(info_.output_height));
    row_.resize(static_cast<std::size_t>(info_.output_width) * info_.output_components);
    while (info_.output_scanline < info_.output_height) {
      JSAMPROW rows[] = {row_.data()};
      auto* out = &picture.pixels[static_cast<std::size_t>(info_.output_scanline) * picture.width];
      jpeg_read_scanlines(&info_, rows, 1);
      copy_row(out);
    }
    return true;
  }

  const std::string& refusal() const { return refusal_; }

 private:
  static JpegReader& of(j_common_ptr info) { return *static_cast<JpegReader*>(info->client_data); }

  // The refusal is set first, as nothing that owns memory may be alive at the jump.
  [[noreturn]] static void jump(j_common_ptr info) { std::longjmp(of(info).escape_, 1); }

  [[noreturn]] static void fail(j_common_ptr info) {
    char message[JMSG_LENGTH_MAX] = {};
    (*info->err->format_message)(info, message);
    of(info).refusal_ = std::string("the picture is broken: ") + message;
    jump(info);
  }

  // Called before each step of reading the scans, and before each row.
  static void watch(j_common_ptr info) {
    JpegReader& reader = of(info);
    const auto scans = static_cast<std::int64_t>(reader.info_.input_scan_number);
    if (scans > reader.limits_.most_passes || scans * reader.pixels() > reader.limits_.most_work) {
      reader.refusal_ =
          "the picture has more than " + std::to_string(scans - 1) + " scans, too many to decode";
      jump(info);
    }
    if (reader.go_on_ && !reader.go_on_()) {
      reader.refusal_ = "the picture took too long to decode";
      jump(info);
    }
  }

  std::int64_t pixels() const { return std::int64_t{info_.image_width} * info_.image_height; }

  bool size_allowed() {
    try {
      check_cost({.width = static_cast<int>(info_.image_width),
                  .height = static_cast<int>(info_.image_height)},
                 limits_);
      return true;
    } catch (const Error& refusal) {
      refusal_ = refusal.what();
      return false;
    }
  }

  // libjpeg turns any colours into 0xAARRGGBB itself, but for ink, which it leaves as it is.
  void choose_colours() {
    cmyk_ = info_.jpeg_color_space == JCS_CMYK || info_.jpeg_color_space == JCS_YCCK;
    info_.out_color_space = cmyk_ ? JCS_CMYK : JCS_EXT_BGRA;
  }

  void copy_row(std::uint32_t* out) const {
    if (!cmyk_) {
      std::memcpy(out, row_.data(), row_.size());
      return;
    }
    // Adobe's files store ink inverted, which is the amount of light.
    const bool inverted = info_.saw_Adobe_marker;
    for (std::size_t at = 0; at < row_.size(); at += 4) {
      const auto light = [&](std::size_t i) -> std::uint32_t {
        return inverted ? row_[at + i] : 255U - row_[at + i];
      };
      const std::uint32_t k = light(3);
      *out++ = 0xff000000 | light(0) * k / 255 << 16 | light(1) * k / 255 << 8 | light(2) * k / 255;
    }
  }

  std::string_view bytes_;
  const PictureLimits& limits_;
  const std::function<bool()>& go_on_;
  jpeg_decompress_struct info_{};
  jpeg_error_mgr errors_{};
  jpeg_progress_mgr progress_{};
  std::jmp_buf escape_{};
  std::string refusal_;
  std::vector<unsigned char> row_;
  bool cmyk_ = false;
};

std::unique_ptr<JpegReader> read_scans(std::string_view bytes, const PictureLimits& limits,
                                       const std::function<bool()>& go_on) {
  auto reader = std::make_unique<JpegReader>(bytes, limits, go_on);
  if (!reader->read_scans()) throw Error(reader->refusal());
  return reader;
}

}  // namespace

Picture decode_jpeg(std::string_view bytes, const PictureLimits& limits,
                    const std::function<bool()>& go_on) {
  const auto reader = read_scans(bytes, limits, go_on);
  Picture picture;
  if (!reader->paint(picture)) throw Error(reader->refusal());
  return picture;
}

void check_jpeg(std::string_view bytes, const PictureLimits& limits,
                const std::function<bool()>& go_on) {
  (void)read_scans(bytes, limits, go_on);
}

}  // namespace platform
