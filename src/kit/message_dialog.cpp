#include "kit/message_dialog.h"

#include <QLabel>
#include <QPainter>

#include "kit/skin.h"
#include "kit/skin_button.h"
#include "kit/skinned_window.h"

namespace cenke {

namespace {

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
    setFixedSize(232, 115);
    setWindowTitle(title);

    setMask(roundRectRegion({0, 0, 233, 116, 13, 13}));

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
    skin::decorationLine(this, "装饰线1", 77, 232);
    auto* ok = new SkinButton(this, QStringLiteral("确定"), {16, 84, 200, 25},
                              QStringLiteral("确  定"), skin::ButtonArt::Wide);
    connect(ok, &QAbstractButton::clicked, this, [this] {
        result_ = kClosedWithOk;
        accept();
    });
    for (QLabel* label : {titleLabel, text}) skin::colourLabel(label, skin::text());
}

void MessageDialog::done(int code) {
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
