#include "display/keypad_window.h"

#include <QCloseEvent>
#include <QPainter>

#include "engine/build_settings.h"
#include "display/display_layout.h"
#include "engine/key_table.h"
#include "kit/skin.h"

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

QString fromView(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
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

}  // namespace

KeypadWindow::KeypadWindow()
    : SkinnedWindow(QStringLiteral("KeypadWindow"), QSize(kKeypadWidth, kKeypadHeight), false) {
    setWindowTitle(QStringLiteral("岑柯财务计算器"));
    for (const KeyInfo& key : kKeys) {
        if (key.button.empty()) continue;
        const QString name = fromView(key.button);
        const QString caption = fromView(key.caption);
        const QRect rect(key.place.left, key.place.top, key.place.width, key.place.height);
        auto* button = key.style == KeyStyle::Selector
                           ? new SkinButton(this, name, rect, caption,
                                            key.family == KeyFamily::Numerator ? 8 : 10)
                           : new SkinButton(this, name, rect, caption, artFor(key.style));
        button->setProperty("tag", key.slot);
        speak(button, fromView(key.spokenName), fromView(helpFor(key)));
        if (key.style == KeyStyle::Selector) button->setReadsCaption(true);
        // The numerator is a digit on the display's glass: it takes the display's digit face.
        if (key.family == KeyFamily::Numerator) button->setFont(skin::lcdFont(8));
        const QString keyText = fromView(key.text);
        connect(button, &QAbstractButton::clicked, this,
                [this, keyText] { emit keyClicked(keyText); });
        keys_.emplace_back(key.text, button);
    }

    auto* sound = new SkinButton(this, QStringLiteral("按键声"), {100, 11, 13, 13},
                                 QStringLiteral("♪"), skin::ButtonArt::Small);
    auto* settings =
        new SkinButton(this, QStringLiteral("设置"), {139, 12, 40, 12}, QStringLiteral("设置"), 10);
    auto* about =
        new SkinButton(this, QStringLiteral("关于"), {182, 12, 40, 12}, QStringLiteral("关于"), 10);
    auto* help = new SkinButton(this, QStringLiteral("帮助"), {118, 11, 13, 13},
                                QStringLiteral("?"), skin::ButtonArt::Small);
    help->setProperty("tag", kHelpShortcutSlot);
    auto* calculate = new SkinButton(this, QStringLiteral("计算"), {10, 29, 40, 25},
                                     QStringLiteral("岑柯"), skin::ButtonArt::Function);
    auto* website = new SkinButton(this, QStringLiteral("到网站"), {12, 270, 208, 16},
                                   QStringLiteral("岑柯财务计算器"), skin::ButtonArt::Banner);
    speak(sound, QStringLiteral("按键声音开关"), QStringLiteral("打开或关闭按键的声音"));
    speak(settings, QStringLiteral("设置"), QStringLiteral("打开或关闭设置面板"));
    speak(about, QStringLiteral("关于"), QStringLiteral("打开或关闭关于面板"));
    speak(help, QStringLiteral("帮助"), QStringLiteral("打开帮助文件"));
    speak(calculate, QStringLiteral("访问岑柯网站"),
          QStringLiteral("岑柯标志，在浏览器中打开网站主页"));
    speak(website, QStringLiteral("访问岑柯网站"), QStringLiteral("在浏览器中打开网站主页"));
    connect(sound, &QAbstractButton::clicked, this, &KeypadWindow::soundSwitchClicked);
    connect(settings, &QAbstractButton::clicked, this, &KeypadWindow::settingsClicked);
    connect(about, &QAbstractButton::clicked, this, &KeypadWindow::aboutClicked);
    connect(help, &QAbstractButton::clicked, this, &KeypadWindow::helpClicked);
    connect(calculate, &QAbstractButton::clicked, this, &KeypadWindow::webPageClicked);
    connect(website, &QAbstractButton::clicked, this, &KeypadWindow::webPageClicked);
    // Made after 设置 so that it lies over the empty left end of that label-button.
    auto* tape = new SkinButton(this, QStringLiteral("纸带"), {134, 11, 13, 13},
                                QStringLiteral("≡"), skin::ButtonArt::Small);
    connect(tape, &QAbstractButton::clicked, this, &KeypadWindow::tapeClicked);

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
}

SkinButton* KeypadWindow::keyButton(std::string_view keyText) const {
    for (const auto& [key, button] : keys_) {
        if (key == keyText) return button;
    }
    return nullptr;
}

void KeypadWindow::focusKeyCapture() {
    kbx_->setFocus(Qt::OtherFocusReason);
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
