#include "app/calculator.h"

#include <unistd.h>

#include <QClipboard>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QSaveFile>
#include <QScreen>
#include <QStandardPaths>
#include <QSystemTrayIcon>
#include <QUrl>

#include "app/after_first_paint.h"
#include "app/converter_controller.h"
#include "app/instance_lock.h"
#include "app/qt_translations.h"
#include "app/shortcut_controller.h"
#include "app/start_cover.h"
#include "app/tape_controller.h"
#include "display/display_window.h"
#include "display/keypad_window.h"
#include "engine/key_button.h"
#include "keyboard/settings_file.h"
#include "kit/message_dialog.h"
#include "kit/native_window.h"
#include "kit/qt_text.h"
#include "session/help_text.h"
#include "session/user_texts.h"
#include "shell/settings_window.h"
#include "shell/sound_player.h"
#include "shell/title_window.h"
#include "shell/window_stack.h"

namespace cenke {

namespace {

// Division by zero: the skinned MessageDialog, or the toolkit's standard box where the
// calculator has always used that one.
class DialogMessages final : public MessageSink {
  public:
    void showMessage(const EngineMessage& m) override {
        const QString title = QString::fromStdString(m.title);
        const QString text = QString::fromStdString(m.text);
        if (m.dialog == DialogKind::Skinned) {
            cenke::showMessage(title, text, 2);
            return;
        }
        QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok);
        box.setObjectName(QStringLiteral("StandardMessageBox"));
        box.exec();
    }
};

}  // namespace

Calculator::Environment Calculator::systemEnvironment() {
    Environment e;
    e.processes = [] { return listProcesses(); };
    e.ownExecutableName = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    e.ownPid = static_cast<long>(::getpid());
    e.ownUid = static_cast<unsigned>(::getuid());
    e.exit = [](int code) { QCoreApplication::exit(code); };
    e.helpDirectory = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    e.lockDirectory = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (e.lockDirectory.isEmpty())
        e.lockDirectory = QDir::temp().filePath(QStringLiteral("cenke-%1").arg(::getuid()));
    e.notificationAreaAvailable = [] { return QSystemTrayIcon::isSystemTrayAvailable(); };
    e.windowManagerAvailable = [] { return windowManagerRunning(); };
    e.settingsPath = keyboard::SettingsFile::defaultPath();
    e.tapeDirectory = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    e.startPicturePath = QDir(QStandardPaths::writableLocation(QStandardPaths::CacheLocation))
                             .filePath(QStringLiteral("start-picture"));
    e.openUrl = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
    return e;
}

Calculator::Calculator(Environment environment)
    : environment_(std::move(environment)),
      messages_(std::make_unique<DialogMessages>()),
      sounds_(std::make_unique<SoundPlayer>()) {}

Calculator::~Calculator() {
    MessageDialog::setAnchor({});
}

