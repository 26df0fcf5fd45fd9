// The paper tape window and the display's clipboard, on the offscreen platform.
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QScrollBar>
#include <QTextBlock>

#include "display/display_window.h"
#include "display/keypad_window.h"
#include "session/key_tokens.h"
#include "shell/conversion_page.h"
#include "shell/settings_window.h"
#include "shell/tape_window.h"
#include "shell/title_window.h"
#include "shell/window_stack.h"
#include "tape/tape_export.h"
#include "tape/tape_store.h"
#include "tape/tape_writer.h"
#include "widget_test_support.h"

using namespace cenke;
using namespace cenke::testing;

namespace {

// Drives a started calculator through keys, clicks, menus and the clipboard, and checks what
// reaches the paper tape window, its file and the notices. Keys pressed on the keypad print lines;
// the window shows them and a writer puts them in the sandbox's tape file, so tests flush the
// writer before reading that file. The window is made at its first opening and the writer on a
// turn of the event loop after a start, so both may be null at first. Steps that open a dialog are
// announced to the watch beforehand, and it records what was shown.
QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Expected lines come from the same layout function the tape uses, so the tests do not spell out
// its columns and spacing.
QString printed(std::string_view number, std::string_view marker) {
    return QString::fromStdString(tape::printLine("", number, marker));
}

}  // namespace

class TapeWidgetTest : public CalculatorTest {
    Q_OBJECT

  private:
    // Null until the tape is first opened. Ask for it again after restart(), since the window
    // belongs to the calculator that was replaced.
    TapeWindow* tape() { return calc_->tape()->tapeWindow(); }

    // The 纸带 key toggles, so it is clicked just when the window is missing or hidden; a second
    // click would close an open tape.
    void openTape() {
        if (tape() == nullptr || tape()->isHidden()) click(keypad(), "纸带");
        QVERIFY(tape() != nullptr);
        QVERIFY(tape()->isVisible());
    }

    // The printed lines, without the dated line that heads each run.
    QStringList shownLines() {
        QStringList lines;
        for (const auto& line : tape()->lines())
            if (line.marker != tape::kRunMarker) lines << QString::fromStdString(line.printed);
        return lines;
    }

    // Gives the position on the whole tape, headings included, which is also the text block's
    // number in the view. The first of several equal lines is taken; -1 means none.
    int indexOf(const QString& printedLine) {
        const auto& lines = tape()->lines();
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (QString::fromStdString(lines[i].printed) == printedLine) return static_cast<int>(i);
        return -1;
    }

    // The point is in the viewport's coordinates, as the mouse helpers need it. It starts from the
    // line's beginning and goes 40 pixels right, into the text; the line has to be scrolled into
    // view.
    QPoint pointOfLine(int index) {
        const QTextBlock block = tape()->view()->document()->findBlockByNumber(index);
        return tape()->view()->cursorRect(QTextCursor(block)).center() + QPoint(40, 0);
    }

    // Whether the whole of line `index` shows in the tape's view.
    bool lineIsInView(int index) {
        QPlainTextEdit* view = tape()->view();
        const QRect row = view->cursorRect(QTextCursor(view->document()->findBlockByNumber(index)));
        return row.top() >= 0 && row.bottom() < view->viewport()->height();
    }

    // The old calculator is destroyed before the new one starts, so that two never work on the
    // same sandbox files. The tape is not yet read on return: wait for tapeWriter() before relying
    // on it.
    void restart() {
        calc_.reset();
        calc_ = std::make_unique<Calculator>(sandbox_->environment());
        QVERIFY(calc_->start());
    }

