/*
 * Checks the whiteboard module through its life: building, activation, canvas interaction,
 * deactivation and destruction. The camera and permission services last for the whole run, while
 * the configuration, capture folder and module manager are set up anew around each test function.
 * Most tests take the module from the manager; those on the capture folder and on destruction
 * build their own, to control what it is given and when it dies. Where a test needs a live
 * picture, it pushes a frame through the shared camera view model and waits for the model to
 * report it.
 */
#include "modules/ModuleManager.h"
#include "modules/WhiteboardModule.h"
#include "services/CameraService.h"
#include "services/ConfigService.h"
#include "services/SystemPermissionService.h"
#include "utils/AppPaths.h"
#include "utils/FrameRotation.h"
#include "viewmodels/modules/WhiteboardViewModel.h"
#include "viewmodels/shared/SharedCameraViewModel.h"
#include "views/whiteboard/WhiteboardSettingsPanel.h"
#include "views/whiteboard/WhiteboardView.h"

#include "RzTestEnv.h"
#include "RzTestImages.h"
#include "RzWait.h"
#include "WhiteboardTestRig.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest/QtTest>

#include <qxsdk/qxsdk_test.h>

// The whiteboard module as the module manager builds it, over one virtual camera whose frames
// the test pushes.
class TestWhiteboardModule : public QObject
{
    Q_OBJECT

private:
    // The manager gets the two services and the configuration as raw pointers, so ownership stays
    // here and the manager has to be destroyed first.
    std::unique_ptr<CameraService> m_camera;
    std::unique_ptr<SystemPermissionService> m_permissions;
    std::unique_ptr<ConfigService> m_config;
    std::unique_ptr<QTemporaryDir> m_dir;

    WhiteboardModule* module() const
    {
        // The cast gives null when the manager's module is of another type. The tests dereference
        // the result directly, so call this only between init() and cleanup().
        return dynamic_cast<WhiteboardModule*>(ModuleManager::instance()->getModule(ModuleManager::ModuleType::Whiteboard));
    }
    WhiteboardViewModel* model() const { return module()->whiteboardViewModel(); }

    // A true result does not yet mean that the whiteboard model has seen the picture: callers
    // still wait for previewAvailable().
    static bool startPreview()
    {
        QImage frame = rztest::solidImage(QSize(640, 480), QImage::Format_RGB32, Qt::darkGreen);
        setImageFrameRotation(frame, 0);
        return wbtest::runPreview(SharedCameraViewModel::instance(), frame);
    }

private slots:
    void initTestCase()
    {
        m_camera = std::make_unique<CameraService>(nullptr); // initialises the SDK
        qxsdk_test_camera_config config;
        // The defaults go in first, as they would otherwise overwrite the fields set below.
        qxsdk_test_default_camera_config(&config);
        config.id = "module-test-camera";
        config.name = "Module Test Camera";
        config.manual_frames = 1;
        QVERIFY(qxsdk_test_plug_camera(&config));
        m_permissions = std::make_unique<SystemPermissionService>(nullptr);
    }
    void cleanupTestCase()
    {
        // Reverse order of creation: the camera service, whose construction initialised the SDK,
        // goes last.
        m_permissions.reset();
        m_camera.reset();
    }
    void init()
    {
        // Replacing the pointer deletes the previous test's folder. cleanup() leaves the folder
        // alone, so it is still there while the manager is torn down.
        m_dir = std::make_unique<QTemporaryDir>();
        m_config = std::make_unique<ConfigService>(nullptr);
        // Has to be stored before the manager is initialised, which is when the module is built
        // and takes its capture folder.
        m_config->setModuleConfig("Whiteboard", QJsonObject{{"save_path", m_dir->path()},
                                                            {"recording_save_path", m_dir->path()}});
        ModuleManager::initialize(m_camera.get(), m_config.get(), m_permissions.get());
    }
    void cleanup()
    {
        // A module stores its settings in the configuration when it is destroyed, so the
        // configuration must outlive the manager.
        ModuleManager::destroy();
        m_config.reset();
    }

