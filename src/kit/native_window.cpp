#include "kit/native_window.h"

#include <QGuiApplication>
#include <QImage>
#include <QWidget>
#include <QWindow>
#include <cstdlib>

// After Qt: Xlib's macros (None, Bool, Status) would break Qt's headers.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <xcb/xcb.h>

#include "kit/x_server.h"

namespace cenke {

namespace {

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
    Display* display = toolkitXDisplay();
    if (display == nullptr) return true;  // other platforms always have a compositor
    // An EWMH window manager names a child window on the root, and the child names itself.
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
    const Window child = windowProperty(display, DefaultRootWindow(display), check);
    return child != 0 && windowProperty(display, child, check) == child;
}

std::optional<QPoint> windowOnScreenAt(const QWidget& window) {
    xcb_connection_t* connection = toolkitConnection();
    const xcb_screen_t* screen = toolkitScreen();
    if (screen == nullptr || !window.testAttribute(Qt::WA_WState_Created)) return {};
    xcb_translate_coordinates_reply_t* reply = xcb_translate_coordinates_reply(
        connection,
        xcb_translate_coordinates(connection, static_cast<xcb_window_t>(window.winId()),
                                  screen->root, 0, 0),
        nullptr);
    if (reply == nullptr) return {};
    const QPoint at(reply->dst_x, reply->dst_y);
    std::free(reply);
    return at;
}

bool pointerButtonHeld() {
    xcb_connection_t* connection = toolkitConnection();
    const xcb_screen_t* screen = toolkitScreen();
    if (screen == nullptr) return false;
    xcb_query_pointer_reply_t* reply =
        xcb_query_pointer_reply(connection, xcb_query_pointer(connection, screen->root), nullptr);
    if (reply == nullptr) return false;
    constexpr std::uint16_t kButtons = XCB_BUTTON_MASK_1 | XCB_BUTTON_MASK_2 | XCB_BUTTON_MASK_3 |
                                       XCB_BUTTON_MASK_4 | XCB_BUTTON_MASK_5;
    const bool held = (reply->mask & kButtons) != 0;
    std::free(reply);
    return held;
}

void startNormalNextTime(QWidget& window) {
    Display* display = toolkitXDisplay();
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

namespace {

// The toolkit makes a window with an alpha channel 32 bits deep, any other with the screen's own
// depth. Known without asking the server: nothing here waits for it. 0 for a depth whose pixels
// are not ARGB32's.
std::uint8_t windowDepth(const QWidget& window) {
    const QWindow* handle = window.windowHandle();
    const xcb_screen_t* screen = toolkitScreen();
    if (handle == nullptr || screen == nullptr) return 0;
    const std::uint8_t depth = handle->format().alphaBufferSize() > 0 ? 32 : screen->root_depth;
    return depth == 24 || depth == 32 ? depth : 0;
}

void useAsBackground(xcb_connection_t* connection, QWidget& window, xcb_pixmap_t pixmap) {
    const auto id = static_cast<xcb_window_t>(window.winId());
    xcb_change_window_attributes(connection, id, XCB_CW_BACK_PIXMAP, &pixmap);
    // A window already mapped (or asked to be) is painted with it at once.
    if (window.isVisible()) xcb_clear_area(connection, 0, id, 0, 0, 0, 0);
}

}  // namespace

bool setWindowBackground(QWidget& window, const QImage& picture) {
    xcb_connection_t* connection = toolkitConnection();
    if (!sendableToX(connection, picture)) return false;
    const auto id = static_cast<xcb_window_t>(window.winId());
    const std::uint8_t depth = windowDepth(window);
    if (depth == 0) return false;
    const xcb_pixmap_t pixmap = sendPixmap(connection, id, depth, picture);
    useAsBackground(connection, window, pixmap);
    xcb_free_pixmap(connection, pixmap);  // the window keeps it as long as it is its background
    return true;
}

bool setWindowBackground(QWidget& window, const SentPicture& picture) {
    xcb_connection_t* connection = toolkitConnection();
    if (connection == nullptr || picture.pixmap == 0) return false;
    window.winId();
    if (windowDepth(window) != picture.depth) return false;
    useAsBackground(connection, window, picture.pixmap);
    return true;
}

void clearWindowBackground(QWidget& window) {
    xcb_connection_t* connection = toolkitConnection();
    if (connection == nullptr || !window.testAttribute(Qt::WA_WState_Created)) return;
    const std::uint32_t none = XCB_BACK_PIXMAP_NONE;
    xcb_change_window_attributes(connection, static_cast<xcb_window_t>(window.winId()),
                                 XCB_CW_BACK_PIXMAP, &none);
}

void flushWindowSystem() {
    if (xcb_connection_t* connection = toolkitConnection()) xcb_flush(connection);
}

void syncWindowSystem() {
    xcb_connection_t* connection = toolkitConnection();
    if (connection == nullptr) return;
    // A request with a reply: the server has handled everything sent before it when it answers.
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

}  // namespace cenke
