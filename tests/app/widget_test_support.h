#pragma once

// Support for the widget tests: a calculator started in a sandbox, clicks by object name, and a
// watch on modal dialogs so that an unexpected one fails the test instead of hanging it.

#include <QAbstractButton>
#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QLabel>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <functional>
#include <memory>

#include "app/calculator.h"
#include "app/converter_controller.h"
#include "app/shortcut_controller.h"
#include "app/tape_controller.h"
#include "display/display_window.h"
#include "display/keypad_window.h"
#include "session/key_tokens.h"

namespace cenke::testing {

// What a modal dialog showed before the watch closed it.
struct SeenDialog {
    QString objectName;
    QString title;
    QString text;
};

// Closes every modal dialog that opens: with its OK button while dialogs are expected, and
// with a recorded failure otherwise.
class ModalWatch : public QObject {
  public:
    ModalWatch() {
        timer_.setInterval(20);
        connect(&timer_, &QTimer::timeout, this, &ModalWatch::poll);
        timer_.start();
    }
    void expectDialogs(bool expected) { expected_ = expected; }
    QList<SeenDialog> seen;
    QStringList unexpected;

  private:
    void poll() {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr) return;
        SeenDialog dialog{modal->objectName(), modal->windowTitle(), {}};
        if (auto* title = modal->findChild<QLabel*>(QStringLiteral("标题")))
            dialog.title = title->text();
        if (auto* text = modal->findChild<QLabel*>(QStringLiteral("错误信息")))
            dialog.text = text->text();
        if (dialog.text.isEmpty()) {
            for (QLabel* label : modal->findChildren<QLabel*>()) {
                if (label->text().contains(QStringLiteral("被除数"))) dialog.text = label->text();
            }
        }
        seen.append(dialog);
        if (!expected_) unexpected.append(dialog.objectName + QStringLiteral(": ") + dialog.text);
        if (auto* ok = modal->findChild<QAbstractButton*>(QStringLiteral("确定"))) {
            ok->click();
        } else if (auto* box = qobject_cast<QDialog*>(modal)) {
            box->accept();
        } else {
            modal->close();
        }
    }

    QTimer timer_;
    bool expected_ = false;
};

struct Sandbox {
    QTemporaryDir dir;
    int exitCode = -1;
    bool trayAvailable = true;
    bool windowManagerAvailable = true;
    std::vector<ProcessEntry> processes;
    QString lockDirectory = dir.filePath(QStringLiteral("run"));
    // No start picture unless a test asks for one (then in the sandbox).
    QString startPicturePath;
    // Never the user's own settings file.
    QString settingsPath = dir.filePath(QStringLiteral("config/cenke/cenke-calc.conf"));
    // The desktop's opener of files and addresses (a test may set QDesktopServices' URL
    // handlers, or replace it).
    std::function<bool(const QUrl&)> openUrl = [](const QUrl& url) {
        return QDesktopServices::openUrl(url);
    };

    Calculator::Environment environment() {
        Calculator::Environment e;
        e.processes = [this] { return processes; };
        e.ownExecutableName = QStringLiteral("cenke-calc");
        e.ownPid = 100;
        e.ownUid = 1000;
        e.exit = [this](int code) { exitCode = code; };
        e.helpDirectory = dir.filePath(QStringLiteral("help"));
        e.lockDirectory = lockDirectory;
        e.notificationAreaAvailable = [this] { return trayAvailable; };
        e.windowManagerAvailable = [this] { return windowManagerAvailable; };
        e.settingsPath = settingsPath;
        e.tapeDirectory = tapeDirectory();
        e.startPicturePath = startPicturePath;
        e.openUrl = [this](const QUrl& url) { return openUrl(url); };
        return e;
    }

    QString tapeDirectory() const { return dir.filePath(QStringLiteral("data")); }
    QString tapeFile() const { return dir.filePath(QStringLiteral("data/tape.txt")); }
};

template <typename T = QAbstractButton>
T* control(QWidget* window, const char* name) {
    T* found = window->findChild<T*>(QString::fromUtf8(name));
    if (found == nullptr) qWarning("no control %s in %s", name, qPrintable(window->objectName()));
    return found;
}

