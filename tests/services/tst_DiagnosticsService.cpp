/*
 * Checks device diagnostics from the raw probe up to the exported archive. The lower steps run on
 * made-up data: a scripted probe for the reader, single entries for the conversion to candidates,
 * and a filled-in snapshot for the report text. The upper steps run the service on the SDK's test
 * functions, whose state is shared by the process, so the tests that plug cameras or queue results
 * reset it before and after. Archives are opened with outside tools, python3 and unzip, so that
 * the writer is not judged by its own reader.
 */
#include "services/CameraService.h"
#include "services/DiagnosticsService.h"
#include "services/SystemPermissionService.h"
#include "utils/AppPaths.h"

#include "CameraTestSupport.h"
#include "RzSmallDisk.h"
#include "RzTestEnv.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest/QtTest>

#include <cstring>

using cameratest::LogCapture;

// Lets QList<int> be used as a column type in the data tables below.
Q_DECLARE_METATYPE(QList<int>)

namespace {

// A probe that answers a scripted count and scripted fill results, and records what it was asked.
struct ScriptedProbe
{
    // Answer to the call without a buffer; a negative number plays an error code.
    int count = 0;
    // Results of the successive fill calls, taken from the front. A result above the offered
    // capacity says that the list has grown; once the list is used up, the answer is 0.
    QList<int> fills;
    // One entry for each fill call, in order, so it shows both how often the reader asked and with
    // what size.
    QList<int> capacities;
    // Turns false for good as soon as one entry is handed over without version 1 set by the
    // caller.
    bool versionsSet = true;

    // The returned function works on this object through its pointer, so the object must outlive
    // it, and the recorded calls can be read from it afterwards.
    DiagnosticProbeReader::Probe callable()
    {
        return [this](qxsdk_probe_device_info* buffer, int capacity) {
            // A call without a buffer only asks for the count and is not recorded as a capacity.
            if (!buffer)
                return count;
            capacities << capacity;
            // Every slot gets a name with its index, whatever result is scripted, so a test can
            // tell which entries the reader kept.
            for (int i = 0; i < capacity; ++i) {
                versionsSet = versionsSet && buffer[i].version == 1;
                qsnprintf(buffer[i].name, sizeof buffer[i].name, "cam %d", i);
            }
            return fills.isEmpty() ? 0 : fills.takeFirst();
        };
    }
};

// Builds one entry as the SDK would hand it over; transport 1, the default, is USB.
qxsdk_probe_device_info probeEntry(const char* name, const char* id, uint32_t flags, uint16_t vid = 0,
                                   uint16_t pid = 0, int32_t transport = 1)
{
    qxsdk_probe_device_info e{};
    e.version = 1;
    e.flags = flags;
    e.vendor_id = vid;
    e.product_id = pid;
    e.transport = transport;
    // strncpy adds no terminating zero when the text fills the array. Shorter texts end properly
    // because the whole entry was zeroed first.
    std::strncpy(e.name, name, sizeof e.name);
    std::strncpy(e.device_id, id, sizeof e.device_id);
    return e;
}

// Creates the parent folders as well, so a path such as sub/inner.log needs no preparation.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Gives the script's output, or an empty string when it exits with an error, whose text then goes
// to the log. An assert inside a script therefore shows up as a failed comparison in the test.
QString runPython(const QString& script, const QStringList& args)
{
    QProcess p;
    p.start(QStringLiteral("python3"), QStringList{QStringLiteral("-c"), script} + args);
    p.waitForFinished(60000);
    if (p.exitCode() != 0)
        qWarning() << p.readAllStandardError();
    return p.exitCode() == 0 ? QString::fromUtf8(p.readAllStandardOutput()) : QString();
}

} // namespace

class TestDiagnosticsService : public QObject
{
    Q_OBJECT

private slots:
    // Installed once before the first test, so that later tests can count the service's log
    // messages.
    void initTestCase() { LogCapture::install(); }
    void probeReader_data();
    void probeReader();
    void probeReaderRejectsUnusableArguments();
    void candidateFromProbe_data();
    void candidateFromProbe();
    void candidateTextsAreCutAndCleaned();
    void reportText();
    void reportWithoutPermissionsOrCandidates();
    void snapshotFromSdkAndServices();
    void probeFailureLogsOncePerChange();
    void packageHoldsLogsCrashesAndSummary();
    void packageWithNothingToCopy();
    void packageErrors();
    void fullDiskKeepsTheReportItReplaces();
};

