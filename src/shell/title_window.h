#pragma once

#include <QLabel>

#include "kit/skin_button.h"
#include "kit/skinned_window.h"

namespace cenke {

// The caption strip on top of the stack, with its minimise, compact-view and close buttons.
class TitleWindow : public SkinnedWindow {
    Q_OBJECT
  public:
    TitleWindow();
    QLabel* titleLabel() const { return title_; }

  signals:
    void minimiseClicked();
    void compactClicked();
    void closeClicked();
    void titleLabelEntered();

  protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QLabel* title_;
};

}  // namespace cenke
