// The one-copy-per-user lock file.
#include <QTemporaryDir>
#include <QtTest>

#include "app/instance_lock.h"

namespace cenke {

// Creates InstanceLock objects on chosen paths and checks the state each reports. A lock lasts as
// long as its object, so the tests work by the order in which objects are made and destroyed.
class InstanceLockTest : public QObject {
    Q_OBJECT

  private slots:
    void oneHolderAtATimeAndTheLockIsFreeWhenItEnds() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("cenke-calc.lock"));
        auto first = std::make_unique<InstanceLock>(path);
        QCOMPARE(first->state(), InstanceLock::State::Taken);
        // Both objects live in this one process, so the lock must also exclude a second holder
        // with the same process id.
        QCOMPARE(InstanceLock(path).state(), InstanceLock::State::HeldElsewhere);
        first.reset();
        QVERIFY(QFile::exists(path));  // the file stays; only its lock goes
        QCOMPARE(InstanceLock(path).state(), InstanceLock::State::Taken);
    }

    // A file left behind by a copy that was killed holds nothing.
    void aFileLeftBehindDoesNotKeepTheNextCopyOut() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("cenke-calc.lock"));
        QFile left(path);
        QVERIFY(left.open(QIODevice::WriteOnly));
        left.write("99999\ncenke-calc\nsomewhere\n");
        left.close();
        const InstanceLock lock(path);
        QCOMPARE(lock.state(), InstanceLock::State::Taken);
        // Read while the lock is still held: the old 99999 line must have given way to this
        // process's id.
        QFile written(path);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QVERIFY(written.readAll().startsWith(
            QByteArray::number(QCoreApplication::applicationPid()) + '\n'));
    }

    void noFolderNoLock() {
        // Folders cannot be created under /proc, so the lock file cannot be made, even by root.
        QCOMPARE(InstanceLock(QStringLiteral("/proc/cenke-no-such-folder/cenke-calc.lock")).state(),
                 InstanceLock::State::Unavailable);
    }
};

}  // namespace cenke

QTEST_MAIN(cenke::InstanceLockTest)
#include "instance_lock_widget_test.moc"
