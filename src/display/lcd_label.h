#pragma once

#include <QString>
#include <QWidget>

namespace cenke {

// A right-aligned seven-segment number: every character in its own fixed cell (a character
// outside ASCII takes two), over faint unlit segments, as on a desk calculator's LCD.
class LcdLabel : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)
  public:
    LcdLabel(QWidget* parent, const QString& objectName, int cellWidth);

    QString text() const { return text_; }
    void setText(const QString& text);
    int cellWidth() const { return cellWidth_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QString text_;
    int cellWidth_;
};

}  // namespace cenke