void TestDiagnosticsService::probeReader_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<int>>("fills");
    QTest::addColumn<int>("attempts");
    QTest::addColumn<QList<int>>("capacities");
    QTest::addColumn<int>("entries");
    QTest::addColumn<int>("reported");
    QTest::addColumn<int>("error");
    QTest::addColumn<bool>("available");
    QTest::addColumn<bool>("truncated");
    // Columns in order: scripted count and fills, allowed attempts, then the capacities the reader
    // should ask for and the result it should give.
    QTest::newRow("count 3, fill 3") << 3 << QList<int>{3} << 3 << QList<int>{3} << 3 << 3 << 0 << true << false;
    // The count says 2, but the fill into 2 slots reports 5, so the reader asks again with 5 and
    // gets them all.
    QTest::newRow("grows 2 -> 5") << 2 << QList<int>{5, 5} << 3 << QList<int>{2, 5} << 5 << 5 << 0 << true << false;
    // Every fill reports one more than was offered: 1 slot gives 2, 2 give 3, 3 give 4. After the
    // third attempt the 3 entries in hand are kept, 4 is reported and the result is marked
    // truncated.
    QTest::newRow("grows beyond attempts") << 1 << QList<int>{2, 3, 4} << 3 << QList<int>{1, 2, 3} << 3 << 4 << 0
                                           << true << true;
    QTest::newRow("one attempt only") << 2 << QList<int>{5} << 1 << QList<int>{2} << 2 << 5 << 0 << true << true;
    // Four slots were offered and only two were filled, so the unused ones are cut off; that is
    // not a truncation.
    QTest::newRow("shrinks") << 4 << QList<int>{2} << 3 << QList<int>{4} << 2 << 2 << 0 << true << false;
    // The buffer never grows past 4096 entries, so a second call could bring nothing more and is
    // not made.
    QTest::newRow("capped at 4096") << 5000 << QList<int>{5000} << 3 << QList<int>{4096} << 4096 << 5000 << 0 << true
                                    << true;
    // With a count of 0 there is no fill call at all, yet the probe counts as available: no
    // devices is a valid answer.
    QTest::newRow("count 0") << 0 << QList<int>{} << 3 << QList<int>{} << 0 << 0 << 0 << true << false;
    QTest::newRow("count fails") << -4 << QList<int>{} << 3 << QList<int>{} << 0 << 0 << -4 << false << false;
    // An error in a later attempt discards the entries of the earlier one and the reported count
    // with them.
    QTest::newRow("second fill fails") << 2 << QList<int>{5, -4} << 3 << QList<int>{2, 5} << 0 << 0 << -4 << false
                                       << false;
}

void TestDiagnosticsService::probeReader()
{
    QFETCH(int, count);
    QFETCH(QList<int>, fills);
    QFETCH(int, attempts);
    QFETCH(QList<int>, capacities);
    QFETCH(int, entries);
    QFETCH(int, reported);
    QFETCH(int, error);
    QFETCH(bool, available);
    QFETCH(bool, truncated);
    ScriptedProbe probe;
    probe.count = count;
    probe.fills = fills;
    const DiagnosticProbeResult result = DiagnosticProbeReader::read(probe.callable(), attempts);
    // Comparing the whole list checks the number of calls as well as the size of each.
    QCOMPARE(probe.capacities, capacities);
    QCOMPARE(int(result.entries.size()), entries);
    QCOMPARE(result.reportedCount, reported);
    QCOMPARE(result.error, error);
    QCOMPARE(result.available, available);
    QCOMPARE(result.truncated, truncated);
    QVERIFY(probe.versionsSet);
    // The last name carries the index entries - 1, for example cam 4095 in the capped row, so the
    // kept entries are the first ones and the cut was made at the end.
    if (entries > 0)
        QCOMPARE(QByteArray(result.entries.back().name), QByteArray("cam ") + QByteArray::number(entries - 1));
}

void TestDiagnosticsService::probeReaderRejectsUnusableArguments()
{
    ScriptedProbe probe;
    probe.count = 3;
    // Zero attempts and a probe with no function behind it both give error -1, which is set by the
    // reader itself and not by a probe.
    QCOMPARE(DiagnosticProbeReader::read(probe.callable(), 0).error, -1);
    QCOMPARE(DiagnosticProbeReader::read(DiagnosticProbeReader::Probe(), 3).error, -1);
    QVERIFY(!DiagnosticProbeReader::read(DiagnosticProbeReader::Probe(), 3).available);
}