    void initializeBuildsThePartsOnce()
    {
        WhiteboardModule* wb = module();
        QVERIFY(wb->whiteboardViewModel());
        QCOMPARE(wb->viewModel(), wb->whiteboardViewModel());
        QCOMPARE(wb->whiteboardViewModel()->parent(), wb);
        QVERIFY(wb->whiteboardView());
        QCOMPARE(wb->overlayWidget(), wb->whiteboardView());
        // Canvas and panel start without a parent: whoever shows them has to place them in a
        // window.
        QVERIFY(!wb->whiteboardView()->parentWidget());
        QVERIFY(wb->settingsPanel());
        QVERIFY(!wb->settingsPanel()->parentWidget());
        QVERIFY(!wb->settingsPanel()->isVisible());
        QCOMPARE(wb->mainWidget(), nullptr);
        QCOMPARE(wb->toolbarWidget(), nullptr);
        QCOMPARE(wb->whiteboardViewModel()->savePath(), m_dir->path()); // the manager's capture folder

        // Remembers the three pointers: a second initialize() must succeed and leave the same
        // objects in place, not build new ones.
        const auto parts = std::make_tuple(wb->whiteboardViewModel(), wb->whiteboardView(), wb->settingsPanel());
        QVERIFY(wb->initialize());
        QVERIFY(parts == std::make_tuple(wb->whiteboardViewModel(), wb->whiteboardView(), wb->settingsPanel()));
    }

    void activationIsIdempotentAndPicksThePencil()
    {
        WhiteboardModule* wb = module();
        QSignalSpy activated(wb, &BaseModule::activated);
        QSignalSpy deactivated(wb, &BaseModule::deactivated);
        wb->deactivate(); // not active: nothing
        QCOMPARE(deactivated.count(), 0);

        // Starting from another tool shows that the pencil comes from activate() and is not just
        // left over from the start.
        wb->whiteboardView()->setCurrentTool(AnnotationTool::Eraser);
        wb->activate();
        wb->activate();
        QVERIFY(wb->isActive());
        QCOMPARE(activated.count(), 1);
        QCOMPARE(wb->whiteboardView()->currentTool(), AnnotationTool::Pencil);

        wb->deactivate();
        wb->deactivate();
        QVERIFY(!wb->isActive());
        QCOMPARE(deactivated.count(), 1);

        // Activated again with another tool chosen meanwhile: the pencil again.
        wb->whiteboardView()->setCurrentTool(AnnotationTool::Rect);
        // The module is inactive here, so switching to it through the manager activates it and
        // raises the signal count from 1 to 2.
        ModuleManager::instance()->switchModule(ModuleManager::ModuleType::Whiteboard);
        QCOMPARE(wb->whiteboardView()->currentTool(), AnnotationTool::Pencil);
        QCOMPARE(activated.count(), 2);
    }

    void canvasTakesTheMouseOnlyOverALivePictureOutsideDocumentMode()
    {
        WhiteboardView* view = module()->whiteboardView();
        QVERIFY(!model()->previewAvailable());
        QVERIFY(!view->isInteractionEnabled()); // no live picture yet

        QVERIFY(startPreview());
        QVERIFY(rztest::waitUntil([this] { return model()->previewAvailable(); }));
        // Document mode stands between the two drawing modes, so the canvas must be seen to switch
        // off and then on again while the picture stays live.
        const QList<QPair<CaptureMode, bool>> modes = {
            {CaptureMode::Record, true}, {CaptureMode::Document, false}, {CaptureMode::Photo, true}};
        for (const auto& [mode, enabled] : modes) {
            model()->setCaptureMode(mode);
            QCOMPARE(model()->captureMode(), mode);
            QCOMPARE(view->isInteractionEnabled(), enabled);
        }

        // The mode is still Photo, in which the canvas was just enabled, so only the loss of the
        // picture can turn it off.
        SharedCameraViewModel::instance()->stopPreview();
        QVERIFY(rztest::waitUntil([this] { return !model()->previewAvailable(); }));
        QVERIFY(!view->isInteractionEnabled());
    }

