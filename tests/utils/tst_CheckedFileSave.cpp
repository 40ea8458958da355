/*
 * Checks that CheckedFileSave::write either replaces a file completely or leaves the old one
 * untouched, keeps links and permissions, and gives a reason when it fails. The failures come from
 * fake write calls plugged in through setWriteFunctionForTesting. That setting outlasts a single
 * call, so cleanup takes it out again after each test.
 */
#include "utils/CheckedFileSave.h"

#include "RzTestEnv.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest/QtTest>

#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Stand-ins for the write call: what a full disk and a lost buffered flush look like.
ssize_t diskFull(int, const void*, size_t)
{
    errno = ENOSPC;
    return -1;
}
// Writes half on the first call and fails on the second, so 3000 bytes stop after 1500. The
// failing call resets the flag, and the next save starts from the beginning.
ssize_t halfThenFull(int fd, const void* data, size_t size)
{
    static bool wrote = false;
    if (wrote) {
        wrote = false;
        errno = ENOSPC;
        return -1;
    }
    wrote = true;
    return ::write(fd, data, size / 2);
}
// Reports full success without touching the file, so the return value alone cannot reveal the
// loss.
ssize_t claimsAllWritesNothing(int, const void*, size_t size)
{
    return ssize_t(size);
}
// A short write is not an error for write(2); the caller has to go on with the rest, here 3000
// times for 3000 bytes.
ssize_t oneByteAtATime(int fd, const void* data, size_t)
{
    return ::write(fd, data, 1);
}

// A file that cannot be opened reads as empty, which then fails the comparison with the expected
// contents.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Lets the function pointer travel through a test data column and QFETCH.
Q_DECLARE_METATYPE(CheckedFileSave::WriteFunction)

class TestCheckedFileSave : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { CheckedFileSave::setWriteFunctionForTesting(nullptr); }

    void failedWritesLeaveTheOldFile_data()
    {
        QTest::addColumn<CheckedFileSave::WriteFunction>("write");
        QTest::addColumn<bool>("saved");
        QTest::newRow("disk full at once") << &diskFull << false;
        QTest::newRow("disk full halfway") << &halfThenFull << false;
        QTest::newRow("claims success, writes nothing") << &claimsAllWritesNothing << false;
        QTest::newRow("one byte a call") << &oneByteAtATime << true;
    }
    void failedWritesLeaveTheOldFile()
    {
        QFETCH(CheckedFileSave::WriteFunction, write);
        QFETCH(bool, saved);
        QTemporaryDir dir;
        const QString path = dir.filePath("settings.json");
        // The old file is saved with the normal write call; the fake one comes in only afterwards.
        QVERIFY(CheckedFileSave::write(path, "old contents"));
        const QByteArray data(3000, 'n');
        CheckedFileSave::setWriteFunctionForTesting(write);
        QString error;
        QCOMPARE(CheckedFileSave::write(path, data, &error), saved);
        QCOMPARE(readFile(path), saved ? data : QByteArray("old contents"));
        QCOMPARE(error.isEmpty(), saved);
        // Hidden files are listed too, so a temporary file left behind under a dot name would
        // show.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"settings.json"});
    }

    void newFileFollowsLinksAndKeepsPermissions()
    {
        QTemporaryDir dir;
        const QString target = dir.filePath("real.json");
        const QString link = dir.filePath("link.json");
        // The target does not exist yet: the save has to create it through the dangling link and
        // leave the link in place.
        QVERIFY(QFile::link(target, link));
        QVERIFY(CheckedFileSave::write(link, "first"));
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(readFile(target), QByteArray("first"));

        // 0600 differs from what a new file gets under a usual umask, so a replacement made with
        // default permissions would be noticed.
        QVERIFY(QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner));
        QVERIFY(CheckedFileSave::write(target, "second"));
        QCOMPARE(readFile(link), QByteArray("second"));
        struct stat info {};
        QCOMPARE(::stat(QFile::encodeName(target).constData(), &info), 0);
        QCOMPARE(info.st_mode & 0777, mode_t(0600));
    }

    void missingFolderFailsWithAReason()
    {
        QTemporaryDir dir;
        QString error;
        QVERIFY(!CheckedFileSave::write(dir.filePath("no/such/file"), "x", &error));
        QVERIFY(error.startsWith("create: "));
    }
};

RZ_TEST_CORE_MAIN(TestCheckedFileSave)
#include "tst_CheckedFileSave.moc"
