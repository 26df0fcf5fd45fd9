/*
 * Builds a two-page list of shortcut rows and keeps its texts, clash colours and row highlight up
 * to date. Texts and clashes are pushed in through showTexts and showClashes, while clicks and
 * pointer moves go out as signals; even the flip button only reports, and the page turns when
 * showListPage or flip is called. Rows count from 1 and the arrays from 0, so each access
 * subtracts one. The event filter drives the highlight: it reads a widget's "tag" property to tell
 * a value control from the surfaces around it.
 */
#include "shell/shortcut_page.h"

#include <QEvent>
#include <QPainter>
#include <QTabBar>

#include "kit/qt_text.h"
#include "shortcuts/key_names.h"
#include "kit/skin.h"

namespace cenke {

namespace {

using shortcuts::kShortcutSlots;
using shortcuts::kSlotCount;

constexpr int kRowsPerPage = 16;

// Rows start again at the top on the second page: rows 1 and 17 both give 6, and row 16 gives 6 +
// 15 * 15 = 231. With a height of 14 that row ends at 245, just inside the list's 246 pixels.
int rowTop(int row) {
    return 6 + 15 * ((row - 1) % kRowsPerPage);
}

// A value control: the slot's shortcut text as a transparent label-button, drawn in the
// warning colour while the combination meets another slot's in the dispatcher. Its caption
// is the stored text; it shows which keyboard a key of the numeric keypad is on.
class ValueButton : public SkinButton {
  public:
    ValueButton(QWidget* parent, const QString& objectName, const QRect& geometry)
        : SkinButton(parent, objectName, geometry, QString(), 10) {}
    bool clashing = false;

    // Keeps two texts: the button's caption holds the stored form, which valueText returns, and
    // shownText_ holds the readable form that is painted. Code that needs the text to store must
    // not take the painted one.
    void showText(const QString& stored) {
        setText(stored);
        const std::string shown = shortcuts::shownShortcutText(stored.toStdString());
        shownText_ = QString::fromStdString(shown);
        setAccessibleName(shownText_);
        update();
    }
    const QString& shownText() const { return shownText_; }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::TextAntialiasing);
        const bool lit = isDown() || underMouse();
        // The pointer's highlight wins over the clash colour, so a clashing row looks like any
        // other while it is hovered or pressed.
        p.setPen(lit ? skin::highlightText() : clashing ? ShortcutPage::clashText() : skin::text());
        p.setFont(font());
        p.drawText(rect(), Qt::AlignCenter, shownText_);
    }

  private:
    QString shownText_;
};

}  // namespace

FlipButton::FlipButton(QWidget* parent, const QRect& geometry) : QAbstractButton(parent) {
    setObjectName(QStringLiteral("翻快捷键"));
    setGeometry(geometry);
    setAttribute(Qt::WA_Hover);
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
    setText(QStringLiteral("▶"));
}

void FlipButton::setImageSet(int set) {
    imageSet_ = set;
    // The arrow points to the page the button shows next.
    setText(set == 0 ? QStringLiteral("▶") : QStringLiteral("◀"));
    update();
}

// Each image is drawn on first use and then kept, at the size the button has at that moment, so
// the geometry must be set before the first call. The set must be 0 or 1, as it indexes the array
// unchecked; the cache is mutable so that this can stay const.
const QPixmap& FlipButton::image(int set, skin::ButtonState state) const {
    QPixmap& image = images_[static_cast<std::size_t>(set)][static_cast<std::size_t>(state)];
    if (image.isNull()) {
        image = skin::buttonImage(size(), set == 0 ? QStringLiteral("▶") : QStringLiteral("◀"),
                                  skin::ButtonArt::Function, state);
    }
    return image;
}

void FlipButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const auto state = isDown()       ? skin::ButtonState::Pressed
                       : underMouse() ? skin::ButtonState::Hover
                                      : skin::ButtonState::Normal;
    p.drawPixmap(0, 0, image(imageSet_, state));
}

const QColor& ShortcutPage::normalText() {
    static const QColor c(192, 192, 192);
    return c;
}
const QColor& ShortcutPage::normalBackground() {
    static const QColor c(0, 58, 112);
    return c;
}
const QColor& ShortcutPage::highlightedText() {
    static const QColor c(255, 0, 255);
    return c;
}
const QColor& ShortcutPage::highlightedBackground() {
    static const QColor c(0, 73, 140);
    return c;
}
const QColor& ShortcutPage::clashText() {
    static const QColor c(255, 170, 0);
    return c;
}

