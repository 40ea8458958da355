#include "RzSmallDisk.h"
#include "RzTestEnv.h"
#include "UpdateFixture.h"

#include "services/update/UpdateJournal.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cerrno>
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

private slots:
    void fullTmpfsKeepsTheOldFile()
    {
        QTemporaryDir folder;
        rztest::SmallDisk disk(folder.path(), 256 * 1024);
        if (!disk.mounted())
            QSKIP(qPrintable(disk.why()));

        const QString journal = folder.path() + "/.update-journal.json";
        QVERIFY(UpdateJournal::saveFile(journal, R"({"schema":1,"stage":"old"})"));
        // Fill the file system up to the last byte.
        QVERIFY(disk.fillLeaving(0));
        QCOMPARE(disk.freeBytes(), qint64(0));
        const QByteArray journalBytes = R"({"schema":1,"stage":"new","child":12345,"childStart":"x:1"})";
        QVERIFY(!UpdateJournal::saveFile(journal, journalBytes));
        QCOMPARE(readAll(journal), QByteArray(R"({"schema":1,"stage":"old"})"));
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList({".update-journal.json", "filler"}));

        // Once there is room again the same save goes through.
        QVERIFY(disk.emptyFiller());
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
