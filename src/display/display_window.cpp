#include "display/display_window.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include "engine/number_text.h"
#include "kit/skin.h"

namespace cenke {

namespace {

constexpr int kFormWidth = 313;
constexpr int kFormHeight = 310;
// Below the outlines' bottom edge at 54, so rows parked from here down are out of view.
constexpr int kConversionTop = 60;
constexpr int kUnitNamePixels = 10;

QLabel* smallLabel(QWidget* parent, const char* name, const QRect& geometry) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromUtf8(name));
    label->setGeometry(geometry);
    label->setFont(skin::captionFont(10, true));
    return label;
}

// Drawn at the highest ratio of the screens, so that it stays crisp on a scaled one.
QPixmap speakerPicture() {
    // The ratio is set on the pixmap before the painter opens, so the shapes below are given in a
    // 12 by 12 space at any scale.
    const qreal ratio = qApp->devicePixelRatio();
    QPixmap pixmap(QSize(12, 12) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    // A new pixmap's contents are undefined until it is filled.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(skin::lcdInk());
    p.drawRect(QRectF(1, 4, 3, 4));
    p.drawPolygon(QPolygonF({QPointF(4, 4), QPointF(7.5, 1), QPointF(7.5, 11), QPointF(4, 8)}));
    p.setPen(QPen(skin::lcdInk(), 1));
    p.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree: this one starts at -60 degrees and spans
    // 120, a sound wave open towards the speaker.
    p.drawArc(QRectF(6, 3, 5, 6), -60 * 16, 120 * 16);
    return pixmap;
}

// Room for a unit name: the label's width less a gap to the number and to the glass's frame.
QRect nameArea(const QRect& labelRect) {
    return labelRect.adjusted(3, 0, -4, 0);
}

// A unit name beside a conversion row, drawn on the glass and cut short with "…" where it is
// too long; text() keeps the whole name for copying and screen readers.
class UnitNameLabel final : public QLabel {
  public:
    using QLabel::QLabel;

  protected:
    // Replaces QLabel's own drawing, which would clip a long name instead of ending it with "…".
    // Font and colour still come from the label, so setting them there is enough.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.setFont(font());
        p.setPen(palette().color(QPalette::WindowText));
        p.drawText(nameArea(rect()), Qt::AlignLeft | Qt::AlignVCenter,
                   DisplayWindow::unitNameShown(this));
    }
};

// The same 5 by 3 size as the mark labels, which it fills completely.
QPixmap markPicture() {
    QPixmap pixmap(5, 3);
    pixmap.fill(skin::lcdInk());
    return pixmap;
}

}  // namespace

DisplayWindow::DisplayWindow(Controls controls)
    : SkinnedWindow(QStringLiteral("DisplayWindow"), QSize(kFormWidth, kFormHeight), true) {
    if (controls == Controls::Now) buildControls();
}

void DisplayWindow::buildControls() {
    if (hasControls()) return;
    number_ = new LcdLabel(this, QStringLiteral("显示标签"), kMainCell);
    symbol_ = smallLabel(this, "符号标签", {0, 41, 33, 12});
    hint_ = smallLabel(this, "提示标签", {33, 41, 187, 12});
    base_ = smallLabel(this, "功能底", {220, 41, 20, 12});
    soundIndicator_ = smallLabel(this, "声音开关", {6, 2, 12, 12});
    soundIndicator_->setPixmap(speakerPicture());
    soundIndicator_->hide();
    for (QWidget* label : {static_cast<QWidget*>(number_), static_cast<QWidget*>(symbol_),
                           static_cast<QWidget*>(hint_)}) {
        label->setMouseTracking(true);
        label->installEventFilter(this);
    }
    number_->setAccessibleDescription(QStringLiteral("显示的数"));
    symbol_->setAccessibleDescription(QStringLiteral("运算符号"));
    hint_->setAccessibleDescription(QStringLiteral("提示：记忆、总和与换算"));
    soundIndicator_->setAccessibleName(QStringLiteral("按键声音已打开"));
    colourStatusLabels();
    for (int k = 1; k <= 6; ++k) {
        QLabel* mark = smallLabel(this, "", {0, 0, 5, 3});
        mark->setObjectName(QStringLiteral("点%1").arg(k));
        mark->setPixmap(markPicture());
        mark->hide();
        marks_[static_cast<std::size_t>(k - 1)] = mark;
    }
    conversionBefore_ = new LcdLabel(this, QStringLiteral("换算前标签"), kConversionCell);
    conversionAfter_ = new LcdLabel(this, QStringLiteral("换算后标签"), kConversionCell);
    conversionBefore_->setText(QStringLiteral("0."));
    conversionAfter_->setText(QStringLiteral("0."));
    const char* names[] = {"换算前名", "换算前M", "换算后名", "换算后M"};
    for (std::size_t i = 0; i < unitNames_.size(); ++i) {
        unitNames_[i] = new UnitNameLabel(this);
        unitNames_[i]->setObjectName(QString::fromUtf8(names[i]));
        unitNames_[i]->setFont(skin::captionFont(kUnitNamePixels, true));
        // On the glass, in the light colour of its digits.
        skin::colourLabel(unitNames_[i], skin::lcdInk());
    }
    placeConversionLabelsBelow();
    if (layoutAsked_) layoutControls();
    showControlsMadeLate();
}

