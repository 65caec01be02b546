#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "game/model/body_clip.h"
#include "platform/time/timers.h"

/// The game's state, by purpose. All but Session is made afresh at each level start, so a member's
/// initialiser is its start value.
namespace game {

/// What lasts from level to level.
struct Session {
  int original_framerate = 24;
  int levelka = 1;        ///< The chosen or current level.
  int menucko = 1;        ///< The screen that the menu frame opens: 1 main menu, 2 level list.
  int sekunda = 0;        ///< The time bonus, in tenths of a second.
  int minuta = 0;         ///< The clock's minutes.
  bool pocitanie = true;  ///< The time bonus may count down.
  int moje_auto = 1;      ///< The player's kind.
  int level1_frame = 0;   ///< Level 1's scene frame, once it has been started.
  std::optional<int> levelik_ach;     ///< The furthest level as it stood at the last win.
  bool prvy_chlap_vytvoreny = false;  ///< Level 1's first person has been made.
};

/// The level's landmarks, rules and outcome.
struct Level {
  bool boss_level = false;
  bool poschodova_levelka = false;  ///< It has storeys.
  bool auto_fbi_znicit = false;     ///< The FBI bus is to be wrecked.
  bool restart_vybehnuty = false;   ///< The failed screen is up.
  bool well_done_vybehlo = false;   ///< Won.
  bool ukazovanie_spat = false;     ///< The hint to turn back has been shown.
  int postup = 0;                   ///< The buttons answer hovering while this is 0.
  double napatie_retaz = 1000;      ///< The force that breaks a joint of strength 100.
  double napatie_max = 15000 * 99;  ///< The force that breaks any joint with a record.

