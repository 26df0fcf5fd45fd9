#include "kit/skinned_window.h"

#include <QApplication>
#include <QMouseEvent>
#include <QRegion>
#include <QWindow>

#include "kit/round_region.h"

namespace cenke {

QRegion roundRectRegion(const RoundRect& shape) {
    QRegion region;
    for (const Span& span : roundRectSpans(shape)) {
        // x1 is exclusive: a span from 3 to 10 becomes a rectangle 7 wide and 1 high.
        region += QRect(span.x0, span.y, span.x1 - span.x0, 1);
    }
    return region;
}

SkinnedWindow::SkinnedWindow(const QString& objectName, QSize size, bool toolWindow)
    : QWidget(nullptr, (toolWindow ? Qt::Tool : Qt::Window) | Qt::FramelessWindowHint) {
    setObjectName(objectName);
    resize(size);
    setMouseTracking(true);
}

void SkinnedWindow::applyRoundRegion(const RoundRect& shape) {
    // The display asks for its outline after every key; most keys leave it as it was.
    if (region_ == shape) return;
    region_ = shape;
    setMask(roundRectRegion(shape));
    update();
}

void SkinnedWindow::showControlsMadeLate() {
    if (!isVisible()) return;
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!child->testAttribute(Qt::WA_WState_ExplicitShowHide)) child->show();
    }
}

void SkinnedWindow::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    emit moved();
}

void SkinnedWindow::enterEvent(QEnterEvent* event) {
    QWidget::enterEvent(event);
    emit pointerEntered();
}

void SkinnedWindow::mousePressEvent(QMouseEvent* event) {
    emit pointerEntered();
    if (event->button() != Qt::LeftButton) return;
    emit pressed();
    if (draggable_) pressOffset_ = event->globalPosition().toPoint() - pos();
}

void SkinnedWindow::mouseMoveEvent(QMouseEvent* event) {
    if (!pressOffset_ || !(event->buttons() & Qt::LeftButton)) {
        emit pointerEntered();
        return;
    }
    const QPoint target = event->globalPosition().toPoint() - *pressOffset_;
    if (manualDrag_) {
        move(target);
        return;
    }
    if ((target - pos()).manhattanLength() < QApplication::startDragDistance()) return;
    QWindow* window = windowHandle();
    if (window != nullptr && window->startSystemMove()) {
        pressOffset_.reset();
        emit systemMoveStarted();
        return;
    }
    manualDrag_ = true;
    move(target);
}

void SkinnedWindow::mouseReleaseEvent(QMouseEvent* event) {
    pressOffset_.reset();
    manualDrag_ = false;
    if (event->button() == Qt::LeftButton) emit released();
}

}  // namespace cenke
