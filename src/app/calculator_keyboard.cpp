// The keyboard: a key pressed in any of the calculator's windows runs the keys its shortcut
// binds, as if the hidden key-capture button held the focus.
#include <QApplication>
#include <QKeyEvent>

#include "app/calculator.h"
#include "app/tape_controller.h"
#include "display/display_window.h"
#include "display/keypad_window.h"
#include "keyboard/key_event_codes.h"
#include "kit/qt_text.h"
#include "shell/settings_window.h"
#include "shell/tape_window.h"
#include "shell/title_window.h"
#include "shortcuts/typed_keys.h"

namespace cenke {

namespace {

// Watches the application's key presses and takes those sent to a widget of the calculator's
// own windows (caption strip, display, keypad, side panel). The capture dialog and the
// toolkit's own windows (menus, message boxes) keep theirs.
class KeyDispatchFilter final : public QObject {
  public:
    explicit KeyDispatchFilter(Calculator& calculator) : calculator_(calculator) {
        qApp->installEventFilter(this);
    }
    ~KeyDispatchFilter() override { qApp->removeEventFilter(this); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
        const QWidget* window = static_cast<QWidget*>(watched)->window();
        if (!isCalculatorWindow(window)) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        // The tape's correction editor, and Enter or F2 on a line chosen there, are the tape's.
        if (window != nullptr && window == tapeWindow() && tapeWindow()->takesKey(key->key()))
            return false;
        // A held key repeats: each repeat runs its key again.
        const keyboard::WindowsKeyPress press = keyboard::windowsKeyPress(
            key->key(), key->modifiers(), key->nativeScanCode(), key->nativeVirtualKey(),
            key->modifiers().testFlag(Qt::KeypadModifier));
        // Keys of their own (the tape, the clipboard), then the character the key types, run
        // only when no shortcut took the key.
        if (!calculator_.dispatchShortcut(press.code, press.modifiers) &&
            !calculator_.tape()->handleUnboundKey(key)) {
            calculator_.runTypedCharacter(key);
        }
        event->accept();
        return true;
    }

  private:
    TapeWindow* tapeWindow() const {
        return calculator_.tape() != nullptr ? calculator_.tape()->tapeWindow() : nullptr;
    }
    bool isCalculatorWindow(const QWidget* window) const {
        return window == calculator_.keypad() || window == calculator_.display() ||
               window == calculator_.title() || (window != nullptr && window == tapeWindow()) ||
               (window != nullptr && window == calculator_.settingsIfMade());
    }

    Calculator& calculator_;
};

}  // namespace

void Calculator::installKeyDispatch() {
    keyDispatch_ = std::make_unique<KeyDispatchFilter>(*this);
}

bool Calculator::dispatchShortcut(int keyCode, int modifiers) {
    applyLoadedShortcuts();  // a key typed before the first paint
    // The slots are looked up before any key runs: a key's own dialog must not change them.
    const auto bound = session_.shortcutsFor(keyCode, modifiers);
    for (const shortcuts::ShortcutSlotInfo* slot : bound) {
        if (slot->action == shortcuts::SlotAction::Help) {
            openHelp();
        } else {
            pressButton(qtText(slot->key));
        }
    }
    keypad_->focusKeyCapture();
    return !bound.empty();
}

bool Calculator::runTypedCharacter(const QKeyEvent* event) {
    // Ctrl and Alt make a key a command, not a character; Shift is how some characters are typed.
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const QByteArray text = event->text().toUtf8();
    const auto key = shortcuts::typedKeyFor(std::string_view(text.constData(), text.size()));
    if (!key) return false;
    pressButton(QString::fromUtf8(key->data(), static_cast<qsizetype>(key->size())));
    return true;
}

}  // namespace cenke
