#pragma once

#include <QString>
#include <Qt>
#include <cstdint>

namespace cenke::keyboard {

// A key press as the shortcut table sees it: a Windows virtual-key code (0 for a key that has
// none) and a modifier mask (Ctrl 1, Shift 2, Alt 4).
struct WindowsKeyPress {
    int code = 0;
    int modifiers = 0;

    bool operator==(const WindowsKeyPress&) const = default;
};

// The code and mask Windows would report for the same press on the same keyboard, from a Qt
// key event's key, modifiers, native scan code and native virtual key (X11: keycode and
// keysym) and whether the key is on the numeric keypad.
//
// Keypad keys give their keypad codes (digits 96-105 with Num Lock on, navigation codes with
// it off). Main-keyboard digits and punctuation give the code of the physical key whatever
// Shift makes of it, so Shift+5 is 53 with Shift and not "%"; on X11 the scan code names the
// physical key, elsewhere the US layout's shifted characters lead back to it. Letters give the
// letter the key shows in the user's layout. AltGr is not Alt.
WindowsKeyPress windowsKeyPress(int qtKey, Qt::KeyboardModifiers modifiers,
                                std::uint32_t nativeScanCode, std::uint32_t nativeVirtualKey,
                                bool keypad);

// A Qt key event that windowsKeyPress maps to `code` and `modifiers` without native codes, for
// synthesising presses in tests. `modifiers` holds Qt::KeypadModifier for a keypad key. An
// unknown code gives key 0.
struct QtKeyPress {
    int key = 0;
    Qt::KeyboardModifiers modifiers;
};
QtKeyPress qtKeyPressFor(int code, int modifiers);

// The xdotool key combination ("ctrl+shift+KP_Add") of the same press, for driving the program on an
// X server. Empty for an unknown code.
QString xdotoolKeyFor(int code, int modifiers);

}  // namespace cenke::keyboard
