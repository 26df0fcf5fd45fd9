#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "keys/converter_start.h"
#include "keys/tool_options.h"
#include "keys/tool_output.h"
#include "session/key_tokens.h"
#include "session/session.h"

namespace cenke::keys {
namespace {

using Keys = std::vector<std::string>;

// ASCII aliases become the full-width key names. A token that is itself a key wins over splitting:
// "00" stays one key, while "000" is a number and becomes three "0" keys.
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
        // Must be fatal, as the next line dereferences the result.
        ASSERT_TRUE(keys.has_value()) << c.token;
        EXPECT_EQ(*keys, c.keys) << c.token;
    }
}

TEST(KeyTokens, RefusesEverythingElse) {
    // Case counts: "AC" is a key, "ac" is not. A number may hold one point, so "12.5" passes and
    // "1.2.3" does not; ".." is refused although "..." is a key. The last token is a full-width
    // digit.
    for (const char* token : {"1.2.3", "..", "x", "+-", "12a", "ac", "m+", "", "１"}) {
        EXPECT_FALSE(keysForToken(token).has_value()) << token;
    }
}

TEST(Arguments, SelectorsAndJsonAreRead) {
    // Options may stand between keys. Each selector takes the argument after it, and what remains,
    // 1 and +, becomes the keys in the order given.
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
    // Only the named part is searched for, so the rest of the wording is free. Units are looked up
    // within their category: 英尺(ft) is known for 长度换算 but not for 面积换算. The full name is needed,
    // so 米 does not stand for 米(m).
    const struct {
        std::vector<std::string> args;
        const char* named;
    } cases[] = {
        {{"1", "plus"}, "'plus'"},
        {{"--rounding", "HALF"}, "'HALF'"},
        {{"--decimals", "7"}, "'7'"},
        {{"--decimals"}, "--decimals"},
        {{"--verbose"}, "'--verbose'"},
        {{"--convert", "长度换算", "米(m)"}, "--convert needs CATEGORY SOURCE TARGET"},
        {{"--convert", "体积换算", "米(m)", "英尺(ft)"}, "unknown category '体积换算'"},
        {{"--convert", "长度换算", "米", "英尺(ft)"}, "unknown unit '米'"},
        {{"--convert", "面积换算", "公顷(ha)", "英尺(ft)"}, "unknown unit '英尺(ft)'"},
        {{"--convert", "长度换算", "米(m)", "米(m)"}, "same unit '米(m)'"},
    };
    for (const auto& c : cases) {
        const ParseResult r = parseArguments(c.args);
        EXPECT_FALSE(r.options);
        EXPECT_NE(r.error.find(c.named), std::string::npos) << r.error;
    }
}

TEST(Arguments, ConvertNamesTheButtonsToClick) {
    // --convert takes exactly three arguments; the "5" after them is a key again and joins the "2"
    // before the option.
    const ParseResult r = parseArguments({"2", "--convert", "长度换算", "米(m)", "英尺(ft)", "5"});
    ASSERT_TRUE(r.options) << r.error;
    ASSERT_TRUE(r.options->convert);
    EXPECT_EQ(r.options->convert->category, "长度换算");
    EXPECT_EQ(r.options->convert->choice.categoryTag, 201);
    EXPECT_EQ(r.options->convert->choice.sourceTag, 252);
    EXPECT_EQ(r.options->convert->choice.targetTag, 268);
    EXPECT_EQ(r.options->keys, (Keys{"2", "5"}));
    EXPECT_TRUE(parseArguments({"--units"}).options->units);
    EXPECT_FALSE(parseArguments({"1"}).options->convert);
}

TEST(Arguments, StandardInputIsSplitAtWhiteSpace) {
    ReplayOptions options;
    // An empty result means success, and the keys are added to the options passed in. Any run of
    // spaces, tabs or line breaks separates tokens, and "12" is still split into two keys.
    EXPECT_EQ(addKeysFromText(" 12 +\n3\t= ", options), "");
    EXPECT_EQ(options.keys, (Keys{"1", "2", "＋", "3", "＝"}));
    EXPECT_NE(addKeysFromText("1 bad", options).find("'bad'"), std::string::npos);
}

void startReplay(Session& session, const char* rounding, const char* decimals) {
    session.setSelectorCaptions(rounding, decimals);
}

TEST(Replay, SelectorsAreSetAfterTheReset) {
    Session session;
    startReplay(session, "UP", "Add2");
    IgnoreMessages none;
    session.press("5/4", none);
    EXPECT_EQ(session.labels().roundingCaption, "CUT");
    EXPECT_EQ(session.labels().decimalCaption, "Add2");
    EXPECT_EQ(session.state().roundingMode, RoundingMode::Cut);
    EXPECT_EQ(session.state().decimalSetting, DecimalSetting::Add2);
    EXPECT_EQ(session.labels().display, "0.00");
}

