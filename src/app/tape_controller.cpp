// The paper tape beside the stack, kept in the tape file, and the display's number through the
// clipboard.
#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPoint>

#include "app/tape_controller.h"
#include "display/display_window.h"
#include "display/keypad_window.h"
#include "keyboard/key_event_codes.h"
#include "kit/message_dialog.h"
#include "kit/qt_text.h"
#include "session/desk_controls.h"
#include "session/user_texts.h"
#include "shell/capital_copy.h"
#include "shell/tape_window.h"
#include "shell/title_window.h"
#include "shell/window_stack.h"
#include "tape/clipboard_number.h"
#include "tape/tape_store.h"
#include "tape/tape_writer.h"

namespace cenke {

namespace {

// Keys that reach a window unbound, and the tape hiding and coming back with the stack (the
// display is shown in every view but the tray).
class TapeEvents final : public QObject {
  public:
    TapeEvents(const TapeController& tape, const QWidget& display, WindowStack& stack)
        : tape_(tape), display_(display), stack_(stack) {}

  protected:
    // Installed on several windows but acts for the display alone. The tape window is asked for at
    // each event because it is made late, and false lets the event go on to its window.
    bool eventFilter(QObject* watched, QEvent* event) override {
        TapeWindow* tape = tape_.tapeWindow();
        if (watched == &display_ && tape != nullptr) {
            // Only a tape that was visible is marked to come back; one the user had closed stays
            // closed when the display returns.
            if (event->type() == QEvent::Hide && tape->isVisible()) {
                shownBeforeHiding_ = true;
                tape->hide();
            } else if (event->type() == QEvent::Show && shownBeforeHiding_) {
                shownBeforeHiding_ = false;
                tape->placeBeside(stack_);
                tape->show();
            } else if ((event->type() == QEvent::Resize || event->type() == QEvent::Move) &&
                       tape->isVisible()) {
                // The display fits itself to the number without moving the rest of the stack.
                tape->placeBeside(stack_);
            }
        }
        return false;
    }