// A drag with the left button by a point of a window, as the pointer sends it when no window
// manager moves the window: a press there, moves to offsets on the screen, and a release.
class MouseDrag {
  public:
    MouseDrag(QWidget* window, QPointF grab) : window_(window), grab_(window->mapToGlobal(grab)) {
        send(QEvent::MouseButtonPress, {}, Qt::LeftButton);
    }
    void moveTo(QPointF moved) {
        send(QEvent::MouseMove, moved, Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    void releaseAt(QPointF moved) { send(QEvent::MouseButtonRelease, moved, Qt::NoButton); }

  private:
    void send(QEvent::Type type, QPointF moved, Qt::MouseButtons buttons) {
        const QPointF global = grab_ + moved;
        QMouseEvent event(type, window_->mapFromGlobal(global), global, Qt::LeftButton, buttons,
                          Qt::NoModifier);
        QApplication::sendEvent(window_, &event);
    }

    QWidget* window_;
    QPointF grab_;
};

// Counts the events of one type that reach `watched` while it lives.
class EventCounter : public QObject {
  public:
    EventCounter(QObject* watched, QEvent::Type type, int& count)
        : watched_(watched), type_(type), count_(count) {
        watched_->installEventFilter(this);
    }
    ~EventCounter() override { watched_->removeEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == type_) ++count_;
        return false;
    }

  private:
    QObject* watched_;
    QEvent::Type type_;
    int& count_;
};

// Clicks the keypad buttons of a key sequence written as scripts write it ("7 + 5 =").
inline void pressKeys(KeypadWindow* keypad, const char* sequence) {
    for (const QString& token : QString::fromUtf8(sequence).split(QLatin1Char(' '))) {
        const auto keys = keysForToken(token.toStdString());
        QVERIFY2(keys.has_value(), qPrintable(token));
        for (const std::string& key : *keys) {
            auto* button = keypad->keyButton(key);
            QVERIFY2(button != nullptr, key.c_str());
            QTest::mouseClick(button, Qt::LeftButton);
        }
    }
}

// Clicks controls of a window by their object names, space-separated.
inline void clickAll(QWidget* window, const char* names) {
    for (const QString& name : QString::fromUtf8(names).split(QLatin1Char(' '))) {
        auto* button = window->findChild<QAbstractButton*>(name);
        QVERIFY2(button != nullptr, qPrintable(name));
        QVERIFY2(button->isVisible(), qPrintable(name));
        QTest::mouseClick(button, Qt::LeftButton);
    }
}

inline void click(QWidget* window, const char* name) {
    auto* button = control(window, name);
    QVERIFY(button != nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
}

// What every widget test of the calculator starts from: a sandbox, a watch on modal dialogs and
// a started calculator. A test class calls setUpCalculator() from its init slot and
// tearDownCalculator() from its cleanup slot.
class CalculatorTest : public QObject {
  protected:
    std::unique_ptr<Sandbox> sandbox_;
    std::unique_ptr<ModalWatch> watch_;
    std::unique_ptr<Calculator> calc_;

    KeypadWindow* keypad() { return calc_->keypad(); }
    DisplayWindow* display() { return calc_->display(); }
    QString shown() { return display()->number()->text(); }
    void pressKeys(const char* sequence) { testing::pressKeys(keypad(), sequence); }

    void startCalculator() {
        calc_ = std::make_unique<Calculator>(sandbox_->environment());
        QVERIFY(calc_->start());
        // As the user meets it: with what waits for the windows' first paint done.
        QTRY_VERIFY(calc_->startFinished());
    }
    void setUpCalculator() {
        sandbox_ = std::make_unique<Sandbox>();
        watch_ = std::make_unique<ModalWatch>();
        startCalculator();
    }
    void tearDownCalculator() {
        QVERIFY2(watch_->unexpected.isEmpty(),
                 qPrintable(watch_->unexpected.join(QLatin1Char('\n'))));
        calc_.reset();
        watch_.reset();
        sandbox_.reset();
    }
};

}  // namespace cenke::testing
