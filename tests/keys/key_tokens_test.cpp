#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "key_replay.h"
#include "key_tokens.h"

namespace cenke::keys {
namespace {

using Keys = std::vector<std::string>;

TEST(KeyTokens, AcceptsKeyTextsAliasesAndNumbers) {
    const struct {
        const char* token;
        Keys keys;
    } cases[] = {
        {"＋", {"＋"}},
        {"+", {"＋"}},
        {"-", {"－"}},
        {"*", {"×"}},
        {"/", {"÷"}},
        {"=", {"＝"}},
        {"%", {"％"}},
        {"sqrt", {"√"}},
        {"+/-", {"＋/－"}},
        {"<-", {"→"}},
        {"M+", {"M＋"}},
        {"M-", {"M－"}},
        {"AC", {"AC"}},
        {"CE", {"CE"}},
        {"00", {"00"}},
        {"1/x", {"1/x"}},
        {"...", {"..."}},
        {"5/4", {"5/4"}},
        {"7", {"7"}},
        {".", {"."}},
        {"1234", {"1", "2", "3", "4"}},
        {"12.5", {"1", "2", ".", "5"}},
        {"000", {"0", "0", "0"}},
        {".5", {".", "5"}},
    };
    for (const auto& c : cases) {
        const auto keys = keysForToken(c.token);
        ASSERT_TRUE(keys.has_value()) << c.token;
        EXPECT_EQ(*keys, c.keys) << c.token;
    }
}

TEST(KeyTokens, RefusesEverythingElse) {
    for (const char* token : {"1.2.3", "..", "x", "+-", "12a", "ac", "m+", "", "１"}) {
        EXPECT_FALSE(keysForToken(token).has_value()) << token;
    }
}

TEST(Arguments, SelectorsAndJsonAreRead) {
    const ParseResult r =
        parseArguments({"--rounding", "CUT", "1", "+", "--decimals", "Add2", "--json"});
    ASSERT_TRUE(r.options) << r.error;
    EXPECT_EQ(r.options->roundingCaption, "CUT");
    EXPECT_EQ(r.options->decimalCaption, "Add2");
    EXPECT_TRUE(r.options->json);
    EXPECT_TRUE(r.options->keysGiven);
    EXPECT_EQ(r.options->keys, (Keys{"1", "＋"}));
}

TEST(Arguments, ErrorsNameWhatIsWrong) {
    const struct {
        std::vector<std::string> args;
        const char* named;
    } cases[] = {
        {{"1", "plus"}, "'plus'"},      {{"--rounding", "HALF"}, "'HALF'"},
        {{"--decimals", "7"}, "'7'"},   {{"--decimals"}, "--decimals"},
        {{"--verbose"}, "'--verbose'"},
    };
    for (const auto& c : cases) {
        const ParseResult r = parseArguments(c.args);
        EXPECT_FALSE(r.options);
        EXPECT_NE(r.error.find(c.named), std::string::npos) << r.error;
    }
}

TEST(Arguments, StandardInputIsSplitAtWhiteSpace) {
    ReplayOptions options;
    EXPECT_EQ(addKeysFromText(" 12 +\n3\t= ", options), "");
    EXPECT_EQ(options.keys, (Keys{"1", "2", "＋", "3", "＝"}));
    EXPECT_NE(addKeysFromText("1 bad", options).find("'bad'"), std::string::npos);
}

TEST(Replay, SelectorsAreSetAfterTheReset) {
    KeyReplay replay("UP", "Add2");
    const ReplayStep step = replay.press("5/4");
    EXPECT_EQ(step.roundingCaption, "CUT");
    EXPECT_EQ(step.decimalCaption, "Add2");
    EXPECT_EQ(step.state.roundingMode, "3");
    EXPECT_EQ(step.state.decimalSetting, "9");
    EXPECT_EQ(step.display, "0.00");
}

TEST(Replay, JsonLineHoldsLabelsCaptionsMessagesAndEveryField) {
    KeyReplay replay("5/4", "F");
    for (const char* key : {"8", "÷", "0"}) replay.press(key);
    const auto line = nlohmann::json::parse(jsonLine(replay.press("＝")));
    EXPECT_EQ(line["key"], "＝");
    EXPECT_EQ(line["display"], "8");
    EXPECT_EQ(line["symbol"], " ÷");
    EXPECT_EQ(line["captions"]["舍入"], "5/4");
    EXPECT_EQ(line["captions"]["子"], "1");
    ASSERT_EQ(line["messages"].size(), 1u);
    EXPECT_EQ(line["messages"][0]["text"], "注意！被除数不能为0！");
    EXPECT_EQ(line["messages"][0]["dialog"], "MessageDialog");
    EXPECT_EQ(line["state"]["lastAction"], "运算");
    EXPECT_EQ(line["state"]["pendingOp"], 4);
    EXPECT_EQ(line["state"].size(), 37u);
}

TEST(Replay, TextLinesAreTabSeparated) {
    KeyReplay replay("5/4", "F");
    replay.press("2");
    replay.press("＋");
    replay.press("3");
    EXPECT_EQ(textLine(replay.press("＝")), "＝\t5\t ＝\t G=5");
    EXPECT_EQ(messageLine({"错误！", "注意！被除数不能为0！", DialogKind::Standard}),
              "!\t错误！\t注意！被除数不能为0！\tstandard");
}

}  // namespace
}  // namespace cenke::keys
