#include <gtest/gtest.h>

#include <string>

#include "session/help_text.h"
#include "engine/key_table.h"

namespace cenke {
namespace {

TEST(HelpText, HasItsFourPagesAndComputedExamples) {
    const std::string html = helpHtml();
    for (const char* page : {"欢迎页面", "基本计算", "按键说明", "版权声明"}) {
        EXPECT_NE(html.find(std::string("\">") + page + "</h1>"), std::string::npos) << page;
    }
    // 200 ＋ 10 ％ shows 220; 2 ＋ 3 × 4 ＝ shows 20.
    EXPECT_NE(html.find("<code>200 ＋ 10 ％</code></td><td>5/4 / F</td><td><code>220</code>"),
              std::string::npos);
    EXPECT_NE(html.find("<code>2 ＋ 3 × 4 ＝</code></td><td>5/4 / F</td><td><code>20</code>"),
              std::string::npos);
}

TEST(HelpText, ListsEveryKeyOfTheKeyTable) {
    const std::string html = helpHtml();
    for (const char* row : {"0 – 9, 00, .", "＋ － × ÷", "M＋ M－ MRC", "AC", "CE", "EX"}) {
        EXPECT_NE(html.find(std::string("<tr><td>") + row + "</td>"), std::string::npos) << row;
    }
}

TEST(HelpText, ExplainsTheCapitalAmountWithWrittenExamples) {
    const std::string html = helpHtml();
    EXPECT_NE(html.find("<h2 id=\"capital\">大写金额</h2>"), std::string::npos);
    EXPECT_NE(html.find("<td><code>107000.53</code></td><td>人民币壹拾万柒仟元零伍角叁分</td>"),
              std::string::npos);
}

}  // namespace
}  // namespace cenke
