#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/model/tag.h"
#include "platform/display/clip.h"
#include "platform/physics/body.h"

namespace game {

using platform::Body;
using platform::BodyPtr;
using platform::Clip;
using platform::ClipPtr;
using platform::Vec2;

/// An impact that is still to be voiced: a thud with dust, a blow to the dinosaur, a splash.
enum class Buch { nebuch, buch, buch2, voda };

/// A body's record: the clip that shows it, and all that the game knows about it. The body owns
/// it. A field is optional only where being absent differs from false or 0.
struct BodyClip : Clip {
  // --- Every body.
  Tag meno;  ///< Kind, or the state that has replaced it.
  /// The clip is drawn at scale `initwidth` × `mierka` / 100, and likewise down.
  double initwidth = 0;
  double initheight = 0;
  /// Subtype: a person's start label, "ovecka" (sheep, meat), "auto", "kopce", a zone's kind.
  std::string typ;
  std::string typ2;                ///< "maso" on meat.
  TagSet nedotykove_objekty;       ///< The kinds that it passes through.
  bool nedotykovy_objekt = false;  ///< A ledge: solid from above only.
  std::optional<int> indexovac;    ///< A depth marker's display index, or the one to move above.
  bool nerotuj = false;            ///< The clip doesn't turn with the body.
  double zivot = 0;                ///< Life, up to 100.
  double mierka = 0;               ///< A zone's zoom; on the player, that of the zone it is in.
  double rychlost = 0;             ///< Walking or driving speed.
  Buch buch = Buch::nebuch;
  Vec2 prach;  ///< Where that impact was.

  // --- The dinosaur and its probes.
  double roar = 0;             ///< Charge of the great roar.
  double prepad = 0;           ///< Counts the frames after a crouch; floors open meanwhile.
  double uhol = 0;             ///< Angle.
  bool dotyk = false;          ///< Stands on something.
  bool dotyk_skokana = false;  ///< Touches a jumper block.
  bool dotyk_schody = false;   ///< Is on stairs.
  /// How many contacts there are of each of those three sorts.
  int pocet_dotykov = 0;
  int pocet_dotykov_skokana = 0;
  int pocet_dotykov_schodov = 0;
  std::optional<double> smer_stihacky;  ///< The way the jet flew when it was shot down.
  bool zdvihni = false;                 ///< The foot has met something low.
  bool ham = false;                     ///< The mouth may bite now.
  bool smrt = false;                    ///< Deadly: a landing foot, a thrown item.
  bool trp = false;                     ///< Was hurt in the last step.
  std::optional<Vec2> struck_from;      ///< Where what struck it in the last step came from.
  bool poloha_schodov_urcena = false;   ///< A place to stand on stairs has been saved.
  int pocitadlo_huba = 0;               ///< Frames that the jaw has rested under a held stick.

  // --- People, sheep and officers.
  bool statickost = false;        ///< Stands still until freed.
  bool spadni = false;            ///< Knocked over.
  bool ovecka = false;            ///< A sheep.
  bool queen = false;             ///< A captive, held on a joint.
  int cas_zitia = 0;              ///< Age in frames.
  int pocet_zasahov_kamenom = 0;  ///< Hits by thrown items.
  bool police = false;            ///< Has an officer's figure.
  bool pilko = false;             ///< Flies with a jet pack.
  double posunutie = 0;           ///< How much further off than others this officer stays.
  int casik = 0;                  ///< Frames since he last turned.
  int typ_zbrane = 0;             ///< His weapon, 1 to 4.

  bool aktivitka = false;                     ///< Has been seen, and so is awake.
  std::optional<std::string> posledna_frame;  ///< The label to resume on waking.
  bool clovek_aktivovany = false;             ///< Has been on the dinosaur's floor.
  double rychlost_stara = 0;                  ///< Speed across, as the last frame's rules left it.
  bool ochromeny_policajt = false;            ///< Stunned, officer or not.
  int pocitadlo_ochromenia = 0;               ///< Frames spent stunned,
  double dlzka_ochromenia = 0;                ///< and how many it takes.
  bool sejmuty_kamenom = false;               ///< Has been felled by thrown items.
  std::optional<bool> spadnuty;               ///< Fallen; false once lying flat.
  bool spadnuty2 = false;                     ///< Fell as an officer, and so can still burn.
  bool zhoreny = false;                       ///< Burnt through.
  bool tak_uz = false;                        ///< Lies flat for good.
  bool byvaly_policajt = false;               ///< An officer again once back on his feet.
  bool policajt_reaguje = false;              ///< The officer has noticed the dinosaur.
  bool pilko2 = false;                        ///< Has lost his jet pack.
  std::optional<double> povodna_vyska;        ///< The y that he hovers at.
  bool prilis_daleko = false;                 ///< Has flown too far from the dinosaur.
  std::optional<int> smer2;                   ///< The way that he flees by air.

  // --- Vehicles and wrecks.
  bool kamion = false;  ///< Lorry-sized.
  bool vlecka = false;  ///< Trailer.
  bool vlak = false;    ///< Train.
  bool bus = false;
  bool bus2 = false;  ///< The fleeing bus.
  bool fbi = false;
  bool valec = false;               ///< The motorbike chaser.
  bool valec_daleko = false;        ///< It is far from the dinosaur.
  bool stihacka = false;            ///< The jet.
  bool nepriatel = false;           ///< An enemy's car, kept upright, or wheel.
  std::optional<bool> zastav_taxi;  ///< The bus may stop; false once it has hit its stopper.
  double smerr = 0;                 ///< Driving direction: -1, 0 or 1.
  std::optional<bool> policecar;    ///< True while driving, false once stopped, absent when done.
  int typ_policajta = 0;            ///< Which officer jumps out.
  std::optional<bool> kamen;        ///< An item to throw; false once far from the dinosaur.
  bool vrak_kamionu = false;        ///< A big wreck, which blows up spot by spot.
  bool vrak_vlaku = false;          ///< The train's wreck.
  bool heli_vrak = false;           ///< A helicopter's wreck, its pilot still inside.
  bool heli_vrak2 = false;

