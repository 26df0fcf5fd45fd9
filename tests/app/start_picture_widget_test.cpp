// The start picture: its file, the signature of a look, and the calculator keeping it from one
// start to the next.
#include <sys/stat.h>

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include "display/keypad_window.h"
#include "kit/native_window.h"
#include "kit/picture_sender.h"
#include "kit/start_picture.h"
#include "shell/title_window.h"
#include "widget_test_support.h"

namespace cenke {

class StartPictureTest : public testing::CalculatorTest {
    Q_OBJECT

    static QImage filled(int width, int height, QColor colour, qreal ratio = 1.0) {
        QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
        image.fill(colour);
        // The ratio changes no pixels: 8 by 2 at ratio 2.0 still holds 16 of them, standing for 4
        // by 1 on the screen.
        image.setDevicePixelRatio(ratio);
        return image;
    }

    // The file's pictures when they are for `signature`, as the start cover takes them.
    static std::optional<std::vector<QImage>> readStartPictures(const QString& path,
                                                                const QByteArray& signature) {
        std::optional<StartPictures> read = readStartPictureFile(path);
        if (!read || read->signature != signature) return std::nullopt;
        return std::move(read->pictures);
    }

    static QByteArray fileBytes(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The signature a picture file was written for: the bytes its second line counts.
    static QByteArray signatureIn(const QByteArray& file) {
        // For "cenke start picture 2\n4\nlook" the first line break is at 21, so the length starts
        // at 22 and the signature at 24. The text between, "4", then takes "look". The length is
        // needed because a signature may hold line breaks itself.
        const qsizetype lengthAt = file.indexOf('\n') + 1;
        const qsizetype signatureAt = file.indexOf('\n', lengthAt) + 1;
        return file.mid(signatureAt, file.mid(lengthAt, signatureAt - 1 - lengthAt).toInt());
    }

    // The inode number tells a file left alone from one put in its place with the same bytes,
    // which a comparison of contents cannot. Gives 0 if there is no such file.
    static ino_t fileIdentity(const QString& path) {
        struct stat status {};
        return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_ino : 0;
    }

    static void writeBytes(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        // A failed check here returns from this helper, not from the calling test, though the test
        // is still marked as failed.
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }

  private slots:
    void init() {
        sandbox_ = std::make_unique<testing::Sandbox>();
        watch_ = std::make_unique<testing::ModalWatch>();
        // The path is set before any start, and a test may still change it or put a file there
        // first.
        sandbox_->startPicturePath = sandbox_->dir.filePath(QStringLiteral("cache/start-picture"));
    }
    void cleanup() { tearDownCalculator(); }

    void picturesComeBackAsWrittenForTheirSignatureOnly() {
        const QString path = sandbox_->dir.filePath(QStringLiteral("pictures"));
        const std::vector<QImage> pictures = {filled(4, 3, Qt::red), filled(8, 2, Qt::blue, 2.0)};
        QVERIFY(writeStartPictures(path, "look one", pictures));

        const auto read = readStartPictures(path, "look one");
        QVERIFY(read.has_value());
        QCOMPARE(read->size(), pictures.size());
        for (std::size_t i = 0; i < pictures.size(); ++i) {
            QCOMPARE((*read)[i], pictures[i]);
            QCOMPARE((*read)[i].devicePixelRatio(), pictures[i].devicePixelRatio());
        }
        QVERIFY(!readStartPictures(path, "look two").has_value());
        QVERIFY(!readStartPictures(path, "look on").has_value());
        QVERIFY(!readStartPictures(sandbox_->dir.filePath(QStringLiteral("none")), "look one"));

        // Read before the look is known: the file's own signature comes with its pictures.
        const auto whole = readStartPictureFile(path);
        QVERIFY(whole.has_value());
        QCOMPARE(whole->signature, QByteArray("look one"));
        QCOMPARE(whole->pictures, pictures);
    }

    // Without an X server the pictures have nowhere to go ahead: the windows take their pixels
    // at the cover, as before.
    void withoutAnXServerNoPictureIsSentAhead() {
        PictureSender sender({filled(4, 3, Qt::red)});
        QCOMPARE(sender.sent().size(), std::size_t{1});
        QCOMPARE(sender.sent()[0].pixmap, std::uint32_t{0});
        QWidget window;
        window.resize(4, 3);
        QVERIFY(!setWindowBackground(window, sender.sent()[0]));
    }

    // A damaged file is passed over (the next start writes it again), never read past its end.
    void aDamagedFileGivesNoPictures() {
        const QString path = sandbox_->dir.filePath(QStringLiteral("pictures"));
        QVERIFY(writeStartPictures(path, "look", {filled(16, 16, Qt::green)}));
        const QByteArray whole = fileBytes(path);
        // Each case but the hand-written one alters a good file in one place, so a refusal can be
        // put down to that change. replace() works in place, hence the copies of `whole`. The name
        // is printed when a case fails.
        const struct {
            const char* name;
            QByteArray bytes;
        } cases[] = {
            {"empty", {}},
            {"heading only", whole.left(22)},
            {"cut in the pixels", whole.left(whole.size() - 1)},
            {"bytes after the pixels", whole + "x"},
            {"another heading", QByteArray(whole).replace(0, 5, "xenke")},
            {"a signature longer than the file",
             QByteArray(whole).replace(whole.indexOf('\n') + 1, 1, "9")},
            {"no number", QByteArray("cenke start picture 2\nlook\n")},
            {"a pixel ratio that is no number",
             QByteArray(whole).replace("16 16 1\n", "16 16 x\n")},
            {"a pixel ratio of nothing", QByteArray(whole).replace("16 16 1\n", "16 16 0\n")},
            {"the format before", QByteArray(whole).replace(20, 1, "1")},
        };
        for (const auto& c : cases) {
            writeBytes(path, c.bytes);
            QVERIFY2(!readStartPictures(path, "look").has_value(), c.name);
        }
    }

    void theFramesSignatureFollowsRatioSizeAndFontNotThePlaceOrTheShowing() {
        TitleWindow window;
        const QByteArray before = framesSignature({&window}, 1.0);
        window.move(window.pos() + QPoint(40, 30));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(framesSignature({&window}, 1.0), before);
        QVERIFY(framesSignature({&window}, 2.0) != before);

        window.resize(window.width() + 1, window.height());
        QVERIFY(framesSignature({&window}, 1.0) != before);
        // Back at its old width the window has its old signature again: it depends on the present
        // state, not on the changes in between.
        window.resize(window.width() - 1, window.height());
        QCOMPARE(framesSignature({&window}, 1.0), before);

        const QFont font = QApplication::font();
        QFont larger = font;
        larger.setPointSizeF(font.pointSizeF() + 1);
        QApplication::setFont(larger);
        const QByteArray withLarger = framesSignature({&window}, 1.0);
        // The font belongs to the whole application, so it is put back before the checks; a
        // failing check would leave the test with the larger one set.
        QApplication::setFont(font);
        QVERIFY(withLarger != before);
        QCOMPARE(framesSignature({&window}, 1.0), before);
    }

    // The picture shows the controls at rest, whatever the pointer is over as it is taken.
    void theWindowPictureShowsNoControlUnderThePointer() {
        startCalculator();
        QWidget* keypad = calc_->keypad();
        const QImage atRest = windowPicture(keypad);
        auto* key = testing::control(keypad, "柒");
        QVERIFY(key != nullptr);
        // Setting the attribute by hand does what a pointer over the key would do, without moving
        // a real one.
        key->setAttribute(Qt::WA_UnderMouse, true);
        QCOMPARE(windowPicture(keypad), atRest);
        // Taking the picture may clear the mark for the moment, but the key must have it again
        // afterwards.
        QVERIFY(key->testAttribute(Qt::WA_UnderMouse));
        key->setAttribute(Qt::WA_UnderMouse, false);
    }

    // The start makes the keypad's controls after its window is shown: it looks, and its
    // controls stand, as those of a keypad made whole before it was shown.
    void theKeypadMadeAfterItsWindowLooksAsOneMadeWhole() {
        startCalculator();
        KeypadWindow whole;
        whole.move(calc_->keypad()->pos() + QPoint(30, 30));
        whole.show();
        QVERIFY(QTest::qWaitForWindowExposed(&whole));
        QCOMPARE(windowPicture(calc_->keypad()), windowPicture(&whole));
        const auto controls = whole.findChildren<QWidget*>();
        // Guards the loop below, which would pass without checking anything if no controls were
        // found.
        QVERIFY(controls.size() > 40);
        for (const QWidget* control : controls) {
            const QWidget* made = calc_->keypad()->findChild<QWidget*>(control->objectName());
            QVERIFY2(made != nullptr, qPrintable(control->objectName()));
            QCOMPARE(made->isVisible(), control->isVisible());
            QCOMPARE(made->geometry(), control->geometry());
        }
    }

    // The first start keeps the picture; a start that looks the same leaves it as it is; one
    // that looks otherwise (another decimal setting) keeps its own.
    void theCalculatorKeepsThePictureOfItsLook() {
        const QString path = sandbox_->startPicturePath;
        startCalculator();
        QVERIFY(QFile::exists(path));
        const QByteArray first = fileBytes(path);
        // The order matters: the file holds the pictures as title, display, keypad, and they are
        // compared by index.
        const std::vector<QWidget*> windows = {calc_->title(), calc_->display(), calc_->keypad()};
        // The signature is taken from the file itself, so this test need not know how the
        // calculator makes it up.
        const auto pictures = readStartPictures(path, signatureIn(first));
        QVERIFY(pictures.has_value());
        QCOMPARE(pictures->size(), windows.size());
        for (std::size_t i = 0; i < windows.size(); ++i)
            QCOMPARE((*pictures)[i], windowPicture(windows[i]));

        // Written again, the file would be a new one in its place.
        const ino_t written = fileIdentity(path);
        calc_.reset();
        startCalculator();
        QCOMPARE(fileIdentity(path), written);
        QCOMPARE(fileBytes(path), first);

        for (int i = 0; i < 3; ++i) testing::click(keypad(), "位数");
        // The next start reads the decimal setting from the saved settings, so they must be
        // written before this calculator goes.
        QVERIFY(calc_->saveSettings());
        calc_.reset();
        startCalculator();
        QVERIFY(fileBytes(path) != first);
        QVERIFY(calc_->keypad()->isVisible());
    }

    // A cache that cannot be written costs the picture, nothing else.
    void anUnwritableCacheLeavesTheStartAsItWas() {
        // A plain file stands where the folder should be, so nothing can be made below it. Unlike
        // taking away permissions, this also stops a test run as root.
        const QString blocker = sandbox_->dir.filePath(QStringLiteral("blocker"));
        writeBytes(blocker, "a plain file");
        sandbox_->startPicturePath = blocker + QStringLiteral("/start-picture");
        startCalculator();
        QVERIFY(calc_->keypad()->isVisible());
        QVERIFY(watch_->seen.isEmpty());
        QCOMPARE(fileBytes(blocker), QByteArray("a plain file"));
    }

    // A damaged picture file is written again by the next start.
    void aDamagedPictureFileIsWrittenAgain() {
        const QString path = sandbox_->startPicturePath;
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        // The heading is right but the file ends inside the length line, with no line break,
        // signature or pictures after it.
        writeBytes(path, "cenke start picture 2\n12");
        startCalculator();
        QVERIFY(fileBytes(path).size() > 1000);
        QVERIFY(watch_->seen.isEmpty());
    }
};

}  // namespace cenke

// Supplies main() with an application object. The moc file is included below because the Q_OBJECT
// class is defined in this source file.
QTEST_MAIN(cenke::StartPictureTest)
#include "start_picture_widget_test.moc"
