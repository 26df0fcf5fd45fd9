#pragma once

// The key operations behind pressKey, one per key family. Internal to the engine.

#include <string>
#include <string_view>

#include "calc_state.h"
#include "messages.h"

namespace cenke::ops {

void numberEntry(CalcState& s, std::string_view key);
void backspace(CalcState& s);
void changeSign(CalcState& s);
void squareRoot(CalcState& s);
void fraction(CalcState& s);
void nextNumerator(CalcState& s);
void recallGrandTotal(CalcState& s);
void recallMemory(CalcState& s);
void stepBackOrForward(CalcState& s);
void nextRoundingMode(CalcState& s);
void nextDecimalSetting(CalcState& s);
void operatorKey(CalcState& s, std::string_view key, MessageSink& messages);
void equalsKey(CalcState& s, MessageSink& messages);
void percentKey(CalcState& s, MessageSink& messages);
void memoryKey(CalcState& s, bool add, MessageSink& messages);

// Operator code of "＋" "－" "×" "÷" (1..4), 0 for any other text.
int operatorCode(std::string_view symbol);

// Reports the refused division through the skinned dialog or the standard box.
void reportDivideByZero(MessageSink& messages, DialogKind dialog);

}  // namespace cenke::ops
