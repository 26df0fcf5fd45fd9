#include "shell/tape_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFont>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QSaveFile>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>
#include <algorithm>

#include "kit/message_dialog.h"
#include "kit/skin.h"
#include "kit/skin_button.h"
#include "shell/capital_copy.h"
#include "shell/print_preview.h"
#include "shell/program_modules.h"
#include "shell/window_stack.h"
#include "tape/tape_export.h"

namespace cenke {

namespace {

// The title label, the decoration line and the painted strip all take their height from this
// value, so they move together when it changes.
constexpr int kStripHeight = 16;
constexpr int kStatusMilliseconds = 5000;

// ASCII in half a column, Chinese in a whole one: the printed columns line up as the tape
// counts them.
QFont figureFont(int pixelSize) {
    // The style hint and the fixed pitch steer Qt to another monospaced font where this family is
    // not installed; a proportional one would break the columns.
    QFont font(QStringLiteral("WenQuanYi Micro Hei Mono"));
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    font.setPixelSize(pixelSize);
    return font;
}

QString qt(const std::string& text) {
    return QString::fromStdString(text);
}

// Slim bars in the skin's blues instead of the platform's light grey.
QString scrollBarStyle() {
    // %1 colours the trough, %2 the handle and %3 the handle under the pointer. The arrow buttons
    // are given no size, so the handle has the whole length of the bar.
    return QStringLiteral(
               "QScrollBar{background:%1;border:none;width:8px;height:8px;margin:0}"
               "QScrollBar::handle{background:%2;border-radius:3px;margin:1px;"
               "min-height:20px;min-width:20px}"
               "QScrollBar::handle:hover{background:%3}"
               "QScrollBar::add-line,QScrollBar::sub-line{width:0;height:0;border:none}"
               "QScrollBar::add-page,QScrollBar::sub-page{background:none}")
        .arg(skin::face().name(), skin::highlightFace().lighter(160).name(),
             skin::highlightFace().lighter(220).name());
}

// The export functions are handed a vector, while the window keeps a deque because it drops lines
// from the front.
std::vector<tape::TapeLine> asVector(const std::deque<tape::TapeLine>& lines) {
    return {lines.begin(), lines.end()};
}

}  // namespace

TapeWindow::TapeWindow() : SkinnedWindow(QStringLiteral("TapeWindow"), QSize(kWidth, 365), true) {
    setWindowTitle(QStringLiteral("纸带"));
    setFont(skin::captionFont(11));

    auto* title = new QLabel(QStringLiteral("纸带"), this);
    title->setObjectName(QStringLiteral("标题"));
    title->setGeometry(6, 0, 200, kStripHeight);
    title->setFont(skin::captionFont(11, true));
    skin::colourLabel(title, skin::text());
    skin::decorationLine(this, "装饰线", kStripHeight, kWidth);
    auto* close = new SkinButton(this, QStringLiteral("关闭纸带"), {218, 4, 8, 8},
                                 QStringLiteral("×"), skin::ButtonArt::Small);
    connect(close, &QAbstractButton::clicked, this, &TapeWindow::closeClicked);

    view_ = new QPlainTextEdit(this);
    view_->setObjectName(QStringLiteral("纸带内容"));
    // Wide enough for the widest line a correction marks, 24 columns then " 改", beside the
    // scroll bar of a tape that scrolls: the marks never hide behind a sideways scroll.
    view_->setGeometry(4, 24, 224, 290);
    view_->document()->setDocumentMargin(1);
    view_->setReadOnly(true);
    view_->setLineWrapMode(QPlainTextEdit::NoWrap);
    view_->setMaximumBlockCount(kShownLines);
    view_->setFont(figureFont(13));
    view_->setFocusPolicy(Qt::NoFocus);
    view_->setFrameShape(QFrame::NoFrame);
    QPalette palette = view_->palette();
    palette.setColor(QPalette::Base, QColor(0, 50, 98));
    palette.setColor(QPalette::Text, skin::text());
    palette.setColor(QPalette::Highlight, skin::highlightFace());
    palette.setColor(QPalette::HighlightedText, skin::highlightText());
    view_->setPalette(palette);
    view_->setContextMenuPolicy(Qt::CustomContextMenu);
    for (QScrollBar* bar : {view_->verticalScrollBar(), view_->horizontalScrollBar()})
        bar->setStyleSheet(scrollBarStyle());

    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("纸带状态"));
    status_->setGeometry(8, 316, 216, 16);
    status_->setFont(skin::captionFont(11));
    skin::colourLabel(status_, skin::text());
    statusTimer_ = new QTimer(this);
    statusTimer_->setSingleShot(true);
    statusTimer_->setInterval(kStatusMilliseconds);
    connect(statusTimer_, &QTimer::timeout, status_, &QLabel::clear);

