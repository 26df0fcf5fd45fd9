// The unit converter driven through the side panel and the keypad, on the offscreen platform.
#include <QFontMetrics>
#include <QPushButton>

#include "display/display_window.h"
#include "display/keypad_window.h"
#include "kit/skin.h"
#include "session/key_tokens.h"
#include "shell/conversion_page.h"
#include "shell/settings_window.h"
#include "shell/window_stack.h"
#include "widget_test_support.h"

using namespace cenke;
using namespace cenke::testing;

class ConverterWidgetTest : public CalculatorTest {
    Q_OBJECT

  private:
    SettingsWindow* panel() { return calc_->settings(); }
    ConversionPage* page() { return panel()->conversionPage(); }

    // The name is looked up as an LcdLabel first and then as a QLabel. If neither is found the
    // text is "<missing>", so a comparison fails with something readable instead of following a
    // null pointer.
    QString label(const char* name) {
        if (auto* lcd = display()->findChild<LcdLabel*>(QString::fromUtf8(name)))
            return lcd->text();
        auto* plain = control<QLabel>(display(), name);
        return plain ? plain->text() : QStringLiteral("<missing>");
    }
    QRect place(const char* name) {
        auto* widget = control<QWidget>(display(), name);
        return widget ? widget->geometry() : QRect();
    }
    // The two rows as the display shows them: "before|unit -> after|unit".
    QString rows() {
        return label("换算前标签") + "|" + label("换算前M") + " -> " + label("换算后标签") + "|" +
               label("换算后M");
    }
    // Buttons count from 1 and the tag is the number plus 250: 单位14 has tag 264, and
    // unitButton(252) is unit(2).
    QAbstractButton* unit(int number) {
        return control(page(), qPrintable(QStringLiteral("单位%1").arg(number)));
    }

    void clickOn(QWidget* window, const char* names) { clickAll(window, names); }
    // Works from a hidden panel, from the options page and from another page. With the converter
    // open, the 设置 click leaves it first, so this restarts the converter instead of keeping its
    // rows.
    void openConverter() {
        // 设置 shows the options page, or hides the panel when it shows that page already.
        if (panel()->isHidden() || panel()->currentPage() != SettingsWindow::OptionsPage)
            clickOn(keypad(), "设置");
        clickOn(panel(), "单位换算");
    }
    void clickUnits(std::initializer_list<int> numbers) {
        for (int n : numbers) {
            // QVERIFY returns from this helper alone: a missing button records a failure and skips
            // the remaining clicks, but the calling test runs on.
            QVERIFY(unit(n) != nullptr);
            QTest::mouseClick(unit(n), Qt::LeftButton);
        }
    }

  private slots:
    void init() { setUpCalculator(); }

    void cleanup() { tearDownCalculator(); }