void TestDiagnosticsService::candidateFromProbe_data()
{
    // The bits of flags are 1 for USB confirmed, 2 for valid ids, 4 for supported and 8 for a cut
    // device id.
    QTest::addColumn<uint>("flags");
    QTest::addColumn<int>("transport");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("vidPid");
    QTest::addColumn<int>("shownTransport");
    // Supported is decided first: with only bit 4 set, neither USB nor ids are confirmed and the
    // status is still 0.
    QTest::newRow("supported wins") << 4u << 1 << 0 << "" << 0;
    // Ids are shown as four upper-case hex digits each, so 0x00c3 keeps its leading zeros.
    QTest::newRow("supported with ids") << 7u << 1 << 0 << "1A2B:00C3" << 0;
    QTest::newRow("nothing known") << 0u << 0 << 3 << "" << 2;
    QTest::newRow("usb without ids") << 1u << 1 << 2 << "" << 0;
    // USB with ids but not supported gives status 1, and without ids 2. Transport 3 is a known
    // kind other than USB and is shown as 1.
    QTest::newRow("usb with ids") << 3u << 3 << 1 << "1A2B:00C3" << 1;
    // Valid ids alone do not make a USB device: the status is 3, but the ids are still shown. A
    // transport of 0 or below is shown as 2, unknown.
    QTest::newRow("ids but not usb") << 2u << -1 << 3 << "1A2B:00C3" << 2;
}

void TestDiagnosticsService::candidateFromProbe()
{
    QFETCH(uint, flags);
    QFETCH(int, transport);
    QFETCH(int, status);
    QFETCH(QString, vidPid);
    QFETCH(int, shownTransport);
    // Bit 8 is added in every row, so the cut-id mark is checked throughout and must not disturb
    // the status.
    const DeviceDiagnosticCandidate c =
        diagnosticCandidateFromProbe(probeEntry("Visualizer", "usb:1a2b:00c3:SN", flags | 8u, 0x1a2b, 0x00c3, transport));
    QCOMPARE(c.status, status);
    QCOMPARE(c.vidPid, vidPid);
    QCOMPARE(c.vidPidValid, bool(flags & 2u));
    QCOMPARE(c.usbConfirmed, bool(flags & 1u));
    QVERIFY(c.deviceIdTruncated);
    QCOMPARE(c.transport, shownTransport);
    QCOMPARE(c.name, QStringLiteral("Visualizer"));
}

void TestDiagnosticsService::candidateTextsAreCutAndCleaned()
{
    qxsdk_probe_device_info e = probeEntry("", "", 0);
    // Both arrays are filled to the last byte, so the conversion has to stop at the array's size,
    // 256 and 512, instead of looking for a terminating zero.
    std::memset(e.name, 'n', sizeof e.name); // no terminating zero
    std::memset(e.device_id, 'i', sizeof e.device_id);
    DeviceDiagnosticCandidate c = diagnosticCandidateFromProbe(e);
    QCOMPARE(c.name.size(), 256);
    QCOMPARE(c.deviceId.size(), 512);
    QCOMPARE(c.transport, 0); // transport 1 is USB

    // Device texts cannot forge report lines.
    e = probeEntry("Cam\nStatus: supported\r\x1b[2J\x7f", "usb:\tX", 0);
    c = diagnosticCandidateFromProbe(e);
    // Line feed, carriage return, escape and delete are dropped, while the printable rest of the
    // escape sequence stays.
    QCOMPARE(c.name, QStringLiteral("CamStatus: supported[2J"));
    QCOMPARE(c.deviceId, QStringLiteral("usb:X"));
    e = probeEntry("\xe5\xb1\x95\xe5\x8f\xb0", "id", 0); // 展台
    // The six bytes are decoded as UTF-8 into two characters; removing control characters must not
    // touch bytes above 0x7f.
    QCOMPARE(diagnosticCandidateFromProbe(e).name, QString::fromUtf8("展台"));
}

