/*
 * Adjusts a draft's friction, density and group through one ordered table of rules. Each row that
 * matches the key, and the record's kind where it asks for one, writes just the columns it fills
 * in, so general rows come first and exceptions after them. The record must already be on the
 * draft, since some rows look at its meno.
 */
#include "game/level/catalogue/materials.h"

#include <algorithm>
#include <optional>

#include "game/level/records.h"

namespace game {
namespace {

/// The density of vehicles, people and wrecks.
constexpr double hustota_atv = 1;

// Matching is by substring, so a short family name reaches far: "most" also takes in "mostik01".
struct Override {
  /// It matches a key that holds any of these,
  std::array<std::string_view, 5> any_of;
  /// but not this,
  std::string_view unless;
  /// on a record of this kind.
  std::optional<Tag> meno;

  // An empty column keeps the value so far, whereas 0 is a real value and replaces it.
  std::optional<double> friction;
  std::optional<double> density;
  std::optional<int> group;
};

// Later rows win.
// clang-format off
constexpr Override kOverrides[] = {
    {.any_of = {"sipka"}, .density = 0},
    {.any_of = {"auto", "kamion", "vlecka"}, .friction = 1, .density = 0.25},
    {.any_of = {"audi"}, .density = 2},
    {.any_of = {"kamienok"}, .friction = 10, .density = 2},
    {.any_of = {"kontajner"}, .friction = 10, .density = 0.32},
    {.any_of = {"kontajner06"}, .friction = 0, .density = 2},
    {.any_of = {"vrak"}, .friction = 10, .density = 2},
    {.any_of = {"bedna"}, .unless = "7", .density = 1},
    {.any_of = {"bedna", "chata"}, .meno = Tag("krabica"), .density = 5},
    {.any_of = {"bedna01"}, .density = 3},
    {.any_of = {"bedna02"}, .density = 1},
    {.any_of = {"antena"}, .friction = 0, .density = 0.5},
    {.any_of = {"zavazie01", "chata", "prach", "megajump"}, .density = 0},
    {.any_of = {"kotuc02"}, .density = 0.3},
    {.any_of = {"stojan01", "spojka02"}, .density = 1},
    {.any_of = {"spojka01"}, .density = 0.4},
    {.any_of = {"naves01", "naves02"}, .friction = 0.1, .density = 0.5},
    {.any_of = {"poleno01"}, .friction = 0.025, .density = 0.75},
    {.any_of = {"poleno02"}, .friction = 5, .density = 0.05},
    {.any_of = {"poleno03"}, .friction = 0.025, .density = 0.25},
    {.any_of = {"bager02"}, .friction = 10, .density = 2},
    {.any_of = {"vlak01"}, .friction = 3, .density = 0.3},
    {.any_of = {"most"}, .density = 1},
    {.any_of = {"most03"}, .density = 0.5},
    {.any_of = {"most08"}, .friction = 0.2, .density = 4},
    {.any_of = {"bedna08"}, .friction = 0.2, .density = 0},
    {.any_of = {"tractor", "auto", "clovek", "police", "kamion"}, .unless = "auto19",
     .friction = 0.001, .density = hustota_atv, .group = kPassingGroup},
    {.any_of = {"bedna11", "bedna12", "bedna13", "bedna14", "bedna15"}, .group = kPassingGroup},
    {.any_of = {"bedna16"}, .density = 0},
    {.any_of = {"auto20", "auto21"}, .density = hustota_atv / 5},
    {.any_of = {"auto10"}, .friction = 1},
    {.any_of = {"auto09"}, .meno = Tag("podvozok"), .friction = 1, .density = hustota_atv, .group = kPassingGroup},
    {.any_of = {"auto17"}, .group = 1},
    {.any_of = {"vrak", "stojan", "bedna07"}, .unless = "vrak10",
     .friction = 2, .density = hustota_atv, .group = kPassingGroup},
    {.any_of = {"gulomet"}, .friction = 2, .density = hustota_atv / 10, .group = kPassingGroup},
    {.any_of = {"chlapik"}, .density = 1, .group = kPassingGroup},
    {.any_of = {"controls01"}, .density = 0.3},
    {.any_of = {"bedna05"}, .group = kPassingGroup},
};
// clang-format on

bool matches(const Override& row, const Draft& draft) {
  // Unused places in any_of, and an unless that was left out, are empty strings. The test for
  // emptiness keeps them from matching, so a row without unless excludes nothing.
  const auto in_key = [&](std::string_view part) { return !part.empty() && draft.has(part); };
  return std::ranges::any_of(row.any_of, in_key) && !in_key(row.unless) &&
         (!row.meno || *row.meno == draft.clip->meno);
}

}  // namespace

// Rows add up column by column. "auto10" gets friction 1 and density 0.25 from the "auto" row,
// then 0.001, 1 and kPassingGroup from the row that starts with "tractor", and at last friction 1
// from its own: friction 1, density 1, kPassingGroup. "auto19" is kept out of the second of these
// by unless and stays at 1 and 0.25. Moving a row can thus change families that it doesn't name.
void override_material(Draft& draft) {
  platform::Material& material = draft.material;
  for (const Override& row : kOverrides) {
    if (!matches(row, draft)) continue;
    // value_or falls back on the draft's present value, which may come from the set-up or from an
    // earlier row.
    material.friction = row.friction.value_or(material.friction);
    material.density = row.density.value_or(material.density);
    material.group = row.group.value_or(material.group);
  }
}

}  // namespace game
