// The desktop calculator driven through its controls, on the offscreen platform.
#include <QAccessible>
#include <QDesktopServices>
#include <QFile>
#include <QLibrary>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QTabBar>
#include <QUrl>
#include <QWindow>

#include "display/display_window.h"
#include "display/keypad_window.h"
#include "kit/message_dialog.h"
#include "kit/qt_text.h"
#include "kit/skin.h"
#include "session/key_tokens.h"
#include "shell/print_preview.h"
#include "shell/settings_window.h"
#include "shell/sound_player.h"
#include "shell/title_window.h"
#include "shell/window_stack.h"
#include "shortcuts/shortcut_slots.h"
#include "widget_test_support.h"

using namespace cenke;
using namespace cenke::testing;

// QDesktopServices::setUrlHandler calls its handler through the meta-object system by the slot's
// name. That is why this is a QObject with Q_OBJECT and why `open` must stay a public slot with
// that spelling. A scheme registered for it has its addresses stored in `opened`, in call order,
// and no browser starts.
class UrlRecorder : public QObject {
    Q_OBJECT
  public:
    QList<QUrl> opened;
  public slots:
    void open(const QUrl& url) { opened.append(url); }
};

QString accessibleText(QObject* object, QAccessible::Text which) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(object);
    return a != nullptr ? a->text(which) : QStringLiteral("<none>");
}

class CalculatorWidgetTest : public CalculatorTest {
    Q_OBJECT

  private:
    // Clicks controls of the keypad by their object names.
    void press(const char* names) { clickAll(keypad(), names); }

    // The stack's geometry rules, whichever window led.
    void verifyStacked() {
        // With the keypad at (500, 400), the display must be at y 347, the title at y 330 and the
        // panel at (734, 330), since the keypad is 232 wide and the gap is 2. The upper windows
        // are compared by their right edges because the display changes its width and grows to the
        // left. A failed check returns only from this helper, so the calling test still runs on.
        const QWidget* k = keypad();
        const QWidget* d = display();
        const QWidget* t = calc_->title();
        const QWidget* s = calc_->settings();
        // Only this first comparison waits for the windows to follow. The ones after it are made
        // once, so they rely on the other windows having been placed by the time the display is.
        QTRY_COMPARE(d->y(), k->y() - 53);
        QCOMPARE(t->y(), d->y() - t->height());
        QCOMPARE(d->x() + d->width(), k->x() + k->width());
        QCOMPARE(t->x() + t->width(), k->x() + k->width());
        QCOMPARE(s->x(), k->x() + k->width() + 2);
        QCOMPARE(s->y(), d->y() - 17);
    }

    // Waits until the window really is at `to`, then runs the events that are still pending. Tests
    // which expect nothing to follow need that last step, because an unwanted move would otherwise
    // come only after their check.
    void moveAndSettle(QWidget* window, QPoint to) {
        window->move(to);
        QTRY_COMPARE(window->pos(), to);
        QCoreApplication::processEvents();
    }

