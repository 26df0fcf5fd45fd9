// Typed characters and the message dialogs' keys, and the stack kept on the screen, on the
// offscreen platform.
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>

#include "kit/message_dialog.h"
#include "shell/settings_window.h"
#include "shell/shortcut_page.h"
#include "shell/tape_window.h"
#include "shell/title_window.h"
#include "widget_test_support.h"
#include "shell/window_stack.h"

using namespace cenke;
using namespace cenke::testing;

namespace {

// A key as a keyboard delivers it: the toolkit's key, its modifiers and the text it types.
struct Typed {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    // Null means that the key's own character is the text; an empty string means that the key
    // types nothing.
    const char* text;
};

// Fits characters whose code equals their Qt::Key value, such as the digits: '2' is 0x32 and so is
// Qt::Key_2. Lower-case letters do not match, as Qt's letter keys use the upper-case codes.
Typed key(char c) {
    return {static_cast<Qt::Key>(c), Qt::NoModifier, nullptr};
}

void send(QWidget* target, const Typed& t) {
    // With null text the key code becomes the character, so key('5') types "5". kNumLock has empty
    // text, not null, and therefore sends no character.
    const QString text =
        t.text != nullptr ? QString::fromUtf8(t.text) : QString(QChar::fromLatin1(char(t.key)));
    QKeyEvent press(QEvent::KeyPress, t.key, t.modifiers, text);
    // sendEvent() delivers at once and does not take ownership, so the event can live on the stack
    // and its handler has finished when the call returns. If the key opens a modal dialog with its
    // own event loop, the call returns only after that dialog closes.
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, t.key, t.modifiers, text);
    QApplication::sendEvent(target, &release);
}

const Typed kShiftPlus{Qt::Key_Plus, Qt::ShiftModifier, "+"};
const Typed kShiftStar{Qt::Key_Asterisk, Qt::ShiftModifier, "*"};
const Typed kShiftPercent{Qt::Key_Percent, Qt::ShiftModifier, "%"};
// Keypad keys share their Qt::Key with the main keyboard; KeypadModifier is what tells them apart.
const Typed kKeypadMinus{Qt::Key_Minus, Qt::KeypadModifier, "-"};
const Typed kKeypadSlash{Qt::Key_Slash, Qt::KeypadModifier, "/"};
const Typed kKeypadEnter{Qt::Key_Enter, Qt::KeypadModifier, "\r"};
const Typed kReturn{Qt::Key_Return, Qt::NoModifier, "\r"};
const Typed kEquals{Qt::Key_Equal, Qt::NoModifier, "="};
const Typed kEscape{Qt::Key_Escape, Qt::NoModifier, "\x1b"};
const Typed kDelete{Qt::Key_Delete, Qt::NoModifier, "\x7f"};
const Typed kBackSpace{Qt::Key_Backspace, Qt::NoModifier, "\b"};
// Carries the text "+" on purpose: only the Ctrl modifier can tell the receiver not to treat it as
// a typed plus.
const Typed kCtrlPlus{Qt::Key_Plus, Qt::ControlModifier, "+"};
const Typed kNumLock{Qt::Key_NumLock, Qt::NoModifier, ""};

// Takes '0' to '9' only, since c - '0' indexes the table. Typed keeps a bare pointer, so the text
// has to come from storage that outlives the call, as these literals do.
Typed keypadDigit(char c) {
    static const char* digits[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
    return {static_cast<Qt::Key>(c), Qt::KeypadModifier, digits[c - '0']};
}

}  // namespace

// Sends raw key events and moves windows on a real calculator, then reads the display text, the
// focus and the window rectangles. init() and cleanup() renew the calculator around each test,
// while the cases looped over inside one test share it and have to undo what they leave behind.
class KeyboardPlacementWidgetTest : public CalculatorTest {
    Q_OBJECT

