// The paper tape beside the stack, kept in the tape file, and the display's number through the
// clipboard.
#include <QClipboard>
#include <QEvent>
#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QTimer>

#include "app/calculator.h"
#include "shell/capital_copy.h"
#include "tape/clipboard_number.h"
#include "display/display_window.h"
#include "display/keypad_window.h"
#include "kit/message_dialog.h"
#include "tape/tape_store.h"
#include "shell/tape_window.h"
#include "tape/tape_writer.h"
#include "shell/title_window.h"
#include "shell/window_stack.h"

namespace cenke {

namespace {

QString qt(const std::string& text) {
    return QString::fromStdString(text);
}

// Keys that reach a window unbound, and the tape hiding and coming back with the stack (the
// display is shown in every view but the tray).
class TapeEvents final : public QObject {
  public:
    explicit TapeEvents(Calculator& calculator) : calculator_(calculator) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched == calculator_.keypad() && !painted_) {
            // The keypad is on the screen: the tape file is read from the next turn of the loop.
            painted_ = true;
            QTimer::singleShot(0, &calculator_, &Calculator::openTapeStore);
        }
        TapeWindow* tape = calculator_.tapeWindow();
        if (watched == calculator_.display() && tape != nullptr) {
            if (event->type() == QEvent::Hide && tape->isVisible()) {
                shownBeforeHiding_ = true;
                tape->hide();
            } else if (event->type() == QEvent::Show && shownBeforeHiding_) {
                shownBeforeHiding_ = false;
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
    bool painted_ = false;
};

}  // namespace

void Calculator::connectTape() {
    session_.tape().setListener([this](const tape::TapeLine& line) { keepTapeLine(line); });
    tapeEvents_ = std::make_unique<TapeEvents>(*this);
    for (QWidget* window :
         std::initializer_list<QWidget*>{keypad_.get(), display_.get(), title_.get()})
        window->installEventFilter(tapeEvents_.get());
    connect(keypad_.get(), &KeypadWindow::tapeClicked, this, &Calculator::toggleTape);
    connect(stack_.get(), &WindowStack::arranged, this, [this] {
        if (tapeWindow_) tapeWindow_->placeBeside(*stack_);
    });
    display_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(display_.get(), &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { displayMenu()->popup(display_->mapToGlobal(at)); });
}

void Calculator::openTapeStore() {
    if (tapeWriter_ || environment_.tapeDirectory.isEmpty()) return;
    tape::TapeStoreOptions options;
    options.syncEachLine = false;  // the writer flushes each batch of lines
    auto store =
        std::make_unique<tape::TapeStore>(environment_.tapeDirectory.toStdString(), options);
    // Only the lines the window can show are read now; the writer checks the rest of the file
    // before its first line, off the keys' path.
    session_.tape().restore(store->open(TapeWindow::kShownLines));
    if (tapeWindow_) tapeWindow_->showLines(session_.tape().lines());
    tapeWriter_ =
        std::make_unique<tape::TapeWriter>(std::move(store), [this](const std::string& error) {
            QMetaObject::invokeMethod(
                this, [this, why = qt(error)] { reportTapeFailure(why); }, Qt::QueuedConnection);
        });
}

void Calculator::keepTapeLine(const tape::TapeLine& line) {
    openTapeStore();  // a key pressed before the first turn of the event loop
    if (tapeWriter_) tapeWriter_->append(line);
    if (tapeWindow_) tapeWindow_->appendLine(line);
}

void Calculator::reportTapeFailure(const QString& error) {
    // Told once a run: the calculator goes on, and the window still shows the lines.
    if (tapeFailureReported_) return;
    tapeFailureReported_ = true;
    showNotice(QStringLiteral("提示信息！"), QStringLiteral("纸带文件无法写入！\r\n\r\n") + error,
               2);
}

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
    session_.tape().clear();
    if (tapeWindow_) tapeWindow_->clearLines();
    if (!environment_.tapeDirectory.isEmpty()) {
        const bool wasOpen = tapeWriter_ != nullptr;
        tapeWriter_.reset();  // every line queued is written first
        // A fresh file begins; the cleared lines stay beside it as "<name>.cleared" until the
        // next clear, so that a clear made by mistake can still be undone by hand.
        const tape::TapeStore names(environment_.tapeDirectory.toStdString());
        for (const auto& path : {names.filePath(), names.rotatedPath()}) {
            const QString from = qt(path.string());
            const QString to = from + QStringLiteral(".cleared");
            if (!QFile::exists(from)) continue;
            QFile::remove(to);
            if (!QFile::rename(from, to)) QFile::remove(from);
        }
        if (wasOpen) openTapeStore();
    }
    keypad_->focusKeyCapture();
}

void Calculator::copyNumber() {
    const Labels& l = session_.labels();
    QString text;
    if (session_.mode() == DisplayMode::Converter) {
        text = (qt(tape::copyText(l.conversionAfter)) + QLatin1Char(' ') + qt(l.targetUnitName))
                   .trimmed();
    } else {
        text = qt(tape::copyText(l.display));
    }
    QGuiApplication::clipboard()->setText(text);
    keypad_->focusKeyCapture();
}

bool Calculator::pasteNumber() {
    const tape::PasteResult paste =
        tape::parsePaste(QGuiApplication::clipboard()->text().toStdString());
    if (!paste.error.empty()) {
        showNotice(QStringLiteral("提示信息！"), qt(paste.error), 2);
        keypad_->focusKeyCapture();
        return false;
    }
    for (const std::string& key : paste.keys) pressButton(qt(key));
    return true;
}

void Calculator::copyCapitalAmount() {
    if (session_.mode() == DisplayMode::Calculator)
        cenke::copyCapitalAmount(session_.labels().display);
    keypad_->focusKeyCapture();
}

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
    const struct {
        int key;
        Qt::KeyboardModifiers modifiers;
        std::function<void()> run;
    } keys[] = {
        {Qt::Key_T, Qt::ControlModifier, [this] { toggleTape(); }},
        {Qt::Key_Insert, Qt::ControlModifier, [this] { copyNumber(); }},
        {Qt::Key_Insert, Qt::ShiftModifier, [this] { pasteNumber(); }},
    };
    const Qt::KeyboardModifiers held =
        event->modifiers() &
        (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier | Qt::MetaModifier);
    for (const auto& k : keys) {
        if (event->key() == k.key && held == k.modifiers) {
            k.run();
            return true;
        }
    }
    return false;
}

}  // namespace cenke