    // The pointer moving over a window, no button held.
    static void hoverOver(QWidget* window) {
        const QPointF at(window->width() / 2.0, window->height() / 2.0);
        QMouseEvent move(QEvent::MouseMove, at, window->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(window, &move);
    }

    // The window system as a window manager moving the caption strip has it: the strip shown
    // at shownAt (in device pixels, which are the toolkit's here), the other windows where the
    // toolkit has them, and a button held while buttonHeld.
    struct MovedStrip {
        MovedStrip(WindowStack& stack, QWidget* strip) : stack_(stack), shownAt(strip->pos()) {
            stack.setWindowSystem({[this, strip](const QWidget& w) -> std::optional<QPoint> {
                                       return &w == strip ? shownAt : w.pos();
                                   },
                                   [this] { return buttonHeld; }});
        }
        // The stack asks nothing of this one once it is gone.
        ~MovedStrip() {
            stack_.setWindowSystem(
                {[](const QWidget&) { return std::optional<QPoint>(); }, [] { return false; }});
        }
        WindowStack& stack_;
        QPoint shownAt;
        bool buttonHeld = true;
    };

  private slots:
    // Qt Test calls `init` before and `cleanup` after each test function, and around each data row
    // too, so a test starts from a newly set up calculator and may leave its own in any view.
    void init() { setUpCalculator(); }

    void cleanup() { tearDownCalculator(); }

    void startUpStacksTheWindowsAndWaitsOnKbx() {
        QVERIFY(keypad()->isVisible());
        QVERIFY(display()->isVisible());
        QVERIFY(calc_->title()->isVisible());
        QVERIFY(calc_->settings()->isHidden());
        QCOMPARE(keypad()->size(), QSize(232, 295));
        QCOMPARE(display()->size(), QSize(232, 53));
        QCOMPARE(calc_->title()->size(), QSize(232, 17));
        // The panel is as tall as the three stacked windows together: 17 + 53 + 295 = 365. A
        // change to one of these heights has to be carried over to the others and to the offsets
        // in `verifyStacked`.
        QCOMPARE(calc_->settings()->size(), QSize(232, 365));
        verifyStacked();
        QCOMPARE(shown(), QStringLiteral("0."));
        QCOMPARE(keypad()->focusWidget(), keypad()->keyCapture());
        QCOMPARE(control(keypad(), "舍入")->text(), QStringLiteral("5/4"));
        QCOMPARE(control(keypad(), "位数")->text(), QStringLiteral("F"));
        QCOMPARE(calc_->soundOn(), 0);
        QVERIFY(display()->soundIndicator()->isHidden());
        QCOMPARE(keypad()->roundRegion()->top, -7);
        QVERIFY(!calc_->stack()->layoutInProgress());
    }

    // Collects the names of the live widgets and their actions and looks each one up in the
    // glossary file, so a control given a new name fails here until the glossary has it.
    void everyObjectNameIsInTheGlossary() {
        // Every window, page and menu made, so that their controls exist.
        calc_->settings();
        calc_->tape()->toggleTape();
        calc_->tape()->displayMenu();
        calc_->shortcuts()->openShortcutDialog(1);
        QFile file(QString::fromUtf8(CENKE_GLOSSARY));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString glossary = QString::fromUtf8(file.readAll());
        QStringList keyIds;
        for (const shortcuts::ShortcutSlotInfo& s : shortcuts::kShortcutSlots)
            keyIds << qtText(s.keyId);
        // Numbered names (标签17, 单位3) are written once with their first number.
        const QRegularExpression number(QStringLiteral("[0-9]+$"));
        // A name counts as covered when the glossary has it between backquotes, when it is a
        // shortcut key id, or when its stem appears there with some number. For 标签17 the stem is
        // 标签, and an entry such as `标签1` matches. The stem must differ from the name, so a name
        // without a number cannot pass by the last way.
        const auto covered = [&](const QString& name) {
            if (glossary.contains(QLatin1Char('`') + name + QLatin1Char('`'))) return true;
            if (keyIds.contains(name)) return true;  // the shortcut page's value controls
            const QString stem = QString(name).remove(number);
            return stem != name &&
                   QRegularExpression(QLatin1Char('`') + QRegularExpression::escape(stem) +
                                      QStringLiteral("[0-9]+`"))
                       .match(glossary)
                       .hasMatch();
        };
        QStringList missing;
        QList<QObject*> objects;
        // Actions are not widgets, so allWidgets() does not return them; they are gathered from
        // the widgets that carry them. An action shared by several widgets may be listed more than
        // once, which the `missing.contains` test below keeps out of the report.
        for (QWidget* w : QApplication::allWidgets()) {
            objects << w;
            for (QAction* a : w->actions()) objects << a;
        }
        for (QObject* o : objects) {
            const QString name = o->objectName();
            if (name.isEmpty() || name.startsWith(QStringLiteral("qt_"))) continue;
            if (qobject_cast<QTabBar*>(o->parent()) != nullptr) continue;  // Qt's scroll arrows
            if (!covered(name) && !missing.contains(name)) missing << name;
        }
        // The names are gathered first and reported together, so one failing run lists them all
        // and does not stop at the first.
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral(", "))));
        calc_->shortcuts()->cancelShortcut(true);
    }

    void everyKeyHasItsPlaceAndTag() {
        int buttons = 0;
        for (const KeyInfo& key : kKeys) {
            // An entry without a button name has no control on the keypad to look for, so it is
            // neither compared nor counted.
            if (key.button.empty()) continue;
            ++buttons;
            auto* button = keypad()->findChild<QAbstractButton*>(qtText(key.button));
            QVERIFY(button != nullptr);
            QCOMPARE(button->geometry(),
                     QRect(key.place.left, key.place.top, key.place.width, key.place.height));
            QCOMPARE(button->property("tag").toInt(), key.slot);
        }
        // The loop alone would also pass on an empty or shortened table; the fixed count catches a
        // key that has lost its button name. It must be changed together with `kKeys` when a
        // button is added or removed.
        QCOMPARE(buttons, 31);
        // The keypad is 295 high, so a control at y 368 lies below its visible area: it exists and
        // has a place, but is not seen.
        QCOMPARE(control(keypad(), "kbx")->geometry(), QRect(8, 368, 96, 32));
    }

    // One sum followed through the labels: 7 + 5 gives 12 as the number and again in the hint, and
    // AC empties the hint as well as resetting the number to "0.". The focus check in between
    // shows that clicking buttons does not take the keyboard away from the key capture control.
    void clickedKeysReachTheLabels() {
        pressKeys("7 + 5 =");
        QCOMPARE(shown(), QStringLiteral("12"));
        QCOMPARE(display()->symbol()->text(), QStringLiteral(" ＝"));
        QCOMPARE(display()->hint()->text(), QStringLiteral(" G=12"));
        QCOMPARE(keypad()->focusWidget(), keypad()->keyCapture());
        pressKeys("AC");
        QCOMPARE(shown(), QStringLiteral("0."));
        QCOMPARE(display()->hint()->text(), QString());
    }

    // The pressed picture is drawn with the next paint rather than inside the press: it
    // still comes while the key is held, and the release still presses the key.
    void aHeldKeyShowsItsPressedPictureUntilReleased() {
        auto* key = qobject_cast<SkinButton*>(keypad()->keyButton("7"));
        QVERIFY(key != nullptr);
        int paints = 0;
        EventCounter counter(key, QEvent::Paint, paints);
        QTest::mousePress(key, Qt::LeftButton, {}, key->rect().center());
        QVERIFY(key->isDown());
        // The button is down as soon as the press is delivered, but its paint comes only when
        // events run, so this has to wait. The counter was attached before the press and cannot
        // miss that paint.
        QTRY_VERIFY(paints > 0);
        QCOMPARE(shown(), QStringLiteral("0."));
        QTest::mouseRelease(key, Qt::LeftButton, {}, key->rect().center());
        QVERIFY(!key->isDown());
        QCOMPARE(shown(), QStringLiteral("7"));
    }

    void selectorKeysChangeTheirCaptions() {
        pressKeys("x/x");
        QCOMPARE(shown(), QStringLiteral("0."));
        QCOMPARE(display()->symbol()->text(), QStringLiteral(" 2/"));
        QCOMPARE(control(keypad(), "子")->text(), QStringLiteral("2"));
        QStringList captions;
        // Nine presses make one full round. The selector starts at F, so the first press gives 0,
        // the next six give 1 to 6, the eighth Add2, and the ninth is back at F.
        for (int i = 0; i < 9; ++i) {
            pressKeys("...");
            captions << control(keypad(), "位数")->text();
        }
        QCOMPARE(captions.join(QLatin1Char(' ')), QStringLiteral("0 1 2 3 4 5 6 Add2 F"));
        pressKeys("5/4");
        QCOMPARE(control(keypad(), "舍入")->text(), QStringLiteral("UP"));
    }

    void divisionByZeroShowsTheDialogAndGoesOnAfterIt() {
        // Tells the watcher that the dialog is wanted here. It has to come before the keys, since
        // the dialog opens while they are being pressed, and what it showed is read from `seen`
        // afterwards.
        watch_->expectDialogs(true);
        pressKeys("8 / 0 =");
        QCOMPARE(watch_->seen.size(), 1);
        QCOMPARE(watch_->seen[0].objectName, QStringLiteral("MessageDialog"));
        QCOMPARE(watch_->seen[0].title, QStringLiteral("错误！"));
        QCOMPARE(watch_->seen[0].text, QStringLiteral("    注意！被除数不能为0！"));
        QCOMPARE(shown(), QStringLiteral("8"));
        watch_->expectDialogs(false);
        // Only a new divisor is typed. The result 4 is 8 / 2, so both the 8 and the pending
        // division outlived the error and the 2 took the place of the zero.
        pressKeys("2 =");
        QCOMPARE(shown(), QStringLiteral("4"));
    }

    // Here "=" follows "/" with no second number, and the same warning comes by another path: a
    // box with a different object name and a text without the four leading spaces. The division
    // sign stays in the symbol label afterwards.
    void reciprocalOfZeroUsesTheStandardBox() {
        watch_->expectDialogs(true);
        pressKeys("0 / =");
        QCOMPARE(watch_->seen.size(), 1);
        QCOMPARE(watch_->seen[0].objectName, QStringLiteral("StandardMessageBox"));
        QCOMPARE(watch_->seen[0].text, QStringLiteral("注意！被除数不能为0！"));
        QCOMPARE(display()->symbol()->text(), QStringLiteral(" ÷"));
    }

    void messageDialogResultAndEmptyTitle() {
        watch_->expectDialogs(true);
        // An empty title is replaced by 信息框, which the watcher records. The returned value must be
        // the one for a dialog closed with OK; the dialog below is rejected without being shown
        // and must give the other value.
        QCOMPARE(showMessage(QString(), QStringLiteral("x"), 2), MessageDialog::kClosedWithOk);
        QCOMPARE(watch_->seen.last().title, QStringLiteral("信息框"));
        MessageDialog dialog(QStringLiteral("MessageDialog"), QStringLiteral("t"),
                             QStringLiteral("m"));
        dialog.reject();
        QCOMPARE(dialog.result(), MessageDialog::kClosedOtherwise);
    }

    // Makes the three windows leader in turn and moves the leader by offsets of differing sign, so
    // a follower that handles only one direction or one axis would leave its place. `setLeader`
    // comes before each move because the others follow only the leader.
    void eachWindowLeadsTheStackWhenDragged() {
        calc_->settings();  // made before the moves, so that it has to follow them
        calc_->stack()->setLeader(WindowStack::Leader::Keypad);
        moveAndSettle(keypad(), keypad()->pos() + QPoint(40, 30));
        verifyStacked();
        calc_->stack()->setLeader(WindowStack::Leader::Display);
        moveAndSettle(display(), display()->pos() + QPoint(-25, 12));
        verifyStacked();
        calc_->stack()->setLeader(WindowStack::Leader::Title);
        moveAndSettle(calc_->title(), calc_->title()->pos() + QPoint(7, -9));
        verifyStacked();
    }

    void draggingTheTitleStripMovesTheWholeStack() {
        calc_->settings();
        TitleWindow* strip = calc_->title();
        const QPoint keypadAt = keypad()->pos();
        // The pointer moves on the screen; the strip moves under it.
        MouseDrag drag(strip, {60, 8});
        // Pressing on the strip is enough to make it the leader; this is checked before the
        // pointer has moved.
        QCOMPARE(calc_->stack()->leader(), WindowStack::Leader::Title);
        // Without a window manager to move it, the strip follows the pointer itself.
        for (int step = 1; step <= 4; ++step) drag.moveTo(QPointF(10 * step, 8 * step));
        drag.releaseAt(QPointF(40, 32));
        QTRY_COMPARE(keypad()->pos(), keypadAt + QPoint(40, 32));
        verifyStacked();
    }

    // A window manager takes the caption strip's move once the pointer is some pixels on, by
    // then over the display, and keeps the pointer there while it moves the strip. It may report
    // the strip's new place only after the button is up, when the display has seen the pointer
    // again: the strip still leads, and the stack follows it.
    void aStripTheWindowManagerMovesLeadsThoughThePointerCrossedTheDisplay() {
        calc_->settings();
        TitleWindow* strip = calc_->title();
        MouseDrag drag(strip, {60, 14});
        emit strip->systemMoveStarted();  // as when the window manager took the move
        hoverOver(display());
        drag.releaseAt({0, 40});  // the toolkit's release as the move ends
        hoverOver(display());
        QCOMPARE(calc_->stack()->leader(), WindowStack::Leader::Title);
        moveAndSettle(strip, strip->pos() + QPoint(0, 40));
        verifyStacked();
        // Once the move has settled, the window the pointer is over leads again.
        QTest::qWait(WindowStack::kSystemMoveSettleMs + 50);
        hoverOver(keypad());
        QCOMPARE(calc_->stack()->leader(), WindowStack::Leader::Keypad);
        // A press takes the lead at once, settled or not.
        MouseDrag again(strip, {60, 8});
        emit strip->systemMoveStarted();
        MouseDrag other(display(), {20, 40});
        QCOMPARE(calc_->stack()->leader(), WindowStack::Leader::Display);
        other.releaseAt({});
        again.releaseAt({});
    }

    // Some window managers tell the toolkit where the strip they move is only once the move has
    // ended: the others follow where the window system shows it while the move lasts, and the
    // strip itself is left to the window manager.
    void theStackFollowsWhereTheWindowSystemShowsAStripItMoves() {
        calc_->settings();
        TitleWindow* strip = calc_->title();
        const QPoint stripAt = strip->pos();
        const QPoint keypadAt = keypad()->pos();
        const QPoint displayAt = display()->pos();
        MovedStrip moved(*calc_->stack(), strip);
        MouseDrag drag(strip, {60, 8});
        emit strip->systemMoveStarted();
        moved.shownAt += QPoint(30, 45);
        QTRY_COMPARE(keypad()->pos(), keypadAt + QPoint(30, 45));
        QCOMPARE(display()->pos(), displayAt + QPoint(30, 45));
        QCOMPARE(strip->pos(), stripAt);
        // What the windows beside the stack go by has the strip where it is shown.
        const StackGeometry during = calc_->stack()->currentGeometry();
        QCOMPARE(QPoint(during.title.left, during.title.top), stripAt + QPoint(30, 45));
        QCOMPARE(calc_->settings()->x(), keypad()->x() + keypad()->width() + 2);
        moved.shownAt += QPoint(-50, 10);
        QTRY_COMPARE(keypad()->pos(), keypadAt + QPoint(-20, 55));
        // The move ends; the window manager then tells the toolkit where the strip is.
        drag.releaseAt({-20, 55});
        moved.shownAt += QPoint(5, 5);
        QTest::qWait(3 * WindowStack::kSystemMoveTrackMs);
        QCOMPARE(keypad()->pos(), keypadAt + QPoint(-20, 55));
        moveAndSettle(strip, stripAt + QPoint(-15, 60));
        verifyStacked();
    }

    // A move the window manager ends without the toolkit's release (cancelled, say) ends when
    // the window system has the button up: the others stand where it shows the strip, are not
    // moved after that, and the pointer leads again once the move has settled.
    void aMoveEndedWithoutAReleaseEndsWithTheButtonUp() {
        TitleWindow* strip = calc_->title();
        const QPoint keypadAt = keypad()->pos();
        MovedStrip moved(*calc_->stack(), strip);
        MouseDrag drag(strip, {60, 8});
        emit strip->systemMoveStarted();
        moved.shownAt += QPoint(20, 20);
        QTRY_COMPARE(keypad()->pos(), keypadAt + QPoint(20, 20));
        // Cancelled: the strip is back where it was, the button up.
        moved.shownAt -= QPoint(20, 20);
        moved.buttonHeld = false;
        QTRY_COMPARE(keypad()->pos(), keypadAt);
        moved.shownAt += QPoint(50, 0);
        QTest::qWait(3 * WindowStack::kSystemMoveTrackMs);
        QCOMPARE(keypad()->pos(), keypadAt);
        QTest::qWait(WindowStack::kSystemMoveSettleMs + 50);
        hoverOver(keypad());
        QCOMPARE(calc_->stack()->leader(), WindowStack::Leader::Keypad);
        drag.releaseAt({});
    }

    // Two cases in which the keypad must stay where it is: the display moves while the keypad
    // leads, and the display leads but a layout is marked as in progress. The second guards
    // against the stack answering the moves it makes itself while placing its windows.
    void onlyTheLeaderDragsAndNotDuringLayout() {
        const QPoint keypadAt = keypad()->pos();
        calc_->stack()->setLeader(WindowStack::Leader::Keypad);
        moveAndSettle(display(), display()->pos() + QPoint(10, 10));
        QCOMPARE(keypad()->pos(), keypadAt);

        calc_->stack()->setLeader(WindowStack::Leader::Display);
        calc_->stack()->setLayoutInProgress(true);
        moveAndSettle(display(), display()->pos() + QPoint(10, 10));
        QCOMPARE(keypad()->pos(), keypadAt);
    }

    void compactViewShowsTheDisplayAlone() {
        pressKeys("1");
        calc_->stack()->toggleCompactView();
        QVERIFY(keypad()->isHidden());
        QVERIFY(calc_->title()->isHidden());
        QVERIFY(!display()->hasNormalPictures());
        // The display is measured in digit cells of 29 pixels. One digit gives 116, which is four
        // cells; with 1234 shown it is 145, which is five cells, one more than the digits.
        QCOMPARE(display()->width(), 116);
        pressKeys("2 3 4");
        QCOMPARE(display()->width(), 145);

        // A double click on the number leaves compact view: the other windows return, the normal
        // pictures are back, and four digits again have the normal width of 232, not 145.
        QTest::mouseDClick(display()->number(), Qt::LeftButton);
        QVERIFY(keypad()->isVisible());
        QVERIFY(calc_->title()->isVisible());
        QVERIFY(display()->hasNormalPictures());
        QCOMPARE(display()->width(), 232);
        verifyStacked();
    }

    // Seven digits still fit the normal width of 232, which is eight cells of 29. The eighth digit
    // needs a ninth cell, so the width becomes 261 and the left edge moves 29 to the left while
    // the right edge stays.
    void displayWidensAndMarksGroups() {
        pressKeys("1234567");
        QCOMPARE(display()->width(), 232);
        const int left = display()->x();
        QVERIFY(display()->mark(1)->isVisible());
        QVERIFY(display()->mark(2)->isVisible());
        // 1234567 has two group boundaries, before 567 and before 234, so the third mark has
        // nothing to separate.
        QVERIFY(display()->mark(3)->isHidden());
        // The first mark stands three digit cells from the right edge and 3 pixels further left:
        // 232 - 87 - 3 = 142.
        QCOMPARE(display()->mark(1)->x(), 232 - 3 * 29 - 3);
        pressKeys("8");
        QCOMPARE(display()->width(), 261);
        QCOMPARE(display()->x(), left - 29);
        QCOMPARE(display()->roundRegion()->right, 269);
        pressKeys("+/-");
        QCOMPARE(shown(), QStringLiteral("-12345678"));
        QVERIFY(display()->mark(2)->isVisible());
    }

    // The first tray click hides the side panel along with the stack, but the second brings back
    // only the three stacked windows; the panel has to be opened again by its button.
    void trayClickHidesAndRestoresEverything() {
        press("设置");
        QVERIFY(calc_->settings()->isVisible());
        calc_->stack()->trayClick();
        QVERIFY(keypad()->isHidden() && display()->isHidden() && calc_->title()->isHidden());
        QVERIFY(calc_->settings()->isHidden());
        calc_->stack()->trayClick();
        QVERIFY(keypad()->isVisible() && display()->isVisible() && calc_->title()->isVisible());
        QVERIFY(calc_->settings()->isHidden());
        QVERIFY(display()->hasNormalPictures());

        // From compact view the same two clicks do not return to compact view: the keypad and the
        // normal pictures come back too.
        calc_->stack()->toggleCompactView();
        calc_->stack()->trayClick();
        QVERIFY(display()->isHidden());
        calc_->stack()->trayClick();
        QVERIFY(keypad()->isVisible());
        QVERIFY(display()->hasNormalPictures());
    }

    // Unlike a tray click, `showCalculator` brings back the keypad and the title but leaves the
    // display's compact pictures as they are. It also puts the focus on the key capture control,
    // so typing works at once.
    void showCalculatorKeepsTheCompactPictures() {
        calc_->stack()->toggleCompactView();
        calc_->stack()->showCalculator();
        QVERIFY(keypad()->isVisible() && calc_->title()->isVisible());
        QVERIFY(!display()->hasNormalPictures());
        QCOMPARE(keypad()->focusWidget(), keypad()->keyCapture());
    }

    // Minimising hides the three stacked windows but not the side panel, whereas a tray click
    // hides the panel as well.
    void minimiseLeavesTheSidePanelOpen() {
        press("关于");
        click(calc_->title(), "最小");
        QVERIFY(keypad()->isHidden() && display()->isHidden() && calc_->title()->isHidden());
        QVERIFY(calc_->settings()->isVisible());
        calc_->stack()->showCalculator();
        QVERIFY(display()->isVisible());
    }

    void withoutANotificationAreaMinimiseGoesToTheTaskbar() {
        // Changed after the calculator has started, so the test holds only as long as the tray is
        // asked for at the moment of minimising and not remembered from start-up.
        sandbox_->trayAvailable = false;
        click(calc_->title(), "最小");
        QVERIFY(keypad()->isMinimized());
        QVERIFY(display()->isHidden());
        keypad()->showNormal();
        // Only the keypad is minimised; the display and title are hidden and have to be shown
        // again by the program when the keypad returns. That may happen in a later event, hence
        // the wait.
        QTRY_VERIFY(display()->isVisible());
        QVERIFY(calc_->title()->isVisible());
    }

    void trayIconHasItsTipAndMenu() {
        QSystemTrayIcon* tray = calc_->stack()->trayIcon();
        QVERIFY(tray != nullptr);
        QCOMPARE(tray->toolTip(), QStringLiteral("岑柯财务计算器"));
        const QList<QAction*> actions = calc_->stack()->trayMenu()->actions();
        // The separator counts as an action, so the two real entries have the indexes 0 and 2.
        QCOMPARE(actions.size(), 3);
        QCOMPARE(actions[0]->text(), QStringLiteral("显示计算器"));
        QVERIFY(actions[1]->isSeparator());
        QCOMPARE(actions[2]->text(), QStringLiteral("关闭计算器"));
        calc_->stack()->toggleCompactView();
        actions[0]->trigger();
        QVERIFY(keypad()->isVisible());
        actions[2]->trigger();
        QCOMPARE(sandbox_->exitCode, 0);
        // Closing must take the tray icon away along with setting the exit code, or a dead icon
        // would stay in the notification area.
        QVERIFY(calc_->stack()->trayIcon() == nullptr);
    }

    void sidePanelButtonsChooseTheirPages() {
        SettingsWindow* panel = calc_->settings();
        press("设置");
        QVERIFY(panel->isVisible());
        QCOMPARE(panel->currentPage(), 1);
        QCOMPARE(panel->titleText(), QStringLiteral("    设置选项"));
        // The button of the page already on show closes the panel. The button of another page
        // switches to it and keeps the panel open, as the next presses show: 设置 opens page 1, then
        // 关于 goes to page 0.
        press("设置");
        QVERIFY(panel->isHidden());
        press("设置 关于");
        QVERIFY(panel->isVisible());
        QCOMPARE(panel->currentPage(), 0);
        QCOMPARE(panel->titleText(), QStringLiteral("    关于《岑柯财务计算器》"));
        press("设置");
        QTest::mouseClick(control<QPushButton>(panel, "设置快捷键"), Qt::LeftButton);
        QCOMPARE(panel->currentPage(), 2);
        QCOMPARE(panel->titleText(), QStringLiteral("    设置快捷键"));
        click(panel, "关闭换算");
        QVERIFY(panel->isHidden());
        QCOMPARE(control<QLabel>(panel, "版本")->text(), QStringLiteral("版本:1.0"));
        // 234 is the keypad's width of 232 plus the gap of 2 that `verifyStacked` also checks. The
        // panel is hidden at this point, so its place is kept even while it is not seen.
        QCOMPARE(panel->geometry().left(), keypad()->x() + 234);
    }

    void helpAndWebButtonsOpenTheirAddresses() {
        // The help file may appear some time after the start, so the test waits for it before
        // opening it.
        QTRY_VERIFY(QFile::exists(calc_->helpFilePath()));
        QFile help(calc_->helpFilePath());
        QVERIFY(help.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(help.readAll());
        for (const char* page : {"欢迎页面", "基本计算", "按键说明", "版权声明"}) {
            QVERIFY(html.contains(QString::fromUtf8(page)));
        }
        UrlRecorder recorder;
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &recorder, "open");
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &recorder, "open");
        press("帮助 到网站 计算");
        // The handlers are global to the process. They are removed before the comparisons, since a
        // failing comparison returns at once and would skip these lines.
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        // Three presses, three addresses in the order pressed: the help file first, then the web
        // address twice, because 到网站 and 计算 lead to the same page.
        QCOMPARE(recorder.opened.size(), 3);
        QCOMPARE(recorder.opened[0], QUrl::fromLocalFile(calc_->helpFilePath()));
        QCOMPARE(recorder.opened[1], QUrl(keypad()->webLink()->text()));
        QCOMPARE(recorder.opened[2], recorder.opened[1]);
    }

    void soundsFollowTheSwitch() {
        QSignalSpy played(calc_->sounds(), &SoundPlayer::played);
        pressKeys("7 +");
        QCOMPARE(played.size(), 0);
        press("按键声");
        QVERIFY(display()->soundIndicator()->isVisible());
        // Turning the sound on is itself heard, as a selector key. Taking that entry out with
        // takeFirst leaves the spy empty, so the list below starts with the 7.
        QCOMPARE(played.size(), 1);
        QCOMPARE(played.takeFirst().at(0).value<KeySound>(), KeySound::Selector);
        pressKeys("7 . + AC 5/4 sqrt");
        // The sound depends on the kind of key: the decimal point sounds like a digit, sqrt like
        // the operator +, and 5/4 like the other selectors. The order has to match the six keys
        // pressed above.
        const QList<KeySound> expected = {KeySound::Digit, KeySound::Digit,    KeySound::Function,
                                          KeySound::Clear, KeySound::Selector, KeySound::Function};
        QCOMPARE(played.size(), expected.size());
        for (int i = 0; i < expected.size(); ++i)
            QCOMPARE(played[i].at(0).value<KeySound>(), expected[i]);
        played.clear();
        click(calc_->title(), "还原");
        QCOMPARE(played.size(), 1);
        QCOMPARE(played[0].at(0).value<KeySound>(), KeySound::Window);
        played.clear();
        // 还原 switched to compact view, which hides the keypad; it is shown again so that its
        // buttons can be clicked.
        keypad()->show();
        press("按键声 柒");
        QVERIFY(display()->soundIndicator()->isHidden());
        // Nothing was played for either press: switching the sound off is silent, and so is the 7
        // after it.
        QCOMPARE(played.size(), 0);
    }

    // Loads the module at run time and looks its entry point up by name, so a missing file, a
    // dependency that cannot be resolved or a symbol no longer exported fails here with the
    // loader's message.
    void theAudioModuleIsBuiltAndLoadable() {
        QLibrary module(QStringLiteral(CENKE_BUILT_AUDIO_MODULE));
        QVERIFY2(module.load(), qPrintable(module.errorString()));
        QVERIFY(module.resolve(kOpenAudioOutputSymbol) != nullptr);
    }

    // The same check for the print preview module. Such a mismatch is not found when linking,
    // because the entry point is looked up by its name as a string.
    void thePrintModuleIsBuiltAndLoadable() {
        QLibrary module(QStringLiteral(CENKE_BUILT_PRINT_MODULE));
        QVERIFY2(module.load(), qPrintable(module.errorString()));
        QVERIFY(module.resolve(kShowPrintPreviewSymbol) != nullptr);
    }

    void closingFromTheTrayMenuFreesNothingUnderItsHandler() {
        QMenu* menu = calc_->stack()->trayMenu();
        // QPointer turns null when its object is destroyed, which lets the test tell "given up by
        // the stack" from "deleted". Both are taken before the click, since trayIcon() returns
        // null afterwards.
        QPointer<QMenu> menuAlive(menu);
        QPointer<QSystemTrayIcon> iconAlive(calc_->stack()->trayIcon());
        QAction* close = menu->actions().at(2);
        menu->popup(QPoint(300, 300));
        QTRY_VERIFY(menu->isVisible());
        // Through the menu itself, as a click on the item: the menu is still running then.
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(close).center());
        QCOMPARE(sandbox_->exitCode, 0);
        QVERIFY(calc_->stack()->trayIcon() == nullptr);
        // The click is handled by the menu that is being closed, so the menu and the icon must
        // outlive that handler although the stack has already let go of them and the icon is no
        // longer visible.
        QVERIFY(menuAlive && iconAlive);
        QVERIFY(!iconAlive->isVisible());
        // A deferred delete normally runs when control returns to the event loop, which does not
        // happen inside a test function. It is sent by hand here, and only then must both objects
        // be gone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(menuAlive.isNull());
        QVERIFY(iconAlive.isNull());
    }

    // Dragging on the panel by (60, 40) must leave it where it was, while moving the leading
    // keypad must carry it along. The events are run before the position is compared, so a late
    // move would still be noticed.
    void theSidePanelMovesOnlyWithTheStack() {
        press("设置");
        SettingsWindow* panel = calc_->settings();
        QVERIFY(panel->isVisible());
        const QPoint panelAt = panel->pos();
        MouseDrag drag(panel, {100, 200});
        for (int step = 1; step <= 4; ++step) drag.moveTo(QPointF(15 * step, 10 * step));
        drag.releaseAt(QPointF(60, 40));
        QCoreApplication::processEvents();
        QCOMPARE(panel->pos(), panelAt);
        calc_->stack()->setLeader(WindowStack::Leader::Keypad);
        moveAndSettle(keypad(), keypad()->pos() + QPoint(-30, 20));
        verifyStacked();
    }

    void theNumeratorTakesTheDisplaysDigitFace() {
        auto* numerator = control(keypad(), "子");
        // Family and style are compared, not the size, so this ties the numerator to the typeface
        // of the display's digits. The last line shows the contrast: an ordinary caption uses the
        // caption font.
        QCOMPARE(numerator->font().family(), skin::lcdFont(8).family());
        QCOMPARE(numerator->font().styleName(), skin::lcdFont(8).styleName());
        QCOMPARE(control(keypad(), "舍入")->font().family(), skin::captionFont(10).family());
    }

    // With neither a tray icon to click nor a window manager to restore from, a hidden or
    // minimised calculator would be out of the user's reach. The button therefore leaves all three
    // windows visible and the keyboard focus in place.
    void withoutWindowManagerOrTrayMinimiseLeavesTheStack() {
        sandbox_->trayAvailable = false;
        sandbox_->windowManagerAvailable = false;
        click(calc_->title(), "最小");
        QVERIFY(keypad()->isVisible() && !keypad()->isMinimized());
        QVERIFY(display()->isVisible());
        QVERIFY(calc_->title()->isVisible());
        QCOMPARE(keypad()->focusWidget(), keypad()->keyCapture());
    }

    void everyWayBackFromTheTaskbarBringsTheWholeStack() {
        sandbox_->trayAvailable = false;
        // Four separate routes out of the minimised state, tried one after another on the same
        // calculator. Each round ends in normal view with the three windows visible, which the
        // next round needs as its start. The index goes into the failure message, as the functions
        // have no names.
        const std::vector<std::function<void()>> waysBack = {
            [this] { keypad()->showNormal(); },  // restored from the taskbar
            [this] { keypad()->windowHandle()->setWindowState(Qt::WindowNoState); },
            [this] { calc_->stack()->showCalculator(); },
            [this] { calc_->stack()->trayClick(); },
        };
        for (std::size_t i = 0; i < waysBack.size(); ++i) {
            click(calc_->title(), "最小");
            QVERIFY(keypad()->isMinimized());
            waysBack[i]();
            QTRY_VERIFY2(display()->isVisible(), qPrintable(QString::number(i)));
            QVERIFY(!keypad()->isMinimized());
            // Compact view and back: the keypad returns with the others.
            calc_->stack()->toggleCompactView();
            QVERIFY(keypad()->isHidden());
            calc_->stack()->toggleCompactView();
            QVERIFY2(keypad()->isVisible() && !keypad()->isMinimized(),
                     qPrintable(QString::number(i)));
            QVERIFY(calc_->title()->isVisible() && display()->isVisible());
        }
    }

    // A 40 by 40 key at ratio 2.0 must have 80 by 80 real pixels. It is then compared with the
    // ratio 1.0 picture enlarged by repeating pixels: if they were equal, the large picture would
    // hold no finer detail. Both are brought to one pixel format first, because a difference in
    // format alone could make them unequal.
    void keyPicturesAreDrawnAtTheDevicePixelRatio() {
        const QSize size(40, 40);
        const QString caption = QStringLiteral("×");
        const QPixmap sharp = skin::buttonImage(size, caption, skin::ButtonArt::Operator,
                                                skin::ButtonState::Normal, 2.0);
        QCOMPARE(sharp.devicePixelRatio(), 2.0);
        QCOMPARE(sharp.size(), QSize(80, 80));
        const QImage doubled = skin::buttonImage(size, caption, skin::ButtonArt::Operator,
                                                 skin::ButtonState::Normal, 1.0)
                                   .toImage()
                                   .scaled(80, 80, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                                   .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QVERIFY(sharp.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied) != doubled);
    }

    void everyKeyIsNamedInWordsForAScreenReader() {
        for (const KeyInfo& key : kKeys) {
            if (key.button.empty()) continue;
            auto* button = keypad()->findChild<QAbstractButton*>(qtText(key.button));
            QVERIFY(button != nullptr);
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(button);
            QVERIFY(a != nullptr);
            QCOMPARE(a->role(), QAccessible::Button);
            const QString name = a->text(QAccessible::Name);
            // Only the beginning is compared, because a selector's name goes on with its current
            // value, as in 舍入方式：5/4.
            QVERIFY2(name.startsWith(qtText(key.spokenName)), qPrintable(name));
            // These signs are drawn on the keys but may be skipped or misread when spoken, so a
            // name containing one of them fails.
            for (const char* drawing : {"×", "·", "−", "/x", "÷", "√", "→", "+"}) {
                QVERIFY2(!name.contains(QString::fromUtf8(drawing)), qPrintable(name));
            }
            QVERIFY2(!a->text(QAccessible::Description).isEmpty(), qPrintable(name));
        }
        const struct {
            const char* control;
            const char* name;
        } named[] = {
            {"乘", "乘"},
            {"根", "平方根"},
            {"母", "倒数"},
            {"子", "分子 1–9：1"},
            {"负", "正负号"},
            {"退", "退格"},
            {"加M", "记忆加"},
            {"舍入", "舍入方式：5/4"},
            {"点", "小数点"},
            {"计算", "访问岑柯网站"},
            {"按键声", "按键声音开关"},
            {"kbx", "计算器键盘输入"},
        };
        for (const auto& n : named) {
            QCOMPARE(accessibleText(control(keypad(), n.control), QAccessible::Name),
                     QString::fromUtf8(n.name));
        }
        for (const auto& [button, name] :
             {std::pair{"最小", "最小化"}, std::pair{"还原", "紧凑视图"},
              std::pair{"关闭计算器", "关闭"}}) {
            QCOMPARE(accessibleText(control(calc_->title(), button), QAccessible::Name),
                     QString::fromUtf8(name));
        }
        QCOMPARE(accessibleText(control(calc_->settings(), "关闭换算"), QAccessible::Name),
                 QStringLiteral("关闭面板"));
        // One press takes the decimals selector from F to 0, and the spoken name has to follow the
        // new value and not keep the one from the start.
        pressKeys("...");
        QCOMPARE(accessibleText(control(keypad(), "位数"), QAccessible::Name),
                 QStringLiteral("小数位数：0"));
        // A screen reader presses a key through its action.
        QAccessibleInterface* seven =
            QAccessible::queryAccessibleInterface(control(keypad(), "柒"));
        // The action interface is how assistive software presses a button without a mouse. It is
        // checked for null first because the next line calls through it; the press must enter a 7
        // just as a click does.
        QVERIFY(seven->actionInterface() != nullptr);
        seven->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(shown(), QStringLiteral("7"));
    }

    // Name and value are both compared because both have to follow the number: a name left at its
    // first text would still read "0." after a key. Typing 5 and 0 after the + replaces the 7, so
    // 50 is read and not 750.
    void theDisplayReadsItsNumberAndAnnouncesEachChange() {
        QObject* number = display()->number();
        QCOMPARE(accessibleText(number, QAccessible::Value), QStringLiteral("0."));
        QCOMPARE(accessibleText(number, QAccessible::Name), QStringLiteral("0."));
        QVERIFY(!accessibleText(number, QAccessible::Description).isEmpty());
        // The announcements go only to a listening screen reader, which the offscreen
        // platform never has; the value they carry is the one read here.
        pressKeys("7");
        QCOMPARE(accessibleText(number, QAccessible::Value), QStringLiteral("7"));
        pressKeys("+");
        QVERIFY(
            accessibleText(display()->symbol(), QAccessible::Name).contains(QStringLiteral("＋")));
        pressKeys("5 0");
        QCOMPARE(accessibleText(number, QAccessible::Value), QStringLiteral("50"));
        QCOMPARE(accessibleText(number, QAccessible::Name), QStringLiteral("50"));
        QVERIFY(!accessibleText(display()->hint(), QAccessible::Description).isEmpty());
    }

    void closeButtonEndsTheProgram() {
        click(calc_->title(), "关闭计算器");
        QCOMPARE(sandbox_->exitCode, 0);
        QVERIFY(calc_->stack()->trayIcon() == nullptr);
    }

    // Qt Test pairs this with the test of the same name by the suffix and runs that test once per
    // row, each time with a new first calculator from `init`.
    void aSecondCopyShowsTheNoticeAndEnds_data() {
        QTest::addColumn<bool>("lockable");
        QTest::newRow("the first copy holds the lock") << true;
        QTest::newRow("no lock can be made: the process list decides") << false;
    }

    void aSecondCopyShowsTheNoticeAndEnds() {
        QFETCH(bool, lockable);
        Sandbox second;
        if (lockable) {
            // Sharing the folder makes the second copy meet the lock which the calculator set up
            // by `init` already holds.
            second.lockDirectory = sandbox_->lockDirectory;  // the same user's runtime folder
        } else {
            // No folder can be created under /proc, so making the lock fails for certain, whatever
            // rights the test runs with. The second copy then has to decide from the process list,
            // whose two entries differ in the case of the name.
            second.lockDirectory = QStringLiteral("/proc/cenke-no-such-folder");
            second.processes = {{7, 1000, "CENKE-CALC"}, {100, 1000, "cenke-calc"}};
        }
        watch_->expectDialogs(true);
        Calculator copy(second.environment());
        // `start` must report false after showing the notice, and the checks at the end make sure
        // that neither the stack nor the display has been made by then.
        QVERIFY(!copy.start());
        QCOMPARE(watch_->seen.size(), 1);
        QCOMPARE(watch_->seen[0].objectName, QStringLiteral("NoticeDialog"));
        QCOMPARE(watch_->seen[0].title, QStringLiteral("提示信息！"));
        QCOMPARE(watch_->seen[0].text,
                 QStringLiteral("    该程序正在运行中......\r\n\r\n请不要重复运行！"));
        QVERIFY(copy.stack() == nullptr);  // no tray icon, no other window
        QVERIFY(copy.display() == nullptr);
    }

    void theLockOfAnEndedCopyIsTakenOver() {
        calc_.reset();  // the running copy ends and frees its lock
        Calculator next(sandbox_->environment());
        QVERIFY(next.start());
        QVERIFY(next.display() != nullptr);
        // `next` is a local object that `cleanup` does not know of, so it is ended here before it
        // goes out of scope.
        next.exitProgram();
    }

    void helpThatCannotBeWrittenSaysSo() {
        calc_.reset();
        QFile blocker(sandbox_->dir.filePath(QStringLiteral("blocker")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        Calculator::Environment e = sandbox_->environment();
        // A path below a plain file cannot be created even by a user with full rights, which makes
        // this failure more dependable than a folder without write permission.
        e.helpDirectory = blocker.fileName() + QStringLiteral("/help");  // under a plain file
        // Stored in `calc_` and not in a local variable because `press` and `keypad()` work on
        // that one, and `cleanup` then ends it as usual.
        calc_ = std::make_unique<Calculator>(e);
        QVERIFY(calc_->start());
        UrlRecorder urls;
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &urls, "open");
        watch_->expectDialogs(true);
        press("帮助");
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        QCOMPARE(watch_->seen.size(), 1);
        QCOMPARE(watch_->seen[0].objectName, QStringLiteral("NoticeDialog"));
        QVERIFY(watch_->seen[0].text.contains(QStringLiteral("帮助文件无法写入")));
        // The handler would have caught a help address had one been opened; an empty list shows
        // that the notice came in its place.
        QVERIFY(urls.opened.isEmpty());
    }
};

// Defines main(), which creates the application object and runs the tests. The generated .moc file
// has to be included after it because the Q_OBJECT classes are declared in this source file and
// not in a header.
QTEST_MAIN(CalculatorWidgetTest)
#include "calculator_widget_test.moc"
