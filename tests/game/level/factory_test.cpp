/*
 * Checks what the factory makes of its keys: material, look, depth, launch, sound and the effect
 * on the counters. Most tests open the plain arena, call `make` one or more times and read the
 * record of the new body. The factory carries state from one call to the next, such as whose look
 * is next, which flags are raised and how many wrecks there are, so the order of the calls is
 * often the very thing under test. Opening a level in between gives a new start.
 */
#include "game/level/factory.h"

#include <gmock/gmock.h>

#include "game/arena.h"
#include "game/level/catalogue/catalogue.h"
#include "game/level/effects.h"
#include "game/model/person_look.h"
#include "platform/core/numbers.h"

namespace game {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class Factory : public Arena {
 protected:
  // Makes one body for each key, in order, and reads the frame it shows at once. The bodies stay
  // in the world, so a second call in the same level goes on from where the first one left the
  // looks.
  std::vector<int> frames_of(std::initializer_list<std::string_view> keys) {
    std::vector<int> shown;
    for (const std::string_view key : keys) shown.push_back(record(make(key)).frame());
    return shown;
  }
  // A clip's place among the root's children; a higher number is drawn later, and so on top.
  int depth(const Clip& clip) const { return root->index_of(clip); }
};

TEST_F(Factory, LaterMaterialRowsWin) {
  const struct {
    std::string_view key;
    double friction, density;
    int group;
  } cases[] = {{"auto01", 0.001, 1, -1},   {"auto19", 1, 0.25, 0},   {"auto17", 0.001, 1, 1},
               {"auto20", 0.001, 0.2, -1}, {"vlecka01", 1, 0.25, 0}, {"kontajnerik01", 1, 1, -1},
               {"vrak01", 2, 1, -1},       {"vrak10", 10, 2, 0},     {"bedna01", 10, 3, 0},
               {"bedna03", 10, 5, 0},      {"bedna06", 10, 1, 0},    {"bedna07", 2, 1, -1},
               {"bedna08", 0.2, 0, 0},     {"bedna12", 10, 5, -1},   {"chata01", 10, 0, 0},
               {"kontajner06", 0, 2, 0},   {"kamienok01", 10, 2, 0}, {"gamienok01", 10, 0.1, 0},
               {"mostik01", 10, 1, 0},     {"stojan01", 2, 1, -1},   {"gulomet01", 2, 0.1, -1},
               {"heli01", 10, 0.047, 0},   {"zeriav02", 5, 1.5, 0},  {"bomba_250", 0.001, 1, -1}};
  open();
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.key);
    // Only the first shape is read, and `at` throws should a body have none.
    const platform::Material material = make(expected.key)->shapes().at(0)->material();
    EXPECT_EQ(material.friction, expected.friction);
    EXPECT_EQ(material.density, expected.density);
    EXPECT_EQ(material.group, expected.group);
  }
  // Left by the last row: the digits of "bomba_250" become the full amount of fuel, whereas day 10
  // itself starts with none.
  EXPECT_EQ(game.fire.horenie_pocet_povodne, 250);
}

TEST_F(Factory, ColoursAndItemLooksFollowTheOrderOfMaking) {
  open();
  // The first four keys share one round of three colours, 1, 2, 3 and 1 again, though they name
  // different things.
  EXPECT_THAT(frames_of({"auto01", "kontajner01", "auto02", "auto01", "auto15", "auto05"}),
              ElementsAre(1, 2, 3, 1, 3, 3));
  EXPECT_THAT(frames_of({"auto06", "auto06", "auto06"}), ElementsAre(1, 2, 2));
  // This list continues in the same level, so its results depend on the two lists made above.
  // Moving or dropping a line here changes the numbers that follow.
  EXPECT_THAT(frames_of({"budka1", "kreslo02", "auto10", "hacik01", "auto01", "auto01"}),
              ElementsAre(1, 7, 7, 10, 1, 1));
  EXPECT_THAT(frames_of({"auto09", "auto09", "auto09"}), ElementsAre(1, 2, 3));
  EXPECT_EQ(bodies("podvozok").size(), 1U);
}

