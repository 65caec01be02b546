#pragma once

#include <string_view>

#include "platform/runtime.h"

namespace platform {

/// A clip laid over the whole app while this lives. As on a phone, the app beneath loses the focus
/// and stands still.
class Cover {
 public:
  Cover(Runtime& runtime, std::string_view class_name)
      : runtime_(runtime), clip_(runtime.library.make(class_name)) {
    runtime_.stage->add_child(*clip_);
    runtime_.stage->invalidate();
    if (runtime_.stage->covers++ == 0) runtime_.input.cover_changed();
  }
  Cover(const Cover&) = delete;
  Cover& operator=(const Cover&) = delete;
  ~Cover() { lift(); }

  /// Takes it away, and gives the app the focus back.
  void close() {
    if (lift()) runtime_.input.cover_changed();
  }
  bool open() const { return clip_->on_stage(); }
  Clip& clip() const { return *clip_; }

 private:
  bool lift() {
    if (!open()) return false;
    clip_->remove_from_parent();
    runtime_.stage->invalidate();
    return --runtime_.stage->covers == 0;
  }

  Runtime& runtime_;
  ClipPtr clip_;
};

}  // namespace platform