    void openingClearsTheCalculationAndLaysOutTheDisplay() {
        // Puts 12 in memory and leaves an unfinished 3, so that opening the converter has
        // something to clear.
        pressKeys("7 + 5 = M+ 3");
        QVERIFY(!calc_->state().memory.empty());
        QVERIFY(keypad()->decorationLine()->isHidden());
        openConverter();
        QCOMPARE(panel()->currentPage(), int(SettingsWindow::ConversionPage));
        QCOMPARE(panel()->titleText(), QStringLiteral("    单位换算"));
        QCOMPARE(calc_->session().mode(), DisplayMode::Converter);
        QCOMPARE(display()->number()->text(), QStringLiteral("0."));
        QVERIFY(calc_->state().memory.empty());
        QVERIFY(calc_->state().grandTotal.empty());
        QCOMPARE(display()->hint()->text(), QString());

        // The display stands directly on the keypad, 53 pixels high: two 26-pixel rows at 0 and
        // 27, with one pixel between them. Across, 171 for the number and 61 for the names make
        // 232.
        QCOMPARE(display()->geometry(), QRect(keypad()->x(), keypad()->y() - 53, 232, 53));
        QCOMPARE(place("换算后标签"), QRect(0, 0, 171, 26));
        QCOMPARE(place("换算后名"), QRect(171, 0, 61, 13));
        QCOMPARE(place("换算后M"), QRect(171, 13, 61, 13));
        QCOMPARE(place("换算前标签"), QRect(0, 27, 171, 26));
        QCOMPARE(place("换算前名"), QRect(171, 27, 61, 13));
        QCOMPARE(place("换算前M"), QRect(171, 40, 61, 13));
        // The calculator's own labels are moved below the 53-pixel window. The symbol label shows
        // the shift of 72: its top is 41 in the calculator and 113 here.
        QCOMPARE(place("显示标签").topLeft(), QPoint(0, 72));
        QCOMPARE(place("显示标签").width(), 232);
        QCOMPARE(place("符号标签"), QRect(0, 113, 33, 12));
        QCOMPARE(place("提示标签"), QRect(33, 113, 76, 12));
        QCOMPARE(place("功能底"), QRect(136, 113, 20, 12));
        QVERIFY(keypad()->decorationLine()->isVisible());
        QCOMPARE(keypad()->decorationLine()->geometry(), QRect(0, 0, 232, 1));
        // focusWidget gives the child that was last given the focus, so this check does not need
        // an active window.
        QCOMPARE(keypad()->focusWidget(), keypad()->keyCapture());

        // Keys go to the "before" row from now on; the main display keeps its text.
        pressKeys("4");
        QCOMPARE(label("换算前标签"), QStringLiteral("4"));
        QCOMPARE(display()->number()->text(), QStringLiteral("0."));
    }

    void categoryFillsTheUnitButtons() {
        openConverter();
        clickOn(page(), "长度换算");
        QVERIFY(page()->categoryButton(201)->isHighlighted());
        QCOMPARE(unit(1)->text(), QStringLiteral("公里(km)"));
        QCOMPARE(unit(18)->text(), QStringLiteral("英尺(ft)"));
        QCOMPARE(unit(19)->text(), QStringLiteral("英寸(in)"));
        // Length has 19 units, so the last seven of the 26 buttons must be blank.
        for (int n = 20; n <= 26; ++n) QCOMPARE(unit(n)->text(), QString());
        QCOMPARE(unit(14)->property("tag").toInt(), 264);
        clickOn(page(), "面积换算");
        QVERIFY(!page()->categoryButton(201)->isHighlighted());
        QVERIFY(page()->categoryButton(202)->isHighlighted());
        QCOMPARE(unit(13)->text(), QStringLiteral("平方英寸(sq in)"));
        // Area has 13 units. Button 14 held a length unit a moment ago, so its old name has to be
        // cleared.
        QCOMPARE(unit(14)->text(), QString());
        // A blank unit button does nothing.
        pressKeys("9");
        clickUnits({20});
        // Choosing a real unit resets this row to 1, so the 9 still standing shows that the click
        // was ignored.
        QCOMPARE(label("换算前标签"), QStringLiteral("9"));
    }

    void metreThenFootShowsTheFactorAndTypedValuesConvert() {
        openConverter();
        clickOn(page(), "长度换算");
        clickUnits({2});
        QCOMPARE(unit(2)->text(), QStringLiteral("★  米(m)  ★"));
        QVERIFY(page()->unitButton(252)->isHighlighted());
        // With a source alone, the same unit stands in both rows at 1 until a target is clicked.
        QCOMPARE(rows(), QStringLiteral("1|米(m) -> 1|米(m)"));
        clickUnits({18});
        QCOMPARE(unit(18)->text(), QStringLiteral("☆  英尺(ft)  ☆"));
        QVERIFY(page()->unitButton(252)->isHighlighted());
        QVERIFY(page()->unitButton(268)->isHighlighted());
        QCOMPARE(rows(), QStringLiteral("1|米(m) -> 3.2808399|英尺(ft)"));
        QCOMPARE(keypad()->focusWidget(), keypad()->keyCapture());

        // The first digit replaces the 1 that the choice put there, and the next one is appended,
        // giving 2 and then 25. The results are products of the factor shown: 2 x 3.2808399 =
        // 6.5616798 and 25 x 3.2808399 = 82.0209975.
        pressKeys("2");
        QCOMPARE(rows(), QStringLiteral("2|米(m) -> 6.5616798|英尺(ft)"));
        pressKeys("5");
        QCOMPARE(rows(), QStringLiteral("25|米(m) -> 82.0209975|英尺(ft)"));
        pressKeys("AC");
        QCOMPARE(label("换算后标签"), QStringLiteral("0."));

        // A third click starts again with a new source; clicking it again cancels it.
        clickUnits({18});
        // 英尺 was the target and is now the source, so the star and highlight of the former source
        // 米 must go.
        QCOMPARE(unit(2)->text(), QStringLiteral("米(m)"));
        QVERIFY(!page()->unitButton(252)->isHighlighted());
        QCOMPARE(rows(), QStringLiteral("1|英尺(ft) -> 1|英尺(ft)"));
        clickUnits({18});
        QCOMPARE(unit(18)->text(), QStringLiteral("英尺(ft)"));
        QCOMPARE(rows(), QStringLiteral("| -> 0|"));
    }

