/*
 * Compares the bundle archive writer with GNU tar byte by byte and checks what it refuses. Before
 * each test and each data row, init() builds a fresh bundle in a folder named after the test
 * function; the test then changes the bundle or the output path and calls
 * MacUpdateArchive::create(). The last test goes one level lower and gives TarCreator a file list
 * of its own. Reference archives come from the system's find and tar, so those tools have to be
 * present.
 */
#include "RzTestEnv.h"

#include "services/update/MacUpdateArchive.h"
#include "services/update/TarCreator.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Creates missing parent folders first. A failed QVERIFY2 returns only from this helper: the test
// is marked as failed, but its caller carries on.
void writeFile(const QString& path, const QByteArray& content, bool exec = false)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    file.write(content);
    file.close();
    // Qt's permission flags are hexadecimal, with one digit each for owner, current user, group
    // and others, so 0x7755 corresponds to mode 0755 and 0x6644 to 0644.
    QFile::setPermissions(path, exec ? QFileDevice::Permissions(0x7755) : QFileDevice::Permissions(0x6644));
}

// Missing and empty files look the same to the caller, so a comparison has to rule out empty
// content separately.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class tst_UpdateArchive : public QObject
{
    Q_OBJECT

    QString m_root;
    QString m_bundle;

    // A bundle with the shapes the writer must get right: names of exactly 100 and of 101
    // bytes, an empty file, a 513-byte file, executables and framework links.
    void makeBundle(const QString& parent)
    {
        m_bundle = parent + "/ZorviRizadadore.app";
        const QString c = m_bundle + "/Contents";
        // 70,000 bytes is no multiple of the 512-byte tar block: the content fills 137 blocks, the
        // last padded with 144 zero bytes.
        writeFile(c + "/MacOS/ZorviRizadadore", QByteArray(70000, 'x'), true);
        writeFile(c + "/Info.plist", "<plist/>\n");
        writeFile(c + "/Resources/empty", QByteArray());
        // One byte more than a block, so two blocks are needed and 511 bytes are padding.
        writeFile(c + "/Resources/odd", QByteArray(513, 'o'));
        writeFile(c + "/Resources/Zeichen-\xc3\xa4\xc3\xb6.txt", "umlaut");
        const QString prefix = "ZorviRizadadore.app/Contents/Resources/";
        // The limit applies to the path inside the archive, which begins at the bundle name. The
        // prefix has 39 bytes, so 61 letters make a path of 100 and 62 make one of 101.
        writeFile(c + "/Resources/" + QString(100 - prefix.size(), 'n'), "exactly 100");
        writeFile(c + "/Resources/" + QString(101 - prefix.size(), 'm'), "exactly 101");
        writeFile(c + "/Resources/deep/" + QString(180, 'q'), "very long");
        const QString framework = c + "/Frameworks/Kit.framework";
        writeFile(framework + "/Versions/A/Kit", "library", true);
        // Both links are relative and stay inside the bundle; the second one resolves through the
        // first.
        QVERIFY(QFile::link("A", framework + "/Versions/Current"));
        QVERIFY(QFile::link("Versions/Current/Kit", framework + "/Kit"));
    }

    // GNU tar over the same byte-sorted list is the reference.
    QByteArray gnuTar(const QString& parent)
    {
        QProcess find;
        find.setWorkingDirectory(parent);
        // Folders are left out, so the reference holds only files and links.
        find.start("/usr/bin/find", {"ZorviRizadadore.app", "-not", "-type", "d"});
        find.waitForFinished(60000);
        QList<QByteArray> names = find.readAllStandardOutput().split('\n');
        names.removeAll(QByteArray());
        // QByteArray compares by byte value, so the order does not depend on the locale.
        std::sort(names.begin(), names.end());
        const QString list = m_root + "/gnu-list";
        QFile file(list);
        file.open(QIODevice::WriteOnly);
        file.write(names.join('\n') + '\n');
        file.close();
        const QString out = m_root + "/gnu.tar";
        QFile::remove(out);
        // Fixed owner, group and time remove what differs between machines and runs, and the mode
        // option drops write permission for group and others. Recursion is off because the list
        // already names every entry.
        const int code = QProcess::execute("/usr/bin/tar",
            {"--format=gnu", "--no-recursion", "--numeric-owner", "--owner=0", "--group=0", "--mtime=@946684800",
             "--mode=go-w", "-C", parent, "-cf", out, "-T", list});
        // A failed tar run gives an empty result, which the caller has to check for.
        return code == 0 ? readAll(out) : QByteArray();
    }

private slots:
    void init()
    {
        m_root = QDir::homePath() + "/" + QTest::currentTestFunction();
        // Data rows of one test share its folder, so what the previous row left must go first.
        QDir(m_root).removeRecursively();
        QDir().mkpath(m_root + "/Applications");
        makeBundle(m_root + "/Applications");
    }

    void matchesGnuTarByteForByte()
    {
        const QString out = m_root + "/base.tar";
        QVERIFY(MacUpdateArchive::create(m_bundle, out));
        const QByteArray ours = readAll(out);
        const QByteArray reference = gnuTar(m_root + "/Applications");
        // Without this check two empty results would count as equal.
        QVERIFY(!reference.isEmpty());
        QCOMPARE(ours.size(), reference.size());
        QVERIFY(ours == reference);
        // A tar file is filled up to whole records of 20 blocks, 20 × 512 = 10,240 bytes, and ends
        // with at least two zero blocks.
        QCOMPARE(ours.size() % 10240, 0);
        QVERIFY(ours.endsWith(QByteArray(1024, '\0')));
        // The list file is gone.
        QCOMPARE(QDir(m_root).entryList({".archive-list-*"}, QDir::Hidden | QDir::Files).size(), 0);

        // The 101-byte path gets a long-name record whose size is 102.
        const QByteArray longPath = "ZorviRizadadore.app/Contents/Resources/" + QByteArray(101 - 39, 'm');
        // The terminated path is the data of the long-name record, so its header starts one
        // 512-byte block earlier. If the path is not found, the result is negative and the next
        // check fails.
        const qsizetype record = ours.indexOf(longPath + '\0') - 512;
        QVERIFY(record >= 0);
        QVERIFY(ours.mid(record, 14) == QByteArray("././@LongLink\0", 14));
        // The size field is 12 bytes at offset 124 and is written in octal: 146 is 64 + 32 + 6 =
        // 102, the 101 bytes of the path and its terminating zero.
        QCOMPARE(ours.mid(record + 124, 12), QByteArray("00000000146\0", 12));
        QVERIFY(ours.mid(record + 512, 101) == longPath);
    }

    void independentOfTimesAndOrder()
    {
        const QString first = m_root + "/one.tar";
        QVERIFY(MacUpdateArchive::create(m_bundle, first));
        // Touch times and re-create a file so the folder lists in another order.
        const QString odd = m_bundle + "/Contents/Resources/odd";
        QFile::remove(odd);
        // Written with the same content and mode as before, so only the time and the place in the
        // folder can differ.
        writeFile(odd, QByteArray(513, 'o'));
        QFile(m_bundle + "/Contents/Info.plist").setFileTime(QDateTime::fromSecsSinceEpoch(12345),
                                                             QFileDevice::FileModificationTime);
        const QString second = m_root + "/two.tar";
        QVERIFY(MacUpdateArchive::create(m_bundle, second));
        QVERIFY(readAll(first) == readAll(second));

        // The owner-execute bit is part of the archive.
        ::chmod(QFile::encodeName(odd).constData(), 0744);
        const QString third = m_root + "/three.tar";
        QVERIFY(MacUpdateArchive::create(m_bundle, third));
        QVERIFY(readAll(first) != readAll(third));
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("other bundle name") << "name";
        QTest::newRow("through a link") << "linked";
        QTest::newRow("trailing slash") << "slash";
        QTest::newRow("output exists") << "output";
        QTest::newRow("link out of its folder") << "updir";
        QTest::newRow("link out of the bundle") << "outside";
        QTest::newRow("dangling link") << "dangling";
        QTest::newRow("fifo") << "fifo";
        QTest::newRow("file too large for the tar") << "huge";
        QTest::newRow("link target over 100 bytes") << "longtarget";
        QTest::newRow("name with trailing space") << "space";
    }

    // Each row makes one change to an otherwise valid bundle or output path, so a refusal can be
    // traced to that change.
    void refusals()
    {
        QFETCH(QString, change);
        QString bundle = m_bundle;
        const QString out = m_root + "/out.tar";
        const QString res = m_bundle + "/Contents/Resources";
        if (change == "name") {
            bundle = m_root + "/Applications/ZorviRizadadore 2.app";
            QVERIFY(QDir().rename(m_bundle, bundle));
        } else if (change == "linked") {
            // The bundle itself is unchanged; only a folder on the way to it is a link.
            QVERIFY(QFile::link(m_root + "/Applications", m_root + "/Linked"));
            bundle = m_root + "/Linked/ZorviRizadadore.app";
        } else if (change == "slash") {
            bundle += "/";
        } else if (change == "output") {
            writeFile(out, "x");
        } else if (change == "updir") {
            // The target exists and lies inside the bundle, so the row tests the step out of the
            // link's own folder and not a dangling link.
            writeFile(m_bundle + "/Contents/Other/file", "x");
            QVERIFY(QFile::link("../Other/file", res + "/up"));
        } else if (change == "outside") {
            QVERIFY(QFile::link(m_root + "/Applications", res + "/apps"));
        } else if (change == "dangling") {
            QVERIFY(QFile::link("nothing-here", res + "/dangling"));
        } else if (change == "fifo") {
            QCOMPARE(::mkfifo(QFile::encodeName(res + "/pipe").constData(), 0644), 0);
        } else if (change == "huge") {
            QFile file(res + "/huge");
            QVERIFY(file.open(QIODevice::WriteOnly));
            // Resizing gives the file one byte more than the limit without writing that much data.
            QVERIFY(file.resize(MacUpdateArchive::kMaxFileSize + 1));
        } else if (change == "longtarget") {
            // The target exists, so its length of 101 bytes is the only thing wrong with the link.
            const QString name = QString(101, 't');
            writeFile(res + "/" + name, "x");
            QVERIFY(QFile::link(name, res + "/tolong"));
        } else if (change == "space") {
            writeFile(res + "/trailing ", "x");
        }
        QVERIFY(!MacUpdateArchive::create(bundle, out + (change == "output" ? "" : "")));
        // A refusal must leave no partial archive behind. In the "output" row the file was there
        // beforehand.
        if (change != "output")
            QVERIFY(!QFileInfo::exists(out));
    }

    void entryLimit()
    {
        // 16,384 files and links in all are accepted, one more is refused.
        const QString dir = m_bundle + "/Contents/Many";
        QDir().mkpath(dir);
        int existing = 0;
        QDirIterator it(m_bundle, QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QFileInfo info(it.next());
            // Links are tested first because isDir() follows them: Versions/Current points to a
            // folder but is an entry of its own. Real folders do not count.
            if (info.isSymLink() || !info.isDir())
                ++existing;
        }
        // Fills up to exactly the limit: makeBundle() creates 11 files and links, so the names run
        // from f11 to f16383.
        for (int i = existing; i < MacUpdateArchive::kMaxEntries; ++i) {
            QFile file(dir + QString("/f%1").arg(i));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QVERIFY(MacUpdateArchive::create(m_bundle, m_root + "/full.tar"));
        QFile extra(dir + "/one-more");
        QVERIFY(extra.open(QIODevice::WriteOnly));
        extra.close();
        QVERIFY(!MacUpdateArchive::create(m_bundle, m_root + "/over.tar"));
    }

    // A listed file that is missing costs a warning and is skipped, while a missing list makes the
    // whole call fail.
    void writerSkipsMissingEntries()
    {
        const QString list = m_root + "/list";
        writeFile(list, "ZorviRizadadore.app/Contents/Info.plist\nZorviRizadadore.app/Contents/gone\n");
        const QString out = m_root + "/skip.tar";
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("\\[TarCreator\\] Missing: .*gone"));
        QVERIFY(Zorvi::TarCreator::create(out, list, m_root + "/Applications", "ZorviRizadadore.app"));
        // The 9-byte Info.plist needs a header and one data block; with two zero blocks that is
        // 2,048 bytes, filled up to one record of 10,240.
        QCOMPARE(QFileInfo(out).size(), qint64(10240));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Cannot open file_list:"));
        QVERIFY(!Zorvi::TarCreator::create(out, m_root + "/no-list", m_root, "ZorviRizadadore.app"));
    }
};

RZ_TEST_CORE_MAIN(tst_UpdateArchive)
#include "tst_UpdateArchive.moc"
