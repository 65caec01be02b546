#include "shell/util/res/res_loader.h"

namespace shell {

void ResLoader::addRes(Res::Ptr res) {
  res->queue_listener = std::bind_front(&ResLoader::hear, this);
  resList.push_back(std::move(res));
}

void ResLoader::start(int threads) {
  threadsMax = threads;
  if (resList.empty()) return raise(ResEvent::COMPLETE, nullptr);
  loadNext();
}

void ResLoader::loadNext() {
  state = ResLoaderState::Busy;
  while (threadsIdle() > 0) {
    const Res::Ptr res = getIdleRes();
    if (!res) break;
    ++threadsRunning;
    resLoadingList.push_back(res);
    if (const Res::Ptr twin = threadsMax == 1 ? getSamePathRes(res->path) : nullptr) {
      res->complete(twin->data);
    } else {
      res->startLoad();
    }
    if (res->bytesTotal > 0) raise(ResEvent::PROGRESS, res.get());
  }
}

void ResLoader::reset() {
  maxRetires = DefaultMaxRetires;
  threadsRunning = threadsMax = resLoaded = 0;
  for (const Res::Ptr& res : resList) res->queue_listener = nullptr;
  resList.clear();
  resLoadingList.clear();
  state = ResLoaderState::Idle;
}

Res::Ptr ResLoader::getIdleRes() const {
  const auto idle = std::ranges::find(resList, ResState::Idle, &Res::state);
  return idle == resList.end() ? nullptr : *idle;
}

Res::Ptr ResLoader::getSamePathRes(std::string_view path) const {
  const auto same = std::ranges::find_if(resList, [path](const Res::Ptr& res) {
    return !path.empty() && res->cacheable && res->path == path &&
           res->state == ResState::LoadComplete;
  });
  return same == resList.end() ? nullptr : *same;
}

void ResLoader::hear(Res& res, ResEvent event) {
  if (event == ResEvent::DISPOSE) return;
  if (event == ResEvent::START || event == ResEvent::PROGRESS) return raise(event, &res);
  --threadsRunning;
  if (event == ResEvent::COMPLETE) {
    count_as_finished(res);
    cache_(res.shared_from_this());
  } else if (event == ResEvent::REJECTED || res.retired > maxRetires) {
    count_as_finished(res);
    res.state = ResState::Error;
    raise(ResEvent::IO_ERROR, &res);
  }
  check();
}

void ResLoader::count_as_finished(Res& res) {
  std::erase(resLoadingList, res.shared_from_this());
  res.queue_listener = nullptr;
  ++resLoaded;
}

// Reset first, so that a listener may fill the queue again.
void ResLoader::check() {
  if (resLoaded < resTotal()) return loadNext();
  reset();
  raise(ResEvent::COMPLETE, nullptr);
}

void ResLoader::raise(ResEvent event, const Res* res) const {
  for (const auto& listener : std::vector(listeners)) listener(event, res);
}

}  // namespace shell
