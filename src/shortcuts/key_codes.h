#pragma once

namespace cenke::shortcuts::vk {

// Windows virtual-key codes, the key codes of shortcut texts and of the settings file: one name
// per code, used by every table that maps keys. Main-keyboard digits and letters are their
// ASCII characters, so Digit0 + n and LetterA + n name the rest; the function keys run from F1
// to F1 + kFunctionKeyCount - 1, keypad digits from Keypad0 to Keypad0 + 9.
inline constexpr int Backspace = 8;
inline constexpr int Tab = 9;
inline constexpr int Clear = 12;  // keypad 5 with Num Lock off
inline constexpr int Enter = 13;
inline constexpr int Shift = 16;
inline constexpr int Ctrl = 17;
inline constexpr int Alt = 18;
inline constexpr int Pause = 19;
inline constexpr int CapsLock = 20;
inline constexpr int Escape = 27;
inline constexpr int Space = 32;
inline constexpr int PageUp = 33;
inline constexpr int PageDown = 34;
inline constexpr int End = 35;
inline constexpr int Home = 36;
inline constexpr int Left = 37;
inline constexpr int Up = 38;
inline constexpr int Right = 39;
inline constexpr int Down = 40;
inline constexpr int PrintScreen = 44;
inline constexpr int Insert = 45;
inline constexpr int Delete = 46;
inline constexpr int Digit0 = '0';
inline constexpr int LetterA = 'A';
inline constexpr int LetterZ = 'Z';
inline constexpr int LeftWin = 91;
inline constexpr int RightWin = 92;
inline constexpr int Menu = 93;
inline constexpr int Keypad0 = 96;
inline constexpr int KeypadMultiply = 106;
inline constexpr int KeypadAdd = 107;
inline constexpr int KeypadSubtract = 109;
inline constexpr int KeypadDecimal = 110;
inline constexpr int KeypadDivide = 111;
inline constexpr int F1 = 112;
inline constexpr int kFunctionKeyCount = 24;
inline constexpr int NumLock = 144;
inline constexpr int ScrollLock = 145;
inline constexpr int Semicolon = 186;
inline constexpr int Equals = 187;
inline constexpr int Comma = 188;
inline constexpr int Minus = 189;
inline constexpr int Period = 190;
inline constexpr int Slash = 191;
inline constexpr int Grave = 192;
inline constexpr int LeftBracket = 219;
inline constexpr int Backslash = 220;
inline constexpr int RightBracket = 221;
inline constexpr int Apostrophe = 222;

}  // namespace cenke::shortcuts::vk