TEST(Replay, JsonLineHoldsLabelsCaptionsMessagesAndEveryField) {
    Session session;
    startReplay(session, "5/4", "F");
    MessageLog log;
    for (const char* key : {"8", "÷", "0"}) session.press(key, log);
    log.messages.clear();
    session.press("＝", log);
    const auto line = nlohmann::json::parse(jsonLine("＝", session, log.messages));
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
    Session session;
    startReplay(session, "5/4", "F");
    IgnoreMessages none;
    for (const char* key : {"2", "＋", "3", "＝"}) session.press(key, none);
    EXPECT_EQ(textLine("＝", session), "＝\t5\t ＝\t G=5");
    EXPECT_EQ(messageLine({"错误！", "注意！被除数不能为0！", DialogKind::Standard}),
              "!\t错误！\t注意！被除数不能为0！\tstandard");
}

void startConverting(Session& session, const char* category, const char* source,
                     const char* target) {
    const auto found = conversion::lookupConversion(category, source, target);
    EXPECT_TRUE(found.choice) << found.error;
    if (found.choice) startConverter(session, *found.choice);
}

TEST(Replay, ConverterStartsAtOneAndConvertsEveryKey) {
    Session session;
    startConverting(session, "长度换算", "米(m)", "英尺(ft)");
    EXPECT_EQ(session.mode(), DisplayMode::Converter);
    EXPECT_EQ(session.converter().awaitingTarget(), false);
    EXPECT_EQ(textLine("-", session), "-\t1\t米(m)\t3.2808399\t英尺(ft)");
    IgnoreMessages none;
    session.press("2", none);
    EXPECT_EQ(textLine("2", session), "2\t2\t米(m)\t6.5616798\t英尺(ft)");
    session.press("5", none);
    EXPECT_EQ(textLine("5", session), "5\t25\t米(m)\t82.0209975\t英尺(ft)");
    session.press("AC", none);
    EXPECT_EQ(textLine("AC", session), "AC\t0.\t米(m)\t0.\t英尺(ft)");
}

TEST(Replay, ConverterJsonAddsBothRows) {
    Session session;
    startConverting(session, "面积换算", "公顷(ha)", "市亩");
    MessageLog log;
    session.press("4", log);
    const auto line = nlohmann::json::parse(jsonLine("4", session, log.messages));
    EXPECT_EQ(line["before"], "4");
    EXPECT_EQ(line["beforeUnit"], "公顷(ha)");
    EXPECT_EQ(line["after"], "60");
    EXPECT_EQ(line["afterUnit"], "市亩");
    EXPECT_EQ(line["display"], "0.");

    Session calculator;
    calculator.press("4", log);
    EXPECT_FALSE(nlohmann::json::parse(jsonLine("4", calculator, {})).contains("before"));
}

TEST(Arguments, HelpAndVersionAreOptions) {
    for (const char* flag : {"--help", "-h"}) {
        const ParseResult r = parseArguments({flag});
        ASSERT_TRUE(r.options);
        EXPECT_TRUE(r.options->help);
    }
    EXPECT_TRUE(parseArguments({"--version"}).options->version);
    EXPECT_NE(usageText().find("--rounding"), std::string::npos);
    EXPECT_NE(usageText().find("--convert CATEGORY SOURCE TARGET"), std::string::npos);
    EXPECT_NE(usageText().find("--units"), std::string::npos);
}

TEST(Arguments, UnknownTokensAreShownEscapedAndCut) {
    // Control characters and bytes that are not valid UTF-8 are shown as \x and two capital hex
    // digits, while whole Chinese characters pass unchanged. "\xe4\xb9" is only the first two
    // bytes of a three-byte character, so both are escaped. A long token is cut and ends in three
    // dots.
    const struct {
        std::string token;
        const char* shown;
    } cases[] = {
        {"a\tb", "'a\\x09b'"},
        {"\x1b[2J", "'\\x1B[2J'"},
        {"\xff\xfe", "'\\xFF\\xFE'"},
        {"乘号", "'乘号'"},
        {"\xe4\xb9", "'\\xE4\\xB9'"},
        {std::string(100, 'x'), "'xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx...'"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(unknownKeyMessage(c.token), std::string("cenke-keys: unknown key ") + c.shown);
    }
}

}  // namespace
}  // namespace cenke::keys
