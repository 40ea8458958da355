/*
 * Tests the archive writer from its checksum and entry names up to whole files on disk. Successful
 * archives are read back by Python and unzip or compared byte by byte, so the writer is not judged
 * by its own code. The failure cases share one rule: the call returns false, and the target path
 * keeps its old archive or stays absent. Two process-wide hooks, one between the read passes and
 * one in place of the write function, force failures that are hard to time, and each has to be
 * reset before the next slot runs.
 */
#include "utils/CheckedFileSave.h"
#include "utils/ZipWriter.h"

#include "RzSmallDisk.h"
#include "RzTestEnv.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest/QtTest>

namespace ZipCreatorTesting {
// The writer calls this with a file's path between its two reads of that file. It is a plain
// function pointer, so only a lambda without captures can be assigned.
extern void (*afterFirstPass)(const QString& path);
}

namespace {

// Creates the parent folders too, so tests can pass nested names. A failed check is recorded but
// returns only from this helper, not from the test that called it.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY2(f.open(QIODevice::WriteOnly), qPrintable(path));
    QCOMPARE(f.write(bytes), qint64(bytes.size()));
}

// An unreadable file and an empty one both give an empty array, so callers compare with content
// that is not empty.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Independent reader: Python's zipfile checks every CRC and header field and prints each
// entry's name, size and SHA-1 of its bytes.
QString pythonListing(const QString& zipPath)
{
    // The assertions also fix the format: entries stored without compression, only flag 0x800 set
    // (names in UTF-8), no extra fields and no comments. A failed assertion ends Python with a
    // nonzero exit code.
    const QString script = QStringLiteral(
        "import hashlib, sys, zipfile\n"
        "z = zipfile.ZipFile(sys.argv[1])\n"
        "bad = z.testzip()\n"
        "assert bad is None, bad\n"
        "for i in z.infolist():\n"
        "    assert i.compress_type == 0 and i.flag_bits == 0x800 and not i.extra and not i.comment\n"
        "    data = z.read(i)\n"
        "    sys.stdout.buffer.write(('%s|%d|%s\\n' % (i.filename, i.file_size, hashlib.sha1(data).hexdigest())).encode('utf-8'))\n");
    QProcess p;
    p.start(QStringLiteral("python3"), {QStringLiteral("-c"), script, zipPath});
    // A missing interpreter, a timeout and a failed assertion all end in a null string, which
    // cannot match a listing with entries.
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        qWarning() << p.readAllStandardError();
        return QString();
    }
    return QString::fromUtf8(p.readAllStandardOutput());
}

bool unzipTestPasses(const QString& zipPath)
{
    QProcess p;
    // The t option reads and checks the entries without extracting them.
    p.start(QStringLiteral("unzip"), {QStringLiteral("-tq"), zipPath});
    if (!p.waitForFinished(60000))
        return false;
    if (p.exitCode() != 0)
        qWarning() << p.readAllStandardOutput() << p.readAllStandardError();
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

} // namespace

// There are no shared fields: each slot that needs files makes its own temporary folder, which is
// removed when the slot returns.
class TestZipCreator : public QObject
{
    Q_OBJECT

private slots:
    void crc32_data();
    void crc32();
    void entryName_data();
    void entryName();
    void readersAcceptArchive();
    void headerBytesAreExact();
    void failureLeavesTargetUntouched_data();
    void failureLeavesTargetUntouched();
    void fullDiskKeepsTheArchiveItReplaces_data();
    void fullDiskKeepsTheArchiveItReplaces();
    void fileChangedBetweenPassesAborts();
    void fileOf4GiBIsTooLarge();
    void tooManyEntriesRefusedBeforeOpening();
    void directoryPacksFilesButNotLinks();
    void emptyDirectoryIsRefused();
};

void TestZipCreator::crc32_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<quint32>("expected");
    QTest::newRow("empty") << QByteArray() << quint32(0);
    QTest::newRow("abc") << QByteArray("abc") << quint32(0x352441C2);
    // This is the published check value of the standard CRC-32 for these nine digits.
    QTest::newRow("check string") << QByteArray("123456789") << quint32(0xCBF43926);
}

