#pragma once

// The key operations behind pressKey, one per key family. Internal to the engine.

#include <string>
#include <string_view>

#include "engine/calc_state.h"
#include "engine/engine_errors.h"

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
void operatorKey(CalcState& s, std::string_view key, ErrorSink& errors);
void equalsKey(CalcState& s, ErrorSink& errors);
void percentKey(CalcState& s, ErrorSink& errors);
void memoryKey(CalcState& s, bool add, ErrorSink& errors);

// The opening of the editing and recall keys: clears the step mark and the captured result, and
// in the fresh state shows "0.". Returns true when the key has nothing more to do.
bool beginKeyAtRest(CalcState& s);

// The keys "a op ＝" and "a op M＋": the waiting operation applied to the running result itself
// (＋ keeps a, － negates it, × squares it, ÷ takes 1/a), with a as the new entry. A zero
// reciprocal is refused (EngineError::ReciprocalOfZero) and clears operandFlag.
void applyOperatorToItself(CalcState& s, ErrorSink& errors);
// No waiting operation and no running result: the next number starts a new calculation.
void startAfresh(CalcState& s);

// Whether number entry and backspace may work on `entry` digit by digit: a keyed number, or the
// easter egg's second point followed by its digits. Anything else (an exponent form, "inf",
// "nan", the author credit) is no keyed text.
bool isEditable(std::string_view entry);

// The Add2 rule's test: an amount without a point is taken as hundredths. A result in exponent
// form ("1e+20") has no point either, but is no keyed amount.
bool keyedWithoutPoint(std::string_view value);

// A divisor in the zero band or no number at all, whatever its text ("0.00", "-0.0", "nan"):
// reported, and left as the keyed "0." that every key already treats as a refused divisor, so
// the key returns to the state after "÷" and no register takes the dividend.
void refuseDivisor(CalcState& s, ErrorSink& errors);

}  // namespace cenke::ops