  private:
    QWidget* kbx() { return keypad()->keyCapture(); }
    QRect screen() { return QGuiApplication::primaryScreen()->availableGeometry(); }

    // Puts the stack with its keypad at `left`, as a drag of the keypad does.
    void moveStackTo(int left) {
        // The leader is set before the move, so that the other windows follow the keypad.
        calc_->stack()->setLeader(WindowStack::Leader::Keypad);
        keypad()->move(left, keypad()->y());
    }

    void expectJoinedAndOnScreen(const char* what) {
        const QRect k = keypad()->geometry(), d = display()->geometry();
        const QRect t = calc_->title()->geometry();
        // QRect::bottom() is the last row inside the rectangle: a window at y 0 and 100 high has
        // bottom 99, and the one joined below it starts at 99 + 1 = 100.
        QVERIFY2(d.bottom() + 1 == k.top(), what);
        QVERIFY2(t.left() == k.left() && t.bottom() + 1 == d.top(), what);
        // The display may be wider than the keypad and stick out on either side, but it must cover
        // the keypad's full width.
        QVERIFY2(d.left() <= k.left() && d.right() >= k.right(), what);
        QVERIFY2(screen().contains(d), qPrintable(QStringLiteral("%1: display %2,%3 %4 wide")
                                                      .arg(QString::fromUtf8(what))
                                                      .arg(d.x())
                                                      .arg(d.y())
                                                      .arg(d.width())));
        QVERIFY2(screen().contains(k), what);
    }

  private slots:
    void init() { setUpCalculator(); }
    void cleanup() { tearDownCalculator(); }

    void typedCharactersRunTheirKeys() {
        // The expected display tells a right run from a wrong one. 789 and Back Space gives 78,
        // where running the key twice would leave 7. 7, Ctrl and +, 5 gives 75 because no plus
        // came between the digits. 200 × 5 ％ shows 10 without an equals key.
        const struct {
            const char* what;
            std::vector<Typed> keys;
            const char* display;
        } cases[] = {
            {"Shift+= is ＋", {key('2'), kShiftPlus, key('3'), kReturn}, "5"},
            {"Shift+8 is ×", {key('6'), kShiftStar, key('3'), kReturn}, "18"},
            {"keypad - is －", {key('8'), kKeypadMinus, key('3'), kReturn}, "5"},
            {"keypad digits, / and Enter",
             {keypadDigit('9'), kKeypadSlash, keypadDigit('4'), kKeypadEnter},
             "2.25"},
            {"= is ＝", {key('4'), kShiftPlus, key('4'), kEquals}, "8"},
            {"% is ％", {key('2'), key('0'), key('0'), kShiftStar, key('5'), kShiftPercent}, "10"},
            {"Esc is AC", {key('7'), kShiftPlus, key('2'), kEscape, key('3'), kReturn}, "3"},
            // CE starts the calculation afresh, keeping memory and grand total.
            {"Delete is CE", {key('5'), kShiftPlus, key('7'), kDelete, key('2'), kReturn}, "2"},
            // The slot for Back Space runs; its character does not run the key a second time.
            {"a bound key runs once", {key('7'), key('8'), key('9'), kBackSpace}, "78"},
            {"Ctrl makes no character", {key('7'), kCtrlPlus, key('5')}, "75"},
        };
        // The same keys must work whichever of these widgets receives them, not only the capture
        // button.
        for (QWidget* target : {kbx(), static_cast<QWidget*>(display()->number()),
                                static_cast<QWidget*>(calc_->title())}) {
            for (const auto& c : cases) {
                // The cases share one calculator and nothing else is sent between them, so this
                // key alone parts a case from the digits left by the one before, such as the 78 of
                // the Back Space case.
                send(kbx(), kNumLock);
                for (const Typed& t : c.keys) send(target, t);
                QVERIFY2(
                    shown() == QString::fromUtf8(c.display),
                    qPrintable(QStringLiteral("%1: %2").arg(QString::fromUtf8(c.what), shown())));
                QCOMPARE(keypad()->focusWidget(), kbx());
            }
        }
    }

