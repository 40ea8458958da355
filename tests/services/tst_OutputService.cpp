/*
 * Exercises OutputService from naming an image to writing it: building names, choosing paths that
 * do not clash, finding the next serial, encoding, reporting failures and scaling to a virtual
 * resolution. Qt Test runs the private slots in turn, and a slot with a _data partner runs once
 * per row of the table that partner fills. The usual path is generateFilePath, which reserves a
 * name, then saveImage, which writes it; releaseFilePath or a failed save gives the name back.
 * Tests that write do so in their own QTemporaryDir. The write function inside CheckedFileSave is
 * shared by the whole process, so a test that swaps it must put it back.
 */
#include "RzSmallDisk.h"
#include "RzTestEnv.h"
#include "RzWait.h"

#include "services/OutputService.h"
#include "utils/AppPaths.h"
#include "utils/CheckedFileSave.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtConcurrent>

#include <atomic>
#include <climits>

// Lets the two enums travel through QVariant-style storage, which is how addColumn and QFETCH
// carry table values. The macro has to stand at global scope, outside the anonymous namespace
// below.
Q_DECLARE_METATYPE(NamingRule)
Q_DECLARE_METATYPE(OutputFormat)

namespace {

// Creates an empty file, or empties an existing one, to occupy a name. QVERIFY2 returns from this
// helper alone when it fails: the failure is recorded, but the calling test slot carries on.
void touch(const QString& path)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
}

// Builds a picture whose channels follow the position, so that a shifted, flipped or wrongly sized
// result differs from it. The products wrap at 256: at x = 40, y = 30 red is 280 & 255 = 24, green
// is 150 and blue is 210.
QImage pattern(const QSize& size)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        // Rows are fetched through scanLine because Qt may pad them. RGB32 stores one QRgb per
        // pixel, which makes the cast valid; another format would need different access.
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            line[x] = qRgb((x * 7) & 0xff, (y * 5) & 0xff, ((x + y) * 3) & 0xff);
    }
    return image;
}

} // namespace

// The slots share no member fields, so their order does not matter as long as process-wide hooks
// are restored. A _data slot must keep the exact name of its test plus the suffix, or its rows are
// not found.
class TestOutputService : public QObject
{
    Q_OBJECT

private slots:
    void defaults()
    {
        OutputService service(nullptr);
        QCOMPARE(service.defaultSavePath(), AppPaths::dataPath());
        // Setting an empty path keeps the data folder in force instead of storing an empty string,
        // which would otherwise be used as a folder later.
        service.setDefaultSavePath(QString());
        QCOMPARE(service.defaultSavePath(), AppPaths::dataPath());
        service.setDefaultSavePath(QStringLiteral("/tmp/x"));
        QCOMPARE(service.defaultSavePath(), QStringLiteral("/tmp/x"));
    }

    // Values are streamed into a row in the order the columns are added, and their types must
    // match the columns exactly. That is why the out-of-range rule below is cast to NamingRule.
    void filename_data()
    {
        QTest::addColumn<NamingRule>("rule");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<int>("serial");
        QTest::addColumn<QString>("expected"); // a regular expression for DateTime

        QTest::newRow("serial padded") << NamingRule::Serial << "IMG" << 7 << "IMG_007";
        // Three digits is a minimum width, not a limit: 7 becomes 007, while 1234 keeps its four
        // digits.
        QTest::newRow("serial wide") << NamingRule::Serial << "IMG" << 1234 << "IMG_1234";
        QTest::newRow("serial no prefix") << NamingRule::Serial << "" << 12 << "012";
        QTest::newRow("datetime") << NamingRule::DateTime << "IMG" << 3 << "IMG_\\d{8}_\\d{6}";
        QTest::newRow("datetime no prefix") << NamingRule::DateTime << "" << 3 << "\\d{8}_\\d{6}";
        QTest::newRow("prefix only") << NamingRule::PrefixOnly << "Lesson" << 5 << "Lesson";
        QTest::newRow("prefix only empty") << NamingRule::PrefixOnly << "" << 5 << "IMG";
        // A rule value outside the known ones falls back to the fixed name IMG and ignores the
        // prefix X.
        QTest::newRow("other rule") << static_cast<NamingRule>(9) << "X" << 5 << "IMG";
        QTest::newRow("separators") << NamingRule::Serial << "a/b\\c" << 1 << "a_b_c_001";
        // Both a pair of dots and a separator turn into one underscore. Here two pairs and the two
        // slashes after them give the four leading underscores, and the slash after etc gives the
        // last one. A single dot inside a name, as in v1.2, stays.
        QTest::newRow("parent dir") << NamingRule::PrefixOnly << "../../etc/x" << 1 << "____etc_x";
        QTest::newRow("dots kept") << NamingRule::PrefixOnly << "v1.2" << 1 << "v1.2";
        QTest::newRow("control chars") << NamingRule::Serial << "a\nb\tc" << 2 << "a_b_c_002";
        // The prefix is user text and may look like a QString::arg placeholder. Filling prefix and
        // serial in by chained arg calls would replace the %2 inside the prefix with the number.
        QTest::newRow("placeholder text") << NamingRule::Serial << "%1%2" << 3 << "%1%2_003";
        QTest::newRow("leading dot dropped") << NamingRule::Serial << ".hidden" << 1 << "hidden_001";
        // Stripping stops at the first character that is not a dot, so the space survives together
        // with the dot behind it. A leading dot would make the photo a hidden file on Unix.
        QTest::newRow("leading dots dropped") << NamingRule::PrefixOnly << ". .x" << 1 << " .x";
        // Once the dot is dropped no prefix is left, so the underscore before the serial goes too:
        // 004, not _004.
        QTest::newRow("only dots") << NamingRule::Serial << "." << 4 << "004";
    }

