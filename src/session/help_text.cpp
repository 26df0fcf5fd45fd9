#include "session/help_text.h"

#include <sstream>
#include <string_view>
#include <vector>

#include "session/capital_amount.h"
#include "engine/key_table.h"
#include "session/key_tokens.h"
#include "session/session.h"

namespace cenke {

namespace {

struct Example {
    const char* keys;
    const char* rounding;
    const char* decimals;
    const char* note;
};

constexpr Example kExamples[] = {
    {"2 + 3 * 4 =", "5/4", "F", "从左到右计算"},
    {"2 + 3 = = =", "5/4", "F", "重复等号"},
    {"2 + + 3 = 4 =", "5/4", "F", "常数加法"},
    {"200 + 10 %", "5/4", "F", "加成 10%"},
    {"200 - 10 %", "5/4", "F", "九折"},
    {"100 + 10 % %", "5/4", "F", "两期复利"},
    {"20 / 200 %", "5/4", "F", "20 占 200 的百分比"},
    {"8 1/x x/x", "5/4", "F", "分子为 2 时的 2 ÷ 8"},
    {"3 * 4 M+ 10 M- MRC", "5/4", "F", "记忆：12 − 10"},
    {"2 / 3 =", "5/4", "2", "两位小数，四舍五入"},
    {"2 / 3 =", "CUT", "2", "两位小数，去尾"},
    {"1234 + 66 =", "5/4", "Add2", "Add2：12.34 ＋ 0.66"},
};

std::string escape(std::string_view text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '&':
                out += "&amp;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

// The keys as the keypad shows them, and what the display shows after the last one.
std::pair<std::string, std::string> runExample(const Example& example) {
    Session session;
    session.setSelectorCaptions(example.rounding, example.decimals);
    IgnoreMessages messages;
    std::istringstream in(example.keys);
    std::string token;
    std::string shown;
    std::string display;
    while (in >> token) {
        const auto keyList = keysForToken(token);
        if (!keyList) continue;
        shown += (shown.empty() ? "" : " ") + (keyList->size() > 1 ? token : keyList->front());
        for (const std::string& key : *keyList) session.press(key, messages);
        display = session.labels().display;
    }
    return {shown, display};
}

// The amount in capitals, with examples written by the converter itself.
std::string capitalAmountHelp() {
    std::string html =
        "<h2 id=\"capital\">大写金额</h2>\n<p>在显示屏上点右键，选“复制大写金额”，显示的数就按"
        "填写票据的规定写成中文大写金额，复制到剪贴板，并在提示框里显示出来，可以先核对再粘贴。"
        "纸带上结果行的右键菜单也有这一项。分以下的位数先四舍五入到分，提示框会注明。"
        "整数超过 15 位的数（如 1e+15）不能写成大写金额；单位换算时不提供这一项。</p>\n<table>"
        "<tr><th>显示</th><th>大写金额</th></tr>\n";
    for (const char* number : {"1409.50", "107000.53", "16409.02", "-325.04"}) {
        html += std::string("<tr><td><code>") + number + "</code></td><td>" +
                capitalAmount(number).text + "</td></tr>\n";
    }
    return html + "</table>\n";
}

}  // namespace

std::string helpHtml() {
    std::ostringstream html;
    html << "<!DOCTYPE html>\n<html lang=\"zh-CN\"><head><meta charset=\"utf-8\">"
            "<title>岑柯财务计算器 帮助</title><style>"
            "body{font-family:sans-serif;background:#002e5c;color:#e0e0e0;max-width:46em;margin:"
            "auto;padding:1em}"
            "h1,h2{color:#ff80ff}a{color:#c0c0ff}table{border-collapse:collapse}"
            "td,th{border:1px solid #3c6ea5;padding:4px 8px;text-align:left}"
            "code{background:#003a70;padding:1px 4px}</style></head><body>\n";
    html << "<nav><a href=\"#welcome\">欢迎页面</a> · <a href=\"#basics\">基本计算</a> · "
            "<a href=\"#keys\">按键说明</a> · <a href=\"#rights\">版权声明</a></nav>\n";
    html << "<h1 "
            "id=\"welcome\">欢迎页面</"
            "h1>\n<p>岑柯财务计算器是一台放在桌面上的商务计算器：用鼠标点按键，"
            "或用键盘快捷键（回车即＝）。拖动标题栏、显示屏或键盘都能移动整台计算器；双击显示屏切换"
            "为只显示屏幕的小窗；"
            "标题栏的按钮可最小化到通知区域或关闭程序。键盘顶行的“设置”“关于”打开右侧的面板，“♪”开"
            "关按键声。</p>\n";
    html << "<h1 id=\"basics\">基本计算</h1>\n<p>每个结果都先按舍入方式和小数位数处理，然后显示，"
            "之后的计算用的就是显示出来的数。下面的例子由计算器本身算出：</"
            "p>\n<table><tr><th>按键</th>"
            "<th>设置</th><th>显示</th><th>说明</th></tr>\n";
    for (const Example& example : kExamples) {
        const auto [keysShown, display] = runExample(example);
        html << "<tr><td><code>" << escape(keysShown) << "</code></td><td>" << example.rounding
             << " / " << example.decimals << "</td><td><code>" << escape(display)
             << "</code></td><td>" << example.note << "</td></tr>\n";
    }
    html << "</table>\n<p>除数为 0 "
            "时显示“注意！被除数不能为0！”，计算器保留被除数，等待新的除数。</p>\n";
    html << capitalAmountHelp();
    html << "<h1 id=\"keys\">按键说明</h1>\n<table><tr><th>按键</th><th>作用</th></tr>\n";
    for (const KeyInfo& key : kKeys) {
        if (key.helpKeys.empty()) continue;
        html << "<tr><td>" << key.helpKeys << "</td><td>" << key.help << "</td></tr>\n";
    }
    html << "</table>\n";
    html << "<h1 id=\"rights\">版权声明</h1>\n<p>岑柯财务计算器 版本 1.0。© 2026 "
            "岑柯团队，保留所有权利。"
            "本帮助由程序在每次启动时写出。</p>\n</body></html>\n";
    return html.str();
}

}  // namespace cenke
