#pragma once

#include <string>
#include <string_view>

#include "engine/calc_state.h"
#include "engine/engine_errors.h"

namespace cenke {

struct KeyInfo;

// Every field back to its initial value; returns "0.".
std::string resetEngine(CalcState& s);

// AC: back to the start, keeping the numerator and the two selectors. Returns "0.".
std::string allClear(CalcState& s);

// CE: like AC, but the memory and the grand total are kept too. Returns "0.".
std::string clearEntry(CalcState& s);

// Runs the key named by `key` (a KeyText, compared byte for byte) and returns the text to
// show. A text that is no key changes nothing and returns the empty text. A division by
// zero is reported to `errors` before the operation goes on.
std::string pressKey(CalcState& s, std::string_view key, ErrorSink& errors);
// The same for a key already found in the key table: a caller that looked the key up once
// does not pay for a second look-up.
std::string pressKey(CalcState& s, const KeyInfo& key, ErrorSink& errors);

// The keys that pressKey knows, in dispatch order.
bool isKeyText(std::string_view key);

// The two-deep record of calculation steps that EX steps back through; run after the
// engine call of the operator, equals and percent keys.
void recordStep(CalcState& s);

// Texts of the symbol label and of the hint label. hintText adds equals and percent
// results to the grand total, so it runs once per key, after symbolText. The symbol comes from a
// fixed set of texts and the hint is written over the one before, so keys make no new text for
// either; each view stays good until the next call of its function.
std::string_view symbolText(CalcState& s);
std::string_view hintText(CalcState& s);
// " G=…" and " M=…" for the totals that hold a value; nothing when neither does.
std::string heldTotalsText(const CalcState& s);

std::string numeratorCaption(const CalcState& s);

// Building blocks shared by the calculating keys. combine returns false when it refused a
// division (see ops::refuseDivisor).
bool combine(CalcState& s, ErrorSink& errors);
void scaleAdd2(CalcState& s, std::string& value);
void adoptOperator(CalcState& s, bool keepPreviousSymbol);

}  // namespace cenke
