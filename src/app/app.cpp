/*
 * Joins the runtime, the keyboard and the shell, and builds the game when the shell calls back
 * through create_game().
 */
#include "app/app.h"

namespace app {

App::App(platform::Log& log, platform::RuntimeOptions options, platform::Painter& painter)
    : runtime_(log, std::move(options)),
      keyboard_(runtime_, [this] { return sticks_armed() ? &root_->game() : nullptr; }),
      shell_(runtime_, platform::make_desktop_device(runtime_),
             std::bind_front(&App::create_game, this)) {
  runtime_.painter = &painter;
}

// The painter may still be drawing the art, which goes with the runtime.
App::~App() { runtime_.painter->forget_plan(); }

platform::ClipPtr App::create_game(std::function<void()> show_ad) {
  const auto root = game::GameRoot::create(runtime_, std::move(show_ad));
  // Until this is set sticks_armed() is false, which keeps the keyboard's callback from going
  // through a null root_.
  root_ = root.get();
  return root;
}

bool App::sticks_armed() const {
  const platform::Clip* area = root_ ? root_->find("ovladanie.drago") : nullptr;
  return area && area->parent()->visible() && area->listeners().has(platform::event::kTouchBegin) &&
         runtime_.stage->frames_run();
}

}  // namespace app
