#include "platform/render/row_workers.h"

#include <gtest/gtest.h>

#include <atomic>
#include <set>
#include <vector>

namespace platform {
namespace {

// Every row is worked once, whatever the count of rows or helpers, call after call.
TEST(RowWorkers, WorkEachRowOnceAndReturnWhenAllAreDone) {
  for (const int helpers : {0, 1, 3}) {
    RowWorkers workers(helpers);
    for (const int rows : {0, 1, 15, 16, 100, 1081}) {
      for (int call = 0; call < 20; ++call) {
        std::vector<std::atomic<int>> done(rows);
        std::mutex mutex;
        std::set<std::thread::id> threads;
        workers.share(rows, [&](int first, int end) {
          for (int row = first; row < end; ++row) ++done[row];
          const std::lock_guard lock(mutex);
          threads.insert(std::this_thread::get_id());
        });
        for (int row = 0; row < rows; ++row) ASSERT_EQ(done[row], 1) << helpers << " " << rows;
        EXPECT_LE(std::ssize(threads), helpers + 1);
      }
    }
  }
}

}  // namespace
}  // namespace platform