    void choosingAUnitClearsTheEntryMemoryAndGrandTotal() {
        openConverter();
        clickOn(page(), "长度换算");
        pressKeys("6 M+ 2 =");
        // The memory must hold something here, or finding it empty after the click would prove
        // nothing.
        QVERIFY(!calc_->state().memory.empty());
        clickUnits({1});
        QVERIFY(calc_->state().memory.empty());
        QVERIFY(calc_->state().grandTotal.empty());
        QCOMPARE(label("换算前标签"), QStringLiteral("1"));
    }

    void switchingCategoryKeepsTheAwaitedTarget() {
        openConverter();
        clickOn(page(), "长度换算");
        clickUnits({2});
        QVERIFY(calc_->session().converter().awaitingTarget());
        clickOn(page(), "长度换算");  // the same category again keeps the marks
        QCOMPARE(unit(2)->text(), QStringLiteral("★  米(m)  ★"));
        clickOn(page(), "面积换算");
        // The same button now stands for another unit, so the star must not carry over, yet the
        // converter goes on waiting for a target.
        QCOMPARE(unit(2)->text(), QStringLiteral("公顷(ha)"));
        QVERIFY(calc_->session().converter().awaitingTarget());
        // The first click in the new category marks a target without a source.
        clickUnits({4});
        QCOMPARE(unit(4)->text(), QStringLiteral("☆  平方米(m2)  ☆"));
        // Without a source there is nothing to convert, so the "before" row is empty and the
        // result stays 0.
        QCOMPARE(rows(), QStringLiteral("| -> 0|平方米(m2)"));
        QVERIFY(!calc_->session().converter().awaitingTarget());
    }

    void areasConvert() {
        openConverter();
        clickOn(page(), "面积换算");
        // Two clicks complete a choice, source then target, so the next pair further down starts
        // again with a new source.
        clickUnits({2, 3});  // 公顷 to 市亩
        QCOMPARE(rows(), QStringLiteral("1|公顷(ha) -> 15|市亩"));
        pressKeys("4");
        QCOMPARE(rows(), QStringLiteral("4|公顷(ha) -> 60|市亩"));
        clickUnits({1, 8});
        QCOMPARE(rows(), QStringLiteral("1|平方公里(km2) -> 0.386102158542446|平方英里(sq mi)"));
        // The names are drawn in the display's light colour at a legible size; a long one
        // ends in "…" inside the frame and keeps its whole name as its text and tooltip.
        for (QLabel* name : {display()->sourceUnitName(), display()->targetUnitName()}) {
            QVERIFY(name->font().pixelSize() >= 9);
            QCOMPARE(name->palette().color(QPalette::WindowText), skin::lcdInk());
            QCOMPARE(name->toolTip(), name->text());
            // text() still holds the whole name, so the shortened form has to be asked for
            // separately. It must fit in 61 - 7 = 54 pixels of the 61-pixel label.
            const QString shown = DisplayWindow::unitNameShown(name);
            QVERIFY2(name->fontMetrics().horizontalAdvance(shown) <= 61 - 7, qPrintable(shown));
        }
        QCOMPARE(DisplayWindow::unitNameShown(display()->targetUnitName()).right(1),
                 QStringLiteral("…"));
        QVERIFY(DisplayWindow::unitNameShown(display()->sourceUnitName())
                    .startsWith(QStringLiteral("平方公里")));
    }

