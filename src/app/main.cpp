#include <QApplication>

#include "calculator.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("cenke-calc"));
    QApplication::setOrganizationName(QStringLiteral("cenke"));
    // The windows hide to the tray and come back: closing them must not end the program.
    QApplication::setQuitOnLastWindowClosed(false);

    cenke::Calculator calculator;
    if (!calculator.start()) return 0;
    app.exec();
    return 0;
}