    void filename()
    {
        QFETCH(NamingRule, rule);
        QFETCH(QString, prefix);
        QFETCH(int, serial);
        QFETCH(QString, expected);
        OutputService service(nullptr);
        const QString name = service.generateFilename(rule, prefix, serial);
        // The clock decides a DateTime name, so its shape is matched instead of its text. The
        // anchors at both ends make extra characters fail.
        if (rule == NamingRule::DateTime)
            QVERIFY2(QRegularExpression(QStringLiteral("^%1$").arg(expected)).match(name).hasMatch(),
                     qPrintable(name));
        else
            QCOMPARE(name, expected);
        // Holds for each row whatever its expected value: a name must not be able to lead out of
        // its folder.
        QVERIFY(!name.contains(QLatin1Char('/')));
        QVERIFY(!name.contains(QLatin1String("..")));
    }

    void formatTable_data()
    {
        QTest::addColumn<OutputFormat>("format");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<QByteArray>("writer");
        QTest::newRow("jpeg") << OutputFormat::Jpeg << ".jpg" << QByteArray("JPG");
        QTest::newRow("png") << OutputFormat::Png << ".png" << QByteArray("PNG");
        QTest::newRow("bmp") << OutputFormat::Bmp << ".bmp" << QByteArray("BMP");
        QTest::newRow("tiff") << OutputFormat::Tiff << ".tif" << QByteArray("TIFF");
        // An unknown format must fall back to JPEG in both lookups together. If only one did, a
        // file could carry an extension that contradicts its contents.
        QTest::newRow("other") << static_cast<OutputFormat>(42) << ".jpg" << QByteArray("JPG");
    }

    void formatTable()
    {
        QFETCH(OutputFormat, format);
        QFETCH(QString, extension);
        QFETCH(QByteArray, writer);
        QCOMPARE(OutputService::getExtension(format), extension);
        QCOMPARE(OutputService::writerFormat(format), writer);
    }

    void filePathAvoidsClashes()
    {
        QTemporaryDir dir;
        OutputService service(nullptr);
        const QString first = service.generateFilePath(dir.path(), NamingRule::Serial, OutputFormat::Png,
                                                       QStringLiteral("IMG"), 1);
        QCOMPARE(first, QDir(dir.path()).absoluteFilePath(QStringLiteral("IMG_001.png")));
        // Generating the path reserved it. Without this release the next call would avoid the name
        // because of the reservation, and the test would no longer show that the existing file
        // causes the suffix.
        service.releaseFilePath(first);

        touch(first);
        QCOMPARE(service.generateFilePath(dir.path(), NamingRule::Serial, OutputFormat::Png,
                                          QStringLiteral("IMG"), 1),
                 dir.filePath(QStringLiteral("IMG_001_1.png")));

        // A folder of the same name is a clash too.
        QDir(dir.path()).mkdir(QStringLiteral("Scan.jpg"));
        QCOMPARE(service.generateFilePath(dir.path(), NamingRule::PrefixOnly, OutputFormat::Jpeg,
                                          QStringLiteral("Scan"), 1),
                 dir.filePath(QStringLiteral("Scan_1.jpg")));

        // The stored prefix may hold a path: the file still lands in the folder.
        const QString escaped = service.generateFilePath(dir.path(), NamingRule::PrefixOnly, OutputFormat::Bmp,
                                                         QStringLiteral("../outside"), 1);
        // The prefix is cleaned before it is joined to the folder, so the comparison is on the
        // parent folder alone; the exact cleaned name is covered by the filename rows.
        QCOMPARE(QFileInfo(escaped).absolutePath(), QFileInfo(dir.path()).absoluteFilePath());
    }

