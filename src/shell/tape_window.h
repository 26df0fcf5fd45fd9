#pragma once

#include <QString>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "kit/skinned_window.h"
#include "shell/stack_geometry.h"
#include "tape/line_ring.h"
#include "tape/tape_line.h"
#include "tape/tape_model.h"

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPagedPaintDevice;
class QTimer;

namespace cenke {

class WindowStack;

// The paper tape beside the stack: the newest printed lines in a monospaced figure font,
// scrolled to the newest, with copy, save (text or CSV), print and clear on its buttons and
// its context menu. It shows what it is given; the program keeps the file.
class TapeWindow : public SkinnedWindow {
    Q_OBJECT
  public:
    // The lines the window holds (and a start-up restores); older ones stay in the file.
    static constexpr int kShownLines = static_cast<int>(tape::kLinesHeld);
    static constexpr int kWidth = 232;

    TapeWindow();

    // Beside the stack, 2 pixels from its widest window (and from an open side panel), from the
    // title strip's top to the keypad's foot: on `preferred` (the left, which the side panel
    // leaves free) where it fits on the screen, else where it overlaps the screen edge least
    // (placeBesideStack). With the display alone (compact view) it keeps 2 pixels from the
    // display.
    static Rect besideStack(const StackGeometry& stack, Side preferred, bool displayAlone = false);
    // A hidden tape opens on the left where it fits; a shown one keeps its side while it fits.
    void placeBeside(const WindowStack& stack);

    // Replaces the lines with the newest kShownLines of `lines`.
    void showLines(const tape::LineRing& lines);
    void appendLine(const tape::TapeLine& line);
    void clearLines();
    const std::deque<tape::TapeLine>& lines() const { return lines_; }

    QPlainTextEdit* view() const { return view_; }
    QMenu* menu() const { return menu_; }
    QLabel* status() const { return status_; }
    // The context menu as a right click at `at` (in the view's viewport) opens it: 复制大写金额
    // is offered on a line with a result.
    void prepareMenu(const QPoint& at);

    // Check and correct: a keyed number's line opens an inline editor (double-click, Enter or
    // F2 on the selected line, or 更正 in the context menu); Enter applies, Escape cancels.
    // `refusal` says why a line cannot be corrected (empty: it can); `apply` corrects it and
    // returns the notice when it could not. Both are the program's: the window only edits.
    using CorrectionCheck = std::function<std::string(const tape::TapeLine&)>;
    using CorrectionApply =
        std::function<std::string(const tape::TapeLine&, const std::string& number)>;
    void setCorrection(CorrectionCheck refusal, CorrectionApply apply);
    // The line clicked, right-clicked or moved to last, or -1 (an index into lines()).
    int selectedLine() const { return selected_; }
    void selectLine(int index);
    // Opens the editor on the line at `index`; false, with the notice, when it cannot.
    bool editLine(int index);
    QLineEdit* editor() const { return editor_; }
    // Whether a key pressed in this window is the window's own (the editor is open, or a
    // line is chosen and the key opens the editor or moves the choice), not a calculator key.
    bool takesKey(int key) const;
    // Scrolls so that the line at `index` (a correction block's header) is in view.
    void scrollToLine(int index);

    // The lines as exported (tape_export.h).
    QString plainText() const;
    void copyAll();
    // Writes the file in one piece (never half a file); false, with a notice, when it fails.
    bool saveText(const QString& path);
    bool saveCsv(const QString& path);
    void print(QPagedPaintDevice* device) const;

  signals:
    void closeClicked();
    void clearRequested();  // the user asked to clear the tape (the program asks first)

  protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void saveAs(bool csv);
    void printPreview();
    bool writeFile(const QString& path, const std::string& bytes);
    void scrollToNewest();
    // A short line under the lines saying what a command did; it clears itself.
    void showStatus(const QString& text);
    int lineAt(const QPoint& viewportPoint) const;
    // Scrolls just enough that the line at `index` is wholly in view.
    void keepLineInView(int index);
    void applyEdit();
    void closeEditor();

    QPlainTextEdit* view_;
    QMenu* menu_;
    QAction* capitalAction_;
    std::string menuAmount_;  // the result of the line the menu was opened on
    QLabel* status_;
    QTimer* statusTimer_;
    std::deque<tape::TapeLine> lines_;
    Side side_ = Side::Left;  // where the shown tape stands
    QLineEdit* editor_;
    int selected_ = -1;
    int editing_ = -1;
    std::size_t appended_ = 0;  // lines appended since the window opened
    CorrectionCheck refusal_;
    CorrectionApply apply_;
};

// A skinned question with 确定 and 取消; true when the user chose 确定.
bool confirmInSkin(const QString& title, const QString& question);

}  // namespace cenke
