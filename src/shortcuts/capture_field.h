#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace cenke::shortcuts {

// The text of the shortcut capture field as keys go down and up. Modifiers show as a prefix in
// display form ("Ctrl ＋ Shift ＋ "), always in the order Ctrl, Shift, Alt, naming exactly the
// modifiers held, whatever order they went down or come up in and however often a held key
// repeats. A main key completes the combination with its name; one without a name leaves only
// the prefix (or the empty text). Releasing the last modifier before any main key gives "无".
class CaptureField {
  public:
    // The field shows the slot's current shortcut text; no modifier counts as held.
    void open(std::string_view storedText);

    // A key went down: its Windows key code, and the modifier mask the event reports (used for
    // a main key, so that the text names the combination the dispatcher will see). Codes
    // outside 1 to 254 (keys without a code) change nothing.
    void keyDown(int code, int modifiers);

    // A key came up.
    void keyUp(int code);

    const std::string& text() const { return text_; }
    const std::string& capturedKeyName() const { return capturedKeyName_; }

    // What OK stores: nothing when the field is empty (the dialog stays open), else the text in
    // stored form.
    std::optional<std::string> confirmedText() const;

  private:
    std::string text_;
    std::string capturedKeyName_;
    int heldModifiers_ = 0;
};

}  // namespace cenke::shortcuts
