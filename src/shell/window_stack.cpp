#include "shell/window_stack.h"

#include <optional>

#include <QEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QPainter>
#include <QScreen>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QWindowStateChangeEvent>

#include "display/display_window.h"
#include "display/keypad_window.h"
#include "kit/native_window.h"
#include "kit/qt_text.h"
#include "kit/skin.h"
#include "session/user_texts.h"
#include "shell/settings_window.h"
#include "shell/title_window.h"

namespace cenke {

namespace {

Rect rectOf(const QWidget& w) {
    return {w.x(), w.y(), w.width(), w.height()};
}

// Without a size, a window already in place is left alone, so it gets no needless move.
void place(QWidget& w, const Rect& r, bool withSize) {
    if (withSize) {
        w.setGeometry(r.left, r.top, r.width, r.height);
    } else if (w.x() != r.left || w.y() != r.top) {
        w.move(r.left, r.top);
    }
}

QIcon trayPicture() {
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(skin::face());
    p.setPen(skin::text());
    p.drawRoundedRect(QRectF(1.5, 0.5, 13, 15), 2, 2);
    p.fillRect(QRect(3, 2, 10, 4), skin::lcdInk());
    p.setPen(Qt::NoPen);
    p.setBrush(skin::text());
    for (int row = 0; row < 3; ++row) {
        // Nine keys of 2 by 2 pixels, at 3, 7 and 11 across and at 7, 10 and 13 down.
        for (int col = 0; col < 3; ++col) p.drawRect(3 + col * 4, 7 + row * 3, 2, 2);
    }
    return QIcon(pixmap);
}

}  // namespace

WindowStack::WindowStack(KeypadWindow& keypad, DisplayWindow& display, TitleWindow& title,
                         Hooks hooks)
    : keypad_(keypad),
      display_(display),
      title_(title),
      hooks_(std::move(hooks)),
      systemMoveSettled_(new QTimer(this)),
      systemMoveTracker_(new QTimer(this)),
      windowSystem_{windowOnScreenAt, pointerButtonHeld} {
    systemMoveSettled_->setSingleShot(true);
    systemMoveSettled_->setInterval(kSystemMoveSettleMs);
    connect(systemMoveSettled_, &QTimer::timeout, this, [this] { systemMove_ = Leader::None; });
    systemMoveTracker_->setInterval(kSystemMoveTrackMs);
    connect(systemMoveTracker_, &QTimer::timeout, this, &WindowStack::trackSystemMove);
    connect(&keypad_, &SkinnedWindow::moved, this, &WindowStack::followKeypad);
    connect(&display_, &SkinnedWindow::moved, this, &WindowStack::followDisplay);
    connect(&title_, &SkinnedWindow::moved, this, &WindowStack::followTitle);

    const std::pair<SkinnedWindow*, Leader> windows[] = {
        {&keypad_, Leader::Keypad}, {&display_, Leader::Display}, {&title_, Leader::Title}};
    for (const auto& [window, leader] : windows) {
        connect(window, &SkinnedWindow::pointerEntered, this,
                [this, leader] { pointerOver(leader); });
        connect(window, &SkinnedWindow::pressed, this, [this, leader] { takeLead(leader); });
        connect(window, &SkinnedWindow::systemMoveStarted, this,
                [this, leader] { systemMoveStarted(leader); });
        connect(window, &SkinnedWindow::released, this, [this, leader] { releasedOn(leader); });
    }
    connect(&title_, &TitleWindow::titleLabelEntered, this, [this] { pointerOver(Leader::Title); });
    auto displayLeads = [this] { pointerOver(Leader::Display); };
    connect(&display_, &DisplayWindow::statusLabelEntered, this, displayLeads);
    connect(&display_, &DisplayWindow::numberLabelEntered, this, [this, displayLeads] {
        displayLeads();
        // Keeps keyboard shortcuts working after the user has clicked elsewhere.
        keypad_.activateWindow();
        focusKeyCapture();
    });
    connect(&display_, &DisplayWindow::numberLabelReleased, this, &WindowStack::focusKeyCapture);
    connect(&display_, &DisplayWindow::labelDoubleClicked, this, &WindowStack::toggleCompactView);

    connect(&title_, &TitleWindow::minimiseClicked, this, &WindowStack::minimiseToTray);
    connect(&title_, &TitleWindow::compactClicked, this, [this] {
        toggleCompactView();
        focusKeyCapture();
    });
    keypad_.installEventFilter(this);
    display_.installEventFilter(this);
    // The display widens and narrows with the number: joined to the keypad and on the screen.
    display_.setLeftEdgeRule([this](int width) {
        const Rect keypad = rectOf(keypad_);
        const int left = displayLeft(keypad, width, screenArea());
        displayOffset_ = left - keypad.left;
        return left;
    });
}

// removeTrayIcon only schedules the deletion, which needs a running event loop; here the icon and
// the menu are deleted at once.
WindowStack::~WindowStack() {
    removeTrayIcon();
    // No handler runs any more: what the tray left behind goes now.
    delete retiredTray_.data();
    delete retiredMenu_.data();
}

StackVisibility WindowStack::visibility() const {
    return {keypad_.isVisible(), title_.isVisible()};
}

void WindowStack::attachSettings(SettingsWindow& settings) {
    // Set before placeSettings, which works through this pointer.
    settings_ = &settings;
    // It moves only with the stack, by the follow rules.
    settings.setDraggable(false);
    placeSettings(cenke::followKeypad(currentGeometry()).settings, true);
    // Windows beside the panel (the tape) make room when it opens, closes or changes side.
    settings.installEventFilter(this);
}

StackGeometry WindowStack::currentGeometry() const {
    const Rect settings = settings_ != nullptr ? settingsPlaced_ : Rect{};
    const bool settingsShown = settings_ != nullptr && settings_->isVisible();
    StackGeometry g{rectOf(keypad_), rectOf(display_), rectOf(title_), settings,
                    screenArea(),    settingsShown,    settingsSide_};
    // A window the window manager moves is where the window system shows it, not where the
    // toolkit was last told.
    if (systemMoveTracker_->isActive()) {
        Rect& moved = g.*leadingWindow(systemMove_).rect;
        moved.left = trackedTo_.x();
        moved.top = trackedTo_.y();
    }
    return g;
}

void WindowStack::rejoinColumn() {
    const bool inProgress = layoutInProgress_;
    layoutInProgress_ = true;  // the others stay where they are
    if (const std::optional<Rect> home = strayDisplay(currentGeometry())) {
        displayOffset_ = home->left - keypad_.x();
        place(display_, *home, false);
    }
    if (const std::optional<Rect> home = strayCaptionStrip(currentGeometry()))
        place(title_, *home, false);
    layoutInProgress_ = inProgress;
}

Rect WindowStack::messageAnchor() const {
    // A hidden window counts as absent, so a message is not anchored to something the user cannot
    // see.
    const auto shown = [](const QWidget& w) -> std::optional<Rect> {
        if (!w.isVisible()) return std::nullopt;
        return rectOf(w);
    };
    return cenke::messageAnchor(shown(title_), shown(display_), shown(keypad_));
}

Rect WindowStack::screenArea() const {
    const QRect body = keypad_.geometry();
    // No screen is found when the keypad's centre lies outside all of them; the keypad's own
    // screen is tried next, and failing that the area is empty.
    QScreen* screen = QGuiApplication::screenAt(body.center());
    if (screen == nullptr) screen = keypad_.screen();
    if (screen == nullptr) return {};
    const QRect area = screen->availableGeometry();
    return {area.x(), area.y(), area.width(), area.height()};
}

void WindowStack::placeSidePanelForOpening() {
    if (settings_ == nullptr) return;
    StackGeometry g = currentGeometry();
    // The panel is about to open, so its place is worked out as for one that is not yet shown.
    g.settingsShown = false;
    placeSettings(placeSidePanel(g), false);
}

void WindowStack::applyGeometry(const StackGeometry& g, bool sizeSettings, const QWidget* leading) {
    // Recorded first: the display's own move event must find the stack already joined.
    displayOffset_ = g.display.left - g.keypad.left;
    const std::pair<QWidget*, Rect> windows[] = {
        {&display_, g.display}, {&title_, g.title}, {&keypad_, g.keypad}};
    for (const auto& [window, where] : windows) {
        if (window != leading) place(*window, where, false);
    }
    if (settings_ != nullptr) placeSettings(g.settings, sizeSettings);
    emit arranged();
}

void WindowStack::placeSettings(const Rect& where, bool withSize) {
    settingsSide_ = sideOf(where, rectOf(keypad_));
    place(*settings_, where, withSize);
    // When the size is left alone the record takes the panel's actual width and height, not those
    // in the request, so it matches what is on the screen.
    settingsPlaced_ = {where.left, where.top, withSize ? where.width : settings_->width(),
                       withSize ? where.height : settings_->height()};
}

void WindowStack::followKeypad() {
    if (leader_ == Leader::Keypad) follow(Leader::Keypad, currentGeometry(), nullptr);
}

void WindowStack::followDisplay() {
    if (leader_ == Leader::Display && !layoutInProgress_)
        follow(Leader::Display, currentGeometry(), nullptr);
}

void WindowStack::followTitle() {
    if (leader_ == Leader::Title && !layoutInProgress_)
        follow(Leader::Title, currentGeometry(), nullptr);
}

void WindowStack::follow(Leader leader, const StackGeometry& g, const QWidget* leading) {
    switch (leader) {
        case Leader::Keypad:
            applyGeometry(cenke::followKeypad(g), true, leading);
            break;
        case Leader::Display:
            applyGeometry(cenke::followDisplay(g, displayOffset_), false, leading);
            break;
        case Leader::Title:
            applyGeometry(cenke::followTitle(g), false, leading);
            break;
        case Leader::None:
            break;
    }
}

void WindowStack::pointerOver(Leader window) {
    // A drag of the caption strip, 17 pixels high, soon has the pointer over the display, and
    // the window manager keeps it there while it moves the strip; some report the strip's new
    // place only after the button is up, when the display has seen the pointer again.
    if (systemMove_ != Leader::None) return;
    takeLead(window);
}

void WindowStack::takeLead(Leader window) {
    systemMove_ = Leader::None;
    systemMoveSettled_->stop();
    systemMoveTracker_->stop();
    leader_ = window;
    if (window == Leader::Display) layoutInProgress_ = false;
}

void WindowStack::systemMoveStarted(Leader window) {
    takeLead(window);
    systemMove_ = window;
    const QWidget& moved = *leadingWindow(window).window;
    if (const std::optional<QPoint> onScreen = windowSystem_.position(moved)) {
        trackedFrom_ = trackedTo_ = moved.pos();
        trackedFromOnScreen_ = *onScreen;
        systemMoveTracker_->start();
    }
}

void WindowStack::releasedOn(Leader window) {
    if (window == systemMove_) endSystemMove();
}

void WindowStack::endSystemMove() {
    systemMoveTracker_->stop();
    systemMoveSettled_->start();
}

WindowStack::Leading WindowStack::leadingWindow(Leader window) const {
    switch (window) {
        case Leader::Keypad:
            return {&keypad_, &StackGeometry::keypad};
        case Leader::Display:
            return {&display_, &StackGeometry::display};
        case Leader::Title:
        case Leader::None:
            break;
    }
    return {&title_, &StackGeometry::title};
}

void WindowStack::trackSystemMove() {
    const Leading moved = leadingWindow(systemMove_);
    const std::optional<QPoint> onScreen =
        systemMove_ != Leader::None ? windowSystem_.position(*moved.window) : std::nullopt;
    if (!onScreen) {
        systemMoveTracker_->stop();
        return;
    }
    // A move that ended without the toolkit's release (the window manager cancelled it, say)
    // ends here, with the window where the window system shows it.
    const bool ended = !windowSystem_.buttonHeld();
    const QPoint at =
        trackedFrom_ +
        (QPointF(*onScreen - trackedFromOnScreen_) / moved.window->devicePixelRatioF()).toPoint();
    if (at != trackedTo_) {
        trackedTo_ = at;
        // The moved window is the window manager's: only the others are placed.
        follow(systemMove_, currentGeometry(), moved.window);
    }
    if (ended) endSystemMove();
}

void WindowStack::focusKeyCapture() {
    keypad_.focusKeyCapture();
}

void WindowStack::bringBack(QWidget& window) {
    // A window the window manager minimised comes back whole, and maps normal from now on.
    if (window.isMinimized()) window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    startNormalNextTime(window);
    window.show();
}

void WindowStack::minimiseToTray() {
    hooks_.playWindowSound();
    if (trayAvailable()) {
        title_.hide();
        display_.hide();
        keypad_.hide();
    } else if (hooks_.windowManagerAvailable && hooks_.windowManagerAvailable()) {
        // No notification area to come back from: minimise to the taskbar instead.
        title_.hide();
        display_.hide();
        // Set before the keypad is minimised: eventFilter needs it to recognise the return from
        // the taskbar and bring back the other two windows.
        minimisedToTaskbar_ = true;
        keypad_.showMinimized();
    }
    // With neither, nothing could bring the windows back: the stack stays as it is.
    hooks_.refreshDisplay();
    focusKeyCapture();
}

void WindowStack::toggleCompactView() {
    hooks_.playWindowSound();
    // Whether the keypad is visible is itself the state of the compact view; no separate flag has
    // to be kept in step.
    if (keypad_.isVisible()) {
        keypad_.hide();
        title_.hide();
        display_.setNormalPictures(false);
    } else {
        bringBack(keypad_);
        bringBack(title_);
        display_.setNormalPictures(true);
    }
    hooks_.refreshDisplay();
    followDisplay();
    focusKeyCapture();
}

void WindowStack::trayClick() {
    hooks_.playWindowSound();
    // The display decides because it is the one window left in compact view. A click there hides
    // it, and the next click brings back the full stack, not the compact view.
    if (display_.isVisible()) {
        title_.hide();
        display_.hide();
        keypad_.hide();
        if (settings_ != nullptr) settings_->hide();
    } else {
        bringBack(title_);
        bringBack(display_);
        bringBack(keypad_);
    }
    hooks_.refreshDisplay();
    focusKeyCapture();
    // Goes with the full stack the next click shows, so it is set on hiding as well.
    display_.setNormalPictures(true);
}

void WindowStack::showCalculator() {
    hooks_.playWindowSound();
    bringBack(title_);
    bringBack(display_);
    bringBack(keypad_);
    hooks_.refreshDisplay();
    focusKeyCapture();
}

bool WindowStack::trayAvailable() const {
    // An icon alone is not enough: without a notification area to show it, minimising would leave
    // the user no way back.
    return tray_ != nullptr && hooks_.notificationAreaAvailable();
}

void WindowStack::createTrayIcon() {
    if (tray_ != nullptr) return;
    // The menu has no parent and setContextMenu does not take ownership, so removeTrayIcon has to
    // free it separately from the icon.
    trayMenu_ = new QMenu(QStringLiteral("菜单"));
    trayMenu_->setObjectName(QStringLiteral("菜单"));
    trayMenu_->addAction(QStringLiteral("显示计算器"), this, &WindowStack::showCalculator);
    trayMenu_->addSeparator();
    trayMenu_->addAction(QStringLiteral("关闭计算器"), this, [this] { hooks_.exitProgram(); });
    tray_ = new QSystemTrayIcon(trayPicture(), this);
    tray_->setToolTip(qtText(kProductName));
    tray_->setContextMenu(trayMenu_);
    connect(tray_, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason why) {
                // Trigger is the plain click. The click that asks for the context menu arrives
                // with another reason and must not toggle the windows.
                if (why == QSystemTrayIcon::Trigger) trayClick();
            });
}

