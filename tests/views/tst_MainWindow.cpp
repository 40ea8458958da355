// The workspace window with the real application object, view models and virtual camera:
// camera wiring, keys, chrome, toasts and boxes, the colour dialog and the microphone.

#include "app/Application.h"
#include "modules/ModuleManager.h"
#include "services/SystemPermissionPlatform.h"
#include "utils/AppPaths.h"
#include "viewmodels/modules/WhiteboardTypes.h"
#include "viewmodels/modules/WhiteboardViewModel.h"
#include "viewmodels/shared/SharedCameraViewModel.h"
#include "views/MainWindow.h"
#include "views/shared/SharedPreviewWidget.h"
#include "views/ui/ThemeManager.h"
#include "views/ui/ToastWidget.h"
#include "views/whiteboard/DocumentOverlay.h"
#include "views/workspace/WorkspaceActionDock.h"
#include "views/workspace/WorkspaceCameraEntry.h"
#include "views/workspace/WorkspaceDocumentNavigation.h"
#include "views/workspace/WorkspaceGuide.h"
#include "views/workspace/WorkspaceToolRail.h"

#include "RzTestEnv.h"
#include "RzWait.h"
#include "qxsdk/qxsdk_test.h"

#include <QColorDialog>
#include <QComboBox>
#include <QGraphicsView>
#include <QDir>
#include <QLabel>
#include <QRegularExpression>
#include <QPushButton>
#include <QScopeGuard>
#include <QToolButton>
#include <QtTest/QtTest>

namespace {

// Holds copies of a toast's values, so a record can be read after the toast itself has gone.
struct ToastRecord
{
    QString text;
    QString level;
    int durationMs;
    bool hasAction;
    DeviceStatus deviceStatus; // the window's device status when the toast showed
};

// Records every toast as it shows (text, level and duration are set before it shows).
class ToastRecorder : public QObject
{
public:
    // Grows over the whole run and is not cleared between tests. A test that is about its own
    // toasts notes the size first and looks at the records from there on.
    QList<ToastRecord> records;
    // Set by initTestCase; as long as it is empty a record gets the status -1.
    std::function<DeviceStatus()> deviceStatus;

    // Installed on the application, so it sees the events of its objects in the main thread.
    // Returning false lets them all pass on, which keeps the recorder from changing what it
    // watches.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            if (auto* toast = qobject_cast<ToastWidget*>(watched)) {
                auto* label = toast->findChild<QLabel*>(QStringLiteral("toastText"));
                records.append({label ? label->text() : QString(), toast->property("level").toString(),
                                toast->property("durationMs").toInt(),
                                toast->findChild<QPushButton*>(QStringLiteral("toastAction")) != nullptr,
                                deviceStatus ? deviceStatus() : DeviceStatus(-1)});
            }
        }
        return false;
    }
    // Returns at once if an earlier test already caused a toast with this text.
    bool waitFor(const QString& text)
    {
        return rztest::waitUntil([&] { return find(text) != nullptr; });
    }
    // Gives the first match, which is the oldest. The pointer leads into the list and may dangle
    // once another toast is appended, so read it before the event loop runs again.
    const ToastRecord* find(const QString& text) const
    {
        for (const ToastRecord& record : records)
            if (record.text == text)
                return &record;
        return nullptr;
    }
};

// Counts plain files and not folders; a folder that does not exist counts as 0. Callers compare
// with a count taken earlier, since other tests save into the same folder.
int fileCount(const QString& folder)
{
    return int(QDir(folder).entryList(QDir::Files).size());
}

} // namespace

// The tests share one window and run in the order they are declared, with init() bringing the
// common state back before each.
class TestMainWindow : public QObject
{
    Q_OBJECT

private:
    // Borrowed from the application object and null until initTestCase has run.
    MainWindow* w = nullptr;
    ToastRecorder toasts;

    // Asked for anew on each use and possibly null, which init() and waitForPreview() allow for.
    WhiteboardViewModel* vm() const { return w->whiteboardViewModel(); }
    SharedCameraViewModel* camera() const { return ModuleManager::instance()->sharedCameraViewModel(); }

