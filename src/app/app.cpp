#include "app/app.h"

namespace app {

App::App(platform::Log& log, platform::RuntimeOptions options, platform::Painter& painter)
    : runtime_(log, std::move(options)), keyboard_(runtime_, [this] { return sticks_armed(); }) {
  runtime_.painter = &painter;
  root_ = game::GameRoot::create(runtime_, [] {});
  runtime_.stage->frame_rate = 60;
  runtime_.stage->add_child(*root_);
}

bool App::sticks_armed() const {
  const platform::Clip* area = root_ ? root_->find("ovladanie.drago") : nullptr;
  return area && area->parent()->visible() && area->listeners().has(platform::event::kTouchBegin) &&
         runtime_.stage->frames_run();
}

}  // namespace app
