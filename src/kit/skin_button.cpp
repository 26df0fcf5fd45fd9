#include "skin_button.h"

#include <QPainter>

namespace cenke {

SkinButton::SkinButton(QWidget* parent, const QString& objectName, const QRect& geometry,
                       const QString& caption, skin::ButtonArt art)
    : QAbstractButton(parent), art_(art) {
    setUp(objectName, geometry);
    setText(caption);
}

const QPixmap& SkinButton::image(skin::ButtonState state) const {
    QPixmap& image = images_[static_cast<std::size_t>(state)];
    if (image.isNull()) image = skin::buttonImage(size(), text(), art_, state);
    return image;
}

SkinButton::SkinButton(QWidget* parent, const QString& objectName, const QRect& geometry,
                       const QString& caption, int pixelSize)
    : QAbstractButton(parent), labelButton_(true), pixelSize_(pixelSize) {
    setUp(objectName, geometry);
    setText(caption);
}

void SkinButton::setUp(const QString& objectName, const QRect& geometry) {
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
        p.setFont(skin::captionFont(pixelSize_, true));
        p.drawText(rect(), Qt::AlignCenter, text());
        return;
    }
    const auto state = isDown() ? skin::ButtonState::Pressed
                       : hover  ? skin::ButtonState::Hover
                                : skin::ButtonState::Normal;
    p.drawPixmap(0, 0, image(state));
}

}  // namespace cenke
