// The unit converter's handlers: the side panel's converter page and the display's two rows
// draw what the session's converter model holds.
#include "app/calculator.h"
#include "shell/conversion_page.h"
#include "display/display_window.h"
#include "display/keypad_window.h"
#include "shell/settings_window.h"
#include "conversion/unit_tables.h"
#include "shell/window_stack.h"

namespace cenke {

void Calculator::connectConverter() {
    connect(settings_.get(), &SettingsWindow::conversionClicked, this,
            &Calculator::enterConversionMode);
    // Any other page of the side panel gives the display back to the calculator.
    connect(settings_.get(), &SettingsWindow::pageChanged, this, [this](int page) {
        if (page != SettingsWindow::ConversionPage) leaveConversionMode();
    });
    ConversionPage* page = settings_->conversionPage();
    connect(page, &ConversionPage::categoryClicked, this, &Calculator::selectCategory);
    connect(page, &ConversionPage::unitClicked, this, [this](int tag) {
        pickUnit(conversion::kFirstUnitTag, conversion::kLastUnitTag, tag);
    });
}

void Calculator::showConverterTitle() {
    settings()->setTitleText(SettingsWindow::converterTitle(
        QString::fromStdString(session_.converter().currentCategory())));
}

void Calculator::enterConversionMode() {
    settings()->choosePage(SettingsWindow::ConversionPage);
    showConverterTitle();
    // An open converter keeps its rows: a second opening only shows the page.
    if (session_.mode() == DisplayMode::Converter) return;
    drawLabels(session_.enterConverter());
    settings()->conversionPage()->showConverter(session_.converter());
    keypad_->decorationLine()->show();
    refreshConversion();
    refreshDisplay();
    stack_->setLayoutInProgress(true);
    display_->move(keypad_->x(), keypad_->y() - display_->height());
    display_->showConversionLayout();
    stack_->setLayoutInProgress(false);
    keypad_->focusKeyCapture();
}

void Calculator::leaveConversionMode() {
    if (session_.mode() != DisplayMode::Converter) return;
    // The labels are drawn in full: the keys of the converter wrote some of them unseen.
    drawLabels(session_.leaveConverter() | kDisplayLabel | kSymbolLabel | kHintLabel);
    keypad_->decorationLine()->hide();
    stack_->setLayoutInProgress(true);
    display_->showCalculatorLayout();
    refreshDisplay();
    stack_->setLayoutInProgress(false);
}

// The page can also be reached by its tab: a click on it opens the converter first, so that
// a unit click never clears a calculation that the display still shows.
void Calculator::selectCategory(const QString& caption, int tag) {
    if (session_.mode() != DisplayMode::Converter) enterConversionMode();
    session_.selectCategory(caption.toStdString(), tag);
    settings()->conversionPage()->showConverter(session_.converter());
    showConverterTitle();
    keypad_->focusKeyCapture();
}

void Calculator::pickUnit(int firstTag, int lastTag, int clickedTag) {
    if (session_.mode() != DisplayMode::Converter) enterConversionMode();
    drawLabels(session_.pickUnit(firstTag, lastTag, clickedTag));
    settings()->conversionPage()->showConverter(session_.converter());
    refreshDisplay();
    keypad_->focusKeyCapture();
}

void Calculator::refreshConversion() {
    drawLabels(kConversionBefore | kConversionAfter | kSourceUnitName | kTargetUnitName);
}

}  // namespace cenke
