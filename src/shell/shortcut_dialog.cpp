/*
 * Turns raw key events into shortcut text for one slot at a time. ShortcutDialog::openFor loads
 * the stored text and gives the edit the focus; from then on CaptureEdit::event feeds presses and
 * releases to the capture field and shows its text again after each. The buttons emit signals and
 * change nothing here, so whoever receives okClicked has to call confirm to get the text. The
 * dialog neither hides itself nor records which slot it was opened for.
 */
#include "shell/shortcut_dialog.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QPainter>

#include "keyboard/key_event_codes.h"
#include "kit/qt_text.h"
#include "kit/skin.h"
#include "session/user_texts.h"

namespace cenke {

namespace {

// Presses and releases share this translation, so the code that ends a key is made the same way as
// the one that began it. The keypad flag is also passed on its own, since it tells a keypad digit
// from the same digit in the main row.
keyboard::WindowsKeyPress windowsKeyOf(const QKeyEvent* e) {
    return keyboard::windowsKeyPress(e->key(), e->modifiers(), e->nativeScanCode(),
                                     e->nativeVirtualKey(),
                                     e->modifiers().testFlag(Qt::KeypadModifier));
}

}  // namespace

CaptureEdit::CaptureEdit(QWidget* parent) : QLineEdit(parent) {
    setObjectName(QStringLiteral("快捷键编辑框"));
    // Read-only stops typing and pasting, but the keys still arrive because event takes them
    // first.
    setReadOnly(true);
    setContextMenuPolicy(Qt::NoContextMenu);
    setFocusPolicy(Qt::StrongFocus);
    QPalette colours = palette();
    colours.setColor(QPalette::Base, QColor(0, 40, 82));
    colours.setColor(QPalette::Text, skin::text());
    setPalette(colours);
}

void CaptureEdit::open(const QString& storedText) {
    field_.open(storedText.toStdString());
    showField();
}

void CaptureEdit::showField() {
    setText(QString::fromStdString(field_.text()));
    setCursorPosition(static_cast<int>(text().size()));
}

// The keys are taken here and not in keyPressEvent because QWidget::event uses Tab and Backtab to
// move the focus before keyPressEvent would see them.
bool CaptureEdit::event(QEvent* event) {
    switch (event->type()) {
        case QEvent::ShortcutOverride:
            // Claiming the key keeps the toolkit's shortcuts from taking it.
            event->accept();
            return true;
        case QEvent::KeyPress: {
            const auto press = windowsKeyOf(static_cast<QKeyEvent*>(event));
            field_.keyDown(press.code, press.modifiers);
            showField();
            event->accept();
            return true;
        }
        case QEvent::KeyRelease: {
            const auto* key = static_cast<QKeyEvent*>(event);
            // A key held down can send repeated releases while it is still down; passing those on
            // would end the key too early. Repeated presses do reach the field.
            if (!key->isAutoRepeat()) field_.keyUp(windowsKeyOf(key).code);
            showField();
            event->accept();
            return true;
        }
        default:
            return QLineEdit::event(event);
    }
}

void CaptureEdit::contextMenuEvent(QContextMenuEvent* event) {
    event->accept();
}

ShortcutDialog::ShortcutDialog()
    : SkinnedWindow(QStringLiteral("ShortcutDialog"), QSize(232, 100), true) {
    setWindowTitle(qtText(kSetShortcutsText));
    title_ = new QLabel(this);
    title_->setObjectName(QStringLiteral("标题"));
    title_->setGeometry(0, 0, 232, 16);
    title_->setFont(skin::captionFont(11, true));
    skin::decorationLine(this, "装饰线", 16, 232);
    prompt_ = new QLabel(this);
    prompt_->setObjectName(QStringLiteral("快捷键标签"));
    prompt_->setGeometry(8, 23, 179, 37);
    prompt_->setWordWrap(true);
    prompt_->setFont(skin::captionFont(11));
    for (QLabel* label : {title_, prompt_}) skin::colourLabel(label, skin::text());
    edit_ = new CaptureEdit(this);
    edit_->setGeometry(8, 64, 179, 20);
    auto* ok = new SkinButton(this, QStringLiteral("确定快捷键"), {189, 36, 40, 20},
                              QStringLiteral("确 定"), 11);
    auto* cancel = new SkinButton(this, QStringLiteral("取消快捷设置"), {189, 64, 40, 20},
                                  QStringLiteral("取 消"), 11);
    auto* close = new SkinButton(this, QStringLiteral("关闭快捷"), {219, 4, 8, 8},
                                 QStringLiteral("×"), skin::ButtonArt::Small);
    skin::decorationLine(this, "装饰线1", 90, 232);
    connect(ok, &QAbstractButton::clicked, this, &ShortcutDialog::okClicked);
    connect(cancel, &QAbstractButton::clicked, this, &ShortcutDialog::cancelClicked);
    connect(close, &QAbstractButton::clicked, this, &ShortcutDialog::closeClicked);
    applyRoundRegion({0, 0, width() + 1, height() + 1, 13, 13});
}

void ShortcutDialog::openFor(const QString& displayName, const QString& storedText) {
    title_->setText(QStringLiteral("    设置 ［%1键］ 快捷键").arg(displayName));
    prompt_->setText(QStringLiteral("    请按下用于 ［%1键］ 的功能组合键。").arg(displayName));
    edit_->open(storedText);
    // For a dialog that is already open show does nothing, so raise and activateWindow are what
    // bring it forward when it is opened for another slot.
    show();
    raise();
    activateWindow();
    edit_->setFocus(Qt::OtherFocusReason);
}

std::optional<QString> ShortcutDialog::confirm() {
    const auto stored = edit_->field().confirmedText();
    if (!stored) return std::nullopt;
    const QString text = QString::fromStdString(*stored);
    edit_->open(text);
    return text;
}

void ShortcutDialog::paintEvent(QPaintEvent*) {
    QPainter p(this);
    skin::paintPanelBackground(p, rect());
    skin::paintStripBackground(p, QRect(0, 0, width(), 16));
}

}  // namespace cenke