    view_->viewport()->installEventFilter(this);
    setFocusPolicy(Qt::ClickFocus);

    editor_ = new QLineEdit(view_->viewport());
    editor_->setObjectName(QStringLiteral("更正编辑"));
    editor_->setFont(view_->font());
    editor_->setAlignment(Qt::AlignRight);
    editor_->hide();
    editor_->installEventFilter(this);

    menu_ = new QMenu(this);
    menu_->setObjectName(QStringLiteral("纸带菜单"));
    // Commands on the line the menu was opened on come first; more can join them here.
    menu_->addAction(QStringLiteral("更正"), this, [this] { editLine(selected_); })
        ->setObjectName(QStringLiteral("更正数字"));
    menu_->addSeparator();
    // The menu's commands are also the buttons along the foot, with short captions.
    const struct {
        const char* name;
        QString menuText;
        QString caption;
        std::function<void()> run;
    } commands[] = {
        {"全部复制", QStringLiteral("全部复制"), QStringLiteral("复制"), [this] { copyAll(); }},
        {"保存文本", QStringLiteral("保存为文本…"), QStringLiteral("文本"),
         [this] { saveAs(false); }},
        {"保存CSV", QStringLiteral("保存为 CSV…"), QStringLiteral("CSV"), [this] { saveAs(true); }},
        {"打印纸带", QStringLiteral("打印…"), QStringLiteral("打印"), [this] { printPreview(); }},
        {"清除纸带", QStringLiteral("清除纸带…"), QStringLiteral("清除"),
         [this] { emit clearRequested(); }},
    };
    int left = 8;
    for (const auto& command : commands) {
        QAction* action = menu_->addAction(command.menuText, this, command.run);
        action->setObjectName(QString::fromUtf8(command.name));
        auto* button = new SkinButton(this, QString::fromUtf8(command.name), {left, 337, 40, 20},
                                      command.caption, skin::ButtonArt::Wide);
        connect(button, &QAbstractButton::clicked, this, command.run);
        left += 44;
    }
    capitalAction_ = new QAction(QStringLiteral("复制大写金额"), menu_);
    capitalAction_->setObjectName(QStringLiteral("复制大写金额"));
    connect(capitalAction_, &QAction::triggered, this, [this] {
        if (copyCapitalAmount(menuAmount_)) showStatus(QStringLiteral("已复制大写金额"));
    });
    // Beside 更正, before the separator: both act on the line the menu was opened on.
    menu_->insertAction(menu_->actions().value(1), capitalAction_);
    connect(view_, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        selectLine(lineAt(at));
        prepareMenu(at);
        menu_->popup(view_->viewport()->mapToGlobal(at));
    });
}

// Until this is called both functions are empty: editLine then refuses with its own fixed notice,
// and applyEdit returns without doing anything.
void TapeWindow::setCorrection(CorrectionCheck refusal, CorrectionApply apply) {
    refusal_ = std::move(refusal);
    apply_ = std::move(apply);
}

// The view answers with the nearest position, so a point below the text gives the last line. An
// empty document still has a block 0; the check against lines_ turns that into -1.
int TapeWindow::lineAt(const QPoint& viewportPoint) const {
    const QTextCursor cursor = view_->cursorForPosition(viewportPoint);
    const int index = cursor.blockNumber();
    return index >= 0 && index < static_cast<int>(lines_.size()) ? index : -1;
}

void TapeWindow::selectLine(int index) {
    selected_ = index;
    QList<QTextEdit::ExtraSelection> marks;
    if (index >= 0) {
        QTextEdit::ExtraSelection mark;
        mark.cursor = QTextCursor(view_->document()->findBlockByNumber(index));
        mark.format.setBackground(skin::highlightFace());
        mark.format.setForeground(skin::highlightText());
        // The cursor marks a place and selects no text, so this property is what spreads the
        // colours over the whole row.
        mark.format.setProperty(QTextFormat::FullWidthSelection, true);
        marks.append(mark);
    }
    // The new list replaces the old one: the previous mark goes without further work, and an empty
    // list (index -1) removes it.
    view_->setExtraSelections(marks);
}

