#pragma once

#include <QAbstractButton>
#include <QPixmap>
#include <array>

#include "skin.h"

namespace cenke {

// A skinned button: a picture button with its three state images (normal, hover, pressed), or
// a transparent label-button that shows only its caption text.
class SkinButton : public QAbstractButton {
    Q_OBJECT
  public:
    // A picture button; its images are drawn for `caption` in the given art.
    SkinButton(QWidget* parent, const QString& objectName, const QRect& geometry,
               const QString& caption, skin::ButtonArt art);
    // A transparent label-button with a text caption.
    SkinButton(QWidget* parent, const QString& objectName, const QRect& geometry,
               const QString& caption, int pixelSize);

    bool isLabelButton() const { return labelButton_; }
    // The picture of a state, drawn when first needed: most hover and pressed pictures never are.
    const QPixmap& image(skin::ButtonState state) const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void setUp(const QString& objectName, const QRect& geometry);

    bool labelButton_ = false;
    int pixelSize_ = 10;
    skin::ButtonArt art_ = skin::ButtonArt::Function;
    mutable std::array<QPixmap, 3> images_;
};

}  // namespace cenke
