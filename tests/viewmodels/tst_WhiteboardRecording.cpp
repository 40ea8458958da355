// Recording control of the whiteboard workflow on the virtual camera: the state the user sees,
// file names, the materials-list entry, refusals, an unplugged camera, and the microphone
// switch with the system permission.

#include "PulseTestServer.h"
#include "RzMediaCheck.h"
#include "RzSmallDisk.h"
#include "RzTestEnv.h"
#include "RzWait.h"
#include "WhiteboardCameraTest.h"
#include "WhiteboardTestRig.h"

#include "services/SystemPermissionPlatform.h"
#include "utils/AppPaths.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <array>
#include <cmath>
#include <functional>
#include <memory>

// Drives the whiteboard view model through whole recordings on a virtual camera and checks the
// flags, signals, materials list and finished files it leaves behind. Each test builds its own
// workflow around the shared camera model, starts and stops through the view model, waits until
// its flags settle, then inspects the file on disk. Permission answers are played by a replaceable
// function table, which has to be installed before the workflow is built. Settings also pass
// through the configuration file, so it is removed before each test. The camera is shared state
// too, which is why the test that unplugs it comes last.
Q_DECLARE_METATYPE(SystemPermissionState)

using wbtest::Workflow;

namespace {

// The flags overlap, so they are not an enum: a normal stop shows recording and finalizing
// together, and a stop during the start shows preparing and finalizing together.
struct RecordingState
{
    bool preparing;
    bool recording;
    bool finalizing;
};

// Every recording state the model passes through, in order.
class StateLog : public QObject
{
public:
    explicit StateLog(WhiteboardViewModel* model)
    {
        // The lambda reads the flags when the signal arrives, so each entry is the state at that
        // change and not a later one. Nothing is logged for the state before the first change.
        // With this as context object the connection ends with the log.
        connect(model, &WhiteboardViewModel::recordingStateChanged, this, [this, model] {
            states.append({model->isPreparing(), model->isRecording(), model->isFinalizing()});
        });
    }
    QList<RecordingState> states;
};

// All three flags have to be false, since a recording that is being finished can still report
// isRecording(). Waiting for this right after toggleRecording() is sound because the preparing
// flag is set before that call returns.
bool idle(const WhiteboardViewModel& model)
{
    return !model.isPreparing() && !model.isRecording() && !model.isFinalizing();
}

// Reads the switch from the file instead of asking the model, so a test sees what was really
// saved. A missing file, broken JSON or an absent key at any level also gives false.
bool storedMicrophone()
{
    QFile file(AppPaths::configFile());
    if (!file.open(QIODevice::ReadOnly))
        return false;
    return QJsonDocument::fromJson(file.readAll())
        .object()
        .value("Modules")
        .toObject()
        .value("Whiteboard")
        .toObject()
        .value("recording_audio_enabled")
        .toBool();
}

// The system's microphone as a test plays it: a state, and requests that are answered only
// when the test says so (or cannot be started at all).
struct PlayedMicrophone
{
    // Read afresh at each permission query, so a test changes what the system reports by assigning
    // here, even after install().
    SystemPermissionState state = SystemPermissionState::NotRequested;
    // When false, performAction reports that no request was started and keeps no completion.
    bool requestStarts = true;
    // Empty until a request has been accepted. It carries no result: the new state has to be in
    // the state field before this is called.
    SystemPermissionPlatform::Completion answer;

    // Both functions point into this object, so it must not move or go away while they can be
    // called. Tests declare it before the workflow, which is therefore destroyed first, and init()
    // resets the functions before the next test.
    void install()
    {
        SystemPermissionPlatform::Functions functions;
        functions.currentPermissions = [this] {
            // Only two states offer the user a next step: one not yet requested can be asked for,
            // a denied one can only be changed in the system settings. Allowed, restricted,
            // managed and unknown all give None.
            const SystemPermissionAction action = state == SystemPermissionState::NotRequested
                ? SystemPermissionAction::RequestAccess
                : state == SystemPermissionState::Denied ? SystemPermissionAction::OpenSystemSettings
                                                         : SystemPermissionAction::None;
            // The camera is reported as allowed throughout, so only the microphone's state can
            // influence the outcome.
            return QList<SystemPermissionInfo>{
                {SystemPermissionKind::Camera, SystemPermissionState::Allowed, SystemPermissionAction::None, false},
                {SystemPermissionKind::Microphone, state, action, false}};
        };
        functions.performAction = [this](SystemPermissionKind, SystemPermissionPlatform::Completion done) {
            if (!requestStarts)
                return false;
            answer = std::move(done);
            return true;
        };
        SystemPermissionPlatform::setFunctions(functions);
    }
};

} // namespace

