#include "kit/x_server.h"

#include <QtGui/qguiapplication_platform.h>
#include <QGuiApplication>
#include <QImage>
#include <algorithm>

// After Qt: Xlib's macros (None, Bool, Status) would break Qt's headers.
#include <X11/Xlib.h>

namespace cenke {

namespace {

QNativeInterface::QX11Application* x11Application() {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
}

}  // namespace

xcb_connection_t* toolkitConnection() {
    QNativeInterface::QX11Application* x11 = x11Application();
    return x11 != nullptr ? x11->connection() : nullptr;
}

Display* toolkitXDisplay() {
    QNativeInterface::QX11Application* x11 = x11Application();
    return x11 != nullptr ? x11->display() : nullptr;
}

const xcb_screen_t* toolkitScreen() {
    xcb_connection_t* connection = toolkitConnection();
    return connection != nullptr ? xcb_setup_roots_iterator(xcb_get_setup(connection)).data
                                 : nullptr;
}

std::string toolkitDisplayName() {
    Display* display = toolkitXDisplay();
    const char* name = display != nullptr ? DisplayString(display) : nullptr;
    return name != nullptr ? name : "";
}

bool sendableToX(xcb_connection_t* connection, const QImage& picture) {
    return connection != nullptr && !picture.isNull() &&
           picture.format() == QImage::Format_ARGB32_Premultiplied &&
           picture.bytesPerLine() == picture.width() * 4 &&
           xcb_get_setup(connection)->image_byte_order == XCB_IMAGE_ORDER_LSB_FIRST;
}

xcb_pixmap_t sendPixmap(xcb_connection_t* connection, xcb_drawable_t drawable, std::uint8_t depth,
                        const QImage& picture) {
    const auto width = static_cast<std::uint16_t>(picture.width());
    const auto height = static_cast<std::uint16_t>(picture.height());
    const xcb_pixmap_t pixmap = xcb_generate_id(connection);
    xcb_create_pixmap(connection, depth, pixmap, drawable, width, height);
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
    xcb_free_gc(connection, gc);
    return pixmap;
}

}  // namespace cenke
