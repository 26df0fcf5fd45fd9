#include "shell/title_window.h"

#include <QEvent>
#include <QPainter>

#include "kit/skin.h"

namespace cenke {

TitleWindow::TitleWindow(Controls controls)
    : SkinnedWindow(QStringLiteral("TitleWindow"), QSize(232, 79), true) {
    if (controls == Controls::Now) buildControls();
}

void TitleWindow::buildControls() {
    if (hasControls()) return;
    title_ = new QLabel(this);
    title_->setObjectName(QStringLiteral("标题"));
    title_->setGeometry(0, 0, 232, 16);
    title_->setText(QStringLiteral("  岑柯财务计算器"));
    title_->setFont(skin::captionFont(11, true));
    skin::colourLabel(title_, skin::text());
    title_->setMouseTracking(true);
    title_->installEventFilter(this);
    skin::decorationLine(this, "装饰线", 16, 232);

    struct Button {
        const char* name;
        int left;
        const char* caption;
        const char* spokenName;
        const char* tip;
        void (TitleWindow::*signal)();
    };
    const Button buttons[] = {
        {"最小", 194, "_", "最小化", "最小化到通知区域", &TitleWindow::minimiseClicked},
        {"还原", 206, "▫", "紧凑视图", "紧凑视图：只留显示屏（或双击显示屏）",
         &TitleWindow::compactClicked},
        {"关闭计算器", 218, "×", "关闭", "保存设置并关闭计算器", &TitleWindow::closeClicked},
    };
    for (const Button& b : buttons) {
        auto* button = new SkinButton(this, QString::fromUtf8(b.name), {b.left, 4, 8, 8},
                                      QString::fromUtf8(b.caption), skin::ButtonArt::Small);
        button->setAccessibleName(QString::fromUtf8(b.spokenName));
        button->setToolTip(QString::fromUtf8(b.tip));
        connect(button, &QAbstractButton::clicked, this, b.signal);
    }
    showControlsMadeLate();
}

void TitleWindow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    skin::paintStripBackground(p, rect());
}

bool TitleWindow::eventFilter(QObject* watched, QEvent* event) {
    // The event is only observed and goes on to the base class.
    if (watched == title_ &&
        (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove)) {
        emit titleLabelEntered();
    }
    return SkinnedWindow::eventFilter(watched, event);
}

}  // namespace cenke
