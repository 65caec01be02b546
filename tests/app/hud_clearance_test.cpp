#include <fmt/core.h>
#include <gmock/gmock.h>

#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "drive/driver.h"
#include "platform/display/text_field.h"
#include "support/temp_dir.h"

namespace drive {
namespace {

using nlohmann::json;
using platform::Rect;

constexpr int kDayFrames = 24 * 300;
constexpr int kStretch = 4;
constexpr Rect kStage{0, 0, 800, 480};
/// Less than this much of a letter under the display still reads.
constexpr double kGrace = 3;

bool shown(const platform::DisplayObject& object) {
  for (const platform::DisplayObject* o = &object; o; o = o->parent()) {
    if (!o->visible() || o->alpha() <= 0) return false;
  }
  return true;
}

/// Everything of the heads-up display that stays on the screen in play.
std::vector<Rect> hud_boxes(const game::Hud& hud) {
  std::vector<Rect> boxes;
  for (const game::ClipPtr& clip : {hud.ciara, hud.ciara_boss, hud.horbar, hud.eaten, hud.destroyed,
                                    hud.rest1, hud.efekty5, hud.hudba5, hud.menu1}) {
    if (clip->on_stage() && shown(*clip)) boxes.push_back(clip->global_bounds());
  }
  if (shown(*hud.text_level)) boxes.push_back(hud.text_level->global_bounds());
  return boxes;
}

struct Sight {
  const void* id;
  std::string what;
  Rect box;
  /// A light passes over what lies behind it, so under the display it would cover it.
  bool never_under = false;
};

void collect_signs(const platform::DisplayObject& object, std::vector<Sight>& sights) {
  if (!shown(object)) return;
  if (object.name == "beam") sights.push_back({&object, "beam", object.global_bounds(), true});
  if (const auto* text = dynamic_cast<const platform::TextField*>(&object)) {
    if (!text->text().empty()) {
      sights.push_back({text, "sign " + text->text(), text->global_bounds()});
    }
  }
  for (const auto& child : object.children()) collect_signs(*child, sights);
}

/// The signs and lights painted on the terrain art, and the stars still held.
std::vector<Sight> things_to_read(game::Game& game) {
  std::vector<Sight> sights;
  for (const game::ClipPtr& art : {game.level.klip, game.level.klip2}) {
    if (art) collect_signs(*art, sights);
  }
  for (const game::BodyPtr& body : game.the_world->bodies()) {
    const game::BodyClip* star = game::find_record(*body);
    // A star set loose flies to its counter, over the display by design.
    if (!star || star->meno != "hviezda" || star->odhodenie || !shown(*star)) continue;
    // Its glow may well reach under the display.
    const Rect core = star->get("podhviezda").global_bounds();
    const auto at = body->position();
    sights.push_back({star, fmt::format("star first seen at {:.0f}, {:.0f}", at.x, at.y), core});
  }
  return sights;
}

/// What of the world lies above the display: nothing but the stars, which fly to their counter.
void note_world_over_display(const game::Game& game, std::set<std::string>& over) {
  const auto& children = game.root.children();
  const int floor = game.root.index_of(game::hud_floor(game.hud));
  for (std::size_t i = floor + 1; i < children.size(); ++i) {
    const auto* clip = dynamic_cast<const game::BodyClip*>(children[i].get());
    if (clip && clip->meno != "hviezda") over.insert(std::string(clip->meno.text()));
  }
}

bool under(const Rect& seen, const std::vector<Rect>& hud) {
  return std::ranges::any_of(hud, [&](const Rect& box) {
    const Rect covered = seen.overlap(box);
    return covered.width > kGrace && covered.height > kGrace;
  });
}

class Clearance : public testing::TestWithParam<int> {};

// The test player goes for the stars too, so the camera goes where a player's would. A climb or a
// fall sweeps everything past the display for a moment; what a player must see may lie under it
// for at most a third of the time that it is in view, and a beam of light never. Nor may anything
// of the world be drawn over the display.
TEST_P(Clearance, NoSignOrStarLiesUnderTheHudWhereverTheDayIsPlayed) {
  test_support::TempDir folder;
  platform::Log log{[](std::string_view) {}};
  Driver driver(log, {.app_dir = "assets", .data_dir = folder.path(), .seed = 1});
  driver.start_level(GetParam());
  struct Glimpses {
    std::string what;
    int seen = 0, hidden = 0;
    bool never_under = false;
  };
  std::map<const void*, Glimpses> glimpses;
  std::set<std::string> over_display;
  for (int frame = 0; frame < kDayFrames; frame += kStretch) {
    const json state = json::parse(driver.answer(fmt::format("collect {}", kStretch)));
    if (state["well_done_vybehlo"] == true || state["restart_vybehnuty"] == true) break;
    game::Game& game = driver.app().game_root()->game();
    const std::vector<Rect> hud = hud_boxes(game.hud);
    note_world_over_display(game, over_display);
    for (const Sight& sight : things_to_read(game)) {
      const Rect seen = sight.box.overlap(kStage);
      if (seen.width < kGrace || seen.height < kGrace) continue;
      Glimpses& tally = glimpses[sight.id];
      if (tally.what.empty()) tally = {sight.what, 0, 0, sight.never_under};
      ++tally.seen;
      if (under(seen, hud)) ++tally.hidden;
    }
  }
  std::vector<std::string> hidden;
  for (const auto& [id, tally] : glimpses) {
    if (3 * tally.hidden > tally.seen || (tally.never_under && tally.hidden > 0)) {
      hidden.push_back(fmt::format("{}: {} of {}", tally.what, tally.hidden, tally.seen));
    }
  }
  EXPECT_THAT(hidden, testing::IsEmpty());
  EXPECT_THAT(over_display, testing::IsEmpty());
}

// Long, like the campaign: the sanitizers skip it with the campaign.
INSTANTIATE_TEST_SUITE_P(Campaign, Clearance, testing::Range(1, 17));

}  // namespace
}  // namespace drive
