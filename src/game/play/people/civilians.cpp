/*
 * Keeps people still until they come near the screen, then runs a civilian's frame. The label the
 * figure shows is its state: the steps test it and play another, so a later step sees what an
 * earlier one chose, and their order matters. Falls, recovery and escape are handled first, and
 * reactions to the dinosaur follow once the person has been activated.
 */
#include "game/play/people/civilians.h"

#include "game/play/dinosaur/rig.h"
#include "game/play/failure.h"
#include "game/play/people/falls.h"
#include "game/play/screen.h"

namespace game {
namespace {

/// Further from the dinosaur than this, in metres, nobody moves: no one escapes unseen.
constexpr double kActiveRange = 34;

void wake_when_seen(const Person& person) {
  BodyClip& clip = person.clip;
  // The first call remembers the starting label and shows "stand" in its place; waking brings the
  // label back, as a still frame for someone with statickost set and played for the others.
  if (!clip.posledna_frame) {
    clip.posledna_frame = person.figure.label();
    person.figure.goto_and_stop("stand");
  }
  if (person.game.counters.casovac <= 3 || !na_ploche(clip, 100)) return;
  clip.aktivitka = true;
  if (clip.statickost) return person.figure.goto_and_stop(*clip.posledna_frame);
  person.play(*clip.posledna_frame);
}

void face_dinosaur_while_held(const Person& person) {
  if (!person.clip.queen) return;
  if (!person.body.has_joints()) {
    // No joint holds the person any more. While statickost was set, take_flight and get_up did
    // nothing.
    person.clip.statickost = false;
  } else if (person.ahead() < 0) {
    flip(person.figure);
  }
}

void recover_as_officer(const Person& person) {
  BodyClip& clip = person.clip;
  if (!clip.byvaly_policajt) return;
  person.hold();
  clip.statickost = false;
  // Enough hits end the recovery: the person falls as a civilian instead of rising as an officer.
  if (clip.pocet_zasahov_kamenom >= 15) {
    clip.spadnuty = true;
    clip.byvaly_policajt = false;
  }
  if (person.shows("rise_end")) {
    clip.byvaly_policajt = false;
    clip.meno = "police";
  }
}

void test_escape(const Person& person) {
  Game& game = person.game;
  const Level& level = game.level;
  const Vec2 at = person.body.position();
  const bool out_left = at.x < level.hranica_lava_x;
  if (level.restart_vybehnuty || !(out_left || at.x > level.hranica_prava_x)) return;
  // A body can be pushed over the border without having escaped, so it is put back 1 metre inside:
  // with hranica_prava_x at 200, one at 203 lands at 199.
  if (person.shows_any({"death"})) {
    const double inside = out_left ? level.hranica_lava_x + 1 : level.hranica_prava_x - 1;
    person.body.set_transform({inside, at.y}, 0);
  } else {
    ukaz_failed(game, game.scene_frame() == scene::kCoastRoad ? "bus_escaped" : "food_escaped");
  }
}

void leave_cover(const Person& person) {
  const bool hunted = person.across() < 10 && !person.game.dinosaur.poskodenie_retaze;
  if (person.shows("cupenie") && hunted) person.play("crawl");
  if (person.shows("death_head2_end") && person.across() > 20) person.play("idle");
}

void run_or_crawl(const Person& person) {
  if (!person.shows("run") && !person.shows("crawl")) return;
  // A crawl is a sixth of the run: rychlost 6 gives 6 running and 1 crawling.
  const double speed = person.clip.rychlost / (person.shows("run") ? 1 : 6);
  if (person.across() < kActiveRange) person.advance(speed);
  if (person.across() > kActiveRange) person.hold();
}

void play_dead(const Person& person) {
  // From 0 to 3 neither test fires, so the figure keeps its state there instead of switching back
  // and forth.
  if (person.shows("crawl") && person.ahead() > 3) person.play("death_crawler");
  if (person.shows("death_crawler") && person.ahead() < 0) person.play("crawl");
}

void take_flight(const Person& person) {
  if (person.clip.statickost) return;
  person.falter();
  person.play("run");
}

/// How near the dinosaur must come for someone to drop what they are doing; 0 if they never do.
double panic_distance(const Person& person) {
  if (person.shows_any({"pivo"})) return 6;
  if (person.shows_any({"attack"})) return 16;
  if (person.shows_any({"grab"})) return 12;
  if (!person.shows_any({"fotograf", "kava"})) return 0;
  // In the state "sputany" the dinosaur gets twice as close, 5 instead of 10, before these people
  // run.
  return in_state(person.game, "sputany") ? 5 : 10;
}

void get_up(const Person& person) {
  if (!person.shows_any({"rise"}) || person.clip.statickost) return;
  person.hold();
  if (!person.shows("rise_end")) return;
  flip(person.figure);
  person.play("run");
}

void react_to_dinosaur(const Person& person) {
  run_or_crawl(person);
  play_dead(person);
  trip(person);
  if (person.shows_any({"idle"}) && person.up_or_down() < 12 && person.ahead() > -15) {
    take_flight(person);
  }
  if (person.shows_any({"idle", "death", "stumble", "pivo"})) person.hold();
  if (person.shows_any({"sed", "stoj"}) && !person.body.has_joints()) person.play("death_body1");
  if (person.across() < panic_distance(person)) take_flight(person);
  get_up(person);
}

void step_awake(const Person& person) {
  BodyClip& clip = person.clip;
  // A sheep only stands: a fall would play a human's.
  if (person.shows("ovecka")) return test_escape(person);

  if (person.shows("walk") && person.across() < kActiveRange) person.advance(clip.rychlost * 0.15);
  person.rise_unless_stunned();
  count_debris(person);
  face_dinosaur_while_held(person);
  recover_as_officer(person);
  test_escape(person);
  vyvazuj(person.body);
  // Comes after count_debris and recover_as_officer, which may set spadnuty, so that the fall
  // begins in the same frame.
  fall(person);
  bump_into_things(person);
  leave_cover(person);
  // With poschodova_levelka set, people ignore the dinosaur until up_or_down() is below 5. The
  // activation isn't taken back here, so they go on reacting when it moves off again.
  if (!person.game.level.poschodova_levelka || person.up_or_down() < 5) {
    clip.clovek_aktivovany = true;
  }
  if (clip.clovek_aktivovany) react_to_dinosaur(person);
  // Stored last, for the next frame: bump_into_things compares the new speed with this one, and
  // would find no drop if it were stored before.
  clip.rychlost_stara = std::abs(person.body.velocity().x);
}

}  // namespace

void step_civilian(Game& game, Body& body) {
  const BodyClip& clip = record(body);
  if (!is_person(clip) || !clip.find("mc")) return;
  const Person person(game, body);
  if (!clip.aktivitka) wake_when_seen(person);
  // Asked again because wake_when_seen may just have set it; a person then runs a full frame at
  // once.
  if (!clip.aktivitka) return;
  if (Clip* propeller = clip.pilko2 ? person.figure.find("torso.vrtula") : nullptr) {
    propeller->goto_and_stop(2);
  }
  // Officers and others are woken above too, but go no further here.
  if (clip.meno == "clovek") step_awake(person);
}

}  // namespace game
