#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>

namespace cenke::shortcuts {

// Modifier bits of a key press and of a shortcut, as the key-down event reports them.
enum ModifierMask : int { kNoModifier = 0, kCtrl = 1, kShift = 2, kAlt = 4 };

// Windows virtual-key codes of the three modifier keys.
inline constexpr int kShiftKeyCode = 16;
inline constexpr int kCtrlKeyCode = 17;
inline constexpr int kAltKeyCode = 18;

struct KeyName {
    int code;
    std::string_view name;
};

// Names of the keys a shortcut can use, by Windows virtual-key code. Letters are not listed:
// a letter key is named by its capital letter. "Shift", "Ctrl" and "Alt" only name the keys
// while a combination is being captured; shortcut texts never look them up.
inline constexpr auto kKeyNameTable = std::to_array<KeyName>({
    {8, "Back Space"}, {9, "Tab"},          {13, "Enter"},     {16, "Shift"},  {17, "Ctrl"},
    {18, "Alt"},       {19, "Pause Break"}, {20, "Caps Lock"}, {27, "Esc"},    {32, "空格"},
    {33, "Page Up"},   {34, "Page Down"},   {35, "End"},       {36, "Home"},   {37, "←"},
    {38, "↑"},         {39, "→"},           {40, "↓"},         {44, "Screen"}, {45, "Insert"},
    {46, "Delete"},    {48, "0"},           {49, "1"},         {50, "2"},      {51, "3"},
    {52, "4"},         {53, "5"},           {54, "6"},         {55, "7"},      {56, "8"},
    {57, "9"},         {91, "左Win"},       {92, "右Win"},     {93, "菜单"},   {106, "*"},
    {107, "+"},        {112, "F1"},         {113, "F2"},       {114, "F3"},    {115, "F4"},
    {116, "F5"},       {117, "F6"},         {118, "F7"},       {119, "F8"},    {120, "F9"},
    {121, "F10"},      {122, "F11"},        {123, "F12"},      {124, "F13"},   {125, "F14"},
    {126, "F15"},      {127, "F16"},        {128, "F17"},      {129, "F18"},   {130, "F19"},
    {131, "F20"},      {132, "F21"},        {133, "F22"},      {134, "F23"},   {135, "F24"},
    {144, "Num Lock"}, {145, "Scroll"},     {186, ";"},        {187, "="},     {188, ","},
    {189, "-"},        {190, "."},          {191, "/"},        {192, "`"},     {219, "["},
    {220, "\\"},       {221, "]"},          {222, "'"},
});

// The names above that stand for a key of the numeric keypad, and how the shortcut page shows
// them, so that "+" is not taken for the main keyboard's "=" key with Shift.
inline constexpr auto kKeypadKeyNames =
    std::to_array<std::pair<std::string_view, std::string_view>>({
        {"+", "小键盘＋"},
        {"*", "小键盘＊"},
    });

// A stored shortcut text as the shortcut page shows it: the key name of a numeric-keypad key
// says so ("Ctrl＋+" shows "Ctrl＋小键盘＋"); every other text shows as it is stored.
std::string shownShortcutText(std::string_view stored);

// The capture dialog's name array: 322 texts indexed by key code from 1 (index 0 unused),
// holding the table's names at their codes and the empty text everywhere else.
using KeyNameArray = std::array<std::string_view, 323>;
const KeyNameArray& keyNames();

// The capture dialog's look-up. For a code from 1 to 254, sets `capturedKeyName` to the
// capital letter (65 to 90) or to keyNames()[code], possibly empty, and returns the code.
// Any other code leaves `capturedKeyName` as it was and returns 255.
int keyNameOf(int code, std::string& capturedKeyName);

// The code a shortcut text names: a name of the table (except "Shift", "Ctrl" and "Alt"),
// else the value of the text's first byte in the Chinese code page (so "A" gives 65 and "无"
// gives 206), 0 for the empty text.
int keyCodeOfName(std::string_view name);

// The first byte of the UTF-8 text's first character written in the Chinese code page (GBK).
// A character that GBK cannot hold, or a broken UTF-8 sequence, counts as "?" (63), which is
// what the code page's conversion writes for it. 0 for the empty text.
int firstGbkByte(std::string_view utf8);

}  // namespace cenke::shortcuts
