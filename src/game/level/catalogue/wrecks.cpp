// What is left of vehicles and bosses, and items in flight.

#include "game/level/catalogue/catalogue.h"

namespace game {
namespace {

using R = BodyClip;
using SetUp = void (*)(Draft&);

constexpr int kWreckFrame = 5;

void farm_look(Draft& draft) {
  if (draft.game.session.levelka == 1) draft.clip->goto_and_stop(6);
}

// The number is a template argument, so each value gives a plain function that fits SetUp: vrak14
// uses 1 and vrak15 uses 2.
template <int kOfficer>
void police_car(Draft& draft) {
  draft.clip->typ_policajta = kOfficer;
}

void stop_engine(Draft& draft) { draft.game.audio.truck_idle_ch.stop(); }

// The idle sound is a single channel, so it runs on while pocet_vlakov still counts another
// vehicle. The count itself is left alone here.
void stop_unshared_engine(Draft& draft) {
  if (draft.game.counters.pocet_vlakov == 0) stop_engine(draft);
}

// The count goes down before the check: from 2 it becomes 1 and the sound runs on, from 1 it
// becomes 0 and the sound stops.
void one_engine_fewer(Draft& draft) {
  --draft.game.counters.pocet_vlakov;
  stop_unshared_engine(draft);
}

void train(Draft& draft) {
  draft.clip->vrak_vlaku = true;
  one_engine_fewer(draft);
}

// The driver, who is counted again as he climbs out.
void fleeing_bus(Draft& draft) {
  Counters& counters = draft.game.counters;
  --counters.pocet_vlakov;
  --counters.pocet_ludi;
  --counters.pocet_eaten;
  // Stops the sound whatever count is left, unlike one_engine_fewer().
  stop_engine(draft);
  draft.game.audio.truck_speed_ch.stop();
}

void thrown_item(Draft& draft) {
  draft.clip->kamen = true;
  // The frame comes from hand_over, so typ_kosa must be set before the item is made.
  draft.clip->goto_and_stop(draft.game.hand_over.typ_kosa);
}

void thrown_boulder(Draft& draft) {
  draft.clip->kamen = true;
  ++draft.game.looks.farba_auta;
}

// This wreck alone meets the count, however many cars are left.
void transporter(Draft& draft) {
  // count_wreck() in the factory adds one to pocet_destroyed, and 0 + 1 then equals the 1 set
  // here.
  draft.game.counters.pocet_aut = 1;
  draft.game.counters.pocet_destroyed = 0;
}

void first_helicopter(Draft& draft) {
  draft.clip->heli_vrak = true;
  if (draft.on_scene(scene::kHarbour)) draft.clip->goto_and_stop(2);
  stop_engine(draft);
}

void second_helicopter(Draft& draft) {
  draft.clip->heli_vrak2 = true;
  stop_engine(draft);
}

constexpr CatalogueEntry car(std::string_view keys, std::string_view clip, SetUp set_up = nullptr) {
  return {.keys = keys, .meno = "vrak", .clip_class = clip, .frame = kWreckFrame, .set_up = set_up};
}

// Starts from car(), so frame 5 and the name carry over, and adds the vrak_kamionu flag.
constexpr CatalogueEntry big(std::string_view keys, std::string_view clip, SetUp set_up = nullptr) {
  CatalogueEntry entry = car(keys, clip, set_up);
  entry.flags = {&R::vrak_kamionu};
  return entry;
}

// Sets no clip class or frame, so those keep the defaults of CatalogueEntry.
constexpr CatalogueEntry boss(std::string_view keys, SetUp set_up) {
  return {.keys = keys, .meno = "vrak", .flags = {&R::vrak_kamionu}, .set_up = set_up};
}

// Keys parted by a space share one entry. The last two entries are named kamen but have vrak keys,
// and the factory counts by key: vrak13 counts as a wreck and vrak10 does not.
constexpr CatalogueEntry kEntries[] = {
    car("vrak01", "auto01_obj"),
    car("vrak02 vrak23", "auto02_obj"),
    car("vrak04", "auto04_obj"),
    car("vrak05", "auto05_obj"),
    car("vrak06", "auto06_obj", farm_look),
    car("vrak14", "auto04_obj", police_car<1>),
    car("vrak15", "auto06_obj", police_car<2>),
    car("vrak16", "auto16_obj"),
    big("vrak03", "auto03_obj", one_engine_fewer),
    big("vrak07", "auto07_obj"),
    big("vrak08", "auto08_obj"),
    big("vrak09", "auto09_obj"),
    big("vrak11", "auto11_obj"),
    big("vrak12", "auto12_obj"),
    big("vrak17", "auto17_obj", train),
    big("vrak18", "auto18_obj", one_engine_fewer),
    big("vrak19", "auto19_obj", stop_unshared_engine),
    big("vrak20", "auto20_obj", fleeing_bus),
    big("vrak21", "auto21_obj"),
    big("vrak_stihacka", "stihacka01_obj", stop_unshared_engine),
    boss("transporter_vrak", transporter),
    boss("tank_vrak ufo_vrak", stop_engine),
    boss("heli_vrak", first_helicopter),
    boss("heli_vrak2", second_helicopter),
    {.keys = "vrak10",
     .meno = "kamen",
     .clip_class = "auto10_obj",
     .flags = {&R::smrt},
     .set_up = thrown_item},
    {.keys = "vrak13",
     .meno = "kamen",
     .clip_class = "auto13_obj",
     .frame = 2,
     .flags = {&R::smrt},
     .set_up = thrown_boulder},
};

}  // namespace

std::span<const CatalogueEntry> wreck_entries() { return kEntries; }

}  // namespace game