    // The display's converter rows are made after the windows are shown; opened, the converter
    // shows them all the same, each row within the display.
    void theConverterRowsMadeAfterTheShowAreShown() {
        QVERIFY(display()->hasControls());
        openConverter();
        for (QWidget* row : {static_cast<QWidget*>(display()->conversionBefore()),
                             static_cast<QWidget*>(display()->conversionAfter()),
                             static_cast<QWidget*>(display()->sourceUnitName()),
                             static_cast<QWidget*>(display()->targetUnitName())}) {
            QVERIFY2(row->isVisible(), qPrintable(row->objectName()));
            QVERIFY2(display()->rect().contains(row->geometry()), qPrintable(row->objectName()));
        }
    }

    void anOpenConverterOpenedAgainKeepsItsRows() {
        openConverter();
        clickOn(page(), "长度换算");
        clickUnits({2, 18});
        pressKeys("2 5 M+");
        QVERIFY(!calc_->state().memory.empty());
        // Called directly because openConverter would click 设置 first, and that leaves the
        // converter.
        calc_->converter()->enterConversionMode();  // 单位换算 while the converter is open
        QVERIFY(!calc_->state().memory.empty());
        QCOMPARE(rows(), QStringLiteral("25|米(m) -> 82.0209975|英尺(ft)"));
        // 82.0209975 has 10 characters with the point; one spare cell makes 11 cells of 19 pixels,
        // 209 in all.
        QCOMPARE(place("换算后标签"), QRect(0, 0, 11 * 19, 26));
        QCOMPARE(calc_->session().mode(), DisplayMode::Converter);
    }

    // The rows name four ways out: the panel's close button, two keypad keys and a change of page.
    // They must all end in the same calculator state.
    void leavingGivesTheDisplayBackToTheCalculator_data() {
        QTest::addColumn<QString>("leave");
        QTest::newRow("关闭换算") << QStringLiteral("关闭换算");
        QTest::newRow("设置") << QStringLiteral("设置");
        QTest::newRow("关于") << QStringLiteral("关于");
        QTest::newRow("快捷方式页") << QStringLiteral("快捷方式页");
    }
    void leavingGivesTheDisplayBackToTheCalculator() {
        QFETCH(QString, leave);
        // Taken before the converter opens, so the layout after leaving is compared with the one
        // the calculator really had.
        const QRect calculatorNumber = place("显示标签");
        const QRect calculatorHint = place("提示标签");
        openConverter();
        clickOn(page(), "长度换算");
        clickUnits({2, 18});
        // Builds the state that must survive leaving: 4 in memory, then 7 + 5 for a result and
        // grand total of 12, read back below as G=12 M=4.
        pressKeys("4 M+ 7 + 5 =");
        if (leave == QStringLiteral("快捷方式页")) {
            panel()->choosePage(SettingsWindow::ShortcutPage);
        } else if (leave == QStringLiteral("关闭换算")) {
            clickOn(panel(), "关闭换算");
            QVERIFY(panel()->isHidden());
        } else {
            clickOn(keypad(), qPrintable(leave));
        }
        QCOMPARE(calc_->session().mode(), DisplayMode::Calculator);
        QVERIFY(keypad()->decorationLine()->isHidden());
        QCOMPARE(place("显示标签"), calculatorNumber);
        QCOMPARE(place("提示标签"), calculatorHint);
        QCOMPARE(place("符号标签"), QRect(0, 41, 33, 12));
        // The calculator's display is 53 pixels high, so a top of 53 or more puts the converter's
        // rows out of view.
        QVERIFY(place("换算前标签").top() >= 53);
        QVERIFY(place("换算后M").top() >= 53);
        QCOMPARE(display()->height(), 53);
        // The labels as the session holds them: the result, and the totals held.
        QCOMPARE(shown(), QStringLiteral("12"));
        QCOMPARE(display()->symbol()->text(), QStringLiteral(" ＝"));
        QCOMPARE(display()->hint()->text(), QStringLiteral(" G=12 M=4"));
        QCOMPARE(display()->mark(1)->isVisible(), false);
        // The keys are the calculator's again.
        pressKeys("+ 1 0 0 0 =");
        QCOMPARE(shown(), QStringLiteral("1012"));
        QVERIFY(display()->mark(1)->isVisible());
        QCOMPARE(label("换算前标签"), QStringLiteral("12"));  // the converter's row stays

        // Opening it again starts as the first opening does; the units stay chosen.
        openConverter();
        QCOMPARE(calc_->session().mode(), DisplayMode::Converter);
        QVERIFY(calc_->state().memory.empty());
        QVERIFY(calc_->state().grandTotal.empty());
        // The 12 left in the "before" row gives way to 1, and the result is worked out anew for
        // the kept units. A converter that is still open keeps its rows instead.
        QCOMPARE(rows(), QStringLiteral("1|米(m) -> 3.2808399|英尺(ft)"));
        QCOMPARE(place("换算后标签").top(), 0);
        QCOMPARE(place("显示标签").top(), 72);
        QVERIFY(keypad()->decorationLine()->isVisible());
    }