    void key(int keyCode, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // Through the window system, so the key goes where the focus is.
        QTest::keyClick(w->windowHandle(), Qt::Key(keyCode), modifiers);
    }
    // Hands the event straight to the window, past the focus and the window system, and tells
    // whether the window took it. Use key() where the focus matters. The time stamp lets a test
    // imitate the release and press pairs of a held key.
    bool sendKey(int keyCode, Qt::KeyboardModifiers modifiers = Qt::NoModifier, bool autoRepeat = false,
                 QEvent::Type type = QEvent::KeyPress, quint64 timestamp = 0)
    {
        QKeyEvent event(type, keyCode, modifiers, QString(), autoRepeat);
        event.setTimestamp(timestamp);
        // A QKeyEvent starts out accepted. Cleared here, the flag is true afterwards only if a
        // handler set it.
        event.setAccepted(false);
        QApplication::sendEvent(w, &event);
        return event.isAccepted();
    }
    // Waits until the window, the view model and the camera agree that there is a picture. On a
    // timeout it logs what each of them said and returns false, so the caller's QVERIFY fails with
    // a trace.
    bool waitForPreview()
    {
        // A photo needs a frame: the preview counts as running before its first frame is in.
        const bool ok = rztest::waitUntil([&] {
            return w->cameraEntry->deviceStatus == DeviceStatus::Previewing && vm() && vm()->previewAvailable() && !camera()->currentFrame().isNull();
        });
        if (!ok)
            qWarning() << "no preview: status" << int(w->cameraEntry->deviceStatus) << "view model" << vm()
                       << (vm() ? vm()->previewAvailable() : false) << "camera running"
                       << camera()->isPreviewRunning() << camera()->deviceList().size();
        return ok;
    }
    // Sets the mode and waits until the view model reports it, so the checks after it see the new
    // dock.
    void setMode(CaptureMode mode)
    {
        vm()->setCaptureMode(mode);
        QVERIFY(rztest::waitUntil([&] { return vm()->captureMode() == mode; }));
    }
    QPushButton* button(const char* name) const { return w->findChild<QPushButton*>(QLatin1String(name)); }
    // The button's face between its glyph and its edge.
    QColor facePixel(QWidget* widget) const
    {
        // For a face of 40x40 this is the pixel 20, 5. grab() paints the widget on the spot, so
        // the colour is that of its present state.
        return widget->grab().toImage().pixelColor(widget->width() / 2, widget->height() / 8);
    }

private slots:
    // Each test starts live, in photo mode, without a recording.
    void init()
    {
        if (!vm())
            return;
        // Preparing counts as well: a recording that is just starting would otherwise begin in the
        // middle of the next test.
        if (vm()->isRecording() || vm()->isPreparing())
            vm()->stopRecording();
        QVERIFY(rztest::waitUntil([&] { return !vm()->isRecording() && !vm()->isFinalizing() && !vm()->isPreparing(); }));
        // The freeze goes before the mode, because a frozen picture refuses a change of mode with
        // a modal box.
        if (vm()->isFrozen())
            vm()->toggleFreeze();
        if (vm()->captureMode() != CaptureMode::Photo)
            vm()->setCaptureMode(CaptureMode::Photo);
    }

    void initTestCase()
    {
        QVERIFY(Application::instance()->initialize());
        w = Application::instance()->mainWindow();
        QVERIFY(w);
        // Set before the filter is installed, so that even the first record has a status.
        toasts.deviceStatus = [this] { return w->cameraEntry->deviceStatus; };
        // Installed before the window shows, or the toast about the first connection could be
        // missed.
        qApp->installEventFilter(&toasts);
        Application::instance()->showMainWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        // The guide's invitation would come up once the preview runs and take the first Escape.
        w->guide->hideGuide();
    }

    void startOpensTheFirstCamera()
    {
        QVERIFY(waitForPreview());
        QVERIFY(toasts.waitFor(QStringLiteral("设备连接成功")));
        const ToastRecord* connected = toasts.find(QStringLiteral("设备连接成功"));
        QCOMPARE(connected->level, QStringLiteral("success"));
        QCOMPARE(connected->durationMs, 2500);
        // The status at the moment of the toast, not now: the window has to be previewing before
        // it announces the connection.
        QCOMPARE(connected->deviceStatus, DeviceStatus::Previewing);

        QCOMPARE(w->cameraEntry->deviceCombo->count(), 1);
        QCOMPARE(w->cameraEntry->deviceCombo->currentData().toString(), QStringLiteral("virtual:1"));
        QCOMPARE(w->cameraEntry->resolutionCombo->count(), 4);
        // The entries carry the size as their data, and the selected one has to be what the camera
        // really delivers.
        QCOMPARE(w->cameraEntry->resolutionCombo->currentData().toSize(), camera()->previewSize());
        QVERIFY(w->previewWidget->isVisible());
        QVERIFY(w->cameraEntry->rizadadoreEmptyState->isHidden());
        QVERIFY(w->dock->rizadadorePhotoButton->isEnabled());
        QCOMPARE(w->dock->rizadadorePhotoButton->toolTip(), QStringLiteral("拍照 (Space)"));
        // The canvas lies over the picture with its geometry.
        QVERIFY(w->moduleOverlay);
        // The cast gives both sides the same pointer type, which QCOMPARE needs.
        QCOMPARE(w->moduleOverlay->parentWidget(), static_cast<QWidget*>(w->previewWidget));
        // A child's geometry is relative to its parent, so being equal to rect() means it covers
        // the preview exactly.
        QCOMPARE(w->moduleOverlay->geometry(), w->previewWidget->rect());
    }

