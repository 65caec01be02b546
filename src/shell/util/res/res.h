#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "shell/context.h"

namespace shell {

enum class ResState { Idle = 1, LoadInProgress, LoadComplete, Error };

enum class ResEvent {
  START,
  PROGRESS,
  COMPLETE,
  /// The content didn't arrive; another attempt may bring it.
  IO_ERROR,
  /// It may not be loaded, or is not what it should be; another attempt won't help.
  REJECTED,
  DISPOSE
};

/// A file of the application package or of a server, as raw bytes; also the base of the kinds that
/// make something of them.
class Res : public std::enable_shared_from_this<Res> {
 public:
  using Ptr = std::shared_ptr<Res>;
  using Listener = std::function<void(Res&, ResEvent)>;

  /// `path` is in its absolute form, unless it names a file in memory.
  Res(Context& context, std::string path);
  virtual ~Res() = default;

  /// Its key in the cache.
  const std::string path;
  /// Where it is fetched from.
  const std::string url;
  ResState state = ResState::Idle;
  bool cacheable = true;
  /// Attempts made, less one.
  int retired = -1;
  int numVisited = 0;
  double lastVisited = 0;
  std::string data;
  std::size_t bytesLoaded = 0, bytesTotal = 0;
  /// Why the last attempt failed.
  std::string error;

  /// The queue that loads it hears of each event before the caller does.
  Listener queue_listener;
  Listener caller_listener;

  std::string extension() const { return path.substr(std::min(path.rfind('.'), path.size())); }
  void startLoad();
  /// Takes these bytes for its content, at the next frame tick.
  void complete(std::string bytes);
  void markAsVisited();
  /// True when it may leave the cache.
  virtual bool dispose();

 protected:
  /// Makes the kind's product of `data`, and sooner or later calls `finish` or `reject`. An
  /// exception rejects.
  virtual void build();
  void finish() { raise(ResEvent::COMPLETE); }
  void reject(std::string why) { fail(ResEvent::REJECTED, std::move(why)); }
  /// Wraps a callback so that it does nothing once the resource is gone.
  template <typename Call>
  auto while_alive(Call call) {
    return [weak = weak_from_this(), call](auto&&... arguments) {
      if (const Ptr alive = weak.lock()) call(arguments...);
    };
  }

  Context& context_;

 private:
  void read_local_file();
  void arrive(std::string bytes);
  void fail(ResEvent event, std::string why);
  void raise(ResEvent event);

  platform::HttpRequest request_;
};

/// Whether a path begins with a scheme, as "http://x" and "c:/x" do.
bool has_scheme(std::string_view path);

}  // namespace shell