void TestDiagnosticsService::reportText()
{
    DeviceDiagnosticsSnapshot s;
    s.application = "ZorviRizadadore 2.0.1";
    s.os = "Linux | debian 12";
    s.kernel = "linux 6.1";
    s.architecture = "x86_64 (build: x86_64)";
    s.sdkVersion = "1.0.0";
    s.logPath = "/home/u/log";
    s.previewRunning = true;
    s.probeAvailable = true;
    s.probeError = 0;
    // Larger than the two candidates given below: the report prints the probe's own count and the
    // number of entries included on separate lines.
    s.candidateCount = 3;
    s.truncated = true;
    SystemPermissionInfo cam{SystemPermissionKind::Camera, SystemPermissionState::Allowed, SystemPermissionAction::None, false};
    SystemPermissionInfo mic{SystemPermissionKind::Microphone, SystemPermissionState::SystemManaged,
                             SystemPermissionAction::None, false};
    // Values outside both enums, which must come out as unknown instead of breaking the report.
    SystemPermissionInfo odd{SystemPermissionKind(7), SystemPermissionState(9), SystemPermissionAction::None, false};
    s.permissions = {cam, mic, odd};
    DeviceDiagnosticCandidate a;
    a.name = "Visualizer";
    a.deviceId = "usb:1a2b:00c3:SN";
    a.vidPid = "1A2B:00C3";
    a.transport = 0;
    a.status = 1;
    a.usbConfirmed = true;
    a.vidPidValid = true;
    DeviceDiagnosticCandidate b; // defaults: unknown transport, other video device
    b.name = "Webcam";
    b.deviceId = "pci:0";
    b.deviceIdTruncated = true;
    s.candidates = {a, b};

    // The whole text is fixed, including the order of lines and the blank line after the last
    // candidate, so any change to the layout has to be made here too.
    const QString expected = QStringLiteral(
        "Diagnostic format: 4\n"
        "Generated: 2024-03-05T06:07:08Z UTC\n"
        "Application: ZorviRizadadore 2.0.1\n"
        "OS: Linux | debian 12\n"
        "Kernel: linux 6.1\n"
        "Architecture: x86_64 (build: x86_64)\n"
        "QXSDK: 1.0.0\n"
        "Log: /home/u/log\n"
        "Preview running: yes\n"
        "Device probe available: yes\n"
        "Device probe error: 0\n"
        "Candidate device count: 3\n"
        "Candidate entries included: 2\n"
        "Candidate list truncated: yes\n"
        "\n"
        "System permissions:\n"
        "- camera: allowed\n"
        "- microphone: system-managed\n"
        "- unknown: unknown\n"
        "\n"
        "[Candidate 1]\n"
        "Name: Visualizer\n"
        "Status: detected-not-supported\n"
        "Transport: USB\n"
        "USB confirmed: yes\n"
        "VID/PID valid: yes\n"
        "VID:PID: 1A2B:00C3\n"
        "Device ID: usb:1a2b:00c3:SN\n"
        "Device ID truncated: no\n"
        "\n"
        "[Candidate 2]\n"
        "Name: Webcam\n"
        "Status: other-video-device\n"
        "Transport: Unknown\n"
        "USB confirmed: no\n"
        "VID/PID valid: no\n"
        "VID:PID: unavailable\n"
        "Device ID: pci:0\n"
        "Device ID truncated: yes\n"
        "\n");
    // Local time in, UTC out.
    const QDateTime generated = QDateTime(QDate(2024, 3, 5), QTime(6, 7, 8), Qt::UTC).toOffsetFromUtc(8 * 3600);
    // The time passed in is 14:07:08 at eight hours ahead of UTC, and the report must show
    // 06:07:08Z.
    QCOMPARE(formatDiagnosticReport(s, generated), expected);
}

void TestDiagnosticsService::reportWithoutPermissionsOrCandidates()
{
    DeviceDiagnosticsSnapshot s;
    s.probeAvailable = false;
    s.probeError = -4;
    const QString text = formatDiagnosticReport(s, QDateTime::currentDateTimeUtc());
    QVERIFY(text.contains("Device probe available: no\nDevice probe error: -4\n"));
    // Because the text ends right after the permissions line and a blank line, this also proves
    // that no candidate block is written.
    QVERIFY(text.endsWith("\nSystem permissions:\n- not-applicable-or-unavailable\n\n"));
    QVERIFY(DeviceDiagnosticsSnapshot().probeAvailable); // a default snapshot reads as available
}

