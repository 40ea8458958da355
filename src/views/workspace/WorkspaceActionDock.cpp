/*
 * Builds the capture controls and the floating mode picker, sends their clicks to the view model
 * and shows its state on them again. The constructor creates the widgets and connectWhiteboard
 * wires the actions. After that, refresh and refreshCaptureMode write the enabled, checked,
 * visible and dynamic-property state, and applyIcons, applyTexts and retranslateCaptureModes
 * derive icons and wording from it, so they have to run after the refreshes. Handlers on the
 * window side ask the hooks for the view model at each call and cope with getting none. The place
 * method positions the dock first and then an open picker relative to it.
 */
#include "views/workspace/WorkspaceActionDock.h"

#include "viewmodels/modules/WhiteboardTypes.h"
#include "viewmodels/modules/WhiteboardViewModel.h"
#include "views/ui/ThemeManager.h"
#include "views/workspace/RecordingClockText.h"
#include "views/workspace/RizadadoreChromeState.h"
#include "views/workspace/SmoothRoundedButton.h"
#include "views/workspace/SmoothRoundedPanel.h"
#include "views/workspace/WorkspaceGeometry.h"
#include "views/workspace/WorkspaceLook.h"

#include <QButtonGroup>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>

#include <algorithm>

namespace {

// The recording clock's place in the dock, beside the record button.
constexpr QRect kRecordDurationGeometry(66, 50, 104, 32);

// Kept untranslated so that retranslateCaptureModes can translate them again after a language
// change. The order must match the order in which the constructor adds the picker's buttons,
// because both are addressed by the same index.
const char* const kCaptureModeCaptions[] = {
    QT_TRANSLATE_NOOP("MainWindow", "拍照"),
    QT_TRANSLATE_NOOP("MainWindow", "录制"),
    QT_TRANSLATE_NOOP("MainWindow", "文档"),
};

// A graphics effect serves one widget only, so each call creates a new one. The widget takes
// ownership, and an effect it already had is deleted.
void applyDropShadow(QWidget* widget, int blurRadius)
{
    auto* shadow = new QGraphicsDropShadowEffect(widget);
    shadow->setBlurRadius(blurRadius);
    shadow->setOffset(0, 3);
    shadow->setColor(QColor(0, 0, 0, 85));
    widget->setGraphicsEffect(shadow);
}

// Mirrors a checkable button's checked state into its `active` property, for the style sheet.
void syncActiveProperty(QAbstractButton* button)
{
    // An unset property reads as false, so a button that was never checked passes the comparison
    // below without being repolished.
    if (!button || !button->isCheckable())
        return;
    const bool checked = button->isChecked();
    if (button->property("active").toBool() == checked)
        return;
    button->setProperty("active", checked);
    // Style sheet rules that select on a dynamic property are not evaluated again when the
    // property changes, so the button has to be polished anew.
    repolish(button);
}

} // namespace

