#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace platform {

/// Helper threads that share out the rows of a large picture with the thread that asks. They are
/// started when first needed.
class RowWorkers {
 public:
  explicit RowWorkers(int helpers) : helpers_(helpers) {}
  RowWorkers(const RowWorkers&) = delete;
  RowWorkers& operator=(const RowWorkers&) = delete;
  ~RowWorkers();

  /// Calls `work` on pieces that together make up the rows from 0 to `rows`, and returns when all
  /// are done. `work` must be safe to call on several threads at once.
  void share(int rows, const std::function<void(int first, int end)>& work);

 private:
  void serve();
  /// Runs pieces until none are left to hand out; called and returns with `lock` held.
  void run_pieces(std::unique_lock<std::mutex>& lock);

  int helpers_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable finished_;
  const std::function<void(int, int)>* work_ = nullptr;
  int rows_ = 0;
  int next_ = 0;
  int piece_ = 0;
  /// Pieces handed out or not, that have yet to be done.
  int pending_ = 0;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace platform