    void filePathDefaultFolder()
    {
        QTemporaryDir dir;
        OutputService service(nullptr);
        service.setDefaultSavePath(dir.path());
        // An empty folder argument selects the default save path set above, and an empty prefix
        // under PrefixOnly yields IMG.
        QCOMPARE(service.generateFilePath(QString(), NamingRule::PrefixOnly, OutputFormat::Tiff,
                                          QString(), 1),
                 dir.filePath(QStringLiteral("IMG.tif")));
    }

    // Occupies IMG.jpg and the suffixes 1 to 999, a thousand files. The search has to go on to
    // 1000; giving up earlier and returning a taken name would let a save overwrite an existing
    // photo.
    void filePathCountsPast999()
    {
        QTemporaryDir dir;
        touch(dir.filePath(QStringLiteral("IMG.jpg")));
        for (int i = 1; i <= 999; ++i)
            touch(dir.filePath(QStringLiteral("IMG_%1.jpg").arg(i)));
        OutputService service(nullptr);
        const QString path = service.generateFilePath(dir.path(), NamingRule::PrefixOnly,
                                                      OutputFormat::Jpeg, QStringLiteral("IMG"), 1);
        QCOMPARE(path, dir.filePath(QStringLiteral("IMG_1000.jpg")));
        QVERIFY(!QFileInfo::exists(path));
    }

    void pathsInFlightAreReserved()
    {
        QTemporaryDir dir;
        OutputService service(nullptr);
        const QImage image = pattern(QSize(8, 8));
        // Two photos in the same second: the second path is chosen before the first is written.
        const QString a = service.generateFilePath(dir.path(), NamingRule::PrefixOnly, OutputFormat::Png,
                                                   QStringLiteral("P"), 1);
        const QString b = service.generateFilePath(dir.path(), NamingRule::PrefixOnly, OutputFormat::Png,
                                                   QStringLiteral("P"), 1);
        // Neither file exists yet, so only the reservation made for the first path can keep the
        // second one apart.
        QVERIFY(a != b);
        QVERIFY(service.saveImage(image, b, OutputFormat::Png, 95));
        // The paths are written in reverse order and with different contents. The flipped picture
        // is not equal to the original, so the two reads below would expose saves that landed in
        // each other's file.
        QVERIFY(service.saveImage(image.mirrored(), a, OutputFormat::Png, 95));
        QCOMPARE(QImage(a).convertToFormat(QImage::Format_RGB32), image.mirrored());
        QCOMPARE(QImage(b).convertToFormat(QImage::Format_RGB32), image);

        // A failed save gives its name back.
        const QString c = service.generateFilePath(dir.path(), NamingRule::PrefixOnly, OutputFormat::Png,
                                                   QStringLiteral("P"), 1);
        // A null image makes the save fail before anything is written. The next request must then
        // return the same name, otherwise failed shots would leave gaps in the numbering.
        QVERIFY(!service.saveImage(QImage(), c, OutputFormat::Png, 95));
        QCOMPARE(service.generateFilePath(dir.path(), NamingRule::PrefixOnly, OutputFormat::Png,
                                          QStringLiteral("P"), 1),
                 c);
    }

    void racingSaves()
    {
        QTemporaryDir dir;
        OutputService service(nullptr);
        const QImage image = pattern(QSize(64, 48));
        constexpr int kSaves = 24;
        QStringList paths;
        for (int i = 0; i < kSaves; ++i)
            paths << service.generateFilePath(dir.path(), NamingRule::DateTime, OutputFormat::Jpeg,
                                              QStringLiteral("IMG"), 1);
        // Paths made within the same second share their date and time, so uniqueness has to come
        // from the clash suffix.
        QCOMPARE(QSet<QString>(paths.begin(), paths.end()).size(), kSaves);

        // Saves run on the pool while the GUI thread keeps handing out paths.
        std::atomic<int> ok{0};
        QList<QFuture<void>> futures;
        // Each task copies its path but refers to the service, image and counter on this stack
        // frame. The futures must therefore be waited for before the function can return, and no
        // check that returns early may come before that wait.
        for (const QString& path : paths)
            futures << QtConcurrent::run([&, path] {
                if (service.saveImage(image, path, OutputFormat::Jpeg, 95))
                    ++ok;
            });
        QStringList later;
        // While this loop runs, an earlier path may be still reserved, half written or finished.
        // It has to count as taken in each of these states, including the moment when the
        // reservation gives way to the file.
        for (int i = 0; i < kSaves; ++i)
            later << service.generateFilePath(dir.path(), NamingRule::DateTime, OutputFormat::Jpeg,
                                              QStringLiteral("IMG"), 1);
        for (auto& f : futures)
            f.waitForFinished();
        QCOMPARE(ok.load(), kSaves);
        for (const QString& path : later)
            QVERIFY2(!paths.contains(path), qPrintable(path));
        QCOMPARE(QSet<QString>(later.begin(), later.end()).size(), kSaves);
        // The later paths were reserved but not saved, so the folder holds 24 files, not 48. A
        // larger count would mean that reserving a name creates a file or that a save left one
        // behind.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), kSaves);
    }