// The picker is a child of the container and not of the dock, so it is not clipped to the dock's
// 128 px height. Icons and most captions are still missing when this returns; applyIcons and
// retranslateCaptureModes supply them. The lambdas use the window as context, which ends the
// connections with the window but not with this object, so this object has to live as long as the
// buttons can emit.
WorkspaceActionDock::WorkspaceActionDock(QWidget* window, QWidget* container, Hooks dockHooks)
    : window(window)
    , hooks(std::move(dockHooks))
{
    rizadadoreActionDock = new QWidget(container);
    rizadadoreActionDock->setObjectName(QStringLiteral("rizadadoreActionDock"));
    rizadadoreActionDock->setFixedSize(WorkspaceGeometry::kDockWidth, 128);
    QWidget* dock = rizadadoreActionDock;

    // The dock has no layout; its children sit at fixed coordinates. The toggle, the capture
    // buttons and the caption share the centre line x = 210: 196 + 14, 178 + 32 and 114 + 96.
    captureModeToggle = new SmoothRoundedButton(dock, 8, 14);
    captureModeToggle->setObjectName(QStringLiteral("captureModeToggle"));
    captureModeToggle->setGeometry(196, 10, 28, 28);
    QObject::connect(captureModeToggle, &QPushButton::clicked, window, [this] { toggleCaptureModePicker(); });

    // All three capture buttons occupy the same square, and refreshCaptureMode shows the one for
    // the current mode. Radius 32 on a side of 64 makes the body a circle.
    const auto captureButton = [dock](const char* name) {
        auto* button = new SmoothRoundedButton(dock, 6, 32);
        button->setObjectName(QLatin1String(name));
        button->setGeometry(178, 34, 64, 64);
        return button;
    };
    rizadadorePhotoButton = captureButton("rizadadorePhotoButton");
    rizadadorePhotoButton->setToolTip(tr("拍照 (Space)"));
    rizadadoreRecordButton = captureButton("rizadadoreRecordButton");
    rizadadoreRecordButton->setToolTip(tr("开始/停止录像 (R)"));
    rizadadoreScanButton = captureButton("rizadadoreScanButton");

    // Freeze, microphone and automatic crop share x = 262 because they belong to different modes.
    // Manual crop is shown together with automatic crop and so stands beside it: 262 + 44 leaves a
    // 12 px gap before 318.
    const auto roundButton = [dock](const char* name, int x) {
        auto* button = new SmoothRoundedButton(dock, 7, 22);
        button->setObjectName(QLatin1String(name));
        button->setGeometry(x, 44, 44, 44);
        button->setCheckable(true);
        return button;
    };
    rizadadoreFreezeButton = roundButton("rizadadoreFreezeButton", 262);
    rizadadoreFreezeButton->setToolTip(tr("冻结画面 (F)"));
    rizadadoreMicrophoneButton = roundButton("rizadadoreMicrophoneButton", 262);
    rizadadoreMicrophoneButton->setToolTip(tr("录像麦克风"));
    documentAutoCrop = roundButton("documentAutoCrop", 262);
    documentManualCrop = roundButton("documentManualCrop", 318);
    auto* cropGroup = new QButtonGroup(dock);
    // Exclusive, so a click on the selected crop button does not uncheck it and one of the two
    // stays selected once a choice is made.
    cropGroup->setExclusive(true);
    cropGroup->addButton(documentAutoCrop);
    cropGroup->addButton(documentManualCrop);

    rizadadoreRecordStatusDot = new QLabel(dock);
    rizadadoreRecordStatusDot->setObjectName(QStringLiteral("rizadadoreRecordStatusDot"));
    // The dot ends at x = 60, the clock runs from 66 to 170 and the record button begins at 178,
    // so the three stand in a row without touching.
    rizadadoreRecordStatusDot->setGeometry(52, 62, 8, 8);
    rizadadoreRecordStatusDot->hide();
    rizadadoreRecordDuration = new QLabel(QStringLiteral("00:00:00"), dock);
    rizadadoreRecordDuration->setObjectName(QStringLiteral("rizadadoreRecordDuration"));
    rizadadoreRecordDuration->setGeometry(kRecordDurationGeometry);
    rizadadoreRecordDuration->setAlignment(Qt::AlignCenter);
    rizadadoreRecordDuration->hide();

    captureActionCaption = new QLabel(dock);
    captureActionCaption->setObjectName(QStringLiteral("captureActionCaption"));
    captureActionCaption->setGeometry(114, 104, 192, 24);
    captureActionCaption->setAlignment(Qt::AlignCenter);

    auto* picker = new SmoothRoundedPanel(container, 10);
    captureModePicker = picker;
    captureModePicker->setObjectName(QStringLiteral("captureModePicker"));
    applyDropShadow(captureModePicker, 14);
    auto* pickerLayout = new QHBoxLayout(captureModePicker);
    pickerLayout->setContentsMargins(6, 6, 6, 6);
    pickerLayout->setSpacing(4);
    // The position in captureModeButtons doubles as the mode's number: refreshCaptureMode compares
    // the index with int(mode). A new mode has to keep the enum, this list, the caption table and
    // the icon table in applyIcons in the same order.
    for (const CaptureMode mode : {CaptureMode::Photo, CaptureMode::Record, CaptureMode::Document}) {
        auto* item = new SmoothRoundedButton(captureModePicker, 5, 6);
        item->setObjectName(QStringLiteral("captureMode_%1").arg(int(mode)));
        item->setFixedHeight(48);
        item->setIconSize(QSize(22, 22));
        item->setCheckable(true);
        item->setProperty("captionLayout", QStringLiteral("stacked"));
        pickerLayout->addWidget(item);
        captureModeButtons.append(item);
        // The click itself flips the checkable item, even when it stands for the mode already in
        // use. The picker's check marks are set from the view model again in refreshCaptureMode.
        QObject::connect(item, &QPushButton::clicked, window, [this, mode] {
            if (WhiteboardViewModel* viewModel = hooks.whiteboardViewModel())
                viewModel->setCaptureMode(mode);
            // Hidden before the refresh, because the toggle's arrow and tool tip are chosen by
            // whether the picker is visible.
            captureModePicker->hide();
            hooks.refreshChrome();
        });
    }
    // An explicit hide keeps the picker closed when its container is shown, and makes isHidden()
    // true for the first toggle.
    captureModePicker->hide();

    // This shadow has its own settings instead of those of applyDropShadow, being tighter and
    // darker for text. refreshCaptureMode switches it off while there is no preview.
    auto* captionShadow = new QGraphicsDropShadowEffect(captureActionCaption);
    captionShadow->setBlurRadius(4);
    captionShadow->setOffset(0, 1);
    captionShadow->setColor(QColor(0, 0, 0, 210));
    captureActionCaption->setGraphicsEffect(captionShadow);
    for (QWidget* button : {rizadadorePhotoButton, rizadadoreRecordButton, rizadadoreScanButton})
        applyDropShadow(button, 10);
}

