/*
 * Drives the on-screen joypad with simulated fingers and checks the key events it sends and the
 * buttons it shows. The fixture starts the shell, sets the key map before the frames in which the
 * joypad is made, then records key events as text, "+a" for a press and "-a" for a release.
 */
#include "shell_test.h"

namespace shell {
namespace {

using testing::ElementsAre;

class Joypad : public ShellTest {
 protected:
  platform::Clip& boot_with(const std::string& map) {
    start();
    services().context.info.joyPadEnabled = "1";
    services().context.info.joyPadSettings = map;
    frames(48);
    runtime->stage->frame_rate = 24;
    for (const auto type : {platform::event::kKeyDown, platform::event::kKeyUp}) {
      runtime->stage->on(type, "test", [this](platform::Event& key) {
        // The braces append two characters, the sign and the key.
        keys +=
            {key.type == platform::event::kKeyDown ? '+' : '-', static_cast<char>(key.char_code)};
      });
    }
    return *services().joypads.instance;
  }

  std::string keys;
};

TEST_F(Joypad, AHeldDirectionRepeatsAndIsReleasedWhenTheDotJumpsAcross) {
  const platform::Vec2 centre = boot_with("W,S,A,D,K").get("cross").global_bounds().centre();
  EXPECT_EQ(runtime->stage->child_count(), 3) << "entry, wrapper and one joypad";
  runtime->input.finger_down(1, centre);
  runtime->input.finger_move(1, centre - platform::Vec2{500, 0});
  frames(2);
  runtime->input.finger_move(1, centre + platform::Vec2{500, 0});
  frames(1);
  runtime->input.finger_down(2, {660, 340});
  runtime->input.finger_up(1, centre);
  frames(2);
  // Two frames held left give "+a" twice. The jump presses d before it releases a, and k comes up
  // although the second finger is not lifted.
  EXPECT_EQ(keys, "+a+a+d-a+k-d-k");
}

TEST_F(Joypad, OnlyMappedButtonsShowAndTheProxyHidesItAll) {
  platform::Clip& joypad = boot_with("W,S,A,D,k,J, U,ENTER");
  std::vector<std::string> names;
  for (const auto& button : joypad.get("buttons").children()) names.push_back(button->name);
  // Of the four entries after the directions, two leave a button showing.
  EXPECT_THAT(names, ElementsAre("B", "R1"));
  services().qvapi.set("joypad", false);
  EXPECT_FALSE(joypad.on_stage());
  services().qvapi.set("joypad", true);
  EXPECT_TRUE(joypad.on_stage());
}

}  // namespace
}  // namespace shell
