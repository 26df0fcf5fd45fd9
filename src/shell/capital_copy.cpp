/*
 * Checks the status before touching anything, so a refusal returns early with the clipboard as it
 * was.
 */
#include "shell/capital_copy.h"

#include <QClipboard>
#include <QGuiApplication>

#include "session/capital_amount.h"
#include "kit/message_dialog.h"

namespace cenke {

bool copyCapitalAmount(std::string_view number) {
    const CapitalAmount amount = capitalAmount(number);
    if (amount.status != CapitalStatus::Written) {
        showNotice(QStringLiteral("提示信息！"),
                   QString::fromStdString(capitalRefusal(amount.status)), 2);
        return false;
    }
    const QString text = QString::fromStdString(amount.text);
    QGuiApplication::clipboard()->setText(text);
    // The rounding note is added to this second string only; the clipboard already has the bare
    // amount, so a paste carries no note.
    QString shown = text;
    if (amount.rounded)
        shown += QStringLiteral("\r\n") + QString::fromStdString(capitalRoundingNote(amount));
    showNotice(QStringLiteral("大写金额"), shown, 2);
    return true;
}

}  // namespace cenke