    void deleteKeepsTheMemoryAndEscClearsIt() {
        pressKeys("9 M+");
        QVERIFY(!calc_->state().memory.empty());
        // Delete has to be tried before Esc, because Esc empties the memory and would leave
        // nothing to show that Delete keeps it.
        send(kbx(), kDelete);
        QVERIFY(!calc_->state().memory.empty());
        send(kbx(), kEscape);
        QVERIFY(calc_->state().memory.empty());
    }

    void theMessageClosesFromTheKeyboard_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("result");
        QTest::newRow("Return") << int(Qt::Key_Return) << 0 << MessageDialog::kClosedWithOk;
        QTest::newRow("keypad Enter")
            << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << MessageDialog::kClosedWithOk;
        QTest::newRow("Space") << int(Qt::Key_Space) << 0 << MessageDialog::kClosedWithOk;
        QTest::newRow("Esc") << int(Qt::Key_Escape) << 0 << MessageDialog::kClosedOtherwise;
    }

    void theMessageClosesFromTheKeyboard() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, result);
        MessageDialog dialog(QStringLiteral("MessageDialog"), QStringLiteral("错误！"),
                             QStringLiteral("注意！被除数不能为0！"));
        bool closed = false;
        QWidget* focused = nullptr;
        // exec() blocks until the dialog closes, so the key is queued beforehand and sent from
        // inside the dialog's own event loop, once the dialog is up.
        QTimer::singleShot(0, &dialog, [&] {
            focused = dialog.focusWidget();
            QWidget* target = focused != nullptr ? focused : &dialog;
            QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
            // Noted before the fallback reject() below, which exists so that exec() returns even
            // when the key did nothing; the test then fails on `closed` and does not hang.
            closed = !dialog.isVisible();
            if (!closed) dialog.reject();
        });
        dialog.exec();
        // The pointer is still good after exec(), since the dialog is a local object and keeps its
        // children until the test ends.
        QVERIFY(focused != nullptr);
        QCOMPARE(focused->objectName(), QStringLiteral("确定"));
        QVERIFY(closed);
        QCOMPARE(dialog.result(), result);
    }

    void aDivisionByZeroIsAnsweredByEnterAndTheKeysGoOn() {
        watch_.reset();  // this test answers the dialog itself
        QRect shownAt;
        QString title;
        // Must be started before the keys are sent: the Return that completes 5 / 0 does not come
        // back until the message is closed. If no dialog is up when the timer fires, title stays
        // empty and the check on it fails.
        QTimer::singleShot(50, this, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal == nullptr) return;
            shownAt = modal->geometry();
            if (auto* label = modal->findChild<QLabel*>(QStringLiteral("标题")))
                title = label->text();
            QWidget* target = modal->focusWidget() != nullptr ? modal->focusWidget() : modal;
            QTest::keyClick(target, Qt::Key_Return);
            // Closes a dialog that ignored Return, so that the waiting send() can finish.
            if (QApplication::activeModalWidget() == modal) modal->close();
        });
        send(kbx(), key('5'));
        send(kbx(), Typed{Qt::Key_Slash, Qt::NoModifier, "/"});
        send(kbx(), key('0'));
        send(kbx(), kReturn);
        // Put back ahead of the checks, because a failed check leaves the test at once.
        watch_ = std::make_unique<ModalWatch>();
        QCOMPARE(title, QStringLiteral("错误！"));
        QVERIFY(QApplication::activeModalWidget() == nullptr);
        // Over the calculator and on the screen.
        QCOMPARE(shownAt.left(), keypad()->x());
        QVERIFY(screen().contains(shownAt));
        QVERIFY(shownAt.top() >= calc_->title()->y() &&
                shownAt.bottom() <= keypad()->geometry().bottom());
        // The keys reach the calculator again.
        send(kbx(), kEscape);
        send(kbx(), key('7'));
        QCOMPARE(shown(), QStringLiteral("7"));
        QCOMPARE(keypad()->focusWidget(), kbx());
    }

    void aLongNumberKeepsTheDisplayJoinedAtBothEdges() {
        // Left edge, right edge and 40 pixels in from the left. right() is the last column, so on
        // a screen 800 wide the second value is 799 + 1 - 232 = 568 and a window 232 wide ends
        // exactly at the edge.
        for (const int left : {screen().left(), screen().right() + 1 - 232, screen().left() + 40}) {
            moveStackTo(left);
            pressKeys("AC 1234567890123.456");
            // Makes sure that the number really widened the display; otherwise the joining checks
            // would prove nothing new.
            QVERIFY(display()->width() > 232);
            expectJoinedAndOnScreen("a long number");
            pressKeys("AC");
            expectJoinedAndOnScreen("AC");
            // After AC the display must be flush with the keypad again and back at 232, with no
            // shift left over from the wide state.
            QCOMPARE(display()->geometry().left(), keypad()->x());
            QCOMPARE(display()->width(), 232);
        }
    }

    void theTapeAndThePanelOpenWhereTheyFit() {
        const int rightEdge = screen().right() + 1 - 232;
        const struct {
            int left;
            bool tapeLeft;
            bool panelLeft;
        } cases[] = {
            {screen().left(), false, false},
            {rightEdge, true, true},
        };
        for (const auto& c : cases) {
            moveStackTo(c.left);
            // The long number widens the display first, so the tape and the panel have to find
            // room beside the wider column.
            pressKeys("AC 1234567890123.456");
            calc_->tape()->toggleTape();
            click(keypad(), "设置");
            QWidget* tape = calc_->tape()->tapeWindow();
            QWidget* panel = calc_->settingsIfMade();
            QVERIFY(tape->isVisible() && panel->isVisible());
            // The smallest rectangle around both windows, so neither the tape nor the panel may
            // cover any part of the column.
            const QRect column = display()->geometry() | keypad()->geometry();
            // At the left edge both must open to the right of the keypad, at the right edge both
            // to the left.
            QCOMPARE(tape->x() < keypad()->x(), c.tapeLeft);
            QCOMPARE(panel->x() < keypad()->x(), c.panelLeft);
            for (QWidget* w : {tape, panel}) {
                QVERIFY2(screen().contains(w->geometry()), qPrintable(w->objectName()));
                QVERIFY2(!w->geometry().intersects(column), qPrintable(w->objectName()));
            }
            QVERIFY(!tape->geometry().intersects(panel->geometry()));
            // Both are closed again by the same toggles that opened them; left open, they would be
            // hidden, not shown, by the next row.
            calc_->tape()->toggleTape();
            click(keypad(), "设置");
            QVERIFY(!tape->isVisible() && !panel->isVisible());
        }
    }

    void theShortcutPageNamesTheKeypadKeys() {
        click(keypad(), "设置");
        click(calc_->settings(), "设置快捷键");
        ShortcutPage* page = calc_->settings()->shortcutPage();
        // valueText() gives the plain stored form and shownValueText() the one for the reader:
        // slot 17 is "+" in the first and 小键盘＋ in the second. Slots 18 and 21 are shown without
        // the 小键盘 prefix.
        QCOMPARE(page->valueText(17), QStringLiteral("+"));
        QCOMPARE(page->shownValueText(17), QStringLiteral("小键盘＋"));
        QCOMPARE(page->shownValueText(19), QStringLiteral("小键盘＊"));
        QCOMPARE(page->shownValueText(18), QStringLiteral("-"));
        QCOMPARE(page->shownValueText(21), QStringLiteral("Enter"));
    }
};

QTEST_MAIN(KeyboardPlacementWidgetTest)
#include "keyboard_placement_widget_test.moc"