  bool rozbity = false;               ///< Crashed, or stopped for good.
  bool nastartovane = false;          ///< The truck or police car has set off.
  bool idle_zvuk = false;             ///< The motorbike's engine loop has been started,
  bool zavrcanie = false;             ///< and it has revved up for this approach.
  bool has_struck = false;            ///< The motorbike has hurt the dinosaur on this approach.
  bool charge_cued = false;           ///< Its siren has sounded for this charge.
  int next_blow = 0;                  ///< The frame from which a bite or a stamp hurts it again.
  bool idle = false;                  ///< The fleeing bus's engine loop has been started,
  bool zrychlovanie = false;          ///< and it has begun to flee.
  bool raketa_vypustena = false;      ///< The jet has fired this pass's rocket.
  int pocitadlo = 0;                  ///< Frames that a jet or hovering boss has flown.
  bool pilko_vyliahnuty = false;      ///< The pilot has left the wreck.
  bool vrak_vlaku_presubuty = false;  ///< The train's wreck has been moved to the back.

  // --- Bosses, guns and shots.
  bool transporter = false;
  bool tank = false;
  bool heli = false;  ///< Helicopters, the saucer and guns.
  bool heli2 = false;
  bool ufo = false;
  bool ruka = false;             ///< A gun on an arm.
  std::string_view title;        ///< What the boss bar calls it while it shows its life.
  std::optional<double> ubytok;  ///< Life lost to one hit; absent on what can't be hurt.
  double zivot_zaloha = 0;       ///< Life in the frame before.
  double povodne_y = 0;          ///< The height it was made at.
  int last_burst_frame = 0;      ///< What the gun showed in the frame before.
  int frames_seen = 0;           ///< How long a shooter has been in view or marked at its edge.
  double sila = 0;               ///< A shot's power.
  std::optional<Vec2> muzzle;    ///< Where a shot left its gun.
  bool tankovka = false;         ///< A heavy shot.
  bool raketa = false;           ///< A rocket.

  // --- Scenery and effects.
  bool kocka = false;           ///< Made from a box marker.
  bool sklo = false;            ///< Glass.
  bool most = false;            ///< A bridge part that turns inert once tilted.
  bool zeriav = false;          ///< A crane part.
  int typ_zeriavu = 0;          ///< Which one, 1 to 4.
  double povodny_uhol = 0;      ///< The angle it was made at.
  bool jointy_znicene = false;  ///< It has broken loose.
  bool vytah_hore = false;      ///< The lift is up, or on its way up.
  bool pneumatika = false;      ///< A wheel, gone once no joint holds it.
  int vzd = 0;                  ///< Opens a barrier (metres away) or a catch (people eaten).
  int poradove_cislo = 0;       ///< A fire particle's place in the pool.
  bool aktivne = false;         ///< A fire particle in flight,
  double rychlost_x = 0;        ///< and the dinosaur's speed as it left.
  bool ohen_animacia1 = false;  ///< A wreck's flames have begun to grow.
  bool ohen_animacia2 = false;
  bool odhodenie = false;               ///< A star that has been knocked loose.
  bool zapnuty = false;                 ///< A trapdoor that bears the dinosaur.
  bool spusti = false;                  ///< An achievement zone that it has entered.
  bool spusti_padanie_zeriavu = false;  ///< The crane has been set falling.
  bool loose = false;                   ///< A light thing on wheels, such as a trolley,
  bool kicked = false;                  ///< that the dinosaur has walked into.

  // --- Descriptions that no rule depends on.
  std::string_view pohyblivost;  ///< "pohyb" (moving) or "nepohyb".
  int aktualny_frame = 0;        ///< The scene frame it was made on.
  int pocet_buchnuti = 0;        ///< Knocks.
  int trvanie_buracky = 0;       ///< Length of a crash.
  double hustota = 0;            ///< Density.
  bool hak = false;              ///< Hook.
  bool klietka = false;          ///< Cage.
  bool bager = false;            ///< Digger.
  bool chata = false;            ///< Hut.
};

using BodyClipPtr = std::shared_ptr<BodyClip>;

/// A joint's record. A joint without one never breaks.
struct JointRecord {
  bool jemnost = false;  ///< Breakable.
  int pevnost = 0;       ///< Strength, in percent of `napatie_retaz`.
};

/// Every body but the world's ground has a record, and keeps it when destroyed.
inline BodyClip* find_record(const Body& body) { return body.data<BodyClip>(); }
/// Throws Error for the ground.
BodyClip& record(const Body& body);
inline BodyClip& record(const BodyPtr& body) { return record(*body); }

/// A civilian, sheep or officer.
inline bool is_person(const BodyClip& clip) {
  return clip.meno == "clovek" || clip.meno == "police";
}

/// The record that a clip is part of, however deep, or null.
BodyClip* owning_record(platform::DisplayObject& part);

/// Takes the clip off the display list and destroys the body.
void remove_body(Body& body);

/// Distance between two bodies, in metres.
inline double vzdialenost(const Body& a, const Body& b) {
  return (a.position() - b.position()).length();
}
/// Distance between two points.
inline double vzdialenost2(Vec2 p, Vec2 q) { return (p - q).length(); }

}  // namespace game
