#include "app/session_bus_warm_up.h"

#include <QDBusConnection>
#include <QThread>

namespace cenke {

SessionBusWarmUp::SessionBusWarmUp() {
    // Only where the desktop names its bus; elsewhere the bridge looks for one as before.
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) return;
    // Where the toolkit takes the first thread that uses it for its main thread, that must be
    // this one, not the bus thread below: no application object exists yet.
    QThread::currentThread();
    // The connection is shared: the bridge's own request for it gets this one.
    thread_ = std::thread([] { QDBusConnection::sessionBus(); });
}

SessionBusWarmUp::~SessionBusWarmUp() {
    if (thread_.joinable()) thread_.join();
}

}  // namespace cenke
