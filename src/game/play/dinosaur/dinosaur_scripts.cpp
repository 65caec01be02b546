/*
 * Frame scripts registered here let the dinosaur's clips run themselves. A finished state clip
 * stops and sends the figure above it to its next label, resting states leave only the body
 * breathing, and the jaw's scripts decide where it halts, closes or grips. Scripts reach the
 * figure by climbing parents, so they depend on how deep each clip is nested. The jaw scripts keep
 * a reference to the game's fire, which must outlive them.
 */
#include "game/play/dinosaur/dinosaur_scripts.h"

#include "game/play/dinosaur/rig.h"

namespace game {
namespace {

using platform::Library;

constexpr std::string_view kTorso = "sprite383_dino_727";
constexpr std::string_view kRoar = "sprite489_dinox_828";
constexpr std::string_view kJaws[] = {"sprite396_dino_hlava_707", "sprite396_dino_hlavax_779"};

/// A state clip that ends by sending the figure on.
struct HandOn {
  std::string_view state_clip;
  int frame;
  std::string_view label;
};

// Read a row as clip, last frame, next label: sprite425_dino_747 on frame 11 sends its figure to
// "jump_up".
constexpr HandOn kHandOns[] = {
    {"sprite425_dino_747", 11, "jump_up"}, {"sprite397_dinocopy2_773", 15, "idle"},
    {"sprite424_dino_746", 17, "idle"},    {"sprite424_dinox_808", 17, "idle"},
    {"sprite447_dino_761", 22, "idle"},
};

/// The state clips that come to rest on a frame, and only breathe from then on.
constexpr std::pair<std::string_view, int> kRests[] = {
    {"sprite397_dinocopy3_774", 1}, {"sprite397_dinocopy_772", 11}, {"sprite500_dino_767", 37}};

/// The figure that a clip is so many levels down in; null when it is shown on its own.
Clip* figure_above(Clip& clip, int levels) {
  platform::DisplayObject* object = &clip;
  while (object && levels-- > 0) object = object->parent();
  // The "idle" label is what tells a figure from another parent. Too few parents also give null,
  // so callers must check.
  Clip* figure = object ? object->as_clip() : nullptr;
  return figure && figure->has_label("idle") ? figure : nullptr;
}

// The stop comes first and needs no figure, so a state clip shown on its own simply rests on this
// frame.
void hand_on(Clip& state, std::string_view label) {
  state.stop();
  if (Clip* figure = figure_above(state, 1)) figure->goto_and_stop(label);
}

void show_head(Clip& state, bool shown) {
  if (Clip* figure = figure_above(state, 1)) figure->get("hlava").set_visible(shown);
}

void add_state_scripts(Library& library) {
  for (const HandOn& end : kHandOns) {
    // The script keeps a reference to the row, which is sound because kHandOns lives as long as
    // the program. A row copied into the loop would be gone by the time the script runs.
    library.add_script(end.state_clip, end.frame,
                       [&end](Clip& state) { hand_on(state, end.label); });
  }
  for (const auto& [state_clip, frame] : kRests) {
    library.add_script(state_clip, frame, [](Clip& state) {
      state.stop();
      state.get("trup").goto_and_play(2);
    });
  }
  library.add_script(kRoar, 1, [](Clip& state) { show_head(state, false); });
  // The head that frame 1 hid has to be shown here, as hand_on changes the figure's label and
  // leaves the head's visibility alone.
  library.add_script(kRoar, 65, [](Clip& state) {
    show_head(state, true);
    hand_on(state, "idle");
  });
}

void add_torso_scripts(Library& library) {
  library.add_script(kTorso, 1, &Clip::stop);
  // Going back to 2 rather than 1 matters: frame 1 stops the torso, so the breathing loops over
  // frames 2 to 60.
  library.add_script(kTorso, 60, [](Clip& torso) { torso.goto_and_play(2); });
  // The arms fidget only while there is nothing else to do.
  library.add_script("shape384_dino_730", 1, [](Clip& arm) {
    // The check runs only on frame 1, so a fidget already under way plays on when the state
    // changes. With no figure above, the arm keeps moving.
    const Clip* figure = figure_above(arm, 3);
    if (figure && figure->label() != "idle" && figure->label() != "drep_dole") arm.stop();
  });
  library.add_script("shape384_dinocopy2_759", 1, [](Clip& arm) {
    const Clip* figure = figure_above(arm, 3);
    if (figure && figure->label() != "idle") arm.stop();
  });
}

void close_jaw(Clip& jaw) {
  jaw.stop();
  jaw.get("huba").set_visible(false);
  if (Clip* ring = jaw.find("mr")) ring->set_scale(0);
}

void empty_jaw(Clip& jaw) {
  for (const std::string_view held : {"zradlo", "ovecka", "auto"}) jaw.get(held).set_visible(false);
}

/// A vehicle or a whole sheep takes the wide grip, the rest the narrow one.
void grip(Clip& jaw) {
  jaw.stop();
  const bool vehicle = jaw_holds(jaw, "auto");
  // A sheep that shows kMeatFrame is no longer whole and gets the narrow grip.
  const bool sheep = jaw_holds(jaw, "ovecka") && jaw.get("ovecka").frame() != kMeatFrame;
  const bool wide = vehicle || sheep;
  for (const std::string_view layer : {"hc1", "dc1"}) jaw.get(layer).set_visible(!wide);
  for (const std::string_view layer : {"hc2", "dc2"}) jaw.get(layer).set_visible(wide);
  Clip& maska = jaw.get("maska");
  // The factor multiplies the mask's present scale, so a second run on the same mask would stretch
  // it 2.56 times.
  if (sheep) maska.set_scale_y(maska.scale_y() * 1.6);
  if (vehicle) maska.remove_from_parent();
}

void add_jaw_scripts(Library& library, std::string_view jaw_class, const Fire& fire) {
  library.add_script(jaw_class, jaw_frame::kClosed, close_jaw);
  library.add_script(jaw_class, 2, [](Clip& jaw) { jaw.goto_and_play(14); });
  // Without fuel the jaw goes on to the roar frame, so the "fire" pose is held only while there is
  // something to burn.
  library.add_script(jaw_class, jaw_frame::kFire, [&fire](Clip& jaw) {
    jaw.goto_and_stop(fire.horenie_pocet > 0 ? jaw_frame::kFire : jaw_frame::kRoar);
  });
  // Playing as far as this frame means that nothing was caught, so the jaw shuts. A catch has to
  // jump past it.
  library.add_script(jaw_class, jaw_frame::kCatch - 1,
                     [](Clip& jaw) { jaw.goto_and_stop(jaw_frame::kClosed); });
  // The old contents are hidden one frame before grip looks at what the jaw holds, so the last
  // meal can't decide the new grip.
  library.add_script(jaw_class, jaw_frame::kCatch, empty_jaw);
  library.add_script(jaw_class, jaw_frame::kCatch + 1, grip);
}

}  // namespace

void add_dinosaur_scripts(Game& game) {
  Library& library = game.runtime.library;
  add_state_scripts(library);
  add_torso_scripts(library);
  // Both head clips have a jaw class of their own and need the same scripts.
  for (const std::string_view jaw : kJaws) add_jaw_scripts(library, jaw, game.fire);
  for (const int frame : {1, 11}) {
    library.add_script("auto_all_712", frame, [](Clip& holder) {
      holder.stop();
      holder.takes_pointer = false;
    });
  }
}

}  // namespace game