bool TapeWindow::editLine(int index) {
    if (index < 0 || index >= static_cast<int>(lines_.size())) return false;
    selectLine(index);
    const tape::TapeLine& line = lines_[static_cast<std::size_t>(index)];
    const std::string refusal = refusal_ ? refusal_(line) : std::string("纸带不能更正。");
    if (!refusal.empty()) {
        showNotice(QStringLiteral("提示信息！"), qt(refusal), 2);
        return false;
    }
    editing_ = index;
    keepLineInView(index);  // the editor goes over the line: scrolled away, it would be out of view
    const QRect row = view_->cursorRect(QTextCursor(view_->document()->findBlockByNumber(index)));
    editor_->setGeometry(0, row.top() - 2, view_->viewport()->width(), row.height() + 4);
    editor_->setText(qt(line.value));
    editor_->selectAll();
    editor_->show();
    editor_->setFocus();
    return true;
}

void TapeWindow::applyEdit() {
    if (editing_ < 0 || editing_ >= static_cast<int>(lines_.size()) || !apply_) return;
    // The line is copied: applying prints the block, which may push old lines out.
    const tape::TapeLine line = lines_[static_cast<std::size_t>(editing_)];
    // The difference from this count later tells how many lines apply_ caused to be added. The
    // size of lines_ cannot tell that, because it stops growing at kShownLines.
    const std::size_t appendedBefore = appended_;
    const std::string notice = apply_(line, editor_->text().toStdString());
    // A notice means the number was not taken. The editor stays open with the typed text so that
    // the user can change it.
    if (!notice.empty()) {
        showNotice(QStringLiteral("提示信息！"), qt(notice), 2);
        editor_->setFocus();
        return;
    }
    closeEditor();
    // If apply_ appends 3 lines to 50, the view goes to index 50, the first of them. On a full
    // tape the size stays 1000 and the index is 997. The minimum keeps the index from going
    // negative when more lines were added than the deque holds.
    const std::size_t block = std::min(appended_ - appendedBefore, lines_.size());
    scrollToLine(static_cast<int>(lines_.size() - block));
}

// Discards the text without applying it, and does no harm when no editor is open, so the code that
// replaces or clears lines calls it without checking.
void TapeWindow::closeEditor() {
    editing_ = -1;
    editor_->hide();
}

void TapeWindow::keepLineInView(int index) {
    // The view scrolls as little as it must to show the line; its cursor is never drawn.
    view_->setTextCursor(QTextCursor(view_->document()->findBlockByNumber(index)));
    view_->ensureCursorVisible();
}

// With wrapping off, the vertical bar of a QPlainTextEdit counts lines, not pixels, so an index
// serves as its value. Near the end the maximum is smaller than the index; the clamp then shows
// the last page, which contains the line.
void TapeWindow::scrollToLine(int index) {
    QScrollBar* bar = view_->verticalScrollBar();
    bar->setValue(std::clamp(index, bar->minimum(), bar->maximum()));
}

bool TapeWindow::takesKey(int key) const {
    if (editing_ >= 0) return true;
    // These are the keys keyPressEvent handles for a selected line; a key added to one list
    // belongs in the other too.
    return selected_ >= 0 && (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_F2 ||
                              key == Qt::Key_Up || key == Qt::Key_Down);
}

void TapeWindow::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if ((key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_F2) && selected_ >= 0) {
        editLine(selected_);
        return;
    }
    if ((key == Qt::Key_Up || key == Qt::Key_Down) && !lines_.empty()) {
        const int last = static_cast<int>(lines_.size()) - 1;
        selectLine(
            std::clamp(selected_ < 0 ? last : selected_ + (key == Qt::Key_Up ? -1 : 1), 0, last));
        keepLineInView(selected_);
        return;
    }
    SkinnedWindow::keyPressEvent(event);
}

bool TapeWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == editor_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // The key is consumed afterwards. If it travelled on to keyPressEvent, Enter on the
            // still selected line would open the editor again.
            applyEdit();
            return true;
        }
        if (key == Qt::Key_Escape) {
            closeEditor();
            // Hands the keyboard from the hidden editor back to the window, so the arrows and F2
            // go on working on the selected line.
            setFocus();
            return true;
        }
    } else if (watched == view_->viewport()) {
        if (event->type() == QEvent::MouseButtonPress) {
            // The press is not consumed, so the view still handles it as well. No button is
            // checked: a right press selects the line too, before the menu opens.
            selectLine(lineAt(static_cast<QMouseEvent*>(event)->position().toPoint()));
            setFocus();
        } else if (event->type() == QEvent::MouseButtonDblClick) {
            // Consumed, so that the view does not go on to select the word under the pointer.
            editLine(lineAt(static_cast<QMouseEvent*>(event)->position().toPoint()));
            return true;
        }
    }
    return SkinnedWindow::eventFilter(watched, event);
}