void TestZipCreator::crc32()
{
    QFETCH(QByteArray, bytes);
    QFETCH(quint32, expected);
    QCOMPARE(ZipCreator::crc32(bytes.constData(), bytes.size()), expected);
    // Continuing over two blocks gives the same result as one block.
    const int half = bytes.size() / 2;
    // The first result is passed back in as the starting value. For nine bytes half is 4, so
    // blocks of 4 and 5 bytes must give the one-block checksum; for no bytes both blocks are empty
    // and the value stays 0.
    const quint32 first = ZipCreator::crc32(bytes.constData(), half);
    QCOMPARE(ZipCreator::crc32(bytes.constData() + half, bytes.size() - half, first), expected);
}

void TestZipCreator::entryName_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("expected");
    QTest::newRow("inside base") << "/tmp/x/logs/a.log" << "/tmp/x" << "logs/a.log";
    QTest::newRow("base with slash") << "/tmp/x/logs/a.log" << "/tmp/x/" << "logs/a.log";
    // Outside the base only the bare file name is kept, so the archive does not reveal or recreate
    // the folders above it.
    QTest::newRow("outside base") << "/var/log/a.log" << "/tmp/x" << "a.log";
    QTest::newRow("no base") << "/tmp/x/logs/a.log" << "" << "a.log";
    // A match of the leading characters is not enough: after /tmp/x comes y and not a separator,
    // so the file counts as outside.
    QTest::newRow("prefix but not at separator") << "/tmp/xy/logs/a.log" << "/tmp/x" << "a.log";
    QTest::newRow("dot parts removed") << "/tmp/x/./logs/./a.log" << "/tmp/x" << "logs/a.log";
    // The path is resolved before the comparison: it becomes /tmp/etc/passwd, which is outside
    // /tmp/x, and only the last part remains.
    QTest::newRow("climbing out of base") << "/tmp/x/../etc/passwd" << "/tmp/x" << "passwd";
    QTest::newRow("backslash becomes slash") << "/tmp/x/logs\\a.log" << "/tmp/x" << "logs/a.log";
    // On Linux these backslashes are ordinary characters in one file name. Turned into slashes
    // they read a/../../b, which would climb out of the extraction folder, so the result is empty.
    QTest::newRow("backslash dot-dot refused") << "/tmp/x/a\\..\\..\\b" << "/tmp/x" << "";
    QTest::newRow("base is root") << "/a/b.txt" << "/" << "a/b.txt";
    QTest::newRow("chinese") << QString::fromUtf8("/d/日志/错误.log") << "/d" << QString::fromUtf8("日志/错误.log");
    // Nothing is left after removing the base, so the last part of the path serves as the name.
    QTest::newRow("path equals base") << "/tmp/x" << "/tmp/x" << "x";
}

void TestZipCreator::entryName()
{
    QFETCH(QString, path);
    QFETCH(QString, base);
    QFETCH(QString, expected);
    QCOMPARE(ZipCreator::entryName(path, base), expected);
}

void TestZipCreator::readersAcceptArchive()
{
    QTemporaryDir dir;
    const QString base = dir.path() + "/in";
    QStringList files;
    QString expected;
    // Writes a file and adds its line to the expected listing in the format the Python script
    // prints. The listings are compared unsorted, so entries must be stored in the order the files
    // were given.
    auto add = [&](const QString& rel, const QByteArray& bytes) {
        writeFile(base + "/" + rel, bytes);
        files << base + "/" + rel;
        expected += QStringLiteral("%1|%2|%3\n").arg(rel).arg(bytes.size())
                        .arg(QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex()));
    };
    add(QString::fromUtf8("日志/2024-01-01.log"), "line one\nline two\n");
    add(QStringLiteral("empty.txt"), QByteArray());
    add(QString::fromUtf8("崩溃/crash_1.txt"), QByteArray(3 * 1024 * 1024 + 17, 'z')); // spans blocks
    // With the three files above this makes 603 entries, or 0x025B, so both bytes of the entry
    // count are in use.
    for (int i = 0; i < 600; ++i)
        add(QStringLiteral("many/f%1.txt").arg(i), QByteArray::number(i));

    const QString zipPath = dir.path() + "/out.zip";
    QString error;
    QVERIFY2(ZipCreator::createFromFiles(zipPath, files, base, &error), qPrintable(error));
    QVERIFY(unzipTestPasses(zipPath));
    QCOMPARE(pythonListing(zipPath), expected);

}

