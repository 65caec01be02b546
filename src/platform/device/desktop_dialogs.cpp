/*
 * Draws alerts inside the app's own window and hands web addresses to the user's browser. Alerts
 * wait in a queue whose front one is on screen: show_first() fills a cover with it, and answer()
 * takes it off, puts up the next and then tells the caller which button was pressed. A cover
 * therefore stands exactly while the queue holds something, which alert() relies on when it
 * decides whether to show at once.
 */
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <deque>
#include <thread>

#include "platform/device/cover.h"
#include "platform/device/desktop.h"
#include "platform/display/text_field.h"

namespace platform {
namespace {

class DesktopDialogs : public Dialogs {
 public:
  explicit DesktopDialogs(Runtime& runtime) : runtime_(runtime) {}

  void alert(const std::string& title, const std::string& message,
             const std::vector<std::string>& buttons, std::function<void(int)> answered) override {
    alerts_.push_back({title, message, buttons, std::move(answered)});
    // A longer queue already has an alert on screen; answer() brings up this one in its turn.
    if (alerts_.size() == 1) show_first();
  }

  void open_store_page(const std::string& app_id) override {
    runtime_.log.write("no app store here; not opened: " + app_id);
  }

  // The address is one argument of the program, and never passes through a command shell.
  void open_in_browser(const std::string& url) override {
    if (!is_web_address(url)) return runtime_.log.write("not a web address; not opened: " + url);
    // The argument array takes pointers to mutable characters, hence the local copies.
    std::string program = "xdg-open";
    std::string address = url;
    char* const arguments[] = {program.data(), address.data(), nullptr};
    pid_t child = 0;
    // posix_spawnp returns the error number itself, so errno isn't consulted.
    if (const int error =
            posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ)) {
      return runtime_.log.write("cannot start xdg-open: " + std::string(std::strerror(error)));
    }
    // Waiting keeps the finished child from staying behind as a zombie, and the thread keeps that
    // wait from blocking the app.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
  }

 private:
  struct Alert {
    std::string title;
    std::string message;
    std::vector<std::string> buttons;
    std::function<void(int)> answered;
  };

  void show_first() {
    const Alert& alert = alerts_.front();
    // The count also picks the clip's frame: two buttons stop it on frame 2. Buttons past the
    // second are not shown.
    const int count = std::min(static_cast<int>(alert.buttons.size()), 2);
    Clip& clip = cover_.emplace(runtime_, "alert").clip();
    clip.goto_and_stop(count);
    clip.get_text("title").set_text(alert.title);
    clip.get_text("message").set_text(alert.message);
    for (int index = 0; index < count; ++index) {
      Clip& button = clip.get("button" + std::to_string(index));
      button.get_text("caption").set_text(alert.buttons[index]);
      button.hand_cursor = true;
      button.on(event::kClick, "answer", [this, index] { answer(index); });
    }
    // The back key is the last button: "cancel", or the only one.
    clip.on(event::kKeyDown, "answer", [this, count](Event& key) {
      key.stopped = true;
      if (key.key_code == kBackKey) answer(count - 1);
    });
    runtime_.stage->focus = shared(clip);
  }

  void answer(int index) {
    // The callback is taken out before its alert is destroyed and runs last, so an alert that it
    // raises meets a settled queue.
    const auto answered = std::move(alerts_.front().answered);
    alerts_.pop_front();
    cover_->close();
    if (!alerts_.empty()) show_first();
    if (answered) answered(index);
  }

  Runtime& runtime_;
  /// The first is showing.
  std::deque<Alert> alerts_;
  std::optional<Cover> cover_;
};

}  // namespace

std::unique_ptr<Dialogs> make_desktop_dialogs(Runtime& runtime) {
  return std::make_unique<DesktopDialogs>(runtime);
}

}  // namespace platform
