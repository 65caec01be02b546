/*
 * Passes pictures to one decoding thread and brings the results back to the caller's. A request
 * goes from decode into waiting_, through next and run on the thread, into finished_, and out
 * through poll, which runs the callback. The mutex guards only the two queues; a job and the
 * queues share each piece of work, and its atomic flag carries a cancellation across without the
 * lock.
 */
#include "platform/art/picture_decoder.h"

#include <atomic>
#include <chrono>
#include <utility>

#include "platform/core/log.h"

namespace platform {

struct PictureWork {
  /// The decoding thread's, until it hands the work back.
  std::string bytes;
  PictureFormats formats;
  DecodedPicture result;
  /// The caller's thread's alone.
  PictureCallback done;
  std::atomic<bool> abandoned = false;
};

PictureJob& PictureJob::operator=(PictureJob&& other) noexcept {
  // The old decode has to be told to stop; merely replacing the pointer would let it run on and
  // call back.
  cancel();
  work_ = std::move(other.work_);
  return *this;
}

void PictureJob::cancel() {
  if (!work_) return;
  // Only the caller's thread touches the callback, so clearing it needs no lock, and poll then
  // skips it even if the decode has already ended.
  work_->done = nullptr;
  work_->abandoned = true;
  work_.reset();
}

bool PictureJob::pending() const { return work_ && work_->done; }

PictureDecoder::PictureDecoder(Log& log, DecodingLimits limits)
    : log_(log), limits_(limits), thread_([this](const std::stop_token& stop) {
        while (Work work = next(stop)) {
          run(*work, stop);
          const std::lock_guard lock(mutex_);
          finished_.push_back(std::move(work));
        }
      }) {}

// The jthread asks its loop to stop and joins it; a decode under way sees the request through
// go_on.
PictureDecoder::~PictureDecoder() = default;

PictureJob PictureDecoder::decode(std::string bytes, PictureCallback done, PictureFormats formats) {
  auto work = std::make_shared<PictureWork>();
  work->bytes = std::move(bytes);
  work->formats = formats;
  work->done = std::move(done);
  ++outstanding_;
  {
    const std::lock_guard lock(mutex_);
    waiting_.push_back(work);
  }
  added_.notify_one();
  return PictureJob(std::move(work));
}

void PictureDecoder::poll() {
  std::vector<Work> finished;
  {
    const std::lock_guard lock(mutex_);
    // Taking the whole list lets the callbacks run without the lock, so they may call decode
    // themselves.
    finished.swap(finished_);
  }
  outstanding_ -= static_cast<int>(finished.size());
  for (const Work& work : finished) {
    // The callback is taken out before it runs, so the job is no longer pending inside it.
    if (work->done) log_.guard([&work] { std::exchange(work->done, nullptr)(work->result); });
  }
}

PictureDecoder::Work PictureDecoder::next(const std::stop_token& stop) {
  std::unique_lock lock(mutex_);
  added_.wait(lock, stop, [this] { return !waiting_.empty(); });
  // A stop wins over work still waiting, which is then dropped undecoded.
  if (stop.stop_requested()) return nullptr;
  Work work = std::move(waiting_.front());
  waiting_.pop_front();
  return work;
}

void PictureDecoder::run(PictureWork& work, const std::stop_token& stop) const {
  using Clock = std::chrono::steady_clock;
  // The time counts from here, so waiting in the queue costs a picture none of it.
  const auto deadline = Clock::now() + std::chrono::duration<double, std::milli>(limits_.most_ms);
  const auto go_on = [&] {
    return !work.abandoned && !stop.stop_requested() && Clock::now() < deadline;
  };
  PictureLimits limits = limits_.size;
  limits.formats = work.formats;
  try {
    work.result.picture =
        std::make_shared<const Picture>(Picture::decode(work.bytes, limits, go_on));
  } catch (const std::exception& refusal) {
    work.result.error = refusal.what();
  }
  // The file's bytes are of no more use, while the work may live on as long as its job.
  work.bytes = {};
}

}  // namespace platform
