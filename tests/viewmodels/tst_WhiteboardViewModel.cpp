// Whiteboard workflow state: index maps, settings, tools and pen, capture modes, freezing and
// how the model follows the shared camera.

#include "RzTestEnv.h"
#include "RzWait.h"
#include "WhiteboardCameraTest.h"
#include "WhiteboardTestRig.h"

#include "services/DocumentProcessingService.h"
#include "services/SystemPermissionPlatform.h"
#include "utils/AppPaths.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>

// Drives a whiteboard view model, sometimes alone and sometimes in a Workflow tied to the shared
// test camera, and checks what it returns, stores and signals. The camera, the permission table
// and the config file outlive a single test, so init and cleanup put them back to a known state
// around each one. Tests of stored settings save them through a ConfigService of their own before
// the Workflow is built, because the model picks them up at that point. These declarations let the
// enums travel through QVariant as test table columns.
Q_DECLARE_METATYPE(OutputFormat)
Q_DECLARE_METATYPE(OutputEffect)
Q_DECLARE_METATYPE(NamingRule)

using wbtest::Workflow;

namespace {

// Reads the file afresh on each call, so it shows what has reached the disk and not what a
// ConfigService holds in memory. A file that can't be opened, text that doesn't parse and an
// absent key all end in an empty object, on which toBool() gives false.
QJsonObject storedModuleObject()
{
    QFile file(AppPaths::configFile());
    if (!file.open(QIODevice::ReadOnly))
        return QJsonObject();
    return QJsonDocument::fromJson(file.readAll()).object().value("Modules").toObject().value("Whiteboard").toObject();
}

// Microphone entries the permission service reports, replayed through the platform table.
void playMicrophone(SystemPermissionState state, SystemPermissionAction action)
{
    SystemPermissionPlatform::Functions functions;
    // State and action are captured by value, because the table is called after this function has
    // returned.
    functions.currentPermissions = [state, action] {
        // The camera stays allowed, so the microphone entry is the one thing that varies between
        // calls.
        SystemPermissionInfo camera{SystemPermissionKind::Camera, SystemPermissionState::Allowed,
                                    SystemPermissionAction::None, false};
        SystemPermissionInfo mic{SystemPermissionKind::Microphone, state, action, false};
        return QList<SystemPermissionInfo>{camera, mic};
    };
    // The table stays installed after the calling test ends; init of the next test resets it.
    SystemPermissionPlatform::setFunctions(functions);
}

} // namespace

// Qt Test runs the private slots in declaration order and calls init and cleanup around each data
// row. A slot ending in _data supplies the rows for the slot of the same name.
class TestWhiteboardViewModel : public WhiteboardCameraTest
{
    Q_OBJECT

private slots:
    // A failed QVERIFY or QCOMPARE returns from the test at once and may leave the camera frozen.
    // Resuming here keeps the next test from seeing an old frame.
    void cleanup() { m_camera->model()->resumeFrames(); }
    void init()
    {
        // If the preview can't be started, the failure in init makes Qt Test skip the test
        // function, so the tests can rely on a running preview.
        QVERIFY(m_camera->ensurePreview());
        // Without this, the denied microphone of storedMicrophoneNeedsPermission would carry over
        // into the tests that run after it.
        SystemPermissionPlatform::resetFunctions();
        // A Workflow loads stored settings, so a file left by an earlier test would change its
        // starting values.
        QFile::remove(AppPaths::configFile());
    }

