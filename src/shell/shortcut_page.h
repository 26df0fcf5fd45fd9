#pragma once

#include <QAbstractButton>
#include <QLabel>
#include <QTabWidget>
#include <QWidget>
#include <array>
#include <string>

#include "shortcuts/shortcut_clashes.h"
#include "shortcuts/shortcut_slots.h"
#include "kit/skin_button.h"

namespace cenke {

// The flip button of the shortcut list: one set of three state images while the list shows
// its first page, another while it shows the second.
class FlipButton : public QAbstractButton {
    Q_OBJECT
  public:
    FlipButton(QWidget* parent, const QRect& geometry);
    int imageSet() const { return imageSet_; }  // 0: first-page images, 1: second-page images
    void setImageSet(int set);
    const QPixmap& image(int set, skin::ButtonState state) const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    int imageSet_ = 0;
    mutable std::array<std::array<QPixmap, 3>, 2> images_;
};

// The shortcut page of the side panel: the 32 calculator keys in two list pages, each row a
// caption and a value control showing the key's shortcut text, with the defaults, flip and
// apply buttons below. It only shows and reports; the calculator decides what a click does.
class ShortcutPage : public QWidget {
    Q_OBJECT
  public:
    ShortcutPage();

    QTabWidget* list() const { return list_; }
    QLabel* rowLabel(int row) const { return rowLabels_[static_cast<std::size_t>(row - 1)]; }
    SkinButton* valueControl(int row) const {
        return valueControls_[static_cast<std::size_t>(row - 1)];
    }
    FlipButton* flipButton() const { return flip_; }

    // The captions of the 32 value controls, and the clash hints that go with them.
    void showTexts(const std::array<std::string, shortcuts::kSlotCount>& texts);
    void showClashes(const std::array<shortcuts::SlotClashes, shortcuts::kSlotCount>& clashes);
    QString valueText(int row) const;
    // What the value control shows: the text, naming the numeric keypad's keys as such.
    QString shownValueText(int row) const;

    // 0: the function keys are on show, 1: the digit keys.
    int listPage() const { return listPage_; }
    void showListPage(int page);
    void flip() { showListPage(1 - listPage_); }

    // Highlights the caption of a row (0: none, leaving the last row recorded). Does nothing
    // while the capture dialog is open.
    void highlightRow(int row);
    int highlightedRow() const { return highlightedRow_; }
    bool isRowHighlighted(int row) const;
    bool captureOpen() const { return captureOpen_; }
    void setCaptureOpen(bool open) { captureOpen_ = open; }

    static const QColor& normalText();
    static const QColor& normalBackground();
    static const QColor& highlightedText();
    static const QColor& highlightedBackground();
    static const QColor& clashText();

  signals:
    void valueClicked(int row);
    void defaultsClicked();
    void flipClicked();
    void applyClicked();
    void pointerLeftTheRows();  // the pointer is over the list's tab control, not a row

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void colourRow(int row, bool highlighted);
    void colourValue(int row);

    QTabWidget* list_;
    std::array<QLabel*, shortcuts::kSlotCount> rowLabels_{};
    std::array<SkinButton*, shortcuts::kSlotCount> valueControls_{};
    std::array<bool, shortcuts::kSlotCount> clashing_{};
    FlipButton* flip_;
    int listPage_ = 0;
    int highlightedRow_ = 0;
    bool captureOpen_ = false;
};

}  // namespace cenke