void TestDiagnosticsService::snapshotFromSdkAndServices()
{
    // Clears cameras, probe entries and queued results that another test may have set in the SDK.
    qxsdk_test_reset();
    CameraService camera;
    SystemPermissionService permissions;
    DiagnosticsService diagnostics(&camera, &permissions);
    const qxsdk_probe_device_info entries[] = {
        probeEntry("Visualizer", "usb:1a2b:00c3:SN", 1 | 2 | 4, 0x1a2b, 0x00c3, 1),
        probeEntry("Capture card", "pci:0000:03:00.0", 0, 0, 0, 4),
    };
    qxsdk_test_set_probe_entries(entries, 2);

    DeviceDiagnosticsSnapshot s = diagnostics.snapshot();
    QCOMPARE(s.application, QStringLiteral("%1 %2").arg(QCoreApplication::applicationName(),
                                                        QCoreApplication::applicationVersion()));
    QVERIFY(s.os.startsWith("Linux | "));
    QVERIFY(s.architecture.contains(" (build: "));
    QCOMPARE(s.logPath, AppPaths::logPath());
    QVERIFY(!s.sdkVersion.isEmpty());
    QVERIFY(s.sdkVersion != "Unknown");
    // One entry each would be lost without the permission service; the bare service further down
    // gives none.
    QCOMPARE(s.permissions.size(), 2);
    QVERIFY(!s.previewRunning);
    QVERIFY(s.probeAvailable);
    QCOMPARE(s.candidateCount, 2);
    QCOMPARE(s.candidates.size(), 2);
    // Flags 1, 2 and 4 are all set, and supported wins. The capture card has no flags and falls
    // through to status 3, with transport 4 shown as 1.
    QCOMPARE(s.candidates.at(0).status, 0);
    QCOMPARE(s.candidates.at(0).vidPid, QStringLiteral("1A2B:00C3"));
    QCOMPARE(s.candidates.at(1).status, 3);
    QCOMPARE(s.candidates.at(1).transport, 1);
    // The generation time is the current one, so only the text before it can be compared.
    QVERIFY(diagnostics.reportText(s).startsWith("Diagnostic format: 4\nGenerated: "));

    // The preview flag comes from the camera service; no services give an empty list.
    qxsdk_test_camera_config config;
    // Fills the whole structure, so it must come before the id is set.
    qxsdk_test_default_camera_config(&config);
    config.id = "cam:a";
    qxsdk_device_handle handle = qxsdk_test_plug_camera(&config);
    QVERIFY(camera.openDevice(0, false));
    QVERIFY(camera.startPreview(640, 480));
    QVERIFY(diagnostics.snapshot().previewRunning);
    camera.stopPreview();
    qxsdk_test_unplug_camera(handle);
    // Neither service is required: without them the snapshot has no permissions and reports no
    // running preview.
    DiagnosticsService bare(nullptr, nullptr);
    s = bare.snapshot();
    QVERIFY(s.permissions.isEmpty());
    QVERIFY(!s.previewRunning);
    qxsdk_test_reset();
}

void TestDiagnosticsService::probeFailureLogsOncePerChange()
{
    qxsdk_test_reset();
    CameraService camera;
    DiagnosticsService diagnostics(&camera, nullptr);
    // Messages are counted over everything captured so far, so older ones have to go first.
    LogCapture::clear();
    // Each queued result serves one snapshot, so the first two snapshots fail and the next two
    // succeed.
    qxsdk_test_queue_probe_result(-4);
    qxsdk_test_queue_probe_result(-4);
    DeviceDiagnosticsSnapshot s = diagnostics.snapshot();
    QVERIFY(!s.probeAvailable);
    QCOMPARE(s.probeError, -4);
    QVERIFY(s.candidates.isEmpty());
    diagnostics.snapshot();
    // Two failures with the same code give a single warning.
    QCOMPARE(LogCapture::count("QXSDK device diagnostics snapshot failed: -4", QtWarningMsg), 1);
    diagnostics.snapshot(); // the probe answers again
    diagnostics.snapshot();
    // Only the first success after a failure is logged; the second stays silent.
    QCOMPARE(LogCapture::count("QXSDK device diagnostics recovered", QtInfoMsg), 1);
    qxsdk_test_reset();
}

