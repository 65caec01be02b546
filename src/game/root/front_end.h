#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/model/game.h"

namespace game {

/// The state of the menus and of all else round the levels. GameRoot owns it.
struct FrontEnd {
  Game& game;
  /// Asks the shell for an interstitial advert.
  std::function<void()> showAD;

  // --- The debug console.
  bool ukaz_konzolu = false;  ///< It is switched on.
  std::shared_ptr<platform::TextField> log_txt;

  // --- From the maker's server.
  platform::DisplayObject::Ptr nacitana_ikona;  ///< The badge; an empty clip until it has arrived.
  bool nacitanie = false;                       ///< It has arrived.
  std::vector<std::string> pole_reklamy;        ///< The advert networks, in their turns.
  platform::HttpRequest badge_request, advert_list_request;
  platform::PictureJob badge_decoding;

  // --- Menus.
  ClipPtr otazka;            ///< The reset question.
  ClipPtr options_menu;      ///< The options and pause dialog.
  int how_menu_stranka = 1;  ///< The page that the how-to panel opens on.
  int ukazana_skupina = 1;   ///< The page that the level list shows.
  /// The stars that pages 2 and 3 of the list ask for.
  int odblokovanie_zamok2_level = 0, odblokovanie_zamok3_level = 0;
  int celkove_skore = 0, celkove_hviezdy = 0;  ///< The sums of the best scores and stars.

  // --- Music.
  int pozicia_melodia2 = 0;        ///< Where the level tune starts next, in ms.
  bool melodia1_spustena = false;  ///< The menu tune has started by itself.
  int fades_started = 0;

  Clip& clip(std::string_view path) const { return game.root.get(path); }
  platform::Tweens& tweens() const { return game.runtime.tweens; }
  platform::Stage& stage() const { return *game.runtime.stage; }
  /// A sound of the menus, on the channel that they share.
  void cue(Snd sound) const { game.audio.zvuk_ch = game.audio.effect(sound); }
  /// Has a click on `target` call `handler`; `key` keeps it from being added twice.
  void on_click(Clip& target, std::string_view key, void (*handler)(FrontEnd&)) {
    target.hand_cursor = true;
    target.on(platform::event::kClick, key, [this, handler] { handler(*this); });
  }
};

}  // namespace game
