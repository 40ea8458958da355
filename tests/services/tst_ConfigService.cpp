/*
 * Runs the settings store against real files and checks both what it holds in memory and the bytes
 * it leaves on disk. The usual path is to put a file in place, construct a store, load, change
 * values, save, and read the file back independently of the store. Stores often live in an inner
 * block because their destructor saves too, so what follows the block sees the result of that last
 * write. Full disks and slow writes are imitated through a process-wide write function, a file
 * size limit or a tiny mounted disk, and the first two must be put back before a check can leave
 * the test early.
 */
#include "services/ConfigService.h"
#include "utils/AppPaths.h"
#include "utils/CheckedFileSave.h"

#include "RzSmallDisk.h"
#include "RzTestEnv.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QSemaphore>
#include <QSignalSpy>
#include <QtTest/QtTest>

#include <csignal>
#include <unistd.h>
#include <sys/resource.h>

namespace {

// Closing happens when the QFile goes out of scope, so the bytes are on disk by the time a store
// is constructed. A QVERIFY that fails in here marks the test failed but returns only from this
// helper, and the caller carries on.
void writeSettingsFile(const QByteArray& text)
{
    QDir().mkpath(AppPaths::configPath());
    QFile file(AppPaths::configFile());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
}

// A file that cannot be opened and an empty file both come back as an empty array.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Anything that does not parse as an object gives an empty object, whose values read as 0 or an
// empty string. Comparing config_version with 1 therefore also proves that the file is readable
// JSON.
QJsonObject readSettingsFile()
{
    return QJsonDocument::fromJson(readFile(AppPaths::configFile())).object();
}

} // namespace

