#pragma once

#include <QAbstractButton>
#include <QLabel>
#include <QStackedWidget>
#include <QString>
#include <QWidget>
#include <array>

namespace cenke {

namespace conversion {
class UnitConverter;
}

// A slot of the converter's category or unit list: a caption-only button with a highlighted
// state that the converter model sets (a click alone never changes it).
class SlotButton : public QAbstractButton {
    Q_OBJECT
  public:
    SlotButton(QWidget* parent, const QString& objectName, const QRect& geometry, int tag);

    int tag() const { return tag_; }
    bool isHighlighted() const { return highlighted_; }
    void setHighlighted(bool on);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    int tag_;
    bool highlighted_ = false;
};

// The unit converter's page of the side panel: the category list and the unit list, two
// pages of 13 buttons each, flipped by their page buttons. It shows what the converter model
// holds and reports clicks; the marking rules live in the model.
class ConversionPage : public QWidget {
    Q_OBJECT
  public:
    static constexpr int kSlotsPerPage = 13;

    ConversionPage();

    QStackedWidget* categoryList() const { return categoryList_; }
    QStackedWidget* unitList() const { return unitList_; }
    QLabel* hint() const { return hint_; }      // what ★ and ☆ mean
    SlotButton* categoryButton(int tag) const;  // 201..226
    SlotButton* unitButton(int tag) const;      // 251..276

    // Draws the captions and highlighted states of every slot button.
    void showConverter(const conversion::UnitConverter& converter);

  signals:
    void categoryClicked(const QString& caption, int tag);
    void unitClicked(int tag);

  private:
    QStackedWidget* makeList(const char* objectName, int left, int width,
                             const std::array<const char*, 2>& pageButtons, int firstTag,
                             std::array<SlotButton*, 26>& buttons);

    QLabel* hint_;
    QStackedWidget* categoryList_;
    QStackedWidget* unitList_;
    std::array<SlotButton*, 26> categories_{};
    std::array<SlotButton*, 26> units_{};
};

}  // namespace cenke
