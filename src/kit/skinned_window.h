#pragma once

#include <QPoint>
#include <QWidget>
#include <optional>

#include "kit/geometry.h"

class QRegion;

namespace cenke {

// The window shape of a rounded rectangle, for QWidget::setMask.
QRegion roundRectRegion(const RoundRect& shape);

// A borderless top-level window of the calculator: painted by its skin, shaped by a rounded
// outline, and dragged by its surface (and by the labels on it that take no clicks). Once the
// pointer has moved a few pixels with the button down, the system move takes over where a
// window manager offers one; without one the window follows the pointer itself.
class SkinnedWindow : public QWidget {
    Q_OBJECT
  public:
    SkinnedWindow(const QString& objectName, QSize size, bool toolWindow);

    // Makes the rounded rectangle the window's shape (right and bottom exclusive).
    void applyRoundRegion(const RoundRect& shape);
    const std::optional<RoundRect>& roundRegion() const { return region_; }

    // A window that only follows others is not dragged by its own surface.
    void setDraggable(bool on) { draggable_ = on; }
    bool isDraggable() const { return draggable_; }

  signals:
    void moved();           // the window's position changed
    void pointerEntered();  // the pointer moved over the window's own surface
    void pressed();         // the left button went down on it: a drag may begin here
    // The window manager moves the window from here on, holding the pointer, until the button
    // is released (released() then).
    void systemMoveStarted();
    void released();  // the left button went up, or the window manager's move ended

  protected:
    // Controls made in a shown window are shown only when asked, as showing the window does for
    // those made before it: shows all of its controls but those hidden on purpose.
    void showControlsMadeLate();

    void moveEvent(QMoveEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    std::optional<RoundRect> region_;
    std::optional<QPoint> pressOffset_;  // pointer position within the window at the press
    bool manualDrag_ = false;
    bool draggable_ = true;
};

}  // namespace cenke
