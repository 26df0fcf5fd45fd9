// The one-copy-per-user lock file.
#include <QSysInfo>
#include <QTemporaryDir>
#include <QtTest>

#include "app/instance_lock.h"

namespace cenke {

class InstanceLockTest : public QObject {
    Q_OBJECT

    // Who holds the lock, as the file names it.
    static QByteArray holderText() {
        return QByteArray::number(QCoreApplication::applicationPid()) + '\n' +
               QCoreApplication::applicationName().toUtf8() + '\n' +
               QSysInfo::machineHostName().toUtf8() + '\n';
    }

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

    // A file left behind by a copy that was killed holds nothing, and after the lock it names
    // this copy alone, whatever the length of the text it held.
    void aFileLeftBehindDoesNotKeepTheNextCopyOut_data() {
        QTest::addColumn<QByteArray>("left");
        const QByteArray holder = holderText();
        QTest::newRow("shorter") << QByteArray("1\nc\nh\n");
        QTest::newRow("as long") << QByteArray(holder.size(), 'x');
        QTest::newRow("longer") << QByteArray("99999999\ncenke-calc\n") + QByteArray(200, 'h') +
                                       '\n';
        QTest::newRow("empty") << QByteArray();
    }
    void aFileLeftBehindDoesNotKeepTheNextCopyOut() {
        QFETCH(QByteArray, left);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("cenke-calc.lock"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(left);
        file.close();
        const InstanceLock lock(path);
        QCOMPARE(lock.state(), InstanceLock::State::Taken);
        QFile written(path);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll(), holderText());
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
