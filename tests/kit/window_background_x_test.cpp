// Start pictures as window backgrounds, on a real X server: what the server shows in a window
// before the program has drawn anything is the picture, whether it was set before the window was
// mapped or after, and whether its pixels went with it or ahead of it.
#include <QtGui/qguiapplication_platform.h>
#include <QGuiApplication>
#include <QImage>
#include <QWidget>
#include <QtTest>
#include <cstdlib>
#include <memory>

#include "kit/native_window.h"
#include "kit/picture_sender.h"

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

    // Sent on the sender's own connection before the windows show, named by the toolkit's
    // connection before and after their map; the pictures outlive the sender as backgrounds.
    void picturesSentAheadShowAsPicturesSentWithTheirWindows() {
        const Windows w = threeWindows();
        auto sender = std::make_unique<PictureSender>(w.pictures);
        const std::vector<SentPicture> sent = sender->sent();
        QCOMPARE(sent.size(), w.pictures.size());
        for (std::size_t i = 0; i < sent.size(); ++i) {
            QVERIFY(sent[i].pixmap != 0);
            QCOMPARE(sent[i].size, w.pictures[i].size());
        }
        QVERIFY(setWindowBackground(*w.owned[0], sent[0]));
        for (const auto& window : w.owned) window->show();
        flushWindowSystem();
        QVERIFY(setWindowBackground(*w.owned[1], sent[1]));
        QVERIFY(setWindowBackground(*w.owned[2], sent[2]));
        sender.reset();
        checkServerShowsThePictures(w);
    }

    // The pixels wait to be let go: a sender let go before that ends without sending them, and
    // one told twice sends them once.
    void aSenderSendsItsPixelsWhenToldAndNotBefore() {
        const Windows w = threeWindows();
        { PictureSender unsent(w.pictures); }
        PictureSender sender(w.pictures);
        sender.sendPixels();
        sender.sendPixels();
        const std::vector<SentPicture>& sent = sender.sent();
        QCOMPARE(sent.size(), w.pictures.size());
        for (const SentPicture& picture : sent) QVERIFY(picture.pixmap != 0);
        for (const auto& window : w.owned) window->show();
        flushWindowSystem();
        for (std::size_t i = 0; i < sent.size(); ++i)
            QVERIFY(setWindowBackground(*w.owned[i], sent[i]));
        checkServerShowsThePictures(w);
    }

    // A picture the server cannot take as it is goes without a name; the others still go.
    void aPictureTheServerCannotTakeIsNotSent() {
        const QImage good = pattern({20, 10}, 4);
        PictureSender sender({good.convertToFormat(QImage::Format_RGB888), good});
        const std::vector<SentPicture>& sent = sender.sent();
        QCOMPARE(sent.size(), std::size_t{2});
        QCOMPARE(sent[0].pixmap, std::uint32_t{0});
        QVERIFY(sent[1].pixmap != 0);
        QWidget window(nullptr, Qt::FramelessWindowHint);
        window.resize(20, 10);
        QVERIFY(!setWindowBackground(window, sent[0]));
        QVERIFY(setWindowBackground(window, sent[1]));
    }

    // A picture sent for the screen's depth is no background for a window with an alpha channel.
    void aWindowOfAnotherDepthRefusesASentPicture() {
        QWidget window(nullptr, Qt::FramelessWindowHint);
        window.setAttribute(Qt::WA_TranslucentBackground);
        window.resize(20, 10);
        window.winId();
        if (window.windowHandle()->format().alphaBufferSize() == 0)
            QSKIP("this X server gives the window no alpha channel");
        PictureSender sender({pattern({20, 10}, 5)});
        QVERIFY(!setWindowBackground(window, sender.sent()[0]));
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