    void deactivationStopsARecordingAndResetsThePanel()
    {
        WhiteboardModule* wb = module();
        wb->activate();
        QVERIFY(startPreview());
        QVERIFY(rztest::waitUntil([this] { return model()->previewAvailable(); }));
        model()->setCaptureMode(CaptureMode::Record);
        model()->toggleRecording();
        QVERIFY(rztest::waitUntil([this] { return model()->isRecording(); }));
        // Both widgets are found by object name. Renaming them in the panel gives null here, which
        // the check below catches.
        auto* duration = wb->settingsPanel()->findChild<QLabel*>("durationLabel");
        auto* action = wb->settingsPanel()->findChild<QPushButton*>("photoButton");
        QVERIFY(duration && action);
        // isHidden() reads the label's own state; isVisible() would also be false whenever the
        // panel around it is not shown.
        QVERIFY(!duration->isHidden());

        wb->deactivate();
        // Checked without waiting, so deactivate() itself must have asked for the stop before it
        // returns.
        QVERIFY(model()->isFinalizing()); // the stop was asked for
        QVERIFY(duration->isHidden());
        QCOMPARE(duration->text(), QString("00:00:00"));
        QVERIFY(!action->isChecked());
        // The file is finished in the background. Waiting for it keeps cleanup() from running in
        // the middle.
        QVERIFY(rztest::waitUntil([this] { return !model()->isRecording() && !model()->isFinalizing(); }));
    }

    void deactivationResumesAFrozenPicture()
    {
        WhiteboardModule* wb = module();
        wb->activate();
        QVERIFY(startPreview());
        QVERIFY(rztest::waitUntil([this] { return model()->previewAvailable(); }));
        model()->toggleFreeze();
        // Freezing and resuming both take effect within the call, so neither check waits.
        QVERIFY(model()->isFrozen());
        wb->deactivate();
        QVERIFY(!model()->isFrozen());
    }

    void captureFolderIsHandedOnlyWhenSet_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::newRow("empty keeps the model's default") << QString();
        QTest::newRow("given folder") << QString("/srv/materials");
    }
    void captureFolderIsHandedOnlyWhenSet()
    {
        QFETCH(QString, folder);
        // This module is not the manager's and has no configuration service, so its folder can
        // only come from setSavePath() or the model's default.
        WhiteboardModule wb;
        wb.setSavePath(folder);
        QVERIFY(wb.initialize());
        // The expected default is read from a new model, so the test does not repeat the path.
        QCOMPARE(wb.whiteboardViewModel()->savePath(), folder.isEmpty() ? WhiteboardViewModel().savePath() : folder);
    }

    void destructionStoresSettingsFirstThenDeletesPanelCanvasModel()
    {
        ConfigService config;
        auto* wb = new WhiteboardModule;
        wb->setConfigService(&config);
        QVERIFY(wb->initialize());
        wb->activate();
        wb->whiteboardViewModel()->setNamePrefix("Lab");

        // QPointer turns null when its object dies, which lets the handler below tell whether the
        // parts still exist.
        QPointer<WhiteboardViewModel> viewModel = wb->whiteboardViewModel();
        QPointer<WhiteboardView> view = wb->whiteboardView();
        QPointer<WhiteboardSettingsPanel> panel = wb->settingsPanel();
        bool partsAliveWhenStored = false;
        // Connected after the set-up calls, so that only a change stored later, during the
        // deletion, sets the flag.
        connect(&config, &ConfigService::configChanged, this, [&] { partsAliveWhenStored = viewModel && view && panel; });
        QStringList deleted;
        // Each part notes its own end, and the list thus records the order of destruction.
        connect(panel, &QObject::destroyed, this, [&] { deleted << "panel"; });
        connect(view, &QObject::destroyed, this, [&] { deleted << "canvas"; });
        connect(viewModel, &QObject::destroyed, this, [&] { deleted << "model"; });
        QSignalSpy deactivated(wb, &BaseModule::deactivated);

        delete wb;
        QVERIFY(partsAliveWhenStored);
        QCOMPARE(config.moduleConfig("Whiteboard").value("name_prefix").toString(), QString("Lab"));
        // Deleting an active module deactivates it on the way, and does so once.
        QCOMPARE(deactivated.count(), 1);
        QCOMPARE(deleted, (QStringList{"panel", "canvas", "model"}));
    }
};

RZ_TEST_WIDGETS_MAIN(TestWhiteboardModule)

#include "tst_WhiteboardModule.moc"
