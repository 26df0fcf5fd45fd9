#include "app/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QSysInfo>
#include <cerrno>

namespace cenke {

InstanceLock::InstanceLock(const QString& path) {
    fd_ = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd_ < 0) return;
    if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        state_ = errno == EWOULDBLOCK ? State::HeldElsewhere : State::Unavailable;
        ::close(fd_);
        fd_ = -1;
        return;
    }
    state_ = State::Taken;
    // Who holds it, in the form earlier versions wrote (and read, to tell a live holder from a
    // dead one).
    const QByteArray holder = QByteArray::number(QCoreApplication::applicationPid()) + '\n' +
                              QCoreApplication::applicationName().toUtf8() + '\n' +
                              QSysInfo::machineHostName().toUtf8() + '\n';
    // Written over the text before, then cut to its own length: emptying the file first would
    // free its block, which on a disk's file system takes longer than all the rest of the lock.
    const auto size = static_cast<std::size_t>(holder.size());
    if (::pwrite(fd_, holder.constData(), size, 0) == static_cast<ssize_t>(size)) {
        [[maybe_unused]] const int cut = ::ftruncate(fd_, static_cast<off_t>(size));
    }
}

InstanceLock::~InstanceLock() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace cenke