void TestZipCreator::headerBytesAreExact()
{
    QTemporaryDir dir;
    writeFile(dir.path() + "/a.txt", "abc");
    writeFile(dir.path() + "/e", QByteArray());
    const QString zipPath = dir.path() + "/t.zip";
    QVERIFY(ZipCreator::createFromFiles(zipPath, {dir.path() + "/a.txt", dir.path() + "/e"}, dir.path()));

    // Numbers are little-endian, so the checksum 0x352441C2 appears as c2412435. The first entry
    // takes 30 header bytes, 5 for the name and 3 of data, 38 in all, which is the offset 0x26 in
    // the second directory record. Time and date are zero, so the bytes do not depend on when the
    // test runs.
    const QByteArray expected = QByteArray::fromHex(
        // local header a.txt: signature, version 20, flags 0x0800, stored, time 0, date 0, crc, sizes, name len 5, extra 0
        "504b0304" "1400" "0008" "0000" "0000" "0000" "c2412435" "03000000" "03000000" "0500" "0000")
        + "a.txt" + "abc"
        + QByteArray::fromHex("504b0304" "1400" "0008" "0000" "0000" "0000" "00000000" "00000000" "00000000" "0100" "0000")
        + "e"
        + QByteArray::fromHex("504b0102" "1400" "1400" "0008" "0000" "0000" "0000" "c2412435" "03000000" "03000000"
                              "0500" "0000" "0000" "0000" "0000" "00000000" "00000000")
        + "a.txt"
        + QByteArray::fromHex("504b0102" "1400" "1400" "0008" "0000" "0000" "0000" "00000000" "00000000" "00000000"
                              "0100" "0000" "0000" "0000" "0000" "00000000" "26000000")
        + "e"
        // end record: 2 entries, directory size 51 + 47 = 98 (0x62) at offset 38 + 31 = 69 (0x45)
        + QByteArray::fromHex("504b0506" "0000" "0000" "0200" "0200" "62000000" "45000000" "0000");
    QCOMPARE(readAll(zipPath).toHex(), expected.toHex());
}

void TestZipCreator::failureLeavesTargetUntouched_data()
{
    QTest::addColumn<QString>("bad");
    QTest::addColumn<QString>("errorPart");
    QTest::newRow("missing file") << "missing.log" << "Cannot read";
    QTest::newRow("symbolic link") << "link.log" << "symbolic link";
    QTest::newRow("directory") << "sub" << "not a regular file";
    // This is one file whose name contains backslashes; as an entry name it would hold a dot-dot
    // part.
    QTest::newRow("unsafe name") << "a\\..\\b" << "entry name";
}

void TestZipCreator::failureLeavesTargetUntouched()
{
    QFETCH(QString, bad);
    QFETCH(QString, errorPart);
    QTemporaryDir dir;
    writeFile(dir.path() + "/good.log", "good");
    writeFile(dir.path() + "/a\\..\\b", "odd name");
    QDir().mkpath(dir.path() + "/sub");
    QVERIFY(QFile::link(dir.path() + "/good.log", dir.path() + "/link.log"));
    const QString zipPath = dir.path() + "/out/package.zip";
    writeFile(zipPath, "previous package");

    QString error;
    // The good file comes first, so the failure is met after an entry that could be written.
    QVERIFY(!ZipCreator::createFromFiles(zipPath, {dir.path() + "/good.log", dir.path() + "/" + bad}, dir.path(), &error));
    QVERIFY2(error.contains(errorPart), qPrintable(error));
    QCOMPARE(readAll(zipPath), QByteArray("previous package"));
    // Hidden files are listed too, so a temporary file left behind under a dot name would fail the
    // check.
    QCOMPARE(QDir(dir.path() + "/out").entryList(QDir::Files | QDir::Hidden), QStringList{"package.zip"});
}

