/*
 * Lets assistive technology see and press skinned buttons. Qt offers each object to a registered
 * factory, which wraps a SkinButton in an interface that reads its texts from the button at the
 * moment of asking and turns a press request into a click.
 */
#include "kit/skin_accessible.h"

#include "kit/skin_button.h"

namespace cenke {

namespace {

QAccessibleInterface* skinFactory(const QString&, QObject* object) {
    if (auto* button = qobject_cast<SkinButton*>(object)) return new SkinButtonAccessible(button);
    // Null makes Qt go on to its other factories, so other widgets keep their standard interface.
    return nullptr;
}

}  // namespace

SkinButtonAccessible::SkinButtonAccessible(SkinButton* button)
    : QAccessibleWidget(button, QAccessible::Button) {}

SkinButton* SkinButtonAccessible::button() const {
    return static_cast<SkinButton*>(widget());
}

QString SkinButtonAccessible::text(QAccessible::Text t) const {
    const SkinButton* b = button();
    switch (t) {
        case QAccessible::Name: {
            const QString name = b->accessibleName();
            if (name.isEmpty()) return b->text();
            // A name "N" and a caption " 2 " are read as "N：2".
            if (b->readsCaption()) return name + QStringLiteral("：") + b->text().trimmed();
            return name;
        }
        case QAccessible::Description:
            return b->accessibleDescription();
        default:
            return QAccessibleWidget::text(t);
    }
}

QStringList SkinButtonAccessible::actionNames() const {
    return QStringList{pressAction()} + QAccessibleWidget::actionNames();
}

void SkinButtonAccessible::doAction(const QString& actionName) {
    if (actionName == pressAction()) {
        // click() runs the button's ordinary pressed, released and clicked signals, and does
        // nothing while it is disabled.
        button()->click();
        return;
    }
    QAccessibleWidget::doAction(actionName);
}

void installSkinAccessibility() {
    // Every SkinButton calls this while being built; the static's initialiser runs once, so the
    // factory is registered once.
    static const bool installed = [] {
        QAccessible::installFactory(&skinFactory);
        return true;
    }();
    (void)installed;
}

}  // namespace cenke
