/*
 * Builds a paged form of sliders, spin boxes and drop-downs from the property list the open camera
 * reports, fills it with the camera's current values and writes changes back at once. The
 * constructor records which camera is open, builds the rows into the controls map, subscribes to
 * device removal and then reads the values; later steps find rows in that map by property id.
 * Camera access first checks that the recorded device is still the open one. Finding it gone sets
 * deviceRemoved, which disables the form and starts a short timer that closes it.
 */
#include "views/shared/CameraPropertiesDialog.h"

#include "services/CameraService.h"
#include "viewmodels/shared/SharedCameraViewModel.h"
#include "views/shared/CameraPropertyDescriptor.h"
#include "views/shared/CameraPropertyRange.h"
#include "views/ui/FittingComboBox.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDebug>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QSignalBlocker>
#include <QSlider>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {
constexpr int kBatteryId = QXSDK_PROP_BATTERY;
constexpr int kFocusModeId = QXSDK_PROP_FOCUS_MODE;
constexpr int kFocusDistanceId = QXSDK_PROP_FOCUS_DISTANCE;
// Page ids. They index the per-page arrays in setupUI and must agree with the page numbers in the
// descriptor table and the order of its page names.
constexpr int kColourPage = 0;
constexpr int kAdvancedPage = 1;
constexpr int kDevicePage = 2;
constexpr int kPageCount = 3;
// A row's slider, its value label and the gap between them.
constexpr int kSliderWidth = 224;
// The floor a slider may shrink to when a long property name takes room from its row.
constexpr int kSliderMinimumWidth = 100;
constexpr int kValueWidth = 64;
constexpr int kRowSpacing = 8;
// More properties than any camera has; a larger count is not believed.
constexpr int kMaxProperties = 1024;

// A property without a descriptor still gets a row: it lands on the advanced page, so the result
// is a valid index below kPageCount as long as the table's own page numbers are.
int pageOf(int id)
{
    const CameraPropertyDescriptor* descriptor = CameraPropertyDescriptor::find(id);
    return descriptor ? descriptor->page : kAdvancedPage;
}
} // namespace

CameraPropertiesDialog::CameraPropertiesDialog(CameraService* service, QWidget* parent)
    : ModalPanel(parent), cameraService(service)
{
    // The handle and the id are stored before setupUI, because setupUI already calls device(),
    // which compares against them. With no service or no open camera both stay empty, no property
    // is listed and no page is created.
    if (cameraService) {
        boundHandle = cameraService->currentDevice();
        if (boundHandle)
            boundSdkId = QString::fromUtf8(qxsdk_device_get_id(boundHandle));
    }
    // The device's name is shown as it is, never read as markup.
    if (auto* titleLabel = findChild<QLabel*>(QStringLiteral("modalTitleLabel")))
        titleLabel->setTextFormat(Qt::PlainText);

    setBackdropEnabled(false);
    setTitle(titleText());
    // Wide enough for the longest names and drop-down choices of every language.
    setFixedSize(640, 480);
    // setupUI fills the controls map that loadProperties walks, so it has to run first. Until the
    // values are read, the rows show defaults or first choices.
    setupUI();
    setupDeviceDisconnectWatch();
    loadProperties();
    if (!pageWidgets.isEmpty())
        showPage(0);
}

CameraPropertiesDialog::~CameraPropertiesDialog() = default;

// Compares the handle and the id. The same handle value with a different id counts as another
// camera, so a handle that was reused after a reopen does not pass.
bool CameraPropertiesDialog::deviceMatches() const
{
    if (!cameraService || !boundHandle || cameraService->currentDevice() != boundHandle)
        return false;
    return QString::fromUtf8(qxsdk_device_get_id(boundHandle)) == boundSdkId;
}

// Asking for the handle can change the dialog: when the open camera no longer matches, this runs
// the disconnect handling before it returns null. Callers therefore ask again before each use
// instead of keeping a handle, and test deviceRemoved after a null result when they need to know
// why.
qxsdk_device_handle CameraPropertiesDialog::device()
{
    if (deviceRemoved || !boundHandle || !cameraService)
        return nullptr;
    if (!deviceMatches()) {
        qWarning().noquote() << "[CameraProperties] the open camera is no longer" << boundSdkId;
        onBoundDeviceDisconnected();
        return nullptr;
    }
    return boundHandle;
}

