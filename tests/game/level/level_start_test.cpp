/*
 * Opens levels and checks the state they start in, then tries out the effects that play sets off.
 * The first group goes through the campaign's own files and through small arenas, looking at
 * labels, rules, goals and the stacking of the display. The second calls the effect functions
 * directly and runs frames until the effects have ended. Both use the plain arena under two names,
 * which only keeps the groups apart in the results.
 */
#include <gmock/gmock.h>

#include "game/arena.h"
#include "game/level/effects.h"
#include "game/model/screams.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

using LevelStart = Arena;
using Effects = Arena;

TEST_F(LevelStart, EveryLevelFileBuildsWithoutComplaint) {
  // One arena goes through all the days, so from the second day on each level also has to clear
  // away the one before.
  for (int day = 1; day <= kLevelCount; ++day) {
    SCOPED_TRACE(day);
    // Emptied for each day; otherwise one complaint would fail every later day too.
    logged.clear();
    open_day(day);
    EXPECT_EQ(root->label(), kLevelFrames[day - 1].label);
    EXPECT_EQ(game.scene_frame(), kLevelFrames[day - 1].scene_frame);
    EXPECT_EQ(game.so9.get_int(store_key::kLevelikPosledny), day);
    EXPECT_THAT(logged, IsEmpty());
    Clip& title = *game.hud.day;
    // Each visible line adds one, so the sum catches a title with no goal as well as one with two.
    const int goals = title.get("destroy_all_cars").visible() +
                      title.get("wreck_the_boss").visible() + title.get("eat_them_all").visible() +
                      title.get("beat_the_boss").visible();
    EXPECT_EQ(goals, 1) << "the title names one goal";
    EXPECT_EQ(title.get("beat_the_boss").visible(), day == 5 || day == 12);
    EXPECT_EQ(title.get("wreck_the_boss").visible(),
              game.level.boss_level && game.hud.destroyed->on_stage());
  }
  // "g24.json" is itself an include, and only one step is allowed, so the game falls back to the
  // menu. The next file is therefore opened from there.
  open_file(1, R"({ "include": "g24.json" })");
  EXPECT_EQ(root->frame(), kMenuFrame) << "an include of an include";
  // The file's own counters go with the included street, and "eaten" stays off the stage because
  // it isn't listed.
  open_file(1, R"({ "include": "shared/street.json", "counters": ["destroyed"] })");
  EXPECT_TRUE(game.hud.destroyed->on_stage());
  EXPECT_FALSE(game.hud.eaten->on_stage());
}

TEST_F(LevelStart, SceneFramesBringTheirRules) {
  const struct {
    int day;
    bool storeys, boss;
    int fuel;
  } cases[] = {{1, false, false, 0}, {4, true, false, 0},      {5, false, false, 1000},
               {6, false, true, 0},  {12, false, false, 1500}, {16, false, true, 1500},
               {10, false, false, 0}};
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.day);
    open({.day = expected.day});
    frames(1);
    EXPECT_EQ(game.level.poschodova_levelka, expected.storeys);
    EXPECT_EQ(game.level.boss_level, expected.boss);
    EXPECT_EQ(game.fire.horenie_pocet, expected.fuel);
    // The bar shows just when there is fuel. Its "hold" part is set on day 1 even so, although the
    // bar around it is hidden then.
    EXPECT_EQ(game.hud.horbar->visible(), expected.fuel > 0);
    EXPECT_EQ(game.hud.horbar->get("hold").visible(), expected.day == 1);
    // The pool is filled whether or not the day brings any fuel.
    EXPECT_EQ(game.fire.pool.size(), 20U);
  }
}