bool Calculator::start() {
    if (!environment_.startPicturePath.isEmpty()) {
        // The pictures' connection is made while the windows are made, and the window system
        // takes in their pixels while it maps the windows: showing them then sends it no more
        // than their names.
        startCover_ = std::make_unique<StartCover>(environment_.startPicturePath,
                                                   [this] { return shownLook(); });
        startCover_->send();
    }
    keypad_ = std::make_unique<KeypadWindow>(KeypadWindow::Controls::Later);

    if (anotherCopyHoldsTheCalculator()) {
        showNotice(qtText(kNoticeTitle),
                   QStringLiteral("该程序正在运行中......\r\n\r\n请不要重复运行！"), 2);
        return false;
    }

    display_ = std::make_unique<DisplayWindow>(DisplayWindow::Controls::Later);
    title_ = std::make_unique<TitleWindow>(TitleWindow::Controls::Later);
    stack_ = std::make_unique<WindowStack>(
        *keypad_, *display_, *title_,
        WindowStack::Hooks{[this] { playIfOn(KeySound::Window); }, [this] { refreshDisplay(); },
                           [this] { exitProgram(); }, environment_.notificationAreaAvailable,
                           environment_.windowManagerAvailable});
    converter_ = std::make_unique<ConverterController>(ConverterController::Context{
        session_, *keypad_, *display_, *stack_, [this] { return settings(); },
        [this](LabelSet changed) { drawLabels(changed); }, [this] { refreshDisplay(); }});
    shortcuts_ = std::make_unique<ShortcutController>(ShortcutController::Context{
        session_, *keypad_, [this] { return settings(); }, [this] { return settings_.get(); },
        [this](KeySound sound) { playIfOn(sound); }});
    // Messages open over the calculator's visible windows.
    MessageDialog::setAnchor([this] { return stack_->messageAnchor(); });

    connect(keypad_.get(), &KeypadWindow::keyClicked, this, &Calculator::pressButton);
    connect(keypad_.get(), &KeypadWindow::deskControlClicked, this, &Calculator::runDeskAction);
    connect(keypad_.get(), &KeypadWindow::webPageClicked, this, &Calculator::openWebPage);
    connect(title_.get(), &TitleWindow::closeClicked, this, &Calculator::closeCalculator);
    connect(keypad_.get(), &KeypadWindow::closeRequested, this, &Calculator::closeCalculator);
    // A desktop session that ends asks for the user's data first: keep it as the close
    // button does. The session then ends the program (SIGTERM runs endSession).
    connect(qGuiApp, &QGuiApplication::commitDataRequest, this, [this] { saveSettings(); });

    stack_->setLayoutInProgress(true);
    placeWindows();
    installKeyDispatch();
    // The windows are shown bare: their controls, and the settings, wait until the window system
    // has them to map.
    title_->show();
    display_->show();
    keypad_->show();
    stack_->setLayoutInProgress(false);
    flushWindowSystem();
    if (startCover_) startCover_->sendPixels();
    // The captions and the sound mark the windows first show come from the settings. While the
    // window system maps the windows, the start picture is checked against that look: it then
    // shows the picture at once, long before the windows could have drawn themselves.
    loadSettings();
    if (startCover_ && startCover_->cover({title_.get(), display_.get(), keypad_.get()}))
        flushWindowSystem();
    // The controls are made once the windows are on their way to the screen, showing the
    // picture; they are drawn with the windows' first paint all the same. Then what the session
    // and the settings put on them.
    title_->buildControls();
    display_->buildControls();
    keypad_->buildControls();
    drawLabels(kDisplayLabel | kSymbolLabel | kHintLabel | kRoundingCaption | kDecimalCaption |
               kNumeratorCaption);
    display_->soundIndicator()->setVisible(session_.soundOn());

    makeTape();

    keypad_->activateWindow();
    keypad_->focusKeyCapture();
    afterFirstPaint_ = std::make_unique<AfterFirstPaint>(
        std::initializer_list<QWidget*>{title_.get(), display_.get(), keypad_.get()},
        [this] { finishStart(); });
    return true;
}

void Calculator::finishStart() {
    stack_->rejoinColumn();
    if (startCover_) startCover_->uncover();
    applyLoadedShortcuts();
    // The tray icon before the files: it is the one the user may see.
    stack_->createTrayIcon();
    stack_->showTrayIcon();
    tape_->openTapeStore();
    writeHelpFile();
    // Qt's own texts are needed only by its dialogs, which come later still.
    installQtTranslations();
    if (startCover_) {
        startCover_->keep();
        startCover_.reset();
    }
    startFinished_ = true;
    emit started();
}

bool Calculator::anotherCopyHoldsTheCalculator() {
    // A lock decides between copies started at the same instant, where each would see the
    // other in the process list. Its holder runs; the lock of a copy that ended is free.
    if (QDir().mkpath(environment_.lockDirectory)) {
        instanceLock_ = std::make_unique<InstanceLock>(
            QDir(environment_.lockDirectory).filePath(QStringLiteral("cenke-calc.lock")));
        if (instanceLock_->state() == InstanceLock::State::Taken) return false;
        if (instanceLock_->state() == InstanceLock::State::HeldElsewhere) return true;
        instanceLock_.reset();
    }
    // No lock can be made here (an unwritable runtime folder): the process list decides.
    return anotherCopyRunning(environment_.processes(),
                              environment_.ownExecutableName.toStdString(), environment_.ownPid,
                              environment_.ownUid);
}

