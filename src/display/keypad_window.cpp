#include "display/keypad_window.h"

#include <QCloseEvent>
#include <QPainter>

#include "display/display_layout.h"
#include "engine/build_settings.h"
#include "engine/key_table.h"
#include "kit/qt_text.h"
#include "kit/skin.h"
#include "session/control_tips.h"
#include "session/desk_controls.h"
#include "session/user_texts.h"

namespace cenke {

namespace {

skin::ButtonArt artFor(KeyStyle style) {
    switch (style) {
        case KeyStyle::Digit:
            return skin::ButtonArt::Digit;
        case KeyStyle::Operator:
            return skin::ButtonArt::Operator;
        case KeyStyle::Clear:
            return skin::ButtonArt::Clear;
        default:
            return skin::ButtonArt::Function;
    }
}

// The help text of the row that heads the key's group: a key that shares a row (the digits
// after 0, M＋ after MRC) is described by that row.
std::string_view helpFor(const KeyInfo& key) {
    std::string_view help;
    for (const KeyInfo& row : kKeys) {
        if (!row.help.empty()) help = row.help;
        if (&row == &key) break;
    }
    return help;
}

void speak(QWidget* control, const QString& name, const QString& description = {}) {
    control->setAccessibleName(name);
    if (!description.isEmpty()) control->setAccessibleDescription(description);
}

// A control that no shortcut slot runs keeps one tooltip: its name, and what it does.
void speakAndTip(QWidget* control, const QString& name, const QString& description,
                 const QString& tip) {
    speak(control, name, description);
    control->setToolTip(tip);
}

}  // namespace

KeypadWindow::KeypadWindow(Controls controls)
    : SkinnedWindow(QStringLiteral("KeypadWindow"), QSize(kKeypadWidth, kKeypadHeight), false) {
    setWindowTitle(qtText(kProductName));
    if (controls == Controls::Now) buildControls();
}

void KeypadWindow::buildControls() {
    if (hasControls()) return;
    for (const KeyInfo& key : kKeys) {
        if (key.button.empty()) continue;
        const QString name = qtText(key.button);
        const QString caption = qtText(key.caption);
        const QRect rect(key.place.left, key.place.top, key.place.width, key.place.height);
        auto* button = key.style == KeyStyle::Selector
                           ? new SkinButton(this, name, rect, caption,
                                            key.family == KeyFamily::Numerator ? 8 : 10)
                           : new SkinButton(this, name, rect, caption, artFor(key.style));
        button->setProperty("tag", key.slot);
        speak(button, qtText(key.spokenName), qtText(helpFor(key)));
        if (key.style == KeyStyle::Selector) button->setReadsCaption(true);
        // The numerator is a digit on the display's glass: it takes the display's digit face.
        if (key.family == KeyFamily::Numerator) button->setFont(skin::lcdFont(8));
        const QString keyText = qtText(key.text);
        connect(button, &QAbstractButton::clicked, this,
                [this, keyText] { emit keyClicked(keyText); });
        keys_.emplace_back(key.text, button);
    }

    for (const DeskControl& control : kDeskControls) {
        if (control.look == DeskLook::None) continue;
        const QString name = qtText(control.button);
        const QRect rect(control.place.left, control.place.top, control.place.width,
                         control.place.height);
        auto* button =
            control.look == DeskLook::Label
                ? new SkinButton(this, name, rect, qtText(control.caption), 10)
                : new SkinButton(this, name, rect, qtText(control.caption), skin::ButtonArt::Small);
        if (control.slot != 0) button->setProperty("tag", control.slot);
        speakAndTip(button, qtText(control.spokenName), qtText(control.help),
                    qtText(deskControlTip(control)));
        const DeskAction action = control.action;
        connect(button, &QAbstractButton::clicked, this,
                [this, action] { emit deskControlClicked(action); });
    }
    auto* calculate = new SkinButton(this, QStringLiteral("计算"), {10, 29, 40, 25},
                                     QStringLiteral("岑柯"), skin::ButtonArt::Function);
    auto* website = new SkinButton(this, QStringLiteral("到网站"), {12, 270, 208, 16},
                                   qtText(kProductName), skin::ButtonArt::Banner);
    const QString webTip = QStringLiteral("访问岑柯网站");
    speakAndTip(calculate, webTip, QStringLiteral("岑柯标志，在浏览器中打开网站主页"), webTip);
    speakAndTip(website, webTip, QStringLiteral("在浏览器中打开网站主页"), webTip);
    connect(calculate, &QAbstractButton::clicked, this, &KeypadWindow::webPageClicked);
    connect(website, &QAbstractButton::clicked, this, &KeypadWindow::webPageClicked);

    decorationLine_ = skin::decorationLine(this, "装饰线", 0, kKeypadWidth);
    decorationLine_->hide();

    // Below the visible rows: the address the web buttons open, and the focus holder.
    webLink_ = new QLabel(this);
    webLink_->setObjectName(QStringLiteral("网站主页"));
    webLink_->setGeometry(12, 352, 208, 12);
    webLink_->setText(QString::fromUtf8(build::kWebAddress));
    kbx_ = new QPushButton(this);
    kbx_->setObjectName(QStringLiteral("kbx"));
    kbx_->setGeometry(8, 368, 96, 32);
    kbx_->setFocusPolicy(Qt::StrongFocus);
    // It holds the keyboard focus, so a screen reader announces it: name what it is for.
    speak(kbx_, QStringLiteral("计算器键盘输入"),
          QStringLiteral("按下快捷键操作计算器，数字与运算键直接输入"));
    speak(webLink_, QStringLiteral("网站地址"));

    showControlsMadeLate();
}

SkinButton* KeypadWindow::keyButton(std::string_view keyText) const {
    for (const auto& [key, button] : keys_) {
        if (key == keyText) return button;
    }
    return nullptr;
}

void KeypadWindow::showShortcutTips(const std::function<QString(int slot)>& tipFor) {
    for (auto* button : findChildren<SkinButton*>()) {
        if (const int slot = button->property("tag").toInt(); slot > 0)
            button->setToolTip(tipFor(slot));
    }
}

void KeypadWindow::focusKeyCapture() {
    if (kbx_ != nullptr) kbx_->setFocus(Qt::OtherFocusReason);
}

void KeypadWindow::closeEvent(QCloseEvent* event) {
    // The keypad stays; the program decides how to end.
    event->ignore();
    emit closeRequested();
}

void KeypadWindow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    skin::paintKeypadBackground(p, rect());
}

}  // namespace cenke
