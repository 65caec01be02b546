#pragma once

#include <functional>
#include <string>
#include <vector>

#include "shell/util/res/res.h"

namespace shell {

namespace ResLoaderNames {
inline constexpr std::string_view Double = "double";
inline constexpr std::string_view DoubleThreading = "DoubleThreading";
inline constexpr std::string_view BlockUserOperation = "BlockUserOperation";
inline constexpr std::string_view Background = "Background";
}  // namespace ResLoaderNames

enum class ResLoaderState { Idle = 1, Busy };

/// A queue that runs a few loads at a time and tries each up to three times.
class ResLoader {
 public:
  static constexpr int DefaultThreads = 1;
  static constexpr int DefaultMaxRetires = 1;

  /// `cache` gets each resource that completes.
  ResLoader(std::string name, std::function<void(Res::Ptr)> cache)
      : name(std::move(name)), cache_(std::move(cache)) {}

  const std::string name;
  ResLoaderState state = ResLoaderState::Idle;
  /// Hear of each start and progress, of each resource given up (IO_ERROR) and, without a resource,
  /// of the queue's completion.
  std::vector<std::function<void(ResEvent, const Res*)>> listeners;

  void addRes(Res::Ptr res);
  /// `threads` is how many loads may run at once.
  void start(int threads = DefaultThreads);
  void loadNext();
  void reset();

  int threadsIdle() const { return threadsMax - threadsRunning; }
  int resTotal() const { return static_cast<int>(resList.size()); }
  Res::Ptr getIdleRes() const;
  Res::Ptr getSamePathRes(std::string_view path) const;

 private:
  void hear(Res& res, ResEvent event);
  void count_as_finished(Res& res);
  void check();
  void raise(ResEvent event, const Res* res) const;

  std::function<void(Res::Ptr)> cache_;
  std::vector<Res::Ptr> resList;
  std::vector<Res::Ptr> resLoadingList;
  int threadsMax = 0;
  int threadsRunning = 0;
  int resLoaded = 0;
  int maxRetires = DefaultMaxRetires;
};

}  // namespace shell
