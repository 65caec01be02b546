/*
 * Wraps vorbisfile around a file or bytes in memory, and turns its error codes into exceptions.
 * Reading goes on from where the last read or seek left off.
 */
#include "platform/audio/vorbis_stream.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <bit>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/core/error.h"

namespace platform {

VorbisStream::VorbisStream(const Source& source) : stream_(std::make_unique<OggVorbis_File>()) {
  // Bytes are read in place, not copied, so the source must outlive the stream.
  const auto* bytes = std::get_if<std::string>(&source);
  // Opened for reading, the bytes are never written.
  std::FILE* file = bytes ? fmemopen(const_cast<char*>(bytes->data()), bytes->size(), "rb")
                          : std::fopen(std::get<std::filesystem::path>(source).c_str(), "rb");
  if (!file) throw Error(std::strerror(errno));
  if (ov_open(file, stream_.get(), nullptr, 0) != 0) {
    // Until `ov_open` succeeds the file is still ours to close; afterwards `ov_clear` closes it.
    std::fclose(file);
    throw Error("not Ogg Vorbis");
  }
}

VorbisStream::~VorbisStream() { ov_clear(stream_.get()); }

int VorbisStream::rate() const { return static_cast<int>(ov_info(stream_.get(), 0)->rate); }

int VorbisStream::channels() const { return ov_info(stream_.get(), 0)->channels; }

// The total over all chained streams, or a negative code if it can't be told, which callers must
// check for.
std::int64_t VorbisStream::frames() const { return ov_pcm_total(stream_.get(), -1); }

void VorbisStream::seek(std::int64_t frame) {
  if (ov_pcm_seek(stream_.get(), frame) != 0) throw Error("damaged data");
}

void VorbisStream::read(std::span<std::int16_t> pcm) {
  constexpr int kBigEndian = std::endian::native == std::endian::big;
  for (auto rest = std::as_writable_bytes(pcm); !rest.empty();) {
    // One call gives at most a packet's worth, counted in bytes, so it takes several to fill the
    // span. Samples come in the machine's own byte order.
    const long count = ov_read(stream_.get(), reinterpret_cast<char*>(rest.data()),
                               static_cast<int>(rest.size()), kBigEndian, 2, 1, nullptr);
    // Zero is the end of the data and a negative value a gap or fault; either way the span can't
    // be filled.
    if (count <= 0) throw Error("damaged data");
    rest = rest.subspan(count);
  }
}

}  // namespace platform