// Takes a view model that must not be null, and is meant to run once for each: the connections are
// not unique, so a second call with the same one would make a single click run toggleFreeze twice
// and cancel itself.
void WorkspaceActionDock::connectWhiteboard(WhiteboardViewModel* vm)
{
    // Document scan and selection mode.
    QObject::connect(rizadadoreScanButton, &QPushButton::clicked, vm, &WhiteboardViewModel::scanDocument);
    // The view model is also the context object, so the connection ends with it and the captured
    // pointer is not used afterwards.
    QObject::connect(documentAutoCrop, &QPushButton::clicked, vm,
                     [vm] { vm->setDocumentSelectionMode(DocumentSelectionMode::Auto); });
    QObject::connect(documentManualCrop, &QPushButton::clicked, vm,
                     [vm] { vm->setDocumentSelectionMode(DocumentSelectionMode::Manual); });

    // Freeze.
    if (rizadadoreFreezeButton) {
        // Bound to clicked and not to toggled, because the frozenChanged handler below calls
        // setChecked. That emits toggled but not clicked, so an update from the view model cannot
        // switch the freeze back.
        QObject::connect(rizadadoreFreezeButton, &QPushButton::clicked, vm, &WhiteboardViewModel::toggleFreeze);
        QObject::connect(rizadadoreFreezeButton, &QPushButton::toggled, window, [this] { hooks.applyIcons(); });
        QObject::connect(vm, &WhiteboardViewModel::frozenChanged, window, [this] {
            WhiteboardViewModel* model = hooks.whiteboardViewModel();
            if (!model)
                return;
            rizadadoreFreezeButton->setChecked(model->isFrozen());
            // A disabled button keeps its tool tip about connecting a device, which matters more
            // than the freeze state.
            if (rizadadoreFreezeButton->isEnabled())
                rizadadoreFreezeButton->setToolTip(model->isFrozen() ? tr("恢复实时预览 (F)") : tr("冻结画面 (F)"));
            // Needed even though toggled already leads here, since setChecked emits nothing when
            // the button had the right state before.
            hooks.applyIcons();
            hooks.refreshChrome();
        });
    }

    // Capture buttons.
    QObject::connect(rizadadorePhotoButton, &QPushButton::clicked, vm, &WhiteboardViewModel::captureScreen);
    // The record button is not checkable. Its look follows the `recording` property, which refresh
    // sets from the real recording state and not from the click.
    QObject::connect(rizadadoreRecordButton, &QPushButton::clicked, vm, &WhiteboardViewModel::toggleRecording);

    // Microphone. After every toggle the button shows what the view model holds, so a refused
    // microphone never leaves the button showing sound.
    if (rizadadoreMicrophoneButton) {
        QObject::connect(rizadadoreMicrophoneButton, &QPushButton::toggled, window, [this](bool on) {
            if (WhiteboardViewModel* model = hooks.whiteboardViewModel()) {
                model->setMicrophoneEnabled(on);
                // Without the blocker, correcting the button would emit toggled again. If the user
                // switches on and the view model stays off, setChecked(false) would re-enter this
                // handler and call setMicrophoneEnabled(false).
                const QSignalBlocker blocker(rizadadoreMicrophoneButton);
                rizadadoreMicrophoneButton->setChecked(model->microphoneEnabled());
            }
            hooks.applyIcons();
        });
        QObject::connect(vm, &WhiteboardViewModel::microphoneEnabledChanged, window, [this] { refreshMicrophoneButton(); });
        // Both signals can change the button's enabled state and its `recordingAudioActive`
        // property. The chrome is refreshed first because applyIcons reads both.
        for (auto signal : {&WhiteboardViewModel::recordingAudioActiveChanged, &WhiteboardViewModel::microphoneRequestingChanged})
            QObject::connect(vm, signal, window, [this] {
                hooks.refreshChrome();
                hooks.applyIcons();
            });
        // The handler above is already connected, so a view model that starts with the microphone
        // on runs it here and the hooks must be usable by now. It only writes the same value back.
        rizadadoreMicrophoneButton->setChecked(vm->microphoneEnabled());
        if (rizadadoreMicrophoneButton->isEnabled())
            rizadadoreMicrophoneButton->setToolTip(vm->microphoneEnabled() ? tr("录像将包含麦克风声音")
                                                                           : tr("录像不包含麦克风声音"));
    }

    // The recording clock.
    QObject::connect(vm, &WhiteboardViewModel::recordingDurationChanged, window, [this] { refreshRecordingClock(); });
}

