#pragma once

#include <QString>
#include <deque>
#include <vector>

#include "kit/skinned_window.h"
#include "shell/stack_geometry.h"
#include "tape/tape_line.h"

class QAction;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QPrinter;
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
    static constexpr int kShownLines = 1000;
    static constexpr int kWidth = 232;

    TapeWindow();

    // Left of the stack, 2 pixels from the keypad (or from the display where a long number
    // widens it), from the title strip's top to the keypad's foot: the side panel keeps the
    // right side. With the display alone (compact view) it keeps 2 pixels from the display.
    static Rect besideStack(const StackGeometry& stack, bool displayAlone = false);
    void placeBeside(const WindowStack& stack);

    // Replaces the lines with the newest kShownLines of `lines`.
    void showLines(const std::deque<tape::TapeLine>& lines);
    void appendLine(const tape::TapeLine& line);
    void clearLines();
    const std::deque<tape::TapeLine>& lines() const { return lines_; }

    QPlainTextEdit* view() const { return view_; }
    QMenu* menu() const { return menu_; }
    QLabel* status() const { return status_; }
    // The context menu as a right click at `at` (in the view's viewport) opens it: 复制大写金额
    // is offered on a line with a result.
    void prepareMenu(const QPoint& at);

    // The lines as exported (tape_export.h).
    QString plainText() const;
    void copyAll();
    // Writes the file in one piece (never half a file); false, with a notice, when it fails.
    bool saveText(const QString& path);
    bool saveCsv(const QString& path);
    void print(QPrinter* printer) const;

  signals:
    void closeClicked();
    void clearRequested();  // the user asked to clear the tape (the program asks first)

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void saveAs(bool csv);
    void printPreview();
    bool writeFile(const QString& path, const std::string& bytes);
    void scrollToNewest();
    // A short line under the lines saying what a command did; it clears itself.
    void showStatus(const QString& text);

    QPlainTextEdit* view_;
    QMenu* menu_;
    QAction* capitalAction_;
    std::string menuAmount_;  // the result of the line the menu was opened on
    QLabel* status_;
    QTimer* statusTimer_;
    std::deque<tape::TapeLine> lines_;
};

// A skinned question with 确定 and 取消; true when the user chose 确定.
bool confirmInSkin(const QString& title, const QString& question);

}  // namespace cenke
