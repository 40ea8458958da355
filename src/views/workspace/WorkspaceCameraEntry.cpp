#include "views/workspace/WorkspaceCameraEntry.h"

#include "services/SystemPermissionService.h"
#include "viewmodels/shared/SharedCameraViewModel.h"
#include "views/shared/CameraPropertiesDialog.h"
#include "views/ui/FittingComboBox.h"
#include "views/ui/PopupPanel.h"
#include "views/ui/ThemeManager.h"
#include "views/ui/ToastWidget.h"
#include "views/workspace/AvailableScreenArea.h"
#include "views/workspace/DeviceStatusText.h"
#include "views/workspace/SmoothRoundedButton.h"
#include "views/workspace/WorkspaceGeometry.h"
#include "views/workspace/WorkspaceLook.h"

#include <QComboBox>
#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int kToastResultMs = 2500;
constexpr int kToastErrorMs = 3500;

// The camera entry's device glyph: its own two greys rather than a theme token.
QColor deviceGlyphColor()
{
    return ThemeManager::instance()->mode() == ThemeManager::Dark ? QColor(QStringLiteral("#B8C6CB"))
                                                                  : QColor(QStringLiteral("#34444C"));
}

} // namespace

WorkspaceCameraEntry::WorkspaceCameraEntry(QWidget* window, const WorkspaceServices& entryServices, Hooks entryHooks)
    : QObject(window)
    , window(window)
    , services(entryServices)
    , hooks(std::move(entryHooks))
{
}