    // Space takes one photo also when held; a click on a dock button keeps the keys working.
    void spaceTakesOnePhotoPerPress()
    {
        QVERIFY(waitForPreview());
        const QString folder = AppPaths::dataPath();
        const int before = fileCount(folder);
        // Used for the message of a failure only, to tell a refused photo from a missing file.
        QSignalSpy errors(vm(), &WhiteboardViewModel::errorOccurred);
        QVERIFY(sendKey(Qt::Key_Space));
        // The window takes the repeats, so they go nowhere else, but they add no photo.
        for (int i = 0; i < 5; ++i)
            QVERIFY(sendKey(Qt::Key_Space, Qt::NoModifier, true));
        // A held key on X: release and press pairs sharing one time stamp, one of them not
        // marked as a repeat.
        sendKey(Qt::Key_Space, Qt::NoModifier, false, QEvent::KeyRelease, 1040);
        // Not marked as a repeat, yet it has the time 1040 of the release before it, so it must
        // count as the same hold.
        sendKey(Qt::Key_Space, Qt::NoModifier, false, QEvent::KeyPress, 1040);
        sendKey(Qt::Key_Space, Qt::NoModifier, true, QEvent::KeyRelease, 1080);
        sendKey(Qt::Key_Space, Qt::NoModifier, true, QEvent::KeyPress, 1080);
        // No press shares the time 1100, so the key is really up now and the Space further down is
        // a new press.
        sendKey(Qt::Key_Space, Qt::NoModifier, false, QEvent::KeyRelease, 1100);
        QVERIFY2(rztest::waitUntil([&] { return fileCount(folder) == before + 1; }),
                 qPrintable(QDir(folder).entryList(QDir::Files).join(' ') + " errors "
                            + (errors.isEmpty() ? QString() : errors.first().first().toString())));
        QVERIFY(toasts.waitFor(QStringLiteral("照片已保存")));
        const ToastRecord* saved = toasts.find(QStringLiteral("照片已保存"));
        QCOMPARE(saved->level, QStringLiteral("success"));
        QCOMPARE(saved->durationMs, 2500);
        QVERIFY(saved->hasAction);
        // The first wait ends as soon as one file is there. This one leaves time for a second,
        // unwanted photo to appear before the count is checked again.
        QTest::qWait(300);
        QVERIFY(!vm()->hasPendingSaves());
        QCOMPARE(fileCount(folder), before + 1);

        // Clicking freeze twice, then Space through the window system: the photo is taken.
        QTest::mouseClick(w->dock->rizadadoreFreezeButton, Qt::LeftButton);
        QVERIFY(rztest::waitUntil([&] { return vm()->isFrozen(); }));
        QTest::mouseClick(w->dock->rizadadoreFreezeButton, Qt::LeftButton);
        QVERIFY(rztest::waitUntil([&] { return !vm()->isFrozen(); }));
        // If the click had left the focus on the button, Space through the window system would
        // press it instead of taking a photo.
        QVERIFY(!w->dock->rizadadoreFreezeButton->hasFocus());
        key(Qt::Key_Space);
        QVERIFY(rztest::waitUntil([&] { return fileCount(folder) == before + 2; }));
    }

