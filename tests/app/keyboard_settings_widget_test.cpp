// The keyboard, the shortcut page with its capture dialog and the settings kept across runs,
// driven through the calculator's windows on the offscreen platform.
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenu>
#include <QSettings>
#include <QShortcut>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QTabWidget>
#include <QUrl>

#include "display/display_window.h"
#include "display/keypad_window.h"
#include "keyboard/key_event_codes.h"
#include "kit/qt_text.h"
#include "shell/settings_window.h"
#include "shell/shortcut_dialog.h"
#include "shell/shortcut_page.h"
#include "shell/sound_player.h"
#include "shell/tape_window.h"
#include "shell/title_window.h"
#include "shell/window_stack.h"
#include "shortcuts/shortcut_slots.h"
#include "widget_test_support.h"

using namespace cenke;
using namespace cenke::testing;

// Stands in for the desktop while a URL handler is set. QDesktopServices calls the handler by slot
// name on a QObject, so open() has to be a slot taking one QUrl. It keeps the URLs in the order
// they came.
class HelpRecorder : public QObject {
    Q_OBJECT
  public:
    QList<QUrl> opened;
  public slots:
    void open(const QUrl& url) { opened.append(url); }
};

namespace {

// Windows key codes used below.
constexpr int kBackSpace = 8, kEnter = 13, kShift = 16, kCtrl = 17, kAlt = 18, kC = 67, kF1 = 112,
              kF5 = 116, kNumLock = 144, kKeypad5 = 101, kKeypadAdd = 107, kKeypadSubtract = 109,
              kMenu = 93;

// Held as an int so that QCOMPARE gets the same type as currentPage() gives.
constexpr int kShortcutListPage = SettingsWindow::ShortcutPage;

// A key event as the toolkit would deliver it for a Windows code and mask.
QKeyEvent keyEvent(QEvent::Type type, int code, int modifiers) {
    // The mask adds 1 for Ctrl, 2 for Shift and 4 for Alt, so a mask of 6 means Shift and Alt
    // together.
    const keyboard::QtKeyPress p = keyboard::qtKeyPressFor(code, modifiers);
    return QKeyEvent(type, p.key, p.modifiers);
}

// Hands the event straight to the target and returns once it has been handled, so the caller can
// check the result on its next line. It does not pass through the toolkit's shortcut handling as
// QTest::keyClick does, and the event carries no text, only key and modifiers.
void sendKey(QWidget* target, QEvent::Type type, int code, int modifiers = 0) {
    QKeyEvent e = keyEvent(type, code, modifiers);
    QApplication::sendEvent(target, &e);
}

// Press and release carry the same mask, as if the modifiers were held throughout. Tests that need
// the modifier keys' own events send them one by one with sendKey().
void pressKey(QWidget* target, int code, int modifiers = 0) {
    sendKey(target, QEvent::KeyPress, code, modifiers);
    sendKey(target, QEvent::KeyRelease, code, modifiers);
}

}  // namespace

// Qt Test runs the private slots as tests, with init() and cleanup() around each test or data row,
// and a slot ending in _data supplies the rows for its namesake. A test may drop calc_ and make it
// anew while sandbox_ stays, which is how a settings file passes from one run of the calculator to
// the next.
class KeyboardSettingsWidgetTest : public CalculatorTest {
    Q_OBJECT

  private:
    // These accessors go through the current calculator on each call. restart() destroys calc_ and
    // everything it owns, so a widget pointer kept across it would dangle.
    QWidget* kbx() { return keypad()->keyCapture(); }
    ShortcutPage* page() { return calc_->settings()->shortcutPage(); }
    ShortcutDialog* dialog() { return calc_->shortcuts()->shortcutDialog(); }
    QString caption(const char* name) { return control(keypad(), name)->text(); }

    // Types digits and keys with their default shortcuts into kbx.
    void type(std::initializer_list<std::pair<int, int>> keys) {
        for (const auto& [code, modifiers] : keys) pressKey(kbx(), code, modifiers);
    }

    void openShortcutList() {
        click(keypad(), "设置");
        click(calc_->settings(), "设置快捷键");
        QCOMPARE(calc_->settings()->currentPage(), kShortcutListPage);
    }

    // Slots count from 1, and the click lands on the row's value, not on its caption. QVERIFY and
    // QCOMPARE leave the enclosing function with a bare return, so helpers that use them have to
    // return void.
    void openDialogFor(int slot) {
        QTest::mouseClick(page()->valueControl(slot), Qt::LeftButton);
        QVERIFY(dialog() != nullptr);
        QVERIFY(dialog()->isVisible());
    }

    // Ends the calculator and leaves `contents` as its settings file for the next start.
    void writeSettingsFileAndStop(const char* contents) {
        // The calculator goes first, so nothing it does while ending can land on top of the file
        // written below.
        calc_.reset();
        // A fresh sandbox has no settings file, so its folder may still have to be made before the
        // file can be opened.
        QVERIFY(QDir().mkpath(QFileInfo(sandbox_->settingsPath).absolutePath()));
        QFile file(sandbox_->settingsPath);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // This overload of write() stops at the first NUL, so the contents may hold odd bytes such
        // as \x01 or \xff but no zero byte.
        file.write(contents);
        file.close();
    }

