// The calculator on a scaled screen (run with QT_SCALE_FACTOR, e.g. 2 and 1.5, or with two
// offscreen screens of different ratios): every key and button picture is drawn at the device
// pixel ratio of the screen it is on, not drawn at 1x and enlarged.
#include <QScreen>

#include "display/display_window.h"
#include "display/keypad_window.h"
#include "kit/skin.h"
#include "shell/title_window.h"
#include "widget_test_support.h"
#include "shell/window_stack.h"

using namespace cenke;
using namespace cenke::testing;

namespace {

// The inside of a picture, away from its antialiased outline.
QImage inside(const QImage& image, int margin) {
    return image.copy(image.rect().adjusted(margin, margin, -margin, -margin))
        .convertToFormat(QImage::Format_RGB32);
}

}  // namespace

class CrispScaleTest : public QObject {
    Q_OBJECT

  private slots:
    void keyPicturesFollowTheScreensRatio() {
        Sandbox sandbox;
        ModalWatch watch;
        Calculator calc(sandbox.environment());
        QVERIFY(calc.start());
        const qreal ratio = calc.keypad()->devicePixelRatioF();
        QVERIFY2(ratio > 1.0, "run with QT_SCALE_FACTOR above 1");

        const struct {
            QWidget* window;
            const char* name;
            skin::ButtonArt art;
        } keys[] = {
            {calc.keypad(), "乘", skin::ButtonArt::Operator},
            {calc.keypad(), "柒", skin::ButtonArt::Digit},
            {calc.keypad(), "AC", skin::ButtonArt::Clear},
            {calc.keypad(), "根", skin::ButtonArt::Function},
            {calc.title(), "最小", skin::ButtonArt::Small},
        };
        for (const auto& k : keys) {
            auto* key = control<SkinButton>(k.window, k.name);
            QVERIFY(key != nullptr);
            const QPixmap picture = key->image(skin::ButtonState::Normal);
            QCOMPARE(picture.devicePixelRatio(), ratio);
            QCOMPARE(picture.size(), key->size() * ratio);

            // What the key shows is no enlargement of its 1x picture.
            const QImage shown = key->grab().toImage();
            QCOMPARE(shown.size(), key->size() * ratio);
            const QImage enlarged =
                skin::buttonImage(key->size(), key->text(), k.art, skin::ButtonState::Normal)
                    .toImage()
                    .scaled(shown.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
            const int margin = qRound(2 * ratio);
            QVERIFY2(inside(shown, margin) != inside(enlarged, margin), k.name);
        }
    }

    // A window moved to a screen of another ratio redraws its key pictures at that ratio.
    void keyPicturesFollowTheWindowToAnotherScreen() {
        const QList<QScreen*> screens = QGuiApplication::screens();
        if (screens.size() < 2 ||
            screens[0]->devicePixelRatio() == screens[1]->devicePixelRatio()) {
            QSKIP("needs a second screen of another ratio");
        }
        Sandbox sandbox;
        ModalWatch watch;
        Calculator calc(sandbox.environment());
        QVERIFY(calc.start());
        auto* key = control<SkinButton>(calc.keypad(), "乘");
        for (QScreen* screen : screens) {
            calc.stack()->setLeader(WindowStack::Leader::Keypad);
            calc.keypad()->move(screen->geometry().center() - QPoint(116, 100));
            QTRY_COMPARE(calc.keypad()->screen(), screen);
            QTRY_COMPARE(key->devicePixelRatioF(), screen->devicePixelRatio());
            key->grab();  // paints the key on its new screen
            QCOMPARE(key->image(skin::ButtonState::Normal).devicePixelRatio(),
                     screen->devicePixelRatio());
            QCOMPARE(calc.display()->screen(), screen);  // the stack went along
        }
    }
};

QTEST_MAIN(CrispScaleTest)
#include "crisp_scale_test.moc"