// Follows a change that came from the view model. Signals are blocked so that the value is not
// sent back, which also silences the toggled handler, and so applyIcons is called directly at the
// end.
void WorkspaceActionDock::refreshMicrophoneButton()
{
    WhiteboardViewModel* viewModel = hooks.whiteboardViewModel();
    if (!viewModel || !rizadadoreMicrophoneButton)
        return;
    const QSignalBlocker blocker(rizadadoreMicrophoneButton);
    rizadadoreMicrophoneButton->setChecked(viewModel->microphoneEnabled());
    if (!rizadadoreMicrophoneButton->isEnabled())
        rizadadoreMicrophoneButton->setToolTip(tr("连接设备后可用"));
    else
        rizadadoreMicrophoneButton->setToolTip(viewModel->microphoneEnabled() ? tr("录像将包含麦克风声音")
                                                                              : tr("录像不包含麦克风声音"));
    hooks.applyIcons();
}

void WorkspaceActionDock::refreshRecordingClock()
{
    WhiteboardViewModel* viewModel = hooks.whiteboardViewModel();
    if (!viewModel || !rizadadoreRecordDuration)
        return;
    const bool saving = viewModel->isFinalizing();
    // This runs on every duration change, so the label is repolished only when saving begins or
    // ends.
    if (rizadadoreRecordDuration->property("saving").toBool() != saving) {
        rizadadoreRecordDuration->setProperty("saving", saving);
        repolish(rizadadoreRecordDuration);
    }
    // Text and style have to be settled before sizeHint() is read below, as both affect the width.
    rizadadoreRecordDuration->setText(recordingClockText(viewModel->recordingDuration(), saving));
    // The saving text is longer than the clock: the label grows to the left, its right edge
    // staying beside the record button.
    const QRect clock = kRecordDurationGeometry;
    // Computed as 66 + 104 = 170, because QRect::right() would give 169. A hint of 90 keeps the
    // width at 104 and x at 66, a hint of 130 gives x = 40, and a hint of 200 is cut to 170 with x
    // = 0, so the label never leaves the dock on the left. A wide saving text may reach the place
    // of the status dot, which refresh hides while finalizing.
    const int right = clock.x() + clock.width();
    const int width = std::clamp(rizadadoreRecordDuration->sizeHint().width(), clock.width(), right);
    rizadadoreRecordDuration->setGeometry(right - width, clock.y(), width, clock.height());
}