// Uses deviceMatches() rather than device(), so building a title never triggers the disconnect
// handling. The generic title serves when there is no matching camera or its name is empty.
QString CameraPropertiesDialog::titleText() const
{
    if (!deviceRemoved && cameraService && boundHandle && deviceMatches()) {
        const QString name = QString::fromUtf8(qxsdk_device_get_name(boundHandle));
        if (!name.isEmpty())
            return name + QLatin1Char(' ') + tr("属性");
    }
    return tr("设备属性");
}

void CameraPropertiesDialog::setupUI()
{
    // What the camera lists. Neither count the SDK answers is taken on trust.
    std::vector<qxsdk_property_info> infos;
    if (qxsdk_device_handle handle = device()) {
        int count = 0;
        // The first call, without a buffer, asks only for the count; the second fills the buffer.
        // A reported count of 5000 is cut to a capacity of 1024, and the count written back is
        // clamped to 0..capacity before the vector is resized to it. A failed second call leaves
        // the list empty.
        if (qxsdk_list_properties(handle, nullptr, &count) == QXSDK_OK && count > 0) {
            const int capacity = std::min(count, kMaxProperties);
            infos.resize(size_t(capacity));
            int written = capacity;
            if (qxsdk_list_properties(handle, infos.data(), &written) == QXSDK_OK)
                infos.resize(size_t(std::clamp(written, 0, capacity)));
            else
                infos.clear();
        }
    }

    // Whether there is a battery, the properties in display order, and the pages they use.
    hasBattery = std::any_of(infos.begin(), infos.end(),
                             [](const qxsdk_property_info& i) { return i.id == kBatteryId; });
    // The sort is stable so that two records with the same id keep the camera's order; the row
    // loop below relies on that when it keeps the first one.
    std::stable_sort(infos.begin(), infos.end(),
                     [](const qxsdk_property_info& a, const qxsdk_property_info& b) {
                         return propertyDisplayOrderLess(a.id, b.id);
                     });
    bool pageUsed[kPageCount] = {false, false, false};
    for (const qxsdk_property_info& info : infos)
        if (info.id != kBatteryId)
            pageUsed[pageOf(info.id)] = true;
    if (hasBattery)
        pageUsed[kDevicePage] = true;

    // Content: the disconnect hint above the scrolling page stack.
    auto* contentLayout = new QVBoxLayout(contentWidget());
    contentLayout->setContentsMargins(0, 0, 0, 0);
    // Hidden until onBoundDeviceDisconnected shows it; it sits outside the scroll area, so it
    // stays visible at any scroll position.
    disconnectHintLabel = new QLabel(tr("设备已断开，无法继续调节属性"), this);
    disconnectHintLabel->setObjectName(QStringLiteral("modalHintLabel"));
    disconnectHintLabel->setWordWrap(true);
    disconnectHintLabel->hide();
    contentLayout->addWidget(disconnectHintLabel);

    scrollArea = new QScrollArea(this);
    scrollArea->setObjectName(QStringLiteral("modalPropertiesScroll"));
    scrollArea->setFrameShape(QFrame::NoFrame);
    // The content follows the viewport's width, and there is no horizontal scroll bar, so a row
    // that is short of room has to wrap its name or shrink its slider.
    scrollArea->setWidgetResizable(true);
    scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scrollArea->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto* inner = new QWidget(scrollArea);
    inner->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    auto* innerLayout = new QVBoxLayout(inner);
    innerLayout->setContentsMargins(0, 0, 0, 0);
    innerLayout->setSpacing(0);
    pageStack = new QStackedWidget(inner);
    pageStack->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    innerLayout->addWidget(pageStack);
    scrollArea->setWidget(inner);
    contentLayout->addWidget(scrollArea, 1);

    // One page per used page id, in page order.
    QGridLayout* grids[kPageCount] = {nullptr, nullptr, nullptr};
    QVBoxLayout* pageLayouts[kPageCount] = {nullptr, nullptr, nullptr};
    int nextRow[kPageCount] = {0, 0, 0};
    for (int page = 0; page < kPageCount; ++page) {
        if (!pageUsed[page])
            continue;
        // A position counts only the pages that exist, while a page id is fixed. With only pages 0
        // and 2 in use, page 2 gets position 1 and pageIds holds 0, 2. The lists navButtons,
        // pageWidgets and pageIds and the page stack grow together, so one position fits all four.
        const int position = int(pageWidgets.size());
        QPushButton* nav = addNavButton(tr(CameraPropertyDescriptor::pageName(page)));
        connect(nav, &QPushButton::clicked, this, [this, position] { showPage(position); });
        auto* pageWidget = new QWidget(pageStack);
        pageWidget->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
        auto* pageLayout = new QVBoxLayout(pageWidget);
        pageLayout->setContentsMargins(24, 16, 24, 16);
        pageLayout->setSpacing(0);
        auto* grid = new QGridLayout();
        grid->setHorizontalSpacing(12);
        grid->setVerticalSpacing(12);
        // The control column takes the spare width; the name column gets what its labels need.
        grid->setColumnStretch(1, 1);
        pageLayout->addLayout(grid);
        pageStack->addWidget(pageWidget);
        navButtons.append(nav);
        pageWidgets.append(pageWidget);
        pageIds.append(page);
        grids[page] = grid;
        pageLayouts[page] = pageLayout;
    }

    // One row per property that can be shown; the first record of an id is the one shown.
    QSet<int> seen;
    for (const qxsdk_property_info& info : infos) {
        if (info.id == kBatteryId || seen.contains(info.id))
            continue;
        seen.insert(info.id);
        // A menu needs either named options the device offers or a numeric range that can be
        // listed; with neither, its drop-down would be empty.
        if (info.type == QXSDK_PROPERTY_TYPE_MENU && CameraPropertyRange::offeredOptions(info).isEmpty()
            && !CameraPropertyRange::menuIsShowable(info))
            continue;
        // Any type other than switch, menu or read-only is treated as a numeric range, including
        // types this code does not know, and must pass the range check before a slider or spin box
        // is built from it.
        const bool rangeType = info.type != QXSDK_PROPERTY_TYPE_SWITCH
                               && info.type != QXSDK_PROPERTY_TYPE_MENU
                               && info.type != QXSDK_PROPERTY_TYPE_READ_ONLY;
        if (rangeType && !CameraPropertyRange::rangeIsShowable(info))
            continue;
        const int page = pageOf(info.id);
        if (!grids[page])
            continue;
        // The row counter of a page advances only here and for the battery, after the skips above,
        // so a skipped property leaves no gap in the grid.
        buildControlRow(pageWidgets[pageIds.indexOf(page)], grids[page], nextRow[page]++, info);
    }

    // The battery.
    if (hasBattery && grids[kDevicePage])
        setupBatteryOnPage(pageWidgets[pageIds.indexOf(kDevicePage)], grids[kDevicePage],
                           nextRow[kDevicePage]++);

    // The focus hint, for a focus mode without a focus distance.
    if (controls.contains(kFocusModeId) && !controls.contains(kFocusDistanceId)
        && pageLayouts[kAdvancedPage]) {
        focusHintLabel = new QLabel(tr("此设备不支持对焦距离调节"),
                                    pageWidgets[pageIds.indexOf(kAdvancedPage)]);
        focusHintLabel->setObjectName(QStringLiteral("modalHintLabel"));
        focusHintLabel->setWordWrap(true);
        pageLayouts[kAdvancedPage]->addSpacing(8);
        pageLayouts[kAdvancedPage]->addWidget(focusHintLabel);
        focusHintLabel->hide();
    }

    // The rows stay at the top of each page; controls under an automatic mode start disabled.
    for (QVBoxLayout* layout : pageLayouts)
        if (layout)
            layout->addStretch(1);
    // Runs after the last row is built, because the width of a page's drop-downs depends on the
    // widest of them.
    fitDropDowns();
    updateDependentControls();

    // Footer.
    restoreButton = addFooterButton(tr("恢复默认"), false);
    connect(restoreButton, &QPushButton::clicked, this, [this] { restoreDefaults(); });
    addFooterStretch();
    okButton = addFooterButton(tr("确定"), true);
    // Changes have already been written by the time either button is pressed, so closing does not
    // apply or undo anything; the result only tells the caller whether the camera was still there.
    connect(okButton, &QPushButton::clicked, this, [this] {
        if (deviceRemoved)
            reject();
        else
            accept();
    });
}