    void noBareGrandTotalAfterPercentInTheConverter() {
        openConverter();
        pressKeys("2 / % =");
        clickOn(panel(), "关闭换算");
        QVERIFY(display()->hint()->text() != QStringLiteral(" G="));
        // Reads as: if the hint shows G=, the grand total is not empty. A hint without G= passes
        // too.
        QVERIFY(!display()->hint()->text().contains(QStringLiteral("G=")) ||
                !calc_->state().grandTotal.empty());
    }

    void theHintAndTheCaptionExplainThePage() {
        openConverter();
        QVERIFY(page()->hint()->isVisible());
        QCOMPARE(page()->hint()->text(), QStringLiteral("★ 源单位 · ☆ 目标单位 · 点击单位选择"));
        // Measured in the label's own font, because a text wider than the label would not be shown
        // whole.
        QVERIFY(QFontMetrics(page()->hint()->font()).horizontalAdvance(page()->hint()->text()) <=
                page()->hint()->width());
        QCOMPARE(panel()->titleText(), QStringLiteral("    单位换算"));
        clickOn(page(), "长度换算");
        QCOMPARE(panel()->titleText(), QStringLiteral("    单位换算：长度换算"));
        clickUnits({2, 18});
        QVERIFY(page()->unitButton(252)->isHighlighted());
        clickOn(page(), "面积换算");
        QCOMPARE(panel()->titleText(), QStringLiteral("    单位换算：面积换算"));
        // The old category's highlights go with its marks.
        for (int tag = 251; tag <= 276; ++tag) QVERIFY(!page()->unitButton(tag)->isHighlighted());
        // Before any unit the "after" row reads 0, as after cancelling a choice.
        clickOn(panel(), "关闭换算");
        openConverter();
        // The chosen category outlives closing the converter, so the caption names it as soon as
        // the page opens again.
        QCOMPARE(panel()->titleText(), QStringLiteral("    单位换算：面积换算"));
    }