    // A right click on line `line` of the tape (or below the lines, for -1), as the mouse
    // sends it: the tape's menu opens, prepared for that line.
    QAction* capitalActionForLine(int line) {
        QPlainTextEdit* view = tape()->view();
        // Four pixels above the lower edge lies below the last line as long as the tape is too
        // short to fill the view.
        QPoint at(40, view->viewport()->height() - 4);
        if (line >= 0) {
            at = view->cursorRect(QTextCursor(view->document()->findBlockByNumber(line))).center();
        }
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, view->viewport()->mapToGlobal(at));
        QApplication::sendEvent(view->viewport(), &event);
        // The menu is closed again, but the action keeps the visibility it was given for the line:
        // QAction::isVisible() is its own flag and does not depend on an open menu.
        tape()->menu()->hide();
        return tape()->menu()->findChild<QAction*>(QStringLiteral("复制大写金额"));
    }

    void pressKeyOn(QWidget* target, Qt::Key key, Qt::KeyboardModifiers modifiers) {
        QTest::keyClick(target, key, modifiers);
    }

  private slots:
    void init() {
        setUpCalculator();
        // The clipboard is shared by all tests of the program; text left by one could otherwise
        // satisfy the next.
        QGuiApplication::clipboard()->clear();
    }

    void cleanup() { tearDownCalculator(); }

    void tapeKeyShowsAndHidesTheWindowBesideTheStack() {
        QVERIFY(tape() == nullptr);  // made at first use
        openTape();
        QCOMPARE(tape()->size(), QSize(232, 365));
        // The tape's right edge and the keypad's left edge are two pixels apart. In height it runs
        // from the top of the title window to the bottom of the keypad.
        QCOMPARE(tape()->x() + tape()->width() + 2, keypad()->x());
        QCOMPARE(tape()->y(), calc_->title()->y());
        QCOMPARE(tape()->y() + tape()->height(), keypad()->y() + keypad()->height());
        // Opening the tape must not take the keyboard away: keys typed next still go to the
        // calculator.
        QCOMPARE(keypad()->focusWidget(), keypad()->keyCapture());
        click(keypad(), "纸带");
        QVERIFY(tape()->isHidden());
        openTape();
        click(tape(), "关闭纸带");
        QVERIFY(tape()->isHidden());
    }

    void tapeFollowsTheStackWhicheverWindowLeads() {
        openTape();
        const struct {
            WindowStack::Leader leader;
            QWidget* window;
        } moves[] = {
            {WindowStack::Leader::Keypad, keypad()},
            {WindowStack::Leader::Display, calc_->display()},
            {WindowStack::Leader::Title, calc_->title()},
        };
        QPoint step(37, 23);
        for (const auto& move : moves) {
            // The leader is the window the others follow, so it is set to the one about to be
            // moved.
            calc_->stack()->setLeader(move.leader);
            const QPoint to = move.window->pos() + step;
            move.window->move(to);
            // The move and the following of the other windows may need turns of the event loop,
            // hence the waiting comparisons.
            QTRY_COMPARE(move.window->pos(), to);
            QTRY_COMPARE(tape()->x() + tape()->width() + 2, keypad()->x());
            QCOMPARE(tape()->y(), calc_->display()->y() - 17);
            // Turned round after each move, so the windows swing about their place and end one
            // step away instead of three.
            step = -step;
        }
    }

    void tapeKeepsClearOfADisplayWidenedByALongNumber() {
        openTape();
        // Twenty digits, thirteen before the point and seven after it, are more than the display
        // holds at its usual width, and it grows to the left.
        pressKeys("1234567890123 . 1234567");
        QTRY_VERIFY(calc_->display()->x() < keypad()->x());
        // On the 800-pixel screen the display widens to the screen's left edge: the tape keeps
        // clear of it on the right, where it overhangs the screen least.
        QCOMPARE(calc_->display()->x(), 0);
        // Left of a display at 0, a tape 232 wide with its gap of 2 would begin at -234, wholly
        // off the screen.
        QCOMPARE(tape()->x(), calc_->display()->x() + calc_->display()->width() + 2);
        // Narrowed again, the display is back over the keypad; the tape stays on its side.
        pressKeys("AC");
        QTRY_COMPARE(tape()->x(), keypad()->x() + keypad()->width() + 2);
    }

    void tapeHidesAndReturnsWithTheStack() {
        openTape();
        // The first click on the tray icon hides the stack and the second brings it back, with the
        // tape because it was open before.
        calc_->stack()->trayClick();
        QVERIFY(tape()->isHidden());
        calc_->stack()->trayClick();
        QVERIFY(tape()->isVisible());
    }

    void newestLineShowsAfterAKeyAndGoesToTheFile() {
        openTape();
        // Each round prints one line and adds 1, so the sum is 30 when 7 and 5 follow: 30 + 7 + 5
        // gives the 42 below, and 30 + 3 lines make 33.
        for (int i = 0; i < 30; ++i) pressKeys("1 +");  // more lines than the view's height
        pressKeys("7 + 5 =");
        const QStringList lines = shownLines();
        QCOMPARE(lines.size(), 33);
        QCOMPARE(tape()->lines().front().marker, std::string(tape::kRunMarker));
        QCOMPARE(lines.mid(30),
                 (QStringList{printed("7", "＋"), printed("5", "＝"), printed("42", "✱")}));
        QScrollBar* bar = tape()->view()->verticalScrollBar();
        // Without this the next check would prove nothing: with all lines in view, value and
        // maximum are both 0.
        QVERIFY(bar->maximum() > 0);
        QCOMPARE(bar->value(), bar->maximum());
        QCOMPARE(tape()->view()->document()->lastBlock().text(), printed("42", "✱"));
        // Every line goes to the file as it is printed.
        calc_->tape()->tapeWriter()->flush();
        const QByteArray file = fileBytes(sandbox_->tapeFile());
        QCOMPARE(file.count('\n'), 34);  // the dated heading and the 33 lines
        // The tabs on both sides show that the printed line is a whole field of its record, not a
        // part of another.
        QVERIFY(file.contains(QString(QStringLiteral("\t") + printed("42", "✱") + "\t").toUtf8()));
    }

    void tapeIsRestoredAtTheNextStart() {
        pressKeys("7 + 5 = AC");
        const QStringList before = [&] {
            openTape();
            return shownLines();
        }();
        QCOMPARE(before.size(), 5);  // 7 ＋, 5 ＝, 12 ✱, AC and its blank line
        restart();
        QTRY_VERIFY(calc_->tape()->tapeWriter() != nullptr);  // read on the first turn of the loop
        openTape();
        // Equal although a second run has begun, because shownLines() leaves out the dated
        // headings.
        QCOMPARE(shownLines(), before);
        pressKeys("2 =");
        // The number taken by ＝ and its result are two more lines: 5 + 2 = 7, with two headings 9
        // in the file.
        QCOMPARE(shownLines().size(), 7);
        calc_->tape()->tapeWriter()->flush();
        QCOMPARE(fileBytes(sandbox_->tapeFile()).count('\n'), 9);  // and a heading per run
    }

    void startUpRestoresOnlyTheLinesTheWindowHolds() {
        // The calculator goes first, so that the store below is the one writer of the tape
        // directory while it fills it.
        calc_.reset();
        {
            tape::TapeStoreOptions quick;
            // Not syncing each line keeps 1500 appends quick; the file is complete once the
            // writer's scope ends, before the calculator starts.
            quick.syncEachLine = false;
            tape::TapeStore writer(sandbox_->tapeDirectory().toStdString(), quick);
            writer.open(0);
            for (int i = 0; i < 1500; ++i) {
                const std::string n = std::to_string(i);
                writer.append(
                    {"2026-12-13T21:15:03+08:00", "＋", "＋", n, "", tape::printLine("", n, "＋")});
            }
        }
        calc_ = std::make_unique<Calculator>(sandbox_->environment());
        QVERIFY(calc_->start());
        QVERIFY(calc_->tape()->tapeWriter() == nullptr);  // not before the windows are up
        QTRY_VERIFY(calc_->tape()->tapeWriter() != nullptr);
        openTape();
        QCOMPARE(shownLines().size(), TapeWindow::kShownLines);
        QCOMPARE(shownLines().last(), printed("1499", "＋"));
        // As many blocks as shown lines means that no heading stands among them: a run gets its
        // dated line with its first printed line, and no key was pressed yet.
        QCOMPARE(tape()->view()->document()->blockCount(), TapeWindow::kShownLines);
    }

    void copyAllAndSaveWriteTheExpectedText() {
        pressKeys("7 + 5 =");
        openTape();
        // The dated heading is taken from the tape itself, since its text depends on when the test
        // runs.
        const QString text = QString::fromStdString(tape()->lines().front().printed) + "\n" +
                             printed("7", "＋") + "\n" + printed("5", "＝") + "\n" +
                             printed("12", "✱") + "\n";
        click(tape(), "全部复制");
        QCOMPARE(QGuiApplication::clipboard()->text(), text);

        const QString txt = sandbox_->dir.filePath(QStringLiteral("纸带.txt"));
        QVERIFY(tape()->saveText(txt));
        QCOMPARE(QString::fromUtf8(fileBytes(txt)), text);

        const QString csv = sandbox_->dir.filePath(QStringLiteral("纸带.csv"));
        QVERIFY(tape()->saveCsv(csv));
        const QStringList records =
            QString::fromUtf8(fileBytes(csv)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        // The column names come first, then a record for each of the four lines the copied text
        // has, the run's heading included.
        QCOMPARE(records.size(), 5);  // the heading, three lines
        QCOMPARE(records[0], QStringLiteral("time,key,value,result"));
        // The last record is the result line: its key is the ＝ that brought it out, its value
        // stays empty and 12 stands in the result column.
        QVERIFY2(records[4].endsWith(QStringLiteral(",＝,,12")), qPrintable(records[4]));

        watch_->expectDialogs(true);  // a folder that does not exist: a notice, no file
        QVERIFY(!tape()->saveText(sandbox_->dir.filePath(QStringLiteral("none/纸带.txt"))));
        QCOMPARE(watch_->seen.size(), 1);
    }

    void contextMenuOffersTheCommands() {
        openTape();
        QStringList names;
        for (QAction* action : tape()->menu()->actions()) names << action->objectName();
        // The empty name is an action without an object name, between the commands for one line
        // and those for the whole tape. The order is part of the check.
        QCOMPARE(names, (QStringList{"更正数字", "复制大写金额", "", "全部复制", "保存文本",
                                     "保存CSV", "打印纸带", "清除纸带"}));
        pressKeys("3 +");
        tape()->menu()->findChild<QAction*>(QStringLiteral("全部复制"))->trigger();
        // The line break in front shows that something was copied before this line: the run's
        // heading.
        QVERIFY(QGuiApplication::clipboard()->text().endsWith("\n" + printed("3", "＋") + "\n"));
    }

    void statusLineTellsWhatCopyAndSaveDid() {
        pressKeys("7 + 5 =");
        openTape();
        QCOMPARE(tape()->status()->text(), QString());
        click(tape(), "全部复制");
        QCOMPARE(tape()->status()->text(), QStringLiteral("已复制 4 行"));  // the run's heading too
        const QString txt = sandbox_->dir.filePath(QStringLiteral("纸带.txt"));
        QVERIFY(tape()->saveText(txt));
        // The tool tip has the whole path, while the visible text is checked by its beginning, so
        // it may be shortened to fit.
        QCOMPARE(tape()->status()->toolTip(), QStringLiteral("已保存到 ") + txt);
        QVERIFY(tape()->status()->text().startsWith(QStringLiteral("已保存到 ")));
        QVERIFY(tape()->saveCsv(txt + ".csv"));
        QCOMPARE(tape()->status()->toolTip(), QStringLiteral("已保存到 ") + txt + ".csv");
        watch_->expectDialogs(true);
        QVERIFY(!tape()->saveText(sandbox_->dir.filePath(QStringLiteral("none/纸带.txt"))));
        QCOMPARE(tape()->status()->text(), QStringLiteral("未能保存"));
    }

    void tapeMenuCopiesTheCapitalAmountOfAResultLine() {
        pressKeys("1409 . 5 + 0 =");
        openTape();
        QCOMPARE(shownLines().size(), 3);                // 1409.5 ＋, 0 ＝, 1409.5 ✱
        QVERIFY(!capitalActionForLine(0)->isVisible());  // the run's heading
        QAction* capital = capitalActionForLine(1);
        QVERIFY(!capital->isVisible());                   // a number taken by ＋: no result
        QVERIFY(!capitalActionForLine(-1)->isVisible());  // below the lines
        capital = capitalActionForLine(3);
        QVERIFY(capital->isVisible());
        watch_->expectDialogs(true);
        capital->trigger();
        // 1409.5 has no tens, which 零 marks between 肆佰 and 玖元; the .5 is 伍角.
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("人民币壹仟肆佰零玖元伍角"));
        QCOMPARE(watch_->seen.size(), 1);
        QCOMPARE(watch_->seen[0].text.trimmed(), QStringLiteral("人民币壹仟肆佰零玖元伍角"));
        QCOMPARE(tape()->status()->text(), QStringLiteral("已复制大写金额"));
    }

    void tapeKeepsBesideTheDisplayInCompactView() {
        openTape();
        calc_->stack()->toggleCompactView();
        QVERIFY(keypad()->isHidden());
        // With the keypad hidden the tape takes the display's left edge as its measure.
        QCOMPARE(tape()->x() + tape()->width() + 2, calc_->display()->x());
        QCOMPARE(calc_->display()->width(), 116);  // narrower than the hidden keypad
        calc_->stack()->toggleCompactView();
        // In the full view the window reaching further left decides, as a display wider than the
        // keypad would otherwise be covered.
        QCOMPARE(tape()->x() + tape()->width() + 2, std::min(keypad()->x(), calc_->display()->x()));
    }

    void printingWritesThePages() {
        pressKeys("7 + 5 =");
        openTape();
        QPrinter printer(QPrinter::HighResolution);
        // PDF output to a file needs neither a real printer nor a print dialog, so the drawing of
        // the pages can be tested alone.
        printer.setOutputFormat(QPrinter::PdfFormat);
        const QString pdf = sandbox_->dir.filePath(QStringLiteral("tape.pdf"));
        printer.setOutputFileName(pdf);
        tape()->print(&printer);
        QVERIFY(fileBytes(pdf).startsWith("%PDF"));
    }

    // The test program has no print module beside it, as an installation that lost it.
    void printingWithoutThePrintModuleSaysSo() {
        pressKeys("7 + 5 =");
        openTape();
        watch_->expectDialogs(true);
        tape()->menu()->findChild<QAction*>(QStringLiteral("打印纸带"))->trigger();
        QCOMPARE(watch_->seen.size(), 1);
        QCOMPARE(watch_->seen[0].objectName, QStringLiteral("NoticeDialog"));
        // The notice has to name the file that is absent, so that the user can tell what the
        // installation lacks.
        QVERIFY2(watch_->seen[0].text.contains(QStringLiteral("libcenke_print.so")),
                 qPrintable(watch_->seen[0].text));
    }

    void clearAsksThenEmptiesTheWindowAndTheFile() {
        pressKeys("7 + 5 =");
        openTape();
        // The writer must be there before the clearing, as the checks below are about the file as
        // well as the window.
        QTRY_VERIFY(calc_->tape()->tapeWriter() != nullptr);
        watch_->expectDialogs(true);
        click(tape(), "清除纸带");
        QCOMPARE(watch_->seen.size(), 1);
        QCOMPARE(watch_->seen[0].objectName, QStringLiteral("ConfirmDialog"));
        // From here on no dialog is expected any more: the question belongs to the clearing alone.
        watch_->expectDialogs(false);
        QVERIFY(tape()->lines().empty());
        QCOMPARE(tape()->view()->toPlainText(), QString());
        QVERIFY(!QFile::exists(sandbox_->tapeFile()) || fileBytes(sandbox_->tapeFile()).isEmpty());
        // The old tape is kept beside the file under another ending: its heading and the three
        // lines of 7 + 5.
        QCOMPARE(fileBytes(sandbox_->tapeFile() + ".cleared").count('\n'), 4);
        pressKeys("2 +");
        QCOMPARE(shownLines(), QStringList{printed("2", "＋")});
        QCOMPARE(tape()->lines().size(), 2u);  // a cleared tape starts with a dated line too
        calc_->tape()->tapeWriter()->flush();
        QCOMPARE(fileBytes(sandbox_->tapeFile()).count('\n'), 2);
        // A start after the clearing must bring back the line printed since, and none of the
        // cleared ones.
        restart();
        QTRY_VERIFY(calc_->tape()->tapeWriter() != nullptr);
        openTape();
        QCOMPARE(shownLines(), QStringList{printed("2", "＋")});
    }

    void doubleClickOpensTheEditorAndEnterCorrectsTheCalculation() {
        // Two lines are printed, 12.5 × and 3 ＋; the 4 is still being entered and has no line.
        pressKeys("12.5 * 3 + 4");
        openTape();
        const int line = indexOf(printed("12.5", "×"));
        QVERIFY(line >= 0);
        QTest::mouseDClick(tape()->view()->viewport(), Qt::LeftButton, {}, pointOfLine(line));
        QLineEdit* editor = tape()->editor();
        QVERIFY(editor->isVisible());
        QCOMPARE(editor->text(), QStringLiteral("12.5"));
        editor->setText(QStringLiteral("10"));
        QTest::keyClick(editor, Qt::Key_Return);
        QVERIFY(!editor->isVisible());
        const QStringList lines = shownLines();
        const int header = static_cast<int>(lines.indexOf(QStringLiteral("更正 12.5 → 10")));
        // The correction is added below: the lines it replaces stay on the tape above its heading.
        QVERIFY(header > 0);
        const QString changed =
            QString::fromStdString(tape::withChangedMark(tape::printLine("", "10", "×")));
        QCOMPARE(lines.mid(header + 1), (QStringList{changed, printed("3", "＋")}));
        // The calculation is in progress: the calculator goes on from the corrected keys.
        QCOMPARE(shown(), QStringLiteral("4"));
        pressKeys("=");
        // 10 × 3 + 4 = 34; the uncorrected 12.5 would have given 41.5.
        QCOMPARE(shown(), QStringLiteral("34"));
        QScrollBar* bar = tape()->view()->verticalScrollBar();
        // The bar of a QPlainTextEdit counts lines, so a value no greater than the heading's
        // position means the heading has not scrolled out at the top.
        QVERIFY(bar->value() <= indexOf(QStringLiteral("更正 12.5 → 10")));
    }

    // A correction leaves the display as keying the corrected calculation would: fitted to the
    // number it now shows, with the group marks of that number alone.
    void aCorrectedResultIsShownAsKeyingItWould() {
        struct Look {
            QRect display;
            QRect number;
            std::vector<bool> marks;
        };
        const auto look = [this] {
            Look l{display()->geometry(), display()->number()->geometry(), {}};
            for (int k = 1; k <= 6; ++k) l.marks.push_back(display()->mark(k)->isVisible());
            return l;
        };
        pressKeys("9 * 7 =");
        const Look keyed = look();
        pressKeys("AC 123456789 * 7 =");
        QCOMPARE(shown(), QStringLiteral("864197523"));
        QVERIFY(display()->width() > keyed.display.width());
        QVERIFY(look().marks != keyed.marks);
        openTape();
        QVERIFY(tape()->editLine(indexOf(printed("123456789", "×"))));
        tape()->editor()->setText(QStringLiteral("9"));
        QTest::keyClick(tape()->editor(), Qt::Key_Return);
        QCOMPARE(shown(), QStringLiteral("63"));
        const Look corrected = look();
        QCOMPARE(corrected.display, keyed.display);
        QCOMPARE(corrected.number, keyed.number);
        QCOMPARE(corrected.marks, keyed.marks);
    }

    // In a tape long enough to scroll, the lines a correction marks show whole: the widest such
    // line (24 columns of figures, then " 改") fits beside the scroll bar, and the correction
    // leaves nothing to scroll sideways.
    void aCorrectionsMarksShowWholeInATapeThatScrolls() {
        for (int i = 0; i < 30; ++i) pressKeys("AC 7 * 8 =");
        pressKeys("AC 12.5 * 3 =");
        openTape();
        QPlainTextEdit* view = tape()->view();
        QVERIFY(view->verticalScrollBar()->isVisible());
        const QString widest = QString::fromStdString(
            tape::withChangedMark(std::string(static_cast<std::size_t>(tape::kLineColumns), '0')));
        const qreal margins = 2 * view->document()->documentMargin();
        QVERIFY(view->fontMetrics().horizontalAdvance(widest) + margins <=
                view->viewport()->width());
        QVERIFY(tape()->editLine(indexOf(printed("12.5", "×"))));
        tape()->editor()->setText(QStringLiteral("10"));
        QTest::keyClick(tape()->editor(), Qt::Key_Return);
        QCOMPARE(shown(), QStringLiteral("30"));
        QTRY_COMPARE(view->horizontalScrollBar()->maximum(), 0);
    }

    void escapeCancelsAndEnterOrF2OnTheSelectedLineOpensTheEditor() {
        pressKeys("7 + 5 =");
        openTape();
        const auto count = tape()->lines().size();
        const int line = indexOf(printed("5", "＝"));
        QTest::mouseClick(tape()->view()->viewport(), Qt::LeftButton, {}, pointOfLine(line));
        QCOMPARE(tape()->selectedLine(), line);
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_F2}) {
            // The opening key goes to the tape window, which edits its selected line; Escape goes
            // to the editor, which has to close without applying anything.
            QTest::keyClick(tape(), key);
            QVERIFY(tape()->editor()->isVisible());
            QTest::keyClick(tape()->editor(), Qt::Key_Escape);
            QVERIFY(!tape()->editor()->isVisible());
        }
        // A cancelled edit prints no correction, so the count of lines stays as it was before.
        QCOMPARE(tape()->lines().size(), count);
        QCOMPARE(shown(), QStringLiteral("12"));
        // The context menu's 更正 opens it on the line right-clicked.
        tape()->selectLine(indexOf(printed("7", "＋")));
        tape()->menu()->findChild<QAction*>(QStringLiteral("更正数字"))->trigger();
        QVERIFY(tape()->editor()->isVisible());
        QCOMPARE(tape()->editor()->text(), QStringLiteral("7"));
    }

    // With more lines than the window shows at once (scrolled to the newest), a click still
    // chooses the line under the pointer and ↑ goes on from it.
    void aClickChoosesTheLineUnderItInALongTape() {
        for (int i = 0; i < 60; ++i) pressKeys("7 * 8 =");
        openTape();
        QPlainTextEdit* view = tape()->view();
        QVERIFY(view->verticalScrollBar()->maximum() > 0);
        const QPoint at(60, 40);
        const int under = view->cursorForPosition(at).blockNumber();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(tape()->selectedLine(), under);
        QCOMPARE(view->extraSelections().size(), 1);
        QTest::keyClick(tape(), Qt::Key_Up);
        QCOMPARE(tape()->selectedLine(), under - 1);
        // Moved above the top of the view, the chosen line brings the view with it; it is a
        // keyed number's, some 30 lines up.
        int keyed = under - 31;
        while (tape()->lines()[static_cast<std::size_t>(keyed)].keyedNumber == 0) --keyed;
        while (tape()->selectedLine() > keyed) QTest::keyClick(tape(), Qt::Key_Up);
        QVERIFY(lineIsInView(keyed));
        // Scrolled away from it, F2 opens the editor over the line, in view.
        view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum());
        QVERIFY(!lineIsInView(keyed));
        QTest::keyClick(tape(), Qt::Key_F2);
        QVERIFY(tape()->editor()->isVisible());
        QVERIFY(lineIsInView(keyed));
        QVERIFY(view->viewport()->rect().contains(tape()->editor()->geometry().center()));
        QTest::keyClick(tape()->editor(), Qt::Key_Escape);
        // ↓ past the bottom of the view takes it down again.
        view->verticalScrollBar()->setValue(0);
        for (int i = 0; i < 40; ++i) QTest::keyClick(tape(), Qt::Key_Down);
        QCOMPARE(tape()->selectedLine(), keyed + 40);
        QVERIFY(lineIsInView(keyed + 40));
    }

    void resultsAndBadNumbersAreRefusedWithANotice() {
        pressKeys("7 + 5 =");
        openTape();
        watch_->expectDialogs(true);
        // A result follows from the lines above it, so the editor does not open and editLine()
        // returns false after its notice.
        QVERIFY(!tape()->editLine(indexOf(printed("12", "✱"))));
        QCOMPARE(watch_->seen.size(), 1);
        QVERIFY(watch_->seen[0].text.contains(QStringLiteral("结果不能更正")));
        // The same call on a number line succeeds; the bad text is found when Enter is pressed,
        // which brings the second notice.
        QVERIFY(tape()->editLine(indexOf(printed("7", "＋"))));
        tape()->editor()->setText(QStringLiteral("7x"));
        QTest::keyClick(tape()->editor(), Qt::Key_Return);
        QCOMPARE(watch_->seen.size(), 2);
        QVERIFY(tape()->editor()->isVisible());  // still open for another try
        watch_->expectDialogs(false);
    }

    void copyPutsTheNumberWithoutGroupMarks() {
        pressKeys("1234567 . 5");
        calc_->tape()->displayMenu()->findChild<QAction*>(QStringLiteral("复制数字"))->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("1234567.5"));
        pressKeys("+ 3 =");
        // Ctrl+Insert goes to the widget that takes the keypad's typing and copies the result,
        // 1234567.5 + 3, just as the menu does.
        pressKeyOn(keypad()->keyCapture(), Qt::Key_Insert, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("1234570.5"));
    }

    void displayMenuCopiesTheCapitalAmount() {
        QAction* capital =
            calc_->tape()->displayMenu()->findChild<QAction*>(QStringLiteral("复制大写金额"));
        QVERIFY(capital != nullptr && capital->isVisible());
        watch_->expectDialogs(true);
        // 107000.53 has no single yuan, so 零 stands between 元 and 伍角; the three thousandths-free
        // digits 伍角叁分 are the .53.
        pressKeys("107000 . 53");
        capital->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QStringLiteral("人民币壹拾万柒仟元零伍角叁分"));
        QCOMPARE(watch_->seen.last().title, QStringLiteral("大写金额"));
        QCOMPARE(watch_->seen.last().text.trimmed(),
                 QStringLiteral("人民币壹拾万柒仟元零伍角叁分"));
        // Below 分: rounded half up, and the notice says so on its second line.
        pressKeys("AC 2 . 005");
        // A binary double holds 2.005 as slightly less and would round to 2.00, so 2.01 asks for
        // rounding on the decimal digits.
        capital->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("人民币贰元零壹分"));
        QVERIFY2(watch_->seen.last().text.endsWith(QStringLiteral("\r\n已四舍五入到分：2.01")),
                 qPrintable(watch_->seen.last().text));
        // Too large for a cheque: a notice, and the clipboard keeps what it held.
        pressKeys("AC 9999999999999 × 1000 =");
        // 9999999999999 × 1000 has 13 + 3 = 16 digits before the point, one above the 15 the
        // notice allows, and is shown with an exponent.
        QVERIFY(shown().contains(QLatin1Char('e')));
        capital->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("人民币贰元零壹分"));
        QCOMPARE(watch_->seen.last().text.trimmed(),
                 QStringLiteral("金额超过 15 位整数，无法写成大写。"));
        QCOMPARE(watch_->seen.size(), 3);
        // The converter's rows are no amounts: the entry is not offered.
        calc_->converter()->enterConversionMode();
        QVERIFY(!calc_->tape()
                     ->displayMenu()
                     ->findChild<QAction*>(QStringLiteral("复制大写金额"))
                     ->isVisible());
    }

    void copyInConversionModeTakesTheConvertedRowWithItsUnit() {
        calc_->converter()->enterConversionMode();
        auto* page = calc_->settings()->conversionPage();
        // The order counts: first the kind of quantity, then the unit to convert from, then the
        // unit to convert to.
        for (const char* unit : {"长度换算", "单位2", "单位9"}) {  // 米(m) to 尺
            auto* button = page->findChild<QAbstractButton*>(QString::fromUtf8(unit));
            QVERIFY(button != nullptr);
            QTest::mouseClick(button, Qt::LeftButton);
        }
        pressKeys("1250");
        calc_->tape()->copyNumber();
        // One metre is three 尺, so 1250 gives 3750; the converted row is copied, not the typed
        // one.
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("3750 尺"));
    }

    void pasteTypesTheNumberThroughTheKeys() {
        pressKeys("2 +");
        // The spaces, the line break and the group mark are dropped, and the minus is kept: the
        // number becomes the second operand, 2 + -1234.25 = -1232.25.
        QGuiApplication::clipboard()->setText(QStringLiteral(" -1,234.25\n"));
        QVERIFY(calc_->tape()->pasteNumber());
        QCOMPARE(shown(), QStringLiteral("-1234.25"));
        pressKeys("=");
        QCOMPARE(shown(), QStringLiteral("-1232.25"));
        // Through the display's menu and Shift+Insert alike.
        QGuiApplication::clipboard()->setText(QStringLiteral("8"));
        calc_->tape()->displayMenu()->findChild<QAction*>(QStringLiteral("粘贴数字"))->trigger();
        QCOMPARE(shown(), QStringLiteral("8"));
        pressKeyOn(keypad()->keyCapture(), Qt::Key_Insert, Qt::ShiftModifier);
        // The first 8 began a new number after the result. The second paste is typed behind it, as
        // pressing the key again would do, and makes 88.
        QCOMPARE(shown(), QStringLiteral("88"));
    }

    void pasteRefusesAnythingElseAndChangesNothing() {
        pressKeys("5 +");
        const QString before = shown();
        // Counted on the session's tape, since the tape window is not open in this test.
        const auto tapeLines = calc_->session().tape().lines().size();
        // A word, a comma that does not part off three digits, an empty clipboard and a number of
        // fourteen digits: each brings a notice of its own.
        const QString texts[] = {QStringLiteral("abc"), QStringLiteral("1,5"), QString(),
                                 QStringLiteral("12345678901234")};
        watch_->expectDialogs(true);
        for (const QString& text : texts) {
            QGuiApplication::clipboard()->setText(text);
            QVERIFY(!calc_->tape()->pasteNumber());
        }
        QCOMPARE(watch_->seen.size(), 4);
        QCOMPARE(watch_->seen[0].objectName, QStringLiteral("NoticeDialog"));
        QCOMPARE(shown(), before);
        QCOMPARE(calc_->session().tape().lines().size(), tapeLines);
    }

    void unboundKeysReachTheirCommandsOnly() {
        pressKeyOn(keypad()->keyCapture(), Qt::Key_T, Qt::ControlModifier);
        QVERIFY(tape() != nullptr && tape()->isVisible());
        pressKeyOn(keypad()->keyCapture(), Qt::Key_T, Qt::ControlModifier);
        QVERIFY(tape()->isHidden());
        const struct {
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
        } others[] = {{Qt::Key_T, Qt::NoModifier},
                      {Qt::Key_T, Qt::ControlModifier | Qt::ShiftModifier},
                      {Qt::Key_Insert, Qt::NoModifier},
                      {Qt::Key_Insert, Qt::AltModifier}};
        for (const auto& other : others) {
            // The handler is called directly to see its answer: false means it did not take the
            // key. The modifiers must match exactly, so T with Ctrl and Shift is refused although
            // Ctrl+T is a command.
            QKeyEvent event(QEvent::KeyPress, other.key, other.modifiers);
            QVERIFY(!calc_->tape()->handleUnboundKey(&event));
        }
        QVERIFY(tape()->isHidden());
    }
};

QTEST_MAIN(TapeWidgetTest)
#include "tape_widget_test.moc"