TEST_F(Factory, WildcardsTakeTheNextLooks) {
  // A 99 stands for "whoever is next" in each of the four parts of the look.
  const std::string_view anyone = "clovek01_h99_t99_r99_n99_idle";
  open({.day = 1});
  EXPECT_EQ(record(make(anyone)).name, "clovek_h03_t04_r04_n01");
  EXPECT_EQ(record(make(anyone)).name, "clovek_h04_t05_r05_n02");
  // A sheep keeps the 99 in its code, and the look is settled only when a frame is asked for. That
  // frame may vary, so the test accepts a range.
  const BodyClip& odd = record(make("clovek01_h07_t07_r99_n07_ovecka"));
  EXPECT_EQ(look_code(odd, PersonPart::kArms), 99);
  EXPECT_THAT(look_frame(odd, PersonPart::kArms, 28), AllOf(testing::Ge(3), testing::Le(16)));
  EXPECT_EQ(game.counters.pocet_ludi, 2) << "sheep don't count";
  open({.day = 16});
  // A late day starts further along. Head 18 and number 16 are followed by 3 and 1, while the
  // other two parts simply go on from 19 to 20, so each part wraps by itself.
  EXPECT_EQ(record(make(anyone)).name, "clovek_h18_t19_r19_n16");
  EXPECT_EQ(record(make(anyone)).name, "clovek_h03_t20_r20_n01");
}

TEST_F(Factory, OfficersAreDressedSpacedAndCountedUntilPlayBegins) {
  // One marker makes four officers, 5 metres apart. The words after the look give the action, hold
  // them still and mirror them.
  open({.markers = R"({ "name": "obj_police03_h24_t24_r24_n24_idle_statik_opak",
                        "at": [90, -2], "repeat": [4, 5, 0] })"});
  std::vector<double> spacings;
  for (const BodyPtr& officer : bodies("police")) spacings.push_back(record(officer).posunutie);
  // The spacing goes round in three steps, so the fourth officer gets 2 again.
  EXPECT_THAT(spacings, ElementsAre(2, 4, 6, 2));
  const BodyClip& first = record(bodies("police").at(0));
  // The t24 asked for has become t20; the other three codes are kept.
  EXPECT_EQ(first.name, "police_h24_t20_r24_n24");
  EXPECT_EQ(first.typ, "idle");
  EXPECT_TRUE(first.statickost);
  EXPECT_LT(first.get("mc").scale_x(), 0);
  raise_curtain();
  EXPECT_EQ(first.get("mc.torso.rameno1.ikNode_46.zbran").frame(), 3);
  EXPECT_TRUE(make("police02_h27_t23_r27_n27_lietanie")->shapes()[0]->is_sensor());
  // The fifth officer was made after the curtain rose and is not added to the total, which stays
  // at the four of the level.
  EXPECT_EQ(game.counters.pocet_ludi, 4);
}

TEST_F(Factory, TheLastWreckIsCelebratedOnce) {
  open({.markers = R"({ "name": "obj_auto01", "at": [30, -2], "repeat": [2, 9, 0] })"});
  int celebrations = 0;
  // The hook is replaced after `open`, once the level stands, so only the wrecks made below can
  // reach it.
  game.hooks.ach_ukaz = [&] { ++celebrations; };
  // Two wrecks against a goal of two cars, yet no celebration: they don't both count.
  for (const auto key : {"vrak10", "vrak13"}) make(key);
  EXPECT_EQ(celebrations, 0);
  // The first of these brings the count to 2 and celebrates. The second takes it to 3, past the
  // goal, and must not celebrate again.
  for (const auto key : {"vrak01", "vrak01"}) make(key);
  EXPECT_EQ(celebrations, 1);
  EXPECT_TRUE(game.hud.helper->visible() && game.hud.helper->get("go").visible());
  EXPECT_EQ(game.hud.destroyed->get_text("t").text(), "DESTROYED 3 : 2");
}

TEST_F(Factory, ABossWreckWinsOnTheSpotOnlyUnderTheCounter) {
  const std::string markers = R"({ "name": "obj_transporter02", "at": [60, -3] },
                                 { "name": "obj_auto01", "at": [30, -2] })";
  // Without the "destroyed" counter the wreck of the boss decides nothing, and the player's body
  // keeps its ordinary tag.
  open({.markers = markers, .counters = R"("eaten")"});
  make("transporter_vrak");
  EXPECT_EQ(game.player().meno.text(), "tank_telo");
  open({.markers = markers});
  make("transporter_vrak");
  // The other car is still whole, so it is the boss alone that wins here. The tag changes at once,
  // without a frame being run, and the helper's "go" of an ordinary last wreck is not shown.
  EXPECT_EQ(game.player().meno.text(), "next_level");
  EXPECT_FALSE(game.hud.helper->visible());
}

