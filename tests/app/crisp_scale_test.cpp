// The calculator on a scaled screen (run with QT_SCALE_FACTOR, e.g. 2 and 1.5): every key and
// button picture is drawn at the screen's device pixel ratio, not drawn at 1x and enlarged.
#include "keypad_window.h"
#include "skin.h"
#include "title_window.h"
#include "widget_test_support.h"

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
};

QTEST_MAIN(CrispScaleTest)
#include "crisp_scale_test.moc"
