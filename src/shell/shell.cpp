/*
 * Wires the services, the named classes and the stage together. The constructor registers the
 * factories for frame02 and the game's root, prepares the screen and adds the entry clip; the
 * destructor empties the stage before the services go.
 */
#include "shell/shell.h"

#include "shell/api/sdk_api.h"
#include "shell/frame02.h"
#include "shell/templates/target_entry.h"

namespace shell {
namespace {

/// The app's document object.
class qvsdk_QXMain : public TargetEntry {
 public:
  static constexpr char video[] = "intro";

  explicit qvsdk_QXMain(Services& shell) : TargetEntry(shell, video) {}
};

}  // namespace

Shell::Shell(platform::Runtime& runtime, platform::Device device, GameClass game)
    : services_(std::make_unique<Services>(runtime, std::move(device))) {
  Services& shell = *services_;
  // The factories hold a reference to the services, which live on the heap and keep their address
  // for as long as the Shell owns them.
  shell.context.linked_classes = {
      {"frame02", [&shell] { return std::make_shared<frame02>(shell); }},
      {"GameRoot", [&shell, game = std::move(game)] { return game([&shell] { showAD(shell); }); }}};
  shell.context.screen.initialize(*runtime.stage);
  runtime.stage->add_child(*runtime.library.make<qvsdk_QXMain>("qvsdk_QXMain", shell));
}

// What is on the stage refers to the services, so it goes first.
Shell::~Shell() {
  platform::Runtime& runtime = services_->context.runtime;
  runtime.log.report_errors_to({});
  while (runtime.stage->child_count() > 0) runtime.stage->children().back()->remove_from_parent();
}

}  // namespace shell