// Qt Test runs these slots in the order of declaration, with init() before and cleanup() after
// each data row, so the position of a test that changes the camera matters.
class TestWhiteboardRecording : public WhiteboardCameraTest
{
    Q_OBJECT

private:
    // Gives each test a fresh view model on the shared camera. Anything the model should find at
    // construction, such as the settings file or the played microphone, has to be in place before
    // this call. Record mode is set here because startRecording() does nothing in Photo mode.
    std::unique_ptr<Workflow> recordFlow(const QString& folder)
    {
        auto flow = std::make_unique<Workflow>(m_camera->model());
        flow->model->setRecordingSavePath(folder);
        flow->model->setCaptureMode(CaptureMode::Record);
        return flow;
    }

private slots:
    void init()
    {
        // Drops functions left by an earlier test, whose PlayedMicrophone no longer exists.
        SystemPermissionPlatform::resetFunctions();
        // Otherwise a prefix, format or microphone switch saved by one test would become the
        // starting point of the next.
        QFile::remove(AppPaths::configFile());
        // A failure here makes Qt Test skip the test function, so no recording is attempted
        // without a preview.
        QVERIFY(m_camera->ensurePreview());
        m_camera->startFeeding();
    }
    // Runs after a failed check as well, so frames do not keep arriving when a test returned
    // early.
    void cleanup()
    {
        m_camera->stopFeeding();
        m_camera->model()->resumeFrames();
    }

    void recordingRunsAndIsListed_data()
    {
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<int>("formatIndex");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("formatName");
        QTest::addColumn<bool>("fromSettingsFile");
        // A prefix of blanks alone counts as none and the default WZ is used. The index picks the
        // container: 4 is AVI, 5 is MP4 and 6 is FLV.
        QTest::newRow("blank prefix, FLV") << "  " << 6 << "^WZ_\\d{8}_\\d{6}\\.flv$" << "flv" << false;
        QTest::newRow("MP4") << "IMG" << 5 << "^IMG_\\d{8}_\\d{6}\\.mp4$" << "mp4" << false;
        QTest::newRow("AVI") << "Lab" << 4 << "^Lab_\\d{8}_\\d{6}\\.avi$" << "avi" << false;
        // Prefixes that name other folders stay in the recordings folder, typed or stored.
        QTest::newRow("subfolder prefix") << "a/b" << 5 << "^a_b_\\d{8}_\\d{6}\\.mp4$" << "mp4" << false;
        // The two pairs of dots and the two slashes leave four underscores before the x. Only this
        // row goes through the file, which shows that a stored prefix gets the same treatment as
        // one set through setNamePrefix().
        QTest::newRow("parent prefix in the settings file")
            << "../../x" << 5 << "^____x_\\d{8}_\\d{6}\\.mp4$" << "mp4" << true;
    }
    void recordingRunsAndIsListed()
    {
        QFETCH(QString, prefix);
        QFETCH(int, formatIndex);
        QFETCH(QString, pattern);
        QFETCH(QString, formatName);
        QFETCH(bool, fromSettingsFile);
        // Two levels below a folder of its own, so an escaping name would still land in it.
        QTemporaryDir root;
        const QString recordings = root.filePath("lesson/videos");
        QVERIFY(QDir().mkpath(recordings));
        // The file is closed, and so flushed, at the end of this block, before the workflow is
        // built. The setters are not called in this case, so the values can only come from the
        // file.
        if (fromSettingsFile) {
            const QJsonObject whiteboard{{"name_prefix", prefix}, {"recording_format", formatIndex}};
            QFile file(AppPaths::configFile());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QJsonDocument(QJsonObject{{"Modules", QJsonObject{{"Whiteboard", whiteboard}}}}).toJson());
        }
        auto flow = recordFlow(recordings);
        WhiteboardViewModel& model = *flow->model;
        if (!fromSettingsFile) {
            model.setNamePrefix(prefix);
            model.setRecordingFormatIndex(formatIndex);
        }
        StateLog log(&model);
        QSignalSpy completed(&model, &WhiteboardViewModel::recordingCompleted);
        QSignalSpy errors(&model, &WhiteboardViewModel::errorOccurred);

