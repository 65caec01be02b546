#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

#include "platform/art/picture.h"

namespace platform {

class Log;

/// A decoded picture, or why there is none.
struct DecodedPicture {
  std::shared_ptr<const Picture> picture;
  /// Empty when it was decoded.
  std::string error;
};

using PictureCallback = std::function<void(const DecodedPicture&)>;

struct PictureWork;

/// Keeps a decode going. Dropping or overwriting it abandons the decode, so an owner that holds it
/// as a member is never called after its death.
class [[nodiscard]] PictureJob {
 public:
  PictureJob() = default;
  explicit PictureJob(std::shared_ptr<PictureWork> work) : work_(std::move(work)) {}
  PictureJob(PictureJob&&) noexcept = default;
  PictureJob& operator=(PictureJob&& other) noexcept;
  ~PictureJob() { cancel(); }

  void cancel();
  bool pending() const;

 private:
  std::shared_ptr<PictureWork> work_;
};

struct DecodingLimits {
  PictureLimits size;
  /// Real time on the decoding thread.
  double most_ms = 2000;
};

/// Decodes pictures from outside on a thread of its own, within limits of size and of time, so
/// that no frame waits for one. Everything else stays on the caller's thread: a callback runs once,
/// from `poll()`, for a refusal too.
class PictureDecoder {
 public:
  explicit PictureDecoder(Log& log, DecodingLimits limits = {});
  ~PictureDecoder();
  PictureDecoder(const PictureDecoder&) = delete;
  PictureDecoder& operator=(const PictureDecoder&) = delete;

  /// A picture of a format that the use doesn't take is refused.
  PictureJob decode(std::string bytes, PictureCallback done, PictureFormats formats = {});
  /// Runs the callbacks of the decodes that ended. Call it every frame.
  void poll();
  /// Some callback is still to come.
  bool busy() const { return outstanding_ > 0; }

 private:
  using Work = std::shared_ptr<PictureWork>;

  Work next(const std::stop_token& stop);
  void run(PictureWork& work, const std::stop_token& stop) const;

  Log& log_;
  const DecodingLimits limits_;
  /// Decodes handed out and not yet taken back by `poll`; the caller's thread alone counts them.
  int outstanding_ = 0;
  std::mutex mutex_;
  std::condition_variable_any added_;
  std::deque<Work> waiting_;
  std::vector<Work> finished_;
  // Last, so that it stops before what it uses goes.
  std::jthread thread_;
};

}  // namespace platform
