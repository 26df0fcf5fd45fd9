#include "kit/skin_button.h"

#include <QPainter>

#include "kit/skin_accessible.h"

namespace cenke {

SkinButton::SkinButton(QWidget* parent, const QString& objectName, const QRect& geometry,
                       const QString& caption, skin::ButtonArt art)
    : QAbstractButton(parent), art_(art) {
    setUp(objectName, geometry);
    setText(caption);
}

const QPixmap& SkinButton::image(skin::ButtonState state) const {
    QPixmap& image = images_[static_cast<std::size_t>(state)];
    // Drawn at the ratio of the screen the button is on, and again when the window moves to a
    // screen of another ratio or the caption changes.
    const qreal ratio = devicePixelRatioF();
    if (image.isNull() || image.devicePixelRatio() != ratio || drawnCaption_ != text()) {
        if (drawnCaption_ != text()) {
            images_ = {};
            drawnCaption_ = text();
        }
        image = skin::buttonImage(size(), text(), art_, state, ratio);
    }
    return image;
}

SkinButton::SkinButton(QWidget* parent, const QString& objectName, const QRect& geometry,
                       const QString& caption, int pixelSize)
    : QAbstractButton(parent), labelButton_(true) {
    setUp(objectName, geometry);
    setText(caption);
    setFont(skin::captionFont(pixelSize, true));
}

void SkinButton::setUp(const QString& objectName, const QRect& geometry) {
    installSkinAccessibility();
    setObjectName(objectName);
    setGeometry(geometry);
    setAttribute(Qt::WA_Hover);
    // Only the hidden key-capture button takes the keyboard focus.
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
}

void SkinButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const bool hover = underMouse();
    if (labelButton_) {
        p.setRenderHint(QPainter::TextAntialiasing);
        p.setPen(isDown() || hover ? skin::highlightText() : skin::text());
        p.setFont(font());
        p.drawText(rect(), Qt::AlignCenter, text());
        return;
    }
    const auto state = isDown() ? skin::ButtonState::Pressed
                       : hover  ? skin::ButtonState::Hover
                                : skin::ButtonState::Normal;
    p.drawPixmap(0, 0, image(state));
}

void SkinButton::mousePressEvent(QMouseEvent* event) {
    // The toolkit draws the pressed look at once, inside the press; asked for instead, it is
    // drawn with the next paint, a moment later. A click whose release is already waiting then
    // puts its result on the display without waiting for the key's picture first.
    setUpdatesEnabled(false);
    QAbstractButton::mousePressEvent(event);
    setUpdatesEnabled(true);
    update();
}

}  // namespace cenke
