#include "game/root/list_paging.h"

#include <utility>

#include "game/root/progress.h"

namespace game {
namespace {

namespace event = platform::event;

constexpr int kPages = 3;
constexpr int kSlotsOnAPage = 8;
constexpr double kPagePitch = 603;
constexpr double kDimmed = 0.2;

// A dim arrow leads nowhere. It still takes clicks.
void light_arrows(Clip& list, int page) {
  list.get("dolava").set_alpha(page == 1 ? kDimmed : 1);
  list.get("doprava").set_alpha(page == kPages ? kDimmed : 1);
}

/// The panel's listeners own this, so it lives as long as the panel does.
class Swipe : public std::enable_shared_from_this<Swipe> {
 public:
  Swipe(FrontEnd& front, Clip& panel)
      : front_(front),
        _container(panel),
        _panelBounds{panel.x(), panel.y(), panel.width() / kPages, panel.height()} {}

  void _mouseDownHandler() {
    mousex1 = pointer_x_in(*_container.parent());
    _container.children_take_pointer = true;
    front_.tweens().kill(_container);
    _x1 = _x2 = pointer_x_in(_container);
    _t1 = _t2 = now();
    platform::Stage& stage = front_.stage();
    stage.start_drag(_container,
                     platform::Rect{_panelBounds.x - 99999, _panelBounds.y, 9999999, 0});
    stage.off(event::kMouseUp, kKey);
    stage.on(event::kMouseUp, kKey, [&stage, weak = weak_from_this()] {
      stage.stop_drag();
      stage.off(event::kMouseUp, kKey);
      if (const auto swipe = weak.lock()) swipe->_mouseUpHandler();
    });
    _container.on(event::kEnterFrame, kKey, [this] { _enterFrameHandler(); });
  }

 private:
  static constexpr std::string_view kKey = "swipe";
  static constexpr double kFlickSpeed = 20;
  static constexpr double kShareThatTurns = 0.05;

  void _enterFrameHandler() {
    _x2 = std::exchange(_x1, pointer_x_in(_container));
    _t2 = std::exchange(_t1, now());
    // A press that has moved is a swipe, and must not start the level under it.
    _container.children_take_pointer = pointer_x_in(*_container.parent()) == mousex1;
  }

  void _mouseUpHandler() {
    if (!std::exchange(prve_zobrazenie, true)) _currentPanelIndex = front_.ukazana_skupina - 1;
    _container.off(event::kEnterFrame, kKey);
    const double seconds = (now() - _t2) / 1000;
    const double speed = seconds > 0 ? (pointer_x_in(_container) - _x2) / seconds : 0;
    const double shift = (_container.x() - home()) / _panelBounds.width;
    if (_currentPanelIndex > 0 && (speed > kFlickSpeed || shift > kShareThatTurns)) {
      --_currentPanelIndex;
    } else if (_currentPanelIndex < kPages - 1 &&
               (speed < -kFlickSpeed || shift < -kShareThatTurns)) {
      ++_currentPanelIndex;
    }
    front_.tweens().to(_container, 0.7, {.x = home(), .ease = platform::Ease::kQuintOut});
    nastav_posuvnik();
    _container.children_take_pointer = true;
  }

  // Sets the page indicator, and the arrows with it, which would otherwise light for the page the
  // arrows last left.
  void nastav_posuvnik() {
    front_.ukazana_skupina = _currentPanelIndex + 1;
    Clip& list = *_container.parent()->as_clip();
    list.get("posuvnik").goto_and_stop(front_.ukazana_skupina);
    light_arrows(list, front_.ukazana_skupina);
  }

  double home() const { return _panelBounds.x - _currentPanelIndex * _panelBounds.width; }
  double now() const { return front_.game.runtime.clock.now_ms(); }
  double pointer_x_in(const platform::DisplayObject& object) const {
    return object.global_to_local(front_.stage().pointer()).x;
  }

  FrontEnd& front_;
  Clip& _container;
  /// Page 1 at its home.
  platform::Rect _panelBounds;
  int _currentPanelIndex = 0;
  /// The pointer on the panel, and the time, at the last two frames.
  double _x1 = 0, _x2 = 0, _t1 = 0, _t2 = 0;
  double mousex1 = 0;            ///< The pointer at the press.
  bool prve_zobrazenie = false;  ///< There has been a release.
};

}  // namespace

void posun_levelky(FrontEnd& front, std::string_view arrow) {
  int& page = front.ukazana_skupina;
  if (arrow == "doprava" && page < kPages) ++page;
  if (arrow == "dolava" && page > 1) --page;
  Clip& list = front.clip("levelky_mc");
  light_arrows(list, page);
  list.get("posuvnik").goto_and_stop(page);
  front.tweens().to(list.get("mc"), 0.5, {.x = -kPagePitch * (page - 1)});
}

void nastav_menucka(FrontEnd& front) {
  const int last_played = stored(front, store_key::kLevelikPosledny);
  const int stars = front.celkove_hviezdy;
  int& page = front.ukazana_skupina = 1;
  if (last_played > kSlotsOnAPage && stars >= front.odblokovanie_zamok2_level) page = 2;
  if (last_played > 2 * kSlotsOnAPage && stars >= front.odblokovanie_zamok3_level) page = 3;
  posun_levelky(front, "");
}

void make_swipeable(FrontEnd& front, Clip& panel) {
  panel.on(event::kMouseDown, "swipe",
           [swipe = std::make_shared<Swipe>(front, panel)] { swipe->_mouseDownHandler(); });
}

}  // namespace game
