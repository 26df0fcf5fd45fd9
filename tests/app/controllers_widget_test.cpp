// Each controller given a session and bare windows, without the calculator around it.
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QtTest>

#include "app/converter_controller.h"
#include "app/shortcut_controller.h"
#include "app/tape_controller.h"
#include "display/display_window.h"
#include "display/keypad_window.h"
#include "session/session.h"
#include "shell/settings_window.h"
#include "shell/shortcut_dialog.h"
#include "shell/tape_window.h"
#include "shell/title_window.h"
#include "shell/window_stack.h"

namespace cenke {

class ControllersTest : public QObject {
    Q_OBJECT

    // The windows the calculator would make, and what the controllers asked of it.
    struct Desk {
        Session session;
        KeypadWindow keypad;
        DisplayWindow display;
        TitleWindow title;
        WindowStack stack{
            keypad, display, title,
            WindowStack::Hooks{[] {}, [] {}, [] {}, [] { return false; }, [] { return false; }}};
        std::unique_ptr<SettingsWindow> settings;
        QStringList pressed;
        int windowSounds = 0;

        SettingsWindow* settingsWindow() {
            if (!settings) settings = std::make_unique<SettingsWindow>();
            return settings.get();
        }
    };

    static std::unique_ptr<TapeController> tapeFor(Desk& desk) {
        return std::make_unique<TapeController>(TapeController::Context{
            desk.session, desk.keypad, desk.display, desk.title, desk.stack, QString(),
            [&desk] { ++desk.windowSounds; }, [](LabelSet) {},
            [&desk](const QString& key) { desk.pressed << key; }, [](DeskAction) {}});
    }

  private slots:
    void tapeWindowOpensAndClosesWithoutAStore() {
        Desk desk;
        auto tape = tapeFor(desk);
        tape->openTapeStore();  // no tape folder: nothing is kept
        QVERIFY(tape->tapeWriter() == nullptr);
        QVERIFY(tape->tapeWindow() == nullptr);
        tape->toggleTape();
        QVERIFY(tape->tapeWindow() != nullptr && tape->tapeWindow()->isVisible());
        tape->toggleTape();
        QVERIFY(tape->tapeWindow()->isHidden());
        QCOMPARE(desk.windowSounds, 2);
    }

    void pasteTypesTheNumberKeyByKey() {
        Desk desk;
        auto tape = tapeFor(desk);
        QGuiApplication::clipboard()->setText(QStringLiteral("12"));
        QVERIFY(tape->pasteNumber());
        QCOMPARE(desk.pressed, (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
    }

    void displayMenuHidesCapitalAmountInTheConverter() {
        Desk desk;
        auto tape = tapeFor(desk);
        QMenu* menu = tape->displayMenu();
        QVERIFY(menu->findChild<QAction*>(QStringLiteral("复制大写金额"))->isVisible());
        desk.session.enterConverter();
        menu = tape->displayMenu();
        QVERIFY(!menu->findChild<QAction*>(QStringLiteral("复制大写金额"))->isVisible());
    }

    void converterEntersAndLeaves() {
        Desk desk;
        int refreshes = 0;
        ConverterController converter(
            ConverterController::Context{desk.session, desk.keypad, desk.display, desk.stack,
                                         [&desk] { return desk.settingsWindow(); }, [](LabelSet) {},
                                         [&refreshes] { ++refreshes; }});
        converter.connectPage(*desk.settingsWindow());
        converter.enterConversionMode();
        QVERIFY(desk.session.mode() == DisplayMode::Converter);
        QCOMPARE(desk.settings->currentPage(), int(SettingsWindow::ConversionPage));
        converter.leaveConversionMode();
        QVERIFY(desk.session.mode() == DisplayMode::Calculator);
        QVERIFY(refreshes >= 2);
    }

    // A display made for a start has no out-of-view controls until they are asked for, shown
    // or not; then they are made once, the converter's rows shown, the group marks hidden.
    void aDisplayMakesItsOutOfViewControlsWhenAsked() {
        DisplayWindow display(DisplayWindow::Controls::Later);
        QVERIFY(!display.hasOutOfViewControls());
        display.show();
        QVERIFY(!display.hasOutOfViewControls());
        QVERIFY(display.findChild<LcdLabel*>(QStringLiteral("换算前标签")) == nullptr);
        LcdLabel* before = display.conversionBefore();
        QVERIFY(display.hasOutOfViewControls());
        QCOMPARE(display.findChildren<LcdLabel*>(QStringLiteral("换算前标签")).size(), 1);
        QCOMPARE(display.conversionBefore(), before);
        QVERIFY(before->isVisible());
        QVERIFY(display.targetUnitName()->isVisible());
        for (int k = 1; k <= 6; ++k) QVERIFY(display.mark(k)->isHidden());
        // Asked for through a refresh, as a key's number does.
        DisplayWindow other(DisplayWindow::Controls::Later);
        other.show();
        other.number()->setText(QStringLiteral("1234567"));
        other.refresh(StackVisibility{}, DisplayMode::Calculator);
        QVERIFY(other.hasOutOfViewControls());
        QVERIFY(other.mark(1)->isVisible());
    }

    void shortcutDialogEditsASlotAndCancels() {
        Desk desk;
        ShortcutController shortcuts(ShortcutController::Context{
            desk.session, desk.keypad, [&desk] { return desk.settingsWindow(); },
            [&desk] { return desk.settings.get(); }, [](KeySound) {}});
        shortcuts.showShortcutTexts();  // no side panel yet: nothing to draw
        shortcuts.connectPage(*desk.settingsWindow());
        shortcuts.openShortcutDialog(3);
        QCOMPARE(shortcuts.editedSlot(), 3);
        QVERIFY(shortcuts.shortcutDialog() != nullptr && shortcuts.shortcutDialog()->isVisible());
        shortcuts.cancelShortcut(false);
        QVERIFY(shortcuts.shortcutDialog()->isHidden());
    }
};

}  // namespace cenke

QTEST_MAIN(cenke::ControllersTest)
#include "controllers_widget_test.moc"