TEST_F(Factory, BusAndTrainShareTheFirstOnesEngine) {
  open();
  // The wreck of the first vehicle is made as well, and still its loop plays on, because the
  // second one is not yet wrecked.
  for (const auto key : {"auto03", "auto17", "vrak03"}) make(key);
  EXPECT_THAT(runtime.mixer.loops(), AllOf(Contains("truck_idle"), Not(Contains("train_zvuk"))));
  make("vrak17");
  EXPECT_THAT(runtime.mixer.loops(), Not(Contains("truck_idle")));
}

TEST_F(Factory, NewBodiesFindTheirDepth) {
  open({.markers = R"({ "name": "obj_kuzel01", "at": [30, -2], "repeat": [3, 2, 0] })"});
  frames(6);
  const auto depth_of = [this](std::string_view key) { return depth(record(make(key))); };
  // Counts the places between a new body and an anchor. The body is made first and the anchor
  // looked up afterwards, since a clip put in below the anchor pushes it up by one.
  const auto steps_from = [&](const Clip& anchor, std::string_view key) {
    const int made = depth_of(key);
    return made - depth(anchor);
  };
  // Directly below would be -1, so -2 leaves one clip in between.
  EXPECT_EQ(steps_from(*game.level.klip2, "kuzel01"), -2);
  EXPECT_EQ(steps_from(game.player(), "vrak01"), -2);
  EXPECT_EQ(steps_from(game.player(), "zeriav01"), -2);
  for (const auto key : {"krv01", "raketa", "transporter_vrak"}) {
    EXPECT_EQ(steps_from(*game.level.klip, key), 1) << key;
  }
  const int on_top = depth_of("bedna16");
  EXPECT_EQ(on_top, root->child_count() - 1);
}

// A pop-up rises and grows, and may well reach the counters.
TEST_F(Factory, PopUpsAndBlastsStayUnderTheDisplay) {
  open();
  frames(6);
  skore(game, {0, -15}, 500);
  vybuch(game, {0, -15});
  const Hud& hud = game.hud;
  // Both effects exist before either depth is read, as the second could have moved the first. The
  // newest body of a kind is the last in the list.
  for (const auto& [meno, effect] : {std::pair{"skore", depth(record(bodies("skore").back()))},
                                     std::pair{"vybuch", depth(record(bodies("vybuch").back()))}}) {
    for (const Clip* shown : {hud.ciara.get(), hud.eaten.get(), hud.destroyed.get(),
                              hud.horbar.get(), hud.rest1.get(), hud.threats.get()}) {
      EXPECT_LT(effect, depth(*shown)) << meno << " over " << shown->name;
    }
    EXPECT_LT(effect, root->index_of(*hud.text_bonus)) << meno;
  }
}

TEST_F(Factory, WrecksAndRocketsAreLaunched) {
  open();
  // Turned by half a circle, the rocket flies towards positive x.
  EXPECT_NEAR(make("raketa", {}, platform::kPi)->velocity().x, 20, 1e-3);
  EXPECT_EQ(make("heli_vrak2")->angular_velocity(), -2);

  // y grows downwards, so -15 throws the burning wreck up. Only the first wreck made after the
  // flag is raised gets the push.
  game.hand_over.horenie = true;
  EXPECT_EQ(make("vrak01")->velocity().y, -15);
  EXPECT_EQ(make("vrak01")->velocity().y, 0) << "the flag is used up";

  Clip& dinosaur = *game.dinosaur.tgorm;
  // The dinosaur is mirrored and its jaw posed with a car in it, which is what a spit starts from.
  // The wreck must then leave towards negative x.
  dinosaur.set_scale_x(-dinosaur.scale_x());
  dinosaur.get("hlava.ikNode_2").goto_and_stop(26);
  dinosaur.get("hlava.ikNode_2.auto").set_visible(true);
  game.hand_over.vyplutie = true;
  const BodyPtr thrown = make("vrak10");
  EXPECT_NEAR(thrown->velocity().x, -33, 1e-3);
  EXPECT_LE(thrown->angular_velocity(), -20);
  EXPECT_FALSE(game.hand_over.vyplutie);
}

