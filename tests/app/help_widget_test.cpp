// Help, links, tooltips and Qt's own texts, on the offscreen platform.
#include <QClipboard>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>

#include "engine/build_settings.h"
#include "shell/conversion_page.h"
#include "shell/settings_window.h"
#include "shell/shortcut_dialog.h"
#include "shell/title_window.h"
#include "widget_test_support.h"

using namespace cenke;
using namespace cenke::testing;

// Drives a running calculator to check its tooltips, the help key, the web buttons and the
// toolkit's translated texts. init() and cleanup() give each test, and each data row, a calculator
// of its own. Tests that would start an outside program first replace sandbox_->openUrl: an opener
// returning true takes the address, one returning false leads to a notice. watch_ records that
// notice and expectNoticeNaming() reads it back along with the clipboard, so expectDialogs(true)
// has to come before the click or key that raises it.
class HelpWidgetTest : public CalculatorTest {
    Q_OBJECT

  private:
    // Every clickable control of the three stacked windows, the hidden key-capture button
    // (which holds the focus, never the pointer) left out.
    QList<QAbstractButton*> controls() {
        QList<QAbstractButton*> all;
        // The casts give the braced list one element type; the three windows are of different
        // classes and the loop could not deduce a type without them.
        for (QWidget* window : {static_cast<QWidget*>(keypad()), static_cast<QWidget*>(display()),
                                static_cast<QWidget*>(calc_->title())}) {
            for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
                if (b != keypad()->keyCapture()) all.append(b);
            }
        }
        return all;
    }

    // A failing check in here returns from this helper only, not from the test that called it, so
    // callers make it their last step. The size is compared first because the lines after it index
    // seen[0].
    void expectNoticeNaming(const QString& where) {
        QCOMPARE(watch_->seen.size(), 1);
        QCOMPARE(watch_->seen[0].objectName, QStringLiteral("NoticeDialog"));
        QVERIFY2(watch_->seen[0].text.contains(where), qPrintable(watch_->seen[0].text));
        // The notice may wrap the name in other words, but the clipboard must hold the name alone,
        // ready to paste.
        QCOMPARE(QGuiApplication::clipboard()->text(), where);
    }

  private slots:
    void init() { setUpCalculator(); }
    void cleanup() { tearDownCalculator(); }

    void everyControlHasAChineseTooltip() {
        const QList<QAbstractButton*> all = controls();
        // A lower bound of 41 buttons keeps the loop below from passing on an empty or half-built
        // list.
        QVERIFY(all.size() >= 32 + 6 + 3);
        for (QAbstractButton* b : all) {
            QVERIFY2(!b->toolTip().isEmpty(), qPrintable(b->objectName()));
            // One character from the main block of Chinese ideographs is enough: 乘（快捷键 *） passes,
            // a tip in Latin letters alone fails.
            QVERIFY2(
                b->toolTip().contains(QRegularExpression(QStringLiteral("[\\x{4e00}-\\x{9fff}]"))),
                qPrintable(b->toolTip()));
        }
        // A key names itself and its shortcut; the ≡ key has a name to be spoken.
        QCOMPARE(keypad()->keyButton("×")->toolTip(), QStringLiteral("乘（快捷键 *）"));
        QCOMPARE(keypad()->keyButton("x/x")->toolTip(),
                 QStringLiteral("分子 1–9（快捷键 Ctrl＋Z）"));
        QCOMPARE(keypad()->keyButton("5/4")->toolTip(),
                 QStringLiteral("舍入方式（快捷键 Ctrl＋S）"));
        QCOMPARE(control(keypad(), "帮助")->toolTip(), QStringLiteral("帮助（快捷键 F1）"));
        QCOMPARE(control(keypad(), "纸带")->accessibleName(), QStringLiteral("纸带"));
        QCOMPARE(control(keypad(), "纸带")->toolTip(),
                 QStringLiteral("纸带：显示或隐藏纸带（快捷键 Ctrl＋T）"));
        QVERIFY(!control(calc_->title(), "关闭计算器")->toolTip().isEmpty());
    }

    void aKeysTooltipFollowsItsAppliedShortcut() {
        // The dialog counts shortcut slots from 1 and the texts array from 0, so slot 19 here is
        // texts[18] below.
        calc_->shortcuts()->openShortcutDialog(19);
        QTest::keyClick(calc_->shortcuts()->shortcutDialog()->captureEdit(), Qt::Key_Q, Qt::ControlModifier);
        calc_->shortcuts()->confirmShortcut();
        // Confirming already changes the session's text, while the key's tip waits for
        // applyShortcuts(). The plus sign in the stored text is the full-width ＋, so a comparison
        // with an ASCII + would fail.
        QCOMPARE(calc_->session().shortcuts().texts[18], std::string("Ctrl＋Q"));
        // Edited, not yet applied: the old combination still works, and the tip says so.
        QCOMPARE(keypad()->keyButton("×")->toolTip(), QStringLiteral("乘（快捷键 *）"));
        calc_->shortcuts()->applyShortcuts();
        QCOMPARE(keypad()->keyButton("×")->toolTip(), QStringLiteral("乘（快捷键 Ctrl＋Q）"));
        // Restoring needs no applyShortcuts() after it; the tip must show the default at once.
        calc_->shortcuts()->restoreDefaultShortcuts();
        QCOMPARE(keypad()->keyButton("×")->toolTip(), QStringLiteral("乘（快捷键 *）"));
    }

    void qtsOwnDialogsSpeakChinese() {
        // translate() returns its source text while no translation is installed, so this waits
        // until the two differ. The dialog is built only afterwards, to have its buttons created
        // with the translated texts.
        QTRY_VERIFY(QCoreApplication::translate("QFileDialog", "&Save") != QStringLiteral("&Save"));
        QFileDialog dialog(nullptr, QStringLiteral("保存纸带"));
        // Qt builds its own widgets only for a non-native dialog; without this option there may be
        // no button box to find.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        auto* box = dialog.findChild<QDialogButtonBox*>();
        QVERIFY(box != nullptr);
        QStringList texts;
        for (QAbstractButton* b : box->buttons()) texts.append(b->text());
        // The texts are joined and searched, not compared, because the order of the buttons varies
        // by platform and a text can carry a mnemonic such as (&S).
        QVERIFY2(texts.join(QLatin1Char(' ')).contains(QStringLiteral("保存")),
                 qPrintable(texts.join(QLatin1Char(' '))));
        QVERIFY2(texts.join(QLatin1Char(' ')).contains(QStringLiteral("取消")),
                 qPrintable(texts.join(QLatin1Char(' '))));
    }

    void helpOpensTheWrittenFile() {
        QList<QUrl> opened;
        // The lambda refers to the local list, so it must not be called once this test has
        // returned.
        sandbox_->openUrl = [&opened](const QUrl& url) {
            opened.append(url);
            return true;
        };
        click(keypad(), "帮助");
        // Comparing whole lists also proves that one click opens exactly one address.
        QCOMPARE(opened, QList<QUrl>{QUrl::fromLocalFile(calc_->helpFilePath())});
        QVERIFY(QFile::exists(calc_->helpFilePath()));
    }

    void withoutALauncherANoticeNamesTheFileAndCopiesIt_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("?") << QStringLiteral("帮助");
        QTest::newRow("F1") << QStringLiteral("F1");
    }
    void withoutALauncherANoticeNamesTheFileAndCopiesIt() {
        QFETCH(QString, how);
        // Returning false stands for a desktop that could not open the file, which is what brings
        // up the notice.
        sandbox_->openUrl = [](const QUrl&) { return false; };
        watch_->expectDialogs(true);
        if (how == QStringLiteral("F1")) {
            QTest::keyClick(keypad()->keyCapture(), Qt::Key_F1);
        } else {
            click(keypad(), "帮助");
        }
        expectNoticeNaming(calc_->helpFilePath());
    }

    void withoutABrowserTheWebButtonsNameTheAddress_data() {
        QTest::addColumn<QString>("button");
        QTest::newRow("岑柯") << QStringLiteral("计算");
        QTest::newRow("banner") << QStringLiteral("到网站");
        QTest::newRow("link") << QStringLiteral("网站主页");
    }
    void withoutABrowserTheWebButtonsNameTheAddress() {
        QFETCH(QString, button);
        sandbox_->openUrl = [](const QUrl&) { return false; };
        watch_->expectDialogs(true);
        // The expected address is read from the keypad's own link, so all three rows must lead to
        // the same address and the test keeps no copy of it.
        const QString address = keypad()->webLink()->text();
        if (button == QStringLiteral("网站主页")) {
            auto* link = calc_->settings()->findChild<QLabel*>(QStringLiteral("网站主页"));
            QVERIFY(link != nullptr);
            // This row's control is a label, not a button, so its signal is emitted directly in
            // place of a click on the link text.
            emit link->linkActivated(address);
        } else {
            click(keypad(), qPrintable(button));
        }
        expectNoticeNaming(address);
    }

    // The desktop's own opener, with no program on the path to open anything.
    void theSystemOpenerFailsWithoutAnyLauncher() {
        const QByteArray path = qgetenv("PATH");
        // Declared before PATH is changed, so the old value comes back on every way out, including
        // the early return of a failed check. The environment belongs to the whole process and
        // later tests would otherwise run with an empty path.
        const auto restore = qScopeGuard([&] { qputenv("PATH", path); });
        qputenv("PATH", "");
        sandbox_->openUrl = Calculator::systemEnvironment().openUrl;
        watch_->expectDialogs(true);
        click(keypad(), "帮助");
        expectNoticeNaming(calc_->helpFilePath());
    }

    void theInformationPageNamesVersionDateAndHelpFile() {
        click(keypad(), "关于");
        auto* details = calc_->settings()->findChild<QLabel*>(QStringLiteral("版本信息"));
        QVERIFY(details != nullptr);
        QVERIFY(details->isVisible());
        QVERIFY(
            details->text().contains(QStringLiteral("版本 ") + QString::fromUtf8(build::kVersion)));
        // Checks the shape of the date, not its value, so the test holds on whichever day of this
        // century it was built.
        QVERIFY(details->text().contains(
            QRegularExpression(QStringLiteral("构建于 20\\d\\d-[01]\\d-[0-3]\\d"))));
        QVERIFY(details->text().contains(calc_->helpFilePath()));
    }
};

QTEST_MAIN(HelpWidgetTest)
#include "help_widget_test.moc"
