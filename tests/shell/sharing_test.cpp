#include "platform/storage/files.h"
#include "shell_test.h"

namespace shell {
namespace {

using platform::Picture;
using Sharing = ShellTest;

// Claims support for everything and keeps only the width of each posted picture. `online` changes
// only when a test sets it; `log_in` does nothing.
struct FakeExtension : platform::ShareExtension {
  bool supported() const override { return true; }
  void create() override {}
  bool facebook_supported() const override { return true; }
  void init_facebook(const std::string&, const std::string&) override {}
  bool logged_in() const override { return online; }
  void log_in(const std::string&) override {}
  void post_photo(const std::string&, const Picture& picture) override {
    posted_widths.push_back(picture.width);
  }

  bool online = false;
  std::vector<int> posted_widths;
};

TEST_F(Sharing, TheAlertTellsWhetherThePictureWasSaved) {
  // Both variables have to be settled before anything is saved, so that the folder and its
  // configuration are looked up in the temporary directory.
  setenv("HOME", folder.path().c_str(), 1);
  unsetenv("XDG_CONFIG_HOME");
  boot();
  const auto save = [this] {
    services().qvapi.call("saveToLocal");
    const auto alert = runtime->stage->children().back();
    tap(alert->get("button0"));
    return alert->get_text("message").text();
  };
  // A plain file with the folder's name keeps the folder from being made, so the first save fails.
  // The configuration written next leads the second save to `Bilder`, which does not exist yet.
  write("Pictures", "a file is in the way");
  EXPECT_THAT(save(), testing::HasSubstr("could not be saved"));
  write(".config/user-dirs.dirs", "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n");
  EXPECT_THAT(save(), testing::HasSubstr("has been saved"));
  const auto file = std::filesystem::directory_iterator(folder.path() / "Bilder")->path();
  EXPECT_EQ(Picture::decode(platform::read_file(file)).width, 800);
}

TEST_F(Sharing, APictureThatWaitsForTheLoginIsPostedOnceAndEachCopyFits) {
  equip = [](platform::Device& device) { device.share = std::make_unique<FakeExtension>(); };
  boot();
  auto& extension = static_cast<FakeExtension&>(*services().context.device.share);
  ShareUtil& share = services().share;
  share.initialize("shell/promotion#closeButton_png", "shell/promotion#closeButton_png");
  share.snap(Picture::filled(100, 100));
  share.share();
  // Cancelling drops the waiting picture: the login that follows posts nothing, and no width for
  // the 100 by 100 picture appears below.
  extension.listener({platform::ShareEvent::Kind::kLoginCancelled});
  extension.online = true;
  extension.listener({platform::ShareEvent::Kind::kLoggedIn});

  extension.online = false;
  share.snap(Picture::filled(800, 480));
  share.share();
  extension.online = true;
  // The second event finds nothing left to post.
  for (int login = 0; login < 2; ++login)
    extension.listener({platform::ShareEvent::Kind::kLoggedIn});
  // Already online, so this picture needs no login event. The posted copies are smaller than the
  // originals: 800 becomes 480 and 1600 becomes 960.
  share.snap(Picture::filled(1600, 960));
  share.share();
  EXPECT_THAT(extension.posted_widths, testing::ElementsAre(480, 960));
}

}  // namespace
}  // namespace shell