    void restart() {
        // Resetting before the start keeps two calculators from living side by side. The settings
        // file in the sandbox is left alone, so the new one starts from whatever the old one
        // saved.
        calc_.reset();
        startCalculator();
    }

  private slots:
    void init() { setUpCalculator(); }

    void cleanup() { tearDownCalculator(); }

    // With the default shortcuts, through every window of the calculator.
    void defaultKeysRunTheirCalculatorKeys_data() {
        QTest::addColumn<QString>("window");
        for (const char* w : {"kbx", "keypad", "display", "title", "settings"})
            QTest::newRow(w) << QString::fromUtf8(w);
    }

    void defaultKeysRunTheirCalculatorKeys() {
        QFETCH(QString, window);
        // The side panel is shown for all rows, since the "settings" row sends its keys to a
        // control on one of its pages.
        calc_->settings()->show();
        // The casts give the branches of the conditional a common type, as the widgets are of
        // different classes.
        QWidget* target = window == QStringLiteral("kbx")      ? kbx()
                          : window == QStringLiteral("keypad") ? static_cast<QWidget*>(keypad())
                          : window == QStringLiteral("display")
                              ? static_cast<QWidget*>(calc_->display()->number())
                          : window == QStringLiteral("title")
                              ? static_cast<QWidget*>(calc_->title()->titleLabel())
                              : page()->valueControl(3);
        // Each case lists code and mask pairs and the display they should leave. A cleared display
        // reads "0.", while typed digits show without a point. For Back Space, 7 and 8 give 78 and
        // the key takes the 8 away. For keypad minus, the key between 7 and 5 does nothing, so the
        // digits join to 75, where the main minus gives 7 - 5 = 2.
        const struct {
            const char* what;
            std::vector<std::pair<int, int>> keys;
            const char* display;
        } cases[] = {
            {"main 5", {{53, 0}}, "5"},
            {"keypad 5 runs nothing", {{kKeypad5, 0}}, "0."},
            {"Ctrl+C is CE", {{57, 0}, {kC, 1}}, "0."},
            {"C alone runs nothing", {{57, 0}, {kC, 0}}, "9"},
            {"Shift+5 runs nothing", {{53, 2}}, "0."},
            {"Back Space", {{55, 0}, {56, 0}, {kBackSpace, 0}}, "7"},
            {"keypad + and Enter", {{55, 0}, {kKeypadAdd, 0}, {53, 0}, {kEnter, 0}}, "12"},
            {"keypad minus runs nothing", {{55, 0}, {kKeypadSubtract, 0}, {53, 0}}, "75"},
            {"main minus", {{55, 0}, {189, 0}, {53, 0}, {kEnter, 0}}, "2"},
            {"Num Lock is AC", {{55, 0}, {kKeypadAdd, 0}, {kNumLock, 0}}, "0."},
            {"F12 is bound to nothing", {{55, 0}, {123, 0}}, "7"},
        };
        for (const auto& c : cases) {
            // Num Lock is AC by default, so each case starts from a cleared calculator. It goes to
            // kbx whichever window is being tested, so the clearing does not depend on the target.
            pressKey(kbx(), kNumLock);
            for (const auto& [code, modifiers] : c.keys) pressKey(target, code, modifiers);
            // QVERIFY2 puts the case's name and the actual display in the message, as the cases
            // share one data row.
            QVERIFY2(shown() == QString::fromUtf8(c.display),
                     qPrintable(QStringLiteral("%1: %2").arg(QString::fromUtf8(c.what), shown())));
            // Whatever window took the keys, the keypad's focus must still be on kbx.
            QCOMPARE(keypad()->focusWidget(), kbx());
        }
    }

