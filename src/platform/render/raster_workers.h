#pragma once

#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "platform/display/graphic.h"
#include "platform/render/texture.h"

namespace platform {

/// Draws a graphic at `scale` pixels to the unit across and down; a picture is only copied.
Raster rasterise(const Graphic& graphic, Vec2 scale);

/// Helper threads that rasterise art ahead of its first use, in the order asked, so that a frame
/// need not. Only the drawing thread makes textures of what they make.
class RasterWorkers {
 public:
  /// A thing and its scale's step.
  using Key = std::pair<const void*, int>;
  struct Job {
    Key key;
    /// Keeps texts and polygons alive until they are drawn.
    Graphic graphic;
    Vec2 scale;
  };
  struct Made {
    Job job;
    std::optional<Texels> texels;
    /// Where the art couldn't be drawn.
    std::exception_ptr failure;
  };

  /// Started at the first job. `premultiplied` as the renderer blends.
  RasterWorkers(int helpers, bool premultiplied)
      : helpers_(helpers), premultiplied_(premultiplied) {}
  RasterWorkers(const RasterWorkers&) = delete;
  RasterWorkers& operator=(const RasterWorkers&) = delete;
  ~RasterWorkers();

  void add(Job job);
  /// Forgets all jobs; what a helper has in hand is dropped once done.
  void clear();
  /// Returns when every job is done or dropped: after `clear`, before the art that jobs name goes.
  void wait_idle();
  /// What is done, in the order done.
  std::vector<Made> take_made();
  /// The job for `key` done now: by this thread unless a helper has it in hand, when it waits.
  /// Nothing when there is no such job or it has been taken.
  std::optional<Made> finish(Key key);

 private:
  void serve();
  Made make(Job job) const;

  int helpers_;
  bool premultiplied_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable done_;
  std::deque<Job> waiting_;
  /// The keys that helpers have in hand, with the round of jobs that each came in.
  std::vector<std::pair<Key, int>> in_hand_;
  /// Counts the calls of `clear`: what a helper finishes of an earlier round is dropped.
  int round_ = 0;
  std::vector<Made> made_;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace platform
