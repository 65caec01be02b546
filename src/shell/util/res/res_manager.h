#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "shell/util/res/file_tree.h"
#include "shell/util/res/res_loader.h"

namespace shell {

/// Told of its queue whenever a load is about to go through it.
class IProgressClient {
 public:
  virtual ~IProgressClient() = default;
  virtual void listen(ResLoader& queue) = 0;
};

/// Makes a resource for a path.
using ResKind = std::function<Res::Ptr(const std::string& path)>;

struct ResRequest {
  std::string_view loaderName = ResLoaderNames::Double;
  /// Without one, the path's extension chooses the kind.
  ResKind resFactory;
  int numThreads = 2;
  /// Runs instead of `onComplete` when the resource is given up; that is logged in any case.
  std::function<void(Res&)> onFailure;
};

/// Every file that the shell loads goes through here, and stays in its cache.
class ResManager {
 public:
  explicit ResManager(Context& context);
  ResManager(const ResManager&) = delete;
  ResManager& operator=(const ResManager&) = delete;

  /// Put in front of relative paths.
  std::string rootPath;

  /// Calls back at once for a cached path.
  void getResAsync(std::string path, const std::function<void(Res&)>& onComplete,
                   const ResRequest& request = {});
  Res::Ptr getRes(const std::string& path);
  void addRes(Res::Ptr res);
  void removeRes(const std::string& path);
  void mark() { mark_ = markList.size(); }
  /// Releases what has been cached since `mark`, newest first.
  void removeToLastMark();

  /// The kind of a class derived from Res; its constructor gets `extras` after context and path.
  template <typename T, typename... Extras>
  ResKind kind(Extras... extras) {
    return [this, extras...](const std::string& path) {
      return std::make_shared<T>(context_, path, extras...);
    };
  }
  void mapResource(std::string_view extension, ResKind kind);
  /// Empty for an unknown extension.
  ResKind getResourceType(std::string_view path) const;
  std::string getAbsoluteURL(const std::string& path) const;

  /// The queue of a name, made on first use.
  ResLoader& getInstance(std::string_view name = ResLoaderNames::BlockUserOperation);
  /// Puts a queue under a name.
  void register_queue(std::string_view name, std::shared_ptr<ResLoader> queue);
  /// The client must outlive the manager.
  void addProgressClient(IProgressClient& client,
                         std::string_view loaderName = ResLoaderNames::Double);

  void addFile(const std::string& name, std::string bytes);
  const FileTree& files() const { return files_; }

 private:
  ResKind kind_of_extension(const std::string& extension) const;
  Res::Ptr create(const std::string& path, const ResKind& named_kind);
  void deliver_from_memory(const Res::Ptr& res);

  Context& context_;
  std::map<std::string, Res::Ptr> resList;
  std::vector<std::string> markList;
  std::size_t mark_ = 0;
  std::map<std::string, ResKind> kinds_;
  std::map<std::string, std::shared_ptr<ResLoader>, std::less<>> queues_;
  /// Replaced queues may still have loads under way.
  std::vector<std::shared_ptr<ResLoader>> replaced_queues_;
  std::map<std::string, IProgressClient*, std::less<>> clients_;
  FileTree files_;
  /// Files of the tree on their way to a caller.
  std::vector<Res::Ptr> from_memory_;
};

}  // namespace shell