    void realToolkitKeysReachTheKeys() {
        // Events as QTest builds them: the toolkit's own keys, the keypad flag for KP_Enter.
        QTest::keyClick(kbx(), Qt::Key_7);
        QTest::keyClick(kbx(), Qt::Key_Plus, Qt::KeypadModifier);
        QTest::keyClick(kbx(), Qt::Key_5);
        QTest::keyClick(kbx(), Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(shown(), QStringLiteral("12"));
        // Clears the 12, so the second sum, 3 + 4 = 7, starts afresh and tries Return where the
        // first used the keypad's Enter.
        QTest::keyClick(kbx(), Qt::Key_NumLock);
        QTest::keyClick(kbx(), Qt::Key_3);
        QTest::keyClick(kbx(), Qt::Key_Plus, Qt::KeypadModifier);
        QTest::keyClick(kbx(), Qt::Key_4);
        QTest::keyClick(kbx(), Qt::Key_Return);
        QCOMPARE(shown(), QStringLiteral("7"));
        // A held key repeats, and each repeat runs the key again.
        QTest::keyPress(kbx(), Qt::Key_NumLock);
        for (int i = 0; i < 3; ++i) {
            // The last argument marks the event as an auto-repeat. No release comes between the
            // three events, so 888 shows that each repeat counts as a key press of its own.
            QKeyEvent repeat(QEvent::KeyPress, Qt::Key_8, Qt::NoModifier, QStringLiteral("8"),
                             true);
            QApplication::sendEvent(kbx(), &repeat);
        }
        QCOMPARE(shown(), QStringLiteral("888"));
        // Space would press kbx itself if the key reached it.
        QSignalSpy clicked(keypad()->keyCapture(), &QAbstractButton::clicked);
        QTest::keyClick(kbx(), Qt::Key_Space);
        QCOMPARE(clicked.size(), 0);
    }

    void selectorShortcutsChangeTheCaptions() {
        // One step of the rounding selector reaches UP. Two steps of the decimal places reach 1,
        // and a third would reach 2, as settingsAreKeptByTheCloseButton() shows.
        type({{83, 1}, {87, 1}, {87, 1}});  // Ctrl+S, Ctrl+W twice
        QCOMPARE(caption("舍入"), QStringLiteral("UP"));
        QCOMPARE(caption("位数"), QStringLiteral("1"));
    }

    void f1OpensTheHelp() {
        // The help file may appear only some time after the start, so this runs the event loop
        // until it is there.
        QTRY_VERIFY(QFile::exists(calc_->helpFilePath()));
        HelpRecorder recorder;
        // Sends file URLs to the recorder, so F1 opens nothing on the machine running the tests.
        // The handler is taken off again right after the key, because it refers to a local object
        // that ends with this function.
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &recorder, "open");
        pressKey(calc_->display(), kF1);
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        QCOMPARE(recorder.opened, QList<QUrl>{QUrl::fromLocalFile(calc_->helpFilePath())});
        QCOMPARE(keypad()->focusWidget(), kbx());
    }

    void aCombinationBoundInTwoGroupsRunsBoth() {
        openShortcutList();
        // The digit 9 keeps its default key, so after the save the code 57 belongs to two slots.
        openDialogFor(32);  // the point on the 9 key
        pressKey(dialog()->captureEdit(), 57);
        click(dialog(), "确定快捷键");
        click(calc_->settings(), "保存快捷键设置");
        type({{57, 0}});
        // The digit group runs before the point group: 9, then the point.
        QCOMPARE(shown(), QStringLiteral("9."));
        type({{190, 0}});  // the main keyboard's period no longer runs anything
        // This 9 adds its digit and then a second point, which the number ignores, so "9." becomes
        // "9.9".
        type({{57, 0}});
        QCOMPARE(shown(), QStringLiteral("9.9"));
    }

    void theShortcutPageHasItsControlsInPlace() {
        openShortcutList();
        QCOMPARE(calc_->settings()->titleText(), QStringLiteral("    设置快捷键"));
        QTabWidget* list = page()->list();
        QCOMPARE(list->objectName(), QStringLiteral("快捷键选择夹"));
        QCOMPARE(list->geometry(), QRect(0, 0, 216, 246));
        QCOMPARE(list->tabText(0), QStringLiteral("功能键"));
        QCOMPARE(list->tabText(1), QStringLiteral("数字键"));
        for (const shortcuts::ShortcutSlotInfo& s : shortcuts::kShortcutSlots) {
            // Rows are 15 pixels apart with 16 to a tab page, and the count starts over on the
            // second page. Slot 1 sits at 6, slot 16 at 6 + 15 * 15 = 231 and slot 17 at 6 again.
            const int top = 6 + 15 * ((s.slot - 1) % 16);
            auto* label = page()->findChild<QLabel*>(QStringLiteral("标签%1").arg(s.slot));
            QVERIFY(label != nullptr);
            QCOMPARE(label->property("tag").toInt(), s.slot);
            QCOMPARE(label->geometry(), QRect(0, top, 116, 14));
            // The length is passed along with the data, so the text need not end in a NUL.
            QCOMPARE(label->text(), QString::fromUtf8(s.rowCaption.data(), s.rowCaption.size()));
            auto* value = page()->findChild<SkinButton*>(qtText(s.keyId));
            QVERIFY(value != nullptr);
            QVERIFY(value->isLabelButton());
            // Value controls are tagged 100 above their slot, which keeps them apart from the
            // captions tagged with the slot itself.
            QCOMPARE(value->property("tag").toInt(), 100 + s.slot);
            QCOMPARE(value->geometry(), QRect(116, top, 100, 14));
            QCOMPARE(value->text(), QString::fromUtf8(s.defaultText.data(), s.defaultText.size()));
            QCOMPARE(value->parentWidget(), list->widget(s.slot <= 16 ? 0 : 1));
            QCOMPARE(label->parentWidget(), value->parentWidget());
        }
        QCOMPARE(control(page(), "默认快捷键设置")->geometry(), QRect(7, 251, 90, 22));
        QCOMPARE(control(page(), "翻快捷键")->geometry(), QRect(97, 251, 22, 22));
        QCOMPARE(control(page(), "保存快捷键设置")->geometry(), QRect(119, 251, 90, 22));
        QCOMPARE(keypad()->focusWidget(), kbx());
    }

