// The paper tape beside the stack, kept in the tape file, and the display's number through the
// clipboard.
#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>

#include "app/calculator.h"
#include "shell/capital_copy.h"
#include "tape/clipboard_number.h"
#include "session/desk_controls.h"
#include "display/display_window.h"
#include "keyboard/key_event_codes.h"
#include "display/keypad_window.h"
#include "kit/message_dialog.h"
#include "kit/qt_text.h"
#include "tape/tape_store.h"
#include "shell/tape_window.h"
#include "tape/tape_writer.h"
#include "shell/title_window.h"
#include "session/user_texts.h"
#include "shell/window_stack.h"

namespace cenke {

namespace {

// Keys that reach a window unbound, and the tape hiding and coming back with the stack (the
// display is shown in every view but the tray).
class TapeEvents final : public QObject {
  public:
    explicit TapeEvents(Calculator& calculator) : calculator_(calculator) {}

  protected:
    // Each branch ends in returning false, so the watched window still handles its own event; the
    // filter only makes the tape follow the display. Events of the other windows it is installed
    // on pass through untouched.
    bool eventFilter(QObject* watched, QEvent* event) override {
        TapeWindow* tape = calculator_.tapeWindow();
        if (watched == calculator_.display() && tape != nullptr) {
            if (event->type() == QEvent::Hide && tape->isVisible()) {
                // Set only when the display's hiding takes a visible tape with it. A tape the user
                // had already closed leaves the flag false, so it stays closed when the display
                // comes back.
                shownBeforeHiding_ = true;
                tape->hide();
            } else if (event->type() == QEvent::Show && shownBeforeHiding_) {
                shownBeforeHiding_ = false;
                // Placed before it is shown, since the stack may have moved while the tape was
                // hidden.
                tape->placeBeside(*calculator_.stack());
                tape->show();
            } else if ((event->type() == QEvent::Resize || event->type() == QEvent::Move) &&
                       tape->isVisible()) {
                // The display fits itself to the number without moving the rest of the stack.
                tape->placeBeside(*calculator_.stack());
            }
        }
        return false;
    }

