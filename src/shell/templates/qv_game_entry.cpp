#include "shell/templates/qv_game_entry.h"

#include "shell/templates/game_config.h"

namespace shell {
namespace {

constexpr double kBootRetryMs = 10;

bool in_app_dir(const Context& context, const std::string& name) {
  std::error_code ignored;
  return std::filesystem::exists(context.runtime.app_dir / name, ignored);
}

}  // namespace

AppBase::AppBase(Services& shell) : shell_(shell), context_(shell.context) {
  stop();
  context_.trace2("what is the problem?");
  context_.runtime.log.report_errors_to(
      [&context = context_](std::string_view error) { context.log_file.log(error); });
}

QVGameEntry::QVGameEntry(Services& shell, std::string intro)
    : AppBase(shell), videoClass(std::move(intro)) {
  on(platform::event::kAddedToStage, "start", [this] { start(); });
}

void QVGameEntry::start() {
  off(platform::event::kAddedToStage, "start");
  context_.stage().on("gameReady", "removeVideo", [this] {
    gameReady = true;
    removeVideo();
  });
  context_.screen.initialize(context_.stage());
  if (!context_.system.is_windows())
    shell_.tracker.initialize(context_.runtime.settings.get("analytics_id"));
  context_.info.isDebug = in_app_dir(context_, "ip.txt");
  if (videoClass.empty()) return;
  try {
    play_intro();
  } catch (const platform::Error& error) {
    context_.fail(error.what());
  }
}

void QVGameEntry::play_intro() {
  platform::Library& library = context_.runtime.library;
  videoObj = library.make(videoClass);
  onPreloadVideoLoaded();
  library.add_script(videoClass, videoObj->total_frames(), [this](Clip&) { end_intro(); });

  videoContainer = std::make_shared<Clip>();
  videoContainer->name = "videoContainer";
  videoContainer->add_child(*videoObj);
  context_.stage().add_child(*videoContainer);
  centre_intro();
  // A desktop may give the window its real size only after it has opened.
  context_.stage().on(platform::event::kResize, "intro", [this] {
    context_.screen.initialize(context_.stage());
    centre_intro();
  });
}

void QVGameEntry::centre_intro() {
  videoContainer->set_position({(context_.screen.STAGE_WIDTH - videoContainer->width()) / 2,
                                (context_.screen.STAGE_HEIGHT - videoContainer->height()) / 2});
}

void QVGameEntry::end_intro() {
  // From here on the scale mode is the wrapper's.
  context_.stage().off(platform::event::kResize, "intro");
  videoObj->stop();
  animationEnd = true;
  if (gameReady) removeVideo();
  onVideoLastFrame();
}

void QVGameEntry::boot(const std::string& resTxt) {
  if (total_frames() == 2 && frame() == 1) {
    goto_and_stop(2);
    return context_.scheduler.setTimeout(kBootRetryMs, [this, resTxt] { boot(resTxt); });
  }
  context_.trace("cannot use settimeout?");
  if (resTxt.empty() || !in_app_dir(context_, resTxt)) return create_wrapper();
  preload(resTxt);
}

void QVGameEntry::preload(const std::string& resTxt) {
  const auto loaded = [this](Res& list) {
    const int error_code = dynamic_cast<GameConfig&>(list).errorCode;
    if (error_code == 0) return boot();
    context_.debug("error occured when loading resources:" + std::to_string(error_code));
  };
  shell_.resources.getResAsync(resTxt, loaded,
                               {.loaderName = ResLoaderNames::DoubleThreading,
                                .resFactory = shell_.resources.kind<GameConfig>(&shell_.resources),
                                .onFailure = [this](Res&) { boot(); }});
}

void QVGameEntry::create_wrapper() {
  try {
    context_.stage().add_child(*context_.domain.create("frame02"));
  } catch (const platform::Error& error) {
    context_.fail(error.what());
  }
}

void QVGameEntry::removeVideo() {
  if (!animationEnd || !videoContainer->parent()) return;
  videoContainer->remove_from_parent();
  videoObj->remove_from_parent();
  videoObj.reset();
  const std::string& id = context_.info.managedID();
  shell_.analysis.setAnalytics(id, id + ".analysis");
}

}  // namespace shell
