#include "shell/util/res/res.h"

#include "platform/core/error.h"
#include "platform/storage/files.h"

namespace shell {

Res::Res(Context& context, std::string path)
    : path(std::move(path)), url(this->path), context_(context) {
  markAsVisited();
}

void Res::startLoad() {
  if (has_scheme(url)) {
    request_ = context_.runtime.http->get(
        url, while_alive([this](const platform::HttpResponse& reply) {
          reply.ok() ? arrive(reply.body) : fail(ResEvent::IO_ERROR, reply.error);
        }));
  } else {
    context_.scheduler.callLater(while_alive([this] { read_local_file(); }));
  }
  ++retired;
  state = ResState::LoadInProgress;
  raise(ResEvent::START);
}

void Res::complete(std::string bytes) {
  state = ResState::LoadInProgress;
  context_.scheduler.callLater(while_alive([this, bytes = std::move(bytes)] { arrive(bytes); }));
}

void Res::markAsVisited() {
  ++numVisited;
  lastVisited = context_.runtime.clock.now_ms();
}

bool Res::dispose() {
  raise(ResEvent::DISPOSE);
  return true;
}

void Res::build() {
  state = ResState::LoadComplete;
  finish();
}

void Res::read_local_file() {
  std::filesystem::path file;
  try {
    file = platform::path_within(context_.runtime.app_dir, url);
  } catch (const platform::Error& refusal) {
    return reject(refusal.what());
  }
  std::string bytes;
  try {
    bytes = platform::read_file(file);
  } catch (const platform::Error& failure) {
    return fail(ResEvent::IO_ERROR, failure.what());
  }
  arrive(std::move(bytes));
}

void Res::arrive(std::string bytes) {
  data = std::move(bytes);
  bytesLoaded = bytesTotal = data.size();
  raise(ResEvent::PROGRESS);
  try {
    build();
  } catch (const std::exception& failure) {
    reject(failure.what());
  }
}

void Res::fail(ResEvent event, std::string why) {
  state = ResState::Idle;
  error = std::move(why);
  raise(event);
}

// Copies, as a listener may detach itself; guarded, so that its error isn't taken for the
// content's.
void Res::raise(ResEvent event) {
  const Ptr alive = shared_from_this();
  for (const Listener& listener : {queue_listener, caller_listener}) {
    if (listener) context_.runtime.log.guard([&] { listener(*this, event); });
  }
}

bool has_scheme(std::string_view path) {
  const auto in_scheme = [](unsigned char letter) {
    return std::isalnum(letter) || letter == '_' || letter == '-';
  };
  const auto colon =
      static_cast<std::size_t>(std::ranges::find_if_not(path, in_scheme) - path.begin());
  if (colon == 0 || colon == path.size() || path[colon] != ':') return false;
  const std::size_t after_slashes = path.find_first_not_of('/', colon + 1);
  return after_slashes != std::string_view::npos && after_slashes > colon + 1 &&
         after_slashes <= colon + 4;
}

}  // namespace shell