ShortcutPage::ShortcutPage() {
    setObjectName(QStringLiteral("快捷方式页"));
    // The page's own surface is the side panel's page control: the pointer there leaves the
    // rows too.
    setMouseTracking(true);
    installEventFilter(this);

    list_ = new QTabWidget(this);
    list_->setObjectName(QStringLiteral("快捷键选择夹"));
    list_->setGeometry(0, 0, 216, 246);
    list_->setFocusPolicy(Qt::NoFocus);
    list_->setMouseTracking(true);
    list_->installEventFilter(this);
    std::array<QWidget*, 2> pages{};
    for (int i = 0; i < 2; ++i) {
        pages[static_cast<std::size_t>(i)] = new QWidget;
        pages[static_cast<std::size_t>(i)]->setMouseTracking(true);
        // The filter goes on the page widgets as well as on the list, since they cover it and
        // receive the pointer events in its place.
        pages[static_cast<std::size_t>(i)]->installEventFilter(this);
    }
    list_->addTab(pages[0], QStringLiteral("功能键"));
    list_->addTab(pages[1], QStringLiteral("数字键"));
    // The flip button chooses the list page: the rows need the list's full height, which a
    // row of tabs would cut short.
    list_->tabBar()->hide();
    list_->setStyleSheet(QStringLiteral("QTabWidget::pane { border: 0px; }"));

    for (const shortcuts::ShortcutSlotInfo& s : kShortcutSlots) {
        const int row = s.slot;
        QWidget* page = pages[row <= kRowsPerPage ? 0 : 1];
        auto* label = new QLabel(qtText(s.rowCaption), page);
        label->setObjectName(QStringLiteral("标签%1").arg(row));
        label->setProperty("tag", row);
        label->setGeometry(0, rowTop(row), 116, 14);
        label->setFont(skin::captionFont(10));
        // The label must be in the array before colourRow runs, because colourRow looks it up
        // there by its row.
        rowLabels_[static_cast<std::size_t>(row - 1)] = label;
        colourRow(row, false);

        auto* value = new ValueButton(page, qtText(s.keyId), {116, rowTop(row), 100, 14});
        // The offset of 100 sets value controls apart from captions, which carry the bare row: row
        // 5 has a caption tagged 5 and a control tagged 105. The event filter relies on this.
        value->setProperty("tag", 100 + row);
        value->installEventFilter(this);
        connect(value, &QAbstractButton::clicked, this, [this, row] { emit valueClicked(row); });
        valueControls_[static_cast<std::size_t>(row - 1)] = value;
    }

    auto* defaults = new SkinButton(this, QStringLiteral("默认快捷键设置"), {7, 251, 90, 22},
                                    QStringLiteral("默认设置"), skin::ButtonArt::Wide);
    flip_ = new FlipButton(this, {97, 251, 22, 22});
    auto* apply = new SkinButton(this, QStringLiteral("保存快捷键设置"), {119, 251, 90, 22},
                                 QStringLiteral("保存设置"), skin::ButtonArt::Wide);
    connect(defaults, &QAbstractButton::clicked, this, &ShortcutPage::defaultsClicked);
    connect(flip_, &QAbstractButton::clicked, this, &ShortcutPage::flipClicked);
    connect(apply, &QAbstractButton::clicked, this, &ShortcutPage::applyClicked);
}

// The cast holds because the constructor fills valueControls_ with ValueButton objects only. Texts
// are in row order, so texts[0] belongs to row 1.
void ShortcutPage::showTexts(const std::array<std::string, kSlotCount>& texts) {
    for (int row = 1; row <= kSlotCount; ++row) {
        static_cast<ValueButton*>(valueControl(row))
            ->showText(QString::fromStdString(texts[static_cast<std::size_t>(row - 1)]));
    }
}

void ShortcutPage::showClashes(const std::array<shortcuts::SlotClashes, kSlotCount>& clashes) {
    for (int row = 1; row <= kSlotCount; ++row) {
        const shortcuts::SlotClashes& c = clashes[static_cast<std::size_t>(row - 1)];
        auto* value = static_cast<ValueButton*>(valueControl(row));
        // The flag steers the painting, while the property of the same name makes the state
        // readable from outside, where the ValueButton type is not known. An empty clash list
        // clears both.
        value->clashing = !c.clashes.empty();
        value->setProperty("clashing", value->clashing);
        value->setToolTip(QString::fromStdString(c.tooltip));
        value->update();
    }
}

QString ShortcutPage::valueText(int row) const {
    return valueControl(row)->text();
}

QString ShortcutPage::shownValueText(int row) const {
    return static_cast<const ValueButton*>(valueControl(row))->shownText();
}

void ShortcutPage::showListPage(int page) {
    // Any page other than 0 counts as 1, so the recorded page, the visible tab and the arrow stay
    // in step and the image index stays in range.
    listPage_ = page == 0 ? 0 : 1;
    list_->setCurrentIndex(listPage_);
    flip_->setImageSet(listPage_);
}

// Takes the highlight off the recorded row before putting it on the new one, so at most one
// caption is lit. After rows 3 and 0, row 3 is plain again but highlightedRow still returns 3; use
// isRowHighlighted to learn what is lit. While a capture is open, the early return keeps the lit
// row as it is, even when the pointer moves on.
void ShortcutPage::highlightRow(int row) {
    if (captureOpen_) return;
    if (highlightedRow_ >= 1 && highlightedRow_ <= kSlotCount) colourRow(highlightedRow_, false);
    if (row < 1 || row > kSlotCount) return;
    colourRow(row, true);
    highlightedRow_ = row;
}

bool ShortcutPage::isRowHighlighted(int row) const {
    return rowLabel(row)->property("highlighted").toBool();
}

void ShortcutPage::colourRow(int row, bool highlighted) {
    QLabel* label = rowLabel(row);
    const QColor& text = highlighted ? highlightedText() : normalText();
    const QColor& background = highlighted ? highlightedBackground() : normalBackground();
    // The property is what isRowHighlighted reads back, so it must change together with the
    // colours.
    label->setProperty("highlighted", highlighted);
    // A style sheet, since the side panel's own sheet would override a palette.
    label->setStyleSheet(
        QStringLiteral("color: %1; background: %2;").arg(text.name(), background.name()));
}

// Only watches: the base class returns false, so the events still reach their widgets. A widget
// without a tag reads as 0 and counts as outside the rows. Tag 105 highlights row 5.
bool ShortcutPage::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::Enter || type == QEvent::MouseMove || type == QEvent::HoverMove) {
        const int tag = watched->property("tag").toInt();
        if (tag > 100) {
            // Repeated moves over one control call this again and again, which just colours the
            // same row anew.
            highlightRow(tag - 100);
        } else if (type != QEvent::HoverMove) {
            emit pointerLeftTheRows();
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace cenke