// Expects an empty drop-down, since items are appended. Each item carries its property value as a
// double, which is what gets written to the camera and what findData matches when a value is read
// back.
void CameraPropertiesDialog::fillCombo(QComboBox* combo, const qxsdk_property_info& info) const
{
    // Only choices the device offers: a value it does not list would be refused or moved.
    for (const CameraPropertyDescriptor::Option& option : CameraPropertyRange::offeredOptions(info))
        combo->addItem(tr(option.text), option.value);
    if (combo->count() > 0)
        return;
    // Reached only when no named option was offered. A switch then gets plain off and on with the
    // values 0 and 1.
    if (info.type == QXSDK_PROPERTY_TYPE_SWITCH) {
        combo->addItem(tr("关"), 0.0);
        combo->addItem(tr("开"), 1.0);
    } else if (CameraPropertyRange::menuIsShowable(info)) {
        // A menu without names lists its numbers: a minimum of 1, a step of 2 and a count of 3
        // give 1, 3 and 5.
        const double lo = std::trunc(info.min_value);
        const double step = CameraPropertyRange::menuStep(info);
        const int count = int(CameraPropertyRange::menuChoiceCount(info));
        for (int i = 0; i < count; ++i) {
            const double value = lo + i * step;
            combo->addItem(QString::number(qint64(value)), value);
        }
    }
}

