/*
 * Turns the key of a draft into a finished record. The four tables are folded once into an index
 * by key; look_up first rewrites aliases, then applies the entry that has exactly this key, and
 * only failing that tries the person makers, which go by a part of the key. The same draft passes
 * through every step, so a rewritten key is what later steps see. An entry's set_up runs last and
 * may change whatever its columns have set.
 */
#include "game/level/catalogue/catalogue.h"

#include <map>

#include "game/level/catalogue/people.h"
#include "game/level/records.h"

namespace game {
namespace {

/// A key that stands for one look of the item "auto10".
struct ItemAlias {
  std::string_view key;
  int look;
};

constexpr ItemAlias kItemAliases[] = {
    {"budka1", kKioskLook}, {"kontajnerik01", 2}, {"kontajnerik02", 3}, {"kontajnerik03", 4},
    {"sudok01", 5},         {"kreslo01", 6},      {"kreslo02", 7},      {"hacik01", 10}};

using Index = std::map<std::string_view, const CatalogueEntry*>;

Index make_index() {
  Index index;
  for (const auto table : {prop_entries(), vehicle_entries(), wreck_entries(), boss_entries()}) {
    for (const CatalogueEntry& entry : table) {
      // Cuts the keys at the blanks. For "auto07 auto08" the first round has first 0 and end 6,
      // the second first 7 and end npos; substr clips the overlong length, and the npos ends the
      // loop.
      for (std::size_t first = 0, end = 0; end != std::string_view::npos; first = end + 1) {
        end = entry.keys.find(' ', first);
        // The index holds views and pointers into the tables, so these must have static storage.
        // When a key occurs twice, the later table or row wins.
        index[entry.keys.substr(first, end - first)] = &entry;
      }
    }
  }
  return index;
}

const Index& entries_by_key() {
  static const Index index = make_index();
  return index;
}

void resolve_aliases(Draft& draft) {
  Game& game = draft.game;
  for (const ItemAlias& alias : kItemAliases) {
    if (draft.key != alias.key) continue;
    game.looks.farba_predmetu = alias.look;
    if (alias.look == kKioskLook) game.hand_over.je_to_budka = true;
    // No alias is called "auto10", so the rest of the loop can't match again.
    draft.key = "auto10";
  }
  // A sheep that fills the fuel tank, whose size is in the key.
  if (draft.has("bomba_")) {
    // The size starts right after the six characters of "bomba_": "bomba_250" gives 250. It has to
    // be read before the next line overwrites the key.
    game.fire.horenie_pocet_povodne = digit_field(draft.key, 6, 3);
    draft.key = "clovek01_h07_t05_r05_n05_ovecka";
  }
}

void apply_entry(Draft& draft, const CatalogueEntry& entry) {
  Game& game = draft.game;
  const std::string clip_class =
      entry.clip_class.empty() ? draft.key + "_obj" : std::string(entry.clip_class);
  // The counter steps before it is used: at 2, the next car gets frame 3.
  const int frame = entry.frame == kNextColour ? ++game.looks.farba_auta : entry.frame;
  draft.clip = make_record(game, clip_class, entry.meno, frame);
  for (const auto flag : entry.flags) {
    // Unused places in flags are null member pointers and must be skipped.
    if (flag) *draft.clip.*flag = true;
  }
  if (entry.tallies & kVehicle) ++game.counters.pocet_aut;
  if (entry.tallies & kMeal) ++game.counters.pocet_ludi;
  if (entry.tallies & kBoss) game.level.boss_level = true;
  if (entry.set_up) entry.set_up(draft);
}

}  // namespace

bool look_up(Draft& draft) {
  resolve_aliases(draft);
  if (const auto found = entries_by_key().find(draft.key); found != entries_by_key().end()) {
    apply_entry(draft, *found->second);
  } else if (draft.has("clovek01")) {
    make_civilian(draft);
  } else if (draft.has("police0")) {
    make_officer(draft);
  }
  // The kiosk mark counts for one draft only. The item set-up reads it during apply_entry, so it
  // can't be cleared sooner.
  draft.game.hand_over.je_to_budka = false;
  return draft.clip != nullptr;
}

// Person keys are missing here because they are matched by a part, not whole.
std::vector<std::string> catalogue_keys() {
  std::vector<std::string> keys;
  for (const auto& [key, entry] : entries_by_key()) keys.emplace_back(key);
  for (const ItemAlias& alias : kItemAliases) keys.emplace_back(alias.key);
  return keys;
}

}  // namespace game
