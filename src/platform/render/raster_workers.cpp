/*
 * Turns graphics into pixels, on helper threads or on the calling one. A job goes from the waiting
 * queue into a helper's hand and then to the made list, from which it is taken in bulk or by key.
 * One mutex guards all three, but is let go while pixels are made.
 */
#include "platform/render/raster_workers.h"

#include <algorithm>

#include "platform/art/outline.h"

namespace platform {

Raster rasterise(const Graphic& graphic, Vec2 scale) {
  if (const auto* art = std::get_if<const Art*>(&graphic)) return (*art)->rasterise(scale);
  if (const auto* text = std::get_if<std::shared_ptr<const Text>>(&graphic)) {
    return (*text)->rasterise(scale);
  }
  if (const auto* shape = std::get_if<std::shared_ptr<const Polygon>>(&graphic)) {
    const Polygon& polygon = **shape;
    return rasterise(Outline{polygon.points, polygon.closed, polygon.fill_top, polygon.fill_bottom,
                             polygon.stroke, polygon.stroke_width},
                     scale);
  }
  // An empty graphic holds no picture, so std::get throws; in a job, make keeps that as its
  // failure.
  return {*std::get<std::shared_ptr<const Picture>>(graphic), bounds_of(graphic)};
}

RasterWorkers::~RasterWorkers() {
  {
    // Set under the lock, so that a helper about to sleep can't miss the wake; one that is
    // rasterising finishes first.
    const std::lock_guard lock(mutex_);
    stopping_ = true;
    waiting_.clear();
  }
  wake_.notify_all();
  for (std::thread& thread : threads_) thread.join();
}

void RasterWorkers::add(Job job) {
  {
    const std::lock_guard lock(mutex_);
    while (std::ssize(threads_) < helpers_) threads_.emplace_back([this] { serve(); });
    waiting_.push_back(std::move(job));
  }
  wake_.notify_one();
}

void RasterWorkers::clear() {
  const std::lock_guard lock(mutex_);
  waiting_.clear();
  made_.clear();
  ++round_;
}

void RasterWorkers::wait_idle() {
  std::unique_lock lock(mutex_);
  done_.wait(lock, [this] { return waiting_.empty() && in_hand_.empty(); });
}

std::vector<RasterWorkers::Made> RasterWorkers::take_made() {
  const std::lock_guard lock(mutex_);
  return std::exchange(made_, {});
}

std::optional<RasterWorkers::Made> RasterWorkers::finish(Key key) {
  std::unique_lock lock(mutex_);
  const auto job = std::ranges::find(waiting_, key, &Job::key);
  if (job != waiting_.end()) {
    Job mine = std::move(*job);
    waiting_.erase(job);
    lock.unlock();
    return make(std::move(mine));
  }
  // The round matters: if a key is in hand from round 0 when clear starts round 1, its result will
  // be dropped, so there is no point in waiting for it.
  const auto is_current = [&](const std::pair<Key, int>& hand) {
    return hand == std::pair{key, round_};
  };
  done_.wait(lock, [&] { return std::ranges::none_of(in_hand_, is_current); });
  const auto made = std::ranges::find(made_, key, [](const Made& made) { return made.job.key; });
  if (made == made_.end()) return std::nullopt;
  Made found = std::move(*made);
  made_.erase(made);
  return found;
}

void RasterWorkers::serve() {
  std::unique_lock lock(mutex_);
  while (true) {
    wake_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
    if (stopping_) return;
    Job job = std::move(waiting_.front());
    waiting_.pop_front();
    const std::pair<Key, int> hand{job.key, round_};
    in_hand_.push_back(hand);
    lock.unlock();
    Made made = make(std::move(job));
    // One hold of the lock covers leaving the hand and joining the made list, else finish could
    // find the key in neither.
    lock.lock();
    in_hand_.erase(std::ranges::find(in_hand_, hand));
    if (hand.second == round_) made_.push_back(std::move(made));
    done_.notify_all();
  }
}

RasterWorkers::Made RasterWorkers::make(Job job) const {
  Made made{.job = std::move(job)};
  try {
    made.texels.emplace(rasterise(made.job.graphic, made.job.scale), premultiplied_);
  } catch (...) {
    // An exception that left a helper's thread would end the program, so it travels with the
    // result.
    made.failure = std::current_exception();
  }
  return made;
}

}  // namespace platform
