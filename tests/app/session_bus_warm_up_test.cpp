// The session-bus thread starts before the application object: the application object must still
// find itself made on the toolkit's main thread (the toolkit warns otherwise). Each test runs in a
// process of its own, so that it is the first in its process to use the toolkit.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <QCoreApplication>
#include <QString>
#include <vector>

#include "app/session_bus_warm_up.h"

namespace cenke {
namespace {

std::vector<QString> warnings;

void keepWarning(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type != QtDebugMsg && type != QtInfoMsg) warnings.push_back(text);
}

TEST(SessionBusWarmUp, TheProgramsThreadStaysTheToolkitsMainThread) {
    // A bus that is not there: the thread still uses the toolkit before it gives up.
    ::setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/cenke-test-bus", 1);
    qInstallMessageHandler(keepWarning);
    { const SessionBusWarmUp warmUp; }  // its thread has ended: it used the toolkit first
    int argc = 1;
    char name[] = "cenke_session_bus_warm_up_tests";
    char* argv[] = {name, nullptr};
    const QCoreApplication app(argc, argv);
    for (const QString& warning : warnings) ADD_FAILURE() << warning.toStdString();
    qInstallMessageHandler(nullptr);
}

}  // namespace
}  // namespace cenke