    // Each row sends one index through all five maps. Photo formats answer to 0 to 3 and recording
    // formats to 4 to 6, so every row also shows how a map treats an index that belongs to another
    // one.
    void storedIndexMaps_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<OutputFormat>("format");
        QTest::addColumn<OutputEffect>("effect");
        QTest::addColumn<NamingRule>("rule");
        QTest::addColumn<int>("container");
        QTest::addColumn<QString>("extension");
        // An index outside a map's range takes that map's fallback, which is not always entry 0:
        // the photo format falls back to Jpeg although index 0 is Bmp.
        QTest::newRow("-1") << -1 << OutputFormat::Jpeg << OutputEffect::Original << NamingRule::Serial << 0 << ".mp4";
        QTest::newRow("0") << 0 << OutputFormat::Bmp << OutputEffect::Original << NamingRule::Serial << 0 << ".mp4";
        QTest::newRow("1") << 1 << OutputFormat::Png << OutputEffect::Grayscale << NamingRule::DateTime << 0 << ".mp4";
        QTest::newRow("2") << 2 << OutputFormat::Jpeg << OutputEffect::Binary << NamingRule::PrefixOnly << 0 << ".mp4";
        QTest::newRow("3") << 3 << OutputFormat::Tiff << OutputEffect::Bleach << NamingRule::Serial << 0 << ".mp4";
        // Index 4 is meaningful as a recording format only. It gives container 1 and .avi, while
        // the photo format, effect and naming rule take their fallbacks.
        QTest::newRow("4") << 4 << OutputFormat::Jpeg << OutputEffect::Original << NamingRule::Serial << 1 << ".avi";
        QTest::newRow("5") << 5 << OutputFormat::Jpeg << OutputEffect::Original << NamingRule::Serial << 0 << ".mp4";
        QTest::newRow("6") << 6 << OutputFormat::Jpeg << OutputEffect::Original << NamingRule::Serial << 2 << ".flv";
        QTest::newRow("7") << 7 << OutputFormat::Jpeg << OutputEffect::Original << NamingRule::Serial << 0 << ".mp4";
    }
    void storedIndexMaps()
    {
        QFETCH(int, index);
        QFETCH(OutputFormat, format);
        QFETCH(OutputEffect, effect);
        QFETCH(NamingRule, rule);
        QFETCH(int, container);
        QFETCH(QString, extension);
        QCOMPARE(WhiteboardViewModel::outputFormatForIndex(index), format);
        QCOMPARE(WhiteboardViewModel::outputEffectForIndex(index), effect);
        QCOMPARE(WhiteboardViewModel::namingRuleForIndex(index), rule);
        QCOMPARE(WhiteboardViewModel::recordingContainerForIndex(index), container);
        QCOMPARE(WhiteboardViewModel::recordingExtensionForIndex(index), extension);
    }

    void recordingNames_data()
    {
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<int>("formatIndex");
        QTest::addColumn<QString>("name");
        // A prefix that is empty after trimming is replaced by WZ, so the name never starts with
        // the bare timestamp.
        QTest::newRow("blanks, flv") << "   " << 6 << "WZ_20240131_154502.flv";
        QTest::newRow("empty, avi") << "" << 4 << "WZ_20240131_154502.avi";
        QTest::newRow("default") << "IMG" << 5 << "IMG_20240131_154502.mp4";
        // Outer blanks are trimmed, so " Lab " becomes "Lab", and the unknown format index 9 falls
        // back to .mp4.
        QTest::newRow("trimmed, unknown format") << " Lab " << 9 << "Lab_20240131_154502.mp4";
        // A prefix never leaves the recordings folder: it is cleaned as photo names are.
        QTest::newRow("subfolder") << "a/b" << 5 << "a_b_20240131_154502.mp4";
        // Each ".." and each separator turns into one underscore: "..", "/", "..", "/" give four,
        // followed by the x.
        QTest::newRow("parent folders") << "../../x" << 5 << "____x_20240131_154502.mp4";
        QTest::newRow("absolute") << "/tmp/x" << 5 << "_tmp_x_20240131_154502.mp4";
        QTest::newRow("backslashes") << "..\\x" << 5 << "__x_20240131_154502.mp4";
        // The first two dots count as one ".." and become an underscore, and the third stays,
        // which gives "_.".
        QTest::newRow("dots only") << "..." << 5 << "_._20240131_154502.mp4";
        QTest::newRow("control characters") << "a\tb\nc" << 5 << "a_b_c_20240131_154502.mp4";
        // Trimming leaves "/", which becomes "_". The prefix is then not empty, so WZ is not used,
        // and the second underscore is the one before the date.
        QTest::newRow("separators only") << " / " << 5 << "__20240131_154502.mp4";
    }
    void recordingNames()
    {
        QFETCH(QString, prefix);
        QFETCH(int, formatIndex);
        QFETCH(QString, name);
        // The time is passed in rather than taken from the clock, which keeps the expected names
        // fixed: 15:45:02 on 31 January 2024 reads 20240131_154502.
        const QDateTime time(QDate(2024, 1, 31), QTime(15, 45, 2));
        QCOMPARE(WhiteboardViewModel::recordingFileName(prefix, formatIndex, time), name);
    }

    // A free path comes back unchanged. Otherwise a counter starting at 1 goes in front of the
    // extension and rises until no file has that name.
    void recordingPathAvoidsExistingFiles()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("IMG_20240131_154502.mp4");
        QCOMPARE(WhiteboardViewModel::firstFreeRecordingPath(path), path);
        // Opening for writing creates an empty file, and the temporary QFile closes it at the end
        // of the statement. Only the file's existence matters here.
        QFile(path).open(QIODevice::WriteOnly);
        QCOMPARE(WhiteboardViewModel::firstFreeRecordingPath(path), dir.filePath("IMG_20240131_154502_1.mp4"));
        // With both the plain name and _1 taken, the search has to go on to _2.
        QFile(dir.filePath("IMG_20240131_154502_1.mp4")).open(QIODevice::WriteOnly);
        QCOMPARE(WhiteboardViewModel::firstFreeRecordingPath(path), dir.filePath("IMG_20240131_154502_2.mp4"));
    }

    void defaultManualQuad()
    {
        // The corners lie at 10% and 90% of the last pixel index, not of the size: 1919 * 0.1 =
        // 191.9 and 1919 * 0.9 = 1727.1 across, 1079 * 0.1 = 107.9 and 1079 * 0.9 = 971.1 down. A
        // side of 11 pixels puts them at 1 and 9.
        const QPolygonF quad = WhiteboardViewModel::defaultManualQuad(QSize(1920, 1080));
        // The order is part of the check: top left, top right, bottom right, bottom left.
        const QPolygonF expected({{191.9, 107.9}, {1727.1, 107.9}, {1727.1, 971.1}, {191.9, 971.1}});
        QCOMPARE(quad.size(), 4);
        // The coordinates are products of floating point factors, so they are compared with a
        // tolerance.
        for (int i = 0; i < 4; ++i) {
            QVERIFY(qAbs(quad[i].x() - expected[i].x()) < 1e-9);
            QVERIFY(qAbs(quad[i].y() - expected[i].y()) < 1e-9);
        }
        QVERIFY(DocumentProcessingService::isValidQuad(quad, QSize(1920, 1080)));
        // The smallest frames for which the quad is still a valid selection.
        QVERIFY(DocumentProcessingService::isValidQuad(WhiteboardViewModel::defaultManualQuad(QSize(11, 11)), QSize(11, 11)));
    }

    // ---- settings -----------------------------------------------------------------------

    void settingsRoundTrip()
    {
        QTemporaryDir photos;
        QTemporaryDir movies;
        QFile(photos.filePath("LAB_007.png")).open(QIODevice::WriteOnly);
        {
            // The writer lives in its own scope and saves at once, so the file is complete before
            // the Workflow reads it.
            ConfigService config;
            QJsonObject object{{"output_effect", 2},
                               {"output_format", 7},
                               {"naming_method", 0},
                               {"name_prefix", "LAB"},
                               {"save_path", photos.path()},
                               {"recording_save_path", movies.path()},
                               {"recording_format", 6},
                               {"include_annotations", false},
                               {"recording_include_annotations", false},
                               {"capture_sound_enabled", false},
                               {"recording_audio_enabled", true},
                               {"stale_key", "gone after saving"}};
            config.setModuleConfig("Whiteboard", object);
            QVERIFY(config.saveNow());
        }
        Workflow flow(m_camera->model());
        WhiteboardViewModel& model = *flow.model;
        // The stored values differ from those a fresh model starts with, such as prefix IMG and
        // recording format 5, so a key that was not read would show up here.
        QCOMPARE(model.outputEffectIndex(), 2);
        QCOMPARE(model.outputFormatIndex(), 7); // kept as stored, saved as JPEG
        QCOMPARE(WhiteboardViewModel::outputFormatForIndex(model.outputFormatIndex()), OutputFormat::Jpeg);
        QCOMPARE(model.namePrefix(), QStringLiteral("LAB"));
        QCOMPARE(model.savePath(), photos.path());
        QCOMPARE(model.recordingSavePath(), movies.path());
        QCOMPARE(model.recordingFormatIndex(), 6);
        QVERIFY(!model.includeAnnotations());
        QVERIFY(!model.recordingIncludeAnnotations());
        QVERIFY(!model.captureSoundEnabled());
        QVERIFY(model.microphoneEnabled()); // Linux: the system manages the microphone

        // This service starts without loading the file, so the object read back holds what
        // saveConfig wrote and nothing left over from the stored one.
        ConfigService target;
        model.saveConfig(&target);
        const QJsonObject saved = target.moduleConfig("Whiteboard");
        // Twelve keys were stored. The eleven known ones are written back and stale_key is
        // dropped, since the module's object is replaced and not merged.
        QCOMPARE(saved.size(), 11);
        QVERIFY(!saved.contains("stale_key"));
        // The unknown index 7 survives loading and saving; the fallback to JPEG applies only when
        // the index is mapped to a format.
        QCOMPARE(saved.value("output_format").toInt(), 7);
        QCOMPARE(saved.value("output_effect").toInt(), 2);
        QCOMPARE(saved.value("recording_format").toInt(), 6);
        QCOMPARE(saved.value("save_path").toString(), photos.path());
        QCOMPARE(saved.value("recording_audio_enabled").toBool(), true);
        QCOMPARE(saved.value("capture_sound_enabled").toBool(), false);
    }

    void loadKeepsValuesOfMissingKeysAndVanishedFolders()
    {
        QTemporaryDir folder;
        {
            ConfigService config;
            // The "gone" folder is never created, so the stored save path points to nothing.
            config.setModuleConfig("Whiteboard", QJsonObject{{"save_path", folder.path() + "/gone"},
                                                             {"output_format", 1}});
            QVERIFY(config.saveNow());
        }
        ConfigService config;
        config.load();
        WhiteboardViewModel model;
        // The path is set before loading, which shows that a stored folder that doesn't exist
        // leaves the current one in place.
        model.setSavePath(folder.path());
        QSignalSpy formats(&model, &WhiteboardViewModel::outputFormatChanged);
        model.loadConfig(&config);
        QCOMPARE(model.savePath(), folder.path());
        QCOMPARE(formats.count(), 1);
        QCOMPARE(formats.at(0).at(0).toInt(), 1);
        // The stored object has no prefix and no recording format, so both keep the values the
        // model had before loading.
        QCOMPARE(model.namePrefix(), QStringLiteral("IMG"));
        QCOMPARE(model.recordingFormatIndex(), 5);
        model.loadConfig(&config); // unchanged index: no signal
        QCOMPARE(formats.count(), 1);
    }

    // The test calls neither saveConfig nor saveNow, so flipping the switch alone has to bring the
    // value to the disk.
    void microphoneSwitchIsWrittenAtOnce()
    {
        Workflow flow(m_camera->model());
        QSignalSpy changes(flow.model.get(), &WhiteboardViewModel::microphoneEnabledChanged);
        flow.model->setMicrophoneEnabled(true);
        QVERIFY(flow.model->microphoneEnabled());
        QCOMPARE(changes.count(), 1);
        // Settings are written on a thread of their own.
        QTRY_COMPARE_WITH_TIMEOUT(storedModuleObject().value("recording_audio_enabled").toBool(), true, 30000);
        // The wait above has seen true on the disk. That matters because a missing key also reads
        // as false, so only now does a false stand for a second write.
        flow.model->setMicrophoneEnabled(false);
        QTRY_COMPARE_WITH_TIMEOUT(storedModuleObject().value("recording_audio_enabled").toBool(), false, 30000);
        QCOMPARE(changes.count(), 2);
    }

    void storedMicrophoneNeedsPermission()
    {
        {
            ConfigService config;
            config.setModuleConfig("Whiteboard", QJsonObject{{"recording_audio_enabled", true}});
            QVERIFY(config.saveNow());
        }
        // The table has to be in place before the Workflow is built, because the stored switch is
        // checked against the permission while the settings load.
        playMicrophone(SystemPermissionState::Denied, SystemPermissionAction::OpenSystemSettings);
        Workflow flow(m_camera->model());
        QVERIFY(!flow.model->microphoneEnabled());
        // The file held true before, so this waits for the refusal to be written back and not
        // merely applied in memory.
        QTRY_COMPARE_WITH_TIMEOUT(storedModuleObject().value("recording_audio_enabled").toBool(), false, 30000);
    }

    // ---- tools and pen --------------------------------------------------------------------

    void penWidthAndStyleAreClamped_data()
    {
        // This column picks the setter under test: true for the pen width, false for the pen
        // style.
        QTest::addColumn<bool>("width");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("stored");
        // Widths are held to 1 to 50 and go to the nearer end: 0 and -5 become 1, 51 becomes 50.
        QTest::newRow("width 0") << true << 0 << 1;
        QTest::newRow("width -5") << true << -5 << 1;
        QTest::newRow("width 1") << true << 1 << 1;
        QTest::newRow("width 2") << true << 2 << 2;
        QTest::newRow("width 51") << true << 51 << 50;
        QTest::newRow("width 10 unchanged") << true << 10 << 10;
        // A style outside 1 to 3 falls back to 1 and not to the nearest value, so 4 gives 1 and
        // not 3.
        QTest::newRow("style 4") << false << 4 << 1;
        QTest::newRow("style 0") << false << 0 << 1;
        QTest::newRow("style 3") << false << 3 << 3;
        QTest::newRow("style 1 unchanged") << false << 1 << 1;
    }
    void penWidthAndStyleAreClamped()
    {
        QFETCH(bool, width);
        QFETCH(int, value);
        QFETCH(int, stored);
        WhiteboardViewModel model;
        // The starting value decides whether a signal is due, so it is read before the setter
        // runs.
        const int before = width ? model.penWidth() : model.penStyle();
        QSignalSpy settings(&model, &WhiteboardViewModel::toolSettingsChanged);
        QSignalSpy own(&model, width ? &WhiteboardViewModel::penWidthChanged : &WhiteboardViewModel::penStyleChanged);
        if (width)
            model.setPenWidth(value);
        else
            model.setPenStyle(value);
        QCOMPARE(width ? model.penWidth() : model.penStyle(), stored);
        // What counts is the value after limiting. Width 0 moves the pen from 10 to 1 and signals
        // once; style 4 ends at 1, where it already was, and signals nothing.
        const int expected = stored == before ? 0 : 1;
        QCOMPARE(own.count(), expected);
        QCOMPARE(settings.count(), expected);
        if (expected) {
            // One signal carries the full set of tool settings, so a listener doesn't have to ask
            // the model for the values that did not change.
            const QList<QVariant> args = settings.at(0);
            QCOMPARE(args.at(0).value<AnnotationTool>(), AnnotationTool::Pencil);
            QCOMPARE(args.at(1).value<QColor>(), QColor("#19BDB5"));
            QCOMPARE(args.at(2).toInt(), model.penWidth());
            QCOMPARE(args.at(3).toInt(), model.penStyle());
            QCOMPARE(args.at(4).value<QColor>(), QColor(Qt::transparent));
        }
    }

    void toolAndAnnotationCommandsOutsideAndInDocumentMode()
    {
        Workflow flow(m_camera->model());
        WhiteboardViewModel& model = *flow.model;
        QSignalSpy clear(&model, &WhiteboardViewModel::clearRequested);
        QSignalSpy undo(&model, &WhiteboardViewModel::undoRequested);
        QSignalSpy redo(&model, &WhiteboardViewModel::redoRequested);
        QSignalSpy tool(&model, &WhiteboardViewModel::currentToolChanged);
        // The model starts with the pencil, so choosing the eraser is a real change and is
        // signalled.
        model.setCurrentTool(int(AnnotationTool::Eraser));
        model.clearAnnotations();
        model.undo();
        model.redo();
        QCOMPARE(model.currentTool(), int(AnnotationTool::Eraser));
        // One signal each from clear, undo, redo and the tool change makes four.
        QCOMPARE(clear.count() + undo.count() + redo.count() + tool.count(), 4);

        model.setCaptureMode(CaptureMode::Document);
        QCOMPARE(model.captureMode(), CaptureMode::Document);
        // Document mode ignores tool and annotation commands: the eraser stays selected and the
        // total below stays at four.
        model.setCurrentTool(int(AnnotationTool::Arrow));
        model.clearAnnotations();
        model.undo();
        model.redo();
        QCOMPARE(model.currentTool(), int(AnnotationTool::Eraser));
        QCOMPARE(clear.count() + undo.count() + redo.count() + tool.count(), 4);
    }

    // ---- capture modes and freezing --------------------------------------------------------

    void captureModeAndFreezeRules()
    {
        WhiteboardViewModel offline; // no camera: no preview
        QSignalSpy offlineErrors(&offline, &WhiteboardViewModel::errorOccurred);
        // Without a preview the mode change is refused silently, whereas the freeze below reports
        // an error.
        offline.setCaptureMode(CaptureMode::Record);
        QCOMPARE(offline.captureMode(), CaptureMode::Photo);
        QCOMPARE(offlineErrors.count(), 0);
        offline.toggleFreeze();
        QCOMPARE(offlineErrors.count(), 1);
        QCOMPARE(offline.errorMessage(), QStringLiteral("无法获取当前帧"));

        Workflow flow(m_camera->model());
        WhiteboardViewModel& model = *flow.model;
        QVERIFY(model.previewAvailable());
        QSignalSpy errors(&model, &WhiteboardViewModel::errorOccurred);
        model.toggleFreeze();
        QVERIFY(model.isFrozen());
        // While frozen, a mode change leaves the mode as it was and explains itself through
        // errorOccurred.
        model.setCaptureMode(CaptureMode::Record);
        QCOMPARE(model.captureMode(), CaptureMode::Photo);
        QCOMPARE(errors.count(), 1);
        QCOMPARE(model.errorMessage(), QStringLiteral("冻结状态下不可切换模式，请先恢复实时预览"));
        model.toggleFreeze();
        QVERIFY(!model.isFrozen());

        model.setCaptureMode(CaptureMode::Record);
        QCOMPARE(model.captureMode(), CaptureMode::Record);
        model.toggleFreeze(); // only photos freeze
        QVERIFY(!model.isFrozen());
        // Freezing in record mode is ignored without a message, so the count still stands at the
        // one error from the refused mode change.
        QCOMPARE(errors.count(), 1);
    }

    void freezeHoldsTheSharedCameraPicture()
    {
        Workflow flow(m_camera->model());
        const QImage first = wbtest::testFrame(QSize(640, 480), qRgb(250, 250, 250));
        m_camera->push(first);
        flow.model->toggleFreeze();
        // This frame arrives during the freeze. The camera model takes it in but goes on handing
        // out the first one.
        m_camera->push(wbtest::testFrame(QSize(640, 480), qRgb(10, 200, 10)));
        const QPoint paper = wbtest::paperPoint();
        QCOMPARE(m_camera->model()->currentFrame().pixel(paper), qRgb(250, 250, 250));
        flow.model->toggleFreeze();
        // Resuming shows the frame pushed during the freeze, without another push.
        QCOMPARE(m_camera->model()->currentFrame().pixel(paper), qRgb(10, 200, 10));
    }

    // A preview that stops while frozen (a device switch or resolution change) also resumes
    // the shared camera: otherwise it keeps handing out the old frame while the model is live.
    void previewLossUnfreezesModelAndCamera()
    {
        Workflow flow(m_camera->model());
        WhiteboardViewModel& model = *flow.model;
        model.toggleFreeze();
        QVERIFY(model.isFrozen());
        // The log starts after the freeze, so it holds only the signals caused by the lost
        // preview.
        wbtest::SignalLog log(&model);
        m_camera->model()->stopPreview();
        QVERIFY(rztest::waitUntil([&] { return !model.previewAvailable(); }));
        // The order is checked too: the freeze is lifted before the loss of the preview is
        // announced, so a listener to the latter finds the model live.
        QCOMPARE(log.names, (QStringList{"frozen", "document", "preview"}));
        QVERIFY(!model.isFrozen());

        QVERIFY(m_camera->ensurePreview());
        QVERIFY(rztest::waitUntil([&] { return model.previewAvailable(); }));
        const QImage live = wbtest::testFrame(QSize(640, 480), qRgb(200, 30, 30));
        m_camera->push(live);
        // A new frame getting through shows that the camera model was resumed as well, not only
        // the whiteboard model.
        QCOMPARE(m_camera->model()->currentFrame().pixel(wbtest::paperPoint()), qRgb(200, 30, 30));
    }
};

// The moc include that follows is needed because the Q_OBJECT class is defined in this source file
// and not in a header.
RZ_TEST_WIDGETS_MAIN(TestWhiteboardViewModel)
#include "tst_WhiteboardViewModel.moc"