    void keyTable()
    {
        QVERIFY(waitForPreview());
        // F and Shift+F toggle the freeze; a held F toggles once.
        QVERIFY(sendKey(Qt::Key_F));
        QVERIFY(vm()->isFrozen());
        QVERIFY(w->dock->rizadadoreFreezeButton->isChecked());
        QCOMPARE(w->dock->rizadadoreFreezeButton->toolTip(), QStringLiteral("恢复实时预览 (F)"));
        // The repeat is accepted but ignored; a toggle would have ended the freeze.
        QVERIFY(sendKey(Qt::Key_F, Qt::NoModifier, true));
        QVERIFY(vm()->isFrozen());
        QVERIFY(sendKey(Qt::Key_F, Qt::ShiftModifier));
        QVERIFY(!vm()->isFrozen());

        // P and E pick pencil and eraser; the rail follows.
        QVERIFY(sendKey(Qt::Key_E));
        QCOMPARE(vm()->currentTool(), int(AnnotationTool::Eraser));
        // The rail has a full and a compact set of tool buttons, and both have to show the same
        // choice.
        QVERIFY(button("tool_eraser")->isChecked());
        QVERIFY(button("compact_tool_eraser")->isChecked());
        QVERIFY(!button("tool_pencil")->isChecked());
        QVERIFY(sendKey(Qt::Key_P));
        QCOMPARE(vm()->currentTool(), int(AnnotationTool::Pencil));

        // Z alone is not the window's; with Control or Meta it undoes, with Shift it redoes;
        // Control+Y redoes too, Y alone and Control+Shift+Y do nothing.
        QSignalSpy undo(vm(), &WhiteboardViewModel::undoRequested);
        QSignalSpy redo(vm(), &WhiteboardViewModel::redoRequested);
        // Not accepted means the window leaves the key to others. The same goes for the unbound
        // keys further down.
        QVERIFY(!sendKey(Qt::Key_Z));
        QVERIFY(sendKey(Qt::Key_Z, Qt::ControlModifier));
        QVERIFY(sendKey(Qt::Key_Z, Qt::MetaModifier));
        QVERIFY(sendKey(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier));
        // Two undos come from Control+Z and Meta+Z, the one redo from Control+Shift+Z.
        QCOMPARE(undo.count(), 2);
        QCOMPARE(redo.count(), 1);
        QVERIFY(sendKey(Qt::Key_Y, Qt::ControlModifier));
        QCOMPARE(redo.count(), 2);
        QVERIFY(!sendKey(Qt::Key_Y));
        QVERIFY(!sendKey(Qt::Key_Y, Qt::ControlModifier | Qt::ShiftModifier));
        QCOMPARE(redo.count(), 2);
        QCOMPARE(undo.count(), 2);
        QVERIFY(!sendKey(Qt::Key_Q));

        // Esc closes the open picker; a press elsewhere closes it too, the toggle's own does not.
        QTest::mouseClick(w->dock->captureModeToggle, Qt::LeftButton);
        QVERIFY(w->dock->captureModePicker->isVisible());
        // The picker sits right on top of the toggle. bottom() is the last row inside, hence + 1,
        // and the toggle's y is relative to the dock, so the dock's own y is added.
        QCOMPARE(w->dock->captureModePicker->geometry().bottom() + 1,
                 w->dock->rizadadoreActionDock->y() + w->dock->captureModeToggle->y());
        QVERIFY(sendKey(Qt::Key_Escape));
        QVERIFY(!w->dock->captureModePicker->isVisible());
        QTest::mouseClick(w->dock->captureModeToggle, Qt::LeftButton);
        QVERIFY(w->dock->captureModePicker->isVisible());
        // The press goes to a widget outside both the picker and its toggle.
        QTest::mouseClick(w->rizadadoreRecentMaterials, Qt::LeftButton);
        QVERIFY(!w->dock->captureModePicker->isVisible());
    }

    void captureModesSwapTheDock()
    {
        QVERIFY(waitForPreview());
        QTest::mouseClick(w->dock->captureModeToggle, Qt::LeftButton);
        // The buttons are in the order of the mode values, so entry 1 is the recording mode.
        QTest::mouseClick(w->dock->captureModeButtons.at(1), Qt::LeftButton);
        QCOMPARE(int(vm()->captureMode()), 1);
        QVERIFY(!w->dock->captureModePicker->isVisible());
        QVERIFY(w->dock->rizadadoreRecordButton->isVisible());
        QVERIFY(w->dock->rizadadoreMicrophoneButton->isVisible());
        QVERIFY(!w->dock->rizadadorePhotoButton->isVisible());
        QCOMPARE(w->dock->captureActionCaption->toolTip(), QStringLiteral("开始录像"));
        QVERIFY(w->dock->captureModeButtons.at(1)->isChecked());

        setMode(CaptureMode::Document);
        QVERIFY(w->dock->rizadadoreScanButton->isVisible());
        QVERIFY(w->dock->documentAutoCrop->isVisible() && w->dock->documentManualCrop->isVisible());
        // The drawing tools and their canvas give way to the document's navigation and overlay.
        QVERIFY(!w->toolRail->rizadadoreToolRail->isVisible());
        QVERIFY(w->documentNavigation->widget()->isVisible());
        QVERIFY(!w->moduleOverlay->isVisible());
        QVERIFY(w->documentOverlay->isVisible());
        QVERIFY(!button("tool_undo")->isEnabled());
        // Nothing to zoom out of or fit at the fit level.
        QVERIFY(w->documentNavigation->widget()->findChild<QPushButton*>("document_nav_0")->isEnabled());
        QVERIFY(!w->documentNavigation->widget()->findChild<QPushButton*>("document_nav_1")->isEnabled());
        // The first button leaves the fit level, which makes the second one useful; the third goes
        // back to it and disables the second again.
        QTest::mouseClick(w->documentNavigation->widget()->findChild<QPushButton*>("document_nav_0"), Qt::LeftButton);
        QVERIFY(w->documentNavigation->widget()->findChild<QPushButton*>("document_nav_1")->isEnabled());
        QTest::mouseClick(w->documentNavigation->widget()->findChild<QPushButton*>("document_nav_2"), Qt::LeftButton);
        QVERIFY(!w->documentNavigation->widget()->findChild<QPushButton*>("document_nav_1")->isEnabled());

        setMode(CaptureMode::Photo);
        QVERIFY(w->toolRail->rizadadoreToolRail->isVisible());
        QVERIFY(w->moduleOverlay->isVisible());
        QCOMPARE(w->dock->captureActionCaption->text(), QStringLiteral("拍照"));
    }