    void theFlipButtonShowsTheOtherListPage() {
        openShortcutList();
        FlipButton* flip = page()->flipButton();
        // The two image sets must differ, or imageSet() could change with nothing to see. The
        // comparison goes through QImage because QPixmap has no equality operator.
        QVERIFY(flip->image(0, skin::ButtonState::Normal).toImage() !=
                flip->image(1, skin::ButtonState::Normal).toImage());
        click(page(), "翻快捷键");
        QCOMPARE(page()->list()->currentIndex(), 1);
        QCOMPARE(page()->listPage(), 1);
        QCOMPARE(flip->imageSet(), 1);
        click(page(), "翻快捷键");
        QCOMPARE(page()->list()->currentIndex(), 0);
        QCOMPARE(flip->imageSet(), 0);
        // Apply from the second page returns the list to its first page.
        click(page(), "翻快捷键");
        click(page(), "保存快捷键设置");
        QCOMPARE(calc_->settings()->currentPage(), int(SettingsWindow::OptionsPage));
        QCOMPARE(calc_->settings()->titleText(), QStringLiteral("    设置选项"));
        QCOMPARE(page()->list()->currentIndex(), 0);
        QCOMPARE(flip->imageSet(), 0);
        QCOMPARE(keypad()->focusWidget(), kbx());
    }

    void thePointerHighlightsTheRowCaption() {
        openShortcutList();
        // Reads a caption's text and background colours. ensurePolished() lets the style settle
        // the palette first, otherwise stale colours could be read.
        const auto colours = [this](int row) {
            QLabel* label = page()->rowLabel(row);
            label->ensurePolished();
            return std::pair{label->palette().color(QPalette::WindowText),
                             label->palette().color(QPalette::Window)};
        };
        const auto normal = std::pair{QColor(192, 192, 192), QColor(0, 58, 112)};
        const auto highlighted = std::pair{QColor(255, 0, 255), QColor(0, 73, 140)};
        QCOMPARE(colours(5), normal);
        // The Enter events are sent by hand and no Leave event goes with them. Entering row 6
        // therefore has to clear row 5 by itself.
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(page()->valueControl(5), &enter);
        QVERIFY(page()->isRowHighlighted(5));
        QCOMPARE(colours(5), highlighted);
        QApplication::sendEvent(page()->valueControl(6), &enter);
        QVERIFY(!page()->isRowHighlighted(5));
        QCOMPARE(colours(5), normal);
        QVERIFY(page()->isRowHighlighted(6));
        // Onto the list's tab control: nothing highlighted, the last row stays recorded.
        QApplication::sendEvent(page()->list(), &enter);
        QVERIFY(!page()->isRowHighlighted(6));
        QCOMPARE(page()->highlightedRow(), 6);
        QCOMPARE(keypad()->focusWidget(), kbx());
        // While the capture dialog is open the colours stay.
        openDialogFor(7);
        QApplication::sendEvent(page()->valueControl(8), &enter);
        QVERIFY(!page()->isRowHighlighted(8));
        click(dialog(), "取消快捷设置");
        // The same event that was ignored a moment ago highlights the row once the dialog is
        // closed.
        QApplication::sendEvent(page()->valueControl(8), &enter);
        QVERIFY(page()->isRowHighlighted(8));
        QApplication::sendEvent(page(), &enter);  // the panel's page control
        QVERIFY(!page()->isRowHighlighted(8));
        QApplication::sendEvent(page()->valueControl(9), &enter);
        // A real mouse move this time, to a spot on the panel outside the list, must clear the
        // highlight as well.
        QTest::mouseMove(calc_->settings(), QPoint(4, 40));  // the panel's own surface
        QVERIFY(!page()->isRowHighlighted(9));
        QCOMPARE(keypad()->focusWidget(), kbx());
    }

