/*
 * Builds a small application bundle for each test, seals it, and checks what BundleValidation
 * accepts. A seal is a signed JSON file inside the bundle that lists the files, and it comes
 * either from the fixture's sealBundle() or from the Python release tool. The order of steps
 * decides what a case proves: a change made before sealing is covered by the seal and must be
 * caught by another rule, while one made afterwards must be caught as a mismatch with the seal.
 * Some tests run both the validator and the release tool, since the two have to agree on what a
 * bundle may contain.
 */
#include "RzTestEnv.h"
#include "UpdateFixture.h"

#include "services/update/BundleValidation.h"
#include "services/update/UpdateCrypto.h"
#include "services/update/UpdateSettings.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>

#include <chrono>
#include <fcntl.h>
#include <future>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace updatetest;

namespace {

// Runs the release tool's seal command on the bundle; its exit code.
int sealWithReleaseTool(const QString& bundle)
{
    // The identifier and team come from the settings in force, so that a bundle sealed here can
    // also pass validation. The two RZ_ macros must be string literals, as one is joined to a file
    // name at compile time.
    const UpdateSettings& settings = UpdateSettings::current();
    QProcess tool;
    tool.setProcessChannelMode(QProcess::ForwardedChannels);
    tool.start("/usr/bin/python3", {RZ_UPDATE_RELEASE_TOOL, "seal", bundle, "--key",
                                    RZ_UPDATE_TEST_KEYS "/code_seal_test.pem", "--identifier",
                                    settings.bundleIdentifier, "--team", settings.teamIdentifier});
    // A tool that crashes or runs longer than 60 seconds gives -1, which no caller can mistake for
    // success.
    return tool.waitForFinished(60000) && tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1;
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened reads as empty; callers notice when the parsed JSON lacks what
    // they look for.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class tst_BundleValidation : public QObject
{
    Q_OBJECT

    QString m_root;
    // The bundle under test, inside m_root; init() builds it again for every row, so a test may
    // damage it freely.
    QString m_bundle;

private slots:
    void init()
    {
        // Each function and each data row gets a folder of its own, cleared first because an
        // earlier run may have left links, FIFOs or odd modes behind.
        m_root = QDir::homePath() + "/" + QTest::currentTestFunction() + "/" + QTest::currentDataTag();
        QDir(m_root).removeRecursively();
        m_bundle = m_root + "/Applications/ZorviRizadadore.app";
        const UpdateSettings& settings = UpdateSettings::current();
        // Version 2.0.1 is also what the tests ask validateBundle() for, so an untouched, freshly
        // sealed bundle is valid.
        writeInfoPlist(m_bundle, settings.bundleIdentifier, "2.0.1", settings.edition());
        writeFile(m_bundle + "/Contents/MacOS/ZorviRizadadore", "program", 0755);
        writeFile(m_bundle + "/Contents/Resources/data.bin", "resource bytes");
        // The target is relative to the link's own folder, so the alias stays right wherever the
        // bundle lies.
        QVERIFY(QFile::link("data.bin", m_bundle + "/Contents/Resources/alias"));
    }

    void singleChange_data()
    {
        QTest::addColumn<QString>("change");
        // Apart from the untouched bundle, only the trailing space in the version is accepted.
        QTest::addColumn<bool>("valid");
        QTest::newRow("untouched") << "" << true;
        QTest::newRow("one byte changed") << "byte" << false;
        QTest::newRow("file added") << "add" << false;
        QTest::newRow("file removed") << "remove" << false;
        QTest::newRow("exec bit set") << "exec" << false;
        QTest::newRow("link retargeted") << "link" << false;
        QTest::newRow("fifo added") << "fifo" << false;
        QTest::newRow("sealed with another key") << "key" << false;
        QTest::newRow("sealed for another team") << "team" << false;
        QTest::newRow("sealed for another identifier") << "sealid" << false;
        QTest::newRow("seal signature damaged") << "sealbyte" << false;
        QTest::newRow("identifier in other case") << "plistid" << false;
        QTest::newRow("other edition") << "edition" << false;
        QTest::newRow("edition missing") << "noedition" << false;
        QTest::newRow("version with trailing space") << "versionspace" << true;
        QTest::newRow("other version") << "version" << false;
        QTest::newRow("duplicate key") << "duplicate" << false;
        QTest::newRow("internal DTD subset") << "dtd" << false;
        QTest::newRow("bundle through a link") << "linked" << false;
    }

    void singleChange()
    {
        QFETCH(QString, change);
        QFETCH(bool, valid);
        const UpdateSettings& settings = UpdateSettings::current();
        const QString plist = m_bundle + "/Contents/Info.plist";
        const auto editPlist = [&](const QByteArray& from, const QByteArray& to) {
            QFile file(plist);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QByteArray text = file.readAll();
            file.close();
            // Stops a row from passing or failing for the wrong reason: if the fixture wrote its
            // Info.plist differently, the replacement would change nothing.
            QVERIFY(text.contains(from));
            text.replace(from, to);
            writeFile(plist, text);
        };
        // Info.plist changes are sealed (the seal alone would catch them otherwise).
        if (change == "plistid")
            editPlist(settings.bundleIdentifier.toUtf8(), settings.bundleIdentifier.toLower().toUtf8());
        else if (change == "edition")
            editPlist("<string>" + settings.edition().toUtf8() + "</string>", "<string>intl</string>");
        else if (change == "noedition")
            editPlist("<key>ZorviUpdateEdition</key>", "<key>ZorviUpdateRegion</key>");
        else if (change == "versionspace")
            editPlist("<string>2.0.1</string>", "<string>2.0.1 </string>");
        else if (change == "version")
            editPlist("<string>2.0.1</string>", "<string>2.0.2</string>");
        else if (change == "duplicate")
            editPlist("</dict>", "<key>CFBundleIdentifier</key><string>x</string></dict>");
        else if (change == "dtd")
            editPlist("<plist version", "<!DOCTYPE plist [<!ENTITY e \"x\">]><plist version");

        // The first three seals are correctly made but carry the wrong key, team or identifier.
        // All other rows get the normal seal, including those that edited Info.plist above, so
        // their seal matches and the refusal has to come from the contents of Info.plist.
        if (change == "key")
            sealBundle(m_bundle, Key::UpdateSigning);
        else if (change == "team")
            sealBundle(m_bundle, Key::CodeSeal, QString(), "ZZZZZZZZZZ");
        else if (change == "sealid")
            sealBundle(m_bundle, Key::CodeSeal, "com.zorvi.Visualizer");
        else
            sealBundle(m_bundle);

        // From here on the seal is finished, so whatever changes inside the bundle no longer
        // agrees with it.
        const QString res = m_bundle + "/Contents/Resources";
        QString bundle = m_bundle;
        if (change == "byte")
            writeFile(res + "/data.bin", "resource bytez");
        else if (change == "add")
            writeFile(res + "/extra", "x");
        else if (change == "remove")
            QVERIFY(QFile::remove(res + "/data.bin"));
        else if (change == "exec")
            ::chmod(QFile::encodeName(res + "/data.bin").constData(), 0744);
        else if (change == "link") {
            // The old link has to go first, as QFile::link does not replace an existing file.
            QVERIFY(QFile::remove(res + "/alias"));
            QVERIFY(QFile::link("../MacOS/ZorviRizadadore", res + "/alias"));
        } else if (change == "fifo")
            QCOMPARE(::mkfifo(QFile::encodeName(res + "/pipe").constData(), 0600), 0);
        else if (change == "sealbyte") {
            QFile seal(m_bundle + "/Contents/_CodeSignature/seal.json");
            QVERIFY(seal.open(QIODevice::ReadWrite));
            QByteArray text = seal.readAll();
            // The searched text is 13 characters long, so adding 14 lands on the second character
            // of the signature. Swapping in A, or B where an A already stands, always makes a
            // difference and keeps the length, so the JSON stays well formed.
            const qsizetype at = text.indexOf("\"signature\":\"") + 14;
            text[at] = text[at] == 'A' ? 'B' : 'A';
            // Reading left the position at the end. The text has kept its length, so writing from
            // the start replaces the file exactly.
            seal.seek(0);
            seal.write(text);
        } else if (change == "linked") {
            // Nothing in the bundle changes here; only the path given to the validator leads
            // through a linked parent folder.
            QVERIFY(QFile::link(m_root + "/Applications", m_root + "/Linked"));
            bundle = m_root + "/Linked/ZorviRizadadore.app";
        }
        QCOMPARE(BundleValidation::validateBundle(bundle, "2.0.1"), valid);
    }

    // A FIFO in place of a file that validation reads is refused at once: opening one would
    // wait for a writer for ever.
    void fifoInPlaceOfAReadFile_data()
    {
        QTest::addColumn<QString>("relative");
        QTest::newRow("Info.plist") << "Contents/Info.plist";
        QTest::newRow("seal.json") << "Contents/_CodeSignature/seal.json";
    }
    void fifoInPlaceOfAReadFile()
    {
        QFETCH(QString, relative);
        sealBundle(m_bundle);
        // Kept in encoded form, since mkfifo() and open() below take the raw path.
        const QByteArray fifo = QFile::encodeName(m_bundle + "/" + relative);
        // The bundle is sealed with the real file, which then gives way to a FIFO of the same
        // name.
        QVERIFY(QFile::remove(QFile::decodeName(fifo)));
        QCOMPARE(::mkfifo(fifo.constData(), 0600), 0);
        // Runs on a thread of its own so that a validation that hangs makes the test fail instead
        // of blocking it.
        std::packaged_task<bool()> task([this] { return BundleValidation::validateBundle(m_bundle, "2.0.1"); });
        std::future<bool> result = task.get_future();
        std::thread worker(std::move(task));
        const bool ended = result.wait_for(std::chrono::seconds(30)) == std::future_status::ready;
        if (!ended) {
            // Lets a validation stuck in open() go.
            const int fd = ::open(fifo.constData(), O_WRONLY | O_NONBLOCK);
            // With O_NONBLOCK, opening for writing fails at once if nobody is reading, so this
            // cannot hang either. If a reader is waiting, the open releases it and the close gives
            // it the end of the file.
            if (fd >= 0)
                ::close(fd);
        }
        // Must come before the checks: a failing check returns from the function, and destroying a
        // thread that is not joined ends the program.
        worker.join();
        QVERIFY2(ended, "validation waited on the FIFO");
        QVERIFY(!result.get());
    }

    // What the seal cannot show is refused by the validator and by the release tool alike,
    // though the seal lists the files as they are.
    void treeTheSealCannotShow_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("set-uid file") << "setuid";
        QTest::newRow("set-gid folder") << "setgid";
        QTest::newRow("world-writable file") << "worldfile";
        QTest::newRow("world-writable folder") << "worldfolder";
        QTest::newRow("empty folder") << "emptyfolder";
        QTest::newRow("link to a file outside, absolute") << "linkabsolute";
        QTest::newRow("link out of the bundle") << "linkout";
        QTest::newRow("link leaving its folder") << "linkup";
        QTest::newRow("hard link to a file outside") << "hardlink";
    }
    void treeTheSealCannotShow()
    {
        QFETCH(QString, change);
        const QString res = m_bundle + "/Contents/Resources";
        const QString outside = m_root + "/outside";
        // A real file beside the Applications folder, so the links to it resolve and the hard link
        // has something to share.
        writeFile(outside, "outside");
        const auto mode = [](const QString& path, mode_t bits) {
            return ::chmod(QFile::encodeName(path).constData(), bits) == 0;
        };
        // Every change is made before sealing. The modes put one forbidden bit pattern on an
        // otherwise ordinary entry: 04755 is 0755 with set-uid, 02755 is 0755 with set-gid, and
        // 0666 and 0777 let everyone write. The relative link climbs from Resources through
        // Contents, the bundle and Applications to m_root, four steps in all.
        if (change == "setuid")
            QVERIFY(mode(m_bundle + "/Contents/MacOS/ZorviRizadadore", 04755));
        else if (change == "setgid")
            QVERIFY(mode(res, 02755));
        else if (change == "worldfile")
            QVERIFY(mode(res + "/data.bin", 0666));
        else if (change == "worldfolder")
            QVERIFY(mode(res, 0777));
        else if (change == "emptyfolder")
            QVERIFY(QDir().mkpath(res + "/empty"));
        else if (change == "linkabsolute")
            QVERIFY(QFile::link(outside, res + "/out"));
        else if (change == "linkout")
            QVERIFY(QFile::link("../../../../outside", res + "/out"));
        else if (change == "linkup")
            QVERIFY(QFile::link("../MacOS/ZorviRizadadore", res + "/up"));
        else if (change == "hardlink")
            QCOMPARE(::link(QFile::encodeName(outside).constData(), QFile::encodeName(res + "/hard").constData()), 0);

        // The release tool has to refuse the tree by itself, before any seal exists.
        QVERIFY(sealWithReleaseTool(m_bundle) != 0);
        // The fixture does seal such a tree, which gives the validator a matching seal and leaves
        // the tree itself as the only ground for refusal.
        sealBundle(m_bundle);
        QVERIFY(!BundleValidation::validateBundle(m_bundle, "2.0.1"));
    }

    // The release tool writes every link target in its cleaned form, in the bundle, its seal
    // and the archive alike, so that what it seals every client accepts; an absolute target is
    // refused, since it would name another place on the user's machine.
    void releaseToolLinkTargets_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("written");
        // The @ is replaced by the bundle's path at run time, and an empty second column means
        // that the tool must refuse.
        QTest::newRow("absolute, inside the bundle") << "@/Contents/Resources/data.bin" << "";
        QTest::newRow("leading dot") << "./data.bin" << "data.bin";
        QTest::newRow("into a folder and out") << "sub/../data.bin" << "data.bin";
        QTest::newRow("dot inside") << "sub/./kept" << "sub/kept";
        QTest::newRow("already clean") << "data.bin" << "data.bin";
    }
    void releaseToolLinkTargets()
    {
        QFETCH(QString, target);
        QFETCH(QString, written);
        const QString res = m_bundle + "/Contents/Resources";
        // Gives the targets that pass through sub a real folder to go through, and keeps that
        // folder from being empty, which would be refused.
        writeFile(res + "/sub/kept", "kept");
        QVERIFY(QFile::remove(res + "/alias"));
        // Written as given (QFile::link would make some targets absolute).
        QCOMPARE(::symlink(QFile::encodeName(target.replace("@", m_bundle)).constData(),
                           QFile::encodeName(res + "/alias").constData()), 0);
        const int code = sealWithReleaseTool(m_bundle);
        if (written.isEmpty()) {
            QVERIFY(code != 0);
            // A refusal must come before the seal is written, or a half-accepted bundle would be
            // left behind.
            QVERIFY(!QFile::exists(m_bundle + "/Contents/_CodeSignature/seal.json"));
            return;
        }
        QCOMPARE(code, 0);
        char raw[4096] = {};
        // readlink() adds no terminating zero, so its result gives the length. On failure that is
        // -1, which qMax turns into an empty text that cannot equal the expected target.
        const ssize_t length = ::readlink(QFile::encodeName(res + "/alias").constData(), raw, sizeof raw - 1);
        QCOMPARE(QByteArray(raw, int(qMax(length, ssize_t(0)))), written.toUtf8());
        // The seal file is JSON whose payload field holds a second JSON document in Base64; the
        // list of entries is in the inner one.
        const QJsonObject seal = QJsonDocument::fromJson(QByteArray::fromBase64(
            QJsonDocument::fromJson(readAll(m_bundle + "/Contents/_CodeSignature/seal.json"))
                .object().value("payload").toString().toLatin1())).object();
        QString sealed;
        for (const QJsonValue& entry : seal.value("entries").toArray()) {
            if (entry.toObject().value("path") == "Contents/Resources/alias")
                sealed = entry.toObject().value("target").toString();
        }
        // If the link is not listed at all, sealed stays empty and this fails, since the refused
        // row has already returned.
        QCOMPARE(sealed, written);
        QVERIFY(BundleValidation::validateBundle(m_bundle, "2.0.1"));

        // The archive of a release holds the same target.
        const UpdateSettings& settings = UpdateSettings::current();
        const QString out = m_root + "/release";
        QProcess tool;
        tool.setProcessChannelMode(QProcess::ForwardedChannels);
        // The release step takes the update signing key, not the code seal key that sealed the
        // bundle.
        tool.start("/usr/bin/python3", {RZ_UPDATE_RELEASE_TOOL, "release", "--bundle", m_bundle, "--version", "2.0.1",
                                        "--platform", settings.platform(), "--key",
                                        RZ_UPDATE_TEST_KEYS "/update_signing_test.pem", "--out", out});
        QVERIFY(tool.waitForFinished(60000));
        QCOMPARE(tool.exitCode(), 0);
        QProcess list;
        // Python's tarfile reads the stored link target straight from the archive, without
        // unpacking it; print adds a newline, hence the trimming below.
        list.start("/usr/bin/python3", {"-c", "import sys, tarfile\n"
                                              "print(tarfile.open(sys.argv[1]).getmember(sys.argv[2]).linkname)",
                                        out + "/software/ZorviRizadadore/" + settings.platform() + "/full/2.0.1.tar.gz",
                                        "ZorviRizadadore.app/Contents/Resources/alias"});
        QVERIFY(list.waitForFinished(60000));
        QCOMPARE(list.readAllStandardOutput().trimmed(), written.toUtf8());
    }