  private:
    const TapeController& tape_;
    const QWidget& display_;
    WindowStack& stack_;
    // True from the moment the display's hiding takes a visible tape with it until the display is
    // shown again.
    bool shownBeforeHiding_ = false;
};

}  // namespace

// Hooks the tape to its surroundings: new lines come from the session through the listener, while
// the event filter and the stack's signal keep the window beside the stack. The tape window, the
// writer and the menu are made later, when first needed.
TapeController::TapeController(Context context) : context_(std::move(context)) {
    context_.session.tape().setListener([this](const tape::TapeLine& line) { keepTapeLine(line); });
    tapeEvents_ = std::make_unique<TapeEvents>(*this, context_.display, context_.stack);
    for (QWidget* window :
         std::initializer_list<QWidget*>{&context_.keypad, &context_.display, &context_.title})
        window->installEventFilter(tapeEvents_.get());
    connect(&context_.stack, &WindowStack::arranged, this, [this] {
        if (tapeWindow_) tapeWindow_->placeBeside(context_.stack);
    });
    context_.display.setContextMenuPolicy(Qt::CustomContextMenu);
    connect(&context_.display, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { displayMenu()->popup(context_.display.mapToGlobal(at)); });
}

TapeController::~TapeController() {
    // The listener holds this controller's address; left in place, the next tape line would call
    // into a destroyed object.
    context_.session.tape().setListener({});
}

// May be called repeatedly: once a writer exists it does nothing. An empty directory means that no
// file is kept, and the tape then lives in the session and the window only.
void TapeController::openTapeStore() {
    if (tapeWriter_ || context_.tapeDirectory.isEmpty()) return;
    tape::TapeStoreOptions options;
    options.syncEachLine = false;  // the writer flushes each batch of lines
    auto store = std::make_unique<tape::TapeStore>(context_.tapeDirectory.toStdString(), options);
    // Only the lines the window can show are read now; the writer checks the rest of the file
    // before its first line, off the keys' path.
    context_.session.restoreTape(store->open(TapeWindow::kShownLines));
    // A window opened before the file was read gets its lines anew, now with the restored ones.
    if (tapeWindow_) tapeWindow_->showLines(context_.session.tape().lines());
    tapeWriter_ =
        std::make_unique<tape::TapeWriter>(std::move(store), [this](const std::string& error) {
            // Queued, so the notice opens from this object's event loop and not inside the
            // writer's callback. The text is converted and copied into the call first, and a call
            // still waiting when the controller is destroyed is dropped.
            QMetaObject::invokeMethod(
                this, [this, why = qtText(error)] { reportTapeFailure(why); },
                Qt::QueuedConnection);
        });
}

// Each line goes two ways: to the writer at once, and to a waiting list for the window. Without a
// window nothing is listed, because toggleTape() fills a new one from the session's whole tape.
void TapeController::keepTapeLine(const tape::TapeLine& line) {
    openTapeStore();  // a key pressed before the windows were up
    if (tapeWriter_) tapeWriter_->append(line);
    // The window takes the line once the display shows the key (showNewTapeLines).
    if (tapeWindow_) tapeWindowLines_.push_back(line);
}

void TapeController::showNewTapeLines() {
    if (tapeWindow_) {
        for (const tape::TapeLine& line : tapeWindowLines_) tapeWindow_->appendLine(line);
    }
    tapeWindowLines_.clear();
}

void TapeController::reportTapeFailure(const QString& error) {
    // Told once a run: the calculator goes on, and the window still shows the lines.
    if (tapeFailureReported_) return;
    // Set before the notice opens, so that another failure arriving while it is on the screen is
    // already ignored.
    tapeFailureReported_ = true;
    showNotice(qtText(kNoticeTitle), QStringLiteral("纸带文件无法写入！\r\n\r\n") + error, 2);
}

void TapeController::toggleTape() {
    context_.playWindowSound();
    if (!tapeWindow_) {
        tapeWindow_ = std::make_unique<TapeWindow>();
        tapeWindow_->applyRoundRegion({0, 0, TapeWindow::kWidth + 1, 366, 13, 13});
        tapeWindow_->installEventFilter(tapeEvents_.get());
        connect(tapeWindow_.get(), &TapeWindow::closeClicked, this, [this] {
            context_.playWindowSound();
            tapeWindow_->hide();
        });
        connect(tapeWindow_.get(), &TapeWindow::clearRequested, this, &TapeController::clearTape);
        tapeWindow_->setCorrection(
            [this](const tape::TapeLine& line) { return context_.session.correctionRefusal(line); },
            [this](const tape::TapeLine& line, const std::string& number) {
                const Session::Correction done = context_.session.correct(line, number);
                // The display shows the corrected result as a key would: fitted to it.
                if (done.applied) {
                    context_.drawLabels(done.changed);
                    context_.refreshDisplay();
                }
                // The block goes to the window now: the editor scrolls to it.
                showNewTapeLines();
                return done.notice;
            });
        tapeWindow_->showLines(context_.session.tape().lines());
    }
    if (tapeWindow_->isHidden()) {
        tapeWindow_->placeBeside(context_.stack);
        tapeWindow_->show();
    } else {
        tapeWindow_->hide();
    }
    context_.keypad.focusKeyCapture();
}

// Empties the session's tape, the window and the file, in that order, once the user has agreed; a
// refusal leaves all three as they are.
void TapeController::clearTape() {
    if (!confirmInSkin(QStringLiteral("清除纸带"),
                       QStringLiteral("清除纸带上的全部内容吗？纸带文件也将清空。"))) {
        return;
    }
    context_.session.clearTape();
    if (tapeWindow_) tapeWindow_->clearLines();
    if (!context_.tapeDirectory.isEmpty()) {
        // Remembered because the writer is closed for the clearing; it is opened again only if
        // there was one, otherwise the next tape line opens it.
        const bool wasOpen = tapeWriter_ != nullptr;
        tapeWriter_.reset();  // every line queued is written first
        // The writer owned its store, so a short-lived one empties the file here. It is gone
        // before openTapeStore() makes the next.
        tape::TapeStore(context_.tapeDirectory.toStdString()).clear();
        if (wasOpen) openTapeStore();
    }
    context_.keypad.focusKeyCapture();
}

void TapeController::copyNumber() {
    const Labels& l = context_.session.labels();
    QString text;
    if (context_.session.mode() == DisplayMode::Converter) {
        // The unit follows the converted value: "2.54" and "cm" give "2.54 cm". With an empty unit
        // name the trailing space is trimmed away.
        text = (qtText(tape::copyText(l.conversionAfter)) + QLatin1Char(' ') +
                qtText(l.targetUnitName))
                   .trimmed();
    } else {
        text = qtText(tape::copyText(l.display));
    }
    QGuiApplication::clipboard()->setText(text);
    context_.keypad.focusKeyCapture();
}

// The clipboard text is turned into a list of keys before the first one is pressed, so text that
// cannot be read leaves the calculation untouched. The keys then take the same way as pressed
// buttons. Returns false only after a notice.
bool TapeController::pasteNumber() {
    const tape::PasteResult paste =
        tape::parsePaste(QGuiApplication::clipboard()->text().toStdString());
    if (!paste.error.empty()) {
        showNotice(qtText(kNoticeTitle), qtText(paste.error), 2);
        context_.keypad.focusKeyCapture();
        return false;
    }
    for (const std::string& key : paste.keys) context_.pressButton(qtText(key));
    return true;
}

void TapeController::copyCapitalAmount() {
    // The cenke:: prefix is needed: inside the class the bare name means this member, which hides
    // the free function and takes no argument.
    if (context_.session.mode() == DisplayMode::Calculator)
        cenke::copyCapitalAmount(context_.session.labels().display);
    context_.keypad.focusKeyCapture();
}

// The menu is built once, but the visibility of its last entry is set at each call, since the mode
// may have changed in between.
QMenu* TapeController::displayMenu() {
    if (!displayMenu_) {
        displayMenu_ = std::make_unique<QMenu>();
        displayMenu_->setObjectName(QStringLiteral("显示菜单"));
        displayMenu_->addAction(QStringLiteral("复制"), this, &TapeController::copyNumber)
            ->setObjectName(QStringLiteral("复制数字"));
        displayMenu_->addAction(QStringLiteral("粘贴"), this, &TapeController::pasteNumber)
            ->setObjectName(QStringLiteral("粘贴数字"));
        // The object name set here is how the lookup below finds the entry, so the two must change
        // together.
        displayMenu_
            ->addAction(QStringLiteral("复制大写金额"), this, &TapeController::copyCapitalAmount)
            ->setObjectName(QStringLiteral("复制大写金额"));
    }
    // The converter's rows carry units, not amounts.
    displayMenu_->findChild<QAction*>(QStringLiteral("复制大写金额"))
        ->setVisible(context_.session.mode() == DisplayMode::Calculator);
    return displayMenu_.get();
}

bool TapeController::handleUnboundKey(const QKeyEvent* event) {
    // Other modifier bits are dropped, such as the one Qt sets for the numeric pad: Ctrl with a
    // key of that pad counts as Ctrl alone.
    const Qt::KeyboardModifiers held =
        event->modifiers() &
        (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier | Qt::MetaModifier);
    for (const DeskControl& control : kDeskControls) {
        if (control.shortcut.empty()) continue;
        const shortcuts::ParsedShortcut bound = shortcuts::parseShortcutText(control.shortcut, 0);
        const keyboard::QtKeyPress key = keyboard::qtKeyPressFor(bound.keyCode, bound.modifiers);
        // The modifiers must match exactly: a control bound to Ctrl+C does not answer
        // Ctrl+Shift+C. The first match in the table's order wins and ends the search.
        if (event->key() == key.key && held == key.modifiers) {
            context_.runDeskAction(control.action);
            return true;
        }
    }
    // Tells the caller that no desk control claimed the key.
    return false;
}

}  // namespace cenke
