// Cars, lorries, buses, the train and the items that can be thrown.

#include "game/level/catalogue/catalogue.h"

namespace game {
namespace {

using R = BodyClip;

// Must agree with the look that the alias "hacik01" has in the catalogue, or hooks lose their hak
// flag.
constexpr int kHookLook = 10;

// Negative, between -11 and -6, so such a car runs against those with a positive rychlost.
double oncoming_speed(Draft& draft) { return -draft.game.runtime.random.between(6, 11); }

// Sets a speed on the ring road only; elsewhere rychlost keeps what the record came with.
void fast_car(Draft& draft) {
  if (draft.on_scene(scene::kRingRoad)) {
    draft.clip->rychlost = draft.game.runtime.random.between(10, 15);
  }
}

void oncoming_car(Draft& draft) {
  if (draft.on_scene(scene::kRingRoad)) draft.clip->rychlost = oncoming_speed(draft);
}

// Its third frame is a police car.
void two_colour_car(Draft& draft) {
  int& colour = draft.game.looks.farba_auta;
  // Skips the third frame: from 1 it goes to 2, and from 2 it goes to 3 and straight back to 2.
  // The counter is the one that kNextColour rows step, so other cars move it too.
  if (++colour == 3) colour = 2;
  draft.clip->goto_and_stop(colour);
  const int level = draft.game.session.levelka;
  if (level == 7 || level == 11) draft.clip->rychlost = oncoming_speed(draft);
}

// Carriages take their frames in order: 1, 2, 3 and so on.
void carriage(Draft& draft) {
  const int number = ++draft.game.looks.farba_vlaku;
  draft.clip->goto_and_stop(number);
  // The new kind matters to override_material: the row for "auto09" with meno "podvozok" now
  // matches, and the second carriage ends with friction 1 where the others have 0.001.
  if (number == 2) draft.clip->meno = "podvozok";
  // The row has no kVehicle tally, because on the harbour scene carriages must not be counted.
  if (!draft.on_scene(scene::kHarbour)) ++draft.game.counters.pocet_aut;
}

// The look is shared state: an alias, or whoever made the last item, has left it in
// farba_predmetu. A type handed over replaces it there, not just for this clip.
void item(Draft& draft) {
  const HandOver& hand_over = draft.game.hand_over;
  int& look = draft.game.looks.farba_predmetu;
  if (hand_over.typ_kosa2 > 0 || hand_over.je_to_budka) {
    look = hand_over.typ_kosa2;
    draft.clip->hustota = 5;
  }
  draft.clip->kamen = true;
  // Has to follow the replacement above, as the look may have changed. "hacik01" arrives with look
  // 10 and, with nothing handed over, gets hak.
  draft.clip->hak = look == kHookLook;
  draft.clip->goto_and_stop(look);
}

// It shows frame 2 from its row, yet still steps the car colours, so the next kNextColour car is
// one colour further on.
void boulder(Draft& draft) {
  ++draft.game.looks.farba_auta;
  draft.clip->kamen = true;
}

// The argument ends up in typ_policajta. Kind 2 also uses up a car colour although its row fixes
// the frame at 3.
template <int kOfficer>
void police_car(Draft& draft) {
  if (kOfficer == 2) ++draft.game.looks.farba_auta;
  draft.clip->policecar = true;
  draft.clip->typ_policajta = kOfficer;
  draft.clip->nedotykove_objekty = {"kocka"};
}

// Buses and trains share one engine loop, which the first of them starts.
bool first_engine(Draft& draft) { return ++draft.game.counters.pocet_vlakov == 1; }

// Runs the loop on transform3, so the volume that train and fleeing_bus set there applies to it.
void start_engine(Draft& draft, Snd sound) {
  Audio& audio = draft.game.audio;
  audio.run_engine(sound, audio.transform3);
}

// The first train mutes transform3 before its loop starts, so that it isn't heard at the old
// volume. Later ones return early and leave both sound and volume alone.
void train(Draft& draft) {
  if (!first_engine(draft)) return;
  draft.game.audio.transform3.volume = 0;
  start_engine(draft, Snd::train_snd);
}

// Flag and direction are set for each bus; only the sound depends on being first.
void bus(Draft& draft) {
  draft.clip->zastav_taxi = true;
  draft.clip->smerr = -1;
  if (first_engine(draft)) start_engine(draft, Snd::truck_idle_snd);
}

void fbi_bus(Draft& draft) {
  draft.clip->smerr = -1;
  if (first_engine(draft)) start_engine(draft, Snd::truck_speed_snd);
}

// Starts no loop, only mutes transform3. It still counts as an engine, so a bus or train made
// after it isn't the first and starts none either.
void fleeing_bus(Draft& draft) {
  if (first_engine(draft)) draft.game.audio.transform3.volume = 0;
}

// clang-format off
constexpr CatalogueEntry kEntries[] = {
    {.keys = "auto01 auto05 auto11 auto12 auto16 auto23", .meno = "auto", .frame = kNextColour, .tallies = kVehicle},
    {.keys = "auto02", .meno = "auto", .frame = kNextColour, .tallies = kVehicle, .set_up = fast_car},
    {.keys = "auto04", .meno = "auto", .frame = kNextColour, .tallies = kVehicle, .set_up = oncoming_car},
    {.keys = "auto06", .meno = "auto", .tallies = kVehicle, .set_up = two_colour_car},
    {.keys = "auto56", .meno = "auto", .frame = kNextColour, .flags = {&R::nepriatel}},
    {.keys = "auto14", .meno = "auto", .clip_class = "auto04_obj", .frame = 4, .tallies = kVehicle | kMeal,
     .set_up = police_car<1>},
    {.keys = "auto15", .meno = "auto", .clip_class = "auto06_obj", .frame = 3, .tallies = kVehicle | kMeal,
     .set_up = police_car<2>},

    {.keys = "auto07 auto08", .meno = "auto", .frame = kNextColour, .tallies = kVehicle, .flags = {&R::kamion}},
    {.keys = "kamion01", .meno = "kamion", .clip_class = "auto11_obj", .frame = kNextColour, .tallies = kVehicle,
     .flags = {&R::kamion}},
    {.keys = "kamion02", .meno = "kamion", .frame = 1, .tallies = kVehicle, .flags = {&R::kamion}},
    {.keys = "vlecka01", .meno = "auto", .clip_class = "auto12_obj", .frame = 1, .tallies = kVehicle,
     .flags = {&R::kamion, &R::vlecka}},
    {.keys = "auto09", .meno = "auto", .flags = {&R::kamion}, .set_up = carriage},
    {.keys = "auto17", .meno = "auto", .frame = 1, .tallies = kVehicle, .flags = {&R::kamion, &R::vlak},
     .set_up = train},

    {.keys = "auto03", .meno = "auto", .frame = 1, .tallies = kVehicle, .flags = {&R::bus}, .set_up = bus},
    {.keys = "auto18", .meno = "auto", .frame = 1, .tallies = kVehicle | kBoss,
     .flags = {&R::kamion, &R::bus, &R::fbi}, .set_up = fbi_bus},
    {.keys = "auto20", .meno = "auto", .frame = 1, .tallies = kVehicle | kMeal | kBoss,
     .flags = {&R::kamion, &R::bus2}, .set_up = fleeing_bus},
    // A section of the fleeing bus: unseen, since the bus draws it.
    {.keys = "auto21", .meno = "auto", .frame = 1, .tallies = kVehicle},

    {.keys = "auto10", .meno = "auto", .set_up = item},
    {.keys = "auto13", .meno = "auto", .frame = 2, .set_up = boulder},
};
// clang-format on

}  // namespace

std::span<const CatalogueEntry> vehicle_entries() { return kEntries; }

}  // namespace game
