#include "kit/native_window.h"

#include <QtGui/qguiapplication_platform.h>
#include <QGuiApplication>
#include <QWidget>

// After Qt: Xlib's macros (None, Bool, Status) would break Qt's headers.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace cenke {

namespace {

Display* x11Display() {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->display() : nullptr;
}

// The window named by `property` on `window`, or 0.
Window windowProperty(Display* display, Window window, Atom property) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    Window found = 0;
    if (XGetWindowProperty(display, window, property, 0, 1, False, XA_WINDOW, &type, &format,
                           &count, &remaining, &data) == Success &&
        type == XA_WINDOW && format == 32 && count == 1 && data != nullptr) {
        found = *reinterpret_cast<Window*>(data);
    }
    if (data != nullptr) XFree(data);
    return found;
}

}  // namespace

bool windowManagerRunning() {
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal")) {
        return false;
    }
    Display* display = x11Display();
    if (display == nullptr) return true;  // other platforms always have a compositor
    // An EWMH window manager names a child window on the root, and the child names itself.
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
    const Window child = windowProperty(display, DefaultRootWindow(display), check);
    return child != 0 && windowProperty(display, child, check) == child;
}

void startNormalNextTime(QWidget& window) {
    Display* display = x11Display();
    if (display == nullptr || !window.testAttribute(Qt::WA_WState_Created)) return;
    const auto id = static_cast<Window>(window.winId());
    XWMHints* hints = XGetWMHints(display, id);
    if (hints == nullptr) return;
    if ((hints->flags & StateHint) != 0 && hints->initial_state == IconicState) {
        hints->initial_state = NormalState;
        XSetWMHints(display, id, hints);
        XFlush(display);
    }
    XFree(hints);
}

}  // namespace cenke
