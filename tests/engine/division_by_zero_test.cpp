/*
 * Checks that a refused division is reported exactly once, with the right dialog, and without harm
 * to the calculation. The engine passes an EngineError to an ErrorSink while the key is still
 * being handled, and messageFor turns that kind into title, text and dialog. The replay tests look
 * at the finished messages; two others press keys directly to watch the sink.
 */
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "key_sequence.h"

namespace cenke::testing {
namespace {

struct ZeroCase {
    const char* keys;
    DialogKind dialog;
};

class DivisionByZero : public ::testing::TestWithParam<ZeroCase> {};

TEST_P(DivisionByZero, IsReportedOnceWithTheRightDialog) {
    const auto messages = replay(GetParam().keys).messages();
    ASSERT_EQ(messages.size(), 1u);
    // Title and text are the same for both kinds of error, so the dialog is what tells the rows
    // apart.
    EXPECT_EQ(messages[0], (EngineMessage{"错误！", "注意！被除数不能为0！", GetParam().dialog}));
}

// Standard appears where "=", M+ or M- follows "÷" directly: with no second operand the key takes
// the reciprocal of the first. Percent uses the skinned dialog even then. In "8 / 0 = = 5" the
// second "=" finds 8 and "÷" restored and computes 1 / 8, so it adds no message.
const ZeroCase kZeroCases[] = {
    {"8 / 0 +", DialogKind::Skinned},
    {"8 / 0 =", DialogKind::Skinned},
    {"8 / 0.00 =", DialogKind::Skinned},
    {"8 / 0 <- =", DialogKind::Skinned},
    {"8 / 0 %", DialogKind::Skinned},
    {"0 / %", DialogKind::Skinned},
    {"8 / 0 M+", DialogKind::Skinned},
    {"8 / 0 M-", DialogKind::Skinned},
    {"0 / =", DialogKind::Standard},
    {"0 / M+", DialogKind::Standard},
    {"8 / 0 = = 5", DialogKind::Skinned},
    // A divisor that is no number (the root of a negative) is refused like a zero.
    {"5 / 4 +/- sqrt /", DialogKind::Skinned},
    {"5 / 4 +/- sqrt =", DialogKind::Skinned},
    {"5 / 4 +/- sqrt %", DialogKind::Skinned},
    {"5 / 4 +/- sqrt M+", DialogKind::Skinned},
    {"5 / 4 +/- sqrt M-", DialogKind::Skinned},
    {"4 +/- sqrt / =", DialogKind::Standard},
    {"4 +/- sqrt / %", DialogKind::Skinned},
    {"4 +/- sqrt / M+", DialogKind::Standard},
    {"4 +/- sqrt / M-", DialogKind::Standard},
};
// The Keys prefix keeps this parameterised suite apart from the plain tests that share its name.
INSTANTIATE_TEST_SUITE_P(Keys, DivisionByZero, ::testing::ValuesIn(kZeroCases));

TEST(DivisionByZero, IsReportedBeforeTheKeyFinishes) {
    // The sink sees the state as the key left it at the moment of the report.
    struct Probe : ErrorSink {
        CalcState* state = nullptr;
        LastAction lastActionSeen = LastAction::Start;
        void report(EngineError) override { lastActionSeen = state->lastAction; }
    } probe;
    CalcState s;
    probe.state = &s;
    for (const char* key : {"8", "÷", "0", "＝"}) pressKey(s, key, probe);
    // At the report the last action is still the typed 0; the step back to the operator follows
    // after the sink returns.
    EXPECT_EQ(probe.lastActionSeen, LastAction::Number);
    EXPECT_EQ(s.lastAction, LastAction::Operator);
}

TEST(DivisionByZero, TheEngineNamesTheKindOnly) {
    // Each call starts from a fresh state and log, so the kinds found belong to its keys alone.
    const auto errorsOf = [](std::initializer_list<const char*> keys) {
        CalcState s;
        ErrorLog log;
        for (const char* key : keys) pressKey(s, key, log);
        return log.errors;
    };
    EXPECT_EQ(errorsOf({"8", "÷", "0", "＝"}),
              std::vector<EngineError>{EngineError::DivisionByZero});
    EXPECT_EQ(errorsOf({"0", "÷", "＝"}), std::vector<EngineError>{EngineError::ReciprocalOfZero});
    EXPECT_EQ(messageFor(EngineError::DivisionByZero).dialog, DialogKind::Skinned);
    EXPECT_EQ(messageFor(EngineError::ReciprocalOfZero).dialog, DialogKind::Standard);
}

// The root of -4 is nan. Refusing it keeps 5 on the display and leaves memory empty, so nan does
// not spread into later results.
TEST(DivisionByZero, NanDivisorKeepsTheDividend) {
    EXPECT_EQ(replay("5 / 4 +/- sqrt =").last().display, "5");
    EXPECT_EQ(replay("5 / 4 +/- sqrt /").last().display, "5");
    const Replayed memory = replay("5 / 4 +/- sqrt M+");
    EXPECT_EQ(memory.last().state.memory, "");
    const Replayed reciprocal = replay("4 +/- sqrt / M+");
    EXPECT_EQ(reciprocal.last().state.memory, "");
    EXPECT_EQ(reciprocal.last().state.lastAction, LastAction::Operator);
}

TEST(DivisionByZero, NonZeroDivisorsAreNotReported) {
    // These two divisors bracket the limit: 0.0000001 already counts as zero, twice that does not.
    EXPECT_TRUE(replay("8 / 0.0000002 =").messages().empty());
    EXPECT_EQ(replay("8 / 0.0000001 =").messages().size(), 1u);
}

}  // namespace
}  // namespace cenke::testing
