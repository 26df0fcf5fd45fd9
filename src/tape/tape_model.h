#pragma once

// The paper tape, derived from the engine: after every key the caller hands over the key
// text, the engine state before and after the key, the messages the key raised and the text
// it showed, and the tape prints what a printing desk calculator prints for that key (the
// markers and the layout are described in tape_line.h). Printed lines are never changed
// afterwards: a step taken back by EX is printed as a line of its own.
//
// The desktop program and the key-replay tool feed the same model, so they print the same
// lines.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/calc_state.h"
#include "engine/key_table.h"
#include "tape/line_batch.h"
#include "tape/line_ring.h"
#include "tape/tape_line.h"

namespace cenke::tape {

// What the tape reads of the engine state before a key: the marks that tell what the key
// took, and the registers a line may print. A caller keeps these fields, not the whole
// state, and the tape can read no other.
struct StateBefore {
    LastAction lastAction = LastAction::Start;
    SubAction subAction = SubAction::None;
    PendingOp pendingOp = PendingOp::None;
    bool loadAccumulator = true;
    ExStep exStep = ExStep::Idle;
    std::string displayText;
    std::string entry;
    std::string accumulator;
    std::string memory;
    std::string grandTotal;

    // Takes the fields from `s`, reusing the room the texts already have.
    void capture(const CalcState& s);
    // The same, but of the texts only those that the lines of `family` read; the others are
    // left empty.
    void capture(const CalcState& s, KeyFamily family);
};

struct KeyEvent {
    const KeyInfo& key;  // the key's row of the key table (a KeyText, AC or CE)
    const StateBefore& before;
    const CalcState& after;
    const std::vector<std::string>& messages;  // the texts of the messages the key raised
    std::string_view display;                  // the text the key showed
    // The number the key takes (if any) was typed by the user's own keys: its line is
    // marked as a keyed number, which a correction can change.
    bool typedNumber = false;
    // Whether the key changed any field of the state. Only AC and CE read it: with nothing
    // to clear they print nothing, as the tape already shows the clear. For other keys a
    // caller may leave it as it is.
    bool changedState = true;
};

// The lines one key prints, oldest first, each stamped with `time`, added to the end of
// `lines`, whose room is used again; returns how many. Most keys print nothing.
std::size_t appendLinesForKey(const KeyEvent& event, std::string_view time, LineBatch& lines);

// Whether the key can print a line at all: the digits and the point never do, so their
// presses need no state to compare with.
bool mayPrintLines(KeyFamily family);

// The current local time as "2026-12-13T21:15:03+08:00", written over `stamp`: once the
// stamp has its room, a line's time costs no allocation.
void stampLocalTime(std::string& stamp);

// How many of the newest lines the tape keeps in memory: as many as its window shows and a
// start reads back (its file keeps them all). A line out of view can no longer be corrected,
// so holding more would only cost memory and, for each line printed, a slot gone cold.
inline constexpr std::size_t kLinesHeld = 1000;

class TapeModel {
  public:
    // Writes the current time, as stampLocalTime does, over its argument.
    using Clock = std::function<void(std::string&)>;
    using Listener = std::function<void(const TapeLine&)>;

    // Keeps the newest `capacity` lines in memory (the store keeps them all).
    explicit TapeModel(Clock clock = stampLocalTime, std::size_t capacity = kLinesHeld);

    // Called with each new line as it is printed, e.g. to append it to a TapeStore.
    void setListener(Listener listener) { listener_ = std::move(listener); }

    // Prints the lines for one key and returns how many were printed.
    std::size_t feed(const KeyEvent& event);
    // Prints lines made elsewhere (a key's lines, annotated; a correction block), stamping each
    // with the time, and returns how many. They are moved out and `lines` is left empty, its
    // room kept for the next key's. `dropped` is called with each line the tape lets go from
    // memory to make room for them, before it goes.
    std::size_t printFrom(LineBatch& lines, const Listener& dropped = {});

    // Lines loaded from a store at start, placed before any line printed since.
    void restore(std::vector<TapeLine> lines);

    // Forgets every line held in memory (the user cleared the tape); the listener stays.
    void clear() { lines_.clear(); }

    const LineRing& lines() const { return lines_; }
    std::vector<TapeLine> snapshot() const { return {lines_.begin(), lines_.end()}; }

  private:
    Clock clock_;
    Listener listener_;
    LineRing lines_;
};

// A clock that always gives `stamp`, for printing at a set time (the tests do).
TapeModel::Clock fixedClock(std::string stamp);

}  // namespace cenke::tape