  private:
    Calculator& calculator_;
    bool shownBeforeHiding_ = false;
};

}  // namespace

// Needs the keypad, display, title and stack to exist already. The tape window does not: it is
// made on first use in toggleTape, which installs the same event filter on it.
void Calculator::connectTape() {
    session_.tape().setListener([this](const tape::TapeLine& line) { keepTapeLine(line); });
    tapeEvents_ = std::make_unique<TapeEvents>(*this);
    for (QWidget* window :
         std::initializer_list<QWidget*>{keypad_.get(), display_.get(), title_.get()})
        window->installEventFilter(tapeEvents_.get());
    connect(stack_.get(), &WindowStack::arranged, this, [this] {
        if (tapeWindow_) tapeWindow_->placeBeside(*stack_);
    });
    // With this policy Qt emits customContextMenuRequested instead of opening a menu itself. The
    // signal's position is in the display's own coordinates, hence the mapping to the screen
    // before popup.
    display_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(display_.get(), &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { displayMenu()->popup(display_->mapToGlobal(at)); });
}

// May be called repeatedly: once a writer exists, or when no tape directory is set, it returns at
// once. Without a directory the tape lives in the session alone and nothing is written.
void Calculator::openTapeStore() {
    if (tapeWriter_ || environment_.tapeDirectory.isEmpty()) return;
    tape::TapeStoreOptions options;
    options.syncEachLine = false;  // the writer flushes each batch of lines
    auto store =
        std::make_unique<tape::TapeStore>(environment_.tapeDirectory.toStdString(), options);
    // Only the lines the window can show are read now; the writer checks the rest of the file
    // before its first line, off the keys' path.
    session_.restoreTape(store->open(TapeWindow::kShownLines));
    // The window may have been opened before the store was, so it is filled again with the
    // restored lines.
    if (tapeWindow_) tapeWindow_->showLines(session_.tape().lines());
    tapeWriter_ =
        std::make_unique<tape::TapeWriter>(std::move(store), [this](const std::string& error) {
            // Queued, so the notice runs later from this object's event loop and not inside the
            // writer's callback. The text is copied into the lambda because the error reference
            // need not outlive the call.
            QMetaObject::invokeMethod(
                this, [this, why = qtText(error)] { reportTapeFailure(why); },
                Qt::QueuedConnection);
        });
}

void Calculator::keepTapeLine(const tape::TapeLine& line) {
    openTapeStore();  // a key pressed before the windows were up
    if (tapeWriter_) tapeWriter_->append(line);
    // The window takes the line once the display shows the key (showNewTapeLines).
    if (tapeWindow_) tapeWindowLines_.push_back(line);
}

// Hands the waiting lines to the window in the order they were kept, then empties the queue so
// that a second call adds none of them twice.
void Calculator::showNewTapeLines() {
    if (tapeWindow_) {
        for (const tape::TapeLine& line : tapeWindowLines_) tapeWindow_->appendLine(line);
    }
    tapeWindowLines_.clear();
}

void Calculator::reportTapeFailure(const QString& error) {
    // Told once a run: the calculator goes on, and the window still shows the lines.
    if (tapeFailureReported_) return;
    // Set before the notice is shown, so a further failure delivered while the notice is open is
    // dropped and not stacked on top of it.
    tapeFailureReported_ = true;
    showNotice(qtText(kNoticeTitle), QStringLiteral("纸带文件无法写入！\r\n\r\n") + error, 2);
}

// The first call builds the window and then falls through to the visibility test. A widget that
// was never shown counts as hidden, so that same call also opens it.
void Calculator::toggleTape() {
    playIfOn(KeySound::Window);
    if (!tapeWindow_) {
        tapeWindow_ = std::make_unique<TapeWindow>();
        tapeWindow_->applyRoundRegion({0, 0, TapeWindow::kWidth + 1, 366, 13, 13});
        tapeWindow_->installEventFilter(tapeEvents_.get());
        connect(tapeWindow_.get(), &TapeWindow::closeClicked, this, [this] {
            playIfOn(KeySound::Window);
            tapeWindow_->hide();
        });
        connect(tapeWindow_.get(), &TapeWindow::clearRequested, this, &Calculator::clearTape);
        tapeWindow_->setCorrection(
            [this](const tape::TapeLine& line) { return session_.correctionRefusal(line); },
            [this](const tape::TapeLine& line, const std::string& number) {
                // Labels are redrawn only when the correction was applied; the notice goes back to
                // the window in either case.
                const Session::Correction done = session_.correct(line, number);
                if (done.applied) drawLabels(done.changed);
                // The block goes to the window now: the editor scrolls to it.
                showNewTapeLines();
                return done.notice;
            });
        // Lines are queued only while a window exists, so a new window takes everything kept so
        // far from the session.
        tapeWindow_->showLines(session_.tape().lines());
    }
    if (tapeWindow_->isHidden()) {
        tapeWindow_->placeBeside(*stack_);
        tapeWindow_->show();
    } else {
        tapeWindow_->hide();
    }
    keypad_->focusKeyCapture();
}

void Calculator::clearTape() {
    if (!confirmInSkin(QStringLiteral("清除纸带"),
                       QStringLiteral("清除纸带上的全部内容吗？纸带文件也将清空。"))) {
        return;
    }
    session_.clearTape();
    if (tapeWindow_) tapeWindow_->clearLines();
    if (!environment_.tapeDirectory.isEmpty()) {
        const bool wasOpen = tapeWriter_ != nullptr;
        // The writer must be gone before the file is cleared, or lines still queued could land in
        // the emptied file.
        tapeWriter_.reset();  // every line queued is written first
        tape::TapeStore(environment_.tapeDirectory.toStdString()).clear();
        // Reopened only if it was open before; otherwise the next kept line opens it.
        if (wasOpen) openTapeStore();
    }
    keypad_->focusKeyCapture();
}

void Calculator::copyNumber() {
    const Labels& l = session_.labels();
    QString text;
    if (session_.mode() == DisplayMode::Converter) {
        // With "2.54" and the unit "cm" this gives "2.54 cm"; with an empty unit name, trimming
        // removes the trailing space.
        text = (qtText(tape::copyText(l.conversionAfter)) + QLatin1Char(' ') +
                qtText(l.targetUnitName))
                   .trimmed();
    } else {
        text = qtText(tape::copyText(l.display));
    }
    QGuiApplication::clipboard()->setText(text);
    keypad_->focusKeyCapture();
}

// The clipboard text becomes a list of keys, pressed one after another like the calculator's own.
// On a parse error a notice is shown, no key is pressed and the result is false.
bool Calculator::pasteNumber() {
    const tape::PasteResult paste =
        tape::parsePaste(QGuiApplication::clipboard()->text().toStdString());
    if (!paste.error.empty()) {
        showNotice(qtText(kNoticeTitle), qtText(paste.error), 2);
        keypad_->focusKeyCapture();
        return false;
    }
    for (const std::string& key : paste.keys) pressButton(qtText(key));
    return true;
}

void Calculator::copyCapitalAmount() {
    if (session_.mode() == DisplayMode::Calculator)
        cenke::copyCapitalAmount(session_.labels().display);
    keypad_->focusKeyCapture();
}

// Built once, but the last action's visibility is set on each call, as the mode can change between
// two openings.
QMenu* Calculator::displayMenu() {
    if (!displayMenu_) {
        displayMenu_ = std::make_unique<QMenu>();
        displayMenu_->setObjectName(QStringLiteral("显示菜单"));
        displayMenu_->addAction(QStringLiteral("复制"), this, &Calculator::copyNumber)
            ->setObjectName(QStringLiteral("复制数字"));
        displayMenu_->addAction(QStringLiteral("粘贴"), this, &Calculator::pasteNumber)
            ->setObjectName(QStringLiteral("粘贴数字"));
        displayMenu_
            ->addAction(QStringLiteral("复制大写金额"), this, &Calculator::copyCapitalAmount)
            ->setObjectName(QStringLiteral("复制大写金额"));
    }
    // The converter's rows carry units, not amounts.
    displayMenu_->findChild<QAction*>(QStringLiteral("复制大写金额"))
        ->setVisible(session_.mode() == DisplayMode::Calculator);
    return displayMenu_.get();
}

bool Calculator::handleUnboundKey(const QKeyEvent* event) {
    // Other modifier bits, such as the keypad flag, are masked out so they cannot spoil the exact
    // comparison below. Extra held keys still count: a control bound to Ctrl+T would not run on
    // Ctrl+Shift+T.
    const Qt::KeyboardModifiers held =
        event->modifiers() &
        (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier | Qt::MetaModifier);
    for (const DeskControl& control : kDeskControls) {
        if (control.shortcut.empty()) continue;
        const shortcuts::ParsedShortcut bound = shortcuts::parseShortcutText(control.shortcut, 0);
        const keyboard::QtKeyPress key = keyboard::qtKeyPressFor(bound.keyCode, bound.modifiers);
        if (event->key() == key.key && held == key.modifiers) {
            // The first matching control wins, and true tells the caller that the key was used.
            runDeskAction(control.action);
            return true;
        }
    }
    return false;
}

}  // namespace cenke