void TestDiagnosticsService::packageHoldsLogsCrashesAndSummary()
{
    qxsdk_test_reset();
    CameraService camera;
    DiagnosticsService diagnostics(&camera, nullptr);
    QTemporaryDir outside;
    writeFile(outside.path() + "/secret.txt", "not for support");
    const QString logs = AppPaths::logPath();
    const QString crashes = AppPaths::crashPath();
    // Both folders start out empty, because the exact list of archive entries is compared below.
    QDir(logs).removeRecursively();
    QDir(crashes).removeRecursively();
    writeFile(logs + "/2024-01-01.log", "first day\n");
    // A name outside ASCII: Python decodes it correctly only if the archive marks its names as
    // UTF-8.
    writeFile(logs + QString::fromUtf8("/日志-副本.log"), "chinese name\n");
    // An empty log is still packed. The hidden file, the file in the sub-folder and the link made
    // below are not.
    writeFile(logs + "/empty.log", QByteArray());
    writeFile(logs + "/.hidden.log", "hidden");
    writeFile(logs + "/sub/inner.log", "in a sub-folder");
    // Following this link would put a file from outside the log folder into the package.
    QVERIFY(QFile::link(outside.path() + "/secret.txt", logs + "/linked.log"));
    writeFile(crashes + "/crash_old.txt", "old");
    writeFile(crashes + "/crash_new.txt", "newer crash");
    QFile old(crashes + "/crash_old.txt");
    // Changing a file's time needs an open file, and ReadWrite does not truncate, so the three
    // bytes stay.
    QVERIFY(old.open(QIODevice::ReadWrite));
    QVERIFY(old.setFileTime(QDateTime::currentDateTimeUtc().addDays(-2), QFileDevice::FileModificationTime));
    old.close();

    QTemporaryDir target;
    const QString zipPath = target.path() + QString::fromUtf8("/诊断.zip");
    // Starts with leftover text to show that a successful export clears it.
    QString errorId = "stale";
    QVERIFY(diagnostics.exportPackage(zipPath, &errorId));
    QVERIFY(errorId.isEmpty());

    QProcess unzip;
    // Tests the stored checksums with a second, independent reader.
    unzip.start("unzip", {"-tq", zipPath});
    QVERIFY(unzip.waitForFinished(60000));
    QCOMPARE(unzip.exitCode(), 0);

    // Prints the entry names, a separator line and then the summary. Raw bytes are written so that
    // the locale cannot change the encoding.
    const QString listing = runPython(
        "import sys, zipfile\n"
        "z = zipfile.ZipFile(sys.argv[1])\n"
        "assert z.testzip() is None\n"
        "names = z.namelist()\n"
        "sys.stdout.buffer.write(('\\n'.join(names) + '\\n===\\n').encode('utf-8'))\n"
        "sys.stdout.buffer.write(z.read('diagnostic-summary.txt'))\n",
        {zipPath});
    const QString names = listing.section("\n===\n", 0, 0);
    // Takes everything after the first separator, so the summary is compared in full.
    const QString summary = listing.section("\n===\n", 1);
    QStringList logEntries = names.split('\n').filter(QRegularExpression("^logs/"));
    // Sorted here because the order of entries within a folder is not part of what is checked.
    logEntries.sort();
    QCOMPARE(logEntries, (QStringList{"logs/2024-01-01.log", "logs/empty.log", QString::fromUtf8("logs/日志-副本.log")}));
    QStringList crashEntries = names.split('\n').filter(QRegularExpression("^crashes/"));
    crashEntries.sort();
    QCOMPARE(crashEntries, (QStringList{"crashes/crash_new.txt", "crashes/crash_old.txt"}));
    QVERIFY(names.startsWith("logs/"));
    QVERIFY(names.endsWith("diagnostic-summary.txt"));
    // Three logs, two crash files and the summary: an excluded file packed under some other path
    // would make it more than six.
    QCOMPARE(names.split('\n').size(), 6);

    QVERIFY(summary.startsWith("Diagnostic format: 4\n"));
    QVERIFY(summary.contains("\nCrash artifact count: 2\n"));
    // The text newer crash has 11 bytes and old has 3. The newer file has to be listed first.
    const int newer = summary.indexOf("Crash artifact: crash_new.txt (11 bytes, ");
    const int older = summary.indexOf("Crash artifact: crash_old.txt (3 bytes, ");
    QVERIFY(newer > 0 && older > newer);
    QVERIFY(summary.endsWith(" UTC)\n"));

    // Nothing is left behind in the temporary folder.
    QCOMPARE(QDir(QDir::tempPath()).entryList({"ZorviRizadadore-Diagnostics-*"}, QDir::AllEntries | QDir::Hidden),
             QStringList());
    qxsdk_test_reset();
}