    // Record mode: R starts and stops; the record button paints `danger` while recording and a
    // held R neither starts nor stops a second time.
    void recordingByKeys()
    {
        QVERIFY(waitForPreview());
        setMode(CaptureMode::Record);
        // Taken before the start, for the comparison that shows the colour has really changed.
        const QColor idle = facePixel(w->dock->rizadadoreRecordButton);
        QVERIFY(sendKey(Qt::Key_R));
        // The start goes through a preparing state, so recording is waited for and not expected
        // right after the key.
        QVERIFY(rztest::waitUntil([&] { return vm()->isRecording(); }));
        QVERIFY(sendKey(Qt::Key_R, Qt::NoModifier, true));
        QVERIFY(vm()->isRecording());
        QVERIFY(w->dock->rizadadoreRecordButton->property("recording").toBool());
        QCOMPARE(w->dock->rizadadoreRecordButton->toolTip(), QStringLiteral("停止录像 (R)"));
        // rgb() compares the plain 8-bit values; a comparison of QColor objects could differ by
        // their internal form.
        QCOMPARE(facePixel(w->dock->rizadadoreRecordButton).rgb(), ThemeManager::instance()->color("danger").rgb());
        QVERIFY(idle.rgb() != facePixel(w->dock->rizadadoreRecordButton).rgb());
        QVERIFY(w->dock->rizadadoreRecordDuration->isVisible());
        QVERIFY(w->dock->rizadadoreRecordStatusDot->isVisible());
        // The mode and the microphone are locked for as long as the recording runs.
        QVERIFY(!w->dock->captureModeToggle->isEnabled());
        // The clock counts: a busy machine may show 00:00:02 before the test looks at 00:00:01.
        QVERIFY(rztest::waitUntil([&] {
            // Takes 00:00:01 to 00:00:09, so 00:00:00 does not pass. Static, so the pattern is
            // built once and not on each poll.
            static const QRegularExpression counted(QStringLiteral("^00:00:0[1-9]$"));
            return counted.match(w->dock->rizadadoreRecordDuration->text()).hasMatch();
        }));
        QVERIFY(!w->dock->rizadadoreMicrophoneButton->isEnabled());

        QVERIFY(sendKey(Qt::Key_R));
        // After the stop the file is still being finished, so both states have to end before the
        // recording is done.
        QVERIFY(rztest::waitUntil([&] { return !vm()->isRecording() && !vm()->isFinalizing(); }));
        QVERIFY(toasts.waitFor(QStringLiteral("录像已保存")));
        QCOMPARE(toasts.find(QStringLiteral("录像已保存"))->durationMs, 2500);
        QVERIFY(!w->dock->rizadadoreRecordButton->property("recording").toBool());
        QVERIFY(!w->dock->rizadadoreRecordDuration->isVisible());
        setMode(CaptureMode::Photo);
    }