    void theCaptureDialogOpensForTheClickedRow() {
        openShortcutList();
        openDialogFor(5);
        // Kept so that the end of the test can tell a retargeted dialog from a newly made one.
        ShortcutDialog* d = dialog();
        QCOMPARE(d->size(), QSize(232, 100));
        QVERIFY(d->roundRegion().has_value());
        // The region's right and bottom lie one past the dialog's 232 by 100 size.
        QCOMPARE(d->roundRegion()->right, 233);
        QCOMPARE(d->roundRegion()->bottom, 101);
        QCOMPARE(d->pos(), calc_->settings()->pos() + QPoint(0, 160));
        // The dialog must not be modal, since the list behind it has to go on taking clicks: the
        // click on row 21 below relies on that.
        QVERIFY(!d->isModal());
        QVERIFY(QApplication::activeModalWidget() == nullptr);
        QCOMPARE(d->titleText(), QStringLiteral("    设置 ［→键］ 快捷键"));
        QCOMPARE(d->promptText(), QStringLiteral("    请按下用于 ［→键］ 的功能组合键。"));
        QCOMPARE(d->captureEdit()->text(), QStringLiteral("Back Space"));
        QVERIFY(d->captureEdit()->isReadOnly());
        QVERIFY(page()->captureOpen());
        const struct {
            const char* name;
            QRect geometry;
        } controls[] = {
            {"标题", {0, 0, 232, 16}},         {"装饰线", {0, 16, 232, 1}},
            {"快捷键标签", {8, 23, 179, 37}},  {"快捷键编辑框", {8, 64, 179, 20}},
            {"确定快捷键", {189, 36, 40, 20}}, {"取消快捷设置", {189, 64, 40, 20}},
            {"关闭快捷", {219, 4, 8, 8}},      {"装饰线1", {0, 90, 232, 1}},
        };
        for (const auto& c : controls) {
            auto* w = d->findChild<QWidget*>(QString::fromUtf8(c.name));
            QVERIFY2(w != nullptr, c.name);
            QCOMPARE(w->geometry(), c.geometry);
        }
        // Another row retargets the same dialog.
        QTest::mouseClick(page()->valueControl(21), Qt::LeftButton);
        QCOMPARE(dialog(), d);
        // Title, field text and edited slot must all move together, or OK would store the keys in
        // a row other than the one named.
        QCOMPARE(d->titleText(), QStringLiteral("    设置 ［＝键］ 快捷键"));
        QCOMPARE(d->captureEdit()->text(), QStringLiteral("Enter"));
        QCOMPARE(calc_->shortcuts()->editedSlot(), 21);
    }

    void theCaptureFieldBuildsTheCombination() {
        openShortcutList();
        openDialogFor(5);
        QWidget* edit = dialog()->captureEdit();
        QString field;
        // Each event carries the mask as it stands after that event, so pressing Ctrl has 1 and
        // releasing it has 0. A full combination is built on the press and survives the releases,
        // while a modifier released alone falls back to "无". Alt pressed before Shift still reads
        // "Shift ＋ Alt ＋ F5", because the modifiers are named in a fixed order.
        const struct {
            const char* what;
            std::vector<std::tuple<QEvent::Type, int, int>> keys;
            const char* text;
        } cases[] = {
            {"Ctrl then C",
             {{QEvent::KeyPress, kCtrl, 1},
              {QEvent::KeyPress, kC, 1},
              {QEvent::KeyRelease, kC, 1},
              {QEvent::KeyRelease, kCtrl, 0}},
             "Ctrl ＋ C"},
            {"Alt, Shift, F5",
             {{QEvent::KeyPress, kAlt, 4},
              {QEvent::KeyPress, kShift, 6},
              {QEvent::KeyPress, kF5, 6}},
             "Shift ＋ Alt ＋ F5"},
            {"Shift alone", {{QEvent::KeyPress, kShift, 2}, {QEvent::KeyRelease, kShift, 0}}, "无"},
            {"keypad 5 has no name", {{QEvent::KeyPress, kKeypad5, 0}}, ""},
            {"Back Space", {{QEvent::KeyPress, kBackSpace, 0}}, "Back Space"},
            {"menu key", {{QEvent::KeyPress, kMenu, 0}}, "菜单"},
        };
        for (const auto& c : cases) {
            // Opens the field afresh with a known text, so no case sees held modifiers or text
            // left by the one before.
            dialog()->captureEdit()->open(QStringLiteral("Back Space"));
            for (const auto& [type, code, modifiers] : c.keys) sendKey(edit, type, code, modifiers);
            QVERIFY2(dialog()->captureEdit()->text() == QString::fromUtf8(c.text),
                     qPrintable(QStringLiteral("%1: %2").arg(QString::fromUtf8(c.what),
                                                             dialog()->captureEdit()->text())));
            QCOMPARE(dialog()->captureEdit()->cursorPosition(),
                     int(dialog()->captureEdit()->text().size()));
        }
        // Keys in the capture field run no calculator key.
        pressKey(edit, 53);
        QCOMPARE(shown(), QStringLiteral("0."));
    }

