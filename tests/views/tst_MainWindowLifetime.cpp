// The workspace window without a module manager, and the window and the module manager going
// away in either order, also right after a rail collapse whose second layout pass is deferred.

#include "modules/ModuleManager.h"
#include "services/CameraService.h"
#include "services/ConfigService.h"
#include "services/SystemPermissionService.h"
#include "views/MainWindow.h"
#include "views/shared/SharedPreviewWidget.h"
#include "views/workspace/WorkspaceActionDock.h"
#include "views/workspace/WorkspaceCameraEntry.h"
#include "views/workspace/WorkspaceToolRail.h"

#include "RzTestEnv.h"
#include "RzWait.h"

#include <QApplication>
#include <QGraphicsView>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QtTest/QtTest>

#include <memory>

// Builds the workspace window directly and checks what it shows, what its tool rail holds and what
// survives when one side is deleted before the other. The three services live for the whole run
// and are lent as raw pointers to the module manager, a singleton that the last test sets up and
// destroys for each data row. The first two tests pass a null manager and keep their windows on
// the stack, while the last allocates its window to choose the moment of deletion.
class TestMainWindow : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<ConfigService> config;
    std::unique_ptr<SystemPermissionService> permissions;
    std::unique_ptr<CameraService> cameras;

    // Returns whether the window took the key. sendEvent delivers synchronously, so the flag can
    // be read from the local event straight after.
    static bool sendKey(QWidget* window, int key)
    {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        // Events are created accepted; without clearing the flag, a true result would not prove
        // that the key was handled.
        event.setAccepted(false);
        QApplication::sendEvent(window, &event);
        return event.isAccepted();
    }

