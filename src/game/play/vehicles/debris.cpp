/*
 * Plays out what wrecks do: blasts at set spots, the sound of an impact, and the end of a loose
 * wheel.
 */
#include "game/play/vehicles/debris.h"

#include "game/level/effects.h"
#include "game/level/factory.h"
#include "game/level/records.h"
#include "game/play/motion.h"
#include "game/play/screen_effects.h"

namespace game {
namespace {

struct Fuse {
  std::string_view spot;
  int frame;
};

// The frame of a spot's own clip is its timer: clips that play in step from frame 1 would blow up
// one after another, at frames 2, 5, 10, 15 and 20.
constexpr Fuse kFuses[] = {{"miesto_vybuchu1", 2},
                           {"miesto_vybuchu2", 5},
                           {"miesto_vybuchu3", 10},
                           {"miesto_vybuchu4", 15},
                           {"miesto_vybuchu5", 20}};

}  // namespace

void blast_wreck(Game& game, Body& body) {
  for (const Fuse& fuse : kFuses) {
    Clip* spot = record(body).find(fuse.spot);
    if (!spot || spot->frame() != fuse.frame) continue;
    // Moves off the fuse frame at once, or the next call would set off the same blast again.
    spot->goto_and_play(fuse.frame + 1);
    const Vec2 at = body.position() - Vec2{0, 1} + spot->position() / kEditorPixelsPerMetre;
    skore(game, at, 100);
    vybuch(game, at);
    zatras(game, 50, 1);
  }
}

void voice_impact(Game& game, Body& body) {
  BodyClip& clip = record(body);
  Audio& audio = game.audio;
  const bool heard = from_dinosaur(game, body).length() < 30;
  if (heard && clip.buch == Buch::buch) {
    audio.truck_bang1_ch = audio.effect(Snd::dopadnutie_snd);
    objekt(game, clip.prach - Vec2{0, 2}, 0, "prach04");
  }
  if (heard && clip.buch == Buch::buch2) {
    if (game.dinosaur.poskodenie_retaze) return;
    audio.truck_hit_ch = audio.effect(Snd::dopadnutie_snd);
  }
  // An impact out of earshot is dropped here too, not held until the dinosaur comes near.
  clip.buch = Buch::nebuch;
}

void remove_loose_wheel(Game& game, Body& body) {
  const bool round = body.shapes().front()->kind() == platform::Shape::Kind::circle;
  // Only the first shape is tested; whatever fails the test goes without blast or sound.
  if (round && record(body).frame() > 5) {
    vybuch(game, body.position());
    game.audio.truck_bang1_ch = game.audio.effect(Snd::dopadnutie_snd);
  }
  remove_body(body);
}

}  // namespace game