    void okStoresTheTextButTheOldKeyWorksUntilApply() {
        openShortcutList();
        openDialogFor(5);
        QWidget* edit = dialog()->captureEdit();
        sendKey(edit, QEvent::KeyPress, kCtrl, 1);
        sendKey(edit, QEvent::KeyPress, kF5, 1);
        click(dialog(), "确定快捷键");
        QVERIFY(dialog()->isHidden());
        QVERIFY(!page()->captureOpen());
        // The stored text has no spaces around the plus, whereas the capture field shows "Ctrl ＋
        // F5".
        QCOMPARE(page()->valueText(5), QStringLiteral("Ctrl＋F5"));
        // The texts are indexed from 0 and the slots from 1, so slot 5 is at index 4.
        QCOMPARE(calc_->session().shortcuts().texts[4], "Ctrl＋F5");
        type({{55, 0}, {56, 0}, {kBackSpace, 0}});
        QCOMPARE(shown(), QStringLiteral("7"));  // the old Back Space still works
        // Typing 8 makes 78, and Ctrl+F5 leaves it alone because the new combination has not been
        // applied yet.
        type({{56, 0}, {kF5, 1}});
        QCOMPARE(shown(), QStringLiteral("78"));
        click(calc_->settings(), "保存快捷键设置");
        // Now Ctrl+F5 takes the 8 away. The Back Space after it must leave the 7, as the slot has
        // given up its old key.
        type({{kF5, 1}});
        QCOMPARE(shown(), QStringLiteral("7"));
        type({{kBackSpace, 0}});
        QCOMPARE(shown(), QStringLiteral("7"));
    }

    void okWithAnEmptyFieldKeepsTheDialogOpen() {
        openShortcutList();
        openDialogFor(27);
        // Keypad 5 has no name, so it empties the field, and OK then has no text to store.
        pressKey(dialog()->captureEdit(), kKeypad5);
        QCOMPARE(dialog()->captureEdit()->text(), QString());
        click(dialog(), "确定快捷键");
        QVERIFY(dialog()->isVisible());
        QVERIFY(page()->captureOpen());
        QCOMPARE(page()->valueText(27), QStringLiteral("5"));
    }

