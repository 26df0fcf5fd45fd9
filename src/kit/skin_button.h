#pragma once

#include <QAbstractButton>
#include <QPixmap>
#include <array>

#include "kit/skin.h"

namespace cenke {

// A skinned button: a picture button with its three state images (normal, hover, pressed), or
// a transparent label-button that shows only its caption text.
class SkinButton : public QAbstractButton {
    Q_OBJECT
  public:
    // A picture button; its images are drawn for `caption` in the given art.
    SkinButton(QWidget* parent, const QString& objectName, const QRect& geometry,
               const QString& caption, skin::ButtonArt art);
    // A transparent label-button with a text caption, in the bold caption font of that size
    // until setFont gives it another.
    SkinButton(QWidget* parent, const QString& objectName, const QRect& geometry,
               const QString& caption, int pixelSize);

    bool isLabelButton() const { return labelButton_; }
    // A selector's caption is the setting it shows: a screen reader says it after the name.
    void setReadsCaption(bool on) { readsCaption_ = on; }
    bool readsCaption() const { return readsCaption_; }
    // The picture of a state at the button's device pixel ratio, drawn when first needed: most
    // hover and pressed pictures never are.
    const QPixmap& image(skin::ButtonState state) const;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

  private:
    void setUp(const QString& objectName, const QRect& geometry);

    bool labelButton_ = false;
    bool readsCaption_ = false;
    skin::ButtonArt art_ = skin::ButtonArt::Function;
    mutable std::array<QPixmap, 3> images_;
    mutable QString drawnCaption_;
};

}  // namespace cenke