class TestConfigService : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and again before each data row, so a
    // settings.json, .bad or .new from one row does not reach the next.
    void init()
    {
        QDir(AppPaths::rootPath()).removeRecursively();
    }

    void constructorCreatesTheFolderAndNamesTheFile()
    {
        // The expected message has to be announced before the constructor logs it. The quotes are
        // part of the text, and a message that never arrives fails the test.
        QTest::ignoreMessage(QtInfoMsg, qPrintable("Config file: \"" + AppPaths::configFile() + "\""));
        ConfigService config;
        QVERIFY(QFileInfo(AppPaths::configPath()).isDir());
    }

    void missingFileGivesDefaultsWithVersion()
    {
        ConfigService config;
        // A file that does not exist makes load() return false, yet the version is filled in as 1.
        // A damaged file also returns false but leaves the version at 0.
        QVERIFY(!config.load());
        QCOMPARE(config.configVersion(), 1);
        QCOMPARE(config.value("UI/Theme", "system").toString(), QString("system"));
        QVERIFY(!QFile::exists(AppPaths::configFile() + ".bad"));
    }

    // The null, number and string rows are valid JSON by the standard, but QJsonDocument takes
    // only an object or an array at the top level, so they are handled like broken text.
    void damagedFileIsKeptAsideAndDefaultsUsed_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("truncated") << QByteArray("{\"UI\": {\"Theme\": \"da");
        QTest::newRow("null") << QByteArray("null");
        QTest::newRow("number") << QByteArray("42");
        QTest::newRow("string") << QByteArray("\"dark\"");
        QTest::newRow("garbage") << QByteArray("\x01\x02 not json");
    }
    void damagedFileIsKeptAsideAndDefaultsUsed()
    {
        QFETCH(QByteArray, text);
        writeSettingsFile(text);
        QFile::remove(AppPaths::configFile() + ".bad");
        {
            // The inner block ends the store's life before the file is read again, which separates
            // what load() does from what the destructor writes.
            ConfigService config;
            // Both warnings are required, the parse error and the notice about the kept copy,
            // because an announced message that does not come counts as a failure.
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Config parse error: "));
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Damaged config kept as "));
            QVERIFY(!config.load());
            QCOMPARE(config.configVersion(), 0); // empty settings, not even the version
            QCOMPARE(config.value("UI/Theme", "system").toString(), QString("system"));
            QCOMPARE(readFile(AppPaths::configFile()), text); // load leaves the file alone
            // The damaged text is now in both places: it is copied aside, not moved, and stays
            // under its own name until something is saved.
            QCOMPARE(readFile(AppPaths::configFile() + ".bad"), text);
        }
        // The store's destructor replaced the damaged file with a readable one.
        QCOMPARE(readSettingsFile().value("config_version").toInt(), 1);
        // The closing save replaced settings.json only; the copy still holds the damaged bytes.
        QCOMPARE(readFile(AppPaths::configFile() + ".bad"), text);
    }

    // An array parses without error, so load() returns true and the version becomes 1, but a list
    // holds no settings. Because the next save writes an object over it, the original bytes are
    // copied to .bad first.
    void topLevelArrayIsAcceptedAsEmptyAndKeptAside()
    {
        writeSettingsFile("[1, 2, 3]");
        {
            ConfigService config;
            QVERIFY(config.load());
            QCOMPARE(config.configVersion(), 1);
            QCOMPARE(readFile(AppPaths::configFile() + ".bad"), QByteArray("[1, 2, 3]"));
        }
        QCOMPARE(readSettingsFile().value("config_version").toInt(), 1);
        QCOMPARE(readFile(AppPaths::configFile() + ".bad"), QByteArray("[1, 2, 3]"));
    }

    // A settings file that is there but cannot be read is moved aside before the exit save
    // writes defaults in its place.
    void unreadableFileIsMovedAsideBeforeSaving_data()
    {
        QTest::addColumn<QString>("kind");
        // The first row takes away the read permission; the second makes a link that points to
        // itself, which the system refuses to follow.
        QTest::newRow("no read permission") << "mode";
        QTest::newRow("link that loops") << "loop";
    }
    void unreadableFileIsMovedAsideBeforeSaving()
    {
        QFETCH(QString, kind);
        const QString path = AppPaths::configFile();
        if (kind == "mode") {
            // Permission bits do not stop root from reading, so the file would simply load and the
            // case could not be set up.
            if (::geteuid() == 0)
                QSKIP("root reads any file");
            writeSettingsFile("{\"UI\": {\"Theme\": \"dark\"}}");
            QVERIFY(QFile::setPermissions(path, QFile::WriteOwner));
        } else {
            QDir().mkpath(AppPaths::configPath());
            QVERIFY(QFile::link(path, path));
        }
        {
            ConfigService config;
            QVERIFY(!config.load());
            // The version is 1 here, as with a file that does not exist, and not 0 as after a
            // parse error.
            QCOMPARE(config.configVersion(), 1);
        }
        const QFileInfo aside(path + ".bad");
        // exists() follows links and would say no for a link whose target cannot be reached, so
        // isSymLink() is asked as well.
        QVERIFY(aside.exists() || aside.isSymLink());
        // The link itself was moved, not replaced by a copy of its content: under its new name it
        // still points to settings.json.
        if (kind == "loop")
            QCOMPARE(aside.symLinkTarget(), QFileInfo(path).absoluteFilePath());
        QCOMPARE(readSettingsFile().value("config_version").toInt(), 1);
    }

    void storedVersionIsKept()
    {
        // The default version 1 is used only when the file brings none; a stored 3 survives
        // loading.
        writeSettingsFile(R"({"config_version": 3, "UI": {"Theme": "dark"}})");
        ConfigService config;
        QVERIFY(config.load());
        QCOMPARE(config.configVersion(), 3);
        QCOMPARE(config.value("UI/Theme").toString(), QString("dark"));
    }

    void saveWritesIndentedJsonWithVersion()
    {
        {
            ConfigService config;
            config.setValue("UI/Theme", "light");
            // saveNow() writes before it returns and reports the outcome, so the file can be read
            // straight away.
            QVERIFY(config.saveNow());
            const QByteArray text = readFile(AppPaths::configFile());
            // Pins the indented layout: four spaces for a group and eight for a name inside it.
            QVERIFY(text.contains("\n    \"UI\": {\n        \"Theme\": \"light\"\n    }"));
            // load() was not called in this test, and the version still reaches the file.
            QCOMPARE(readSettingsFile().value("config_version").toInt(), 1);
            // The exact listing also shows that no temporary file stays beside settings.json after
            // a save.
            QCOMPARE(QDir(AppPaths::configPath()).entryList(QDir::Files), QStringList{"settings.json"});
            // Set after the last explicit save, so the value 3 can reach the disk only through the
            // destructor.
            config.setValue("System/language", 3);
        }
        // Destruction writes once more.
        QCOMPARE(readSettingsFile().value("System").toObject().value("language").toInt(), 3);
        ConfigService again;
        QVERIFY(again.load());
        QCOMPARE(again.value("UI/Theme").toString(), QString("light"));
    }

    void failedSaveReportsFailureAndLeavesNoFile()
    {
        ConfigService config;
        // A folder where the settings file should be: nothing can be written there.
        QVERIFY(QDir().mkpath(AppPaths::configFile()));
        config.setValue("UI/Theme", "dark");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Cannot save config: "));
        // The folder at the file's path must survive the failed save and stay empty, which the
        // next two checks confirm.
        QVERIFY(!config.saveNow());
        QVERIFY(QFileInfo(AppPaths::configFile()).isDir());
        QVERIFY(QDir(AppPaths::configFile()).isEmpty());
        // The settings stay in memory, and the next save tries again.
        QVERIFY(QDir(AppPaths::configFile()).removeRecursively());
        // Nothing was changed since the failure, so this succeeds only if the store still holds
        // the unsaved value and writes it without a new setValue().
        QVERIFY(config.saveNow());
        QCOMPARE(readSettingsFile().value("UI").toObject().value("Theme").toString(), QString("dark"));
    }

    void fullDiskKeepsThePreviousFileWhole()
    {
        writeSettingsFile(R"({"config_version": 1, "UI": {"Theme": "dark"}})");
        const QByteArray before = readFile(AppPaths::configFile());
        ConfigService config;
        QVERIFY(config.load());
        // The note alone is 65536 characters, sixteen times the 4096-byte limit set below, so the
        // new file cannot fit under it.
        config.setValue("UI/Note", QString(64 * 1024, QLatin1Char('n')));

        // A file size limit makes every write past 4 KiB fail, as a full disk would.
        rlimit saved{};
        QCOMPARE(::getrlimit(RLIMIT_FSIZE, &saved), 0);
        // By default SIGXFSZ ends the process when a write passes the limit. Ignored, it lets
        // write() return an error that the store can report.
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = saved;
        // Only the soft limit is lowered. The hard limit stays, so an ordinary user may raise the
        // soft one again afterwards.
        small.rlim_cur = 4096;
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &small), 0);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Cannot save config: "));
        // The result is kept and checked later: a QVERIFY failing here would return with the limit
        // and the ignored signal still in force for the tests that follow.
        const bool saved1 = config.saveNow();
        ::setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, oldHandler);

        QVERIFY(!saved1);
        // The old file is intact byte for byte, and the listing below shows that no half-written
        // file remains next to it.
        QCOMPARE(readFile(AppPaths::configFile()), before);
        QCOMPARE(QDir(AppPaths::configPath()).entryList(QDir::Files), QStringList{"settings.json"});
        QVERIFY(config.saveNow()); // and the next save, with room again, succeeds
        QVERIFY(readFile(AppPaths::configFile()).size() > 64 * 1024);
    }

    // The stored file cannot be kept aside (no room for the copy): it stays
    // as it was, every save goes to settings.json.new, and the next start reads that first and
    // tries again; once keeping aside works, settings.json holds the settings again.
    void storedFileThatCannotBeKeptAsideStaysAndSavesGoBeside_data()
    {
        // The loads column is what load() returns at the first start: false for the truncated
        // object, true for the list, which parses but holds no settings.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("loads");
        QTest::newRow("damaged") << "damaged" << false;
        QTest::newRow("list") << "list" << true;
    }
    void storedFileThatCannotBeKeptAsideStaysAndSavesGoBeside()
    {
        QFETCH(QString, kind);
        QFETCH(bool, loads);
        const QString stored = AppPaths::configFile();
        const QString aside = stored + ".bad";
        const QString beside = stored + ".new";
        const QByteArray text = kind == "list" ? QByteArray("[1, 2]") : QByteArray("{\"UI\": {\"Theme\": \"da");
        writeSettingsFile(text);
        // Reads the file anew at each call, so it can be asked again after every save and every
        // store's end.
        const auto storedIsUntouched = [&] { return readFile(stored) == text; };
        // The copy kept aside cannot be written while the store loads.
        const auto loadWithoutRoom = [](ConfigService& config) {
            // The write function is shared by the whole process, so it is replaced only around
            // load() and reset with nullptr at once; the saves further down need working writes.
            CheckedFileSave::setWriteFunctionForTesting(&rztest::diskFullWrite);
            const bool loaded = config.load();
            CheckedFileSave::setWriteFunctionForTesting(nullptr);
            return loaded;
        };

        {
            ConfigService config;
            QCOMPARE(loadWithoutRoom(config), loads);
            // From here on the store's target is settings.json.new. Writing to settings.json would
            // destroy the only copy of the text that could not be kept aside.
            QVERIFY(config.savesBesideStoredFile());
            QCOMPARE(config.savePath(), beside);
            config.setValue("UI/Theme", "dark");
            QVERIFY(config.saveNow());
            QVERIFY(storedIsUntouched());
            QCOMPARE(QJsonDocument::fromJson(readFile(beside)).object().value("UI").toObject().value("Theme").toString(),
                     QString("dark"));
            // Left for the destructor to write, which shows that the closing save also goes beside
            // the stored file.
            config.setValue("System/language", 4);
        }
        QVERIFY(storedIsUntouched());
        QCOMPARE(QJsonDocument::fromJson(readFile(beside)).object().value("System").toObject().value("language").toInt(),
                 4);

        // The next start reads what was saved beside; keeping aside still fails.
        {
            ConfigService config;
            // True for both kinds now, since the settings come from the .new file. The stored text
            // is still there and still cannot be copied, so saving beside goes on.
            QVERIFY(loadWithoutRoom(config));
            QCOMPARE(config.value("UI/Theme").toString(), QString("dark"));
            QVERIFY(config.savesBesideStoredFile());
            config.setValue("UI/Theme", "light");
        }
        QVERIFY(storedIsUntouched());

        // Once the stored file can be kept aside, it is, and settings.json is written again.
        {
            // Loaded with ordinary writes this time, so the copy aside succeeds. The theme comes
            // from the second run and the language from the first, both carried over in the .new
            // file.
            ConfigService config;
            QVERIFY(config.load());
            QVERIFY(!config.savesBesideStoredFile());
            QCOMPARE(config.value("UI/Theme").toString(), QString("light"));
            QCOMPARE(config.value("System/language").toInt(), 4);
            QVERIFY(config.saveNow());
        }
        QCOMPARE(readFile(aside), text);
        QCOMPARE(readSettingsFile().value("UI").toObject().value("Theme").toString(), QString("light"));
        // The .new file has to be gone: a start reads it before settings.json, so a leftover would
        // hide later settings.
        QVERIFY(!QFileInfo::exists(beside));
    }

    // Qt's save file buffers a small write until commit, and a flush that fails there (a full
    // disk) still commits: the settings file must stay whole instead.
    void smallSaveOnAFullDiskKeepsThePreviousFile()
    {
        writeSettingsFile(R"({"config_version": 1, "UI": {"Theme": "dark"}})");
        const QByteArray before = readFile(AppPaths::configFile());
        // The config folder becomes a 64 KiB tmpfs holding the settings file and a filler.
        rztest::SmallDisk disk(AppPaths::configPath(), 64 * 1024);
        // Mounting may not be possible where the tests run; the test is then skipped with the
        // reason given by the helper.
        if (!disk.mounted())
            QSKIP(qPrintable(disk.why()));
        // A mount covers what the folder held before, so the settings file has to be written again
        // on the small disk.
        writeSettingsFile(before);
        QVERIFY(disk.fillLeaving(0));
        QCOMPARE(disk.freeBytes(), qint64(0));
        // Declared after the disk and so destroyed before it: the store's closing save still finds
        // the disk object alive.
        ConfigService config;
        QVERIFY(config.load());
        // The resulting text is tiny, so a buffered writer sees the lack of room only when it
        // flushes. The larger save under the size limit above fails by another path.
        config.setValue("UI/Theme", "light");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Cannot save config: "));
        QVERIFY(!config.saveNow());
        QCOMPARE(readFile(AppPaths::configFile()), before);
        // Only the filler and the old file are listed, so the failed save left no temporary file
        // taking up room.
        QCOMPARE(QDir(AppPaths::configPath()).entryList(QDir::Files), (QStringList{"filler", "settings.json"}));
        // With room again, the same store saves.
        QVERIFY(disk.emptyFiller());
        QVERIFY(config.saveNow());
        QCOMPARE(readSettingsFile().value("UI").toObject().value("Theme").toString(), QString("light"));
    }

    // settings.json is a link. What it leads to is written through only when it was read as
    // settings; anything else (someone's notes, a list, nothing at all) stays as it is, and
    // the first save puts a file of its own in the link's place.
    void linkedSettingsFile_data()
    {
        // The target column is the content of the file the link leads to; a single dash means that
        // no such file is created.
        QTest::addColumn<QByteArray>("target");
        QTest::addColumn<bool>("writtenThrough");
        QTest::newRow("link to notes") << QByteArray("shopping list\nmilk\n") << false;
        QTest::newRow("link to a list") << QByteArray("[1, 2]") << false;
        QTest::newRow("link to an empty file") << QByteArray() << false;
        QTest::newRow("link to nothing") << QByteArray("-") << false;
        QTest::newRow("link to settings") << QByteArray(R"({"config_version": 1, "UI": {"Theme": "dark"}})") << true;
    }
    void linkedSettingsFile()
    {
        QFETCH(QByteArray, target);
        QFETCH(bool, writtenThrough);
        const QString notes = QDir::homePath() + "/notes.txt";
        // The link's target lies directly in the home folder, and the file from an earlier row is
        // removed by hand.
        QFile::remove(notes);
        if (target != "-") {
            QFile file(notes);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(target);
        }
        QDir().mkpath(AppPaths::configPath());
        QVERIFY(QFile::link(notes, AppPaths::configFile()));
        {
            ConfigService config;
            // The result is not checked because it differs by row: broken text gives false, a list
            // gives true.
            config.load();
            config.setValue("UI/Theme", "light");
            QVERIFY(config.saveNow());
            // A second save follows so that both must land in the same place. save() may still be
            // writing when it returns, and the end of the block makes sure the value is on disk.
            config.setValue("System/language", 2);
            config.save();
        }
        // Reading notes.txt directly proves that the target itself was written; reading through
        // settings.json would not tell a link from a file of its own.
        const QJsonObject saved = writtenThrough ? QJsonDocument::fromJson(readFile(notes)).object() : readSettingsFile();
        QCOMPARE(saved.value("UI").toObject().value("Theme").toString(), QString("light"));
        QCOMPARE(saved.value("System").toObject().value("language").toInt(), 2);
        QCOMPARE(QFileInfo(AppPaths::configFile()).isSymLink(), writtenThrough);
        if (!writtenThrough) {
            // For the dangling link, saving must not create the file it names.
            QCOMPARE(QFileInfo::exists(notes), target != "-");
            if (target != "-")
                QCOMPARE(readFile(notes), target);
        }
    }

    // Every damaged file met is kept: the first as settings.json.bad, the next ones numbered.
    void keptAsideCopiesAreNeverDeleted()
    {
        // The first and third texts fail to parse and the second is a list, so both reasons for
        // keeping a file aside share one numbering.
        const QList<QByteArray> damaged{"{\"first\": ", "[\"second\"]", "third"};
        for (const QByteArray& text : damaged) {
            writeSettingsFile(text);
            ConfigService config;
            // Not anchored at the start, so it matches the notice for damaged text as well as the
            // one for a list.
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("config kept as"));
            config.load();
            QVERIFY(config.saveNow());
        }
        const QString aside = AppPaths::configFile() + ".bad";
        QCOMPARE(readFile(aside), damaged.at(0));
        // Numbering starts at 2, so the names run .bad, .bad.2, .bad.3.
        QCOMPARE(readFile(aside + ".2"), damaged.at(1));
        QCOMPARE(readFile(aside + ".3"), damaged.at(2));
    }

    // Saves that cannot be written are announced once in the session; each one is logged.
    void failedSavesAreAnnouncedOnce()
    {
        ConfigService config;
        config.load();
        QVERIFY(QDir().mkpath(AppPaths::configFile())); // the file's place is taken by a folder
        QSignalSpy failed(&config, &ConfigService::saveFailed);
        for (int i = 0; i < 3; ++i) {
            config.setValue("UI/Theme", i);
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Cannot save config: "));
            // Waiting in each round gives every save its own write and its own warning. Without
            // it, saves could overlap and the number of warnings would be uncertain.
            config.save();
            config.waitForSaves();
        }
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Cannot save config: "));
        // A fourth failure, this time through saveNow(), must not be announced again either.
        QVERIFY(!config.saveNow());
        // The writing happens on another thread, so the signal may need the event loop to arrive;
        // this check runs it until the count is 1 or 30 seconds pass.
        QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 1, 30000);
        // The text names the step that failed: new content cannot be renamed over a folder.
        QVERIFY(failed.at(0).at(0).toString().startsWith("rename: "));
        // Delivers whatever is still queued, so that a second announcement would be counted by the
        // next line.
        QCoreApplication::processEvents();
        QCOMPARE(failed.count(), 1);
        // Frees the file's place before the store is destroyed, since the destructor saves once
        // more.
        QVERIFY(QDir(AppPaths::configFile()).removeRecursively());
    }

    // save() hands the writing to another thread: it returns while the write is held up, and the
    // file is written once the write goes on.
    void saveReturnsBeforeTheFileIsWritten()
    {
        // Static, because the lambda below is used without captures and can reach only static
        // objects.
        static QSemaphore entered;
        static QSemaphore release;
        ConfigService config;
        config.load();
        config.setValue("UI/Theme", "held");
        // Reports that the writer has arrived, then holds it until release is signalled, at most
        // 60 seconds, and finally does the real write.
        CheckedFileSave::setWriteFunctionForTesting([](int fd, const void* data, size_t size) -> ssize_t {
            entered.release();
            release.tryAcquire(1, 60000);
            return ::write(fd, data, size);
        });
        config.save();
        // True only if the writer reached the write function and the settings file does not exist
        // at that moment, while save() has already returned.
        const bool returnedFirst = entered.tryAcquire(1, 60000) && !QFileInfo::exists(AppPaths::configFile());
        // Has to come before waitForSaves(), which would otherwise sit waiting for the held writer
        // until its timeout.
        release.release();
        config.waitForSaves();
        // Reset after the write is done and before the first check, so that a failing check cannot
        // leave the holding function in place for later tests.
        CheckedFileSave::setWriteFunctionForTesting(nullptr);
        QVERIFY(returnedFirst);
        QCOMPARE(readSettingsFile().value("UI").toObject().value("Theme").toString(), QString("held"));
    }

    void valueAndSetValue_data()
    {
        QTest::addColumn<QByteArray>("initial");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("group and name") << QByteArray(R"({"UI": {"Theme": "dark"}})") << "UI/Theme" << QVariant("dark");
        // A path that runs into a plain value on the way gives the default, just like a name that
        // is absent or holds null.
        QTest::newRow("group is a string") << QByteArray(R"({"UI": "dark"})") << "UI/Theme" << QVariant("default");
        QTest::newRow("stored null") << QByteArray(R"({"UI": {"Theme": null}})") << "UI/Theme" << QVariant("default");
        QTest::newRow("missing") << QByteArray("{}") << "UI/Theme" << QVariant("default");
        // Keys are matched with their letter case, so ui/theme does not find UI/Theme.
        QTest::newRow("letter case differs") << QByteArray(R"({"UI": {"Theme": "dark"}})") << "ui/theme"
                                             << QVariant("default");
        QTest::newRow("number") << QByteArray(R"({"System": {"language": 5}})") << "System/language" << QVariant(5);
        QTest::newRow("boolean") << QByteArray(R"({"General": {"Sound": false}})") << "General/Sound" << QVariant(false);
        QTest::newRow("top level") << QByteArray(R"({"config_version": 1})") << "config_version" << QVariant(1);
        // The key splits into A, an empty name and B; the empty name is looked up like the others
        // and not skipped.
        QTest::newRow("empty part") << QByteArray(R"({"A": {"": {"B": 1}}})") << "A//B" << QVariant(1);
    }
    void valueAndSetValue()
    {
        QFETCH(QByteArray, initial);
        QFETCH(QString, key);
        QFETCH(QVariant, expected);
        writeSettingsFile(initial);
        ConfigService config;
        QVERIFY(config.load());
        const QVariant actual = config.value(key, "default");
        // Compared as text, because a JSON number may come back in another numeric type than the
        // expected int. The type check below then makes sure that 5 was not turned into "5".
        QCOMPARE(actual.toString(), expected.toString());
        if (expected.typeId() != QMetaType::QString)
            QVERIFY(actual.typeId() != QMetaType::QString);
    }

    void setValueReplacesWhatIsNotAnObject()
    {
        writeSettingsFile(R"({"UI": "dark", "Other": 1})");
        ConfigService config;
        QVERIFY(config.load());
        // UI holds a string, which gives way to an object with the one name. The next call builds
        // the absent levels A and B, and Other must stay 1.
        config.setValue("UI/Theme", "light");
        config.setValue("A/B/C", 7);
        QVERIFY(config.saveNow());
        const QJsonObject saved = readSettingsFile();
        QCOMPARE(saved.value("UI").toObject(), (QJsonObject{{"Theme", "light"}}));
        QCOMPARE(saved.value("A").toObject().value("B").toObject().value("C").toInt(), 7);
        QCOMPARE(saved.value("Other").toInt(), 1);
        QCOMPARE(config.value("A/B/C").toInt(), 7);
    }

    void setValueSignalsOnlyChanges()
    {
        ConfigService config;
        config.load();
        // Attached after load(), so only the calls below are counted: a new value, the same value
        // again, a different one and a new null make three signals.
        QSignalSpy spy(&config, &ConfigService::configChanged);
        config.setValue("UI/Theme", "dark");
        config.setValue("UI/Theme", "dark");
        config.setValue("UI/Theme", "light");
        config.setValue("UI/Extra", QVariant()); // a missing value always differs, even from null
        QCOMPARE(spy.count(), 3);
        QCOMPARE(spy.at(0).at(0).toString(), QString("UI/Theme"));
        QCOMPARE(spy.at(2).at(0).toString(), QString("UI/Extra"));
    }

    void moduleConfig()
    {
        writeSettingsFile(R"({"Modules": "broken"})");
        ConfigService config;
        QVERIFY(config.load());
        // Modules is a string here; reading a module from it gives an empty object, and the first
        // setModuleConfig() replaces it.
        QVERIFY(config.moduleConfig("Whiteboard").isEmpty());

        QSignalSpy spy(&config, &ConfigService::configChanged);
        const QJsonObject whiteboard{{"save_path", "/tmp/a"}, {"output_format", 2}};
        config.setModuleConfig("Whiteboard", whiteboard);
        config.setModuleConfig("Whiteboard", whiteboard); // equal objects still announce
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.at(1).at(0).toString(), QString("Modules/Whiteboard"));
        QCOMPARE(config.moduleConfig("Whiteboard"), whiteboard);
        // A module name is one part, never split.
        config.setModuleConfig("a/b", QJsonObject{{"x", 1}});
        // The slash stays inside the name. value() would split the same text into two levels, as
        // the next line does on purpose for Whiteboard.
        QCOMPARE(config.moduleConfig("a/b").value("x").toInt(), 1);
        QCOMPARE(config.value("Modules/Whiteboard/output_format").toInt(), 2);
    }
};

RZ_TEST_CORE_MAIN(TestConfigService)
#include "tst_ConfigService.moc"