TEST_F(Factory, AnUnknownKeyIsLoggedAndMakesNothing) {
  // "bedna01" is a key but "bedna01_opak" is not. The marker is skipped with a message and the
  // rest of the level still opens.
  open({.markers = R"({ "name": "obj_bedna01_opak", "at": [30, -2] })"});
  EXPECT_THAT(logged, Contains(HasSubstr("bedna01_opak")));
  EXPECT_THAT(bodies("krabica"), IsEmpty());
  EXPECT_EQ(root->scene(), kGameScene);
}

TEST_F(Factory, EveryCallUsesUpTheSpitFlagEvenOneThatFails) {
  open();
  game.hand_over.vyplutie = true;
  EXPECT_EQ(objekt(game, {30, -2}, 0, "no_such_key"), nullptr);
  EXPECT_FALSE(game.hand_over.vyplutie);

  // The flag is raised again because the call above has cleared it. This key breaks off after the
  // head, which throws instead of returning null. A flag left standing would fling whatever is
  // made next.
  game.hand_over.vyplutie = true;
  EXPECT_THROW(objekt(game, {30, -2}, 0, "clovek01_h01"), platform::Error);
  EXPECT_FALSE(game.hand_over.vyplutie);
}

/// The children that play will ask a record for.
std::vector<std::string> children_needed(const BodyClip& clip) {
  std::vector<std::string> paths;
  // Adds the paths when the condition holds. Several conditions may hold for one clip, and their
  // paths add up.
  const auto need = [&](bool when, std::initializer_list<const char*> children) {
    if (when) paths.insert(paths.end(), children.begin(), children.end());
  };
  need(clip.vrak_kamionu, {"miesto_vybuchu1", "miesto_vybuchu2", "miesto_vybuchu3",
                           "miesto_vybuchu4", "miesto_vybuchu5"});
  need(clip.ubytok.has_value(), {"lifebar.bar"});
  need(clip.meno == "transporter" || clip.meno == "gulomet", {"delo.zablesk"});
  need(clip.tank, {"hlava"});
  need(clip.heli2, {"queen"});
  need(clip.meno == "hviezda", {"podhviezda", "svetlo"});
  need(clip.class_name() == "stihacka01_obj" || clip.raketa || clip.meno == "prach", {"mc"});
  return paths;
}

TEST_F(Factory, EveryKeyMakesABodyWithTheChildrenThatPlayNeeds) {
  // With the holders of the lift and the platform.
  ArenaLevel level{.back = R"({ "name": "drziak", "length": 2, "labels": { "l1": 1, "l2": 2 },
                                "children": [{ "name": "drziak" }] })",
                   .front = R"({ "name": "drziak", "children": [{ "name": "drziak", "children": [
                                 { "name": "drziak", "children": [{ "name": "drziak" }] }] }] })"};
  // Every key gets a level to itself, so that nothing made for one key can hide or cause a failure
  // in the next.
  for (const std::string& key : catalogue_keys()) {
    SCOPED_TRACE(key);
    logged.clear();
    level.markers = R"({ "name": "obj_)" + key + R"(", "at": [15, -8] })";
    // Unlike `open`, this doesn't throw when the level is refused, so one bad key is reported and
    // the loop goes on to the others.
    open_file(level.day, level.text());
    if (!logged.empty()) {
      ADD_FAILURE() << logged[0];
      continue;
    }
    // The back art, the bounds and the goal come before it.
    const BodyClip& clip = record(game.the_world->bodies().at(4));
    for (const std::string& path : children_needed(clip)) EXPECT_TRUE(clip.find(path)) << path;
    // Whatever can be destroyed must also have a wreck; its key is derived from the record, so a
    // gap between the two shows up here.
    if (clip.meno == "auto" || clip.meno == "kamion") {
      EXPECT_NO_THROW(make(wreck_key(clip), {40, -8}));
    }
    // Some missing parts are only noticed in play, so a few frames run before the log is checked
    // again.
    frames(8);
    EXPECT_THAT(logged, IsEmpty());
  }
}

TEST_F(Factory, EveryScriptedClassExists) {
  for (const std::string& name : runtime.library.scripted_classes()) {
    EXPECT_NO_THROW(runtime.library.clip_class(name));
  }
}

TEST_F(Factory, ABusSectionIsUnseenButItsWreckIsNot) {
  open();
  const BodyPtr section = make("auto21");
  const BodyPtr wreck = make("vrak21");
  // The section is hidden by the frame, not necessarily by the making, so one has to run first.
  frames(1);
  EXPECT_FALSE(record(section).visible());
  EXPECT_TRUE(record(wreck).visible());
}

}  // namespace
}  // namespace game