// The state decides what is enabled and the inputs mainly decide the wording. It writes the
// `recording` and `recordingAudioActive` properties that applyIcons reads later; the icons
// themselves are not touched here.
void WorkspaceActionDock::refresh(const RizadadoreChromeState& state, const RizadadoreChromeInputs& in,
                                  WhiteboardViewModel* viewModel)
{
    const bool p = in.previewAvailable;
    const bool s = in.recordingStarting;
    const bool r = in.recording;
    const bool f = in.finalizing;
    const QString unavailable = tr("连接设备后可用");

    if (rizadadorePhotoButton) {
        rizadadorePhotoButton->setEnabled(state.photoEnabled);
        rizadadorePhotoButton->setToolTip(state.photoEnabled ? tr("拍照 (Space)") : unavailable);
    }
    if (rizadadoreFreezeButton) {
        rizadadoreFreezeButton->setEnabled(state.freezeEnabled);
        if (state.freezeEnabled)
            rizadadoreFreezeButton->setToolTip(rizadadoreFreezeButton->isChecked() ? tr("恢复实时预览 (F)")
                                                                                   : tr("冻结画面 (F)"));
        else
            rizadadoreFreezeButton->setToolTip(unavailable);
    }
    if (rizadadoreRecordButton) {
        rizadadoreRecordButton->setEnabled(state.recordEnabled && !in.microphoneRequesting);
        rizadadoreRecordButton->setText(QString());
        // The passing reasons come first, because a permission request or a save explains the
        // button better than the general text about connecting a device.
        QString tip;
        if (in.microphoneRequesting)
            tip = tr("正在请求麦克风权限…");
        else if (f)
            tip = tr("正在保存录像");
        else if (state.recordEnabled)
            tip = (s || r) ? tr("停止录像 (R)") : tr("开始录像 (R)");
        else
            tip = unavailable;
        rizadadoreRecordButton->setToolTip(tip);
        // Narrower than the tool tip: while a recording is starting the tip already offers to
        // stop, but the body and icon change only once it runs, and they change back as soon as
        // saving begins.
        rizadadoreRecordButton->setProperty("recording", r && !f);
    }
    if (rizadadoreMicrophoneButton) {
        const bool audioActive = viewModel && viewModel->recordingAudioActive();
        rizadadoreMicrophoneButton->setProperty("recordingAudioActive", r && p && audioActive);
        rizadadoreMicrophoneButton->setEnabled(state.microphoneEnabled && !in.microphoneRequesting);
        {
            const QSignalBlocker blocker(rizadadoreMicrophoneButton);
            // During a recording the button shows whether sound is really being recorded,
            // otherwise the user's preference. With the preference on but the audio lost, it is
            // unchecked. The blocker matters here: the toggled handler would store that momentary
            // state as the new preference.
            rizadadoreMicrophoneButton->setChecked(r ? audioActive : (viewModel && viewModel->microphoneEnabled()));
        }
        // Ordered from the most specific situation to the least. The preference is described only
        // when no recording runs and a preview exists; a missing device is the last resort.
        QString tip;
        if (in.microphoneRequesting)
            tip = tr("正在请求麦克风权限…");
        else if (f)
            tip = tr("正在保存录像");
        else if (r)
            tip = audioActive ? tr("正在录制系统默认麦克风")
                              : (viewModel->isRecordingAudioInterrupted() ? tr("麦克风已停止，本次录像将继续但后续无声")
                                                                          : tr("本次录像为无声视频"));
        else if (p)
            tip = state.microphoneEnabled ? (rizadadoreMicrophoneButton->isChecked() ? tr("录像将使用系统默认麦克风")
                                                                                     : tr("录像不包含麦克风声音"))
                                          : tr("录制开始后不可更改");
        else
            tip = unavailable;
        rizadadoreMicrophoneButton->setToolTip(tip);
    }

    if (rizadadoreRecordDuration) {
        rizadadoreRecordDuration->setVisible(state.durationVisible);
        // Never left saying "saving" from the last recording, nor in the last language.
        refreshRecordingClock();
    }
    // The dot stands for running capture only, so it goes out when saving starts, whereas the
    // clock's visibility follows the chrome state.
    if (rizadadoreRecordStatusDot)
        rizadadoreRecordStatusDot->setVisible(r && !f);

    // The properties set above take effect in the style sheet only after a repolish.
    for (QWidget* button : {rizadadorePhotoButton, rizadadoreFreezeButton, rizadadoreRecordButton,
                            rizadadoreMicrophoneButton})
        repolish(button);
}

