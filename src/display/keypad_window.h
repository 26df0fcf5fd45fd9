#pragma once

#include <QLabel>
#include <QPushButton>
#include <vector>

#include "kit/skin_button.h"
#include "kit/skinned_window.h"

namespace cenke {

// The keypad: the calculator keys of the key table, the sound switch, the side-panel, help
// and web buttons, and the hidden key-capture button `kbx` that holds the keyboard focus.
class KeypadWindow : public SkinnedWindow {
    Q_OBJECT
  public:
    KeypadWindow();

    SkinButton* keyButton(std::string_view keyText) const;
    QPushButton* keyCapture() const { return kbx_; }
    QLabel* webLink() const { return webLink_; }
    QLabel* decorationLine() const { return decorationLine_; }  // shown by the unit converter
    void focusKeyCapture();

  signals:
    void keyClicked(const QString& keyText);  // a calculator key, "AC" and "CE" included
    void soundSwitchClicked();
    void settingsClicked();
    void aboutClicked();
    void helpClicked();
    void webPageClicked();
    void tapeClicked();     // shows or hides the paper tape
    void closeRequested();  // closed from outside the program, e.g. by the window manager

  protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    std::vector<std::pair<std::string_view, SkinButton*>> keys_;
    QPushButton* kbx_;
    QLabel* webLink_;
    QLabel* decorationLine_;
};

}  // namespace cenke
