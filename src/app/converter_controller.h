#pragma once

#include <QObject>
#include <QString>
#include <functional>

#include "session/session.h"

namespace cenke {

class KeypadWindow;
class DisplayWindow;
class SettingsWindow;
class WindowStack;

// The unit converter: the side panel's converter page and the display's two rows draw what the
// session's converter model holds. Made with the windows; the session stays the calculator's.
class ConverterController : public QObject {
    Q_OBJECT
  public:
    // What the converter needs of the calculator around it.
    struct Context {
        Session& session;
        KeypadWindow& keypad;
        DisplayWindow& display;
        WindowStack& stack;
        std::function<SettingsWindow*()> settings;  // the side panel, made at first use
        std::function<void(LabelSet)> drawLabels;
        std::function<void()> refreshDisplay;
    };

    explicit ConverterController(Context context);

    // The side panel's signals that reach the converter; once, when the panel is made.
    void connectPage(SettingsWindow& settings);
    void enterConversionMode();  // `单位换算` of the side panel's options page
    // The calculator's layout back: another page of the side panel, or the panel closed.
    void leaveConversionMode();
    void selectCategory(const QString& caption, int tag);
    void pickUnit(int firstTag, int lastTag, int clickedTag);
    void refreshConversion();  // draws both rows and their unit names as the session holds them

  private:
    void showConverterTitle();

    Context context_;
};

}  // namespace cenke