// Shows the controls of one mode and hides the others, which is what allows them to share places
// in the dock. It needs a view model and sets no wording, so retranslateCaptureModes has to follow
// for captions and tool tips to match.
void WorkspaceActionDock::refreshCaptureMode(WhiteboardViewModel* viewModel)
{
    const CaptureMode mode = viewModel->captureMode();
    const bool p = viewModel->previewAvailable();
    const bool scanning = viewModel->isScanning();

    rizadadorePhotoButton->setVisible(mode == CaptureMode::Photo);
    rizadadoreFreezeButton->setVisible(mode == CaptureMode::Photo);
    rizadadoreRecordButton->setVisible(mode == CaptureMode::Record);
    rizadadoreMicrophoneButton->setVisible(mode == CaptureMode::Record);
    rizadadoreScanButton->setVisible(mode == CaptureMode::Document);
    documentAutoCrop->setVisible(mode == CaptureMode::Document);
    documentManualCrop->setVisible(mode == CaptureMode::Document);

    rizadadoreScanButton->setEnabled(viewModel->canScanDocument());
    // The crop choice does not depend on canScanDocument, so the user can still change to manual
    // selection when no document was detected.
    documentAutoCrop->setEnabled(p && !scanning);
    documentManualCrop->setEnabled(p && !scanning);
    const bool manual = viewModel->documentSelectionMode() == DocumentSelectionMode::Manual;
    // In an exclusive group the checked button ignores setChecked(false). Going from automatic to
    // manual, this line therefore has no effect, and checking the manual button on the next line
    // is what unchecks this one.
    documentAutoCrop->setChecked(!manual);
    documentManualCrop->setChecked(manual);

    const bool canChange = viewModel->canChangeCaptureMode();
    captureModeToggle->setEnabled(canChange);
    // An open picker would otherwise stay on screen with nothing in it to choose.
    if (!canChange && captureModePicker)
        captureModePicker->hide();
    for (int i = 0; i < captureModeButtons.size(); ++i) {
        captureModeButtons.at(i)->setEnabled(canChange);
        captureModeButtons.at(i)->setChecked(i == int(mode));
    }

    if (captureActionCaption) {
        captureActionCaption->setEnabled(p);
        // The shadow does not follow the label's enabled state by itself, so it is switched along
        // with it.
        if (QGraphicsEffect* effect = captureActionCaption->graphicsEffect())
            effect->setEnabled(p);
    }
}

// Sets the wording for the picker, its toggle, the document controls and the caption. It reads the
// toggle's enabled state, the picker's visibility and the view model, so it is needed after
// changes to these as well as after a language change.
void WorkspaceActionDock::retranslateCaptureModes()
{
    const int count = captureModeButtons.size();
    if (count >= 1) {
        QList<int> advances;
        // All captions are measured before any button is sized, since the common width is computed
        // from the whole list.
        for (int i = 0; i < count; ++i)
            advances << captureModeButtons.at(i)->fontMetrics().horizontalAdvance(tr(kCaptureModeCaptions[i % 3]));
        const int width = WorkspaceGeometry::captureModeItemWidth(advances);
        for (int i = 0; i < count; ++i) {
            QPushButton* item = captureModeButtons.at(i);
            const QString caption = tr(kCaptureModeCaptions[i % 3]);
            item->setFixedWidth(width);
            item->setText(caption);
            // The button paints the `caption` property itself, so this has to change together with
            // the text.
            item->setProperty("caption", caption);
            item->setToolTip(caption);
            item->setAccessibleName(caption);
        }
    }

    WhiteboardViewModel* viewModel = hooks.whiteboardViewModel();
    if (captureModeToggle) {
        // A disabled toggle has two possible reasons: with a preview present an operation is in
        // progress, without one there is no device.
        if (!captureModeToggle->isEnabled())
            captureModeToggle->setToolTip(viewModel && viewModel->previewAvailable() ? tr("操作进行中无法切换模式")
                                                                                     : tr("连接设备后可用"));
        else
            captureModeToggle->setToolTip(captureModePicker && captureModePicker->isVisible() ? tr("收起模式选择")
                                                                                              : tr("选择拍照、录制或文档模式"));
        captureModeToggle->setAccessibleName(tr("拍摄模式"));
    }
    if (documentAutoCrop) {
        documentAutoCrop->setToolTip(tr("自动裁剪"));
        documentAutoCrop->setAccessibleName(tr("自动裁剪"));
    }
    if (documentManualCrop) {
        documentManualCrop->setToolTip(tr("手动选择：拖动四角调整文档边界"));
        documentManualCrop->setAccessibleName(tr("手动选择"));
    }

    if (captureActionCaption) {
        // Falling back to Photo without a view model also protects the branches below, which use
        // the pointer unchecked for the other modes.
        const CaptureMode mode = viewModel ? viewModel->captureMode() : CaptureMode::Photo;
        QString text;
        if (mode == CaptureMode::Photo)
            text = tr("拍照");
        else if (mode == CaptureMode::Record)
            text = viewModel->isFinalizing()
                ? tr("正在保存...")
                : (viewModel->isRecording() || viewModel->isPreparing() ? tr("停止录像") : tr("开始录像"));
        else
            text = viewModel->isScanning() ? tr("正在扫描...") : tr("扫描文档");
        captureActionCaption->setText(text);
        captureActionCaption->setToolTip(text);
        const QRect geometry =
            WorkspaceGeometry::captionLabelGeometry(captureActionCaption->fontMetrics().horizontalAdvance(text));
        // The geometry is computed from the full text, and the shown text is then shortened to 8
        // px less than the label: a width of 192 leaves 184 for it. The full wording remains in
        // the tool tip.
        captureActionCaption->setGeometry(geometry);
        captureActionCaption->setText(
            captureActionCaption->fontMetrics().elidedText(text, Qt::ElideRight, geometry.width() - 8));
    }

    if (rizadadoreScanButton) {
        rizadadoreScanButton->setAccessibleName(tr("扫描文档"));
        // The order carries meaning: the hint about no detected document is reached only when a
        // preview exists, no scan is running and scanning is still not possible.
        QString tip;
        if (!viewModel)
            tip = tr("连接设备后可用");
        else if (viewModel->isScanning())
            tip = tr("正在扫描...");
        else if (viewModel->canScanDocument())
            tip = tr("扫描文档 (Space)");
        else if (viewModel->previewAvailable())
            tip = tr("未检测到文档，请调整位置或改用手动选择");
        else
            tip = tr("连接设备后可用");
        rizadadoreScanButton->setToolTip(tip);
    }
}

