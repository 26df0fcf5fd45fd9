#pragma once

#include <QDialog>
#include <QString>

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

  protected:
    void paintEvent(QPaintEvent* event) override;
    void done(int code) override;

  private:
    int result_ = 0;
};

// Show the dialog modally and return 2 (closed with OK) or 4 (closed any other way).
// kind 2, the only kind the calculator uses, is a dialog with the OK button only.
int showMessage(const QString& title, const QString& message, int kind);
int showNotice(const QString& title, const QString& message, int kind);

}  // namespace cenke
