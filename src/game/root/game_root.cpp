/*
 * Ties the game together as a clip whose timeline starts things in order. The constructor attaches
 * scripts to frame numbers; as those frames are reached, they set up the console, adverts, start
 * values, menu and levels, working on the shared front_ and game_. The hooks let code that has
 * only a Game call the menu functions.
 */
#include "game/root/game_root.h"

#include "game/level/clip_scripts.h"
#include "game/level/level_start.h"
#include "game/play/level_control.h"
#include "game/play/play.h"
#include "game/root/advert_rotation.h"
#include "game/root/level_list.h"
#include "game/root/maker_badge.h"
#include "game/root/menu_buttons.h"
#include "game/root/menu_clips.h"
#include "game/root/menu_frame.h"
#include "game/root/music.h"
#include "game/root/options_dialog.h"
#include "game/root/results.h"
#include "game/root/sound_switches.h"

namespace game {
namespace {

constexpr std::string_view kClassName = "GameRoot";

void wake_up(FrontEnd& front) {
  front.ukaz_konzolu = false;
  front.game.runtime.lifecycle.keep_awake = true;
  front.log_txt = std::make_shared<platform::TextField>();
}

// Has to run before set_start_values, which copies this rate to the stage.
void choose_frame_rate(FrontEnd& front) { front.game.session.original_framerate = 24; }

void set_start_values(FrontEnd& front) {
  Session& session = front.game.session;
  front.stage().frame_rate = session.original_framerate;
  session.levelka = 1;
  session.sekunda = 0;
  session.minuta = 0;
  session.menucko = 1;
  front.pozicia_melodia2 = kLevelTuneStartMs;
  front.melodia1_spustena = false;
}

// Pairs a frame with the script to run there. Low frames prepare what later ones use: frame 1
// makes the field that log writes to, before load_reklamy may log on frame 7.
constexpr std::pair<int, void (*)(FrontEnd&)> kFrameScripts[] = {
    {1, wake_up},
    {2, choose_frame_rate},
    {3, loadVantoLogo},
    {7, load_reklamy},
    {12, set_start_values},
    {kMenuFrame, enter_menu_frame},
    {kMenuFrame + 1, [](FrontEnd& front) { start_level(front.game); }},
};

}  // namespace

std::shared_ptr<GameRoot> GameRoot::create(platform::Runtime& runtime,
                                           std::function<void()> show_ad) {
  // Broken content is reported now, and not by an empty screen later.
  for (const auto name : {"otazka_mc", "options_menu_mc", "well_done_mc"})
    runtime.library.clip_class(name);
  return runtime.library.make<GameRoot>(kClassName, runtime, std::move(show_ad));
}

// front_ keeps a reference to game_, so game_ must stay declared, and so built, before it.
GameRoot::GameRoot(platform::Runtime& runtime, std::function<void()> show_ad)
    : game_(runtime, *this), front_{game_, std::move(show_ad)} {
  add_frame_scripts();
  add_menu_clip_scripts(front_);
  add_level_clip_scripts(runtime);
  connect_play(game_);
  connect_hooks();
}

void GameRoot::start_level_directly(int level) {
  // The level travels in the session, since spusti_hru takes no number. No lock is checked on the
  // way.
  game_.session.levelka = level;
  spusti_hru(game_);
  if (scene() == kGameScene) prepni_melodia2(front_, true);
}

void GameRoot::add_frame_scripts() {
  platform::Library& library = game_.runtime.library;
  for (const auto& entry : kFrameScripts) {
    // The script is filed under the class name and holds a bare this, so it must not run once this
    // object is gone. The entry is captured by value and does not depend on the loop.
    library.add_script(kClassName, entry.first, [this, entry](Clip&) { entry.second(front_); });
  }
  for (const LevelFrame& frame : kLevelFrames) {
    // One script serves all the level frames; build_level is given only the game, not the frame's
    // number.
    library.add_script(kClassName, frame.timeline_frame(), [this](Clip&) { build_level(game_); });
  }
}

void GameRoot::connect_hooks() {
  // std::ref binds front_ itself and not a copy. What a hook is called with follows it: true given
  // to prepni_melodia2 arrives as prepni_melodia2(front_, true).
  const auto call = [this](auto operation) { return std::bind_front(operation, std::ref(front_)); };
  Hooks& hooks = game_.hooks;
  hooks.bonus_pocitaj = call(bonus_pocitaj);
  hooks.zapni_listenery_well_done = call(zapni_listenery_well_done);
  hooks.options_menu_pridi = call(options_menu_pridi);
  hooks.prepni_efekty = call(prepni_efekty);
  hooks.prepni_hudbu = call(prepni_hudbu);
  hooks.prepni_melodia1 = call(prepni_melodia1);
  hooks.prepni_melodia2 = call(prepni_melodia2);
  hooks.nacitaj_nejaku_reklamu = call(nacitaj_nejaku_reklamu);
  hooks.zrus_listenery2 = call(zrus_listenery2);
  hooks.vymaz_obrazky = call(vymaz_obrazky);
}

}  // namespace game
