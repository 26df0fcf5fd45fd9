/*
 * Builds the two flippable button lists of the unit converter and mirrors the converter model onto
 * them. The constructor has makeList fill the two button arrays, then names, captions and connects
 * the buttons, so makeList must run before those loops. A click travels outwards as a signal with
 * the button's tag and changes nothing here. The way back is showConverter, which copies captions
 * and highlights from the model. A tag is the list's first tag plus the array index, and both
 * directions rely on that.
 */
#include "shell/conversion_page.h"

#include <QLabel>
#include <QPainter>

#include "kit/qt_text.h"
#include "kit/skin.h"
#include "kit/skin_button.h"
#include "conversion/unit_converter.h"
#include "conversion/unit_tables.h"

namespace cenke {

namespace {

// A line of help above the two lists; the rows are one pixel tighter to make room for it.
constexpr QRect kHintPlace(4, 3, 208, 14);
constexpr int kRowPitch = 18;
constexpr int kRowHeight = 17;
// The page button takes the place of a fourteenth row: 18 * 13 = 234, just where the last slot
// ends (1 + 18 * 12 + 17).
constexpr int kPageButtonTop = kRowPitch * 13;
constexpr int kListTop = 19;
// 234 + 17 + 1 = 252, which leaves one pixel below the page button.
constexpr int kListHeight = kPageButtonTop + kRowHeight + 1;

// Slot 1 and 2 of the category list are named by their captions; the blank slots by number.
QString categoryObjectName(int slot) {
    const std::string_view caption = conversion::categoryCaption(slot);
    return caption.empty() ? QStringLiteral("度量衡%1").arg(slot) : qtText(caption);
}

}  // namespace

SlotButton::SlotButton(QWidget* parent, const QString& objectName, const QRect& geometry, int tag)
    : QAbstractButton(parent), tag_(tag) {
    setObjectName(objectName);
    setGeometry(geometry);
    setProperty("tag", tag);
    setAttribute(Qt::WA_Hover);
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
}

void SlotButton::setHighlighted(bool on) {
    // showConverter sets every slot on each call, so this check limits repaints to the slots whose
    // state really changed.
    if (highlighted_ == on) return;
    highlighted_ = on;
    update();
}

void SlotButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (highlighted_) {
        p.fillRect(rect(), skin::highlightFace());
        p.setPen(QColor(60, 110, 165));
        // A one-pixel outline reaches one pixel past the rectangle's width and height, so without
        // the adjustment its right and bottom edges would be clipped.
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    // Checked after the highlight is drawn, so a slot without a caption can still appear
    // highlighted.
    if (text().isEmpty()) return;
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(highlighted_ || isDown() || underMouse() ? skin::highlightText() : skin::text());
    p.setFont(skin::captionFont(11, true));
    p.drawText(rect(), Qt::AlignCenter, text());
}

ConversionPage::ConversionPage() {
    setObjectName(QStringLiteral("单位换算页"));
    hint_ = new QLabel(QStringLiteral("★ 源单位 · ☆ 目标单位 · 点击单位选择"), this);
    hint_->setObjectName(QStringLiteral("换算说明"));
    hint_->setGeometry(kHintPlace);
    hint_->setFont(skin::captionFont(10));
    hint_->setAlignment(Qt::AlignCenter);
    hint_->setToolTip(
        QStringLiteral("先点一个类别，再点一个单位作源单位（★），又点一个作目标单位（☆）；"
                       "键入的数在显示屏下行，换算结果在上行"));
    categoryList_ = makeList("度量衡选择夹", 4, 80, {"翻度量衡下", "翻度量衡上"},
                             conversion::kFirstCategoryTag, categories_);
    unitList_ = makeList("单位选择夹", 85, 125, {"翻单位换算下", "翻单位换算上"},
                         conversion::kFirstUnitTag, units_);
    for (int slot = 1; slot <= conversion::kCategorySlots; ++slot) {
        SlotButton* button = categories_[static_cast<std::size_t>(slot - 1)];
        button->setObjectName(categoryObjectName(slot));
        button->setText(qtText(conversion::categoryCaption(slot)));
        // The blank slots have no action.
        if (button->text().isEmpty()) continue;
        // Caption and tag are read when the click comes, not when the connection is made.
        connect(button, &QAbstractButton::clicked, this,
                [this, button] { emit categoryClicked(button->text(), button->tag()); });
    }
    // Unit slots are connected even while blank, because showConverter gives them their captions
    // later and can change them again.
    for (SlotButton* button : units_) {
        connect(button, &QAbstractButton::clicked, this,
                [this, button] { emit unitClicked(button->tag()); });
    }
}

// Slots are numbered from 1 across both pages. For the unit list, page 1 and row 2 give number 1 *
// 13 + 2 + 1 = 16, array index 15 and tag 251 + 15 = 266. Category slots get an empty name here,
// which the constructor replaces.
QStackedWidget* ConversionPage::makeList(const char* objectName, int left, int width,
                                         const std::array<const char*, 2>& pageButtons,
                                         int firstTag, std::array<SlotButton*, 26>& buttons) {
    auto* list = new QStackedWidget(this);
    list->setObjectName(QString::fromUtf8(objectName));
    list->setGeometry(left, kListTop, width + 2, kListHeight);
    const bool units = firstTag == conversion::kFirstUnitTag;
    for (int page = 0; page < 2; ++page) {
        auto* sheet = new QWidget;
        for (int row = 0; row < kSlotsPerPage; ++row) {
            const int number = page * kSlotsPerPage + row + 1;
            const QString name = units ? QStringLiteral("单位%1").arg(number) : QString();
            buttons[static_cast<std::size_t>(number - 1)] = new SlotButton(
                sheet, name, {1, 1 + kRowPitch * row, width, kRowHeight}, firstTag + number - 1);
        }
        // The page buttons only flip the list: no sound, nothing else.
        const QString caption = page == 0 ? QStringLiteral("下一页 ▼") : QStringLiteral("▲ 上一页");
        auto* flip = new SkinButton(sheet, QString::fromUtf8(pageButtons[page]),
                                    {1, kPageButtonTop, width, kRowHeight}, caption, 10);
        // 1 - page is the other sheet: the button on sheet 0 shows 1, the one on sheet 1 shows 0.
        connect(flip, &QAbstractButton::clicked, list,
                [list, page] { list->setCurrentIndex(1 - page); });
        list->addWidget(sheet);
    }
    return list;
}

SlotButton* ConversionPage::categoryButton(int tag) const {
    // A tag outside the list makes at() throw; one below the first tag wraps to a huge index and
    // throws too.
    return categories_.at(static_cast<std::size_t>(tag - conversion::kFirstCategoryTag));
}

SlotButton* ConversionPage::unitButton(int tag) const {
    return units_.at(static_cast<std::size_t>(tag - conversion::kFirstUnitTag));
}

void ConversionPage::showConverter(const conversion::UnitConverter& converter) {
    for (int tag = conversion::kFirstCategoryTag; tag <= conversion::kLastCategoryTag; ++tag) {
        categoryButton(tag)->setHighlighted(converter.categoryPressed(tag));
    }
    for (int tag = conversion::kFirstUnitTag; tag <= conversion::kLastUnitTag; ++tag) {
        const conversion::UnitButton& model = converter.unitButton(tag);
        SlotButton* button = unitButton(tag);
        button->setText(QString::fromStdString(model.caption));
        button->setHighlighted(model.pressed);
    }
}

}  // namespace cenke