void WindowStack::showTrayIcon() {
    if (tray_ != nullptr) tray_->show();
}

void WindowStack::removeTrayIcon() {
    if (tray_ == nullptr) return;
    tray_->hide();
    // This runs inside the menu's own "关闭计算器" action: the menu and the icon are freed once
    // that handler has returned, never under it.
    retiredTray_ = tray_;
    retiredMenu_ = trayMenu_;
    tray_->deleteLater();
    trayMenu_->deleteLater();
    // With the pointers null, trayAvailable answers false at once, a second removal does nothing
    // and createTrayIcon can build a new icon.
    tray_ = nullptr;
    trayMenu_ = nullptr;
}

bool WindowStack::eventFilter(QObject* watched, QEvent* event) {
    // A display that widened to the right at the screen's left edge pushes the side panel on.
    if (watched == &display_ && event->type() == QEvent::Resize && settings_ != nullptr) {
        placeSettings(placeSidePanel(currentGeometry()), false);
        emit arranged();
    }
    // Moving a visible panel in applyGeometry also passes through here, so one rearrangement can
    // send arranged more than once; listeners must cope with repeats.
    if (watched == settings_ && (event->type() == QEvent::Show || event->type() == QEvent::Hide ||
                                 event->type() == QEvent::Move)) {
        emit arranged();
    }
    // Back from the taskbar: the title strip and the display come back with the keypad.
    if (watched == &keypad_ && event->type() == QEvent::WindowStateChange && minimisedToTaskbar_ &&
        !keypad_.isMinimized()) {
        // Cleared first, so that later state changes of the keypad do not bring the windows back
        // again.
        minimisedToTaskbar_ = false;
        startNormalNextTime(keypad_);
        bringBack(title_);
        bringBack(display_);
        hooks_.refreshDisplay();
    }
    // Nothing is consumed here; the watched windows handle these events as usual.
    return QObject::eventFilter(watched, event);
}

}  // namespace cenke
