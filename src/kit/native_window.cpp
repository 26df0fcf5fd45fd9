#include "kit/native_window.h"

#include <QtGui/qguiapplication_platform.h>
#include <QGuiApplication>
#include <QImage>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cstdlib>

// After Qt: Xlib's macros (None, Bool, Status) would break Qt's headers.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <xcb/xcb.h>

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

namespace {

xcb_connection_t* xcbConnection() {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->connection() : nullptr;
}

}  // namespace

bool setWindowBackground(QWidget& window, const QImage& picture) {
    xcb_connection_t* connection = xcbConnection();
    if (connection == nullptr || picture.format() != QImage::Format_ARGB32_Premultiplied ||
        picture.bytesPerLine() != picture.width() * 4 ||
        xcb_get_setup(connection)->image_byte_order != XCB_IMAGE_ORDER_LSB_FIRST)
        return false;
    const auto id = static_cast<xcb_window_t>(window.winId());
    // The toolkit makes a window with an alpha channel 32 bits deep, any other with the
    // screen's own depth. Known without asking the server: nothing here waits for it.
    const QWindow* handle = window.windowHandle();
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    if (handle == nullptr || screen == nullptr) return false;
    const std::uint8_t depth = handle->format().alphaBufferSize() > 0 ? 32 : screen->root_depth;
    // ARGB32 is the 32-bit pixel of both the 24- and the 32-bit visual, in the server's order.
    if (depth != 24 && depth != 32) return false;
    const auto width = static_cast<std::uint16_t>(picture.width());
    const auto height = static_cast<std::uint16_t>(picture.height());
    const xcb_pixmap_t pixmap = xcb_generate_id(connection);
    xcb_create_pixmap(connection, depth, pixmap, id, width, height);
    const xcb_gcontext_t gc = xcb_generate_id(connection);
    xcb_create_gc(connection, gc, pixmap, 0, nullptr);
    // In bands that fit a request of the core protocol.
    const int stride = picture.bytesPerLine();
    const int bandRows = std::max(1, 200000 / stride);
    for (int y = 0; y < height; y += bandRows) {
        const int rows = std::min(bandRows, height - y);
        xcb_put_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, pixmap, gc, width,
                      static_cast<std::uint16_t>(rows), 0, static_cast<std::int16_t>(y), 0, depth,
                      static_cast<std::uint32_t>(rows * stride), picture.constScanLine(y));
    }
    xcb_change_window_attributes(connection, id, XCB_CW_BACK_PIXMAP, &pixmap);
    // A window already mapped (or asked to be) is painted with it at once.
    if (window.isVisible()) xcb_clear_area(connection, 0, id, 0, 0, 0, 0);
    xcb_free_gc(connection, gc);
    xcb_free_pixmap(connection, pixmap);  // the window keeps it as long as it is its background
    return true;
}

void clearWindowBackground(QWidget& window) {
    xcb_connection_t* connection = xcbConnection();
    if (connection == nullptr || !window.testAttribute(Qt::WA_WState_Created)) return;
    const std::uint32_t none = XCB_BACK_PIXMAP_NONE;
    xcb_change_window_attributes(connection, static_cast<xcb_window_t>(window.winId()),
                                 XCB_CW_BACK_PIXMAP, &none);
}

void flushWindowSystem() {
    if (xcb_connection_t* connection = xcbConnection()) xcb_flush(connection);
}

void syncWindowSystem() {
    xcb_connection_t* connection = xcbConnection();
    if (connection == nullptr) return;
    // A request with a reply: the server has handled everything sent before it when it answers.
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

}  // namespace cenke