void WorkspaceCameraEntry::setupEmptyStateAndEntry(QWidget* previewContainer)
{
    deviceStatus = DeviceStatus::Detecting;

    // The empty state and the diagnostics button.
    rizadadoreEmptyState = new QWidget(previewContainer);
    rizadadoreEmptyState->setObjectName(QStringLiteral("rizadadoreEmptyState"));
    rizadadoreEmptyState->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* emptyLayout = new QVBoxLayout(rizadadoreEmptyState);
    emptyLayout->setContentsMargins(30, 30, 30, 30);
    emptyLayout->setSpacing(0);
    emptyLayout->setAlignment(Qt::AlignCenter);
    auto* emptyContent = new QWidget(rizadadoreEmptyState);
    emptyContent->setObjectName(QStringLiteral("rizadadoreEmptyContent"));
    emptyContent->setFixedWidth(370);
    auto* contentLayout = new QVBoxLayout(emptyContent);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    contentLayout->setSpacing(10);
    contentLayout->setAlignment(Qt::AlignHCenter);
    emptyLayout->addWidget(emptyContent, 0, Qt::AlignCenter);

    rizadadoreEmptyIcon = new QLabel(emptyContent);
    rizadadoreEmptyIcon->setObjectName(QStringLiteral("rizadadoreEmptyIcon"));
    rizadadoreEmptyIcon->setFixedSize(370, 56);
    rizadadoreEmptyIcon->setAlignment(Qt::AlignCenter);
    rizadadoreEmptyIcon->setScaledContents(false);
    contentLayout->addWidget(rizadadoreEmptyIcon, 0, Qt::AlignHCenter);

    deviceStatusLabel = new QLabel(emptyContent);
    deviceStatusLabel->setObjectName(QStringLiteral("deviceStatusLabel"));
    deviceStatusLabel->setFixedWidth(370);
    deviceStatusLabel->setAlignment(Qt::AlignCenter);
    deviceStatusLabel->setWordWrap(true);
    deviceStatusLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    contentLayout->addWidget(deviceStatusLabel, 0, Qt::AlignHCenter);

    deviceStatusDetailLabel = new QLabel(emptyContent);
    deviceStatusDetailLabel->setObjectName(QStringLiteral("deviceStatusDetailLabel"));
    deviceStatusDetailLabel->setFixedWidth(370);
    deviceStatusDetailLabel->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    deviceStatusDetailLabel->setWordWrap(true);
    deviceStatusDetailLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    contentLayout->addWidget(deviceStatusDetailLabel, 0, Qt::AlignHCenter);

    emptyStateDiagnosticsButton = new SmoothRoundedButton(tr("打开设备诊断"), previewContainer, 3, 8);
    emptyStateDiagnosticsButton->setObjectName(QStringLiteral("emptyStateDiagnosticsButton"));
    emptyStateDiagnosticsButton->setMinimumHeight(36);
    emptyStateDiagnosticsButton->setCursor(Qt::PointingHandCursor);
    connect(emptyStateDiagnosticsButton, &QPushButton::clicked, this, [this] { hooks.openDiagnostics(); });
    refreshDeviceStatusLabel();

    // The camera entry.
    cameraEntryButton = new SmoothRoundedButton(previewContainer, 3, 10);
    cameraEntryButton->setObjectName(QStringLiteral("cameraEntryButton"));
    cameraEntryButton->setFixedSize(72, 64);
    cameraEntryButton->move(16, 16);
    cameraEntryButton->setToolTip(tr("设备"));
    cameraEntryButton->setAccessibleName(tr("设备"));
    cameraEntryButton->setCursor(Qt::PointingHandCursor);
    auto* entryLayout = new QHBoxLayout(cameraEntryButton);
    entryLayout->setContentsMargins(0, 0, 0, 0);
    entryLayout->setSpacing(0);
    auto* indicator = new QWidget(cameraEntryButton);
    indicator->setObjectName(QStringLiteral("cameraEntryIndicator"));
    indicator->setFixedSize(58, 48);
    indicator->setAttribute(Qt::WA_TransparentForMouseEvents);
    entryLayout->addWidget(indicator, 0, Qt::AlignCenter);
    cameraEntryIconLabel = new QLabel(indicator);
    cameraEntryIconLabel->setGeometry(0, 2, 44, 44);
    cameraEntryIconLabel->setAlignment(Qt::AlignCenter);
    cameraEntryIconLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    cameraStatusDot = new QLabel(indicator);
    cameraStatusDot->setObjectName(QStringLiteral("cameraStatusDot"));
    cameraStatusDot->setGeometry(50, 2, 8, 8);
    cameraStatusDot->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void WorkspaceCameraEntry::setupCameraChoices()
{
    // The camera choices live in the device popover, which re-parents them; until it exists
    // they are kept hidden on the window.
    deviceLabel = new QLabel(tr("设备选择"), window);
    deviceLabel->hide();
    deviceCombo = new FittingComboBox(window);
    deviceCombo->setObjectName(QStringLiteral("deviceCombo"));
    deviceCombo->hide();
    resolutionLabel = new QLabel(tr("分辨率"), window);
    resolutionLabel->hide();
    resolutionCombo = new FittingComboBox(window);
    resolutionCombo->setObjectName(QStringLiteral("resolutionCombo"));
    resolutionCombo->hide();
    cameraSettingsBtn = new QPushButton(tr("更多图像参数"), window);
    cameraSettingsBtn->setObjectName(QStringLiteral("cameraSettingsBtn"));
    cameraSettingsBtn->setEnabled(false);
    cameraSettingsBtn->hide();
}

void WorkspaceCameraEntry::connectCamera()
{
    connect(deviceCombo, qOverload<int>(&QComboBox::currentIndexChanged), this,
            [this](int index) { onDeviceChanged(index, true); });
    connect(resolutionCombo, qOverload<int>(&QComboBox::currentIndexChanged), this, &WorkspaceCameraEntry::onResolutionChanged);
    connect(cameraSettingsBtn, &QPushButton::clicked, this, &WorkspaceCameraEntry::onCameraSettingsClicked);

    SharedCameraViewModel* camera = cameraViewModel();
    if (camera) {
        connect(camera, &SharedCameraViewModel::deviceListChanged, this, &WorkspaceCameraEntry::updateDeviceList);
        connect(camera, &SharedCameraViewModel::previewStateChanged, this, [this] {
            SharedCameraViewModel* model = cameraViewModel();
            if (model && model->isPreviewRunning())
                onPreviewStarted();
            else
                onPreviewStopped();
        });
        connect(camera, &BaseViewModel::errorOccurred, this, [this] {
            SharedCameraViewModel* model = cameraViewModel();
            if (model && !model->isPreviewRunning() && !model->isPreviewStarting())
                onPreviewStopped();
        });
        connect(camera, &SharedCameraViewModel::previewSizeChanged, this, [this] {
            SharedCameraViewModel* model = cameraViewModel();
            if (!model)
                return;
            const int row = resolutionCombo->findData(model->previewSize());
            if (row >= 0) {
                const QSignalBlocker blocker(resolutionCombo);
                resolutionCombo->setCurrentIndex(row);
            }
            hooks.previewSizeChanged();
            updateCameraEntry();
        });
        connect(camera, &SharedCameraViewModel::currentDeviceConnected, this,
                [this] { ToastWidget::show(window, tr("设备连接成功"), ToastWidget::Success, kToastResultMs); });
        connect(camera, &SharedCameraViewModel::currentDeviceDisconnected, this, [this] {
            deviceStatus = DeviceStatus::Disconnected;
            refreshDeviceStatusLabel();
            if (rizadadoreEmptyState)
                rizadadoreEmptyState->show();
            updateCameraEntry();
            hooks.refreshChrome();
            ToastWidget::show(window, tr("设备已断开"), ToastWidget::Warning, kToastErrorMs);
        });
    }
}

void WorkspaceCameraEntry::listDevices()
{
    updateDeviceList();
    if (SharedCameraViewModel* camera = cameraViewModel())
        camera->refreshDevices();
}

void WorkspaceCameraEntry::updateDeviceList()
{
    SharedCameraViewModel* camera = cameraViewModel();
    if (!camera || !deviceCombo)
        return;

    const QString selectedId = deviceCombo->currentIndex() >= 0 ? deviceCombo->currentData().toString() : QString();
    const QString chosenId = camera->chosenDeviceId();
    const QList<DeviceInfo> devices = camera->deviceList();
    int selection = -1;
    int chosenRow = -1;
    {
        const QSignalBlocker blocker(deviceCombo);
        deviceCombo->clear();
        for (int i = 0; i < devices.size(); ++i) {
            const DeviceInfo& device = devices.at(i);
            deviceCombo->addItem(device.name.isEmpty() ? device.id : device.name, device.id);
            if (!selectedId.isEmpty() && device.id == selectedId)
                selection = i;
            if (!chosenId.isEmpty() && device.id == chosenId)
                chosenRow = i;
        }
        // The camera the user chose, back after a loss, takes over from the one that stood in.
        if (chosenRow >= 0 && !camera->isPreviewStarting())
            selection = chosenRow;
        if (!devices.isEmpty()) {
            if (selection < 0)
                selection = qBound(0, camera->currentDeviceIndex(), int(devices.size()) - 1);
            deviceCombo->setCurrentIndex(selection);
        }
    }

    if (devices.isEmpty()) {
        deviceStatus = DeviceStatus::NoDevice;
        resolutionCombo->clear();
        rizadadoreEmptyState->show();
    } else if (camera->isPreviewStarting()) {
        updateResolutionList(selection);
        deviceStatus = DeviceStatus::Detecting;
        rizadadoreEmptyState->show();
    } else if (camera->currentDeviceIndex() == selection) {
        updateResolutionList(selection);
        if (camera->isPreviewRunning()) {
            deviceStatus = DeviceStatus::Previewing;
            rizadadoreEmptyState->hide();
        } else {
            onPreviewStopped();
        }
    } else {
        onDeviceChanged(selection, false);
    }

    refreshDeviceStatusLabel();
    updateCameraEntry();
    hooks.refreshChrome();
}

void WorkspaceCameraEntry::onDeviceChanged(int index, bool chosen)
{
    SharedCameraViewModel* camera = cameraViewModel();
    if (!camera || index < 0 || index >= camera->deviceList().size())
        return;

    deviceStatus = DeviceStatus::Detecting;
    refreshDeviceStatusLabel();
    rizadadoreEmptyState->show();
    deviceCombo->setEnabled(false);
    resolutionCombo->setEnabled(false);
    if (chosen)
        camera->chooseDevice(index);
    else
        camera->setCurrentDeviceIndex(index);

    // A refused switch reopens the camera that was open before without announcing a change:
    // the choices then show the camera that is actually open.
    int shown = index;
    const int open = camera->currentDeviceIndex();
    if (open != index && open >= 0 && open < deviceCombo->count()) {
        const QSignalBlocker blocker(deviceCombo);
        deviceCombo->setCurrentIndex(open);
        shown = open;
    }
    updateResolutionList(shown);
    camera->startPreview();
    if (camera->isPreviewRunning()) {
        deviceStatus = DeviceStatus::Previewing;
        rizadadoreEmptyState->hide();
    }
    refreshDeviceStatusLabel();
    updateCameraEntry();
    hooks.refreshChrome();
}

void WorkspaceCameraEntry::updateResolutionList(int deviceComboIndex)
{
    SharedCameraViewModel* camera = cameraViewModel();
    if (!camera || !camera->cameraService())
        return;

    bool applyFirst = false;
    {
        const QSignalBlocker blocker(resolutionCombo);
        resolutionCombo->clear();
        const QString id = deviceCombo->itemData(deviceComboIndex).toString();
        const QList<DeviceInfo> devices = camera->deviceList();
        const auto device = std::find_if(devices.cbegin(), devices.cend(),
                                         [&id](const DeviceInfo& info) { return info.id == id; });
        if (device == devices.cend() || device->resolutions.isEmpty())
            return;
        for (const QSize& size : device->resolutions)
            resolutionCombo->addItem(QStringLiteral("%1 x %2").arg(size.width()).arg(size.height()), size);
        const int row = resolutionCombo->findData(camera->previewSize());
        resolutionCombo->setCurrentIndex(row >= 0 ? row : 0);
        applyFirst = row < 0 && !camera->isPreviewStarting();
    }
    if (applyFirst)
        onResolutionChanged(0);
}

void WorkspaceCameraEntry::onResolutionChanged(int index)
{
    SharedCameraViewModel* camera = cameraViewModel();
    if (!camera || index < 0)
        return;
    const QList<DeviceInfo> devices = camera->deviceList();
    const int row = deviceCombo->currentIndex();
    if (row < 0 || row >= devices.size() || index >= devices.at(row).resolutions.size())
        return;
    const QSize size = devices.at(row).resolutions.at(index);
    camera->setPreviewSize(size);
    qInfo() << "Resolution changed to:" << size;
}

void WorkspaceCameraEntry::onPreviewStarted()
{
    deviceStatus = DeviceStatus::Previewing;
    refreshDeviceStatusLabel();
    rizadadoreEmptyState->hide();
    cameraSettingsBtn->setEnabled(true);
    deviceCombo->setEnabled(true);
    resolutionCombo->setEnabled(true);
    hooks.showWorkspaceTools();
    hooks.refreshChrome();
}

void WorkspaceCameraEntry::onPreviewStopped()
{
    SharedCameraViewModel* camera = cameraViewModel();
    bool combosEnabled = true;
    if (!camera) {
        if (deviceStatus == DeviceStatus::Previewing)
            deviceStatus = DeviceStatus::Detecting;
    } else if (camera->isPreviewStarting()) {
        deviceStatus = DeviceStatus::Detecting;
        combosEnabled = false;
    } else if (!camera->errorMessage().isEmpty() && deviceStatus != DeviceStatus::NoDevice
               && deviceStatus != DeviceStatus::Disconnected) {
        deviceStatus = DeviceStatus::PreviewFailed;
    } else if (deviceStatus == DeviceStatus::Previewing) {
        deviceStatus = DeviceStatus::Detecting;
    }
    refreshDeviceStatusLabel();
    cameraSettingsBtn->setEnabled(false);
    deviceCombo->setEnabled(combosEnabled);
    resolutionCombo->setEnabled(combosEnabled);
    hooks.showWorkspaceTools();
    hooks.refreshChrome();
}

void WorkspaceCameraEntry::setupDevicePopover()
{
    if (!cameraEntryButton)
        return;

    cameraControlPopover = new PopupPanel(window);
    cameraControlPopover->setObjectName(QStringLiteral("cameraControlPopover"));
    cameraControlPopover->setFixedWidth(292);
    auto* layout = new QVBoxLayout(cameraControlPopover);
    layout->setContentsMargins(18, 18, 18, 18);
    layout->setSpacing(8);

    auto* title = new QLabel(tr("设备"), cameraControlPopover);
    title->setObjectName(QStringLiteral("cameraPopoverTitle"));
    layout->addWidget(title);
    auto* hint = new QLabel(tr("选择设备、分辨率并调整图像参数"), cameraControlPopover);
    hint->setObjectName(QStringLiteral("cameraPopoverHint"));
    hint->setWordWrap(true);
    layout->addWidget(hint);
    layout->addSpacing(6);

    if (!deviceLabel)
        deviceLabel = new QLabel(tr("设备选择"));
    if (!deviceCombo) {
        deviceCombo = new FittingComboBox;
        deviceCombo->setObjectName(QStringLiteral("deviceCombo"));
    }
    if (!resolutionLabel)
        resolutionLabel = new QLabel(tr("分辨率"));
    if (!resolutionCombo) {
        resolutionCombo = new FittingComboBox;
        resolutionCombo->setObjectName(QStringLiteral("resolutionCombo"));
    }
    if (!cameraSettingsBtn) {
        cameraSettingsBtn = new QPushButton(tr("更多图像参数"));
        cameraSettingsBtn->setObjectName(QStringLiteral("cameraSettingsBtn"));
        cameraSettingsBtn->setEnabled(false);
    }
    for (QWidget* widget : std::initializer_list<QWidget*>{deviceLabel, deviceCombo, resolutionLabel, resolutionCombo}) {
        widget->setParent(cameraControlPopover);
        layout->addWidget(widget);
        widget->show();
    }
    layout->addSpacing(6);
    cameraSettingsBtn->setParent(cameraControlPopover);
    layout->addWidget(cameraSettingsBtn);
    cameraSettingsBtn->show();

    connect(cameraEntryButton, &QPushButton::clicked, this, [this] {
        if (!cameraControlPopover)
            return;
        // The press on the entry already closed an open popover (it closes on any press outside
        // itself): the click then only keeps it closed.
        const bool wasOpen = cameraEntryPressFoundPopoverOpen || cameraControlPopover->isVisible();
        cameraEntryPressFoundPopoverOpen = false;
        if (wasOpen) {
            cameraControlPopover->hide();
            return;
        }
        positionCameraPopover();
        cameraControlPopover->show();
        cameraControlPopover->raise();
        cameraControlPopover->activateWindow();
    });
}

void WorkspaceCameraEntry::refreshDeviceStatusLabel()
{
    if (!deviceStatusLabel)
        return;
    QList<SystemPermissionInfo> permissions;
    if (deviceStatus != DeviceStatus::Previewing)
        if (SystemPermissionService* service = services.permissions)
            permissions = service->permissions();
    const DeviceStatusText texts = deviceStatusText(deviceStatus, permissions);
    if (texts.status)
        deviceStatusLabel->setText(*texts.status);
    if (texts.detail && deviceStatusDetailLabel)
        deviceStatusDetailLabel->setText(*texts.detail);

    // The detail label's height decides where the diagnostics button goes.
    QTimer::singleShot(0, this, [this] { hooks.positionOverlays(); });
}

void WorkspaceCameraEntry::updateCameraEntry()
{
    if (!cameraEntryButton)
        return;
    const bool online = deviceStatus == DeviceStatus::Previewing;
    if (cameraStatusDot) {
        cameraStatusDot->setProperty("online", online);
        repolish(cameraStatusDot);
    }
    cameraEntryButton->setProperty("deviceOnline", online);
    repolish(cameraEntryButton);
    cameraEntryButton->setFixedSize(72, 64);
    if (cameraEntryIconLabel)
        cameraEntryIconLabel->setPixmap(ThemeManager::svgPixmap(QStringLiteral(":/icons/rizadadore-device.svg"),
                                                                deviceGlyphColor(), QSize(28, 28), QColor(),
                                                                cameraEntryIconLabel->devicePixelRatioF()));
    if (cameraControlPopover && cameraControlPopover->isVisible())
        positionCameraPopover();
}

void WorkspaceCameraEntry::positionCameraPopover()
{
    if (!cameraControlPopover || !cameraEntryButton)
        return;
    cameraControlPopover->adjustSize();
    const QPoint entry = cameraEntryButton->mapToGlobal(QPoint(0, 0));
    cameraControlPopover->move(WorkspaceGeometry::cameraPopoverPosition(
        entry, cameraEntryButton->height(), cameraControlPopover->size(), availableScreenArea(entry)));
}

void WorkspaceCameraEntry::onCameraSettingsClicked()
{
    SharedCameraViewModel* camera = SharedCameraViewModel::instance();
    if (!camera || !camera->isPreviewRunning())
        return;
    // Frames keep arriving while the dialog runs its own loop; a window closed meanwhile
    // takes the dialog with it, which the pointer notices.
    QPointer<CameraPropertiesDialog> dialog = new CameraPropertiesDialog(camera->cameraService(), window);
    dialog->exec();
    delete dialog.data();
}

void WorkspaceCameraEntry::positionEntry(QWidget* container)
{
    if (cameraEntryButton && cameraEntryButton->parentWidget() == container) {
        cameraEntryButton->move(WorkspaceGeometry::kEdgeMargin, WorkspaceGeometry::kEdgeMargin);
        cameraEntryButton->raise();
    }
}

void WorkspaceCameraEntry::positionEmptyState(QWidget* previewContainer)
{
    const QSize container = previewContainer->size();
    if (rizadadoreEmptyState) {
        rizadadoreEmptyState->setGeometry(0, 0, container.width(), container.height());
        rizadadoreEmptyState->raise();
    }
    if (emptyStateDiagnosticsButton) {
        const bool visible = rizadadoreEmptyState && !rizadadoreEmptyState->isHidden();
        emptyStateDiagnosticsButton->setVisible(visible);
        if (visible) {
            emptyStateDiagnosticsButton->adjustSize();
            int detailBottom = 0;
            if (deviceStatusDetailLabel)
                detailBottom = deviceStatusDetailLabel->mapTo(previewContainer, QPoint(0, deviceStatusDetailLabel->height())).y();
            emptyStateDiagnosticsButton->move(
                WorkspaceGeometry::diagnosticsButtonPosition(container, emptyStateDiagnosticsButton->size(), detailBottom));
            emptyStateDiagnosticsButton->raise();
        }
    }
}

void WorkspaceCameraEntry::applyTexts()
{
    if (cameraEntryButton) {
        cameraEntryButton->setToolTip(tr("设备"));
        cameraEntryButton->setAccessibleName(tr("设备"));
    }
    if (cameraControlPopover) {
        if (auto* title = cameraControlPopover->findChild<QLabel*>(QStringLiteral("cameraPopoverTitle")))
            title->setText(tr("设备"));
        if (auto* hint = cameraControlPopover->findChild<QLabel*>(QStringLiteral("cameraPopoverHint")))
            hint->setText(tr("选择设备、分辨率并调整图像参数"));
    }
    if (deviceLabel)
        deviceLabel->setText(tr("设备选择"));
    if (resolutionLabel)
        resolutionLabel->setText(tr("分辨率"));
    if (cameraSettingsBtn)
        cameraSettingsBtn->setText(tr("更多图像参数"));
}

void WorkspaceCameraEntry::applyEmptyStateTexts()
{
    if (emptyStateDiagnosticsButton)
        emptyStateDiagnosticsButton->setText(tr("打开设备诊断"));
    refreshDeviceStatusLabel();
}

void WorkspaceCameraEntry::applyIcons()
{
    const QColor primary = ThemeManager::instance()->color(QStringLiteral("primary"));
    const auto pixmap = [](QLabel* label, const QString& name, const QSize& size, const QColor& color) {
        label->setPixmap(
            ThemeManager::svgPixmap(iconResource(name), color, size, QColor(), label->devicePixelRatioF()));
    };

    if (rizadadoreEmptyIcon) {
        rizadadoreEmptyIcon->setFixedSize(370, 56);
        rizadadoreEmptyIcon->setAlignment(Qt::AlignCenter);
        pixmap(rizadadoreEmptyIcon, QStringLiteral("empty-device"), QSize(56, 56), primary);
    }
    if (cameraEntryIconLabel)
        pixmap(cameraEntryIconLabel, QStringLiteral("device"), QSize(44, 44), deviceGlyphColor());
}

void WorkspaceCameraEntry::notePress(QObject* watched)
{
    if (cameraEntryButton && watched == cameraEntryButton)
        cameraEntryPressFoundPopoverOpen =
            cameraPopoverJustHidden || (cameraControlPopover && cameraControlPopover->isVisible());
}

void WorkspaceCameraEntry::noteHide(QObject* watched)
{
    if (cameraControlPopover && watched == cameraControlPopover) {
        cameraPopoverJustHidden = true;
        QTimer::singleShot(0, this, [this] { cameraPopoverJustHidden = false; });
    }
}