Rect TapeWindow::besideStack(const StackGeometry& stack, Side preferred, bool displayAlone) {
    if (!displayAlone) return placeBesideStack(stack, kWidth, preferred);
    // In compact view the keypad and the title strip are hidden but keep their places: only the
    // display counts for the side, the tape keeps its full height.
    StackGeometry shown = stack;
    // With a keypad 232 wide at 100 and a display 180 wide at 152, all three count as 152 to 332.
    // Tops and heights are left as they were.
    shown.keypad.left = shown.title.left = stack.display.left;
    shown.keypad.width = shown.title.width = stack.display.width;
    return placeBesideStack(shown, kWidth, preferred);
}

void TapeWindow::placeBeside(const WindowStack& stack) {
    const StackGeometry places = stack.currentGeometry();
    const Rect r =
        besideStack(places, isVisible() ? side_ : Side::Left, !stack.visibility().keypad);
    // Taken from the resulting rectangle, because the preferred side may not have fitted. The next
    // call for a visible tape prefers this side, which keeps it from hopping back and forth.
    side_ = sideOf(r, places.display);
    if (geometry() != QRect(r.left, r.top, r.width, r.height))
        setGeometry(r.left, r.top, r.width, r.height);
}

void TapeWindow::showLines(const tape::LineRing& lines) {
    const std::size_t keep = std::min(lines.size(), static_cast<std::size_t>(kShownLines));
    // The editor and the selection hold indexes into the old lines, so both are dropped before the
    // deque is replaced.
    closeEditor();
    selectLine(-1);
    // Of 1500 lines the last 1000 are taken; a shorter ring is taken whole.
    lines_.assign(lines.end() - static_cast<std::ptrdiff_t>(keep), lines.end());
    QStringList text;
    text.reserve(static_cast<qsizetype>(lines_.size()));
    for (const tape::TapeLine& line : lines_) text.append(qt(line.printed));
    view_->setPlainText(text.join(QLatin1Char('\n')));
    scrollToNewest();
}

void TapeWindow::appendLine(const tape::TapeLine& line) {
    lines_.push_back(line);
    ++appended_;
    if (lines_.size() > static_cast<std::size_t>(kShownLines)) {
        lines_.pop_front();
        // The selection and the line being edited keep to their lines as the top one goes.
        if (editing_ >= 0 && --editing_ < 0) closeEditor();
        if (selected_ >= 0) --selected_;
    }
    if (lines_.size() == 1) {
        view_->setPlainText(qt(line.printed));
    } else {
        view_->appendPlainText(qt(line.printed));
    }
    scrollToNewest();
}

// The clear button and menu entry do not come here: they emit clearRequested and leave the lines
// alone until this is called.
void TapeWindow::clearLines() {
    closeEditor();
    selectLine(-1);
    lines_.clear();
    view_->clear();
}

void TapeWindow::scrollToNewest() {
    view_->verticalScrollBar()->setValue(view_->verticalScrollBar()->maximum());
    view_->horizontalScrollBar()->setValue(0);
}

QString TapeWindow::plainText() const {
    return qt(tape::exportText(asVector(lines_)));
}

// Takes every line the window holds, whatever is selected.
void TapeWindow::copyAll() {
    QGuiApplication::clipboard()->setText(plainText());
    showStatus(QStringLiteral("已复制 %1 行").arg(lines_.size()));
}

void TapeWindow::prepareMenu(const QPoint& at) {
    // Emptied first so that no amount from an earlier opening remains. With the last line spanning
    // 100 to 116, a point at 300 still finds that block but fails the height test, so the action
    // stays hidden, as it does for marker "E" and for an empty result.
    menuAmount_.clear();
    const QTextCursor cursor = view_->cursorForPosition(at);
    const QRect line = view_->cursorRect(cursor);
    const auto index = static_cast<std::size_t>(cursor.blockNumber());
    // Below the last line the nearest line is no line the user pointed at.
    if (at.y() >= line.top() && at.y() <= line.bottom() && index < lines_.size() &&
        lines_[index].marker != "E")
        menuAmount_ = lines_[index].result;
    capitalAction_->setVisible(!menuAmount_.empty());
}

