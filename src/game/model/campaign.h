#pragma once

#include <string_view>

namespace game {

/// The root's timeline.
inline constexpr int kMenuFrame = 13;
inline constexpr std::string_view kLevelStartLabel = "g0";
inline constexpr std::string_view kMenuScene = "scene_level";
inline constexpr std::string_view kGameScene = "scene_game";

/// The scene frames that have rules of their own, named for the level that stands there.
namespace scene {
inline constexpr int kShipyard = 4;
inline constexpr int kDepartmentStore = 5;
inline constexpr int kStation = 6;
inline constexpr int kRingRoad = 7;
inline constexpr int kCoastRoad = 8;
inline constexpr int kHighStreet = 9;
inline constexpr int kMotorway = 12;
inline constexpr int kAirfield = 13;
inline constexpr int kRooftops = 14;
inline constexpr int kOldTown = 15;
inline constexpr int kHarbour = 16;
inline constexpr int kCarPark = 19;
inline constexpr int kBuildingSite = 20;
inline constexpr int kDepot = 22;
inline constexpr int kObservatory = 24;
inline constexpr int kFarm = 33;
}  // namespace scene

/// The days won by eating the one boss, its rider or its pilot, however many else there are.
inline constexpr bool won_by_eating_the_boss(int scene_frame) {
  return scene_frame == scene::kRingRoad || scene_frame == scene::kRooftops;
}

/// A frame of the game scene that holds a level.
struct LevelFrame {
  std::string_view label;
  int scene_frame;
  /// The number in the names of its terrain classes: "3" for `kopce3_mc` and `gopce3_mc`.
  std::string_view terrain;

  constexpr int timeline_frame() const { return kMenuFrame + scene_frame; }
};

inline constexpr int kLevelCount = 16;
/// The buttons of the level list.
inline constexpr int kLevelSlots = 24;

/// Levels 1 to 16 in order, then the frames that no level leads to.
inline constexpr LevelFrame kLevelFrames[] = {
    {"g1", scene::kFarm, ""},
    {"g2", scene::kHighStreet, "3"},
    {"g11", scene::kStation, "11xx"},
    {"g5", scene::kDepartmentStore, "12"},
    {"g7", scene::kRingRoad, "10"},
    {"g8", scene::kCoastRoad, "11"},
    {"g3", scene::kHarbour, "13"},
    {"g4", scene::kShipyard, "8"},
    {"g6", scene::kCarPark, "9"},
    {"g17", scene::kMotorway, "17a"},
    {"g18", scene::kBuildingSite, "18a"},
    {"g14", scene::kRooftops, "14xx"},
    {"g19", scene::kDepot, "19a"},
    {"g9", scene::kOldTown, "6"},
    {"g20", scene::kObservatory, "20a"},
    {"g13", scene::kAirfield, "13xx"},
    {"g10", 2, "10xx"},
    {"g12", 3, "12xx"},
    {"g15", 10, "15xx"},
    {"g16", 11, "16xx"},
    {"g21", 17, "21a"},
    {"g22", 18, "22a"},
    {"g23", 21, "23a"},
    {"g24", 23, "24a"},
};

/// Null when no level stands on that frame.
constexpr const LevelFrame* level_frame_at(int scene_frame) {
  for (const LevelFrame& frame : kLevelFrames) {
    if (frame.scene_frame == scene_frame) return &frame;
  }
  return nullptr;
}

}  // namespace game