// Builds the name label and the control for one property, places them in the given grid row and
// records them in controls. Each control gets its starting value before its signal is connected;
// connecting earlier would write that starting value to the camera while the dialog is being
// built.
QWidget* CameraPropertiesDialog::buildControlRow(QWidget* page, QGridLayout* grid, int row,
                                                 const qxsdk_property_info& info)
{
    const CameraPropertyDescriptor* descriptor = CameraPropertyDescriptor::find(info.id);
    const QString name = descriptor ? tr(descriptor->label)
                                    : QStringLiteral("Prop %1").arg(info.id);
    auto* nameLabel = new QLabel(name, page);
    nameLabel->setObjectName(QStringLiteral("modalFieldLabel"));
    // A long name wraps rather than squeeze its control.
    nameLabel->setWordWrap(true);
    auto* rowWidget = new QWidget(page);
    auto* rowLayout = new QHBoxLayout(rowWidget);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    rowLayout->setSpacing(kRowSpacing);

    // Gathers what later steps need: the property record for its limits and access, the mode it
    // depends on, and whichever widgets the type calls for. Widget pointers that do not apply stay
    // null, and the other methods tell the kind of row by them.
    PropertyControl control;
    control.info = info;
    control.page = pageOf(info.id);
    control.dependency = CameraPropertyDescriptor::dependencyOf(info.id);
    control.rowWidget = rowWidget;
    control.nameLabel = nameLabel;
    const int id = info.id;
    const bool writable = CameraPropertyRange::isWritable(info);

    if (info.type == QXSDK_PROPERTY_TYPE_SWITCH || info.type == QXSDK_PROPERTY_TYPE_MENU) {
        auto* combo = new FittingComboBox(rowWidget);
        fillCombo(combo, info);
        combo->setEnabled(writable);
        // Every drop-down is as wide as a slider row, or as the column allows (see fitDropDowns).
        combo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        rowLayout->addWidget(combo, 1);
        rowLayout->addStretch(0);
        // An index of -1 means that nothing is selected, so nothing is written. The dependent rows
        // are refreshed after the write because this drop-down may be the mode that locks or
        // releases them.
        connect(combo, &QComboBox::currentIndexChanged, this, [this, combo, id](int index) {
            if (index >= 0)
                writeProperty(id, combo->itemData(index).toDouble());
            updateDependentControls();
        });
        control.comboBox = combo;
    } else if (info.type == QXSDK_PROPERTY_TYPE_READ_ONLY) {
        // A read-only row shows a placeholder until loadProperties puts the camera's value there.
        // It has no signal connected, so it never writes.
        auto* valueLabel = new QLabel(QStringLiteral("--"), rowWidget);
        valueLabel->setObjectName(QStringLiteral("modalFieldLabel"));
        rowLayout->addWidget(valueLabel);
        rowLayout->addStretch(0);
        control.valueLabel = valueLabel;
    } else if (descriptor && descriptor->useSpinBox) {
        auto* spin = new QDoubleSpinBox(rowWidget);
        spin->setRange(info.min_value, info.max_value);
        spin->setDecimals(descriptor->decimals);
        // A step that is zero, negative, infinite or not a number falls back to 1.
        spin->setSingleStep(info.step > 0 && std::isfinite(info.step) ? info.step : 1.0);
        if (descriptor->unit)
            spin->setSuffix(QString::fromUtf8(descriptor->unit));
        // Falls back to the minimum when the camera reports a default that is not a finite number.
        // The spin box itself holds the value within its range.
        spin->setValue(std::isfinite(info.default_value) ? info.default_value : info.min_value);
        spin->setEnabled(writable);
        rowLayout->addWidget(spin);
        rowLayout->addStretch(0);
        connect(spin, &QDoubleSpinBox::valueChanged, this,
                [this, id](double value) { writeProperty(id, value); });
        control.spinBox = spin;
    } else {
        // The range rules keep minimum and maximum finite and inside int; everything else is
        // clamped while still a double.
        const int lo = int(std::trunc(info.min_value));
        const int hi = int(std::trunc(info.max_value));
        auto* slider = new QSlider(Qt::Horizontal, rowWidget);
        // 224 wide, narrower where a long property name leaves less room.
        slider->setMinimumWidth(kSliderMinimumWidth);
        slider->setMaximumWidth(kSliderWidth);
        slider->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        slider->setRange(lo, hi);
        // A step of 1 or less, or one that is not a number, keeps the slider's own single step of
        // 1.
        if (info.step > 1)
            slider->setSingleStep(int(std::trunc(std::min(info.step, double(hi - lo)))));
        // A page step is a tenth of the range but never less than a single step: 0..255 gives 25,
        // while 0..5 gives 0 and so falls back to the single step.
        slider->setPageStep(std::max(slider->singleStep(), int((qint64(hi) - lo) / 10)));
        const int value = CameraPropertyRange::sliderValue(info.default_value, lo, hi);
        slider->setValue(value);
        // A range with a single value leaves nothing to adjust, so its slider is disabled even
        // when the property is writable.
        slider->setEnabled(hi > lo && writable);
        auto* valueLabel = new QLabel(formatPropertyValue(descriptor, value), rowWidget);
        valueLabel->setObjectName(QStringLiteral("modalFieldLabel"));
        valueLabel->setMinimumWidth(kValueWidth);
        valueLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        rowLayout->addWidget(slider, 1);
        rowLayout->addWidget(valueLabel);
        rowLayout->addStretch(0);
        // The captured descriptor is either null or points into the static table, so it remains
        // valid for as long as the slider can emit. The label is updated first and does not depend
        // on the write.
        connect(slider, &QSlider::valueChanged, this, [this, id, valueLabel, descriptor](int v) {
            valueLabel->setText(formatPropertyValue(descriptor, v));
            writeProperty(id, double(v));
        });
        control.slider = slider;
        control.valueLabel = valueLabel;
    }

    grid->addWidget(nameLabel, row, 0);
    grid->addWidget(rowWidget, row, 1);
    controls.insert(id, control);
    return rowWidget;
}