  ClipPtr klip, klip2;  ///< Back and front terrain art.
  double cielik_x = 0;  ///< The goal: its x, clip and body.
  ClipPtr cielo_mc;
  BodyPtr ciel_body;
  double hranica_lava_x = 0, hranica_prava_x = 0;  ///< Left and right bound.
  BodyPtr hranica_lava, hranica_prava;
  BodyPtr pruz1, pruz2;  ///< The rods marked as springs.
};

struct Controls {
  bool press_up = false, press_down = false, press_left = false, press_right = false;
  bool uvolnenie_space = true;          ///< The jump has been let go.
  bool myska_dole = false;              ///< The right stick is held.
  double mouseX2 = 800, mouseY2 = 220;  ///< Where the dinosaur looks, on the screen.
  /// What the bite was aimed at, where the input can tell: the jaws take it over what is nearer.
  std::weak_ptr<const Body> aimed_at;
};

struct Shake {
  Vec2 offset{-100, 0};
  std::optional<double> pocitadlo;  ///< Progress; absent while nothing shakes.
  double cas = 0;                   ///< Duration.
  int intenzita = 0;                ///< Pixels.
  bool megajump = false;            ///< A roar's quake, which trips people.
};

struct Camera {
  double mierka = 10;  ///< Screen pixels to the metre.
  Vec2 debug_sprite;   ///< Where the world's origin is on the screen.
  double vzdalko = 0;  ///< How near a side bound the camera stops, in metres.
  /// Its position is the look-ahead: a clip that is never shown, so that it can be tweened.
  ClipPtr zemetras = std::make_shared<Clip>();
  Shake zemetras2;
};

struct Counters {
  int casovac = 0;                         ///< Frames begun.
  int poco = 0;                            ///< Frames drawn.
  int pocet_ludi = 0, pocet_eaten = 0;     ///< People to eat, and eaten.
  int pocet_aut = 0, pocet_destroyed = 0;  ///< Vehicles to destroy, and destroyed.
  int pocet_znicenych = 0;                 ///< Wrecks made.
  int pocet_vlakov = 0;                    ///< Buses and trains whose engines run.
  int autobus_zjedeny = 0;                 ///< Bus sections eaten.
  int pocet_hviezd = 0;                    ///< Stars collected.
  int pocet_crepin = 0;                    ///< Live shards.
  int pocet_skore = 0;                     ///< Live score pop-ups.
  int posledna_hodnota = 0;                ///< The last pop-up's value.
  int bonus = 0;                           ///< The score.
  ClipPtr hviezda1, hviezda2, hviezda3;    ///< The first three stars collected.
};

struct Dinosaur {
  BodyPtr cart;   ///< Its body.
  ClipPtr tgorm;  ///< Its figure.
  /// The probes that follow its two feet and its mouth.
  BodyPtr final_body_koleso1, final_body_koleso2, final_body_koleso3;
  double spomalenie_gorma = 1;       ///< Speed factor.
  int zivot = 100, zivot_stary = 0;  ///< Life, now and a frame ago.
  bool poskodenie_retaze = false;    ///< Dead.
  bool dino_otoceny = false;         ///< Has turned round after the win.
  int znamienko = 1;                 ///< The way it faces.
  int smer = 1;                      ///< Counts toward the side it looks at.
  /// Last frame's speed: in all, across (unsigned), down, and down the frame before.
  double rychlost = 0, rychlostx = 0, rychlosty = 0, rychlosty_stara = 0;
  Vec2 pozicia_zaloha;     ///< Where it last stood on stairs,
  double uhol_zaloha = 0;  ///< and at what angle.
};

struct Jaw {
  double x1_dino = 0, y1_dino = 0;            ///< The neck, on the screen.
  double beta = 0;                            ///< The aim, in radians from straight up.
  int beta_stupne = 0;                        ///< The head frame being worked out.
  int beta_zaloha = 0;                        ///< The head's angle a frame ago, in degrees.
  double noha1_x_dino = 0, noha1_y_dino = 0;  ///< The mouth, on the screen: what enemies aim at.
  /// What was thrown last, while it flies, and the score that rides with it.
  std::weak_ptr<Body> thrown, thrown_score;
};

struct Fire {
  int horenie_pocet = 0;          ///< Fuel left.
  int horenie_pocet_povodne = 1;  ///< A full tank.
  std::vector<BodyPtr> pool;      ///< The particles, used in turn.
  int cislo_fire = 0;             ///< The next one.
};

/// What a hit's mark on the dinosaur shows, in metres: where it struck (a body's blow has no point,
/// and is shown at the edge of the drawn dinosaur) and where it came from.
struct Blow {
  std::optional<Vec2> struck;
  Vec2 source;
};

/// What people, police and engines share.
struct Enemies {
  int smer_v = 1;           ///< The side that the next reinforcement comes from.
  int typ_vystrelu = 1;     ///< The weapon of the officer now shooting.
  double beta7_zaloha = 0;  ///< The next shot's angle: radians, clockwise from straight up.
  double hlasitost = 1;     ///< Engine loudness.
  /// Shooters that may fire this frame: the screen's edge shows those out of view.
  std::vector<std::shared_ptr<const Body>> out_of_view;
  /// What each of the hit marks shows, placed anew each frame as the view and the dinosaur move.
  std::array<Blow, 4> hits;
};

/// The first of the looks of an item that can be thrown.
inline constexpr int kKioskLook = 1;

/// What callers tell the object factory beside the key.
struct HandOver {
  bool statickost = false;                ///< People stand still.
  bool opacna_orientacia = false;         ///< People are mirrored.
  bool pripocitavanie_policajtov = true;  ///< Officers count as people to eat.
  bool vyplutie = false;                  ///< The next wreck is spat out,
  double beta4 = 0;                       ///< at this angle.
  bool horenie = false;                   ///< The next wreck is burnt.
  int typ_kosa = 1;                       ///< The look of the item being thrown.
  int typ_kosa2 = 0;                      ///< The look of the item that has come to rest.
  bool je_to_budka = false;               ///< The item is the kiosk.
};

/// The counters that keep neighbours from looking alike.
struct Looks {
  int nova_hlava = 0, novy_trup = 0, nova_noha = 0;         ///< The next head, torso and legs.
  double posunutie_policajta = 0;                           ///< The last officer's spacing.
  int farba_auta = 0, farba_vlaku = 0, farba_predmetu = 0;  ///< Car, carriage and item.
  double typ_pneu = 0.5;                                    ///< Tyre; changes every second one.
};

struct LevelTimers {
  platform::Timer cas;        ///< Counts the time bonus down.
  platform::Timer bonus_cas;  ///< Tallies it into the score.
};

}  // namespace game