    // A freeze refusal is a modal box titled "提示", not a toast.
    void freezeRefusalShowsABox()
    {
        QVERIFY(waitForPreview());
        QVERIFY(sendKey(Qt::Key_F));
        QVERIFY(vm()->isFrozen());
        const int toastsBefore = int(toasts.records.size());
        QString title;
        QString text;
        QTimer poll;
        QWidget* seen = nullptr;
        // A modal box may run its own event loop inside the click below, which then does not
        // return until the box closes. The timer still fires in that loop, so it reads the box and
        // closes it from there; it must be running before the click.
        connect(&poll, &QTimer::timeout, this, [&] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                seen = modal;
                title = modal->windowTitle();
                for (QLabel* label : modal->findChildren<QLabel*>())
                    text += label->text();
                // Stopped before the close, so that a further tick does not append the texts
                // again.
                poll.stop();
                modal->close();
            }
        });
        poll.start(20);
        QTest::mouseClick(w->dock->captureModeToggle, Qt::LeftButton);
        QTest::mouseClick(w->dock->captureModeButtons.at(1), Qt::LeftButton);
        // Also covers a box that opens after the click has returned.
        QVERIFY(rztest::waitUntil([&] { return seen != nullptr; }));
        QVERIFY2(text.contains(QStringLiteral("冻结状态")), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("提示")) || title.contains(QStringLiteral("提示")));
        // Still photo mode: the refused change left nothing behind.
        QCOMPARE(int(vm()->captureMode()), 0);
        // Looks at the toasts since the start of this test only, as the list holds those of
        // earlier tests too.
        for (int i = toastsBefore; i < toasts.records.size(); ++i)
            QVERIFY(!toasts.records.at(i).text.contains(QStringLiteral("冻结状态")));
        QVERIFY(sendKey(Qt::Key_F));
        QVERIFY(!vm()->isFrozen());
    }

    void colourDialogCancelRestoresTheSwatch()
    {
        QVERIFY(waitForPreview());
        QToolButton* custom = nullptr;
        for (QToolButton* swatch : w->findChildren<QToolButton*>(QStringLiteral("annotationColorSwatch")))
            if (swatch->property("customColorSlot").toBool())
                custom = swatch;
        QVERIFY(custom);
        auto* more = w->findChild<QToolButton*>(QStringLiteral("annotationMoreColorButton"));
        const QString before = custom->property("annotationColor").toString();
        const QColor penBefore = vm()->penColor();

        QString previewed;
        QTimer poll;
        // The dialog holds the click further down until it is closed, so it is driven from the
        // timer. The swatch is read between the change and the reject, while the preview is
        // showing.
        connect(&poll, &QTimer::timeout, this, [&] {
            if (auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget())) {
                poll.stop();
                dialog->setCurrentColor(QColor(10, 20, 30));
                previewed = custom->property("annotationColor").toString();
                dialog->reject();
            }
        });
        poll.start(20);
        QTest::mouseClick(more, Qt::LeftButton);
        // 10, 20, 30 in hexadecimal: 0a, 14, 1e.
        QCOMPARE(previewed, QStringLiteral("#0a141e"));
        QCOMPARE(custom->property("annotationColor").toString(), before);
        QCOMPARE(vm()->penColor(), penBefore);

        // Drops the first handler; with both connected, the second dialog would be rejected before
        // it could be accepted.
        poll.disconnect();
        connect(&poll, &QTimer::timeout, this, [&] {
            if (auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget())) {
                poll.stop();
                dialog->setCurrentColor(QColor(200, 100, 50));
                dialog->accept();
            }
        });
        poll.start(20);
        QTest::mouseClick(more, Qt::LeftButton);
        // 200, 100, 50 in hexadecimal: c8, 64, 32. Accepting keeps the colour, gives it to the pen
        // and selects the swatch.
        QCOMPARE(custom->property("annotationColor").toString(), QStringLiteral("#c86432"));
        QCOMPARE(vm()->penColor().rgb(), QColor(200, 100, 50).rgb());
        QVERIFY(custom->isChecked());
    }

    // A denied microphone: the view model refuses with a warning and the button shows silence.
    void microphoneRefusalResyncsTheButton()
    {
        QVERIFY(waitForPreview());
        SystemPermissionPlatform::Functions functions;
        functions.currentPermissions = [] {
            // Starts from the platform's own list and changes the microphone's state alone, so the
            // other permissions read as they are.
            QList<SystemPermissionInfo> list = SystemPermissionPlatform::platformFunctions().currentPermissions();
            for (SystemPermissionInfo& info : list)
                if (info.kind == SystemPermissionKind::Microphone)
                    info.state = SystemPermissionState::Denied;
            return list;
        };
        SystemPermissionPlatform::setFunctions(functions);
        // Off first, so that the click asks to switch it on and has to pass the permission.
        if (vm()->microphoneEnabled())
            vm()->setMicrophoneEnabled(false);
        setMode(CaptureMode::Record);
        QVERIFY(w->dock->rizadadoreMicrophoneButton->isEnabled());
        const int before = int(toasts.records.size());
        QTest::mouseClick(w->dock->rizadadoreMicrophoneButton, Qt::LeftButton);
        QVERIFY(rztest::waitUntil([&] {
            for (int i = before; i < toasts.records.size(); ++i)
                if (toasts.records.at(i).level == QStringLiteral("warning"))
                    return true;
            return false;
        }));
        for (int i = before; i < toasts.records.size(); ++i)
            if (toasts.records.at(i).level == QStringLiteral("warning"))
                QCOMPARE(toasts.records.at(i).durationMs, 4500);
        QVERIFY(!vm()->microphoneEnabled());
        // A checkable button flips itself on a click, before the view model has decided, so the
        // refusal has to set it back.
        QVERIFY(!w->dock->rizadadoreMicrophoneButton->isChecked());
        // The replaced functions hold for the whole process and would deny the microphone in later
        // tests too.
        SystemPermissionPlatform::resetFunctions();
        setMode(CaptureMode::Photo);
    }

    void closeIsRefusedDuringAScan()
    {
        QVERIFY(waitForPreview());
        setMode(CaptureMode::Document);
        vm()->setDocumentSelectionMode(DocumentSelectionMode::Manual);
        QVERIFY(rztest::waitUntil([&] { return vm()->canScanDocument(); }));
        QVERIFY(sendKey(Qt::Key_Space));
        // Checked without running the event loop in between, so close() below comes while the scan
        // is surely still under way.
        QVERIFY(vm()->isScanning());
        // close() returns false when the window ignores the close event.
        QVERIFY(!w->close());
        QVERIFY(w->isVisible());
        QVERIFY(toasts.waitFor(QStringLiteral("正在扫描...")));
        QCOMPARE(toasts.find(QStringLiteral("正在扫描..."))->level, QStringLiteral("info"));
        // The scan has to end before the test does, or the change of mode below would meet it.
        QVERIFY(rztest::waitUntil([&] { return !vm()->isScanning(); }));
        QVERIFY(toasts.waitFor(QStringLiteral("文档已保存")));
        // init() does not reset the selection mode, so the test does it itself.
        vm()->setDocumentSelectionMode(DocumentSelectionMode::Auto);
        setMode(CaptureMode::Photo);
    }

    // A second camera keeps the open one selected; a switch refused by the camera leaves the open camera and its resolutions shown; a camera
    // without the current size gets its first size.
    void cameraChoices()
    {
        QVERIFY(waitForPreview());
        qxsdk_test_camera_config config;
        // Fills in a complete camera first, so that just the differing fields need to be set.
        qxsdk_test_default_camera_config(&config);
        config.id = "cam-2";
        config.name = "Second";
        // Pairs of width and height: four numbers make the two sizes 800x600 and 1024x768.
        const int32_t small[] = {800, 600, 1024, 768};
        config.resolutions = small;
        config.resolution_count = 2;
        QVERIFY(qxsdk_test_plug_camera(&config));
        QVERIFY(rztest::waitUntil([&] { return w->cameraEntry->deviceCombo->count() == 2; }));
        QCOMPARE(w->cameraEntry->deviceCombo->itemText(1), QStringLiteral("Second"));
        QCOMPARE(w->cameraEntry->deviceCombo->itemData(1).toString(), QStringLiteral("cam-2"));
        QCOMPARE(w->cameraEntry->deviceCombo->currentIndex(), 0);
        QCOMPARE(w->cameraEntry->deviceStatus, DeviceStatus::Previewing);
        QCOMPARE(camera()->currentDeviceIndex(), 0);

        // The busy error meets the switch on the next line. The second attempt further down
        // succeeds without the fault being cleared in between.
        qxsdk_test_inject_fault(QXSDK_TEST_FAULT_OPEN, QXSDK_ERR_BUSY, 1);
        // Changing the combo box is how a user picks a camera, so the whole path through the
        // window is tested.
        w->cameraEntry->deviceCombo->setCurrentIndex(1);
        QVERIFY(waitForPreview());
        // The list must not stay on the camera that refused, and the four sizes are those of the
        // first camera and not the two of the second.
        QCOMPARE(w->cameraEntry->deviceCombo->currentIndex(), 0);
        QCOMPARE(w->cameraEntry->resolutionCombo->count(), 4);
        QCOMPARE(w->cameraEntry->resolutionCombo->currentData().toSize(), camera()->previewSize());

        w->cameraEntry->deviceCombo->setCurrentIndex(1);
        QVERIFY(rztest::waitUntil([&] { return camera()->currentDeviceIndex() == 1 && camera()->isPreviewRunning(); }));
        QCOMPARE(w->cameraEntry->resolutionCombo->count(), 2);
        QCOMPARE(camera()->previewSize(), QSize(800, 600));
        QCOMPARE(w->cameraEntry->resolutionCombo->currentIndex(), 0);

        w->cameraEntry->deviceCombo->setCurrentIndex(0);
        QVERIFY(rztest::waitUntil([&] { return camera()->currentDeviceIndex() == 0 && camera()->isPreviewRunning(); }));
        QCOMPARE(camera()->previewSize(), QSize(640, 480));
        qxsdk_test_unplug_camera(qxsdk_get_device(1));
        // Leaves the first camera alone in the list, as the later tests expect it.
        QVERIFY(rztest::waitUntil([&] { return w->cameraEntry->deviceCombo->count() == 1; }));
        QVERIFY(waitForPreview());
    }

    void chosenCameraComesBack_data()
    {
        QTest::addColumn<int>("awayMs");        // -1: until the stand-in camera shows its picture
        QTest::addColumn<bool>("anotherChosen"); // the user picks a third camera while it is away
        QTest::newRow("away 0.3 s") << 300 << false;
        // A wait of 0 just lets pending events run, so the camera is back almost before its loss
        // is noticed.
        QTest::newRow("away for a moment") << 0 << false;
        QTest::newRow("back after the stand-in runs") << -1 << false;
        QTest::newRow("another chosen meanwhile") << -1 << true;
    }
    // The camera the user chose is unplugged and plugged again: the first camera stands in
    // meanwhile, and the preview goes back to the chosen one, unless the user chose another
    // since.
    void chosenCameraComesBack()
    {
        QFETCH(int, awayMs);
        QFETCH(bool, anotherChosen);
        QVERIFY(waitForPreview());
        QComboBox* devices = w->cameraEntry->deviceCombo;
        const auto plug = [](const char* id, const char* name) {
            qxsdk_test_camera_config config;
            qxsdk_test_default_camera_config(&config);
            config.id = id;
            config.name = name;
            return qxsdk_test_plug_camera(&config);
        };
        // True once the camera, the window's status and the list all point to the same device; one
        // of them alone may be ahead of the others during a switch.
        const auto showing = [&](const QString& id) {
            return camera()->currentDeviceId() == id && camera()->isPreviewRunning() && w->cameraEntry->deviceStatus == DeviceStatus::Previewing
                && devices->currentData().toString() == id;
        };
        qxsdk_device_handle chosen = plug("cam-chosen", "Chosen");
        qxsdk_device_handle third = plug("cam-third", "Third");
        QVERIFY(chosen && third);
        // Whatever happens, the next case starts with the first camera alone.
        auto unplugBoth = qScopeGuard([&] {
            qxsdk_test_unplug_camera(third);
            qxsdk_test_unplug_camera(chosen);
        });
        QVERIFY(rztest::waitUntil([&] { return devices->count() == 3; }));
        // Found by id, so the test does not depend on the order in which the cameras are listed.
        devices->setCurrentIndex(devices->findData(QStringLiteral("cam-chosen")));
        QVERIFY(rztest::waitUntil([&] { return showing(QStringLiteral("cam-chosen")); }));

        QCOMPARE(qxsdk_test_unplug_camera(chosen), QXSDK_OK);
        if (awayMs >= 0)
            QTest::qWait(awayMs);
        else
            QVERIFY(rztest::waitUntil([&] { return showing(QStringLiteral("virtual:1")); }));
        // A choice made while the first one is away replaces it, so the return of that camera must
        // not pull the preview back.
        if (anotherChosen) {
            devices->setCurrentIndex(devices->findData(QStringLiteral("cam-third")));
            QVERIFY(rztest::waitUntil([&] { return showing(QStringLiteral("cam-third")); }));
        }
        // Plugging in the same id again gives the same handle, so the one held in chosen can still
        // be used to unplug it.
        QCOMPARE(plug("cam-chosen", "Chosen"), chosen);
        const QString expected = anotherChosen ? QStringLiteral("cam-third") : QStringLiteral("cam-chosen");
        QVERIFY2(rztest::waitUntil([&] { return devices->count() == 3 && showing(expected); }),
                 qPrintable(QStringLiteral("showing %1").arg(camera()->currentDeviceId())));
        QVERIFY(waitForPreview());
        // Asked once more after a frame has come in, to see that the preview has stayed on this
        // camera.
        QVERIFY(showing(expected));

        QCOMPARE(qxsdk_test_unplug_camera(third), QXSDK_OK);
        QCOMPARE(qxsdk_test_unplug_camera(chosen), QXSDK_OK);
        QVERIFY(rztest::waitUntil([&] { return devices->count() == 1 && showing(QStringLiteral("virtual:1")); }));
        // Both are unplugged and checked by now, so the guard has nothing left to do.
        unplugBoth.dismiss();
    }

    // Unplugging the open camera: disconnected (3) with a warning, then no device (2).
    void unplugShowsTheEmptyState()
    {
        QVERIFY(waitForPreview());
        QVERIFY(qxsdk_test_unplug_camera(qxsdk_get_device(0)) == QXSDK_OK);
        QVERIFY(toasts.waitFor(QStringLiteral("设备已断开")));
        const ToastRecord* lost = toasts.find(QStringLiteral("设备已断开"));
        QCOMPARE(lost->level, QStringLiteral("warning"));
        QCOMPARE(lost->durationMs, 3500);
        // Read from the record, because the window may already have moved on from disconnected to
        // no device by now.
        QCOMPARE(lost->deviceStatus, DeviceStatus::Disconnected);
        QVERIFY(rztest::waitUntil([&] { return w->cameraEntry->deviceStatus == DeviceStatus::NoDevice; }));
        QVERIFY(w->cameraEntry->rizadadoreEmptyState->isVisible());
        QVERIFY(!w->previewWidget->isVisible());
        QVERIFY(!w->dock->rizadadorePhotoButton->isEnabled());
        QCOMPARE(w->dock->rizadadorePhotoButton->toolTip(), QStringLiteral("连接设备后可用"));
        QCOMPARE(button("tool_rotate")->toolTip(), QStringLiteral("连接设备后可用"));
        QVERIFY(w->cameraEntry->emptyStateDiagnosticsButton->isVisible());

        // Space does nothing without a picture.
        const int before = fileCount(AppPaths::dataPath());
        // The key is still taken by the window, it just leads to no photo. The short wait gives an
        // unwanted file the time to appear.
        QVERIFY(sendKey(Qt::Key_Space));
        QTest::qWait(200);
        QCOMPARE(fileCount(AppPaths::dataPath()), before);
    }
};

// The test needs this application class, since initTestCase gets the window from
// Application::instance().
RZ_TEST_MAIN_WITH(Application, TestMainWindow)
#include "tst_MainWindow.moc"
