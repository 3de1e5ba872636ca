/*
 * Asks the X server whether a window manager is running, by reading the window id such a manager
 * publishes as a property of the root window; builds without X11 support and windows on other
 * video systems get true with no query.
 */
#include "runtime/window_manager.h"

#include <SDL_syswm.h>

#ifdef QUILLOP_HAVE_X11
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#endif

namespace rt {

bool windowManaged(SDL_Window* window) {
#ifdef QUILLOP_HAVE_X11
    SDL_SysWMinfo info;
    // SDL reads this version before filling the struct, so it must be set first.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return true;
    ::Display* display = info.info.x11.display;
    // a window manager that follows the desktop conventions names its check window on the root
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    // The lookup does not create the atom, so None means no client has ever used the name and no
    // manager can have set it.
    if (check == None) return false;
    Atom type = None;
    int format = 0;
    unsigned long items = 0, left = 0;
    unsigned char* data = nullptr;
    const int rc = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW, &type,
                                      &format, &items, &left, &data);
    const bool managed = rc == Success && type == XA_WINDOW && items == 1;
    if (data) XFree(data);
    return managed;
#else
    (void)window;
    return true;
#endif
}

}  // namespace rt
