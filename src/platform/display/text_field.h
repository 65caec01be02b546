/*
 * Shows a constant Text that is replaced whole whenever its string or style changes.
 */
#pragma once

#include <string>

#include "platform/display/display_object.h"

namespace platform {

/// A display object that shows a text.
class TextField : public DisplayObject {
 public:
  explicit TextField(Text text = {}) { show(std::move(text)); }

  const std::string& text() const { return shown_->string; }
  const TextStyle& style() const { return shown_->style; }
  void set_text(std::string text) { show({std::move(text), style()}); }
  void set_style(TextStyle style) { show({text(), std::move(style)}); }

 private:
  // An equal text stops here, before set_graphic. The constructor's call finds shown_ null and
  // fills it, so text() and style() can rely on it.
  void show(Text text) {
    if (shown_ && *shown_ == text) return;
    shown_ = std::make_shared<const Text>(std::move(text));
    set_graphic(shown_);
  }

  std::shared_ptr<const Text> shown_;
};

}  // namespace platform
