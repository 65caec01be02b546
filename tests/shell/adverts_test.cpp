/*
 * Boots the shell against a fake advert server and checks which banners and interstitials reach
 * the stage. The server's reply must be in place before the boot, as the boot is what asks for it;
 * frames then pass so that adverts can appear. The last test takes another way in: it sets the
 * provider in the app's info and uses no server.
 */
#include <fmt/core.h>

#include "shell/api/sdk_api.h"
#include "shell_test.h"

namespace shell {
namespace {

class Advertising : public ShellTest {
 protected:
  void boot_with(std::string_view entry) {
    // Doubled braces are fmt's escapes: an entry of "a": 1 becomes {"result": [{"a": 1}]}.
    boot_on_reply(fmt::format(R"({{"result": [{{{}}}]}})", entry));
  }
  void boot_on_reply(const std::string& reply) {
    serve({"ad_server", "ad_server_cn"});
    server.reply("/ad/get-app-ad.php", reply);
    boot();
  }
  /// Whether a request brings an interstitial, which is then dismissed.
  bool request_shows() {
    showAD(services());
    frames(14);
    platform::Clip* close = on_stage("advert_interstitial.close");
    // Closing it keeps this interstitial from being counted again for the next request. After the
    // tap the pointer is only compared with null, since the clip may be gone.
    if (close) tap(*close);
    frames(6);
    return close != nullptr;
  }
};

TEST_F(Advertising, InterstitialsArePacedByTheirShare) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"100", "yyyy"}, {R"(" 50%")", "nyyy"}, {R"("34")", "nnyy"}, {R"("x")", "nnnn"}};
  for (const auto& [share, expected] : cases) {
    // The share goes in as raw JSON, so the cases cover a bare number as well as strings with
    // spaces, a percent sign or no number at all.
    boot_with(fmt::format(R"("adtype": "ADMOB", "bannerKey": "k", "bannerPercent": "1",
                             "interstitialKey": "i", "interstitialPercent": {})",
                          share));
    std::string shown;
    for (int request = 0; request < 4; ++request) shown += request_shows() ? 'y' : 'n';
    // The patterns fit a sum that grows by the share and shows from 100 on, without starting over:
    // 34 gives 34, 68, 102, 136, so "nnyy".
    EXPECT_EQ(shown, expected) << share;
    EXPECT_FALSE(on_stage("advert_banner"));
  }
  // The ampersand in the system's name is sent as %26, or it would end the `o` parameter early.
  EXPECT_EQ(server.requests()[0].target, "/ad/get-app-ad.php?i=128&o=Linux%206%267&l=en&v=1.0");
}

TEST_F(Advertising, TheLanguageChoosesTheNetworkAndOnlyAdMobAddsAnInterstitialToItsBanner) {
  const std::tuple<std::string, std::string, bool, bool> cases[] = {
      {"en", "ADMOB", true, true},
      {"zh-CN", "BAIDU", true, false},
      {"zh-TW", "BAIDU", false, false}};
  for (const auto& [code, network, banner, interstitial] : cases) {
    language = code;
    boot_with(fmt::format(
        R"("adtype": "{}", "bannerKey": "k", "bannerPercent": 2, "interstitialKey": "i")",
        network));
    EXPECT_EQ(on_stage("advert_interstitial") != nullptr, interstitial) << code;
    ASSERT_EQ(on_stage("advert_banner") != nullptr, banner) << code;
    // Without a banner there is no clip whose position could be read.
    if (!banner) continue;
    EXPECT_EQ(on_stage("advert_banner")->position(), (platform::Vec2{240, 0}));
  }
}

TEST_F(Advertising, BadRepliesShowNothingAndFreeTheirSlot) {
  for (
      const std::string reply :
      {"<html>", "[]", "{}", R"({"result": [7, null]})",
       R"({"errorCode": 3, "result": [{"adtype": "ADMOB", "bannerKey": "k", "bannerPercent": 9}]})"}) {
    boot_on_reply(reply);
    // The request comes first and lets frames pass, so the banner is looked for after those. The
    // last reply holds a usable entry, but its error code rules it out.
    EXPECT_FALSE(request_shows() || on_stage("advert_banner")) << reply;
    EXPECT_EQ(services().resources.getInstance("DoubleThreading").state, ResLoaderState::Idle)
        << reply;
  }
}

TEST_F(Advertising, BaitongNeedsNoServerAndIgnoresTheBannerSwitch) {
  start();
  services().context.info.AD_provider = "baitong";
  // Set between the start and the first frames, so that the shell finds these values when it gets
  // to its adverts.
  services().context.info.adPosition = "NONE-NONE";
  frames(72);
  ASSERT_TRUE(on_stage("advert_banner"));
  EXPECT_EQ(on_stage("advert_banner")->position(), (platform::Vec2{240, 430}));
  EXPECT_FALSE(request_shows());
}

}  // namespace
}  // namespace shell
