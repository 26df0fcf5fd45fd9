/*
 * Builds the skinned message window, places it over the calculator and turns the way it was closed
 * into 2 or 4. showMessage and showNotice differ only in the object name they give the dialog, and
 * both block in exec() until it closes. exec() asks the shared anchor source for a position each
 * time, so setAnchor has to be called before a dialog opens to affect it. The OK handler and
 * done() together settle result_, which is separate from the code QDialog returns.
 */
#include "kit/message_dialog.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QScreen>
#include <algorithm>

#include "kit/screen_fit.h"
#include "kit/skin.h"
#include "kit/skin_button.h"
#include "kit/skinned_window.h"

namespace cenke {

namespace {

// A function-local static is built on first use, so setAnchor works whatever the order in which
// other statics are initialised.
std::function<Rect()>& anchorSource() {
    static std::function<Rect()> source;
    return source;
}

Rect rectOf(const QRect& r) {
    return {r.x(), r.y(), r.width(), r.height()};
}

// An anchor without area counts as none, and the active window's frame then takes its place. With
// neither, the result is still empty and exec() centres on the screen.
Rect anchorRect() {
    Rect anchor;
    if (anchorSource()) anchor = anchorSource()();
    if (!hasArea(anchor) && QApplication::activeWindow() != nullptr)
        anchor = rectOf(QApplication::activeWindow()->frameGeometry());
    return anchor;
}

// The return value is the dialog's own result(), not the accepted or rejected code that exec()
// gives.
int showDialog(const char* objectName, const QString& title, const QString& message) {
    MessageDialog dialog(QString::fromUtf8(objectName),
                         title.isEmpty() ? QStringLiteral("信息框") : title, message);
    dialog.exec();
    return dialog.result();
}

}  // namespace

MessageDialog::MessageDialog(const QString& objectName, const QString& title,
                             const QString& message)
    : QDialog(nullptr, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName(objectName);
    setModal(true);
    setWindowTitle(title);

    auto* titleLabel = new QLabel(title, this);
    titleLabel->setObjectName(QStringLiteral("标题"));
    titleLabel->setGeometry(0, 0, 232, 16);
    titleLabel->setFont(skin::captionFont(11, true));
    skin::decorationLine(this, "装饰线", 16, 232);
    auto* text = new QLabel(QStringLiteral("    ") + message, this);
    text->setObjectName(QStringLiteral("错误信息"));
    text->setGeometry(0, 17, 232, 60);
    text->setWordWrap(true);
    text->setFont(skin::captionFont(12));
    text->setContentsMargins(4, 0, 4, 0);
    // A long message (a file's path) makes the window taller rather than being cut off.
    const int extra = std::max(0, text->heightForWidth(text->width()) - text->height());
    // Everything below the text moves down by the same amount. A message needing 90 pixels gives
    // extra = 30: the label becomes 90 high, the window 145, the lower line sits at 107 and the
    // button at 114.
    text->resize(text->width(), text->height() + extra);
    setFixedSize(232, 115 + extra);
    setMask(roundRectRegion({0, 0, 233, 116 + extra, 13, 13}));
    skin::decorationLine(this, "装饰线1", 77 + extra, 232);
    auto* ok = new SkinButton(this, QStringLiteral("确定"), {16, 84 + extra, 200, 25},
                              QStringLiteral("确  定"), skin::ButtonArt::Wide);
    connect(ok, &QAbstractButton::clicked, this, [this] {
        // Must be set before accept(), which ends in done(); there a result still at 0 is taken as
        // closed without OK.
        result_ = kClosedWithOk;
        accept();
    });
    for (QLabel* label : {titleLabel, text}) skin::colourLabel(label, skin::text());
    // The keyboard can answer too: the OK button takes the focus.
    ok->setFocusPolicy(Qt::StrongFocus);
    ok->setFocus();
}

void MessageDialog::setAnchor(std::function<Rect()> anchor) {
    anchorSource() = std::move(anchor);
}

int MessageDialog::exec() {
    const Rect anchor = anchorRect();
    const QPoint middle(anchor.left + anchor.width / 2, anchor.top + anchor.height / 2);
    // screenAt gives null when the anchor's middle lies on no screen, for instance when the window
    // is mostly dragged off the edge; the primary screen is used then.
    QScreen* screen = hasArea(anchor) ? QGuiApplication::screenAt(middle) : nullptr;
    if (screen == nullptr) screen = QGuiApplication::primaryScreen();
    const Rect area = screen != nullptr ? rectOf(screen->availableGeometry()) : Rect{};
    // Without an anchor the screen's free area stands in for it, which puts the dialog in the
    // middle.
    const Rect place = centredOver(hasArea(anchor) ? anchor : area, width(), height(), area);
    move(place.left, place.top);

    // These are noted before the nested event loop starts. QPointer turns null if a widget is
    // destroyed while the dialog is open, so the checks below never touch a dead one.
    QPointer<QWidget> before = QApplication::activeWindow();
    QPointer<QWidget> focus = QApplication::focusWidget();
    const int code = QDialog::exec();
    if (before != nullptr && before->isVisible()) {
        before->activateWindow();
        if (focus != nullptr) focus->setFocus();
    }
    return code;
}

void MessageDialog::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            // Returning here keeps QDialog from handling the same key a second time. If the focus
            // is not on a button, the key goes on to the base class.
            if (auto* button = qobject_cast<QAbstractButton*>(focusWidget())) {
                button->click();
                return;
            }
            break;
        default:
            break;
    }
    QDialog::keyPressEvent(event);
}

void MessageDialog::done(int code) {
    // Esc and closing the window arrive here without passing the OK handler, so result_ is still 0
    // and becomes 4; a 2 set by OK is kept.
    if (result_ == 0) result_ = kClosedOtherwise;
    QDialog::done(code);
}

void MessageDialog::paintEvent(QPaintEvent*) {
    QPainter p(this);
    skin::paintPanelBackground(p, rect());
}

int showMessage(const QString& title, const QString& message, int) {
    return showDialog("MessageDialog", title, message);
}

int showNotice(const QString& title, const QString& message, int) {
    return showDialog("NoticeDialog", title, message);
}

}  // namespace cenke