// Asked to replace a good report.zip on a disk with too little room, the export fails and the
// good archive stays whole: the small archive fits in a save file's buffer, whose failed flush
// at commit must not pass for success.
void TestZipCreator::fullDiskKeepsTheArchiveItReplaces_data()
{
    QTest::addColumn<bool>("tmpfs");
    QTest::addColumn<qint64>("room");
    // The first two rows use a real small file system, the last one a replaced write function,
    // which needs no mount.
    QTest::newRow("small disk, no room left") << true << qint64(0);
    QTest::newRow("small disk, room for a part") << true << qint64(4096);
    QTest::newRow("write seam, disk full") << false << qint64(0);
}

void TestZipCreator::fullDiskKeepsTheArchiveItReplaces()
{
    QFETCH(bool, tmpfs);
    QFETCH(qint64, room);
    QTemporaryDir sources;
    QTemporaryDir target;
    writeFile(sources.path() + "/app.log", QByteArray(9000, 'l'));
    writeFile(sources.path() + "/summary.txt", QByteArray(3000, 's'));
    const QStringList files{sources.path() + "/app.log", sources.path() + "/summary.txt"};
    const QString zipPath = target.path() + "/report.zip";

    // Declared after the target folder, so it is destroyed first, before that folder is removed.
    std::unique_ptr<rztest::SmallDisk> disk;
    if (tmpfs) {
        disk = std::make_unique<rztest::SmallDisk>(target.path(), 256 * 1024);
        if (!disk->mounted())
            QSKIP(qPrintable(disk->why()));
    }
    // The old archive holds only the first file, so it differs from the one attempted later, and
    // any partial replacement shows.
    QVERIFY(ZipCreator::createFromFiles(zipPath, {files.first()}, sources.path()));
    const QByteArray good = readAll(zipPath);
    // Entries are stored uncompressed, so 9000 bytes of content plus headers must exceed 9000.
    QVERIFY(good.size() > 9000);

    QString error;
    bool saved = false;
    if (tmpfs) {
        // The disk is filled only after the good archive exists. The new one needs more than 12000
        // bytes, so even 4096 free bytes are too few.
        QVERIFY(disk->fillLeaving(room));
        saved = ZipCreator::createFromFiles(zipPath, files, sources.path(), &error);
    } else {
        CheckedFileSave::setWriteFunctionForTesting(&rztest::diskFullWrite);
        saved = ZipCreator::createFromFiles(zipPath, files, sources.path(), &error);
        // Reset before the checks below, since a failing check returns at once and would leave
        // later saves with the failing function.
        CheckedFileSave::setWriteFunctionForTesting(nullptr);
    }
    QVERIFY2(!saved, "reported saved on a full disk");
    QVERIFY2(error.contains("No space left on device"), qPrintable(error));
    // Comparing sizes first gives a short message when the archive was cut off.
    QCOMPARE(readAll(zipPath).size(), good.size());
    QCOMPARE(readAll(zipPath), good);
    QStringList left = QDir(target.path()).entryList(QDir::Files | QDir::Hidden);
    left.removeAll("filler");
    QCOMPARE(left, QStringList{"report.zip"});
}

