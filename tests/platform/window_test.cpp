/*
 * Checks the window's sizing rules, its full-screen keys and the reading of yes-or-no switches.
 * The sizing and switch tests call plain functions with tables of input and expected result; the
 * key test builds SDL events by hand and reads them without opening a window.
 */
#include <gmock/gmock.h>

#include <tuple>

#include "platform/render/event_reader.h"
#include "platform/render/renderer_choice.h"
#include "platform/render/window.h"

namespace platform {
namespace {

TEST(Window, FirstOpensAtTheLargestOfTheStagesShapeWithinFourFifthsOfTheDisplayButNoSmallerThanIt) {
  const std::pair<Vec2, Vec2> cases[] = {{{1920, 1080}, {1440, 864}},  {{1366, 768}, {1020, 612}},
                                         {{2560, 1600}, {2045, 1227}}, {{3840, 2160}, {2880, 1728}},
                                         {{1080, 1920}, {860, 516}},   {{240, 160}, {200, 120}},
                                         {{800, 480}, {800, 480}},     {{1024, 600}, {800, 480}},
                                         {{1024, 640}, {815, 489}},    {{640, 480}, {510, 306}}};
  // Expected sizes are whole multiples of 5 by 3: for 1366x768, four fifths of the height is
  // 614.4, which holds 204 threes, so 1020x612. An 800x480 display gets the full stage though four
  // fifths would be less, 640x480 cannot hold the stage and stays at 510x306, and 200x120 is the
  // floor.
  for (const auto& [display, window] : cases) {
    EXPECT_EQ(first_window_size(display), window) << display.x << "x" << display.y;
  }
}

TEST(Window, AKeptSizeIsCutToTheDisplayThereIsNow) {
  const std::tuple<Vec2, Vec2, Vec2> cases[] = {{{1440, 864}, {1920, 1080}, {1440, 864}},
                                                {{3840, 2160}, {1920, 1080}, {1920, 1080}},
                                                {{2000, 600}, {1366, 768}, {1366, 600}},
                                                {{800, 1200}, {1920, 1080}, {800, 1080}},
                                                {{800, 480}, {100, 100}, {200, 120}}};
  // Width and height are cut separately, so the shape may change: 2000x600 on 1366x768 becomes
  // 1366x600. The 200x120 floor wins even over a smaller display.
  for (const auto& [kept, display, window] : cases) {
    EXPECT_EQ(fitted_window_size(kept, display), window) << kept.x << "x" << kept.y;
  }
}

TEST(Window, F11AndAltEnterSwitchFullScreenOnceAPress) {
  const auto press = [](SDL_Scancode code, Uint16 mod = KMOD_NONE, Uint8 repeat = 0,
                        Uint32 type = SDL_KEYDOWN) {
    // A new reader for each event keeps one press from affecting the next.
    SDL_Event event{};
    event.key = {.type = type, .repeat = repeat, .keysym = {.scancode = code, .mod = mod}};
    return EventReader().read(event, {800, 480});
  };
  using Kind = WindowEvent::Kind;
  for (const auto& read : {press(SDL_SCANCODE_F11), press(SDL_SCANCODE_RETURN, KMOD_LALT),
                           press(SDL_SCANCODE_KP_ENTER, KMOD_RALT)}) {
    ASSERT_TRUE(read);
    EXPECT_EQ(read->kind, Kind::kSwitchFullscreen);
  }
  EXPECT_FALSE(press(SDL_SCANCODE_RETURN));
  EXPECT_FALSE(press(SDL_SCANCODE_F11, KMOD_NONE, 1));
  EXPECT_FALSE(press(SDL_SCANCODE_F11, KMOD_NONE, 0, SDL_KEYUP));
}

TEST(Window, ReadsMesasSwitchesAsMesaDoes) {
  for (const char* yes : {"1", "true", "TRUE", "yes", "y", "t"})
    EXPECT_TRUE(reads_as_yes(yes)) << yes;
  // The whole value has to match, so "yes please" is a no although it begins with a yes.
  for (const char* no : {"0", "no", "No", "false", "n", "f", "", "2", "yes please"}) {
    EXPECT_FALSE(reads_as_yes(no)) << no;
  }
  // Null is what getenv gives for a variable that is not set.
  EXPECT_FALSE(reads_as_yes(nullptr));
}

}  // namespace
}  // namespace platform
