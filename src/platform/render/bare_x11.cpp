/*
 * Tells whether an X11 window's server runs without a window manager, by looking for the property
 * that a manager sets on the root window.
 */
#include "platform/render/bare_x11.h"

#include <SDL_syswm.h>

namespace platform {

bool lacks_window_manager(SDL_Window* window) {
  SDL_SysWMinfo info;
  // SDL fills the struct only if it is told the version first.
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
  Display* display = info.info.x11.display;
  // Every window manager of this century names itself on the root window.
  const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
  Atom type = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long left = 0;
  unsigned char* data = nullptr;
  const int status = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False,
                                        XA_WINDOW, &type, &format, &count, &left, &data);
  if (data) XFree(data);
  // A missing property still gives Success, with no items. A failed request returns false, as if
  // there were a manager.
  return status == Success && count == 0;
}

}  // namespace platform
