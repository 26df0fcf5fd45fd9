#pragma once

#include <QLabel>
#include <QPushButton>
#include <functional>
#include <vector>

#include "kit/skin_button.h"
#include "kit/skinned_window.h"
#include "session/desk_controls.h"

namespace cenke {

// The keypad: the calculator keys of the key table, the buttons of kDeskControls (sound switch,
// side panel, help, tape), the web buttons and the hidden key-capture button `kbx` that holds the
// keyboard focus.
class KeypadWindow : public SkinnedWindow {
    Q_OBJECT
  public:
    // When the controls are made: with the window, or by buildControls(). The calculator's
    // start shows the bare window first (the window system shows the start picture in it) and
    // makes the controls while the window is being mapped.
    enum class Controls { Now, Later };
    explicit KeypadWindow(Controls controls = Controls::Now);

    // Makes the controls, once; shows them at once when the window is already shown. Until then
    // the window has no controls: keyButton() finds none and the keyboard focus stays put.
    void buildControls();
    bool hasControls() const { return kbx_ != nullptr; }

    SkinButton* keyButton(std::string_view keyText) const;
    QPushButton* keyCapture() const { return kbx_; }
    QLabel* webLink() const { return webLink_; }
    QLabel* decorationLine() const { return decorationLine_; }  // shown by the unit converter
    void focusKeyCapture();
    // Tooltips of the controls that a shortcut slot runs (the keys and ?), by slot number.
    void showShortcutTips(const std::function<QString(int slot)>& tipFor);

  signals:
    void keyClicked(const QString& keyText);     // a calculator key, "AC" and "CE" included
    void deskControlClicked(DeskAction action);  // a button of kDeskControls
    void webPageClicked();
    void closeRequested();  // closed from outside the program, e.g. by the window manager

  protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    std::vector<std::pair<std::string_view, SkinButton*>> keys_;
    QPushButton* kbx_ = nullptr;
    QLabel* webLink_ = nullptr;
    QLabel* decorationLine_ = nullptr;
};

}  // namespace cenke
