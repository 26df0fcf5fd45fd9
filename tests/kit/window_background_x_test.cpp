// Start pictures as window backgrounds, on a real X server: what the server shows in a window
// before the program has drawn anything is the picture, whether it was set before the window was
// mapped or after.
#include <QtGui/qguiapplication_platform.h>
#include <QGuiApplication>
#include <QImage>
#include <QWidget>
#include <QtTest>
#include <cstdlib>
#include <memory>

#include "kit/native_window.h"

#include <xcb/xcb.h>

namespace cenke {

class WindowBackgroundTest : public QObject {
    Q_OBJECT

    static xcb_connection_t* connection() {
        return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
    }

    // A picture that differs from pixel to pixel, so that a shifted or cut copy shows.
    static QImage pattern(QSize size, int seed) {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < size.height(); ++y) {
            auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < size.width(); ++x)
                row[x] = qRgb((x * 7 + seed) & 0xff, (y * 5 + seed * 3) & 0xff, (x ^ y) & 0xff);
        }
        return image;
    }

    // The window's pixels as the X server holds them now.
    static QImage serverPixels(QWidget& window) {
        xcb_connection_t* c = connection();
        const QSize size = window.size();
        std::unique_ptr<xcb_get_image_reply_t, decltype(&std::free)> reply(
            xcb_get_image_reply(c,
                                xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP,
                                              static_cast<xcb_window_t>(window.winId()), 0, 0,
                                              static_cast<std::uint16_t>(size.width()),
                                              static_cast<std::uint16_t>(size.height()), ~0u),
                                nullptr),
            &std::free);
        if (!reply) return {};
        const QImage image(xcb_get_image_data(reply.get()), size.width(), size.height(),
                           size.width() * 4, QImage::Format_RGB32);
        return image.copy();
    }

    struct Windows {
        std::vector<std::unique_ptr<QWidget>> owned;
        std::vector<QImage> pictures;
    };

    // Three frameless windows side by side, the sizes of the calculator's, each with a picture.
    static Windows threeWindows() {
        Windows w;
        const QSize sizes[] = {{232, 79}, {313, 60}, {231, 403}};
        int left = 0;
        for (const QSize& size : sizes) {
            auto window = std::make_unique<QWidget>(nullptr, Qt::FramelessWindowHint);
            window->setGeometry(left, 0, size.width(), size.height());
            left += size.width() + 10;
            w.pictures.push_back(pattern(size, static_cast<int>(w.owned.size())));
            w.owned.push_back(std::move(window));
        }
        return w;
    }

    // Shown without the event loop: the program draws nothing, the server maps and paints.
    static void checkServerShowsThePictures(const Windows& w) {
        syncWindowSystem();
        for (std::size_t i = 0; i < w.owned.size(); ++i) {
            QCOMPARE(serverPixels(*w.owned[i]),
                     w.pictures[i].convertToFormat(QImage::Format_RGB32));
        }
    }

  private slots:
    void initTestCase() {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X server (run under xvfb-run with the xcb platform)");
    }

    void aPictureSetBeforeTheMapShowsAsTheServerMapsTheWindow() {
        const Windows w = threeWindows();
        for (std::size_t i = 0; i < w.owned.size(); ++i)
            QVERIFY(setWindowBackground(*w.owned[i], w.pictures[i]));
        for (const auto& window : w.owned) window->show();
        checkServerShowsThePictures(w);
    }

    void aPictureSetAfterTheMapShowsAtOnce() {
        const Windows w = threeWindows();
        for (const auto& window : w.owned) window->show();
        flushWindowSystem();
        for (std::size_t i = 0; i < w.owned.size(); ++i)
            QVERIFY(setWindowBackground(*w.owned[i], w.pictures[i]));
        checkServerShowsThePictures(w);
    }

    // The server takes no picture it cannot use as it is.
    void aPictureInAnotherFormatIsRefused() {
        QWidget window(nullptr, Qt::FramelessWindowHint);
        window.resize(40, 30);
        QVERIFY(!setWindowBackground(window,
                                     pattern({40, 30}, 1).convertToFormat(QImage::Format_RGB888)));
    }
};

}  // namespace cenke

QTEST_MAIN(cenke::WindowBackgroundTest)
#include "window_background_x_test.moc"