    void cancelAndCloseDiscardTheKeys_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("sound");
        QTest::newRow("cancel") << QStringLiteral("取消快捷设置") << int(KeySound::Selector);
        QTest::newRow("close") << QStringLiteral("关闭快捷") << int(KeySound::Window);
    }

    void cancelAndCloseDiscardTheKeys() {
        QFETCH(QString, button);
        QFETCH(int, sound);
        openShortcutList();
        // Switches the key sound on before the spy exists, so neither this click nor those that
        // open the dialog are counted. The single sound recorded belongs to the button under test.
        click(keypad(), "按键声");
        openDialogFor(2);
        pressKey(dialog()->captureEdit(), kF5);
        QSignalSpy played(calc_->sounds(), &SoundPlayer::played);
        click(dialog(), button.toUtf8().constData());
        QCOMPARE(played.size(), 1);
        QCOMPARE(int(played[0].at(0).value<KeySound>()), sound);
        QVERIFY(dialog()->isHidden());
        QVERIFY(!page()->captureOpen());
        // F5 had reached the field, yet the row still shows the text it had before the dialog
        // opened.
        QCOMPARE(page()->valueText(2), QStringLiteral("Ctrl＋C"));
        QCOMPARE(keypad()->focusWidget(), kbx());
    }

    void theCaptureFieldKeepsTheToolkitsShortcutsAndMenus() {
        openShortcutList();
        openDialogFor(3);
        // An application-wide shortcut on the same keys would normally take Ctrl+F5 before the
        // focused widget sees it. It stays silent only if the field claims the key first.
        QShortcut shortcut(QKeySequence(QStringLiteral("Ctrl+F5")), dialog());
        shortcut.setContext(Qt::ApplicationShortcut);
        QSignalSpy activated(&shortcut, &QShortcut::activated);
        dialog()->activateWindow();
        // QApplication::focusWidget() is null while no window is active, so the focus check below
        // has to wait for the activation.
        QVERIFY(QTest::qWaitForWindowActive(dialog()));
        QCOMPARE(QApplication::focusWidget(), dialog()->captureEdit());
        // QTest::keyClick is needed here because it goes through the shortcut handling. With
        // sendKey() the shortcut could not fire and the check would prove nothing.
        QTest::keyClick(dialog()->captureEdit(), Qt::Key_F5, Qt::ControlModifier);
        QCOMPARE(activated.size(), 0);
        QCOMPARE(dialog()->captureEdit()->text(), QStringLiteral("Ctrl ＋ F5"));
        QCOMPARE(dialog()->captureEdit()->contextMenuPolicy(), Qt::NoContextMenu);
        // Asks for the menu as the keyboard would. Had one opened, it would be the active popup.
        QContextMenuEvent menu(QContextMenuEvent::Keyboard, QPoint(5, 5),
                               dialog()->captureEdit()->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(dialog()->captureEdit(), &menu);
        QVERIFY(QApplication::activePopupWidget() == nullptr);
        // Tab is a key to capture, not a move of the focus.
        QTest::keyClick(dialog()->captureEdit(), Qt::Key_Tab);
        QCOMPARE(dialog()->captureEdit()->text(), QStringLiteral("Tab"));
    }

    void defaultsRestoreTheTextsAndStayOnThePage() {
        openShortcutList();
        openDialogFor(22);
        pressKey(dialog()->captureEdit(), kF5);
        click(dialog(), "确定快捷键");
        click(page(), "保存快捷键设置");
        // Saving went back to the options page, so the list has to be opened again.
        click(calc_->settings(), "设置快捷键");
        // Turning to the second page first gives the check of listPage() below its meaning:
        // restoring the defaults must bring back page 0.
        click(page(), "翻快捷键");
        click(page(), "默认快捷键设置");
        QCOMPARE(page()->valueText(22), QStringLiteral("0"));
        QCOMPARE(calc_->settings()->currentPage(), kShortcutListPage);
        QCOMPARE(calc_->settings()->titleText(), QStringLiteral("    设置快捷键"));
        QCOMPARE(page()->listPage(), 0);
        // Slot 22 had F5 applied, so the 0 typed here works only if the defaults are in force
        // without a save.
        type({{53, 0}, {48, 0}});
        QCOMPARE(shown(), QStringLiteral("50"));  // the default works at once
    }

    void clashingShortcutsAreMarked() {
        openShortcutList();
        QVERIFY(!page()->valueControl(1)->property("clashing").toBool());
        openDialogFor(1);  // AC on "C", where CE has Ctrl+C
        // C and Ctrl+C count as a clash although only one of them has Ctrl. Both rows are marked
        // as soon as OK stores the text, before anything is applied.
        pressKey(dialog()->captureEdit(), kC);
        click(dialog(), "确定快捷键");
        QVERIFY(page()->valueControl(1)->property("clashing").toBool());
        QVERIFY(page()->valueControl(2)->property("clashing").toBool());
        QVERIFY(!page()->valueControl(2)->toolTip().isEmpty());
        QVERIFY(!page()->valueControl(3)->property("clashing").toBool());
        QVERIFY(page()->valueControl(3)->toolTip().isEmpty());
    }

    void hidingTheSidePanelClosesTheDialog() {
        openShortcutList();
        openDialogFor(4);
        // Only the panel is closed here; the dialog has to follow it and free the page for the
        // next capture.
        click(calc_->settings(), "关闭换算");
        QVERIFY(dialog()->isHidden());
        QVERIFY(!page()->captureOpen());
    }

    void settingsAreKeptByTheCloseButton() {
        QVERIFY(!QFile::exists(sandbox_->settingsPath));
        click(keypad(), "按键声");
        click(keypad(), "舍入");
        for (int i = 0; i < 3; ++i) click(keypad(), "位数");
        QCOMPARE(caption("位数"), QStringLiteral("2"));
        openShortcutList();
        openDialogFor(21);  // ＝ on F5, not applied
        pressKey(dialog()->captureEdit(), kF5);
        click(dialog(), "确定快捷键");
        click(calc_->title(), "关闭计算器");
        QCOMPARE(sandbox_->exitCode, 0);
        QVERIFY(QFile::exists(sandbox_->settingsPath));
        // Four settings were changed but the file holds 36 keys, so settings left alone are
        // written too.
        QCOMPARE(QSettings(sandbox_->settingsPath, QSettings::IniFormat).allKeys().size(), 36);

        restart();
        QCOMPARE(calc_->soundOn(), 1);
        QVERIFY(!calc_->display()->soundIndicator()->isHidden());
        QCOMPARE(caption("舍入"), QStringLiteral("UP"));
        QCOMPARE(caption("位数"), QStringLiteral("2"));
        QVERIFY(calc_->state().roundingMode == RoundingMode::Up);
        QVERIFY(calc_->state().decimalSetting == DecimalSetting::Places2);
        openShortcutList();
        QCOMPARE(page()->valueText(21), QStringLiteral("F5"));
        // F5 was stored but never applied before the close. The new run binds it from the saved
        // text, and 7 + 5 shows as 12.00 with two decimal places.
        type({{55, 0}, {kKeypadAdd, 0}, {53, 0}, {kF5, 0}});
        QCOMPARE(shown(), QStringLiteral("12.00"));
    }

    void endingTheDesktopSessionKeepsTheSettings() {
        click(keypad(), "舍入");
        // Ending the desktop session must save just as the close button does, with nothing clicked
        // to ask for it.
        calc_->endSession();
        QCOMPARE(sandbox_->exitCode, 0);
        restart();
        QCOMPARE(caption("舍入"), QStringLiteral("UP"));
    }

    void theTrayMenuExitKeepsNothing() {
        click(keypad(), "舍入");
        // This first run leaves a file with rounding on UP, whose bytes are then kept for
        // comparison.
        click(calc_->title(), "关闭计算器");
        QFile saved(sandbox_->settingsPath);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const QByteArray before = saved.readAll();
        saved.close();

        restart();
        QCOMPARE(caption("舍入"), QStringLiteral("UP"));
        // Two changes that only this second run knows about; the tray exit has to drop both.
        click(keypad(), "舍入");
        click(keypad(), "按键声");
        const QList<QAction*> actions = calc_->stack()->trayMenu()->actions();
        // Relies on the exit entry being the last one in the tray menu.
        actions.last()->trigger();
        QCOMPARE(sandbox_->exitCode, 0);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll(), before);
        saved.close();

        restart();
        QCOMPARE(caption("舍入"), QStringLiteral("UP"));
        // The sound had been switched on in the second run, so 0 shows that the change was not
        // kept.
        QCOMPARE(calc_->soundOn(), 0);
    }

    void aFailedSaveStillEndsTheProgram() {
        calc_.reset();
        // The settings folder cannot be made: a file stands in its place.
        QFile blocker(sandbox_->dir.filePath(QStringLiteral("config")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        startCalculator();
        // The save must report its failure to the caller, and the close button after it must still
        // end the program with exit code 0.
        QVERIFY(!calc_->saveSettings());
        click(calc_->title(), "关闭计算器");
        QCOMPARE(sandbox_->exitCode, 0);
    }

    void aDamagedFileStartsWithWhatCanBeRead() {
        writeSettingsFileAndStop(
            "[banbenxinxi]\nbanbenhao=1\n[xiaoshudian]\nsishewuru=up\n\x01\xff[[garbage\n");
        startCalculator();
        // The caption takes the saved text as it is, but lowercase "up" is not recognised as the
        // UP mode, so rounding stays at HalfUp.
        QCOMPARE(caption("舍入"), QStringLiteral("up"));
        QVERIFY(calc_->state().roundingMode == RoundingMode::HalfUp);
        QCOMPARE(calc_->soundOn(), 0);
        // Slots without a value bind no key.
        type({{53, 0}});
        QCOMPARE(shown(), QStringLiteral("0."));
    }

    // The saved shortcuts are applied after the windows' first paint, but a key or a save
    // that comes before it finds them already.
    void theSavedShortcutsHoldFromTheFirstKeyAndSave() {
        // The three escaped bytes are the UTF-8 form of the full-width plus. A hex escape runs on
        // while hex digits follow, so the T can stand right behind it, but a letter from A to F
        // could not.
        writeSettingsFileAndStop(
            "[banbenxinxi]\nbanbenhao=1\n[kuaijiejian]\nAC=Ctrl\xef\xbc\x8bT\n");

        // Built by hand to catch the calculator between start() and the end of its starting work.
        // Nothing up to the save may run the event loop, or startFinished() would turn true.
        calc_ = std::make_unique<Calculator>(sandbox_->environment());
        QVERIFY(calc_->start());
        QVERIFY(!calc_->startFinished());
        QVERIFY(calc_->saveSettings());
        // Had the save not picked up the file's shortcuts first, it would have replaced Ctrl＋T
        // with something else.
        QCOMPARE(QSettings(sandbox_->settingsPath, QSettings::IniFormat)
                     .value(QStringLiteral("kuaijiejian/AC"))
                     .toString(),
                 QStringLiteral("Ctrl＋T"));

        calc_.reset();
        calc_ = std::make_unique<Calculator>(sandbox_->environment());
        QVERIFY(calc_->start());
        testing::pressKeys(keypad(), "7");
        QVERIFY(!calc_->startFinished());
        // Calls the dispatcher directly. It returns true because a slot took the combination, and
        // AC clears the 7.
        QVERIFY(calc_->dispatchShortcut(84, 1));  // Ctrl+T: AC
        QCOMPARE(shown(), QStringLiteral("0."));
        // Running the event loop lets the starting work finish, which must still happen after the
        // shortcuts were needed early.
        QTRY_VERIFY(calc_->startFinished());
    }

    // Ctrl+T shows the tape and Ctrl+Insert copies only while no shortcut slot takes them.
    void aBoundCombinationWinsOverTheTapeAndClipboardKeys() {
        writeSettingsFileAndStop(
            "[banbenxinxi]\nbanbenhao=1\n[kuaijiejian]\nAC=Ctrl\xef\xbc\x8bT\n");
        startCalculator();
        // The file binds AC alone and slots without a value have no key, so type() could not enter
        // this digit.
        testing::pressKeys(keypad(), "7");
        type({{84, 1}});  // Ctrl+T
        QCOMPARE(shown(), QStringLiteral("0."));
        // The tape window may never have been made, which counts as not shown.
        QVERIFY(calc_->tape()->tapeWindow() == nullptr || calc_->tape()->tapeWindow()->isHidden());

        testing::pressKeys(keypad(), "9");
        // Emptied first, so the 9 found afterwards can only come from this Ctrl+Insert.
        QGuiApplication::clipboard()->clear();
        type({{45, 1}});  // Ctrl+Insert: no slot has it
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("9"));
    }
};

// Makes the application object and runs the test slots. The moc file included after it holds the
// meta-object code for the two Q_OBJECT classes, which live in a source file and not in a header.
QTEST_MAIN(KeyboardSettingsWidgetTest)
#include "keyboard_settings_widget_test.moc"
