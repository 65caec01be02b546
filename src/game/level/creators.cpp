/*
 * Makes bodies of one shape each, straight from a place and a few numbers. The usual path is to
 * make a record, which is the clip with its name and frame, then to stretch it over the place, add
 * it to the root and give its body a box, wedge or circle. Steps that change the draw size or the
 * stacking come after that path, because it sets both. Some functions also leave the body or clip
 * in the level or the dinosaur, where other code finds it. The wheels share a look counter, and
 * the terrain depends on which of its two clips already exists.
 */
#include "game/level/creators.h"

#include <algorithm>

#include "game/level/records.h"
#include "game/level/terrain.h"
#include "game/level/tiles.h"
#include "platform/core/numbers.h"

namespace game {
namespace {

using platform::Material;

// A sensor notices what overlaps it but pushes nothing.
constexpr Material kZone{.sensor = true};
constexpr Material kBarrier{.friction = 10};
constexpr Material kWedge{.density = 1, .friction = 0.3, .restitution = 0.3};

// A row of the table names just what differs from these defaults: with art, no density, solid and
// in no special group.
struct BoxType {
  int type;
  Tag meno;
  bool has_art = true;
  double density = 0;
  bool sensor = false;
  int group = 0;
};

// Stands for type 4 and for any type that the table lacks, so an unknown number still makes a box.
constexpr BoxType kPlainBox{.type = 4, .meno = "kocka", .density = 1};
constexpr BoxType kBoxTypes[] = {
    {.type = 1, .meno = "kocka", .has_art = false},
    {.type = 2, .meno = "krabica", .density = 5},
    {.type = 3, .meno = "krabica", .density = 5, .group = kPassingGroup},
    {.type = 5, .meno = "pneu", .density = 1, .group = kPassingGroup},
    {.type = 6, .meno = "enemy", .has_art = false, .sensor = true},
    {.type = 7, .meno = "tycka", .sensor = true},
    {.type = 8, .meno = "tycka", .has_art = false},
    {.type = 9, .meno = "tycka", .has_art = false},
    {.type = 10, .meno = "skokan", .sensor = true},
    {.type = 11, .meno = "schody", .sensor = true},
    {.type = 12, .meno = "kocka"},
    {.type = 13, .meno = "schodovy_prepad"},
    {.type = 14, .meno = "tycka"},
    {.type = 15, .meno = "indexovac", .sensor = true},
    {.type = 16, .meno = "anti", .sensor = true},
};

/// Puts the clip on top, its art of 10 by 10 pixels stretched over the place.
BodyPtr add_stretched(Game& game, const BodyClipPtr& clip, const Place& place) {
  // Half a size in metres becomes a draw size twenty times as large: a half of 1.5 by 0.5 gives 30
  // by 10.
  set_draw_size(*clip, place.half * 20);
  game.root.add_child(*clip);
  return make_body(game, clip, {.position = place.at, .angle = place.angle});
}

BodyPtr add_box(Game& game, const BodyClipPtr& clip, const Place& place, const Material& material) {
  const BodyPtr body = add_stretched(game, clip, place);
  body->add_box(place.half.x, place.half.y, material);
  return body;
}

// The y axis points down, so -half.y is the top. With a half of 2 by 1 and tip_x 0 the corners are
// (0, -1), (2, 1) and (-2, 1); with tip_x -2 the left side stands upright.
void add_wedge(Game& game, const BodyClipPtr& clip, const Place& place, double tip_x) {
  const Vec2 half = place.half;
  add_stretched(game, clip, place)
      ->add_polygon({{tip_x, -half.y}, half, {-half.x, half.y}}, kWedge);
}

// Drops the angle and uses half.x both ways, so the art stays round even if the place is not
// square.
Place upright_circle(const Place& place) { return {place.at, {place.half.x, place.half.x}}; }

// Tyres come in pairs, so the look changes with every second one.
int wheel_frame(Looks& looks, int type) {
  // These types name their frame directly and leave the counter alone.
  if (type >= 5) return type;
  looks.typ_pneu += 0.5;
  // Read before the counter is reset, so that frame 5 is still shown: 4.5 becomes 5, this call
  // gives 5, the counter goes back to 0.5 and the next call gives 1.
  const int frame = platform::to_int(looks.typ_pneu);
  if (looks.typ_pneu >= 5) looks.typ_pneu = 0.5;
  return frame;
}

void shape_wheel(Body& body, double radius, int type) {
  const double density = type == 6 || type == 13 ? 0.51 : 1;
  body.add_circle(radius, {.density = density, .friction = 0.2, .group = kPassingGroup});
  BodyClip& clip = record(body);
  clip.pneumatika = clip.nepriatel = true;
  if (type == 13) clip.meno = "krabica";
  if (type == 7 || type == 10) clip.nedotykove_objekty = {"krabica", "hviezda"};
}

// A sensor, so the dinosaur feels things with it without pushing them. The body is kept in the
// field for its number, and a later probe with the same number takes its place.
void shape_probe(Dinosaur& dinosaur, const BodyPtr& body, double radius, int probe) {
  // Doubled for the mouth, which takes what lies a little past the snout.
  constexpr double kMouthReach = 2;
  body->add_circle(probe == 3 ? kMouthReach * radius : radius, {.friction = 0.3, .sensor = true});
  record(body).pohyblivost = "nepohyb";
  if (probe == 1) dinosaur.final_body_koleso1 = body;
  if (probe == 2) dinosaur.final_body_koleso2 = body;
  if (probe == 3) dinosaur.final_body_koleso3 = body;
}

}  // namespace

void kocka(Game& game, const Place& place, int type, bool unseen) {
  // The search gives a pointer into the table, or its end if the type is not there.
  const BoxType* found = std::ranges::find(kBoxTypes, type, &BoxType::type);
  const BoxType& box = found == std::end(kBoxTypes) ? kPlainBox : *found;
  const BodyClipPtr clip = make_record(game, box.has_art && !unseen ? "Symbol1_exp" : "", box.meno);
  // The type is also the number of the frame.
  clip->goto_and_stop(type);
  clip->kocka = true;
  clip->pneumatika = type == 5;
  clip->nedotykovy_objekt = type == 9;
  if (type == 14) clip->nedotykove_objekty = {"kamen", "vrak"};
  add_box(game, clip, place,
          {.density = box.density, .friction = 4, .group = box.group, .sensor = box.sensor});
}

void achievement(Game& game, const Place& place, std::string_view typ) {
  record(add_box(game, make_record(game, "", "achievement"), place, kZone)).typ = typ;
}

void spotrebic(Game& game, const Place& place, int type) {
  const BodyClipPtr clip = make_record(game, "spotrebic_mc", "spotrebic");
  clip->goto_and_stop(type);
  clip->zivot = 50;
  add_box(game, clip, place, {.density = 1, .friction = 1.5, .restitution = 0.3});
}

// An invisible sensor whose place and body the level keeps by role. A second marker with the same
// role replaces the first in the level, though both bodies exist. Any other role makes the zone
// and stores nothing.
void ciel(Game& game, const Place& place, int role) {
  const BodyClipPtr clip = make_record(game, "ciel_mc", "tycka_ciel", 2);
  clip->set_visible(false);
  const BodyPtr body =
      add_box(game, clip, place, {.friction = 0.5, .restitution = 0.3, .sensor = true});
  Level& level = game.level;
  if (role == 1) {
    level.cielik_x = place.at.x;
    level.cielo_mc = clip;
    level.ciel_body = body;
  } else if (role == 2) {
    clip->meno = "hranica_lava";
    level.hranica_lava_x = place.at.x;
    level.hranica_lava = body;
  } else if (role == 3) {
    clip->meno = "hranica_prava";
    level.hranica_prava_x = place.at.x;
    level.hranica_prava = body;
  }
}

void zabrana(Game& game, const Place& place, int distance) {
  const BodyClipPtr clip = make_record(game, "zabrana_mc", "zabrana", 2);
  clip->vzd = distance;
  add_box(game, clip, place, kBarrier);
}

void zachytka(Game& game, const Place& place, int eaten, int look) {
  // A look counts from 0 and a frame from 1. The number of people goes into vzd, the field that
  // holds the distance in zabrana().
  const BodyClipPtr clip = make_record(game, "zachytka_mc", "zachytka", look + 1);
  clip->vzd = eaten;
  add_box(game, clip, place, kBarrier);
  // Behind the dinosaur, which stands with its chest against it.
  const BodyPtr& cart = game.dinosaur.cart;
  // Has to follow add_box(), which puts the clip on top. Before there is a cart, the front terrain
  // takes its place as the mark to go under.
  stack_below(game, *clip, cart ? &record(cart) : game.level.klip2.get());
}

void zastavovacka(Game& game, const Place& place) {
  add_box(game, make_record(game, "zabrana_mc", "zastavovacka", 2), place,
          {.friction = 10, .sensor = true});
}

void mierkotvorca(Game& game, const Place& place, int scale) {
  record(add_box(game, make_record(game, "", "mierkotvorca"), place, kZone)).mierka = scale;
}

void voda(Game& game, const Place& place) {
  // add_box() has already drawn the clip at twenty times the half size; this later call replaces
  // that with twice the half size.
  set_draw_size(record(add_box(game, make_record(game, "", "voda"), place, kZone)), place.half * 2);
}

void trojuholnik(Game& game, const Place& place, int frame) {
  add_wedge(game, make_record(game, "trojuholnik_exp", "trojuholnik", std::max(frame, 1)), place,
            0);
}

void trojuholnik_lavy(Game& game, const Place& place, int frame) {
  add_wedge(game, make_record(game, "trojuholnik_lavy_exp", "trojuholnik_lavy", std::max(frame, 1)),
            place, -place.half.x);
}

void mina(Game& game, const Place& place) {
  add_stretched(game, make_record(game, "mina_exp", "mina"), place)
      ->add_circle(place.half.x, {.density = 1, .friction = 5, .restitution = 0.3});
}

// The frame is at least 1, but the tests below use the type as given: type 0 shows frame 1 and
// still is a visible kruh with density 2.
void kruh(Game& game, const Place& place, int type, int head_frame) {
  const BodyClipPtr clip = make_record(game, "Symbol2_exp", "kruh", std::max(type, 1));
  // Not every frame has to have a head, so a missing one is passed over.
  if (Clip* head = clip->find("hlava")) head->goto_and_stop(head_frame);
  Material material{.density = 2, .friction = 10, .group = kPassingGroup};
  if (type == 1) {
    clip->meno = "xxx";
    clip->set_visible(false);
    material.density = 0;
  } else if (type == 4) {
    clip->meno = "tycka";
    material.density = 1;
  }
  add_stretched(game, clip, upright_circle(place))->add_circle(place.half.x, material);
}

void lego(Game& game, const Place& place, int type) {
  const BodyClipPtr clip = make_record(game, "", type == 6 ? Tag("ostne") : Tag("lego"));
  // The tiles are laid for the full size of the place, so the clip must not be stretched as well.
  // That is why a fixed draw size is set again after add_box().
  lay_tiles(game.runtime.library, *clip, place.half * 2, std::max(type, 1));
  add_box(game, clip, place, {.density = 0.5, .friction = 0.2, .restitution = 0.3});
  set_draw_size(*clip, {10, 10});
}

void tycka(Game& game, const Place& place, bool with_art, int spring) {
  const BodyClipPtr clip = make_record(game, with_art ? "tycka_exp" : "", "tycka");
  // The height of the place is ignored: every rod is 0.6 metres thick.
  const BodyPtr body = add_box(game, clip, {place.at, {place.half.x, 0.3}, place.angle},
                               {.density = 1, .sensor = true});
  // Drawn thinner than it is.
  clip->initheight = 0.12 * 20;
  // Kept so that a spring can be joined to the rod later; any other number keeps nothing.
  if (spring == 1) game.level.pruz1 = body;
  if (spring == 2) game.level.pruz2 = body;
}

void kolo(Game& game, const Place& place, int type, int probe) {
  const double radius = place.half.x;
  // wheel_frame() runs for probes too, so a probe with a type below 5 also moves the tyre counter
  // on.
  const BodyClipPtr clip =
      make_record(game, probe == 0 ? "kolo1_mc" : "", "tycka", wheel_frame(game.looks, type));
  set_draw_size(*clip, Vec2{2, 2} * radius);
  stack_below(game, *clip, type == 6 ? game.level.klip2.get() : nullptr);
  // Types below 6 get ten times the angular damping and stop spinning much sooner.
  const BodyPtr body =
      make_body(game, clip, {.position = place.at, .angular_damping = type < 6 ? 15 : 1.5});
  probe == 0 ? shape_wheel(*body, radius, type) : shape_probe(game.dinosaur, body, radius, probe);
}

// The first call finds no klip and makes the back, and the next makes the front. Code that stacks
// against klip2 gets a clip only after that second call. The scene must be at a level's frame,
// since the result of the lookup is used unchecked.
void kopce(Game& game, Vec2 at) {
  const bool front = game.level.klip != nullptr;
  const TerrainClasses classes = terrain_classes(*level_frame_at(game.scene_frame()));
  const BodyClipPtr clip = make_record(game, front ? classes.front : classes.back, "tycka");
  clip->name = front ? "kopce2" : "kopce";
  clip->typ = "kopce";
  add_box(game, clip, {at, {0.1, 0.1}}, kZone);
  // The tiny zone just gives the art a body. add_box() has sized the clip for it, at 2 by 2, so
  // the real size must be set afterwards.
  set_draw_size(*clip, kTerrainDrawSize);
  (front ? game.level.klip2 : game.level.klip) = clip;
}

}  // namespace game
