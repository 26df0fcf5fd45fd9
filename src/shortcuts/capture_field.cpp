/*
 * Turns key events into the text of a shortcut being captured. Opening seeds the text, each
 * accepted key event updates the mask of held modifiers and the text with it, and confirming reads
 * the text without changing it. A text that ends in the joiner and a space still waits for its
 * main key.
 */
#include "shortcuts/capture_field.h"

#include "shortcuts/key_names.h"
#include "shortcuts/shortcut_table.h"

namespace cenke::shortcuts {
namespace {

int modifierBitOf(int code) {
    switch (code) {
        case kCtrlKeyCode:
            return kCtrl;
        case kShiftKeyCode:
            return kShift;
        case kAltKeyCode:
            return kAlt;
        default:
            return 0;
    }
}

bool endsWithOpenPrefix(std::string_view text) {
    const std::string tail = std::string(kJoiner) + " ";
    return text.ends_with(tail);
}

constexpr int kAllModifiers = kCtrl | kShift | kAlt;

}  // namespace

void CaptureField::open(std::string_view storedText) {
    text_ = std::string(storedText);
    heldModifiers_ = 0;
}

void CaptureField::keyDown(int code, int modifiers) {
    if (code < 1 || code > 254) return;
    keyNameOf(code, capturedKeyName_);
    if (const int bit = modifierBitOf(code)) {
        heldModifiers_ |= bit;
        text_ = displayPrefix(heldModifiers_);
        return;
    }
    // The event's own mask replaces the tracked one, so a modifier whose key-down never arrived
    // here is still named.
    heldModifiers_ = modifiers & kAllModifiers;
    text_ = displayPrefix(heldModifiers_) + capturedKeyName_;
}

void CaptureField::keyUp(int code) {
    const int bit = modifierBitOf(code);
    if (bit == 0) return;
    heldModifiers_ &= ~bit;
    // A finished combination does not end in the joiner, so letting go of Ctrl after Ctrl and A
    // keeps the text.
    if (!endsWithOpenPrefix(text_)) return;
    text_ = heldModifiers_ != 0 ? displayPrefix(heldModifiers_) : std::string(kNoShortcut);
}

std::optional<std::string> CaptureField::confirmedText() const {
    if (text_.empty()) return std::nullopt;
    return storedFormOf(text_);
}

}  // namespace cenke::shortcuts
