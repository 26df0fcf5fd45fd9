// The unit converter's handlers: the side panel's converter page and the display's two rows
// draw what the session's converter model holds.
#include "app/converter_controller.h"
#include "conversion/unit_tables.h"
#include "display/display_window.h"
#include "display/keypad_window.h"
#include "shell/conversion_page.h"
#include "shell/settings_window.h"
#include "shell/window_stack.h"

namespace cenke {

ConverterController::ConverterController(Context context) : context_(std::move(context)) {}

void ConverterController::connectPage(SettingsWindow& settings) {
    connect(&settings, &SettingsWindow::conversionClicked, this,
            &ConverterController::enterConversionMode);
    // Any other page of the side panel gives the display back to the calculator.
    connect(&settings, &SettingsWindow::pageChanged, this, [this](int page) {
        if (page != SettingsWindow::ConversionPage) leaveConversionMode();
    });
    ConversionPage* page = settings.conversionPage();
    connect(page, &ConversionPage::categoryClicked, this, &ConverterController::selectCategory);
    connect(page, &ConversionPage::unitClicked, this, [this](int tag) {
        pickUnit(conversion::kFirstUnitTag, conversion::kLastUnitTag, tag);
    });
}

void ConverterController::showConverterTitle() {
    context_.settings()->setTitleText(SettingsWindow::converterTitle(
        QString::fromStdString(context_.session.converter().currentCategory())));
}

void ConverterController::enterConversionMode() {
    context_.settings()->choosePage(SettingsWindow::ConversionPage);
    showConverterTitle();
    // An open converter keeps its rows: a second opening only shows the page.
    if (context_.session.mode() == DisplayMode::Converter) return;
    context_.drawLabels(context_.session.enterConverter());
    context_.settings()->conversionPage()->showConverter(context_.session.converter());
    context_.keypad.decorationLine()->show();
    refreshConversion();
    context_.refreshDisplay();
    context_.stack.setLayoutInProgress(true);
    context_.display.move(context_.keypad.x(), context_.keypad.y() - context_.display.height());
    context_.display.showConversionLayout();
    context_.stack.setLayoutInProgress(false);
    context_.keypad.focusKeyCapture();
}

void ConverterController::leaveConversionMode() {
    if (context_.session.mode() != DisplayMode::Converter) return;
    // The labels are drawn in full: the keys of the converter wrote some of them unseen.
    context_.drawLabels(context_.session.leaveConverter() | kDisplayLabel | kSymbolLabel |
                        kHintLabel);
    context_.keypad.decorationLine()->hide();
    context_.stack.setLayoutInProgress(true);
    context_.display.showCalculatorLayout();
    context_.refreshDisplay();
    context_.stack.setLayoutInProgress(false);
}

// The page can also be reached by its tab: a click on it opens the converter first, so that
// a unit click never clears a calculation that the display still shows.
void ConverterController::selectCategory(const QString& caption, int tag) {
    if (context_.session.mode() != DisplayMode::Converter) enterConversionMode();
    context_.session.selectCategory(caption.toStdString(), tag);
    context_.settings()->conversionPage()->showConverter(context_.session.converter());
    showConverterTitle();
    context_.keypad.focusKeyCapture();
}

void ConverterController::pickUnit(int firstTag, int lastTag, int clickedTag) {
    if (context_.session.mode() != DisplayMode::Converter) enterConversionMode();
    context_.drawLabels(context_.session.pickUnit(firstTag, lastTag, clickedTag));
    context_.settings()->conversionPage()->showConverter(context_.session.converter());
    context_.refreshDisplay();
    context_.keypad.focusKeyCapture();
}

void ConverterController::refreshConversion() {
    context_.drawLabels(kConversionBefore | kConversionAfter | kSourceUnitName | kTargetUnitName);
}

}  // namespace cenke
