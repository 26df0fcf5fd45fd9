#pragma once

#include <QLabel>

#include "kit/skin_button.h"
#include "kit/skinned_window.h"

namespace cenke {

// The caption strip on top of the stack, with its minimise, compact-view and close buttons.
class TitleWindow : public SkinnedWindow {
    Q_OBJECT
  public:
    // The caption and the buttons are made with the window, or with Later by buildControls()
    // or when first asked for: the calculator shows its windows without waiting for them.
    enum class Controls { Now, Later };
    explicit TitleWindow(Controls controls = Controls::Now);
    void buildControls();
    bool hasControls() const { return title_ != nullptr; }
    QLabel* titleLabel() {
        buildControls();
        return title_;
    }

  signals:
    void minimiseClicked();
    void compactClicked();
    void closeClicked();
    void titleLabelEntered();

  protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QLabel* title_ = nullptr;
};

}  // namespace cenke