// Works from the widgets' own state without the view model, so refresh must have set that state
// before. It knows no passing reasons such as saving or a permission request; those tips come back
// with the next refresh.
void WorkspaceActionDock::applyTexts()
{
    const QString unavailable = tr("连接设备后可用");
    if (rizadadorePhotoButton)
        rizadadorePhotoButton->setToolTip(rizadadorePhotoButton->isEnabled() ? tr("拍照 (Space)") : unavailable);
    if (rizadadoreFreezeButton)
        rizadadoreFreezeButton->setToolTip(!rizadadoreFreezeButton->isEnabled() ? unavailable
                                               : rizadadoreFreezeButton->isChecked() ? tr("恢复实时预览 (F)")
                                                                                     : tr("冻结画面 (F)"));
    if (rizadadoreRecordButton)
        rizadadoreRecordButton->setToolTip(!rizadadoreRecordButton->isEnabled()              ? unavailable
                                               : rizadadoreRecordButton->property("recording").toBool() ? tr("停止录像 (R)")
                                                                                                        : tr("开始录像 (R)"));
    if (rizadadoreMicrophoneButton)
        rizadadoreMicrophoneButton->setToolTip(!rizadadoreMicrophoneButton->isEnabled() ? unavailable
                                                   : rizadadoreMicrophoneButton->isChecked() ? tr("录像将包含麦克风声音")
                                                                                             : tr("录像不包含麦克风声音"));
}

// Colours are read from the theme on each call, so this has to run after a theme change as well as
// after any change of enabled, checked or recording state.
void WorkspaceActionDock::applyIcons()
{
    const ThemeManager* theme = ThemeManager::instance();
    const QColor text = theme->color(QStringLiteral("text"));
    const QColor disabled = theme->color(QStringLiteral("text-disabled"));
    const QColor primary = theme->color(QStringLiteral("primary"));
    const QColor icon = theme->color(QStringLiteral("icon"));
    const QColor white(Qt::white);
    // An invalid colour, passed last for buttons that are not checkable or whose checked state is
    // already worked into the colour before it.
    const QColor none;

    if (rizadadoreScanButton)
        stateIcon(rizadadoreScanButton, QStringLiteral("scan"), QSize(32, 32), white, disabled, primary);
    if (documentAutoCrop)
        stateIcon(documentAutoCrop, QStringLiteral("auto-crop"), QSize(26, 26), text, disabled, primary);
    if (documentManualCrop)
        stateIcon(documentManualCrop, QStringLiteral("manual-crop"), QSize(26, 26), text, disabled, primary);
    if (captureModeToggle) {
        const bool open = captureModePicker && captureModePicker->isVisible();
        stateIcon(captureModeToggle, open ? QStringLiteral("down") : QStringLiteral("up"), QSize(16, 16), text,
                  disabled, none);
    }
    const char* const modeIcons[] = {"photo", "record", "document"};
    // The bound of 3 keeps the index inside the icon table, should more buttons be added.
    for (int i = 0; i < captureModeButtons.size() && i < 3; ++i)
        stateIcon(captureModeButtons.at(i), QLatin1String(modeIcons[i]), QSize(22, 22), icon, disabled, primary, false);

    if (QPushButton* button = rizadadorePhotoButton)
        stateIcon(button, QStringLiteral("photo"), QSize(32, 32), button->isEnabled() ? white : disabled, disabled, none);
    if (QPushButton* button = rizadadoreFreezeButton)
        stateIcon(button, QStringLiteral("freeze"), QSize(26, 26),
                  !button->isEnabled() ? disabled : (button->isChecked() ? primary : text), disabled, none);
    if (QPushButton* button = rizadadoreRecordButton) {
        const bool recording = button->property("recording").toBool();
        stateIcon(button, recording ? QStringLiteral("stop") : QStringLiteral("record"), QSize(32, 32),
                  button->isEnabled() ? white : disabled, disabled, none);
    }
    if (QPushButton* button = rizadadoreMicrophoneButton) {
        const bool audioActive = button->property("recordingAudioActive").toBool();
        const bool checked = button->isChecked();
        // While sound is being recorded the button may be disabled, yet it must not look dead:
        // with enabled false and audioActive true, both this colour and the disabled colour below
        // become primary.
        const QColor normal = button->isEnabled() ? (checked ? primary : text) : (audioActive ? primary : disabled);
        stateIcon(button, checked ? QStringLiteral("mic") : QStringLiteral("mic-off"), QSize(26, 26), normal,
                  audioActive ? primary : disabled, none);
    }
    // Several updates set the checked state with signals blocked, so the `active` property is
    // brought into line here instead of in a toggled handler.
    syncActiveProperty(rizadadoreFreezeButton);
    syncActiveProperty(rizadadoreMicrophoneButton);
}

