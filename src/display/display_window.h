#pragma once

#include <QLabel>
#include <array>
#include <functional>

#include "display/display_layout.h"
#include "display/lcd_label.h"
#include "engine/key_button.h"
#include "kit/skinned_window.h"

namespace cenke {

// The display between the title strip and the keypad: the number, the symbol and hint labels,
// the sound indicator and the digit-group marks, and (below the visible rows until the unit
// converter shows them) the two conversion numbers with their unit names.
class DisplayWindow : public SkinnedWindow {
    Q_OBJECT
  public:
    // The controls are made with the window, or with Later by buildControls() or when first
    // needed or asked for: the calculator shows its windows without waiting for them.
    enum class Controls { Now, Later };
    explicit DisplayWindow(Controls controls = Controls::Now);
    void buildControls();
    bool hasControls() const { return number_ != nullptr; }

    LcdLabel* number() { return withControls().number_; }
    QLabel* symbol() { return withControls().symbol_; }
    QLabel* hint() { return withControls().hint_; }
    QLabel* soundIndicator() { return withControls().soundIndicator_; }
    LcdLabel* conversionBefore() { return withControls().conversionBefore_; }
    LcdLabel* conversionAfter() { return withControls().conversionAfter_; }
    QLabel* sourceUnitName() { return withControls().unitNames_[1]; }  // 换算前M
    QLabel* targetUnitName() { return withControls().unitNames_[3]; }  // 换算后M
    // Shows a unit name in one of those two labels: a step smaller where it would not fit,
    // and cut short with "…" where even that does not (the tooltip holds the whole name).
    static void showUnitName(QLabel* label, const QString& name);
    // The part of the name that such a label shows.
    static QString unitNameShown(const QLabel* label);
    QWidget* mark(int k) { return withControls().marks_[static_cast<std::size_t>(k - 1)]; }

    // Places the labels at their start-up places for the window's current width; a display
    // whose controls are still to be made places them so when it makes them.
    void layoutControls();
    // Fits the window to the number on show, shapes it and sets the group marks; in conversion
    // mode fits it to the two conversion numbers instead. The left edge for a width comes from
    // the stack's rule, or keeps the right edge where no rule is set.
    void refresh(StackVisibility visible, DisplayMode mode);
    void setLeftEdgeRule(std::function<int(int width)> rule) { leftEdgeRule_ = std::move(rule); }
    // The converter's two rows in the visible rows ("after" on top), the calculator's labels
    // below them, out of view.
    void showConversionLayout();
    // The calculator's labels back in the visible rows, the converter's below them.
    void showCalculatorLayout();
    // The label pictures of the normal view (true) or of the compact view (false).
    void setNormalPictures(bool normal);
    bool hasNormalPictures() const { return normalPictures_; }

  signals:
    void labelDoubleClicked();   // on the number, symbol or hint label
    void numberLabelEntered();   // the pointer crossed the number label
    void statusLabelEntered();   // the pointer crossed the symbol or hint label
    void numberLabelReleased();  // left button released over the number label

  protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    void refreshMain(StackVisibility visible);
    void refreshConversion(StackVisibility visible);
    void placeWidth(int width);
    void placeConversionLabelsBelow();
    // This window, its controls made.
    DisplayWindow& withControls() {
        buildControls();
        return *this;
    }
    // The symbol and hint labels in the colours of the normal or the compact view.
    void colourStatusLabels();
    std::function<int(int width)> leftEdgeRule_;

    LcdLabel* number_ = nullptr;
    QLabel* symbol_ = nullptr;
    QLabel* hint_ = nullptr;
    QLabel* base_ = nullptr;
    QLabel* soundIndicator_ = nullptr;
    std::array<QLabel*, 6> marks_{};
    LcdLabel* conversionBefore_ = nullptr;
    LcdLabel* conversionAfter_ = nullptr;
    std::array<QLabel*, 4> unitNames_{};
    bool layoutAsked_ = false;  // laid out before its controls were made
    bool normalPictures_ = true;
    bool conversionLayout_ = false;
};

}  // namespace cenke
