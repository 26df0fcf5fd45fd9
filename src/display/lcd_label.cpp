/*
 * Draws a number right to left in fixed-width cells and reports its changes to screen readers. The
 * text is the only state that changes after construction: setText stores it and schedules a
 * repaint, and paintEvent works out the whole layout again from the widget's size and the cell
 * width. The first label built also registers a factory through which Qt obtains the accessible
 * object, which reads the text live from the label.
 */
#include "display/lcd_label.h"

#include <QAccessibleWidget>
#include <QPainter>

#include "kit/skin.h"

namespace cenke {

namespace {

// A screen reader reads the number on show as the label's name and value.
class LcdLabelAccessible : public QAccessibleWidget {
  public:
    explicit LcdLabelAccessible(LcdLabel* label)
        : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override {
        const auto* label = static_cast<const LcdLabel*>(widget());
        switch (t) {
            case QAccessible::Name:
            case QAccessible::Value:
                return label->text();
            case QAccessible::Description:
                return label->accessibleDescription();
            default:
                return QAccessibleWidget::text(t);
        }
    }
};

QAccessibleInterface* lcdFactory(const QString&, QObject* object) {
    // Returning null for other objects lets Qt go on to its other factories.
    if (auto* label = qobject_cast<LcdLabel*>(object)) return new LcdLabelAccessible(label);
    return nullptr;
}

}  // namespace

LcdLabel::LcdLabel(QWidget* parent, const QString& objectName, int cellWidth)
    : QWidget(parent), cellWidth_(cellWidth) {
    setObjectName(objectName);
    setAttribute(Qt::WA_TranslucentBackground);
    // A function-local static is initialised once, so the factory is installed a single time
    // however many labels are made.
    static const bool accessible = [] {
        QAccessible::installFactory(&lcdFactory);
        return true;
    }();
    (void)accessible;
}

void LcdLabel::setText(const QString& text) {
    // An unchanged text causes neither a repaint nor a second announcement.
    if (text == text_) return;
    text_ = text;
    update();
    // A screen reader hears the new number after each key.
    if (QAccessible::isActive()) {
        QAccessibleValueChangeEvent changed(this, text_);
        QAccessible::updateAccessibility(&changed);
        QAccessibleEvent renamed(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&renamed);
    }
}

void LcdLabel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const int cell = cellWidth_;
    const int glyphHeight = height() * 7 / 10;
    QFont font = skin::lcdFont(glyphHeight);
    p.setFont(font);
    const int baseline = height() - (height() - glyphHeight) / 2;
    // Whole cells only: width 200 with cells of 18 gives 11, leaving 2 pixels bare at the left.
    // The cell width must not be zero.
    const int cells = width() / cell;

    // Unlit segments across the whole glass.
    p.setPen(skin::lcdGhost());
    for (int i = 0; i < cells; ++i) {
        p.drawText(QRect(width() - (i + 1) * cell, 0, cell, baseline + 2),
                   Qt::AlignHCenter | Qt::AlignBottom, QStringLiteral("8"));
    }

    p.setPen(skin::lcdInk());
    int right = width();
    // An empty text skips the loop and leaves just the unlit segments. A text too long for the
    // widget loses its leading characters at the left edge.
    for (qsizetype i = text_.size(); i-- > 0;) {
        const QChar ch = text_.at(i);
        const int span = ch.unicode() < 0x80 ? 1 : 2;
        const QRect box(right - span * cell, 0, span * cell, baseline + 2);
        if (ch == QLatin1Char('.')) {
            const int dot = qMax(3, cell / 6);
            p.fillRect(QRect(box.center().x() - dot / 2, baseline - dot, dot, dot), skin::lcdInk());
        } else if (ch.unicode() < 0x80) {
            // Set again for each character, since a wide character to the right leaves the caption
            // font on the painter.
            p.setFont(font);
            p.drawText(box, Qt::AlignHCenter | Qt::AlignBottom, QString(ch));
        } else {
            p.setFont(skin::captionFont(glyphHeight * 3 / 4, true));
            p.drawText(box, Qt::AlignHCenter | Qt::AlignBottom, QString(ch));
        }
        right -= span * cell;
    }
}

}  // namespace cenke
