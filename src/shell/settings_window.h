#pragma once

#include <QLabel>
#include <QTabWidget>

#include "kit/skinned_window.h"

namespace cenke {

class ConversionPage;
class ShortcutPage;

// The side panel right of the stack: information, settings options, shortcut list and unit
// converter, one page each.
class SettingsWindow : public SkinnedWindow {
    Q_OBJECT
  public:
    enum Page { InformationPage = 0, OptionsPage = 1, ShortcutPage = 2, ConversionPage = 3 };

    SettingsWindow();

    int currentPage() const { return pages_->currentIndex(); }
    void choosePage(int page) { pages_->setCurrentIndex(page); }
    QString titleText() const { return title_->text(); }
    void setTitleText(const QString& text) { title_->setText(text); }

    static QString titleFor(int page);  // the title text that choosing the page sets
    // The converter page's title, naming the chosen category (none: empty).
    static QString converterTitle(const QString& category);
    cenke::ConversionPage* conversionPage() const { return conversionPage_; }
    cenke::ShortcutPage* shortcutPage() const { return shortcutPage_; }
    // The information page names the help file, so that it can be opened by hand.
    void showHelpFilePath(const QString& path);

  signals:
    void closeClicked();
    void conversionClicked();  // `单位换算` of the options page, after it showed the converter
    void pageChanged(int page);
    void webLinkClicked();  // the information page's link to the product's web page

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QWidget* informationPage();
    QWidget* optionsPage();

    QLabel* title_;
    QLabel* details_ = nullptr;
    QTabWidget* pages_;
    cenke::ConversionPage* conversionPage_;
    cenke::ShortcutPage* shortcutPage_;
};

}  // namespace cenke
