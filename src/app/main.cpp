#include <QApplication>
#include <QIcon>
#include <QTimer>
#include <cstdio>
#include <string_view>

#include "calculator.h"

namespace {

constexpr const char* kUsage =
    "Usage: cenke-calc [--help | --version]\n"
    "\n"
    "岑柯财务计算器 (Cenke Financial Calculator): a desk-style financial calculator.\n"
    "Without options it opens the calculator. Only one copy runs at a time: a second\n"
    "copy shows a notice and ends.\n"
    "\n"
    "  -h, --help     show this text and exit\n"
    "      --version  show the version and exit\n"
    "\n"
    "Qt's own options (such as -platform xcb) are passed on to Qt.\n";

// Answered before the QApplication exists, so that they work without a display.
// Returns the exit status, or -1 when the calculator is to start.
int answerInformationOptions(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (arg == "--version") {
            std::printf("cenke-calc %s\n", CENKE_VERSION);
            return 0;
        }
    }
    return -1;
}

}  // namespace

int main(int argc, char** argv) {
    if (const int status = answerInformationOptions(argc, argv); status >= 0) return status;

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("cenke-calc"));
    QApplication::setOrganizationName(QStringLiteral("cenke"));
    // Lets the desktop match the windows to the installed desktop entry and its icon.
    QApplication::setDesktopFileName(QStringLiteral("org.cenke.Calculator"));
    // The windows hide to the tray and come back: closing them must not end the program.
    QApplication::setQuitOnLastWindowClosed(false);

    cenke::Calculator calculator;
    if (!calculator.start()) return 0;
    // Set once the windows are on their way to the screen: loading the SVG support costs
    // start-up time. Without Qt's SVG plugin the windows simply carry no icon.
    QTimer::singleShot(0, [] {
        QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/org.cenke.Calculator.svg")));
    });
    app.exec();
    return 0;
}