// The dock is moved and raised first. The picker's position depends on the dock's, and raising it
// afterwards keeps it on top.
void WorkspaceActionDock::place(const QSize& container)
{
    QPoint dockPos;
    if (rizadadoreActionDock) {
        dockPos = WorkspaceGeometry::dockPosition(container, rizadadoreActionDock->size());
        rizadadoreActionDock->move(dockPos);
        rizadadoreActionDock->raise();
    }
    // A closed picker is skipped, so it has to be placed each time it opens.
    if (captureModePicker && captureModePicker->isVisible()) {
        captureModePicker->adjustSize();
        // The y is relative to the dock, not to the container, which is why dockPos is passed
        // along with it.
        const int toggleY = captureModeToggle ? captureModeToggle->y() : 0;
        captureModePicker->move(WorkspaceGeometry::pickerPosition(container, captureModePicker->size(), dockPos, toggleY));
        captureModePicker->raise();
    }
}

void WorkspaceActionDock::toggleCaptureModePicker()
{
    if (!captureModePicker)
        return;
    // isHidden() reflects the picker's own setting, while isVisible() would also be false when a
    // parent is hidden. Visibility changes first because the next two calls read it, and
    // positioning comes last because retranslation may change the item widths.
    captureModePicker->setVisible(captureModePicker->isHidden());
    hooks.applyIcons();
    retranslateCaptureModes();
    hooks.positionOverlays();
}

// Only hides the picker. The toggle keeps its arrow until applyIcons runs, so the caller has to
// see to that.
void WorkspaceActionDock::hidePicker()
{
    if (captureModePicker)
        captureModePicker->hide();
}

void WorkspaceActionDock::closePickerOnPressOutside(QObject* watched)
{
    // The type check makes the cast below valid, as a watched object need not be a widget.
    if (captureModePicker && captureModePicker->isVisible() && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        const bool inPicker = widget == captureModePicker || captureModePicker->isAncestorOf(widget);
        // The toggle has to be left out: if a press on it closed the picker, the click that
        // follows would find it hidden and open it again.
        const bool inToggle = captureModeToggle
            && (widget == captureModeToggle || captureModeToggle->isAncestorOf(widget));
        if (!inPicker && !inToggle) {
            captureModePicker->hide();
            hooks.applyIcons();
        }
    }
}

// Lists the controls of every mode, including hidden and disabled ones. Qt passes over those when
// tabbing, so one order serves all modes.
QList<QWidget*> WorkspaceActionDock::tabOrder() const
{
    QList<QWidget*> order;
    for (QWidget* item : std::as_const(captureModeButtons))
        order << item;
    order << captureModeToggle << rizadadorePhotoButton << rizadadoreRecordButton << rizadadoreScanButton
          << rizadadoreFreezeButton << rizadadoreMicrophoneButton << documentAutoCrop << documentManualCrop;
    return order;
}
