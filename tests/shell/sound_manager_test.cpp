/*
 * Gives the sound manager and the request queue their orders and reads from the mixer what is
 * really playing. The manager plays nothing before `initialize`, so each test calls that first,
 * apart from the one that checks this very rule.
 */
#include "shell_test.h"

namespace shell {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Sounds = ShellTest;

const SoundSpec kRoar{SoundSpec::Library{"roar_zvuk"}};

TEST_F(Sounds, TheAmbientFollowsFocusAndMuteOnceThereIsAnInstance) {
  boot();
  SoundManager& sounds = services().sounds;
  const SoundSpec tune{runtime->mixer.sound("melodia1")};
  sounds.playAmbient(tune);
  EXPECT_THAT(runtime->mixer.playing(), IsEmpty());

  sounds.initialize();
  sounds.playAmbient(tune);
  // Losing the focus silences the ambient sound, and regaining it brings the sound back without
  // another `playAmbient`.
  runtime->input.set_active(false);
  EXPECT_THAT(runtime->mixer.playing(), IsEmpty());
  runtime->input.set_active(true);
  EXPECT_EQ(sounds.ambient_channel().transform().volume, 0.4);
  sounds.mute();
  EXPECT_FALSE(sounds.playSound(kRoar));
  sounds.recover();
  // The volume after `recover` is 0.75, not the 0.4 seen when the focus returned.
  EXPECT_EQ(sounds.ambient_channel().transform().volume, 0.75);
}

TEST_F(Sounds, AliasesCallsAndBindingsLeadToTheirSound) {
  boot();
  SoundManager& sounds = services().sounds;
  sounds.initialize();
  // An alias that leads to itself has to end in no sound, not in an endless search.
  sounds.registSoundAlias("circle", {SoundSpec::Alias{"circle"}});
  EXPECT_FALSE(sounds.playSound({SoundSpec::Alias{"circle"}}));
  sounds.registSoundAlias("twice", {SoundSpec::List{kRoar, {2.0}}});
  // The game is a `Clip` and so a `DisplayObject` as well. The closer binding wins: the roar is
  // heard and `yeah` is not.
  sounds.mapGUI<platform::DisplayObject>({SoundSpec::Library{"yeah"}});
  sounds.mapGUI<platform::Clip>({SoundSpec::Alias{"twice"}});
  sounds.playGuiSound(*game);
  EXPECT_THAT(runtime->mixer.loops(), ElementsAre("roar_zvuk"));
}

TEST_F(Sounds, ARepeatAFarEntityOrTheCoolDownSilencesRequests) {
  boot();
  frames(48);
  services().sounds.initialize();
  SoundRequests& requests = services().sound_requests;
  for (const auto type : {"mumble", "other"}) requests.setSound("cow", type, {kRoar});
  const auto played = [&](std::initializer_list<SoundRequest> queue) {
    // Stopping the mixer makes the count cover this round alone. `requests` itself remembers
    // earlier rounds, so the order of the three checks matters.
    runtime->mixer.stop_all();
    for (const SoundRequest& request : queue) requests.addRequest(request);
    requests.playSoundRequests();
    return runtime->mixer.playing().size();
  };
  const SoundRequest mumble{{"cow", 10}, "mumble"};
  const SoundRequest other{{"cow", 10}, "other"};
  EXPECT_EQ(played({mumble, mumble, other}), 1);
  EXPECT_EQ(played({mumble, other}), 1);
  // Neither the cow at 1001 nor the near one, whose request was also in the round before, is
  // heard.
  EXPECT_EQ(played({{{"cow", 1001}, "other"}, other}), 0);
}

}  // namespace
}  // namespace shell
