#include "RzTestEnv.h"
#include "UpdateFixture.h"

#include "services/update/UpdateJournal.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cerrno>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

using namespace updatetest;

namespace {

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Writes half of what it is given, then fails as a full disk does.
ssize_t failingWrite(int fd, const void* data, size_t length)
{
    static bool half = false;
    half = !half;
    if (half && length > 1)
        return ::write(fd, data, length / 2);
    errno = ENOSPC;
    return -1;
}

} // namespace

// The updater's save-and-rename files on a full disk: a failed save says so and leaves the
// file that was there.
class tst_UpdateSaveFile : public QObject
{
    Q_OBJECT

    QTemporaryDir m_mountPoint;
    bool m_mounted = false;

private slots:
    void cleanupTestCase()
    {
        if (m_mounted)
            ::umount2(QFile::encodeName(m_mountPoint.path()).constData(), MNT_DETACH);
    }

    void fullTmpfsKeepsTheOldFile()
    {
        if (::getuid() != 0)
            QSKIP("mounting a tmpfs needs root; the write seam case covers the fault");
        // A mount namespace of our own keeps the mount from outliving the test.
        if (::unshare(CLONE_NEWNS) == 0)
            ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr);
        const QByteArray point = QFile::encodeName(m_mountPoint.path());
        if (::mount("tmpfs", point.constData(), "tmpfs", 0, "size=256k,mode=0700") != 0)
            QSKIP(qPrintable(QString("cannot mount a tmpfs: %1").arg(qt_error_string(errno))));
        m_mounted = true;

        const QString journal = m_mountPoint.path() + "/.update-journal.json";
        QVERIFY(UpdateJournal::saveFile(journal, R"({"schema":1,"stage":"old"})"));
        // Fill the file system up to the last byte.
        {
            QFile filler(m_mountPoint.path() + "/filler");
            QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
            const QByteArray block(4096, 'x');
            while (filler.write(block) == block.size()) {
            }
            const QByteArray byte(1, 'x');
            while (filler.write(byte) == 1) {
            }
        }
        const QByteArray journalBytes = R"({"schema":1,"stage":"new","child":12345,"childStart":"x:1"})";
        QVERIFY(!UpdateJournal::saveFile(journal, journalBytes));
        QCOMPARE(readAll(journal), QByteArray(R"({"schema":1,"stage":"old"})"));
        QCOMPARE(QDir(m_mountPoint.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList({".update-journal.json", "filler"}));

        // Once there is room again the same save goes through.
        QVERIFY(QFile::remove(m_mountPoint.path() + "/filler"));
        QVERIFY(UpdateJournal::saveFile(journal, journalBytes));
        QCOMPARE(readAll(journal), journalBytes);
    }

    void failedWriteKeepsTheOldFile()
    {
        const QString folder = QDir::homePath() + "/seam";
        QDir().mkpath(folder);
        const QString result = folder + "/result";
        QVERIFY(UpdateJournal::saveFile(result, "rejected"));
        UpdateJournal::setWriteFunction(&failingWrite);
        const bool saved = UpdateJournal::saveFile(result, "applied:2.0.2");
        UpdateJournal::setWriteFunction(nullptr);
        QVERIFY(!saved);
        QCOMPARE(readAll(result), QByteArray("rejected"));
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"result"});
    }
};

RZ_TEST_CORE_MAIN(tst_UpdateSaveFile)
#include "tst_UpdateSaveFile.moc"