void TestDiagnosticsService::packageWithNothingToCopy()
{
    qxsdk_test_reset();
    DiagnosticsService diagnostics(nullptr, nullptr);
    // The folders are removed, not just emptied, and the export must still succeed.
    QDir(AppPaths::logPath()).removeRecursively();
    QDir(AppPaths::crashPath()).removeRecursively();
    QTemporaryDir target;
    const QString zipPath = target.path() + "/d.zip";
    QVERIFY(diagnostics.exportPackage(zipPath, nullptr));
    const QString listing = runPython(
        "import sys, zipfile\n"
        "z = zipfile.ZipFile(sys.argv[1])\n"
        "sys.stdout.write('|'.join(z.namelist()) + '\\n')\n"
        "sys.stdout.write(z.read('diagnostic-summary.txt').decode('utf-8'))\n",
        {zipPath});
    // Names are joined by a bar, so a first line with just this name means that the summary is the
    // only entry.
    QVERIFY(listing.startsWith("diagnostic-summary.txt\n"));
    QVERIFY(listing.endsWith("Crash artifact count: 0\n"));
}

void TestDiagnosticsService::packageErrors()
{
    DiagnosticsService diagnostics(nullptr, nullptr);
    QTemporaryDir target;
    QString errorId;
    // The target folder does not exist: the archive cannot be written, nothing is created.
    QVERIFY(!diagnostics.exportPackage(target.path() + "/missing/d.zip", &errorId));
    QCOMPARE(errorId, QStringLiteral("archive-write"));
    // The export does not create the target's parent folder.
    QVERIFY(!QFileInfo::exists(target.path() + "/missing"));

    // No usable temporary folder: the temporary location is a plain file.
    writeFile(target.path() + "/not-a-folder", "x");
    const QByteArray savedTmp = qgetenv("TMPDIR");
    // Qt takes its temporary folder from TMPDIR on Unix, and no folder can be made below a plain
    // file. The target folder was created before this change.
    qputenv("TMPDIR", QFile::encodeName(target.path() + "/not-a-folder"));
    const bool ok = diagnostics.exportPackage(target.path() + "/d.zip", &errorId);
    // Put back before the result is checked, since a failing check returns at once and would leave
    // later tests without a temporary folder.
    qputenv("TMPDIR", savedTmp);
    QVERIFY(!ok);
    QCOMPARE(errorId, QStringLiteral("temporary-directory"));
    QVERIFY(!QFileInfo::exists(target.path() + "/d.zip"));
}

// Asked to replace a good report.zip on a full disk, the export fails and the good report stays.
void TestDiagnosticsService::fullDiskKeepsTheReportItReplaces()
{
    qxsdk_test_reset();
    DiagnosticsService diagnostics(nullptr, nullptr);
    QTemporaryDir target;
    // Mounted over the temporary folder and declared after it, so the disk goes away before the
    // folder is removed.
    rztest::SmallDisk disk(target.path(), 512 * 1024);
    if (!disk.mounted())
        QSKIP(qPrintable(disk.why()));
    const QString zipPath = target.path() + "/report.zip";
    QString errorId;
    // The first export has room and gives the good report that the second one will try to replace.
    QVERIFY(diagnostics.exportPackage(zipPath, &errorId));
    QFile file(zipPath);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray good = file.readAll();
    file.close();
    // Makes sure there is real content to lose; comparing two empty files later would prove
    // nothing.
    QVERIFY(good.size() > 100);

    QVERIFY(disk.fillLeaving(0));
    LogCapture::clear();
    QVERIFY2(!diagnostics.exportPackage(zipPath, &errorId), "reported exported on a full disk");
    QCOMPARE(errorId, QStringLiteral("archive-write"));
    // One warning for the failed export, and the next check wants the system's own reason in the
    // log.
    QCOMPARE(LogCapture::count("Diagnostics package not written: ", QtWarningMsg), 1);
    QVERIFY(LogCapture::contains("No space left on device"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), good);
    // Hidden files are listed too, so a partly written archive under a temporary name would show
    // up here.
    QCOMPARE(QDir(target.path()).entryList(QDir::Files | QDir::Hidden), (QStringList{"filler", "report.zip"}));
}

RZ_TEST_GUI_MAIN(TestDiagnosticsService)
#include "tst_DiagnosticsService.moc"
