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
        // Members are initialised in declaration order, so the three windows must stay declared
        // above the stack that is built from them.
        WindowStack stack{
            keypad, display, title,
            WindowStack::Hooks{[] {}, [] {}, [] {}, [] { return false; }, [] { return false; }}};
        std::unique_ptr<SettingsWindow> settings;
        QStringList pressed;
        int windowSounds = 0;

        // Makes the panel on the first call and returns the same one afterwards; Desk keeps
        // ownership. Until that call desk.settings is null.
        SettingsWindow* settingsWindow() {
            if (!settings) settings = std::make_unique<SettingsWindow>();
            return settings.get();
        }
    };

    static std::unique_ptr<TapeController> tapeFor(Desk& desk) {
        return std::make_unique<TapeController>(TapeController::Context{
            desk.session, desk.keypad, desk.display, desk.title, desk.stack, QString(),
            [&desk] { ++desk.windowSounds; }, [](LabelSet) {}, [] {},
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
        // The second toggle hides the window without deleting it, so the pointer can still be
        // asked. Opening and closing together make the two sounds counted below.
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
        // QAction::isVisible is the action's own setting, so the menu need not be popped up to
        // check it.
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
        // A lower bound: entering and leaving may refresh more than once.
        QVERIFY(refreshes >= 2);
    }

    // A display made for a start has no controls until they are asked for, shown or not; then
    // they are made once, placed as the display was laid out before, the labels and the
    // converter's rows shown, the group marks and the sound mark hidden.
    void aDisplayMakesItsControlsWhenAsked() {
        DisplayWindow display(DisplayWindow::Controls::Later);
        QVERIFY(!display.hasControls());
        display.resize(232, 53);
        display.layoutControls();
        display.show();
        QVERIFY(!display.hasControls());
        QVERIFY(display.findChildren<QWidget*>().isEmpty());
        LcdLabel* before = display.conversionBefore();
        QVERIFY(display.hasControls());
        QCOMPARE(display.findChildren<LcdLabel*>(QStringLiteral("换算前标签")).size(), 1);
        QCOMPARE(display.conversionBefore(), before);
        QVERIFY(before->isVisible());
        QVERIFY(display.targetUnitName()->isVisible());
        for (QWidget* label :
             {static_cast<QWidget*>(display.number()), static_cast<QWidget*>(display.symbol()),
              static_cast<QWidget*>(display.hint())})
            QVERIFY(label->isVisible());
        QCOMPARE(display.number()->geometry(), QRect(0, 0, 232, 40));
        QCOMPARE(display.hint()->geometry(), QRect(33, 41, 232 - 45, 12));
        QVERIFY(display.soundIndicator()->isHidden());
        for (int k = 1; k <= 6; ++k) QVERIFY(display.mark(k)->isHidden());
        // Asked for through a refresh, as a key's number does.
        DisplayWindow other(DisplayWindow::Controls::Later);
        other.show();
        other.refresh(StackVisibility{}, DisplayMode::Calculator);
        QVERIFY(other.hasControls());
        other.number()->setText(QStringLiteral("1234567"));
        other.refresh(StackVisibility{}, DisplayMode::Calculator);
        QVERIFY(other.mark(1)->isVisible());
    }

    // The caption strip made for a start: its caption and buttons made once when asked, and
    // shown in the shown strip.
    void aCaptionStripMakesItsControlsWhenAsked() {
        TitleWindow title(TitleWindow::Controls::Later);
        title.show();
        QVERIFY(!title.hasControls());
        QVERIFY(title.findChildren<QWidget*>().isEmpty());
        title.buildControls();
        title.buildControls();
        QCOMPARE(title.findChildren<QLabel*>(QStringLiteral("标题")).size(), 1);
        QVERIFY(title.titleLabel()->isVisible());
        const auto buttons = title.findChildren<SkinButton*>();
        QCOMPARE(buttons.size(), 3);
        for (SkinButton* button : buttons) QVERIFY(button->isVisible());
        QSignalSpy closed(&title, &TitleWindow::closeClicked);
        title.findChild<SkinButton*>(QStringLiteral("关闭计算器"))->click();
        QCOMPARE(closed.size(), 1);
    }

    void shortcutDialogEditsASlotAndCancels() {
        Desk desk;
        // The two panel callbacks differ: the first creates the panel when needed, the second
        // returns what exists, which may be null. So showShortcutTexts has to run before
        // connectPage, whose argument creates the panel.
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