void Calculator::placeWindows() {
    // The column is centred on the screen, the keypad at its foot.
    QRect screen(0, 0, 1024, 768);
    if (QScreen* primary = QGuiApplication::primaryScreen()) screen = primary->availableGeometry();
    const int columnHeight = 17 + 53 + keypad_->height();
    keypad_->move(screen.center().x() - keypad_->width() / 2,
                  screen.center().y() - columnHeight / 2 + 17 + 53);
    keypad_->applyRoundRegion({0, -7, keypad_->width() + 1, keypad_->height() + 1, 13, 13});

    display_->setGeometry(keypad_->x(), keypad_->y() - 53, keypad_->width(), 53);
    display_->layoutControls();

    title_->setGeometry(keypad_->x(), display_->y() - 17, keypad_->width(), 17);
    title_->applyRoundRegion({0, 0, title_->width() + 1, title_->height() + 8, 13, 13});
}

SettingsWindow* Calculator::settings() {
    if (!settings_ && stack_) {
        applyLoadedShortcuts();  // the panel's shortcut page shows them
        // Made at first use: the side panel starts hidden, and building it costs start-up time.
        settings_ = std::make_unique<SettingsWindow>();
        settings_->applyRoundRegion({0, 0, 233, 366, 13, 13});
        connect(settings_.get(), &SettingsWindow::closeClicked, this, &Calculator::closeSidePanel);
        connect(settings_.get(), &SettingsWindow::webLinkClicked, this, &Calculator::openWebPage);
        settings_->showHelpFilePath(helpFilePath());
        converter_->connectPage(*settings_);
        shortcuts_->connectPage(*settings_);
        stack_->attachSettings(*settings_);
    }
    return settings_.get();
}

void Calculator::makeTape() {
    tape_ = std::make_unique<TapeController>(TapeController::Context{
        session_, *keypad_, *display_, *title_, *stack_, environment_.tapeDirectory,
        [this] { playIfOn(KeySound::Window); }, [this](LabelSet changed) { drawLabels(changed); },
        [this] { refreshDisplay(); }, [this](const QString& key) { pressButton(key); },
        [this](DeskAction action) { runDeskAction(action); }});
}

void Calculator::playIfOn(KeySound sound) {
    if (session_.soundOn()) sounds_->play(sound);
}

void Calculator::pressButton(const QString& keyText) {
    const std::string key = keyText.toStdString();
    if (!isButtonKey(key)) return;
    // The sound comes first: a division by zero holds the key in a modal dialog.
    if (const auto sound = session_.soundFor(key)) sounds_->play(*sound);
    drawLabels(session_.press(key, *messages_));
    refreshDisplay();
    // The display's changed labels go to the screen now, ahead of whatever else the key
    // changed (the keypad's released button, the tape window's new lines).
    QCoreApplication::sendPostedEvents(display_.get(), QEvent::UpdateRequest);
    if (tape_) tape_->showNewTapeLines();
    keypad_->focusKeyCapture();
}

void Calculator::drawLabels(LabelSet changed) {
    const Labels& l = session_.labels();
    // The keypad's captions wait for its controls while it has none.
    const auto setText = [changed](LabelBit bit, auto* widget, const std::string& text) {
        if ((changed & bit) && widget != nullptr) widget->setText(qtText(text));
    };
    setText(kDisplayLabel, display_->number(), l.display);
    setText(kSymbolLabel, display_->symbol(), l.symbol);
    setText(kHintLabel, display_->hint(), l.hint);
    setText(kRoundingCaption, keypad_->keyButton("5/4"), l.roundingCaption);
    setText(kDecimalCaption, keypad_->keyButton("..."), l.decimalCaption);
    setText(kNumeratorCaption, keypad_->keyButton("x/x"), l.numeratorCaption);
    // The converter's rows are asked for only when their texts change: at start they are made
    // after the windows are shown.
    if (changed & (kConversionBefore | kConversionAfter)) {
        setText(kConversionBefore, display_->conversionBefore(), l.conversionBefore);
        setText(kConversionAfter, display_->conversionAfter(), l.conversionAfter);
    }
    // Unit names shrink their type to fit the name column.
    if (changed & kSourceUnitName)
        DisplayWindow::showUnitName(display_->sourceUnitName(), qtText(l.sourceUnitName));
    if (changed & kTargetUnitName)
        DisplayWindow::showUnitName(display_->targetUnitName(), qtText(l.targetUnitName));
}

QByteArray Calculator::shownLook() const {
    // Beside the windows' frames, what the settings and the session put on them: every label's
    // text and the sound mark.
    return QByteArray::fromStdString(labelsText(session_.labels())) +
           (session_.soundOn() ? "sound on\n" : "sound off\n");
}

