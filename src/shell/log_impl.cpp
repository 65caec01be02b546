#include "shell/log_impl.h"

#include "platform/device/system_info.h"
#include "platform/display/stage.h"

namespace shell {
namespace {

constexpr int kMirroredLines = 399;

}  // namespace

// Lines end in CR: one inside outside text would start a forged line.
void LogImpl::log(std::string_view text) {
  const std::string line = platform::printable(text) + '\r';
  if (!streamOpen) open();
  if (!failedToOpen) fs << line << std::flush;
  if (tf) mirror(line);
}

void LogImpl::setGUIOutput(std::shared_ptr<platform::TextField> field) {
  tf = std::move(field);
  platform::TextStyle style = tf->style();
  if (style.width == 0) style.width = platform::kDesignSize.x;
  tf->set_style(style);
}

std::string LogImpl::getFormattedDateTime() { return platform::today(); }

void LogImpl::open() {
  streamOpen = true;
  const auto file = base_folder_ / "log" / getFormattedDateTime() / "lumo-log.txt";
  std::error_code ignored;
  std::filesystem::create_directories(file.parent_path(), ignored);
  fs.open(file, append_ ? std::ios::app : std::ios::trunc);
  failedToOpen = !fs;
  if (failedToOpen) debug_.write(file.string() + ": cannot be written; logging goes on without it");
}

void LogImpl::mirror(std::string_view line) {
  std::string text = tf->text() + std::string(line);
  for (auto lines = std::ranges::count(text, '\r'); lines > kMirroredLines; --lines) {
    text.erase(0, text.find('\r') + 1);
  }
  tf->set_text(std::move(text));
  // A field with a window is a viewport: it slides so that its last line shows.
  if (const auto view = tf->window()) {
    const double top = std::max(0.0, bounds_of(tf->graphic()).bottom() - view->height);
    tf->set_y(tf->y() + view->y - top);
    tf->set_window(platform::Rect{view->x, top, view->width, view->height});
  }
}

}  // namespace shell
