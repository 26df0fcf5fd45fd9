/*
 * Builds the calculator's help as one HTML page in a string. helpHtml goes through the section
 * table twice, first for the links and then for the contents, calling the body function of each
 * section. Some bodies are fixed Chinese prose; others generate table rows by pressing example
 * keys on a Session, reading the key and shortcut tables, or calling the capital-amount converter.
 * The prose is already HTML and is inserted as it stands, while escape is applied to example keys,
 * displays and shortcut texts.
 */
#include "session/help_text.h"

#include <sstream>
#include <string_view>
#include <vector>

#include "engine/build_settings.h"
#include "session/capital_amount.h"
#include "engine/key_table.h"
#include "session/key_tokens.h"
#include "session/session.h"
#include "shortcuts/shortcut_slots.h"

namespace cenke {

namespace {

// One row of the worked examples. `keys` holds tokens separated by spaces; `rounding` and
// `decimals` are selector captions, used both to set up the Session and as the text of the
// settings column.
struct Example {
    const char* keys;
    const char* rounding;
    const char* decimals;
    const char* note;
};

// The displayed result is not stored here, but a note that states figures, such as "12 − 10", has
// to be changed by hand along with its keys.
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

// Works in a single pass, so the ampersands it adds are not escaped again. Quotes pass through
// unchanged: the result suits element text, not attribute values. Going byte by byte is fine for
// Chinese text, because no byte of a multi-byte UTF-8 character equals an ASCII one.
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
    // A Session per example keeps memory and totals apart: the 12 that the M+ row puts in memory
    // cannot reach the row after it.
    Session session;
    // Set before the first key because the selectors affect the calculation itself: under Add2,
    // 1234 and 66 count as 12.34 and 0.66.
    session.setSelectorCaptions(example.rounding, example.decimals);
    IgnoreMessages messages;
    std::istringstream in(example.keys);
    std::string token;
    std::string shown;
    std::string display;
    while (in >> token) {
        const auto keyList = keysForToken(token);
        // A token that stands for no key is left out of both the presses and the shown keys, so
        // the two columns still agree.
        if (!keyList) continue;
        // A token that expands to several keys is shown as written; a token for one key is shown
        // by that key's own text.
        shown += (shown.empty() ? "" : " ") + (keyList->size() > 1 ? token : keyList->front());
        for (const std::string& key : *keyList) session.press(key, messages);
        // Overwritten after each token, so what remains is the display after the last recognized
        // one; it stays empty if there was none.
        display = session.labels().display;
    }
    return {shown, display};
}

// The amount in capitals, with examples written by the converter itself.
std::string capitalAmounts() {
    std::string html =
        "<p>在显示屏上点右键，选“复制大写金额”，显示的数就按"
        "填写票据的规定写成中文大写金额，复制到剪贴板，并在提示框里显示出来，可以先核对再粘贴。"
        "纸带上结果行的右键菜单也有这一项。分以下的位数先四舍五入到分，提示框会注明。"
        "整数超过 15 位的数（如 1e+15）不能写成大写金额；单位换算时不提供这一项。</p>\n<table>"
        "<tr><th>显示</th><th>大写金额</th></tr>\n";
    // These numbers and the converter's text go into the page unescaped, so they must hold no
    // markup characters. The rows cover zeros inside a number and a negative amount.
    for (const char* number : {"1409.50", "107000.53", "16409.02", "-325.04"}) {
        html += std::string("<tr><td><code>") + number + "</code></td><td>" +
                capitalAmount(number).text + "</td></tr>\n";
    }
    return html + "</table>\n";
}

// Section titles quoted in the prose are typed by hand, here and in the bodies below, not read
// from kSections; renaming a section there means changing them too.
std::string welcome() {
    return "<p>岑柯财务计算器是一台放在桌面上的商务计算器：按键、运算顺序、百分比、记忆和总和都和"
           "柜台上的计算器一样。用鼠标点按键，或用键盘（见“键盘”一节）。每个结果都先按舍入方式和"
           "小数位数处理后再显示，之后的计算用的就是显示出来的数。</p>\n"
           "<p>下面各节依次介绍窗口、计算、每个按键、纸带、复制与粘贴、单位换算、键盘和设置文件。"
           "</p>\n";
}

// Button captions and the count of 32 keys are literals here, while the buttons come from
// kDeskControls and the key rows from kShortcutSlots. A change to those tables has to be carried
// into this text, and the count also stands in keyboard and files.
std::string windows() {
    return "<p>计算器由三个叠在一起的窗口组成，拖动其中任何一个，三个一起移动；右侧面板和纸带跟着"
           "走。</p>\n<table><tr><th>窗口与按钮</th><th>作用</th></tr>\n"
           "<tr><td>标题栏</td><td>显示“岑柯财务计算器”。右端三个小按钮：<b>_</b> 最小化到通知区域"
           "（没有通知区域时最小化到任务栏），<b>▫</b> 切换为只有显示屏的小窗，<b>×</b> "
           "保存设置并关闭计算器。</td></tr>\n"
           "<tr><td>显示屏</td><td>上行是数字，下行左边是运算符号，右边是提示：<code>G=</code> 后是"
           "总和，<code>M=</code> 后是记忆。数字上方的小点把整数部分每三位分成一组。双击显示屏切换"
           "小窗；右键点它可复制或粘贴数字。按键声音打开时左上角有小喇叭。</td></tr>\n"
           "<tr><td>键盘</td><td>计算器的按键（见“按键说明”）。顶行从左到右：舍入方式选择"
           "（5/4、UP、CUT）、小数位数选择（F、0–6、Add2）、<b>♪</b> 开关按键声、<b>?</b> "
           "打开本帮助、<b>≡</b> 显示或隐藏纸带、<b>设置</b> 与 <b>关于</b> 打开右侧面板。"
           "<b>岑柯</b> 键和底部的横幅在浏览器中打开岑柯网站。</td></tr>\n"
           "<tr><td>右侧面板</td><td>“设置”打开设置项目页：<b>设置快捷键</b> 与 <b>单位换算</b>；"
           "“关于”打开关于页：版本、构建日期、帮助文件的位置和“访问岑柯网站”链接。再按一次同一个"
           "按钮，或按面板右上角的 ×，面板关闭。</td></tr>\n"
           "<tr><td>快捷键设置页</td><td>32 个按键各自的组合键，分“功能键”和“数字键”两页，用中间的"
           "箭头翻页（见“键盘”一节）。</td></tr>\n"
           "<tr><td>单位换算页</td><td>左列是类别，右列是单位（见“单位换算”一节）。</td></tr>\n"
           "<tr><td>纸带</td><td>计算器左边的打印纸带（见“纸带”一节）。</td></tr>\n"
           "<tr><td>通知区域</td><td>最小化后计算器藏到通知区域的图标里：单击图标恢复；右键菜单有"
           "“显示计算器”和“关闭计算器”（这样关闭不保存设置）。</td></tr>\n"
           "<tr><td>提示框</td><td>除数为 0 等消息显示在小提示框里，按“确定”关闭。</td></tr>\n"
           "</table>\n<p>把鼠标停在任何按钮上，会提示它的名称和快捷键。</p>\n";
}

std::string basics() {
    std::ostringstream html;
    html << "<p>四则运算严格从左到右计算。每个结果都先按舍入方式和小数位数处理，然后显示，"
            "之后的计算用的就是显示出来的数。下面的例子由计算器本身算出：</p>\n"
            "<table><tr><th>按键</th><th>设置</th><th>显示</th><th>说明</th></tr>\n";
    for (const Example& example : kExamples) {
        const auto [keysShown, display] = runExample(example);
        // Only the keys and the display are escaped; the settings and the note come straight from
        // kExamples and must already be valid HTML.
        html << "<tr><td><code>" << escape(keysShown) << "</code></td><td>" << example.rounding
             << " / " << example.decimals << "</td><td><code>" << escape(display)
             << "</code></td><td>" << example.note << "</td></tr>\n";
    }
    html << "</table>\n<p>除数为 0 "
            "时显示“注意！被除数不能为0！”，计算器保留被除数，等待新的除数。</p>\n";
    return html.str();
}

std::string keys() {
    std::ostringstream html;
    html << "<table><tr><th>按键</th><th>作用</th></tr>\n";
    for (const KeyInfo& key : kKeys) {
        // An empty helpKeys keeps a key out of the help table; the remaining rows follow the order
        // of kKeys.
        if (key.helpKeys.empty()) continue;
        // Both texts are inserted as HTML, so a special character in the key table's help must
        // already be written as an entity there.
        html << "<tr><td>" << key.helpKeys << "</td><td>" << key.help << "</td></tr>\n";
    }
    html << "</table>\n";
    return html.str();
}

std::string tape() {
    return "<p>按 <b>≡</b> 或 Ctrl+T，计算器旁边出现纸带：像打印计算器一样，每个参加计算的数和每个"
           "结果各占一行；经过舍入的结果左边注明当时的舍入方式和小数位数。再按一次收起纸带。</p>\n"
           "<p>纸带下方的按钮（右键菜单里也有）：<b>复制</b> 把整条纸带复制到剪贴板；<b>文本</b> "
           "和 "
           "<b>CSV</b> 把它另存为文件（CSV 的列为时间、按键、数值、结果）；<b>打印</b> "
           "先预览再打印；<b>清除</b> 询问后清空纸带，旧内容留在 <code>tape.txt.cleared</code> "
           "里，直到下一次清除。</p>\n"
           "<p>每打印一行就写入 <code>~/.local/share/cenke/cenke-calc/tape.txt</code>，"
           "下次启动时恢复，即使程序意外退出也不会丢失。文件保留最新的 100,000 行，更早的行移到 "
           "<code>tape.txt.1</code>。</p>\n";
}

// The condition in brackets matches the rule in DeskControl: a fixed shortcut runs only when no
// slot takes the combination.
std::string clipboard() {
    return "<p>右键点显示屏，菜单里有 <b>复制</b> 和 <b>粘贴</b>；键盘上是 Ctrl+Insert 和 "
           "Shift+Insert（没有被快捷键占用时）。</p>\n<ul>"
           "<li>复制：显示的数，不带分组小点；在单位换算时复制换算结果和它的单位。</li>"
           "<li>"
           "粘贴：把剪贴板里的数像按键一样输入。可以有数字、一个小数点、开头的负号，三位一组之间"
           "的“,”或空格；其他内容不接受，并显示提示。</li></ul>\n";
}

// Prose only: nothing here is read from the converter, so a change in how units are picked or
// cleared needs an edit to these steps.
std::string converter() {
    return "<p>“设置” → <b>单位换算</b> "
           "打开换算器，它借用显示屏和键盘：显示屏变成两行，下行是要换算"
           "的数，上行是换算结果，右边是各自的单位。打开换算器会清除当前的计算、记忆和总和。</p>\n"
           "<ol><li>"
           "在左列点一个类别：长度换算或面积换算。面板标题显示所选类别；换类别时，原来的标记"
           "和高亮都清除。</li>"
           "<li>在右列点一个单位，它被标上 ★，是<b>源单位</b>；再点另一个，它被标上 ☆，是"
           "<b>目标单位</b>。再点一次就重新选源单位；在选目标单位之前再点源单位，则取消选择。"
           "选单位会清除正在输入的数、记忆和总和，下行从 1 开始。</li>"
           "<li>用键盘输入数值，每按一键，上行就显示换算结果。</li></ol>\n"
           "<p>单位列表有两页，用列表底部的“下一页 ▼”“▲ 上一页”翻页。名称太长的单位在显示屏上"
           "以“…”结尾，鼠标停在上面可看到全名。</p>\n"
           "<p>按面板的 ×、关闭面板或打开面板的其他页，就离开换算器：显示屏恢复普通计算，记忆和总和"
           "重新显示在提示里。再次打开单位换算时，又从清除计算开始，已选的单位保留。</p>\n";
}

std::string keyboard() {
    std::ostringstream html;
    html << "<p>计算器的任何一个窗口处于活动状态时，键盘都能使用。32 个按键各有一个组合键，"
            "默认如下：</p>\n<table><tr><th>按键</th><th>名称</th><th>默认组合键</th></tr>\n";
    for (const shortcuts::ShortcutSlotInfo& slot : shortcuts::kShortcutSlots) {
        // A slot without a key text belongs to help, which is no calculator key, so the name
        // column falls back to 帮助; a key text that findKey does not know gets the same name.
        const KeyInfo* key = slot.key.empty() ? nullptr : findKey(slot.key);
        html << "<tr><td>" << escape(slot.rowCaption) << "</td><td>"
             << (key != nullptr ? key->spokenName : std::string_view("帮助")) << "</td><td>"
             << escape(slot.defaultText) << "</td></tr>\n";
    }
    html
        << "</table>\n"
           "<p>更改组合键：“设置” → <b>设置快捷键</b>，点一行，按下新的组合键，按“确定”；全部改好后"
           "按 <b>保存设置</b>，新的组合键立即生效（否则下次启动时生效）。<b>默认设置</b> "
           "恢复上表。同一个组合键给了两个按键时，该页会标出来，并提示哪个按键起作用。</p>\n"
           "<p>没有被组合键占用的按键，在任何键盘布局下还可以直接输入：数字 0–9 和 "
           "<code>. + - * / = %</code>，回车（Return 或小键盘 Enter）即 ＝，退格（BackSpace）即 "
           "→，Esc 即 AC，Delete 即 CE。另外 Ctrl+T 显示纸带，Ctrl+Insert 与 Shift+Insert "
           "复制与粘贴。</p>\n";
    return html.str();
}

std::string files() {
    // Neighbouring literals are joined by the compiler without a gap, so a closing tag split over
    // two source lines still comes out whole.
    return "<table><tr><th>文件</th><th>内容</th></tr>\n"
           "<tr><td><code>~/.config/cenke/cenke-calc.conf</code></"
           "td><td>设置：按键声开关、舍入方式、"
           "小数位数和 32 个组合键。启动时读取；按标题栏的 × 关闭或注销桌面时写入，从通知区域菜单"
           "关闭时不写入。删除这个文件即恢复默认设置。设置了 <code>XDG_CONFIG_HOME</code> "
           "时在该目录的 <code>cenke/</code> 下。</td></tr>\n"
           "<tr><td><code>~/.local/share/cenke/cenke-calc/tape.txt</code></td><td>纸带，见“纸带”"
           "一节。</td></tr>\n"
           "<tr><td><code>~/.local/share/cenke/cenke-calc/计算器帮助.html</code></"
           "td><td>本帮助，每次"
           "启动时重新写出。没有浏览器时，计算器会显示这个路径并把它复制到剪贴板，可以手动打开。"
           "</td></tr>\n</table>\n";
}

std::string rights() {
    // Making the first literal a std::string lets + append the version and the rest as text.
    return std::string("<p>岑柯财务计算器 版本 ") + build::kVersion +
           "。© 2026 岑柯团队，保留所有权利。本帮助由程序在每次启动时写出。</p>\n";
}

// Sections to come go before the rights notice.
constexpr HelpSection kSections[] = {
    {"welcome", "欢迎页面", welcome},
    {"windows", "窗口", windows},
    {"basics", "基本计算", basics},
    {"keys", "按键说明", keys},
    {"tape", "纸带", tape},
    {"clipboard", "复制与粘贴", clipboard},
    {"converter", "单位换算", converter},
    {"capital", "大写金额", capitalAmounts},
    {"keyboard", "键盘", keyboard},
    {"files", "设置与文件", files},
    {"rights", "版权声明", rights},
};

}  // namespace