void DisplayWindow::layoutControls() {
    layoutAsked_ = !hasControls();
    if (layoutAsked_) return;
    const int w = width();
    number_->setGeometry(0, 0, w, 40);
    symbol_->setGeometry(0, 41, 33, 12);
    hint_->setGeometry(33, 41, w - 45, 12);
    base_->setGeometry(hint_->width() + 33, 41, 20, 12);
    soundIndicator_->setGeometry(6, 2, 12, 12);
}

void DisplayWindow::showConversionLayout() {
    buildControls();
    const int numberWidth = width() - kNameColumn;
    conversionAfter_->setGeometry(0, 0, numberWidth, 26);
    conversionBefore_->setGeometry(0, 27, numberWidth, 26);
    // 换算前名, 换算前M, 换算后名, 换算后M: the "after" names beside the top row.
    const int nameTops[] = {27, 40, 0, 13};
    for (std::size_t i = 0; i < unitNames_.size(); ++i) {
        unitNames_[i]->setGeometry(numberWidth, nameTops[i], kNameColumn, 13);
    }
    number_->setGeometry(0, 72, 232, number_->height());
    symbol_->setGeometry(0, 113, 33, symbol_->height());
    hint_->setGeometry(33, 113, 76, hint_->height());
    base_->setGeometry(136, 113, 20, base_->height());
    for (QLabel* mark : marks_) mark->hide();
    conversionLayout_ = true;
    update();
}

void DisplayWindow::placeConversionLabelsBelow() {
    conversionBefore_->setGeometry(0, kConversionTop, 9 * kConversionCell, 26);
    conversionAfter_->setGeometry(0, kConversionTop + 27, 9 * kConversionCell, 26);
    for (std::size_t i = 0; i < unitNames_.size(); ++i) {
        // i / 2 picks the number row and i % 2 the line within it, giving tops of 60, 73, 87 and
        // 100. Here "before" is the upper row, the reverse of the visible converter layout.
        unitNames_[i]->setGeometry(
            9 * kConversionCell,
            kConversionTop + 27 * static_cast<int>(i / 2) + 13 * static_cast<int>(i % 2),
            kNameColumn, 13);
    }
}

void DisplayWindow::showCalculatorLayout() {
    buildControls();
    placeConversionLabelsBelow();
    layoutControls();
    conversionLayout_ = false;
    update();
}

// Measures against the fixed column, 61 - 3 - 4 = 54 pixels, and not the label's present size. The
// chosen font also decides where unitNameShown cuts the name, as that reads the label's own
// metrics.
void DisplayWindow::showUnitName(QLabel* label, const QString& name) {
    // One step smaller at most: below that the Chinese characters are no longer legible.
    const int room = nameArea(QRect(0, 0, kNameColumn, 13)).width();
    const bool fits =
        QFontMetrics(skin::captionFont(kUnitNamePixels, true)).horizontalAdvance(name) <= room;
    label->setFont(skin::captionFont(fits ? kUnitNamePixels : kUnitNamePixels - 1, true));
    label->setText(name);
    label->setToolTip(name);
}

QString DisplayWindow::unitNameShown(const QLabel* label) {
    return label->fontMetrics().elidedText(label->text(), Qt::ElideRight,
                                           nameArea(label->rect()).width());
}

