#pragma once

#include <QObject>
#include <QTimer>
#include <functional>
#include <initializer_list>
#include <vector>

class QWidget;

namespace cenke {

// Runs a task once, on the turn of the event loop after each of the given windows has painted
// for the first time: what the user cannot see yet waits until what they can is on the screen.
// Should a window never paint (hidden again at once), the task runs after `patience` anyway.
class AfterFirstPaint final : public QObject {
  public:
    AfterFirstPaint(std::initializer_list<QWidget*> windows, std::function<void()> task,
                    int patienceMs = 2000);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void run();

    std::vector<QObject*> waiting_;
    std::function<void()> task_;
    QTimer patience_;
};

}  // namespace cenke