std::span<const HelpSection> helpSections() {
    // The array is a constant that lasts as long as the program, so the span stays valid for
    // callers. Handing it out runs no body; the text is made when body() is called.
    return kSections;
}

std::string helpHtml() {
    std::ostringstream html;
    // The style is written into the page itself, so it needs no second file, and the declared
    // charset must agree with the UTF-8 bytes of the literals.
    html << "<!DOCTYPE html>\n<html lang=\"zh-CN\"><head><meta charset=\"utf-8\">"
            "<title>岑柯财务计算器 帮助</title><style>"
            "body{font-family:sans-serif;background:#002e5c;color:#e0e0e0;max-width:46em;margin:"
            "auto;padding:1em}"
            "h1,h2{color:#ff80ff}a{color:#c0c0ff}table{border-collapse:collapse}"
            "td,th{border:1px solid #3c6ea5;padding:4px 8px;text-align:left}"
            "code{background:#003a70;padding:1px 4px}"
            "section{border-top:1px solid #3c6ea5;margin-top:1.5em}</style></head><body>\n<nav>";
    for (const HelpSection& section : helpSections()) {
        // The first section is recognized by its address, which works because the loop variable is
        // a reference into the array; a copy would put a separator before the first link too.
        html << (&section == helpSections().data() ? "" : " · ") << "<a href=\"#" << section.id
             << "\">" << section.title << "</a>";
    }
    html << "</nav>\n";
    for (const HelpSection& section : helpSections()) {
        // The id is both this anchor and the target of the link above. It goes into attributes
        // unescaped, so it must be unique and free of quotes.
        html << "<section>\n<h1 id=\"" << section.id << "\">" << section.title << "</h1>\n"
             << section.body() << "</section>\n";
    }
    html << "</body></html>\n";
    return html.str();
}

}  // namespace cenke
