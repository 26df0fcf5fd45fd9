#include "app/session_bus_warm_up.h"

#include <QDBusConnection>

namespace cenke {

SessionBusWarmUp::SessionBusWarmUp() {
    // Only where the desktop names its bus; elsewhere the bridge looks for one as before.
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) return;
    // The connection is shared: the bridge's own request for it gets this one.
    thread_ = std::thread([] { QDBusConnection::sessionBus(); });
}

SessionBusWarmUp::~SessionBusWarmUp() {
    if (thread_.joinable()) thread_.join();
}

}  // namespace cenke