    void nextSerial_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<NamingRule>("rule");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<int>("expected");

        QTest::newRow("empty folder") << QStringList() << NamingRule::Serial << "IMG" << 1;
        // The answer is the highest matching serial plus one, whatever the extension: 010 gives
        // 11. The lower-case img_050 does not count because the prefix match is case-sensitive,
        // and IMG_abc has no number.
        QTest::newRow("mixed")
            << QStringList{"IMG_009.jpg", "IMG_010.png", "IMG_010_1.png", "img_050.jpg", "IMG_abc.jpg"}
            << NamingRule::Serial << "IMG" << 11;
        // The plus sign must be taken literally. Read as a regular expression, a+b would match
        // aab_090 and give 91. The match must also start at the beginning of the name, or xa+b_070
        // would give 71.
        QTest::newRow("regex prefix")
            << QStringList{"a+b_004.jpg", "aab_090.jpg", "ab_080.jpg", "xa+b_070.jpg"}
            << NamingRule::Serial << "a+b" << 5;
        QTest::newRow("empty prefix") << QStringList{"007.jpg", "IMG_020.jpg", "3.png"}
                                      << NamingRule::Serial << "" << 8;
        QTest::newRow("datetime ignores folder") << QStringList{"IMG_009.jpg"} << NamingRule::DateTime
                                                 << "IMG" << 1;
        QTest::newRow("prefix only") << QStringList{"IMG_009.jpg"} << NamingRule::PrefixOnly << "IMG" << 1;
        // A serial is usable only if its successor fits in an int. 2147483647 fits itself but
        // adding one would overflow, so it is skipped like the two larger numbers, and 12 leads to
        // 13. The row below shows the last usable value, 2147483646.
        QTest::newRow("huge numbers skipped")
            << QStringList{"IMG_012.jpg", "IMG_99999999999999999999999.jpg", "IMG_2147483648.jpg",
                           "IMG_2147483647.jpg"}
            << NamingRule::Serial << "IMG" << 13;
        QTest::newRow("largest int") << QStringList{"IMG_2147483646.jpg"} << NamingRule::Serial << "IMG"
                                     << INT_MAX;
        // The prefix is cleaned here as it is for new names. Searching for the raw a/b would miss
        // a_b_004 and start again at 1.
        QTest::newRow("cleaned prefix") << QStringList{"a_b_004.jpg", "b_009.jpg"} << NamingRule::Serial
                                        << "a/b" << 5;
        // The trailing slash tells the test to create a folder. Folders do not advance the serial,
        // although generateFilePath does treat one as a clash.
        QTest::newRow("folders") << QStringList{"IMG_040.jpg/"}
                                            << NamingRule::Serial << "IMG" << 1;
    }

    void nextSerial()
    {
        QFETCH(QStringList, files);
        QFETCH(NamingRule, rule);
        QFETCH(QString, prefix);
        QFETCH(int, expected);
        QTemporaryDir dir;
        for (const QString& name : files) {
            if (name.endsWith(QLatin1Char('/')))
                QVERIFY(QDir(dir.path()).mkdir(name.chopped(1)));
            else
                touch(dir.filePath(name));
        }
        QCOMPARE(OutputService::detectNextSerial(dir.path(), rule, prefix), expected);
    }

    void nextSerialMissingFolder()
    {
        // An empty path and a folder that does not exist both start the count at 1 instead of
        // reporting an error, so a first session needs no special case.
        QCOMPARE(OutputService::detectNextSerial(QString(), NamingRule::Serial, QStringLiteral("IMG")), 1);
        QCOMPARE(OutputService::detectNextSerial(QStringLiteral("/nonexistent/folder/x"),
                                                 NamingRule::Serial, QStringLiteral("IMG")),
                 1);
    }

    void formats_data()
    {
        QTest::addColumn<OutputFormat>("format");
        QTest::addColumn<QByteArray>("magic");
        QTest::addColumn<bool>("lossless");
        // The lengths are given explicitly so that the bytes are taken as they stand. For the TIFF
        // row this is essential: its last byte is zero, and a plain string constructor would stop
        // before it.
        QTest::newRow("jpeg") << OutputFormat::Jpeg << QByteArray("\xFF\xD8\xFF", 3) << false;
        QTest::newRow("png") << OutputFormat::Png << QByteArray("\x89PNG\r\n\x1a\n", 8) << true;
        QTest::newRow("bmp") << OutputFormat::Bmp << QByteArray("BM") << true;
        QTest::newRow("tiff") << OutputFormat::Tiff << QByteArray("II*\0", 4) << true;
    }

    void formats()
    {
        QFETCH(OutputFormat, format);
        QFETCH(QByteArray, magic);
        QFETCH(bool, lossless);
        QTemporaryDir dir;
        OutputService service(nullptr);
        QSignalSpy saved(&service, &OutputService::imageSaved);
        QSignalSpy failed(&service, &OutputService::saveError);
        const QImage image = pattern(QSize(97, 61));
        // The two nested folders do not exist, so saveImage has to create them. The path was not
        // handed out by generateFilePath either, which shows that saving does not depend on a
        // reservation.
        const QString path = dir.filePath(QStringLiteral("nested/deeper/out") + OutputService::getExtension(format));
        QVERIFY(service.saveImage(image, path, format, 95));
        QCOMPARE(saved.count(), 1);
        QCOMPARE(saved.at(0).at(0).toString(), path);
        QCOMPARE(failed.count(), 0);

        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.read(magic.size()), magic);
        file.close();

        const QImage back(path);
        QCOMPARE(back.size(), image.size());
        if (lossless) {
            QCOMPARE(back.convertToFormat(QImage::Format_RGB32), image);
        } else {
            // JPEG changes pixel values, so one pixel is compared with a margin of 24 per channel.
            // The 8 by 8 block around it, x 40 to 47 and y 24 to 31, contains no wrap of the
            // pattern: red runs from 24 to 73 and green from 120 to 155. A pixel beside a wrap
            // would be a much harsher sample.
            const QRgb a = back.pixel(40, 30), b = image.pixel(40, 30);
            QVERIFY(qAbs(qRed(a) - qRed(b)) < 24 && qAbs(qGreen(a) - qGreen(b)) < 24
                    && qAbs(qBlue(a) - qBlue(b)) < 24);
        }
        // Nothing but the file itself is left in its folder.
        QCOMPARE(QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QFileInfo(path).fileName()});
    }

    void qualityReachesWriter_data()
    {
        QTest::addColumn<OutputFormat>("format");
        QTest::newRow("jpeg") << OutputFormat::Jpeg;
        QTest::newRow("png") << OutputFormat::Png;
    }

    // For PNG the quality setting changes the compression and not the pixels, so the test asks for
    // different sizes without saying which is larger. The file names have no extension, so the
    // format argument must choose the writer.
    void qualityReachesWriter()
    {
        QFETCH(OutputFormat, format);
        QTemporaryDir dir;
        OutputService service(nullptr);
        const QImage image = pattern(QSize(200, 150));
        const QString low = dir.filePath(QStringLiteral("low"));
        const QString high = dir.filePath(QStringLiteral("high"));
        QVERIFY(service.saveImage(image, low, format, 5));
        QVERIFY(service.saveImage(image, high, format, 95));
        QVERIFY(QFileInfo(low).size() != QFileInfo(high).size());
    }

    void saveFailures()
    {
        QTemporaryDir dir;
        OutputService service(nullptr);
        QSignalSpy saved(&service, &OutputService::imageSaved);
        QSignalSpy failed(&service, &OutputService::saveError);
        const QImage image = pattern(QSize(4, 4));

        QVERIFY(!service.saveImage(QImage(), dir.filePath(QStringLiteral("a.png")), OutputFormat::Png, 95));
        QVERIFY(!service.saveImage(image, QString(), OutputFormat::Png, 95));
        QCOMPARE(failed.count(), 2);
        // An invalid image or path is reported through the signal as well as the return value, so
        // callers on another thread can learn of it.
        QCOMPARE(failed.at(0).at(0).toString(), QStringLiteral("图像或保存路径无效"));

        const QString blocker = dir.filePath(QStringLiteral("blocker"));
        touch(blocker);
        // A plain file stands where a folder is needed, so creating blocker/sub fails. The message
        // names the folder that could not be made, not the image.
        QVERIFY(!service.saveImage(image, blocker + QStringLiteral("/sub/a.png"), OutputFormat::Png, 95));
        QCOMPARE(failed.last().at(0).toString(), QStringLiteral("无法创建目录: %1").arg(blocker + "/sub"));

        // A folder standing at the path cannot be written over.
        const QString folder = dir.filePath(QStringLiteral("taken.png"));
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("taken.png")));
        QVERIFY(!service.saveImage(image, folder, OutputFormat::Png, 95));
        QCOMPARE(failed.last().at(0).toString(), QStringLiteral("写入文件时出错"));
        QCOMPARE(failed.count(), 4);
        QCOMPARE(saved.count(), 0);
        // Hidden files are listed too, because a temporary file left by a failed save could have a
        // dotted name. The folder taken.png is not listed, as the filter asks for files.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"blocker"});
    }

    // A prefix longer than a file name may be is cut, at a whole character, so that every name
    // built on it fits in 255 bytes; the photos then save.
    void longPrefixFitsTheName_data()
    {
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<NamingRule>("rule");
        QTest::newRow("300 ASCII bytes, serial") << QString(300, QLatin1Char('p')) << NamingRule::Serial;
        QTest::newRow("300 ASCII bytes, date") << QString(300, QLatin1Char('p')) << NamingRule::DateTime;
        QTest::newRow("100 Chinese characters (300 bytes)") << QString(100, QChar(0x6587)) << NamingRule::Serial;
        // Each letter is one byte for e and two for its combining accent. Within 200 bytes 66
        // pairs fit, using 198; a 67th e would fit as byte 199, but its accent would not, so the
        // cut must step back to the whole pair.
        QTest::newRow("letters with accents (3 bytes each)") << QString("e\u0301").repeated(100) << NamingRule::Serial;
        QTest::newRow("emoji (4 bytes each)") << QString::fromUtf8("\xF0\x9F\x93\xB7").repeated(75) << NamingRule::PrefixOnly;
    }
    void longPrefixFitsTheName()
    {
        QFETCH(QString, prefix);
        QFETCH(NamingRule, rule);
        QTemporaryDir dir;
        OutputService service(nullptr);
        const QString fitted = OutputService::fileNamePrefix(prefix);
        QVERIFY(!fitted.isEmpty() && prefix.startsWith(fitted));
        // The room kept below 255 bytes is for what follows the prefix. With the serial used here
        // that is 10 bytes for the underscore and digits, 2 for a clash suffix such as _1 and 4
        // for the extension: 200 + 16 = 216.
        QVERIFY(fitted.toUtf8().size() <= 200);
        QCOMPARE(QString::fromUtf8(fitted.toUtf8()), fitted); // no half character
        QVERIFY(!fitted.endsWith(QChar(u'e')) || !prefix.contains(QChar(0x0301))); // no mark cut off its letter

        QStringList names;
        // JPEG comes twice on purpose. Under the serial and prefix rules the third path meets the
        // first file and needs a clash suffix, so the longest form of the name is tested as well.
        for (OutputFormat format : {OutputFormat::Jpeg, OutputFormat::Tiff, OutputFormat::Jpeg}) {
            const QString path = service.generateFilePath(dir.path(), rule, format, prefix, 123456789);
            QVERIFY2(QFileInfo(path).fileName().toUtf8().size() <= 255, qPrintable(path));
            QVERIFY2(service.saveImage(pattern(QSize(8, 8)), path, format, 90), qPrintable(path));
            names << QFileInfo(path).fileName();
        }
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 3);
        for (const QString& name : names)
            QVERIFY(name.startsWith(fitted));
    }

    // A photo on a full disk (or one that refuses writing) is never reported saved, leaves no
    // file behind, and says why, in the log and for the user.
    void writeFailuresSayWhy_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("room"); // bytes left on the small disk; below 0: the photo's size less that
        QTest::addColumn<QString>("why");
        QTest::addColumn<QString>("logged");
        QTest::newRow("small disk, no room") << "tmpfs" << 0 << "磁盘已满" << "No space left on device";
        QTest::newRow("small disk, room for a part") << "tmpfs" << 8192 << "磁盘已满" << "No space left on device";
        // The last block stays in a save file's buffer until commit, where its failure was lost.
        QTest::newRow("small disk, room for all but the last block")
            << "tmpfs" << -6000 << "磁盘已满" << "No space left on device";
        QTest::newRow("write seam, disk full") << "full" << 0 << "磁盘已满" << "No space left on device";
        QTest::newRow("write seam, permission denied") << "denied" << 0 << "没有写入权限" << "Permission denied";
    }
    void writeFailuresSayWhy()
    {
        QFETCH(QString, how);
        QFETCH(int, room);
        QFETCH(QString, why);
        QFETCH(QString, logged);
        // Noise does not compress: the picture is larger than the room left.
        QImage noise(160, 120, QImage::Format_RGB32);
        // A fixed seed gives the same picture on each run. The unsigned arithmetic wraps at 32
        // bits by definition, and the shift keeps the upper 24 bits because the low bits of such a
        // generator repeat quickly.
        quint32 seed = 7;
        for (int y = 0; y < noise.height(); ++y)
            for (int x = 0; x < noise.width(); ++x)
                noise.setPixel(x, y, (seed = seed * 1664525u + 1013904223u) >> 8);
        QByteArray encoded;
        QBuffer buffer(&encoded);
        // Encodes with the same format and quality as the save further down, so the size is a
        // measure of what that save will write.
        QVERIFY(buffer.open(QIODevice::WriteOnly) && noise.save(&buffer, "PNG", 95));
        // A negative room is relative to the encoded size. If the picture took 58000 bytes, -6000
        // would leave 52000: most of it fits and the end does not.
        if (room < 0)
            room += int(encoded.size());

        QTemporaryDir dir;
        // Declared after dir so that it is destroyed first, before the temporary folder it was set
        // up on is removed.
        std::unique_ptr<rztest::SmallDisk> disk;
        if (how == "tmpfs") {
            disk = std::make_unique<rztest::SmallDisk>(dir.path(), 512 * 1024);
            // Mounting can be refused by the environment, so those rows are skipped with the
            // reason; the rows using the write hook still run.
            if (!disk->mounted())
                QSKIP(qPrintable(disk->why()));
            QVERIFY(disk->fillLeaving(room));
        } else if (how == "full") {
            CheckedFileSave::setWriteFunctionForTesting(&rztest::diskFullWrite);
        } else {
            // Imitates the system's write call: set errno, then return -1. The lambda captures
            // nothing, which lets it convert to a plain function pointer.
            CheckedFileSave::setWriteFunctionForTesting([](int, const void*, size_t) -> ssize_t {
                errno = EACCES;
                return -1;
            });
        }
        OutputService service(nullptr);
        QSignalSpy saved(&service, &OutputService::imageSaved);
        QSignalSpy failed(&service, &OutputService::saveError);
        const QString path = service.generateFilePath(dir.path(), NamingRule::Serial, OutputFormat::Png, "IMG", 1);
        // Has to be registered before the save. Qt Test also fails the slot if the message does
        // not arrive, so this doubles as the check that the log names the file and the system's
        // reason.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Could not save image .*IMG_001\\.png.*" + logged));
        const bool ok = service.saveImage(noise, path, OutputFormat::Png, 95);
        // Restored before the first check, since a failing QVERIFY2 returns at once and would
        // leave the failing writer in place for the tests that follow.
        CheckedFileSave::setWriteFunctionForTesting(nullptr);
        QVERIFY2(!ok, "reported saved");
        QCOMPARE(failed.count(), 1);
        QCOMPARE(failed.at(0).at(0).toString(), why);
        QCOMPARE(saved.count(), 0);
        QStringList left = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
        // The filler file belongs to the small disk, not to the save. Whatever remains after
        // removing it is a leftover of the failed write.
        left.removeAll("filler");
        QCOMPARE(left, QStringList());
        // With room again, the same name saves whole.
        if (disk)
            QVERIFY(disk->emptyFiller());
        QVERIFY(service.saveImage(noise, path, OutputFormat::Png, 95));
        QCOMPARE(QImage(path).convertToFormat(QImage::Format_RGB32), noise);
    }

    void virtualScale_data()
    {
        QTest::addColumn<QSize>("image");
        QTest::addColumn<QSize>("target");
        QTest::addColumn<QSize>("real");
        QTest::addColumn<QSize>("expected");

        QTest::newRow("unset") << QSize(1280, 720) << QSize(-1, -1) << QSize(-1, -1) << QSize(1280, 720);
        QTest::newRow("upscale") << QSize(1280, 720) << QSize(1920, 1080) << QSize(1280, 720) << QSize(1920, 1080);
        QTest::newRow("downscale") << QSize(1920, 1080) << QSize(1280, 720) << QSize(1920, 1080) << QSize(1280, 720);
        // Scaling applies to frames close to the real camera size. A 1000 by 700 crop is far from
        // 1280 by 720 and keeps its own size.
        QTest::newRow("document crop") << QSize(1000, 700) << QSize(1920, 1080) << QSize(1280, 720) << QSize(1000, 700);
        QTest::newRow("within 2%") << QSize(1280, 720) << QSize(1300, 730) << QSize(1280, 720) << QSize(1280, 720);
        QTest::newRow("same") << QSize(640, 480) << QSize(640, 480) << QSize(640, 480) << QSize(640, 480);
        // The factor comes from target and real size, not from the frame: 1920 / 1280 = 1.5, so
        // 1284 by 722 becomes 1926 by 1083 instead of being forced to the target.
        QTest::newRow("near real size") << QSize(1284, 722) << QSize(1920, 1080) << QSize(1280, 720) << QSize(1926, 1083);
        // When the two ratios differ, the smaller one is used for both sides. Here they are 1.5
        // and 2.0, so the result is 1920 by 1080 and the picture is not stretched.
        QTest::newRow("uniform scale") << QSize(1280, 720) << QSize(1920, 1440) << QSize(1280, 720) << QSize(1920, 1080);
        // The requested resolution is unrotated; a frame turned by 90 degrees is not squeezed.
        QTest::newRow("rotated frame") << QSize(720, 1280) << QSize(1920, 1080) << QSize(720, 1280) << QSize(1080, 1920);
        QTest::newRow("rotated same") << QSize(1080, 1920) << QSize(1920, 1080) << QSize(1080, 1920) << QSize(1080, 1920);
        QTest::newRow("zero target") << QSize(1280, 720) << QSize(0, 1080) << QSize(1280, 720) << QSize(1280, 720);
        // A factor of one third would reduce the height of 1 to nothing, so a side is kept at 1 at
        // the least.
        QTest::newRow("tiny") << QSize(3, 1) << QSize(1, 1) << QSize(3, 1) << QSize(1, 1);
    }

    void virtualScale()
    {
        QFETCH(QSize, image);
        QFETCH(QSize, target);
        QFETCH(QSize, real);
        QFETCH(QSize, expected);
        OutputService service(nullptr);
        service.setVirtualResolution(target, real);
        QImage frame(image, QImage::Format_RGB32);
        frame.fill(Qt::gray);
        QCOMPARE(service.applyVirtualScale(frame).size(), expected);
        // A null image must come back null; no scaling is attempted on it even when a resolution
        // is set.
        QVERIFY(service.applyVirtualScale(QImage()).isNull());
    }

    void savedAtVirtualResolution()
    {
        QTemporaryDir dir;
        OutputService service(nullptr);
        service.setVirtualResolution(QSize(1920, 1080), QSize(1280, 720));
        const QString path = dir.filePath(QStringLiteral("v.bmp"));
        QVERIFY(service.saveImage(pattern(QSize(1280, 720)), path, OutputFormat::Bmp, 95));
        // Shows that saveImage applies the scaling itself. The size is read from the file, so the
        // result does not depend on an image held in memory.
        QCOMPARE(QImageReader(path).size(), QSize(1920, 1080));
    }

    void virtualPairIsConsistent()
    {
        // Two consistent pairs whose mixtures would give sizes neither pair gives.
        OutputService service(nullptr);
        const QImage frame = pattern(QSize(100, 50));
        std::atomic<bool> stop{false};
        std::atomic<int> torn{0};
        // A valid pair is set before the reader starts. With none set the frame would keep its 100
        // by 50 size and be counted as torn.
        service.setVirtualResolution(QSize(200, 100), QSize(100, 50));
        QFuture<void> reader = QtConcurrent::run([&] {
            while (!stop) {
                const QSize s = service.applyVirtualScale(frame).size();
                // The first pair doubles the frame to 200 by 100. The second scales by 300 / 101,
                // about 2.97, giving 297 by 149. Mixing them would give 300 by 150 or about 198 by
                // 99, so a target read with the wrong real size is noticed.
                if (s != QSize(200, 100) && s != QSize(297, 149))
                    ++torn;
            }
        });
        for (int i = 0; i < 20000; ++i) {
            if (i % 2)
                service.setVirtualResolution(QSize(200, 100), QSize(100, 50));
            else
                service.setVirtualResolution(QSize(300, 150), QSize(101, 50));
        }
        // The reader loops until this flag is set and uses locals of this function by reference,
        // so it must be stopped and waited for before the result is checked.
        stop = true;
        reader.waitForFinished();
        QCOMPARE(torn.load(), 0);
    }
};

// The Q_OBJECT class is declared in a source file, so its generated meta-object code is included
// after it, below. Without that include the slots could not be found and the program would not
// link.
RZ_TEST_GUI_MAIN(TestOutputService)
#include "tst_OutputService.moc"
