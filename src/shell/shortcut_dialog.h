#pragma once

#include <QLabel>
#include <QLineEdit>
#include <optional>

#include "shortcuts/capture_field.h"
#include "kit/skin_button.h"
#include "kit/skinned_window.h"

namespace cenke {

// The capture field of the shortcut dialog: read-only, it shows the combination as the keys go
// down and come up. While it has the focus every key belongs to it: no shortcut of the
// toolkit, no focus move by Tab, no context menu from the menu key.
class CaptureEdit : public QLineEdit {
    Q_OBJECT
  public:
    explicit CaptureEdit(QWidget* parent);

    shortcuts::CaptureField& field() { return field_; }
    void open(const QString& storedText);
    void showField();  // the field's text, with the caret at its end

  protected:
    bool event(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

  private:
    shortcuts::CaptureField field_;
};

// The shortcut capture dialog: a small rounded window, not modal, that takes one combination
// for the slot the shortcut page opened it for. OK, Cancel and the close button only report;
// the calculator plays their sounds and writes the slot's text.
class ShortcutDialog : public SkinnedWindow {
    Q_OBJECT
  public:
    ShortcutDialog();

    // Fills the title, the prompt and the field for a slot, shows the dialog and gives the
    // field the focus. Opening it again retargets it.
    void openFor(const QString& displayName, const QString& storedText);

    // What OK stores: nothing while the field is empty (the dialog then stays open), else the
    // text in stored form, which the field then shows.
    std::optional<QString> confirm();

    CaptureEdit* captureEdit() const { return edit_; }
    QString titleText() const { return title_->text(); }
    QString promptText() const { return prompt_->text(); }

  signals:
    void okClicked();
    void cancelClicked();
    void closeClicked();

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QLabel* title_;
    QLabel* prompt_;
    CaptureEdit* edit_;
};

}  // namespace cenke
