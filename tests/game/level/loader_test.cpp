/*
 * Checks how the text of a level file becomes a world. Small arenas with one or a few markers are
 * opened, and the bodies, joints and art that come of them are compared with what the marker's
 * name, size, turn and fields ask for. Two helpers of the fixture serve the tables: one fetches
 * the body of a marker, the other the joints made on a fixed group of bodies. The last test goes
 * the other way and feeds in broken files, which must end at the menu without leaving a trace.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "game/arena.h"
#include "game/level/joint_markers.h"
#include "game/level/marker.h"
#include "platform/core/numbers.h"
#include "platform/storage/files.h"

namespace game {
namespace {

using platform::JointPtr;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class Loader : public Arena {
 protected:
  /// The body of one marker, 4 by 2 metres.
  BodyPtr body_of(std::string_view name) {
    // Opening a level ends the one before, so a body from an earlier call must be read before the
    // next call.
    open({.markers = fmt::format(R"({{ "name": "{}", "at": [20, -7], "size": [4, 2] }})", name)});
    // A tiny box at the marker's centre finds the body by place, whatever tag its creator gave it.
    // `at` throws when nothing lies there.
    return game.the_world->query({20, -7, 0.01, 0.01}).at(0)->body().shared_from_this();
  }

  /// The joints that a marker makes on a box and two wheels that overlap, in this order.
  std::vector<JointPtr> joints_of(std::string_view name) {
    // The box reaches from x = 18.5 to 21.5 and the wheels stand at 20 and 20.5, so the marker at
    // 20.2 lies on all three.
    open({.markers = fmt::format(R"({{ "name": "k1_04", "at": [20, -9], "size": 3 }},
        {{ "name": "ko1_06", "at": [20, -9], "size": 2, "repeat": [2, 0.5, 0] }},
        {{ "name": "{}", "at": [20.2, -9] }})",
                                 name)});
    return game.the_world->joints();
  }
};

// Changes the first occurrence only. The old text has to be there, or `replace` throws
// out_of_range, so a case can't go by with an unchanged file.
std::string replaced(std::string text, std::string_view old, std::string_view replacement) {
  return text.replace(text.find(old), old.size(), replacement);
}

TEST_F(Loader, EachCreatorMakesItsKindOfBody) {
  // The last column defaults to false, so the rows without it are solid bodies. "k1_xy" has no
  // number after the prefix and still makes a kocka of density 1, just as "k1_20" does.
  const struct {
    std::string_view name;
    Tag meno;
    double density;
    bool sensor = false;
  } cases[] = {{"k1_1", "kocka", 0},
               {"k1_02", "krabica", 5},
               {"k1_05", "pneu", 1},
               {"k1_7", "tycka", 0, true},
               {"k1_10", "skokan", 0, true},
               {"k1_11", "schody", 0, true},
               {"k1_13", "schodovy_prepad", 0},
               {"k1_15", "indexovac", 0, true},
               {"k1_20", "kocka", 1},
               {"k1_xy", "kocka", 1},
               {"ach_roof", "achievement", 0, true},
               {"sp_02", "spotrebic", 1},
               {"ciel1_4", "tycka_ciel", 0, true},
               {"zabrana1_024", "zabrana", 0},
               {"zachytka1_003", "zachytka", 0},
               {"zastavovacka1_", "zastavovacka", 0, true},
               {"v1", "voda", 0, true},
               {"mierkotvorca1_025", "mierkotvorca", 0, true},
               {"t1", "tycka", 1, true},
               {"tr1_1", "trojuholnik", 1},
               {"mina1", "mina", 1},
               {"trl1_1", "trojuholnik_lavy", 1},
               {"kr1_01", "xxx", 0},
               {"kr1_02_otoc", "kruh", 2},
               {"ko1_06", "tycka", 0.51},
               {"ko1_13", "krabica", 0.51},
               {"lego1_0", "lego", 0.5},
               {"lego1_6", "ostne", 0.5}};
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.name);
    const BodyPtr body = body_of(expected.name);
    EXPECT_EQ(record(body).meno.text(), expected.meno.text());
    // Density and sensor are read from the first shape, which every row must therefore have.
    EXPECT_EQ(body->shapes().at(0)->material().density, expected.density);
    EXPECT_EQ(body->shapes().at(0)->is_sensor(), expected.sensor);
    EXPECT_TRUE(record(body).on_stage());
  }
}

TEST_F(Loader, ReadsFieldsFromNames) {
  // The digits are read as decimal numbers and leading zeros are dropped: "007" gives 7 and "025"
  // gives 25. Words that follow them, as in "_ukaz2", don't disturb the number.
  EXPECT_EQ(record(body_of("zabrana1_007")).vzd, 7);
  EXPECT_EQ(record(body_of("mierkotvorca1_025")).mierka, 25);
  EXPECT_EQ(record(body_of("ach_roof")).typ, "roof");
  EXPECT_EQ(record(body_of("zachytka1_003_ukaz2")).vzd, 3);
  EXPECT_EQ(record(body_of("zachytka1_003_ukaz2")).frame(), 3);
  EXPECT_EQ(record(body_of("t1x")).class_name(), "");
  const BodyPtr spring = body_of("t1_pruz2");
  // This one name ties the body into the level and the dinosaur, beyond what its own record holds.
  EXPECT_EQ(game.level.pruz2, spring);
  EXPECT_NEAR(game.dinosaur.final_body_koleso3->shapes()[0]->radius(), 1.5, 1e-6);
}

TEST_F(Loader, ATurnedMarkerKeepsItsOwnSizeAndIsTakenAway) {
  open({.markers = R"({ "name": "k1_02", "at": [20, -12], "size": [20, 10], "rotation": 90 })"});
  const BodyPtr box = bodies("krabica").at(0);
  // The size is given before the turn. A marker of 20 by 10 turned by 90 degrees therefore stands
  // 20 high, while its record keeps the unturned width, 200 for 20 metres.
  EXPECT_NEAR(vzdialenost2(box->position(), {20, -12}), 0, 1e-4);
  EXPECT_NEAR(box->angle(), platform::kPi / 2, 1e-6);
  EXPECT_NEAR(box->bounds().height, 20, 0.1);
  EXPECT_NEAR(record(box).initwidth, 200, 1e-6);
  // Markers are only instructions and leave the stage once they are read. The goal's marker stays,
  // but hidden.
  EXPECT_FALSE(root->find("k1_02") || root->find("bod1") || root->find("obj_tractor"));
  EXPECT_FALSE(root->get("ciel1_1").visible());
}

TEST_F(Loader, TilesAndTyresGetTheirLooksInTurn) {
  // A tile measures 1.5625 metres: 4.6875 / 1.5625 = 3 gives one row of three, and 3.125 / 1.5625
  // = 2 gives two rows of two.
  open({.markers = R"({ "name": "lego1_1", "at": [20, -9], "size": [4.6875, 1.5625] },
                      { "name": "lego1_1", "at": [40, -9], "size": 3.125 },
                      { "name": "ko1_01", "at": [60, -9], "size": 1, "repeat": [10, 2, 0] })"});
  std::vector<std::string_view> tiles;
  for (const BodyPtr& block : bodies("lego")) {
    for (const auto& tile : record(block).children())
      tiles.push_back(tile->as_clip()->class_name());
  }
  // The first three names are the single row, with ends of its own; the last four are the corners
  // of the square.
  EXPECT_THAT(tiles,
              ElementsAre("roh_lh1", "stredko", "roh_ph1", "roh_lh", "roh_ph", "roh_ld", "roh_pd"));
  std::vector<int> looks;
  for (const BodyPtr& body : bodies("tycka")) {
    // Other bodies share this tag, so the tyres are picked out by their flag.
    if (record(body).pneumatika) looks.push_back(record(body).frame());
  }
  // Two tyres in turn get the same look, except that 5 is shown once before the round starts again
  // at 1.
  EXPECT_THAT(looks, ElementsAre(1, 1, 2, 2, 3, 3, 4, 4, 5, 1));
}

TEST_F(Loader, AlphaSwitchesMarkersOffUpToDayNine) {
  const std::string markers =
      R"({ "name": "k1_02", "at": [20, -5], "size": 2, "alpha": 0.3, "repeat": [2, 3, 0] })";
  // The same markers are opened on both sides of the limit, so only the day can make the
  // difference. Where they are kept, the repeat makes two.
  open({.markers = markers, .day = 9});
  EXPECT_EQ(bodies("krabica").size(), 0U);
  open({.markers = markers, .day = 10});
  EXPECT_EQ(bodies("krabica").size(), 2U);
}

TEST_F(Loader, JointNamesSetCountsRecordsMotorsAndLimits) {
  const struct {
    std::string_view name;
    std::size_t joints;
    bool has_record;
    // Left empty where the joint must have no motor or no limit at all.
    std::optional<double> speed, limit;
  } cases[] = {{"klb1_", 3, true},
               {"klb1_motol015_x", 3, false, -1.5},
               {"klb2_limit000_x", 2, true, {}, 0},
               {"klb2_limit090", 2, true, {}, platform::kPi / 2},
               {"klb2_o", 1, true},
               {"klb2_motor200", 1, true, 20},
               {"klb3_motor200_limit150", 2, false, -2, 1.5}};
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.name);
    const std::vector<JointPtr> joints = joints_of(expected.name);
    // An assertion, because the first joint is taken next and must exist.
    ASSERT_EQ(joints.size(), expected.joints);
    const platform::Joint& joint = *joints[0];
    EXPECT_EQ(joint.data<JointRecord>() != nullptr, expected.has_record);
    EXPECT_EQ(joint.collide_connected(), expected.name.starts_with("klb1"));
    // 99 stands for "none" on both sides, so a motor that shouldn't be there fails as surely as a
    // wrong speed. No row may use 99 as a real value.
    EXPECT_NEAR(joint.motor() ? joint.motor()->speed : 99, expected.speed.value_or(99), 1e-9);
    EXPECT_NEAR(joint.limits() ? joint.limits()->upper : 99, expected.limit.value_or(99), 1e-9);
  }
  // The record is copied, since the list it is reached through is gone at the end of the line. The
  // digits after the $ are its strength, 50.
  const JointRecord breakable = *joints_of("klb2_$050").at(0)->data<JointRecord>();
  EXPECT_TRUE(breakable.jemnost);
  EXPECT_EQ(breakable.pevnost, 50);
}

TEST_F(Loader, ATurnedSliderDrivesAcross) {
  open({.markers = R"({ "name": "k1_04", "at": [20, -9], "size": 2, "repeat": [2, 0.5, 0] },
                      { "name": "klb3_motor200", "at": [20.2, -9], "rotation": 90 })"});
  // The world is stepped directly, without frames of the game, so that only the motor and the
  // joint act on the two bodies.
  const JointPtr slider = game.the_world->joints().at(0);
  for (int step = 0; step < 3; ++step) game.the_world->step(kTimeStep, 7);
  // The name asks for -2, and the marker's turn of 90 degrees puts that speed along x. It is the
  // difference between the bodies that counts, as both are free to move.
  EXPECT_NEAR(slider->body_b()->velocity().x - slider->body_a()->velocity().x, -2, 0.1);
}

TEST_F(Loader, NothingIsJoinedToItself) {
  // Only the street lies here, so there is no second body to join, and the level opens all the
  // same.
  open({.markers = R"({ "name": "klb1_", "at": [30, 0] })"});
  EXPECT_EQ(root->scene(), kGameScene);
  EXPECT_TRUE(game.the_world->joints().empty());

  // A second shape on the same body: two shapes are found at this point, but they belong to one
  // body and must not be joined.
  make("kuzel01", {20, -9})->add_box(1, 1, {.density = 1});
  for (const char* name : {"klb2_", "klb3_"}) root->add_child(*make_marker_clip({name, {20, -9}}));
  // Run by hand, because the markers were added after the level had been built.
  make_joints(game);
  EXPECT_TRUE(game.the_world->joints().empty());
}

TEST_F(Loader, TerrainArtLinesUpWithTheWorld) {
  open(
      {.back =
           R"({ "name": "drziak", "at": [30, -8], "children": [{ "name": "drziak", "at": [2, -5] }] },
                   { "name": "destroy_all_cars", "at": [9, -9], "scale": 0, "box": [6, 2] })",
       .front = R"({ "box": [-1, 0, 2, 1], "along": [[10, 0], [10, -7]], "step": 2 })"});
  frames(1);
  // Undoes the camera's shift and scale, so that places on the stage can be compared with metres
  // in the file.
  const auto metres = [this](Vec2 pixels) {
    return (pixels - game.camera.debug_sprite) / game.camera.mierka;
  };
  const Vec2 holder = metres(root->get("kopce.drziak.drziak").global_position());
  // The places add up through the nesting: 30 + 2 = 32 and -8 - 5 = -13.
  EXPECT_NEAR(vzdialenost2(holder, {32, -13}), 0, 1e-6);

  Clip& hint = root->get("kopce.destroy_all_cars");
  // At its own scale of 0 the clip has no width to measure; at 1 it must fill the 6 metres of its
  // box.
  hint.set_scale(1);
  EXPECT_NEAR(hint.global_bounds().width / game.camera.mierka, 6, 1e-6);

  const platform::Rect wall = root->get("kopce2").global_bounds();
  // The path runs upwards, so the tile's own height of 1 becomes the wall's thickness, from x = 10
  // to 11. The path's 7 metres are no multiple of the step of 2, and yet the wall must end exactly
  // at -7.
  EXPECT_NEAR(vzdialenost2(metres({wall.x, wall.y}), {10, -7}), 0, 1e-6);
  EXPECT_NEAR(vzdialenost2(metres({wall.right(), wall.bottom()}), {11, 0}), 0, 1e-6);
}

TEST_F(Loader, ABadFileIsReportedAndLeadsBackToTheMenu) {
  const std::string good = ArenaLevel{}.text();
  // For files that are sound except for one added marker.
  const auto with = [](const std::string& marker) { return ArenaLevel{.markers = marker}.text(); };
  // Each text goes with a piece of the message it must cause, so a file refused for some other
  // reason fails the test.
  const std::pair<std::string, std::string> cases[] = {
      {good.substr(0, 200), "parse error"},
      {std::string(9000, '['), "nested too deeply"},
      {R"({ "include": "../../etc/passwd" })", "etc/passwd"},
      {replaced(good, "obj_tractor", "obj_mina"), R"(lacks the marker "obj_tractor")"},
      {replaced(good, "ko1_04_hnacie2", "klb1_"), "ko1_04_hnacie2"},
      {replaced(good, "ciel1_3", "ciel1_4"), "ciel1_3"},
      {replaced(good, "gopce1", "klb1_"), "gopce1"},
      {replaced(good, R"("back")", R"("bakc")"), "bakc"},
      {ArenaLevel{.back = R"({ "clip": "no_such_tree" })"}.text(), "no_such_tree"},
      {with(R"({ "name": "k1_02", "at": "here" })"), "k1_02"},
      {with(R"({ "name": "k1_02", "at": [5, -5] })"), R"(marker "k1_02" at [5, -5])"},
      {with(R"({ "name": "obj_clovek01_h01" })"), "obj_clovek01_h01"},
      {with(R"({ "name": "obj_clovek01_h01_t01_r01_n01_yodel" })"), "yodel"},
      {with(R"({ "name": "obj_bedna08" })"), "holder"},
      {with(R"({ "chain": "nowhere" })"), "nowhere"}};
  const auto store = runtime.storage.data_dir() / "tank.json";
  // The store as it was before any bad file; opening one must not count as having played that day.
  const std::string saved = platform::read_file(store);
  for (const auto& [text, cause] : cases) {
    SCOPED_TRACE(cause);
    logged.clear();
    // `open` would throw at the refusal, and here the state after it is what matters.
    open_file(1, text);
    frames(2);
    // The message must name both the file and the cause, in one and the same line.
    EXPECT_THAT(logged, Contains(AllOf(HasSubstr("g1.json"), HasSubstr(cause))));
    EXPECT_EQ(root->frame(), kMenuFrame);
    // A file may fail halfway through, after some bodies have been made; none of them may be left.
    EXPECT_TRUE(game.the_world->bodies().empty());
    EXPECT_EQ(runtime.mixer.volume(), 1);
    EXPECT_EQ(platform::read_file(store), saved);
  }
}

}  // namespace
}  // namespace game
