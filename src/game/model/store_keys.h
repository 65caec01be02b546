#pragma once

#include <string>
#include <string_view>

/// The keys of the store that keeps progress and settings.
namespace game::store_key {

inline constexpr std::string_view kStoreName = "tank";

inline constexpr std::string_view kLevelik = "levelik";  ///< Furthest unlocked level.
inline constexpr std::string_view kLevelikPosledny = "levelik_posledny";  ///< Level played last.
inline constexpr std::string_view kHudba = "hudba";                       ///< Music: 0 or 1.
inline constexpr std::string_view kEfekty = "efekty";                     ///< Effects: 0 or 1.
inline constexpr std::string_view kKvalita = "kvalita";     ///< Quality: "low", "middle" or "high".
inline constexpr std::string_view kMojeAuto = "moje_auto";  ///< Player kind.
inline constexpr std::string_view kPocitadloReklam = "pocitadlo_reklam";  ///< Advert counter.
inline constexpr std::string_view kSekunda2 = "sekunda2";
inline constexpr std::string_view kMinuta2 = "minuta2";

/// A level's best score.
inline std::string skore(int level) { return "skore" + std::to_string(level); }
/// A level's most stars.
inline std::string hviezdy(int level) { return "hviezdy" + std::to_string(level); }

/// Every key above.
bool is_known(std::string_view key);
/// The keys whose highest value is the player's: the furthest level, best scores and most stars.
bool is_progress(std::string_view key);

}  // namespace game::store_key
