// The player, crates, cranes, props, shots and dust.

#include "game/level/catalogue/catalogue.h"

namespace game {
namespace {

using R = BodyClip;

// Runs for the key "tractor", whose clip is the odd one out, "truck01_mc". Needs the record and
// its child "gorm" to exist.
void player(Draft& draft) {
  draft.clip->get("gorm").goto_and_stop("idle");
  draft.clip->zivot = 100;
  draft.clip->aktualny_frame = draft.game.scene_frame();
}

// On the coast road the first crate is a sensor; on other scenes this sets false outright.
// override_material has no sensor column and leaves it alone.
void first_crate(Draft& draft) { draft.material.sensor = draft.on_scene(scene::kCoastRoad); }

// For the cage and for "antena02", which have nothing else in common.
void damped(Draft& draft) { draft.def.angular_damping = 7; }

// The part number is the two digits after "zeriav": "zeriav03" gives 3.
void crane_part(Draft& draft) {
  draft.clip->typ_zeriavu = digit_field(draft.key, 6, 2);
  // Keeps the starting angle, so def.angle must be filled in before the key is looked up.
  draft.clip->povodny_uhol = draft.def.angle;
  // No row of the material overrides matches "zeriav", so this friction and density stay as set.
  draft.material.friction = 5;
  draft.material.density = 1.5;
}

// The typ is the same "ovecka" that a sheep carries as its label, and typ2 tells the meat apart
// from it.
void meat(Draft& draft) {
  draft.clip->typ = "ovecka";
  draft.clip->typ2 = "maso";
}

void platform_deck(Draft& draft) {
  Audio& audio = draft.game.audio;
  draft.clip->name = "platforma01";
  draft.material.density = 0;
  audio.run_engine(Snd::heli_snd, audio.transform2);
}

// Friction, bounce and the fixed rotation are all decided here: no override row matches "hviezda".
void star(Draft& draft) {
  draft.clip->nedotykove_objekty = {"tank_telo", "clovek", "police", "zeriav", "vrak", "auto"};
  draft.def.fixed_rotation = true;
  draft.material.friction = 0.002;
  draft.material.restitution = 0.6;
}

// Gives each puff its own turn and size, 0.06 to 0.12 of the drawing, so that a cloud made from
// one clip doesn't look repeated. It returns the puff because the callers differ only in how they
// start it.
Clip& scatter_dust(Draft& draft) {
  platform::Random& random = draft.game.runtime.random;
  Clip& puff = draft.clip->get("mc");
  puff.set_rotation(random.between(0, 360));
  puff.set_scale(random.between(0.06, 0.12));
  return puff;
}

// Held on frame 1 and hidden; it stays unseen until something else shows it.
void settled_dust(Draft& draft) {
  Clip& puff = scatter_dust(draft);
  puff.goto_and_stop(1);
  puff.set_visible(false);
}

// Uses the same clip as the settled dust, by way of clip_class, but plays at once from frame 3.
void rising_dust(Draft& draft) { scatter_dust(draft).goto_and_play(3); }

// The strength is in hundredths because the argument is a whole number: shot<25> gives 0.25 and
// shot<500> gives 5. Dividing by 100.0 matters, as 25 / 100 in whole numbers would be 0.
template <int kPercent>
void shot(Draft& draft) {
  draft.clip->sila = kPercent / 100.0;
}

// As strong as shot<500>. It has a set-up of its own because it also needs a density, a fixed
// rotation and a choice of drawing.
void rocket(Draft& draft) {
  draft.clip->sila = 5;
  draft.material.density = 0.25;
  draft.def.fixed_rotation = true;
  // Past an angle of 2 the clip plays from its label "opak" instead. The angle is read from the
  // definition, so it must be set beforehand.
  if (draft.def.angle > 2) draft.clip->get("mc").goto_and_play("opak");
}

void blood(Draft& draft) {
  draft.clip->get("mc").goto_and_play(draft.game.runtime.random.below(12));
}

// Shows the wreck on the same frame as the player's cart. There may be no cart, and then record
// must not be called on it; frame 1 stands in.
void like_the_player(Draft& draft) {
  const BodyPtr& cart = draft.game.dinosaur.cart;
  draft.clip->goto_and_stop(cart ? record(cart).frame() : 1);
}

// Here the frame comes from the session's moje_auto, so unlike like_the_player it needs no cart.
void by_player_kind(Draft& draft) { draft.clip->goto_and_stop(draft.game.session.moje_auto); }

// clang-format off
constexpr CatalogueEntry kEntries[] = {
    {.keys = "tractor", .meno = "tank_telo", .clip_class = "truck01_mc", .frame = 1, .set_up = player},
    {.keys = "sipka01", .meno = "sipka"},
    {.keys = "mina", .meno = "mina"},

    // Crates; the cage and the lift are among them.
    {.keys = "bedna01", .meno = "krabica", .set_up = first_crate},
    {.keys = "bedna02 bedna03 bedna04 bedna11 bedna12 bedna13 bedna14 bedna15 bedna16", .meno = "krabica"},
    {.keys = "bedna05 bedna06", .meno = "kocka"},
    {.keys = "bedna07", .meno = "enemy", .flags = {&R::klietka}, .set_up = damped},
    {.keys = "bedna08", .meno = "vytah01"},
    {.keys = "bedna09 bedna10", .meno = "krabica", .flags = {&R::sklo}},
    {.keys = "chata01 chata02 chata03", .meno = "krabica", .flags = {&R::chata}},

    {.keys = "zeriav01 zeriav02 zeriav03 zeriav04", .meno = "zeriav", .flags = {&R::zeriav}, .set_up = crane_part},
    {.keys = "platforma01", .meno = "platforma01", .set_up = platform_deck},
    {.keys = "maso01", .meno = "maso", .set_up = meat},
    {.keys = "hviezda01", .meno = "hviezda", .set_up = star},

    // Things that only get in the way.
    {.keys = "vozik01 vozik02", .meno = "objekt", .flags = {&R::loose}},
    {.keys = "kuzel01 spojka01 spojka02 stojan01 zavazie01", .meno = "objekt"},
    {.keys = "antena01", .meno = "objekt", .clip_class = "antena02_obj"},
    {.keys = "antena02", .meno = "objekt", .clip_class = "antena01_obj", .set_up = damped},
    {.keys = "kontajner01 kontajner04", .meno = "kocka", .frame = kNextColour},
    {.keys = "kontajner06", .meno = "kocka", .clip_class = "kontajner04_obj", .frame = kNextColour},
    {.keys = "kontajner02 kontajner03 poleno01 poleno03 kombajn01 cisterna01 cisterna02", .meno = "kocka"},
    {.keys = "kotuc02 poleno02 vlak01 bmw01 audi01 naves01 naves02", .meno = "bedna"},
    {.keys = "controls01 kamienok01 kamienok02 kamienok03 kamienok04 kamienok05", .meno = "enemy"},
    {.keys = "bager01 bager02", .meno = "enemy", .flags = {&R::bager}},
    {.keys = "gamienok01", .meno = "kocka", .clip_class = "kamienok01_obj", .flags = {&R::bager}},
    {.keys = "gamienok02", .meno = "kocka", .clip_class = "kamienok02_obj", .flags = {&R::bager}},
    {.keys = "gamienok03", .meno = "kocka", .clip_class = "kamienok03_obj", .flags = {&R::bager}},
    {.keys = "gamienok04", .meno = "kocka", .clip_class = "kamienok04_obj", .flags = {&R::bager}},
    {.keys = "gamienok05", .meno = "kocka", .clip_class = "kamienok05_obj", .flags = {&R::bager}},
    {.keys = "chlapik_hlava01 chlapik_trup01 chlapik_rameno01 chlapik_laket01 chlapik_stehno01 chlapik_lytko01",
     .meno = "chlap"},

    // Bridge parts.
    {.keys = "most01 most02 most03 most06 most07 most09 most10 most11 most13", .meno = "enemy"},
    {.keys = "most04 most05", .meno = "objekt"},
    {.keys = "most08", .meno = "enemy", .flags = {&R::most}},
    {.keys = "most12", .meno = "kocka", .flags = {&R::most}},
    {.keys = "mostik01", .meno = "kocka"},

    {.keys = "prach03", .meno = "prach", .set_up = settled_dust},
    {.keys = "prach04", .meno = "prach", .clip_class = "prach03_obj", .set_up = rising_dust},
    {.keys = "megajump01", .meno = "prach"},
    {.keys = "krv01", .meno = "krv", .set_up = blood},

    {.keys = "strela01", .meno = "strela", .set_up = shot<100>},
    {.keys = "strela02", .meno = "strela", .clip_class = "strela01_obj", .set_up = shot<25>},
    {.keys = "strela03", .meno = "strela", .set_up = shot<50>},
    {.keys = "strela04", .meno = "strela", .flags = {&R::tankovka}, .set_up = shot<500>},
    {.keys = "raketa", .meno = "strela", .flags = {&R::tankovka, &R::raketa}, .set_up = rocket},

    {.keys = "vrak_truck", .meno = "kocka", .set_up = like_the_player},
    {.keys = "atv_vrak atv_vrak2", .meno = "objekt", .set_up = by_player_kind},
};
// clang-format on

}  // namespace

// The index keeps pointers to these entries, which is fine for a table of static storage. Keys
// that share a row share all its columns and its set-up; one that needs a different value has to
// get a row of its own, as "bedna08" and "most08" do.
std::span<const CatalogueEntry> prop_entries() { return kEntries; }

}  // namespace game