void TapeWindow::showStatus(const QString& text) {
    status_->setToolTip(text);
    // Cut in the middle, so a long path keeps its start and its file name; the tooltip carries the
    // full text.
    status_->setText(status_->fontMetrics().elidedText(text, Qt::ElideMiddle, status_->width()));
    // Starting a running timer begins its time again, so a second message is not cut short by the
    // first one's timeout.
    statusTimer_->start();
}

bool TapeWindow::writeFile(const QString& path, const std::string& bytes) {
    // QSaveFile writes to a temporary file and puts it in place at commit. If opening, writing all
    // the bytes or committing fails, a file already at the path keeps its old contents.
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) &&
        file.write(bytes.data(), static_cast<qint64>(bytes.size())) ==
            static_cast<qint64>(bytes.size()) &&
        file.commit()) {
        showStatus(QStringLiteral("已保存到 ") + QDir::toNativeSeparators(path));
        return true;
    }
    qWarning("cenke-calc: cannot save the tape to %s: %s", qPrintable(path),
             qPrintable(file.errorString()));
    showStatus(QStringLiteral("未能保存"));
    showNotice(QStringLiteral("提示信息！"),
               QStringLiteral("纸带无法保存！\r\n\r\n") + file.errorString(), 2);
    return false;
}

bool TapeWindow::saveText(const QString& path) {
    return writeFile(path, tape::exportText(asVector(lines_)));
}

bool TapeWindow::saveCsv(const QString& path) {
    return writeFile(path, tape::exportCsv(asVector(lines_)));
}

void TapeWindow::saveAs(bool csv) {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString suggested =
        folder + (csv ? QStringLiteral("/纸带.csv") : QStringLiteral("/纸带.txt"));
    const QString path = QFileDialog::getSaveFileName(
        this, QStringLiteral("保存纸带"), suggested,
        csv ? QStringLiteral("CSV (*.csv)") : QStringLiteral("文本 (*.txt)"));
    // An empty path means the user cancelled the dialog.
    if (path.isEmpty()) return;
    // The format follows the command chosen, not the suffix typed. The result can be ignored
    // because writeFile has already told the user how it went.
    csv ? saveCsv(path) : saveText(path);
}

// Lays out the exported text in a document of its own, at 10 pixels against the view's 13, and
// QTextDocument divides it into pages for the device.
void TapeWindow::print(QPagedPaintDevice* device) const {
    QTextDocument document;
    document.setDefaultFont(figureFont(10));
    document.setPlainText(plainText());
    document.print(device);
}

void TapeWindow::printPreview() {
    // The preview is looked up at run time, so the window works without the module. Nothing checks
    // the cast: the module's function must have exactly the ShowPrintPreview signature.
    const auto showPreview = reinterpret_cast<ShowPrintPreview>(
        resolveModuleSymbol(QStringLiteral("libcenke_print.so"), kShowPrintPreviewSymbol));
    if (showPreview == nullptr) {
        showNotice(QStringLiteral("提示信息！"),
                   QStringLiteral("无法打印纸带：找不到打印模块 libcenke_print.so。\r\n"
                                  "可以把纸带保存为文本后再打印。"),
                   2);
        return;
    }
    showPreview(this, QStringLiteral("打印预览"), QStringLiteral("打印纸带"),
                [this](QPagedPaintDevice* device) { print(device); });
}

void TapeWindow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The panel covers the whole window, so the strip has to be painted after it.
    skin::paintPanelBackground(p, rect());
    skin::paintStripBackground(p, QRect(0, 0, width(), kStripHeight));
}

bool confirmInSkin(const QString& title, const QString& question) {
    MessageDialog dialog(QStringLiteral("ConfirmDialog"), title, question);
    // The dialog's own button moves to the left half, 16 to 112, which leaves 120 to 216 for 取消
    // with 8 pixels between them.
    if (auto* ok = dialog.findChild<QAbstractButton*>(QStringLiteral("确定")))
        ok->setGeometry(16, 84, 96, 25);
    auto* cancel = new SkinButton(&dialog, QStringLiteral("取消"), {120, 84, 96, 25},
                                  QStringLiteral("取  消"), skin::ButtonArt::Wide);
    QObject::connect(cancel, &QAbstractButton::clicked, &dialog, &QDialog::reject);
    dialog.exec();
    return dialog.result() == MessageDialog::kClosedWithOk;
}

}  // namespace cenke
