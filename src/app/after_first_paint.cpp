#include "app/after_first_paint.h"

#include <QEvent>
#include <QWidget>
#include <algorithm>

#include "kit/native_window.h"

namespace cenke {

AfterFirstPaint::AfterFirstPaint(std::initializer_list<QWidget*> windows,
                                 std::function<void()> task, int patienceMs)
    : task_(std::move(task)) {
    for (QWidget* window : windows) {
        waiting_.push_back(window);
        window->installEventFilter(this);
    }
    patience_.setSingleShot(true);
    connect(&patience_, &QTimer::timeout, this, &AfterFirstPaint::run);
    patience_.start(patienceMs);
}

bool AfterFirstPaint::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Paint) return false;
    const auto it = std::find(waiting_.begin(), waiting_.end(), watched);
    if (it == waiting_.end()) return false;
    watched->removeEventFilter(this);
    waiting_.erase(it);
    // The window's picture goes to the screen when its paint has finished: run after that.
    if (waiting_.empty()) QTimer::singleShot(0, this, &AfterFirstPaint::run);
    return false;
}

void AfterFirstPaint::run() {
    patience_.stop();
    for (QObject* window : waiting_) window->removeEventFilter(this);
    waiting_.clear();
    if (!task_) return;
    // The pictures the windows painted reach the screen before the task holds the event loop up.
    syncWindowSystem();
    const std::function<void()> task = std::move(task_);
    task_ = nullptr;
    task();
}

}  // namespace cenke