    void cdhash()
    {
        const QByteArray payload = sealBundle(m_bundle);
        // Works the value out independently: SHA-256 over a fixed prefix, the architecture and the
        // sealed payload, separated by zero bytes, then cut to its first 20 bytes. In hex that
        // makes the 40 characters checked below.
        const auto expected = [&](const QByteArray& label) {
            return QString::fromLatin1(
                UpdateCrypto::sha256(QByteArray("ZORVI-CDHASH-1") + '\0' + label + '\0' + payload).left(20).toHex());
        };
        const QString arm64 = BundleValidation::cdhashOf("arm64", m_bundle);
        QCOMPARE(arm64.size(), 40);
        QCOMPARE(arm64, expected("arm64"));
        QCOMPARE(BundleValidation::cdhashOf("x86_64", m_bundle), expected("x86_64"));
        QVERIFY(arm64 != expected("x86_64"));
        // An architecture that is not known gives an empty string rather than a hash.
        QCOMPARE(BundleValidation::cdhashOf("ppc", m_bundle), QString());
        // The hash is given only for a seal signed with the expected key, so the same bundle
        // sealed with the other one yields nothing.
        sealBundle(m_bundle, Key::UpdateSigning);
        QCOMPARE(BundleValidation::cdhashOf("arm64", m_bundle), QString());
    }

    void entryLimit()
    {
        // A seal listing more entries than a bundle may hold is refused before any walk.
        QJsonArray entries;
        // Counting from 0 up to and including the limit gives one entry more than is allowed.
        for (int i = 0; i <= BundleValidation::kMaxEntries; ++i)
            entries.append(QJsonObject{{"path", QString("f%1").arg(i)}, {"type", "file"}, {"size", 0}});
        const QByteArray payload = QJsonDocument(QJsonObject{{"entries", entries}}).toJson(QJsonDocument::Compact);
        QVERIFY(!BundleValidation::verifySealedTree(m_bundle, payload));
    }
};

RZ_TEST_CORE_MAIN(tst_BundleValidation)
#include "tst_BundleValidation.moc"