// Without a rule the right edge stays put: a window at x = 100 growing from 232 to 261 moves to
// 71. Nothing is set when neither the left edge nor the width changes.
void DisplayWindow::placeWidth(int newWidth) {
    const int left = leftEdgeRule_ ? leftEdgeRule_(newWidth) : x() + width() - newWidth;
    if (left != x() || newWidth != width()) setGeometry(left, y(), newWidth, height());
}

// The mode selects what is measured; it does not switch the layout, which showConversionLayout and
// showCalculatorLayout do.
void DisplayWindow::refresh(StackVisibility visible, DisplayMode mode) {
    if (mode == DisplayMode::Calculator) {
        refreshMain(visible);
    } else {
        refreshConversion(visible);
    }
}

void DisplayWindow::refreshMain(StackVisibility visible) {
    buildControls();
    const std::string text = number_->text().toStdString();
    const auto layout = mainDisplayLayout(visible, gbkLength(text), kKeypadWidth);
    if (layout) {
        placeWidth(layout->width);
        number_->setGeometry(number_->x(), number_->y(), layout->width, number_->height());
        hint_->setGeometry(layout->hintLeft, 41, layout->hintWidth, 12);
        base_->setGeometry(layout->baseLeft, 41, base_->width(), 12);
        applyRoundRegion(layout->outline);
    }
    const auto marks = groupMarks(text, width(), height());
    for (std::size_t i = 0; i < marks.size(); ++i) {
        marks_[i]->move(marks[i].left, marks[i].top);
        marks_[i]->setVisible(marks[i].visible);
    }
}

void DisplayWindow::refreshConversion(StackVisibility visible) {
    buildControls();
    const int longer = std::max(gbkLength(conversionBefore_->text().toUtf8().toStdString()),
                                gbkLength(conversionAfter_->text().toUtf8().toStdString()));
    const auto layout = conversionDisplayLayout(visible, longer);
    if (!layout) return;
    placeWidth(layout->width);
    for (LcdLabel* label : {conversionBefore_, conversionAfter_}) {
        label->setGeometry(label->x(), label->y(), layout->numberWidth, label->height());
    }
    for (QLabel* name : unitNames_) name->move(layout->nameLeft, name->y());
    applyRoundRegion(layout->outline);
}

void DisplayWindow::setNormalPictures(bool normal) {
    normalPictures_ = normal;
    if (hasControls()) colourStatusLabels();
    update();
}

void DisplayWindow::colourStatusLabels() {
    const QColor background = normalPictures_ ? skin::face() : QColor(0, 46, 92);
    for (QLabel* label : {symbol_, hint_, base_}) {
        label->setProperty("pictureSet", normalPictures_ ? "normal" : "compact");
        skin::colourLabel(label, skin::text(), background);
    }
}

void DisplayWindow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    skin::paintDisplayBackground(p, rect(), !normalPictures_);
    if (!conversionLayout_) return;
    // One pane of glass for each row, the unit names inside it.
    p.fillRect(rect(), normalPictures_ ? skin::face() : QColor(0, 46, 92));
    for (const int top : {0, 27}) {
        // The fill covers rows top + 1 to top + 24 and the one-pixel frame runs round it, so each
        // pane takes 26 pixels and one row of background is left between the two.
        p.fillRect(QRect(2, top + 1, width() - 4, 24), skin::lcdBackground());
        p.setPen(QColor(60, 110, 165));
        p.drawRect(QRect(1, top, width() - 3, 25));
    }
}

void DisplayWindow::mouseReleaseEvent(QMouseEvent* event) {
    SkinnedWindow::mouseReleaseEvent(event);
    // The window took the press, so the release over the number label arrives here.
    if (event->button() == Qt::LeftButton && hasControls() &&
        number_->geometry().contains(event->position().toPoint())) {
        emit numberLabelReleased();
    }
}

bool DisplayWindow::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonDblClick:
            emit labelDoubleClicked();
            // Ends the double click here, so the label does not handle it as well; entering a
            // label is reported but still passed on.
            return true;
        case QEvent::Enter:
            if (watched == number_) {
                emit numberLabelEntered();
            } else {
                emit statusLabelEntered();
            }
            break;
        default:
            break;
    }
    return SkinnedWindow::eventFilter(watched, event);
}

}  // namespace cenke
