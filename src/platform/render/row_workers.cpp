/*
 * Cuts rows into pieces that the calling thread and the helpers take from one shared job. `share`
 * posts the job and works on it too, while helpers wait in `serve`; the mutex guards the job but
 * is let go while a piece runs. Calls to `share` must not overlap, as there is room for one job.
 */
#include "platform/render/row_workers.h"

#include <algorithm>

namespace platform {
namespace {

// Fewer rows than this to a piece cost more to hand out than they save.
constexpr int kFewestRows = 8;

}  // namespace

RowWorkers::~RowWorkers() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  for (std::thread& thread : threads_) thread.join();
}

void RowWorkers::share(int rows, const std::function<void(int, int)>& work) {
  if (helpers_ <= 0 || rows < 2 * kFewestRows) {
    work(0, rows);
    return;
  }
  std::unique_lock lock(mutex_);
  while (std::ssize(threads_) < helpers_) threads_.emplace_back([this] { serve(); });
  work_ = &work;
  rows_ = rows;
  next_ = 0;
  // Rounded up, so that pieces never outnumber threads: 100 rows with 3 helpers make 4 pieces of
  // 25, and 20 rows make 8, 8 and 4.
  piece_ = std::max(kFewestRows, (rows + helpers_) / (helpers_ + 1));
  pending_ = (rows + piece_ - 1) / piece_;
  wake_.notify_all();
  run_pieces(lock);
  // `work` is held by pointer, so it must outlive the last piece.
  finished_.wait(lock, [this] { return pending_ == 0; });
  work_ = nullptr;
}

void RowWorkers::serve() {
  std::unique_lock lock(mutex_);
  while (true) {
    wake_.wait(lock, [this] { return stopping_ || (work_ && next_ < rows_); });
    if (stopping_) return;
    run_pieces(lock);
  }
}

void RowWorkers::run_pieces(std::unique_lock<std::mutex>& lock) {
  while (work_ && next_ < rows_) {
    const int first = next_;
    const int end = std::min(rows_, first + piece_);
    next_ = end;
    const std::function<void(int, int)>& work = *work_;
    lock.unlock();
    work(first, end);
    lock.lock();
    if (--pending_ == 0) finished_.notify_all();
  }
}

}  // namespace platform