private slots:
    void initTestCase()
    {
        config = std::make_unique<ConfigService>();
        permissions = std::make_unique<SystemPermissionService>();
        cameras = std::make_unique<CameraService>();
    }
    void cleanupTestCase()
    {
        // The manager goes first because it was given pointers to the services. A row that stops
        // at a failed check may have left it alive.
        ModuleManager::destroy();
        cameras.reset();
        permissions.reset();
        config.reset();
    }

    void withoutModuleManagerTheWorkspaceIsEmpty()
    {
        MainWindow window(nullptr, WorkspaceServices{});
        window.resize(1280, 720);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(window.cameraEntry->rizadadoreEmptyState->isVisible());
        QCOMPARE(window.cameraEntry->deviceStatus, DeviceStatus::Detecting);
        QVERIFY(!window.dock->rizadadorePhotoButton->isEnabled());
        QCOMPARE(window.dock->rizadadorePhotoButton->toolTip(), QStringLiteral("连接设备后可用"));
        QCOMPARE(window.rizadadoreRecentMaterials->text(), QStringLiteral("最近素材"));
        QCOMPARE(window.dock->captureActionCaption->text(), QStringLiteral("拍照"));
        QCOMPARE(window.dock->rizadadoreScanButton->toolTip(), QStringLiteral("连接设备后可用"));
        QVERIFY(!window.moduleOverlay);
        // Every workspace key is taken and does nothing; closing is allowed.
        for (int key : {Qt::Key_Space, Qt::Key_F, Qt::Key_R, Qt::Key_P, Qt::Key_E, Qt::Key_Escape})
            QVERIFY(sendKey(&window, key));
        QTest::mouseClick(window.toolRail->toolPanelCollapseButton, Qt::LeftButton);
        QVERIFY(window.toolRail->annotationPanelCollapsed);
        QVERIFY(window.close());
    }

    // Every tool and action exists twice, expanded and compact, with the same label.
    void railHasTwinButtons()
    {
        MainWindow window(nullptr, WorkspaceServices{});
        const QStringList names{"tool_select", "tool_pencil", "tool_highlighter", "tool_line", "tool_arrow",
                                "tool_rect", "tool_ellipse", "tool_text", "tool_eraser", "tool_undo", "tool_redo",
                                "tool_clear", "tool_zoom_in", "tool_zoom_out", "tool_fit", "tool_rotate"};
        for (const QString& name : names) {
            // Searching inside each content widget proves that the twin sits in the right half:
            // tool_pencil, for example, pairs with compact_tool_pencil.
            auto* expanded = window.toolRail->rizadadoreToolExpandedContent->findChild<QPushButton*>(name);
            auto* compact = window.toolRail->rizadadoreToolCompactContent->findChild<QPushButton*>("compact_" + name);
            QVERIFY2(expanded && compact, qPrintable(name));
            QCOMPARE(compact->toolTip(), expanded->toolTip());
            // The compact twin has an empty caption, so the shared label is compared through the
            // tooltips.
            QVERIFY(compact->property("caption").toString().isEmpty());
            QCOMPARE(compact->size(), QSize(34, 34));
            QVERIFY(expanded->property("requiresPreview").toBool());
        }
        // Names are matched exactly, so this finds the expanded button and not
        // compact_tool_rotate; the loop above has shown that it exists.
        auto* rotate = window.findChild<QPushButton*>("tool_rotate");
        QCOMPARE(rotate->property("caption").toString(), QStringLiteral("旋转90°"));
        QCOMPARE(rotate->accessibleName(), QStringLiteral("顺时针旋转90°"));
        // The photo, record and scan buttons share one place.
        QCOMPARE(window.dock->rizadadorePhotoButton->geometry(), window.dock->rizadadoreRecordButton->geometry());
        QCOMPARE(window.dock->rizadadorePhotoButton->geometry(), window.dock->rizadadoreScanButton->geometry());
    }

    void windowAndModuleGoInEitherOrder_data()
    {
        // Two independent flags give four rows: which side is deleted first, and whether the rail
        // was collapsed just before.
        QTest::addColumn<bool>("windowFirst");
        QTest::addColumn<bool>("afterCollapse");
        QTest::newRow("window first") << true << false;
        QTest::newRow("module first") << false << false;
        QTest::newRow("window first, right after a collapse") << true << true;
        QTest::newRow("module first, right after a collapse") << false << true;
    }
    void windowAndModuleGoInEitherOrder()
    {
        QFETCH(bool, windowFirst);
        QFETCH(bool, afterCollapse);
        QVERIFY(ModuleManager::initialize(cameras.get(), config.get(), permissions.get()));
        ModuleManager::instance()->switchModule(ModuleManager::ModuleType::Whiteboard);

        auto* window = new MainWindow(ModuleManager::instance(), WorkspaceServices{});
        window->resize(1280, 720);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // The module's canvas, when it has one, lies in the window's preview.
        QPointer<QGraphicsView> canvas = window->moduleOverlay.data();
        // Remembered now because the QPointer turns null once the canvas is destroyed, and the
        // checks below must tell a canvas that went away from one that was absent all along.
        const bool hasCanvas = canvas;
        if (hasCanvas)
            QCOMPARE(canvas->parentWidget(), static_cast<QWidget*>(window->previewWidget));
        // No events are processed between this click and the first deletion, so a deferred layout
        // pass is still pending then.
        if (afterCollapse)
            QTest::mouseClick(window->toolRail->toolPanelCollapseButton, Qt::LeftButton);

        if (windowFirst) {
            // Deleting a widget deletes its children, so the canvas has to be unparented during
            // this call to outlive it.
            delete window;
            // The canvas left the window's tree and still belongs to the module.
            if (hasCanvas) {
                QVERIFY(canvas);
                QVERIFY(!canvas->parentWidget());
            }
            ModuleManager::destroy();
            QVERIFY(!canvas);
        } else {
            ModuleManager::destroy();
            QVERIFY(!canvas);
            // One round of the event loop lets calls posted before or during the destruction run
            // against a window whose module is gone.
            QTest::qWait(0);
            QCOMPARE(window->whiteboardViewModel(), nullptr);
            QVERIFY(sendKey(window, Qt::Key_Space)); // nothing to reach any more
            delete window;
        }
        QTest::qWait(50); // deferred calls of the gone window do not run
    }
};

RZ_TEST_WIDGETS_MAIN(TestMainWindow)
#include "tst_MainWindowLifetime.moc"
