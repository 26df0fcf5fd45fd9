/*
 * Builds the help page as one HTML string and searches it for exact pieces of markup and text.
 * Some of the expected pieces are written out here; others come from the section list, the key
 * table and the shortcut slots, so a new row in those tables is asked of the help without a change
 * to these tests. Because whole tags are compared, a changed attribute or cell layout fails here
 * as well as a changed word.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "session/help_text.h"
#include "engine/key_table.h"
#include "shortcuts/shortcut_slots.h"

namespace cenke {
namespace {

// Matches the exact bytes, with no folding of case, spaces or full-width characters.
bool contains(const std::string& text, std::string_view part) {
    return text.find(part) != std::string::npos;
}

TEST(HelpText, HasItsSectionsEachInTheContentsAndComputedExamples) {
    const std::string html = helpHtml();
    std::set<std::string_view> ids;
    for (const HelpSection& section : helpSections()) {
        // The id is the target of the contents link, so two sections with one id would leave a
        // link without a target of its own.
        EXPECT_TRUE(ids.insert(section.id).second) << section.id;
        EXPECT_TRUE(contains(html, std::string("<h1 id=\"") + std::string(section.id) + "\">" +
                                       std::string(section.title) + "</h1>"))
            << section.title;
        // Matches the link only up to the end of its opening tag, so the wording of the contents
        // entry is free.
        EXPECT_TRUE(contains(html, std::string("<a href=\"#") + std::string(section.id) + "\">"))
            << section.id;
    }
    // These titles have to be present, in whatever order; further sections, such as the one on
    // capital amounts, do not disturb the loop.
    for (const char* page : {"欢迎页面", "窗口", "基本计算", "按键说明", "纸带", "复制与粘贴",
                             "单位换算", "键盘", "设置与文件", "版权声明"}) {
        EXPECT_TRUE(contains(html, std::string("\">") + page + "</h1>")) << page;
    }
    // Sections stand apart, so that a new one is one more row of the list.
    EXPECT_EQ(helpSections().back().id, "rights");
    // 200 ＋ 10 ％ shows 220; 2 ＋ 3 × 4 ＝ shows 20.
    EXPECT_TRUE(
        contains(html, "<code>200 ＋ 10 ％</code></td><td>5/4 / F</td><td><code>220</code>"));
    // The keys work from left to right without precedence: 2 ＋ 3 is 5, and 5 × 4 is 20, where the
    // written rule would give 14.
    EXPECT_TRUE(
        contains(html, "<code>2 ＋ 3 × 4 ＝</code></td><td>5/4 / F</td><td><code>20</code>"));
}

TEST(HelpText, NamesEveryKeyOfTheKeypadWithItsShortcutAndNoKeyItLacks) {
    const std::string html = helpHtml();
    // The opening row tag ties each text to the first cell of a table row.
    for (const char* row : {"0 – 9, .", "＋ － × ÷", "M＋ M－ MRC", "AC", "CE", "EX"}) {
        EXPECT_TRUE(contains(html, std::string("<tr><td>") + row + "</td>")) << row;
    }
    for (const KeyInfo& key : kKeys) {
        if (key.button.empty()) continue;  // no keypad button: not for the help
        // The spoken name may stand in whichever cell of a row, but has to fill that cell alone.
        EXPECT_TRUE(contains(html, std::string("<td>") + std::string(key.spokenName) + "</td>"))
            << key.text;
    }
    for (const shortcuts::ShortcutSlotInfo& slot : shortcuts::kShortcutSlots) {
        const std::string row = std::string(slot.rowCaption);
        EXPECT_TRUE(contains(html, "<tr><td>" + row + "</td>")) << row;
    }
    // The keypad has no double zero.
    EXPECT_FALSE(contains(html, "9, 00"));
    EXPECT_FALSE(contains(html, "双零"));
}

TEST(HelpText, ExplainsEveryWindowAndWhereItsFilesAre) {
    const std::string html = helpHtml();
    for (const char* named : {"标题栏",
                              "显示屏",
                              "右侧面板",
                              "快捷键设置页",
                              "单位换算页",
                              "纸带",
                              "通知区域",
                              "提示框",
                              "♪",
                              "?",
                              "≡",
                              "岑柯",
                              "★",
                              "☆",
                              "复制",
                              "粘贴",
                              "保存设置",
                              "默认设置",
                              "~/.config/cenke/cenke-calc.conf",
                              "~/.local/share/cenke/cenke-calc/tape.txt",
                              "计算器帮助.html"}) {
        EXPECT_TRUE(contains(html, named)) << named;
    }
    // The characters typed on any keyboard, after the shortcuts.
    for (const char* typed : {"0–9", ". + - * / = %", "Return", "BackSpace", "Esc", "Delete"}) {
        EXPECT_TRUE(contains(html, typed)) << typed;
    }
}

TEST(HelpText, ExplainsTheCapitalAmountWithWrittenExamples) {
    const std::string html = helpHtml();
    EXPECT_NE(html.find("<h1 id=\"capital\">大写金额</h1>"), std::string::npos);
    // The amount reads in parts: 壹拾万 is 100000, 柒仟元 adds 7000, 零 bridges the gap, and 伍角叁分 is the
    // .53.
    EXPECT_NE(html.find("<td><code>107000.53</code></td><td>人民币壹拾万柒仟元零伍角叁分</td>"),
              std::string::npos);
}

}  // namespace
}  // namespace cenke
