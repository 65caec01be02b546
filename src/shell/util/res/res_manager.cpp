#include "shell/util/res/res_manager.h"

#include "shell/util/res/formats.h"
#include "shell/util/strings.h"

namespace shell {
namespace {

std::string extension_of(std::string_view path) {
  const std::size_t dot = path.rfind('.');
  return dot == std::string_view::npos ? "" : std::string(path.substr(dot + 1));
}

}  // namespace

ResManager::ResManager(Context& context) : context_(context) {
  for (const auto extension : {"swf", "swc"}) mapResource(extension, kind<LibRes>());
  for (const auto extension : {"png", "jpg", "gif"}) mapResource(extension, kind<ImageRes>());
}

void ResManager::getResAsync(std::string path, const std::function<void(Res&)>& onComplete,
                             const ResRequest& request) {
  if (const Res::Ptr cached = getRes(path)) return onComplete(*cached);
  const bool in_memory = files_.contains(path);
  if (!in_memory) path = getAbsoluteURL(path);

  ResLoader& queue = getInstance(request.loaderName);
  if (const auto client = clients_.find(request.loaderName); client != clients_.end()) {
    client->second->listen(queue);
  }
  const Res::Ptr res = create(path, request.resFactory);
  res->caller_listener = [this, onComplete, onFailure = request.onFailure](Res& loaded,
                                                                           ResEvent event) {
    const bool failed = event == ResEvent::REJECTED || loaded.state == ResState::Error;
    if (!failed && event != ResEvent::COMPLETE) return;
    loaded.caller_listener = nullptr;
    if (!failed) return onComplete(loaded);
    context_.trace2("gave up " + loaded.url + ": " + loaded.error);
    if (onFailure) onFailure(loaded);
  };

  if (in_memory) return deliver_from_memory(res);
  context_.trace("url request: " + res->path);
  queue.addRes(res);
  queue.start(request.numThreads);
}

// The manager stands in for the queue: it keeps the resource alive, and caches only a sound one.
void ResManager::deliver_from_memory(const Res::Ptr& res) {
  from_memory_.push_back(res);
  res->queue_listener = [this](Res& loaded, ResEvent event) {
    if (event == ResEvent::COMPLETE) addRes(loaded.shared_from_this());
    if (event == ResEvent::COMPLETE || event == ResEvent::REJECTED)
      std::erase(from_memory_, loaded.shared_from_this());
  };
  res->complete(files_.bytes_of(res->path));
}

Res::Ptr ResManager::getRes(const std::string& path) {
  auto cached = resList.find(path);
  if (cached == resList.end() && !files_.contains(path))
    cached = resList.find(getAbsoluteURL(path));
  if (cached == resList.end()) return nullptr;
  cached->second->markAsVisited();
  return cached->second;
}

void ResManager::addRes(Res::Ptr res) {
  markList.push_back(res->path);
  resList[markList.back()] = std::move(res);
}

void ResManager::removeRes(const std::string& path) {
  const auto cached = resList.find(path);
  if (cached != resList.end() && cached->second->dispose()) resList.erase(path);
}

void ResManager::removeToLastMark() {
  while (markList.size() > mark_) {
    const std::string path = std::move(markList.back());
    markList.pop_back();
    removeRes(path);
  }
}

void ResManager::mapResource(std::string_view extension, ResKind kind) {
  kinds_[lower_case(extension)] = std::move(kind);
}

ResKind ResManager::getResourceType(std::string_view path) const {
  return kind_of_extension(lower_case(extension_of(path)));
}

std::string ResManager::getAbsoluteURL(const std::string& path) const {
  return has_scheme(path) ? path : rootPath + path;
}

ResLoader& ResManager::getInstance(std::string_view name) {
  if (!queues_.contains(name)) {
    register_queue(name, std::make_shared<ResLoader>(std::string(name),
                                                     std::bind_front(&ResManager::addRes, this)));
  }
  return *queues_.find(name)->second;
}

void ResManager::register_queue(std::string_view name, std::shared_ptr<ResLoader> queue) {
  queues_[std::string(name)].swap(queue);
  if (queue) replaced_queues_.push_back(std::move(queue));
}

void ResManager::addProgressClient(IProgressClient& client, std::string_view loaderName) {
  clients_[std::string(loaderName)] = &client;
}

void ResManager::addFile(const std::string& name, std::string bytes) {
  context_.trace("addfile:" + name);
  files_.addFile(name, std::move(bytes));
}

ResKind ResManager::kind_of_extension(const std::string& extension) const {
  const auto found = kinds_.find(extension);
  return found == kinds_.end() ? nullptr : found->second;
}

Res::Ptr ResManager::create(const std::string& path, const ResKind& named_kind) {
  try {
    if (named_kind) return named_kind(path);
  } catch (const std::exception& error) {
    context_.trace(path + ": " + error.what());
  }
  const ResKind usual_kind = kind_of_extension(extension_of(path));
  return (usual_kind ? usual_kind : kind<Res>())(path);
}

}  // namespace shell
