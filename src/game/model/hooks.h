#pragma once

#include <functional>
#include <memory>

#include "platform/physics/contact.h"

namespace game {

/// The calls that go up the layers. GameRoot fills them in; one left alone does nothing.
struct Hooks {
  using Action = std::function<void()>;
  using Switch = std::function<void(bool on)>;

  // --- From the level's construction to its play.
  Action on_enter_frame = [] {};
  Action deactivate = [] {};        ///< The window has lost the focus.
  Action stopky = [] {};            ///< A tick of the time bonus.
  Action ach_ukaz = [] {};          ///< The flicker and applause of a goal met.
  Action menu_nev_vykonaj = [] {};  ///< Stops play.
  Action menucko_click = [] {};     ///< Tears the level down and opens the level list.
  std::function<std::shared_ptr<platform::ContactListener>()> contact_rules = [] {
    return std::make_shared<platform::ContactListener>();
  };

  // --- From either to the front end.
  Action bonus_pocitaj = [] {};              ///< A tick of the tally.
  Action zapni_listenery_well_done = [] {};  ///< Arms the well-done panel's buttons.
  Action options_menu_pridi = [] {};         ///< Opens the options dialog.
  Action prepni_efekty = [] {};              ///< Toggles the effects.
  Action prepni_hudbu = [] {};               ///< Toggles the music.
  Switch prepni_melodia1 = [](bool) {};      ///< Menu music.
  Switch prepni_melodia2 = [](bool) {};      ///< Level music.
  Action nacitaj_nejaku_reklamu = [] {};     ///< Preloads an advert.
  Action zrus_listenery2 = [] {};            ///< Disarms the menu's buttons.
  Action vymaz_obrazky = [] {};              ///< Removes the level list.
};

}  // namespace game
