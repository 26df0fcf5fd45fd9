#pragma once

#include <QDialog>
#include <QString>
#include <functional>

#include "kit/geometry.h"

class QWidget;

namespace cenke {

// The skinned modal message window: a title, the message indented by four spaces and an OK
// button. MessageDialog carries the arithmetic errors, NoticeDialog the start-up notice.
class MessageDialog : public QDialog {
    Q_OBJECT
  public:
    static constexpr int kClosedWithOk = 2;
    static constexpr int kClosedOtherwise = 4;

    MessageDialog(const QString& objectName, const QString& title, const QString& message);
    int result() const { return result_; }

    // Opens over the calculator and on the screen with the OK button focused; afterwards the
    // keyboard goes back to the window that had it.
    int exec() override;

    // Where the calculator stands on the screen (empty while it is hidden); dialogs open over
    // it. Without one they open over the active window or in the middle of the screen.
    static void setAnchor(std::function<Rect()> anchor);

  protected:
    void paintEvent(QPaintEvent* event) override;
    // Return, the keypad's Enter and Space press the focused button; Esc closes the dialog.
    void keyPressEvent(QKeyEvent* event) override;
    void done(int code) override;

  private:
    int result_ = 0;
};

// Show the dialog modally and return 2 (closed with OK) or 4 (closed any other way).
// kind 2, the only kind the calculator uses, is a dialog with the OK button only.
int showMessage(const QString& title, const QString& message, int kind);
int showNotice(const QString& title, const QString& message, int kind);

}  // namespace cenke
