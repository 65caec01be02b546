/*
 * Shows a dialog for sound, music and picture quality, in one variant for a level and another for
 * the menu, and applies each press at once. The store holds the settings: a handler changes them
 * and `show_settings` then sets the frames of the toggles and selectors from it. Opening sets the
 * frame rate to 0, so each way out that returns to the game has to restore it, which
 * `close_dialog` does.
 */
#include "game/root/options_dialog.h"

#include "game/play/level_control.h"
#include "game/root/console.h"
#include "game/root/music.h"
#include "game/root/progress.h"
#include "game/root/sound_switches.h"

namespace game {
namespace {

using platform::Quality;

// Frames of the dialog, of its toggles and of its quality selectors.
constexpr int kLevelVariant = 1;
constexpr int kMenuVariant = 2;
constexpr int kOff = 1;
constexpr int kOn = 3;
constexpr int kChosen = 4;

// A selector's name is also its value in the store.
constexpr std::pair<std::string_view, Quality> kQualities[] = {
    {"low", Quality::kLow}, {"middle", Quality::kMedium}, {"high", Quality::kHigh}};

bool in_level(const FrontEnd& front) { return front.game.root.scene() == kGameScene; }

void show_settings(FrontEnd& front) {
  Clip& dialog = *front.options_menu;
  for (const auto& [name, quality] : kQualities) {
    // Compares the selector's name with the stored text; a text that matches none leaves all three
    // off.
    dialog.get(name).goto_and_stop(front.game.so9.get_text(store_key::kKvalita) == name ? kChosen
                                                                                        : kOff);
  }
  dialog.get("music").goto_and_stop(stored(front, store_key::kHudba) == 1 ? kOn : kOff);
  dialog.get("sound_effects").goto_and_stop(stored(front, store_key::kEfekty) == 1 ? kOn : kOff);
  front.stage().invalidate();
}

void sound_effects_click(FrontEnd& front) {
  front.cue(Snd::zvuk_click_snd);
  // The frame showing is the toggle's state: on `kOn` this asks for off, otherwise for on.
  // `show_settings` reads the store again, so the toggle follows what is stored there.
  switch_effects(front, front.options_menu->get("sound_effects").frame() != kOn);
  show_settings(front);
}

void music_click(FrontEnd& front) {
  front.cue(Snd::zvuk_click_snd);
  switch_music(front, front.options_menu->get("music").frame() != kOn);
  show_settings(front);
}

// The index as a template argument makes a plain function for each quality, which the table of
// function pointers needs. `low` is paired with index 0, so a change to the order of `kQualities`
// has to be made in `kButtons` too.
template <std::size_t Index>
void quality_click(FrontEnd& front) {
  front.cue(Snd::zvuk_click_snd);
  front.stage().quality = kQualities[Index].second;
  front.game.so9.set_text(store_key::kKvalita, kQualities[Index].first);
  front.game.so9.flush();
  show_settings(front);
}

void close_dialog(FrontEnd& front) {
  // Without this the clock would stay at 0 after the dialog has gone.
  front.stage().frame_rate = front.game.session.original_framerate;
  front.cue(Snd::zvuk_click_snd);
  front.options_menu->remove_from_parent();
}

void close1_click(FrontEnd& front) {
  close_dialog(front);
  // With `poskodenie_retaze` set, the dialog closes but the level is not resumed from here.
  if (in_level(front) && !front.game.dinosaur.poskodenie_retaze) resume_level(front.game);
}

void main_menu_click(FrontEnd& front) {
  front.stage().invalidate();
  close_dialog(front);
  if (in_level(front)) {
    resetuj(front.game);
    prepni_melodia1(front, true);
    // Switching off also notes where the tune was, for its next start.
    prepni_melodia2(front, false);
  }
  // Set before the jump, since `enter_menu_frame` reads it to choose the main menu over the level
  // list.
  front.game.session.menucko = 1;
  front.game.root.goto_and_stop(kMenuFrame);
}

void restart_click(FrontEnd& front) { rest_click2(front.game); }

// The dialog is asked for each of these names in both variants. `restart_mc` is kept apart because
// it is sought only in a level.
constexpr std::pair<std::string_view, void (*)(FrontEnd&)> kButtons[] = {
    {"close1", close1_click},       {"sound_effects", sound_effects_click},
    {"music", music_click},         {"low", quality_click<0>},
    {"middle", quality_click<1>},   {"high", quality_click<2>},
    {"main_menu", main_menu_click}, {"choose", exituj}};

}  // namespace

void options_menu_pridi(FrontEnd& front) {
  Clip& dialog = *front.options_menu;
  // Moves the how-to panel out of the dialog's way; in a level it is not looked up.
  if (!in_level(front)) front.clip("how_menu").set_x(-800);
  dialog.goto_and_stop(in_level(front) ? kLevelVariant : kMenuVariant);
  front.game.audio.truck_idle_ch.stop();
  show_settings(front);
  front.game.root.add_child(dialog);
  dialog.set_position({320, 240});
  for (const auto& [name, handler] : kButtons) front.on_click(dialog.get(name), name, handler);
  if (in_level(front)) front.on_click(dialog.get("restart_mc"), "rest_click", restart_click);
  front.stage().frame_rate = 0;
}

}  // namespace game
