/*
 * Decides when a person goes down and which label shows it. Debris hits set spadnuty, which fall
 * turns into a falling label; lie_flat then finishes the fall once. Bumps are found from a sudden
 * loss of speed, and trips from a knock, a run or a quake.
 */
#include "game/play/people/falls.h"

#include "game/level/factory.h"
#include "game/model/screams.h"
#include "game/play/screen.h"

namespace game {
namespace {

void lie_flat(const Person& person) {
  Game& game = person.game;
  BodyClip& clip = person.clip;
  // The figure may go on showing "death_leg3", so this flag is what keeps fall from calling
  // lie_flat again.
  clip.tak_uz = true;
  clip.spadnuty = false;
  clip.set_rotation(0);
  clip.nerotuj = true;
  person.hold();
  show_police_rig(person.figure, false);
  // Someone burnt is darkened over 2 seconds and gets no thud or dust.
  if (clip.zhoreny) return char_figure(game, person.figure, 2);
  game.audio.auto_crash1_ch = game.audio.effect(Snd::dopadnutie_snd);
  objekt(game, person.body.position(), 0, "prach04");
}

bool shaken_by_quake(const Person& person) {
  return person.game.camera.zemetras2.megajump && !person.body.has_joints() &&
         person.up_or_down() < 8 && person.shows_any({"run", "idle", "fotograf"}) &&
         na_ploche(person.clip, -100);
}

}  // namespace

void count_debris(const Person& person) {
  BodyClip& clip = person.clip;
  // The hit count isn't reset, so sejmuty_kamenom stops the same hits from felling the person
  // again.
  if (clip.pocet_zasahov_kamenom < kFellingHits || clip.sejmuty_kamenom) return;
  clip.spadnuty = true;
  clip.sejmuty_kamenom = true;
}

void fall(const Person& person) {
  // An optional: empty until first set, then true or false. Only true starts a fall, while trip
  // lets someone who isn't running be knocked over only if it is still empty.
  if (person.clip.spadnuty == true) {
    if (!person.clip.zhoreny) {
      if (!person.shows("death_leg3")) person.play("death_leg3");
    } else if (!person.shows_any({"death_leg"})) {
      person.play("death_leg2");
      revanie_ludi(person.game, person.body);
      revanie_ludi(person.game, person.body);
    }
  }
  if (person.shows("death_leg3") && !person.clip.tak_uz) lie_flat(person);
}

void bump_into_things(const Person& person) {
  const double speed = std::abs(person.body.velocity().x);
  const double before = person.clip.rychlost_stara;
  // A drop from 6 to 0.5 since the last frame counts as running into something; a drop from 6 to 2
  // doesn't.
  if (person.shows("run") && speed < 1 && before > 4 && !person.clip.byvaly_policajt) {
    person.play("death_head2");
  }
  if (person.shows("crawl") && speed < before - 0.4) person.play("death_head3_end");
}

void trip(const Person& person) {
  BodyClip& clip = person.clip;
  const bool running = person.shows_any({"run"});
  const bool knocked = clip.spadni && (running || !clip.spadnuty.has_value());
  if (!knocked && !(running && person.ahead() > 2) && !shaken_by_quake(person)) return;
  person.stumble_or_fall();
  // During a megajump every trip that gets this far, whatever its cause, ends in "death_leg1" and
  // sets ochromeny_policajt.
  if (!person.game.camera.zemetras2.megajump) return;
  person.play("death_leg1");
  clip.ochromeny_policajt = true;
}

void char_figure(Game& game, Clip& figure, double seconds) {
  for (const auto& part : figure.children()) {
    // The parts are tinted one by one, not the figure as a whole, so that "sipka" keeps its
    // colour.
    if (part->name == "sipka") continue;
    game.runtime.tweens.to(*part, seconds, {.colour = platform::ColourEffect::brightness(0.15)});
  }
}

}  // namespace game
