#pragma once

#include <QMenu>
#include <QObject>
#include <QPointer>
#include <QSystemTrayIcon>
#include <functional>
#include <optional>

#include "display/display_layout.h"
#include "shell/stack_geometry.h"

class QTimer;

namespace cenke {

class KeypadWindow;
class DisplayWindow;
class TitleWindow;
class SettingsWindow;

// Keeps the title strip, the display and the keypad together as one body, with the side panel
// beside them: whichever window the pointer last crossed leads a drag and the others follow.
// Also the views: normal, compact (display alone) and hidden in the tray.
class WindowStack : public QObject {
    Q_OBJECT
  public:
    enum class Leader { None, Keypad, Display, Title };

    struct Hooks {
        std::function<void()> playWindowSound;
        std::function<void()> refreshDisplay;
        std::function<void()> exitProgram;
        std::function<bool()> notificationAreaAvailable;
        std::function<bool()> windowManagerAvailable;  // one that can minimise and restore
    };

    WindowStack(KeypadWindow& keypad, DisplayWindow& display, TitleWindow& title, Hooks hooks);
    ~WindowStack() override;

    // The side panel is made when first needed; from then on it follows the stack.
    void attachSettings(SettingsWindow& settings);

    Leader leader() const { return leader_; }
    void setLeader(Leader leader) { leader_ = leader; }
    // How long after the end of a window manager's move its last position may still arrive:
    // until then the window it moved keeps the lead.
    static constexpr int kSystemMoveSettleMs = 250;
    // While the window manager moves a window, the others follow where the window system shows
    // it, asked this often, since some window managers tell the program only at the end.
    static constexpr int kSystemMoveTrackMs = 16;
    // What the window system says of a move: where it shows a window, in device pixels
    // (windowOnScreenAt), and whether a pointer button is still down (pointerButtonHeld). Tests
    // replace them.
    struct WindowSystem {
        std::function<std::optional<QPoint>(const QWidget&)> position;
        std::function<bool()> buttonHeld;
    };
    void setWindowSystem(WindowSystem windowSystem) { windowSystem_ = std::move(windowSystem); }
    bool layoutInProgress() const { return layoutInProgress_; }
    void setLayoutInProgress(bool on) { layoutInProgress_ = on; }
    StackVisibility visibility() const;

    void followKeypad();
    void followDisplay();
    void followTitle();

    void minimiseToTray();
    void toggleCompactView();
    void trayClick();
    void showCalculator();

    // The notification-area icon; without a notification area, minimising goes to the taskbar.
    // Made with the windows, so that minimising works from the first click; shown once they
    // are on the screen, since registering it with the notification area takes time.
    void createTrayIcon();
    void showTrayIcon();
    void removeTrayIcon();
    QSystemTrayIcon* trayIcon() const { return tray_; }
    QMenu* trayMenu() const { return trayMenu_; }
    bool trayAvailable() const;

    StackGeometry currentGeometry() const;
    // Puts the display back on the keypad and the caption strip back on the display where the
    // toolkit holds them elsewhere once the windows are mapped (see strayDisplay and
    // strayCaptionStrip); the window system already shows them there.
    void rejoinColumn();
    // What messages open over: the shown windows of the stack (see messageAnchor).
    Rect messageAnchor() const;
    // The available area of the screen the stack stands on.
    Rect screenArea() const;
    // Places the side panel for its opening: on the right where it fits.
    void placeSidePanelForOpening();

  signals:
    // The stack has been placed anew: windows beside it (the paper tape) follow.
    void arranged();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // The pointer over a window makes it lead, and so does a press on it. A window the window
    // manager moves keeps the lead until a press, or until its move has ended and settled.
    void pointerOver(Leader window);
    void takeLead(Leader window);
    void systemMoveStarted(Leader window);
    void releasedOn(Leader window);
    void endSystemMove();
    void trackSystemMove();
    // The window a leader names, and its place in a stack's geometry.
    struct Leading {
        QWidget* window;
        Rect StackGeometry::*rect;
    };
    Leading leadingWindow(Leader window) const;
    // Places the others where `leader`, as `geometry` has it, takes them.
    void follow(Leader leader, const StackGeometry& geometry, const QWidget* leading);
    void focusKeyCapture();
    void bringBack(QWidget& window);
    // Places the windows as `geometry` has them, but for `leading`, which is where it is.
    void applyGeometry(const StackGeometry& geometry, bool sizeSettings,
                       const QWidget* leading = nullptr);
    void placeSettings(const Rect& where, bool withSize);

    KeypadWindow& keypad_;
    DisplayWindow& display_;
    TitleWindow& title_;
    SettingsWindow* settings_ = nullptr;
    Hooks hooks_;
    Leader leader_ = Leader::None;
    Leader systemMove_ = Leader::None;  // the window the window manager moves, while it leads
    QTimer* systemMoveSettled_;
    QTimer* systemMoveTracker_;
    WindowSystem windowSystem_;
    // The moved window's position when the move began, as the toolkit and as the window system
    // had it, and where the others last followed it to.
    QPoint trackedFrom_;
    QPoint trackedFromOnScreen_;
    QPoint trackedTo_;
    bool layoutInProgress_ = false;
    int displayOffset_ = 0;  // the display's left edge right of the keypad's, as last placed
    Side settingsSide_ = Side::Right;  // of the side panel, as last placed
    // Where the stack last put the side panel: a window manager may report it elsewhere for a
    // moment while it maps it, and the windows beside it go by this place.
    Rect settingsPlaced_;
    bool minimisedToTaskbar_ = false;
    QSystemTrayIcon* tray_ = nullptr;
    QMenu* trayMenu_ = nullptr;
    QPointer<QSystemTrayIcon> retiredTray_;  // removed, freed once the event loop gets to it
    QPointer<QMenu> retiredMenu_;
};

}  // namespace cenke
