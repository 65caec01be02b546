/*
 * Pairs clip classes and frame numbers with small functions, and registers each pair with the
 * runtime's library as a frame script. The functions share one signature so that a single table
 * can hold them, and those that need a number take it as a template argument. A class may have
 * several rows, one for each frame that acts, which together make a small loop or a one-way run.
 * Chance comes from the runtime's own generator, which the scripts hold by reference.
 */
#include "game/level/clip_scripts.h"

#include <algorithm>

#include "game/model/body_clip.h"

namespace game {
namespace {

using platform::Random;

// Markers are named bbbb1, bbbb2 and so on, and a missing one is skipped. They are hidden but not
// removed, because the factory reads the outline of a shape from their positions, four to a shape;
// a count of 8 covers two shapes.
void hide_corners(Clip& clip, int count) {
  for (int corner = 1; corner <= count; ++corner) {
    if (Clip* marker = clip.find("bbbb" + std::to_string(corner))) marker->set_visible(false);
  }
}

template <int kCorners>
void rest(Clip& clip, Random&) {
  clip.stop();
  hide_corners(clip, kCorners);
}

void hide_four_corners(Clip& clip, Random&) { hide_corners(clip, 4); }

void stop(Clip& clip, Random&) { clip.stop(); }

void hide(Clip& clip, Random&) { clip.set_visible(false); }

void stop_hidden(Clip& clip, Random&) {
  clip.stop();
  clip.set_visible(false);
}

template <int kLooks>
void pick_a_look(Clip& clip, Random& random) {
  // Frames count from 1, so with 3 looks the draw of 0 to 2 gives frames 1 to 3.
  clip.goto_and_stop(1 + random.below(kLooks));
}

template <int kFrame>
void play_from(Clip& clip, Random&) {
  clip.goto_and_play(kFrame);
}

/// So that neighbours are out of step.
template <int kFirst, int kCount>
void start_anywhere(Clip& clip, Random& random) {
  clip.goto_and_play(kFirst + random.below(kCount));
}

void end_the_body(Clip& clip, Random&) {
  clip.stop();
  // Removes nothing itself: the new name marks the owner for whoever clears bodies away. A clip
  // without an owning record just stops.
  if (BodyClip* owner = owning_record(clip)) owner->meno = "znicit_zab";
}

// The clip is hidden but goes on playing. It leaves frame 1 at once and runs to the stop at frame
// 151, so this script does not start it over.
void light_the_fuse(Clip& clip, Random&) {
  clip.set_visible(false);
  clip.goto_and_play(2);
}

void waver(Clip& flame, Random& random) {
  flame.goto_and_play(random.below(flame.total_frames()) - 5);
  // Each step starts from the present scale, so the flame drifts rather than jumps. The clamp
  // holds it in range: 2.6 + 0.2 would be 2.8 and becomes 2.7.
  flame.set_scale_x(std::clamp(flame.scale_x() + random.between(-0.2, 0.2), 2.0, 2.7));
  flame.set_scale_y(std::clamp(flame.scale_y() + random.between(-0.5, 0.5), 0.7, 1.7));
}

void flicker(Clip& light, Random& random) {
  // About three times in ten the light starts over; otherwise it plays on past this frame.
  if (random.next() < 0.3) light.goto_and_play(1);
}

void jolt(Clip& sign, Random& random) {
  Clip& board = sign.get("mc");
  board.set_position(board.position() + Vec2{random.between(-8, 8), random.between(-8, 8)});
}

void show_now_and_then(Clip& clip, Random& random) {
  // Three draws in twenty show it, and each visit to the frame draws again.
  clip.get("mc").set_visible(random.below(20) < 3);
}

// The flag lives in the clip because the script on frame 1 runs again with every loop, and a local
// variable would not remember the first run.
struct PhasedLoop : Clip {
  bool started = false;
};

void start_anywhere_once(Clip& clip, Random& random) {
  // Throws std::bad_cast for any other kind of clip, so the class needs the factory set in
  // add_level_clip_scripts().
  auto& loop = dynamic_cast<PhasedLoop&>(clip);
  if (loop.started) return;
  // Set before the jump, since the frame drawn may be 1 again, the one that carries this script.
  loop.started = true;
  loop.goto_and_play(1 + random.below(loop.total_frames()));
}

struct FrameScript {
  std::string_view clip_class;
  int frame;
  void (*run)(Clip&, Random&);
};

constexpr FrameScript kScripts[] = {
    // Objects, whose frames are looks.
    {"auto01_obj", 1, rest<8>},
    {"auto02_obj", 1, rest<8>},
    {"auto03_obj", 1, rest<4>},
    {"auto04_obj", 1, rest<8>},
    {"auto04_objcopy", 1, rest<8>},
    {"auto04_objcopy2", 1, rest<8>},
    {"auto05_obj", 1, rest<8>},
    {"auto06_obj", 1, rest<8>},
    {"auto10_obj", 1, rest<4>},
    {"auto13_obj", 1, rest<4>},
    {"auto21_obj", 1, hide},
    {"auto23_obj", 1, rest<8>},
    {"heli_vrak_obj", 1, rest<8>},
    {"heli_vrak2_obj", 1, rest<8>},
    {"transporter02_obj", 1, rest<8>},
    {"transporter_vrak_obj", 1, rest<8>},
    {"hviezda01_obj", 1, hide_four_corners},
    {"hviezda01_obj", 2, stop},
    {"maso01_obj", 1, pick_a_look<3>},
    {"most08_obj", 1, hide_four_corners},
    {"most10_obj", 1, hide_four_corners},
    // Points and markers.
    {"bod1_exp", 1, hide},
    {"Symbol237_570", 1, hide},
    {"sprite488copy_203", 1, hide},
    // Shards, blood and dust.
    {"crepina_exp", 1, pick_a_look<10>},
    {"crepina2_exp", 1, pick_a_look<10>},
    {"crepina3_exp", 1, pick_a_look<6>},
    {"krv01_mc_609", 32, end_the_body},
    {"prach02_687", 30, end_the_body},
    {"prach02copy_613", 35, end_the_body},
    // Burning, whose frame is its progress; a big wreck's fuses; flames.
    {"horenie_mc_243", 1, stop_hidden},
    {"horenie_mc_243", 120, stop},
    {"miesto_vybuchu_239", 1, light_the_fuse},
    {"miesto_vybuchu_239", 151, stop},
    {"ohencopy_13", 1, waver},
    // Decoration.
    {"svetlo_477", 25, flicker},
    {"napis2_mc_27", 3, jolt},
    {"napis2_mc_27", 5, play_from<1>},
    {"sipecka_182", 1, start_anywhere<1, 15>},
    {"sipecka_182", 29, play_from<2>},
    {"sprite218_395", 1, start_anywhere<0, 15>},
    {"sprite218_395", 18, play_from<2>},
    {"sprite326_303", 1, start_anywhere_once},
    {"Symbol75_25", 1, show_now_and_then},
    {"Symbol4_193", 1, stop},
    {"Symbol4_193", 41, stop_hidden},
};

}  // namespace

void add_level_clip_scripts(platform::Runtime& runtime) {
  runtime.library.set_factory("sprite326_303", [] { return std::make_shared<PhasedLoop>(); });
  for (const FrameScript& script : kScripts) {
    // The function pointer is copied into the script, but the generator is held by reference and
    // must live as long as the scripts do.
    runtime.library.add_script(
        script.clip_class, script.frame,
        [run = script.run, &random = runtime.random](Clip& clip) { run(clip, random); });
  }
}

}  // namespace game