void Calculator::refreshDisplay() {
    if (display_) display_->refresh(stack_->visibility(), session_.mode());
}

void Calculator::toggleSound() {
    session_.setSoundOn(!session_.soundOn());
    display_->soundIndicator()->setVisible(session_.soundOn());
    playIfOn(KeySound::Selector);
    keypad_->focusKeyCapture();
}

void Calculator::showSidePanelPage(int page) {
    shortcuts_->closeShortcutDialog();
    playIfOn(KeySound::Window);
    settings();
    if (settings_->isHidden()) {
        stack_->placeSidePanelForOpening();
        settings_->choosePage(page);
        settings_->setTitleText(SettingsWindow::titleFor(page));
        settings_->show();
    } else if (settings_->currentPage() == page) {
        settings_->hide();
    } else {
        settings_->setTitleText(SettingsWindow::titleFor(page));
        settings_->choosePage(page);
    }
    keypad_->focusKeyCapture();
}

void Calculator::settingsButton() {
    showSidePanelPage(SettingsWindow::OptionsPage);
}

void Calculator::aboutButton() {
    showSidePanelPage(SettingsWindow::InformationPage);
}

void Calculator::closeSidePanel() {
    shortcuts_->closeShortcutDialog();
    playIfOn(KeySound::Window);
    if (settings_) settings_->hide();
    converter_->leaveConversionMode();
}

QString Calculator::helpFilePath() const {
    return QDir(environment_.helpDirectory).filePath(QStringLiteral("计算器帮助.html"));
}

void Calculator::writeHelpFile() {
    // Written afresh at every start, in one piece: a reader never sees half a file.
    if (!QDir().mkpath(environment_.helpDirectory)) return;
    QSaveFile file(helpFilePath());
    if (!file.open(QIODevice::WriteOnly)) return;
    const std::string html = helpHtml();
    file.write(html.data(), static_cast<qint64>(html.size()));
    helpWritten_ = file.commit();
}

void Calculator::runDeskAction(DeskAction action) {
    switch (action) {
        case DeskAction::SoundSwitch:
            toggleSound();
            break;
        case DeskAction::Settings:
            settingsButton();
            break;
        case DeskAction::About:
            aboutButton();
            break;
        case DeskAction::Help:
            openHelp();
            break;
        case DeskAction::Tape:
            tape_->toggleTape();
            break;
        case DeskAction::Copy:
            tape_->copyNumber();
            break;
        case DeskAction::Paste:
            tape_->pasteNumber();
            break;
    }
}

void Calculator::openHelp() {
    playIfOn(KeySound::Selector);
    if (!helpWritten_) writeHelpFile();
    if (!helpWritten_) {
        qWarning("cenke-calc: cannot write the help file %s", qPrintable(helpFilePath()));
        showNotice(qtText(kNoticeTitle),
                   QStringLiteral("帮助文件无法写入！\r\n\r\n请检查数据文件夹是否可写。"), 2);
        keypad_->focusKeyCapture();
        return;
    }
    openExternally(QUrl::fromLocalFile(helpFilePath()),
                   QStringLiteral("帮助文件无法自动打开（没有找到打开它的程序）。"
                                  "路径已复制到剪贴板，请手动打开："));
}

void Calculator::openWebPage() {
    const QUrl address(keypad_->webLink()->text());
    if (address.isValid() && !address.isEmpty()) {
        openExternally(address, QStringLiteral("网站无法自动打开（没有找到浏览器）。"
                                               "地址已复制到剪贴板，请在浏览器中打开："));
    }
    keypad_->focusKeyCapture();
}

void Calculator::openExternally(const QUrl& url, const QString& cannotOpen) {
    if (environment_.openUrl && environment_.openUrl(url)) return;
    const QString where = url.isLocalFile() ? url.toLocalFile() : url.toString();
    QGuiApplication::clipboard()->setText(where);
    showNotice(QStringLiteral("提示信息！"), cannotOpen + QStringLiteral("\r\n") + where, 2);
}

void Calculator::closeCalculator() {
    // A failed save has been reported; the program still ends as asked.
    saveSettings();
    exitProgram();
}

void Calculator::endSession() {
    // Ending the desktop session keeps the settings, as the close button does.
    closeCalculator();
}

void Calculator::exitProgram() {
    playIfOn(KeySound::Window);
    if (stack_) stack_->removeTrayIcon();
    environment_.exit(0);
}

}  // namespace cenke
