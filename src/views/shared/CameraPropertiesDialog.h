#pragma once

#include "views/ui/ModalPanel.h"

#include <qxsdk/qxsdk.h>

#include <QList>
#include <QMap>
#include <QString>

class CameraService;
class QComboBox;
class QDoubleSpinBox;
class QEvent;
class QGridLayout;
class QLabel;
class QProgressBar;
class QPushButton;
class QScrollArea;
class QSlider;
class QStackedWidget;
class QTimer;
struct DeviceInfo;

// Adjusts the picture parameters of the open camera. Rows are built from what the camera
// lists; every change is written at once. The dialog stays bound to the camera that was open
// when it was built: once that camera is gone (or another one took its place) nothing more
// is read from or written to a device.
class CameraPropertiesDialog : public ModalPanel
{
    Q_OBJECT
public:
    explicit CameraPropertiesDialog(CameraService* service, QWidget* parent = nullptr);
    ~CameraPropertiesDialog() override;

protected:
    void changeEvent(QEvent* event) override;

private:
    struct PropertyControl
    {
        qxsdk_property_info info{};
        int page = 1;
        int dependency = 0;
        QWidget* rowWidget = nullptr;
        QLabel* nameLabel = nullptr;
        QLabel* valueLabel = nullptr;
        QSlider* slider = nullptr;
        QDoubleSpinBox* spinBox = nullptr;
        QComboBox* comboBox = nullptr;
    };

    void setupUI();
    void setupDeviceDisconnectWatch();
    void loadProperties();
    void showPage(int index);
    QWidget* buildControlRow(QWidget* page, QGridLayout* grid, int row,
                             const qxsdk_property_info& info);
    void setupBatteryOnPage(QWidget* page, QGridLayout* grid, int row);
    void updateDependentControls();
    void restoreDefaults();
    void writeProperty(int id, double value);
    void setAllControlsEnabled(bool enabled);
    void onBoundDeviceDisconnected();
    void updateBatteryDisplay();
    bool isModeManual(int modeId) const;
    void updateFocusHint();
    // Every drop-down as wide as the column of sliders and values, or as the longest choice of
    // its page's drop-downs needs when that is wider; never narrower than its own longest choice.
    void fitDropDowns();
    void retranslateUI();

    // The bound camera's handle, or null once it is gone or was replaced; every SDK call
    // goes through it.
    qxsdk_device_handle device();
    bool deviceMatches() const;
    QString titleText() const;
    void fillCombo(QComboBox* combo, const qxsdk_property_info& info) const;

    CameraService* cameraService = nullptr;
    QString boundDeviceId;
    bool deviceRemoved = false;
    QList<QPushButton*> navButtons;
    QList<QWidget*> pageWidgets;
    QList<int> pageIds;
    QPushButton* restoreButton = nullptr;
    QPushButton* okButton = nullptr;
    QMap<int, PropertyControl> controls;
    QLabel* batteryNameLabel = nullptr;
    QWidget* batteryWidget = nullptr;
    QProgressBar* batteryBar = nullptr;
    QLabel* batteryValueLabel = nullptr;
    bool hasBattery = false;
    QLabel* focusHintLabel = nullptr;
    QLabel* disconnectHintLabel = nullptr;
    QTimer* closeTimer = nullptr;
    QScrollArea* scrollArea = nullptr;
    QStackedWidget* pageStack = nullptr;

    // What identified the camera at build time.
    qxsdk_device_handle boundHandle = nullptr;
    QString boundSdkId;
};