TEST_F(LevelStart, WritesAndStacksTheDisplay) {
  open({.markers = R"({ "name": "obj_clovek01_h01_t01_r01_n01_idle", "at": [30, -2] },
                      { "name": "obj_auto14", "at": [50, -2] })"});
  EXPECT_EQ(game.hud.text_level->text(), "DAY  10");
  EXPECT_EQ(game.hud.text_time->text(), "00: 00");
  // One person and one car give 2 to eat and 1 to destroy, so this car counts towards both.
  EXPECT_EQ(game.hud.eaten->get_text("t").text(), "EATEN 0 : 2");
  EXPECT_EQ(game.hud.destroyed->get_text("t").text(), "DESTROYED 0 : 1");
  EXPECT_FALSE(game.hud.eaten->visible()) << "no level has been won yet";
  std::vector<std::string> names;
  for (const auto& child : root->children()) names.push_back(child->name);
  // Children are drawn in order: the first lies at the very back, and the last five cover
  // everything else.
  EXPECT_EQ(names.front(), "poz2");
  EXPECT_THAT(std::vector(names.end() - 5, names.end()),
              ElementsAre("day", "threats", "ovladanie", "menu1", "tien"));
}

TEST_F(LevelStart, SlotsBeyondTheLastDayLeadToTheMainMenu) {
  // The files of these slots hold no day to play. The listener must be gone too, or the frames of
  // the unopened level would go on running behind the menu.
  for (const int slot : {17, 24}) {
    open_day(slot);
    frames(2);
    EXPECT_EQ(root->frame(), kMenuFrame);
    EXPECT_EQ(game.session.menucko, 1);
    EXPECT_FALSE(root->listeners().has(platform::event::kEnterFrame, kFrameListener));
    EXPECT_EQ(runtime.mixer.volume(), 1);
  }
}

TEST_F(Effects, PopUpsChainWhileOneShows) {
  open();
  // Each pop-up adds its value to the one still showing, and the whole sum is scored again: 200,
  // then 200 + 500 = 700, then 700 + 9000 = 9700. Together that makes 10600.
  for (const int value : {200, 500, 9000}) skore(game, {5, -5}, value);
  EXPECT_EQ(record(bodies("skore").back()).get_text("mc.t").text(), "9700");
  EXPECT_EQ(game.hud.text_bonus->text(), "SCORE: 10600");
  frames(40);
  EXPECT_EQ(game.hud.text_bonus->position(), (Vec2{300, 435}));
  // After 40 frames the chain has ended, so this adds its bare 100 to the 10600.
  skore(game, {5, -5}, 100);
  EXPECT_EQ(game.counters.bonus, 10700);
}

TEST_F(Effects, ShardsAreCappedAndEffectsEnd) {
  open();
  // The bursts ask for more than the world may hold; the count stops at 12.
  for (int burst = 0; burst < 4; ++burst) crepiny(game, {9, -2}, Shards::kGlass);
  EXPECT_EQ(bodies("crepina").size(), 12U);
  // The pointers are kept so that the bodies can still be asked after the world has dropped them.
  const BodyPtr dust = make("prach04");
  const BodyPtr blood = make("krv01");
  vybuch(game, {9, -2});
  frames(100);
  EXPECT_THAT(bodies("crepina"), IsEmpty());
  EXPECT_THAT(bodies("vybuch"), IsEmpty());
  EXPECT_FALSE(dust->alive() || blood->alive());
}

TEST_F(Effects, TheHeadDecidesTheVoice) {
  open();
  const struct {
    std::string_view key, name, voice;
  } cases[] = {{"police01_h01_t20_r20_n20_idle", "", "rev_zena"},
               {"clovek01_h25_t03_r03_n03_idle", "", "rev_zena"},
               {"clovek01_h12_t01_r01_n01_idle", "", "rev_muz"},
               // Too short to hold the head's two digits: the "1" is no code.
               {"clovek01_h01_t03_r03_n03_idle", "clovek_h1", "rev_muz"}};
  for (const auto& [key, name, voice] : cases) {
    const BodyPtr person = make(key);
    // The name is replaced after the body is made, since the voice is chosen from the record's
    // name at the moment of the scream.
    if (!name.empty()) record(person).name = std::string(name);
    revanie_ludi(game, *person);
    // The latest sound is the last in the list, so the screams of earlier rows don't matter.
    EXPECT_THAT(runtime.mixer.playing().back(), StartsWith(voice)) << key << " " << name;
  }
}

}  // namespace
}  // namespace game