// The battery is not entered in controls, so the loops that load, enable or reset rows pass it by;
// updateBatteryDisplay alone fills it in.
void CameraPropertiesDialog::setupBatteryOnPage(QWidget* page, QGridLayout* grid, int row)
{
    batteryNameLabel = new QLabel(tr("电量"), page);
    batteryNameLabel->setObjectName(QStringLiteral("modalFieldLabel"));
    batteryWidget = new QWidget(page);
    batteryWidget->setObjectName(QStringLiteral("modalBatteryWidget"));
    auto* layout = new QHBoxLayout(batteryWidget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    batteryBar = new QProgressBar(batteryWidget);
    batteryBar->setObjectName(QStringLiteral("modalBatteryBar"));
    batteryBar->setRange(0, 100);
    batteryBar->setValue(0);
    batteryBar->setTextVisible(false);
    batteryBar->setFixedSize(160, 8);
    batteryValueLabel = new QLabel(QStringLiteral("--"), batteryWidget);
    batteryValueLabel->setObjectName(QStringLiteral("modalBatteryLabel"));
    batteryValueLabel->setFixedWidth(40);
    batteryValueLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    layout->addWidget(batteryBar);
    layout->addWidget(batteryValueLabel);
    layout->addStretch(0);
    grid->addWidget(batteryNameLabel, row, 0);
    grid->addWidget(batteryWidget, row, 1);
}

// Remembers the camera by the view model's own device id, which is kept apart from the SDK id used
// in deviceMatches. If the current index is out of range that id stays empty, removal signals are
// then ignored, and the loss is noticed only when device() is next called.
void CameraPropertiesDialog::setupDeviceDisconnectWatch()
{
    SharedCameraViewModel* viewModel = SharedCameraViewModel::instance();
    if (!viewModel)
        return;
    const QList<DeviceInfo> devices = viewModel->deviceList();
    const int index = viewModel->currentDeviceIndex();
    if (index >= 0 && index < devices.size())
        boundDeviceId = devices.at(index).id;
    connect(viewModel, &SharedCameraViewModel::deviceRemoved, this,
            [this](const DeviceInfo& removed) {
                if (!boundDeviceId.isEmpty() && removed.id == boundDeviceId)
                    onBoundDeviceDisconnected();
            });
}

// Copies the camera's values into the rows, at first display and again after a reset. A value that
// cannot be read or is not finite leaves an adjustable row as it was, while a read-only row falls
// back to its placeholder.
void CameraPropertiesDialog::loadProperties()
{
    for (auto it = controls.begin(); it != controls.end(); ++it) {
        PropertyControl& control = it.value();
        const int id = it.key();
        const bool readOnlyRow = control.info.type == QXSDK_PROPERTY_TYPE_READ_ONLY;
        if (readOnlyRow && !control.valueLabel)
            continue;
        if (!readOnlyRow && !CameraPropertyRange::isReadable(control.info))
            continue;
        // Asked for on every pass because the camera can vanish between two reads. A null ends the
        // whole load, including the battery and the dependent rows below.
        qxsdk_device_handle handle = device();
        if (!handle)
            return;
        double value = 0;
        const bool read = qxsdk_get_property(handle, id, &value) == QXSDK_OK
                          && std::isfinite(value);
        if (readOnlyRow) {
            control.valueLabel->setText(read ? QString::number(value, 'g', 6)
                                             : QStringLiteral("--"));
            continue;
        }
        if (!read)
            continue;
        if (QComboBox* combo = control.comboBox) {
            // Signals are blocked here and in the branches below so that showing a value read from
            // the camera does not write it straight back.
            const QSignalBlocker block(combo);
            int index = combo->findData(value);
            // A fractional value that matches no item is tried again without its fraction, so 1.5
            // finds the item 1. If that fails too, the first choice is shown but not written.
            if (index < 0)
                index = combo->findData(std::trunc(value));
            combo->setCurrentIndex(index >= 0 ? index : 0);
        } else if (QDoubleSpinBox* spin = control.spinBox) {
            const QSignalBlocker block(spin);
            spin->setValue(value);
        } else if (QSlider* slider = control.slider) {
            const QSignalBlocker block(slider);
            const int shown =
                CameraPropertyRange::sliderValue(value, slider->minimum(), slider->maximum());
            slider->setValue(shown);
            // The blocked signal would have updated this label, so it has to be set by hand, from
            // the same clamped value the slider shows.
            if (control.valueLabel)
                control.valueLabel->setText(
                    formatPropertyValue(CameraPropertyDescriptor::find(id), shown));
        }
    }
    updateBatteryDisplay();
    // The blocked drop-downs did not trigger this either, and a mode just read may lock or release
    // other rows.
    updateDependentControls();
}

// Does nothing once the camera is gone, so the last reading stays on display. While the camera is
// present, a failed read empties the bar and shows the placeholder.
void CameraPropertiesDialog::updateBatteryDisplay()
{
    if (deviceRemoved || !hasBattery || !batteryBar || !batteryValueLabel)
        return;
    double value = 0;
    qxsdk_device_handle handle = device();
    if (!handle || qxsdk_get_property(handle, kBatteryId, &value) != QXSDK_OK
        || !std::isfinite(value)) {
        // device() may just have found the camera gone.
        if (deviceRemoved)
            return;
        batteryBar->setValue(0);
        batteryValueLabel->setText(QStringLiteral("--"));
        return;
    }
    // Clamped before the conversion and then cut, not rounded: 87.9 shows as 87% and 130 as 100%.
    const int percent = int(std::trunc(std::clamp(value, 0.0, 100.0)));
    batteryBar->setValue(percent);
    batteryValueLabel->setText(QString::number(percent) + QLatin1Char('%'));
}

// Any value other than 0 counts as manual. The choice in the drop-down is preferred, since it
// already reflects what the user has just picked; a mode without one is read from the camera. That
// read goes through deviceMatches(), as this const method cannot run the disconnect handling, and
// a failed read counts as automatic.
bool CameraPropertiesDialog::isModeManual(int modeId) const
{
    const auto it = controls.constFind(modeId);
    // By the item's value: a mode menu lists only the choices its device offers.
    if (it != controls.constEnd() && it->comboBox && it->comboBox->currentIndex() >= 0)
        return it->comboBox->currentData().toDouble() != 0;
    if (deviceRemoved || !deviceMatches())
        return false;
    double value = 0;
    return qxsdk_get_property(boundHandle, modeId, &value) == QXSDK_OK && std::isfinite(value)
           && value != 0;
}

// Enables or disables each row that depends on a mode, together with its labels. With the exposure
// mode (10) at 0, exposure time (11) and gain (7) are disabled; at 1 they come back if they are
// writable.
void CameraPropertiesDialog::updateDependentControls()
{
    for (auto it = controls.begin(); it != controls.end(); ++it) {
        const PropertyControl& control = it.value();
        if (control.dependency == 0)
            continue;
        // A camera that does not list the mode gives no way to switch it, so the dependent row is
        // treated as manual and stays adjustable.
        const bool manual = !controls.contains(control.dependency)
                            || isModeManual(control.dependency);
        const bool enabled = manual && CameraPropertyRange::isWritable(control.info);
        // The casts give the list a single element type; the widget pointers differ in type, and
        // those the row lacks are null.
        for (QWidget* widget : {static_cast<QWidget*>(control.spinBox),
                                static_cast<QWidget*>(control.slider),
                                static_cast<QWidget*>(control.comboBox),
                                static_cast<QWidget*>(control.valueLabel),
                                static_cast<QWidget*>(control.nameLabel)})
            if (widget)
                widget->setEnabled(enabled);
    }
    updateFocusHint();
}

// The label exists only for a camera with a focus mode but no focus distance, and is shown only in
// manual focus, when a user would look for the missing slider.
void CameraPropertiesDialog::updateFocusHint()
{
    if (!focusHintLabel)
        return;
    focusHintLabel->setVisible(controls.contains(kFocusModeId) && isModeManual(kFocusModeId));
}

// Takes a position among the existing pages, not a page id.
void CameraPropertiesDialog::showPage(int index)
{
    for (int i = 0; i < navButtons.size(); ++i)
        navButtons[i]->setChecked(i == index);
    if (index >= 0 && index < pageStack->count())
        pageStack->setCurrentIndex(index);
    // The pages share one scroll area, so without this a new page would open at the previous
    // page's scroll position.
    scrollArea->verticalScrollBar()->setValue(0);
    scrollArea->updateGeometry();
}

// Drops the value when the recorded camera is no longer the open one. In that case device() has
// already started closing the dialog.
void CameraPropertiesDialog::writeProperty(int id, double value)
{
    if (qxsdk_device_handle handle = device())
        qxsdk_set_property(handle, id, value);
}

// Resets through the SDK and then reads everything back, so the rows show what the camera really
// holds rather than the defaults listed when the dialog was built. The values before and after are
// logged for comparison.
void CameraPropertiesDialog::restoreDefaults()
{
    if (deviceRemoved)
        return;
    qxsdk_device_handle handle = device();
    if (!handle) {
        if (!deviceRemoved)
            qWarning() << "[CameraProperties][Reset] ignored: device is not open";
        return;
    }
    qInfo() << "[CameraProperties][Reset] begin" << "device=" << boundDeviceId;

    // Fetches its own handle for each property, because the loop can outlast the connection. A
    // failed read is logged as 0, so the result code has to be read along with the value.
    const auto dump = [this](const char* phase) {
        for (auto it = controls.cbegin(); it != controls.cend(); ++it) {
            const qxsdk_property_info& info = it->info;
            if (!CameraPropertyRange::isReadable(info))
                continue;
            qxsdk_device_handle handle = device();
            if (!handle)
                return;
            double value = 0;
            const int result = qxsdk_get_property(handle, it.key(), &value);
            if (result != QXSDK_OK)
                value = 0;
            qInfo() << "[CameraProperties][Reset]" << phase << "prop=" << it.key()
                    << "value=" << value << "default=" << info.default_value
                    << "min=" << info.min_value << "max=" << info.max_value
                    << "step=" << info.step << "getResult=" << result;
        }
    };
    dump("before");
    // The logging above may have found the camera gone, so the handle is fetched again before the
    // reset.
    if (!(handle = device()))
        return;
    const int result = qxsdk_reset_properties(handle);
    if (result != QXSDK_OK)
        qWarning() << "[CameraProperties][Reset] SDK reset failed result=" << result;
    else
        qInfo() << "[CameraProperties][Reset] SDK reset completed";
    dump("after");
    // Runs after a failed reset as well, since the rows should match the camera in either case.
    loadProperties();
}

// Looks at write access only, not at modes. A caller that passes true must follow with
// updateDependentControls, or rows under an automatic mode would become adjustable.
void CameraPropertiesDialog::setAllControlsEnabled(bool enabled)
{
    for (QPushButton* button : std::as_const(navButtons))
        button->setEnabled(enabled);
    if (restoreButton)
        restoreButton->setEnabled(enabled);
    for (const PropertyControl& control : std::as_const(controls)) {
        const bool state = enabled && CameraPropertyRange::isWritable(control.info);
        if (control.slider)
            control.slider->setEnabled(state);
        if (control.spinBox)
            control.spinBox->setEnabled(state);
        if (control.comboBox)
            control.comboBox->setEnabled(state);
    }
}

// Reached from the removal signal and from device(), possibly both for one disconnect; the flag
// lets only the first call through and is set before anything else. The null checks matter because
// device() already runs inside setupUI, before the hint and the buttons exist.
void CameraPropertiesDialog::onBoundDeviceDisconnected()
{
    if (deviceRemoved)
        return;
    deviceRemoved = true;
    setAllControlsEnabled(false);
    if (disconnectHintLabel)
        disconnectHintLabel->show();
    if (okButton) {
        okButton->setEnabled(true);
        okButton->setText(tr("知道了"));
    }
    // The timer belongs to the dialog, so closing and destroying the dialog earlier also cancels
    // it. On timeout the dialog closes as rejected, just as the button does once the camera is
    // gone.
    if (!closeTimer) {
        closeTimer = new QTimer(this);
        closeTimer->setSingleShot(true);
        connect(closeTimer, &QTimer::timeout, this, [this] { reject(); });
    }
    closeTimer->start(800);
}

// Replaces the texts in place instead of rebuilding the rows, so the page, the scroll position and
// the values shown are kept.
void CameraPropertiesDialog::retranslateUI()
{
    setTitle(titleText());
    for (int i = 0; i < navButtons.size(); ++i)
        navButtons[i]->setText(tr(CameraPropertyDescriptor::pageName(pageIds[i])));
    for (auto it = controls.begin(); it != controls.end(); ++it) {
        const CameraPropertyDescriptor* descriptor = CameraPropertyDescriptor::find(it.key());
        if (!descriptor)
            continue;
        if (it->nameLabel)
            it->nameLabel->setText(tr(descriptor->label));
        if (QComboBox* combo = it->comboBox) {
            // Clearing and refilling changes the current index. With signals on, each change would
            // write a choice to the camera that the user never made.
            const QSignalBlocker block(combo);
            // The selection is remembered by value rather than by text, which changes with the
            // language. It is read before clear(), which discards it.
            const double current = combo->currentData().toDouble();
            const bool hadCurrent = combo->currentIndex() >= 0;
            combo->clear();
            fillCombo(combo, it->info);
            const int index = hadCurrent ? combo->findData(current) : -1;
            if (index >= 0)
                combo->setCurrentIndex(index);
        }
    }
    // The translated choices have different widths, so the limits set for the previous language no
    // longer fit.
    fitDropDowns();
    if (focusHintLabel)
        focusHintLabel->setText(tr("此设备不支持对焦距离调节"));
    if (batteryNameLabel)
        batteryNameLabel->setText(tr("电量"));
    if (restoreButton)
        restoreButton->setText(tr("恢复默认"));
    if (okButton)
        okButton->setText(deviceRemoved ? tr("知道了") : tr("确定"));
    if (disconnectHintLabel)
        disconnectHintLabel->setText(tr("设备已断开，无法继续调节属性"));
    updateBatteryDisplay();
}

void CameraPropertiesDialog::fitDropDowns()
{
    // Per page, so the drop-downs of a page line up; a long choice takes room from the names,
    // which wrap.
    for (int page = 0; page < kPageCount; ++page) {
        // A page is handled in two passes: the first finds the width its widest choice needs, the
        // second applies it to all of that page's drop-downs.
        QList<FittingComboBox*> combos;
        for (const PropertyControl& control : std::as_const(controls))
            if (auto* combo = qobject_cast<FittingComboBox*>(control.comboBox); combo && control.page == page)
                combos << combo;
        // Starts at the width of a slider row, 224 + 8 + 64 = 296. A drop-down that needs 320
        // raises the limit to 320 for its page, and one that needs 150 may then be anywhere from
        // 150 to 320 wide.
        int column = kSliderWidth + kRowSpacing + kValueWidth;
        for (FittingComboBox* combo : std::as_const(combos)) {
            // The style must be applied before measuring, since it can change the font and padding
            // that the width depends on.
            combo->ensurePolished();
            column = std::max(column, combo->fittingWidth());
        }
        for (FittingComboBox* combo : std::as_const(combos)) {
            combo->setMinimumWidth(combo->fittingWidth());
            combo->setMaximumWidth(column);
        }
    }
}

// Qt sends LanguageChange to widgets when a translator is installed or removed, which is when the
// texts need replacing.
void CameraPropertiesDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUI();
    ModalPanel::changeEvent(event);
}