    void pageButtonsFlipBothLists() {
        openConverter();
        clickOn(page(), "长度换算");
        QCOMPARE(page()->categoryList()->currentIndex(), 0);
        clickOn(page(), "翻度量衡下");
        QCOMPARE(page()->categoryList()->currentIndex(), 1);
        // The two lists turn separately: the categories are on their second page while the units
        // are still on the first.
        QCOMPARE(page()->unitList()->currentIndex(), 0);
        clickOn(page(), "翻度量衡上");
        QCOMPARE(page()->categoryList()->currentIndex(), 0);
        clickOn(page(), "翻单位换算下");
        QCOMPARE(page()->unitList()->currentIndex(), 1);
        QVERIFY(unit(18)->isVisible());
        QVERIFY(!unit(2)->isVisible());
        clickOn(page(), "翻单位换算上");
        QCOMPARE(page()->unitList()->currentIndex(), 0);
        QVERIFY(unit(2)->isVisible());
        // The buttons stand at their places, page button last.
        // The rows are 18 pixels apart, to leave a line for the hint above the lists.
        QCOMPARE(unit(1)->geometry(), QRect(1, 1, 125, 17));
        // Row 13 starts at 1 + 12 x 18 = 217. The page button follows directly at 217 + 17 = 234,
        // without the one-pixel gap between the rows above it.
        QCOMPARE(unit(13)->geometry(), QRect(1, 217, 125, 17));
        QCOMPARE(control(page(), "翻单位换算下")->geometry(), QRect(1, 234, 125, 17));
        // Tag 226 is the 26th category, so it is the 13th on the second page and stands as high as
        // unit 13 does.
        QCOMPARE(page()->categoryButton(226)->geometry(), QRect(1, 217, 80, 17));
        QVERIFY(page()->hint()->geometry().bottom() < page()->unitList()->geometry().top());
        // The lists fit the page, page buttons included.
        for (const char* name : {"翻度量衡下", "翻单位换算下"}) {
            QWidget* flip = control(page(), name);
            // A button's geometry is relative to its own parent, so its corner is mapped to page
            // coordinates before the comparison.
            QVERIFY(
                page()->rect().contains(QRect(flip->mapTo(page(), QPoint(0, 0)), flip->size())));
        }
    }

    void displayWidthsFollowTheLongerRow() {
        openConverter();
        clickOn(page(), "长度换算");
        // The right edge must stay where it is at every width, so a longer row makes the display
        // grow to the left.
        const int right = display()->x() + display()->width();
        clickUnits({1, 6});  // 公里 to 微米: the "after" row is the longer
        QCOMPARE(label("换算后标签"), QStringLiteral("1000000000"));
        // 1000000000 has 10 digits; with one spare cell that is 11 x 19 = 209 for the number, and
        // 61 for the names makes 270. The shorter row gets the same 209, which keeps the names in
        // one column.
        QCOMPARE(display()->width(), 11 * 19 + 61);
        QCOMPARE(display()->x() + display()->width(), right);
        QCOMPARE(place("换算前标签").width(), 11 * 19);
        QCOMPARE(place("换算后M").left(), 11 * 19);
        QCOMPARE(display()->roundRegion()->right, 11 * 19 + 69);

        clickUnits({9, 8});  // 尺 to 丈: the typed "before" row is the longer
        pressKeys("1 0 0 0 0 0 0 0 0 0 0");
        QCOMPARE(rows(), QStringLiteral("10000000000|尺 -> 1000000000|丈"));
        // The 11 typed digits need 12 cells: 12 x 19 + 61 = 289. Ten 尺 make one 丈, so the result
        // is a digit shorter and the "before" row sets the width.
        QCOMPARE(display()->width(), 12 * 19 + 61);
        QCOMPARE(place("换算后标签").width(), 12 * 19);
        QCOMPARE(display()->x() + display()->width(), right);
        pressKeys("AC");
        // Short rows fall back to nine cells: 9 x 19 + 61 = 232.
        QCOMPARE(display()->width(), 232);
        QCOMPARE(display()->roundRegion()->right, 233);
        QCOMPARE(display()->x() + display()->width(), right);

        // Alone, the display is four cells and the names wide; the rows stay in view.
        calc_->stack()->toggleCompactView();
        // 4 x 19 + 61 = 137, so the names begin at 76. The second toggle has to bring back the
        // full 232.
        QCOMPARE(display()->width(), 4 * 19 + 61);
        QCOMPARE(place("换算前M").left(), 4 * 19);
        QCOMPARE(place("换算前标签").top(), 27);
        calc_->stack()->toggleCompactView();
        QCOMPARE(display()->width(), 232);
    }
};

QTEST_MAIN(ConverterWidgetTest)
#include "converter_widget_test.moc"