        model.toggleRecording();
        // No waiting here: preparing, the list entry and the locked capture mode all have to be
        // there when toggleRecording() returns.
        QVERIFY(model.isPreparing());
        QCOMPARE(flow->list.count(), 1);
        // The entry is a placeholder until the recording ends, when the same entry receives the
        // path.
        QVERIFY(flow->list.imageAt(0).loading);
        QVERIFY(!model.canChangeCaptureMode());
        QVERIFY(rztest::waitUntil([&] { return model.isRecording(); }));
        // Durations are in milliseconds. Stopping only after 400 ms leaves some picture in the
        // file to probe.
        QVERIFY(rztest::waitUntil([&] { return model.recordingDuration() >= 400; }));
        model.captureScreen(); // photos are refused in record mode
        model.toggleRecording();
        QVERIFY(model.isFinalizing());
        QVERIFY(rztest::waitUntil([&] { return idle(model); }));
        // Covers the refused photo too, which must not raise an error.
        QCOMPARE(errors.count(), 0);
        QCOMPARE(completed.count(), 1);
        QCOMPARE(model.recordingDuration(), 0);

        // The exact count rules out repeated or extra signals, and it also guards the indexing in
        // the loop below.
        QCOMPARE(log.states.size(), 4);
        // The order is preparing, recording, finalizing, idle. In the third step recording stays
        // true, so code that tests only isRecording() also sees a recording that is already
        // stopping.
        const QList<std::array<bool, 3>> expected{{true, false, false}, {false, true, false}, {false, true, true},
                                                  {false, false, false}};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(log.states[i].preparing, expected[i][0]);
            QCOMPARE(log.states[i].recording, expected[i][1]);
            QCOMPARE(log.states[i].finalizing, expected[i][2]);
        }

        const QString path = completed.at(0).at(0).toString();
        QVERIFY2(QRegularExpression(pattern).match(QFileInfo(path).fileName()).hasMatch(), qPrintable(path));
        QCOMPARE(QFileInfo(path).absolutePath(), QFileInfo(recordings).absoluteFilePath());
        // Searches the whole tree, not just the target folder. From lesson/videos, a prefix of
        // ../../x taken literally would put the file directly into root, where this loop finds it.
        QDirIterator files(root.path(), QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext())
            QCOMPARE(QFileInfo(files.next()).absolutePath(), QFileInfo(recordings).absoluteFilePath());
        const QJsonObject probe = rztest::probe(path);
        // One container can carry several names in format_name, as MP4 does with mov and mp4, so
        // the name is looked for inside the text instead of compared with it.
        QVERIFY2(probe.value("format").toObject().value("format_name").toString().contains(formatName),
                 qPrintable(QJsonDocument(probe).toJson()));
        QVERIFY(!rztest::streamOf(probe, "video").isEmpty());
        // Still one entry: the placeholder was filled in, not joined by a second one, and the
        // refused photo added nothing.
        QCOMPARE(flow->list.count(), 1);
        QCOMPARE(flow->list.imageAt(0).filePath, path);
        QVERIFY(!flow->list.imageAt(0).loading);
    }

    // The record button pressed again while starting: finalizing at once, and the service's
    // later start report does not turn the state into recording.
    void stopWhileStarting()
    {
        QTemporaryDir folder;
        auto flow = recordFlow(folder.path());
        WhiteboardViewModel& model = *flow->model;
        StateLog log(&model);
        QSignalSpy completed(&model, &WhiteboardViewModel::recordingCompleted);
        model.toggleRecording();
        // Follows the first call directly, so the stop arrives while the start is still under way.
        model.toggleRecording();
        QVERIFY(model.isPreparing() && model.isFinalizing());
        QVERIFY(rztest::waitUntil([&] { return idle(model); }));
        // The first entry is the plain preparing state from the first press. After it, recording
        // may appear only together with finalizing.
        for (const RecordingState& state : log.states.mid(1))
            QVERIFY(!state.recording || state.finalizing);
        // Whatever the service kept is listed; nothing stays loading.
        QCOMPARE(flow->list.count(), completed.count());
        for (int i = 0; i < flow->list.count(); ++i)
            QVERIFY(!flow->list.imageAt(i).loading);
    }

    void refusedStartReturnsToIdleAtOnce()
    {
        QTemporaryDir folder;
        auto flow = recordFlow(folder.path());
        WhiteboardViewModel& model = *flow->model;
        StateLog log(&model);
        QSignalSpy errors(&model, &WhiteboardViewModel::errorOccurred);
        QSignalSpy durations(&model, &WhiteboardViewModel::recordingDurationChanged);
        // An empty path is refused within the call itself, so the checks below need no waiting.
        model.startRecording(QString());
        QVERIFY(idle(model));
        // One change into the starting state and one back, so observers see the attempt begin and
        // end.
        QCOMPARE(log.states.size(), 2);
        QCOMPARE(errors.count(), 1);
        QVERIFY(!model.errorMessage().isEmpty());
        QCOMPARE(durations.count(), 1);
        // A refused start must leave no placeholder behind.
        QCOMPARE(flow->list.count(), 0);

        // Outside record mode nothing starts and nothing is said.
        model.setCaptureMode(CaptureMode::Photo);
        model.startRecording(folder.filePath("x.mp4"));
        QVERIFY(idle(model));
        // Still the one error from the first refusal, so the second call was silent.
        QCOMPARE(errors.count(), 1);
    }

    void fullDiskKeepsWhatWasRecorded_data()
    {
        QTest::addColumn<bool>("realDisk");
        QTest::newRow("writes fail as on a full disk") << false;
        QTest::newRow("a small tmpfs runs full") << true;
    }
    // A disk that runs full during a recording: what was written stays on disk and in the
    // list, and the message names the cause and the file.
    void fullDiskKeepsWhatWasRecorded()
    {
        QFETCH(bool, realDisk);
        QTemporaryDir folder;
        // Declared after the folder it is mounted on and before the workflow, so on leaving the
        // test the workflow goes first, then the disk, then the folder.
        std::unique_ptr<rztest::SmallDisk> disk;
        if (realDisk) {
            // A 1 MiB tmpfs with 40 KiB left.
            disk = std::make_unique<rztest::SmallDisk>(folder.path(), 1024 * 1024);
            // Mounting may not be possible where the test runs; this row is then skipped with the
            // reason, while the injected fault still covers the behaviour.
            if (!disk->mounted())
                QSKIP(qPrintable(disk->why()));
            QVERIFY(disk->fillLeaving(40 * 1024));
            // Confirms the starting point, as leftover room would let the recording run longer
            // than intended.
            QCOMPARE(disk->freeBytes(), qint64(40 * 1024));
        } else {
            qxsdk_test_inject_recorder_fault(QXSDK_TEST_RECORDER_FAULT_WRITE, 30000);
        }
        // This folder is not created here, so the recording has to create it.
        const QString recordings = folder.filePath("videos");
        auto flow = recordFlow(recordings);
        WhiteboardViewModel& model = *flow->model;
        QSignalSpy completed(&model, &WhiteboardViewModel::recordingCompleted);
        QSignalSpy errors(&model, &WhiteboardViewModel::errorOccurred);
        model.toggleRecording();
        // The disk may fill before the recording state is ever seen, so reaching idle also ends
        // this wait.
        QVERIFY(rztest::waitUntil([&] { return model.isRecording() || idle(model); }));
        // Nobody presses stop: the failed write itself has to bring the model back to idle, which
        // can take a while, hence the longer limit.
        QVERIFY(rztest::waitUntil([&] { return idle(model); }, 120000));

        // A recording cut short is not announced as completed. The kept file is known only from
        // the list entry and the error text.
        QCOMPARE(completed.count(), 0);
        QCOMPARE(errors.count(), 1);
        QCOMPARE(flow->list.count(), 1);
        const ImageListItem item = flow->list.imageAt(0);
        QVERIFY(!item.loading);
        QCOMPARE(QFileInfo(item.filePath).absolutePath(), QFileInfo(recordings).absoluteFilePath());
        QVERIFY(QFileInfo(item.filePath).size() > 0);
        const QString message = errors.at(0).at(0).toString();
        QVERIFY2(message.contains(QStringLiteral("磁盘已满")), qPrintable(message));
        // The message shows the path with the platform's separators, so the stored path is
        // converted before the search.
        QVERIFY2(message.contains(QDir::toNativeSeparators(item.filePath)), qPrintable(message));
        QString decodeErrors;
        // Having bytes on disk is not enough: the shortened file must still decode without errors.
        QVERIFY2(rztest::decodesCleanly(item.filePath, &decodeErrors), qPrintable(decodeErrors));
        const QJsonObject format = rztest::probe(item.filePath).value("format").toObject();
        // The duration is JSON text. A missing or unreadable value converts to 0 and fails the
        // check.
        QVERIFY2(format.value("duration").toString().toDouble() > 0, qPrintable(QJsonDocument(format).toJson()));
    }

    void existingFileGetsACounter()
    {
        QTemporaryDir folder;
        auto flow = recordFlow(folder.path());
        WhiteboardViewModel& model = *flow->model;
        const QString wanted = folder.filePath("IMG_20240131_154502.mp4");
        // The temporary QFile creates an empty file and closes it at the end of the statement,
        // which occupies the wanted name.
        QFile(wanted).open(QIODevice::WriteOnly);
        QSignalSpy completed(&model, &WhiteboardViewModel::recordingCompleted);
        model.startRecording(wanted);
        QVERIFY(rztest::waitUntil([&] { return model.isRecording(); }));
        model.stopRecording();
        QVERIFY(rztest::waitForCount(completed));
        // The counter goes before the extension, so the file type stays recognisable, and the
        // signal reports the name really used.
        QCOMPARE(completed.at(0).at(0).toString(), folder.filePath("IMG_20240131_154502_1.mp4"));
        // The file that was there first is still empty, so nothing was written into it.
        QCOMPARE(QFileInfo(wanted).size(), 0);
    }

    // ---- microphone -------------------------------------------------------------------------

    void microphoneSwitch_data()
    {
        // A column of this type needs the metatype declaration near the top.
        QTest::addColumn<SystemPermissionState>("state");
        QTest::addColumn<bool>("requestStarts");
        QTest::addColumn<int>("answer"); // -1: no answer; else the state the user chose
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QStringList>("warnings");
        QTest::newRow("managed by the system") << SystemPermissionState::SystemManaged << true << -1 << true
                                               << QStringList();
        QTest::newRow("allowed") << SystemPermissionState::Allowed << true << -1 << true << QStringList();
        QTest::newRow("asked, allowed") << SystemPermissionState::NotRequested << true
                                        << int(SystemPermissionState::Allowed) << true << QStringList();
        QTest::newRow("asked, denied") << SystemPermissionState::NotRequested << true
                                       << int(SystemPermissionState::Denied) << false
                                       << QStringList{"麦克风权限未允许，本次将录制无声视频"};
        QTest::newRow("asked, restricted") << SystemPermissionState::NotRequested << true
                                           << int(SystemPermissionState::Restricted) << false
                                           << QStringList{"麦克风受系统或组织限制"};
        // No question is left open in this row, so it has no answer to play and the switch falls
        // back within the call.
        QTest::newRow("request cannot start") << SystemPermissionState::NotRequested << false << -1 << false
                                              << QStringList{"无法请求麦克风权限"};
        QTest::newRow("denied") << SystemPermissionState::Denied << true << -1 << false
                                << QStringList{"麦克风权限未允许，请在设置的“系统权限”中允许访问"};
        QTest::newRow("restricted") << SystemPermissionState::Restricted << true << -1 << false
                                    << QStringList{"麦克风受系统或组织限制"};
        QTest::newRow("unknown") << SystemPermissionState::Unknown << true << -1 << false
                                 << QStringList{"当前无法使用麦克风"};
    }
    void microphoneSwitch()
    {
        QFETCH(SystemPermissionState, state);
        QFETCH(bool, requestStarts);
        QFETCH(int, answer);
        QFETCH(bool, enabled);
        QFETCH(QStringList, warnings);
        PlayedMicrophone mic;
        mic.state = state;
        mic.requestStarts = requestStarts;
        // Comes before recordFlow(), so the workflow meets the played permission state from its
        // first query.
        mic.install();
        QTemporaryDir folder;
        auto flow = recordFlow(folder.path());
        WhiteboardViewModel& model = *flow->model;
        QSignalSpy warned(&model, &WhiteboardViewModel::warningOccurred);

        model.setMicrophoneEnabled(true);
        // Rows without an answer are settled inside setMicrophoneEnabled() and go straight to the
        // final checks.
        if (answer >= 0) {
            QVERIFY(model.microphoneRequesting());
            model.toggleRecording(); // refused while asking
            QCOMPARE(warned.count(), 1);
            // takeFirst() removes this warning, so the comparison at the end sees only what the
            // answer itself caused.
            QCOMPARE(warned.takeFirst().at(0).toString(), QStringLiteral("正在请求麦克风权限，请稍候"));
            QVERIFY(idle(model));
            // The completion is set only by performAction, so this proves that the system was
            // really asked.
            QVERIFY(mic.answer);
            // The state has to change before the completion is called, because the completion
            // carries no result and the model must query the permissions again.
            mic.state = SystemPermissionState(answer);
            mic.answer();
            QVERIFY(rztest::waitUntil([&] { return !model.microphoneRequesting(); }));
        }
        QVERIFY(!model.microphoneRequesting());
        QCOMPARE(model.microphoneEnabled(), enabled);
        QTRY_COMPARE_WITH_TIMEOUT(storedMicrophone(), enabled, 30000); // written on a thread of its own
        QStringList texts;
        for (const QList<QVariant>& args : warned)
            texts << args.at(0).toString();
        // Compares the whole list, so a missing, repeated or additional warning fails as well as a
        // wrong text.
        QCOMPARE(texts, warnings);
    }

    void microphoneSwitchIsRefusedWhileRecording()
    {
        QTemporaryDir folder;
        auto flow = recordFlow(folder.path());
        WhiteboardViewModel& model = *flow->model;
        model.toggleRecording();
        QVERIFY(rztest::waitUntil([&] { return model.isRecording(); }));
        model.setMicrophoneEnabled(true);
        // The switch starts off because init() removed the settings, so it must still be off after
        // the refused call.
        QVERIFY(!model.microphoneEnabled());
        model.toggleRecording();
        QVERIFY(rztest::waitUntil([&] { return idle(model); }));
    }

    // The system's default microphone hands over its sound in blocks of two seconds (the sound
    // server's sine source): ten seconds recorded in Record mode keep every sample, start with
    // the picture and last as long.
    void microphoneSoundIsKeptWhole()
    {
        rztest::PulseTestServer server({"module-null-sink sink_name=speakers",
                                        "module-sine-source source_name=mic rate=48000 frequency=440"});
        QVERIFY2(server.isRunning(), qPrintable(server.error()));
        QVERIFY(server.pactl({"set-default-source", "mic"}));
        // Turned on before the microphone is enabled and turned off again once the recording has
        // finished, since the other tests do not ask for it.
        qxsdk_test_set_system_audio(1);
        QTemporaryDir folder;
        auto flow = recordFlow(folder.path());
        WhiteboardViewModel& model = *flow->model;
        model.setRecordingFormatIndex(5); // MP4
        model.setMicrophoneEnabled(true);
        // No permission is played here, so the switch has to take effect at once, without a
        // request.
        QVERIFY(model.microphoneEnabled());
        QSignalSpy completed(&model, &WhiteboardViewModel::recordingCompleted);
        QSignalSpy errors(&model, &WhiteboardViewModel::errorOccurred);
        model.toggleRecording();
        QVERIFY(rztest::waitUntil([&] { return model.isRecording(); }));
        QVERIFY(rztest::waitUntil([&] { return model.recordingDuration() >= 10000; }, 60000));
        model.toggleRecording();
        QVERIFY(rztest::waitUntil([&] { return idle(model); }, 60000));
        qxsdk_test_set_system_audio(0);
        QCOMPARE(errors.count(), 0);
        QCOMPARE(completed.count(), 1);

        const QString path = completed.at(0).at(0).toString();
        const QJsonObject probe = rztest::probe(path);
        const QJsonObject video = rztest::streamOf(probe, "video");
        const QJsonObject sound = rztest::streamOf(probe, "audio");
        const double videoSeconds = video.value("duration").toString().toDouble();
        const double soundSeconds = sound.value("duration").toString().toDouble();
        const QString lengths = QStringLiteral("picture %1 s, sound %2 s").arg(videoSeconds).arg(soundSeconds);
        // Half a second of tolerance below the ten seconds waited for, as the file need not match
        // the displayed duration exactly.
        QVERIFY2(videoSeconds >= 9.5, qPrintable(lengths));
        // One lost block of two seconds would leave, for example, 10 s of picture beside 8 s of
        // sound, far outside the 0.1 s allowed.
        QVERIFY2(std::abs(soundSeconds - videoSeconds) < 0.1, qPrintable(lengths));
        QVERIFY(std::abs(sound.value("start_time").toString().toDouble() - video.value("start_time").toString().toDouble())
                <= 0.1);
        const rztest::SoundRun run = rztest::soundRun(path, 0.5);
        QVERIFY(run.decoded);
        // A negative firstSound fails as well, so a silent track cannot pass.
        QVERIFY2(run.firstSound >= 0 && run.firstSound <= 0.5, qPrintable(QString::number(run.firstSound)));
        // Catches gaps that leave the total length intact. At 440 Hz, 0.03 s is about 13 full
        // waves, so the tone's own zero crossings are no gap, while a missing two-second block is.
        QVERIFY2(run.longestSilence <= 0.03, qPrintable(QStringLiteral("%1 s of silence at %2 s; %3")
                                                            .arg(run.longestSilence).arg(run.longestSilenceAt).arg(lengths)));
    }

    // Last: the camera is unplugged and plugged again.
    void unpluggedCameraEndsTheRecording()
    {
        QTemporaryDir folder;
        auto flow = recordFlow(folder.path());
        WhiteboardViewModel& model = *flow->model;
        QSignalSpy cleared(&model, &WhiteboardViewModel::clearRequested);
        QSignalSpy completed(&model, &WhiteboardViewModel::recordingCompleted);
        model.toggleRecording();
        QVERIFY(rztest::waitUntil([&] { return model.isRecording(); }));
        m_camera->unplug();
        // The model's request to clear the view shows that it has noticed the unplugging; the
        // recording state is looked at only after that.
        QVERIFY(rztest::waitForCount(cleared));
        // Finishing may already be over by the time the signal is seen, so both states are
        // accepted, but plain recording is not.
        QVERIFY(model.isFinalizing() || idle(model));
        QVERIFY(rztest::waitUntil([&] { return idle(model); }));
        QVERIFY(!model.previewAvailable());
        // Unlike a full disk, a lost camera ends the recording in the normal way and the file
        // counts as completed.
        QCOMPARE(completed.count(), 1);
        QCOMPARE(flow->list.count(), 1);
        const ImageListItem item = flow->list.imageAt(0);
        QVERIFY(!item.loading);
        // Fitting 320x240 into 150x150 is limited by the width: 150 * 240 / 320 gives 112 in whole
        // numbers, so the thumbnail is 150x112.
        QCOMPARE(item.thumbnail.size(), QSize(320, 240).scaled(150, 150, Qt::KeepAspectRatio));
        QCOMPARE(item.thumbnail.pixel(10, 10), QColor(Qt::darkGray).rgb());

        // Feeding stops before the camera returns. cleanup() stops it once more, so stopFeeding()
        // is called twice in this test.
        m_camera->stopFeeding();
        m_camera->replug();
        // Shows that the same model can bring the preview back after the camera was lost.
        QVERIFY(m_camera->ensurePreview());
    }
};

// The include after this line is needed because a class with Q_OBJECT is defined in this source
// file, so its generated code has to be compiled along with it.
RZ_TEST_WIDGETS_MAIN(TestWhiteboardRecording)
#include "tst_WhiteboardRecording.moc"
