#pragma once

#include <QAccessibleWidget>

namespace cenke {

class SkinButton;

// What a screen reader learns of a skinned button: its spoken name (with the setting it shows,
// for a selector), its description, and a press action. The drawn caption is only the fallback
// for a button that has no spoken name.
class SkinButtonAccessible : public QAccessibleWidget {
  public:
    explicit SkinButtonAccessible(SkinButton* button);

    QString text(QAccessible::Text t) const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;

  private:
    SkinButton* button() const;
};

// Registers the interfaces of the skinned controls with Qt's accessibility; safe to call often.
void installSkinAccessibility();

}  // namespace cenke