void TestZipCreator::fileChangedBetweenPassesAborts()
{
    QTemporaryDir dir;
    const QString path = dir.path() + "/grows.log";
    writeFile(path, "first");
    // Grows the file from 5 to 14 bytes after its size and checksum were taken; going on would
    // store a header that does not fit the data.
    ZipCreatorTesting::afterFirstPass = [](const QString& p) {
        QFile f(p);
        if (f.open(QIODevice::Append))
            f.write(" and more");
    };
    QString error;
    const bool ok = ZipCreator::createFromFiles(dir.path() + "/x.zip", {path}, dir.path(), &error);
    // Cleared before the first check, because a failing one returns and the hook would then change
    // files in later tests.
    ZipCreatorTesting::afterFirstPass = nullptr;
    QVERIFY(!ok);
    QVERIFY2(error.contains("changed"), qPrintable(error));
    QVERIFY(!QFileInfo::exists(dir.path() + "/x.zip"));
}

void TestZipCreator::fileOf4GiBIsTooLarge()
{
    QTemporaryDir dir;
    const QString path = dir.path() + "/huge.log";
    QFile huge(path);
    QVERIFY(huge.open(QIODevice::WriteOnly));
    // 4 GiB is 4294967296 bytes, one more than the largest value of the four-byte size field.
    if (!huge.resize(Q_INT64_C(4) * 1024 * 1024 * 1024)) // sparse: takes no disk space
        QSKIP("no sparse files here");
    huge.close();
    QString error;
    QVERIFY(!ZipCreator::createFromFiles(dir.path() + "/x.zip", {path}, dir.path(), &error));
    QVERIFY2(error.contains("too large") && error.contains("huge.log"), qPrintable(error));
    QVERIFY(!QFileInfo::exists(dir.path() + "/x.zip"));
}

void TestZipCreator::tooManyEntriesRefusedBeforeOpening()
{
    QTemporaryDir dir;
    QStringList paths;
    // 65536 is one more than the two-byte entry count can hold.
    for (int i = 0; i < 65536; ++i)
        paths << QStringLiteral("/nonexistent/%1").arg(i);
    const QString zipPath = dir.path() + "/many.zip";
    QVERIFY(!ZipCreator::createFromFiles(zipPath, paths, QString()));
    // An empty list is refused as well.
    QVERIFY(!ZipCreator::createFromFiles(zipPath, {}, QString()));
    QVERIFY(QDir(dir.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
}

void TestZipCreator::directoryPacksFilesButNotLinks()
{
    QTemporaryDir dir;
    QTemporaryDir outside;
    writeFile(outside.path() + "/secret.txt", "secret");
    const QString root = dir.path() + "/tree";
    writeFile(root + "/top.txt", "t");
    writeFile(root + "/a/b/deep.txt", "d");
    // A link named directly in a file list is an error, but one found while walking a folder is
    // passed over, whether it points to a file or a folder.
    QVERIFY(QFile::link(outside.path() + "/secret.txt", root + "/linked.txt"));
    QVERIFY(QFile::link(outside.path(), root + "/linkdir"));
    const QString zipPath = dir.path() + "/tree.zip";
    // The trailing slash must not change the entry names, which stay relative to the tree.
    QVERIFY(ZipCreator::createFromDirectory(zipPath, root + "/"));
    QVERIFY(unzipTestPasses(zipPath));
    QStringList lines = pythonListing(zipPath).split('\n', Qt::SkipEmptyParts);
    // The order in which a folder is walked is not part of the test, so the lines are sorted
    // first.
    lines.sort();
    QCOMPARE(lines.size(), 2);
    QVERIFY(lines.at(0).startsWith("a/b/deep.txt|1|"));
    QVERIFY(lines.at(1).startsWith("top.txt|1|"));
}

void TestZipCreator::emptyDirectoryIsRefused()
{
    QTemporaryDir dir;
    // A folder that holds only another empty folder counts as empty, because only files become
    // entries.
    QDir().mkpath(dir.path() + "/empty/sub");
    QVERIFY(!ZipCreator::createFromDirectory(dir.path() + "/e.zip", dir.path() + "/empty"));
    QVERIFY(!QFileInfo::exists(dir.path() + "/e.zip"));
}

RZ_TEST_CORE_MAIN(TestZipCreator)
#include "tst_ZipCreator.moc"
