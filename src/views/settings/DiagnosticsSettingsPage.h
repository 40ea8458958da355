#pragma once

#include "services/DiagnosticsService.h"
#include "views/settings/SettingsPage.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTimer;
class QTreeWidget;

// The device diagnostics page: a summary of the system and the video devices the probe sees. It
// probes every 1500 ms while it exists and redraws only what changed. The diagnostics service is
// borrowed and may be null.
class DiagnosticsSettingsPage : public SettingsPage
{
    Q_OBJECT
public:
    DiagnosticsSettingsPage(DiagnosticsService* diagnostics, QWidget* parent);

    // Draws the probe's findings anew, changed or not.
    void redraw();
    void retranslateUI() override;

signals:
    void exportRequested();

private:
    void refreshDiagnostics(bool force);
    void copyDeviceInformation();

    DiagnosticsService* m_diagnostics = nullptr;

    QLabel* m_diagnosticsTitle = nullptr;
    QLabel* m_diagnosticsHint = nullptr;
    QLabel* m_summaryTitle = nullptr;
    QLabel* m_devicesTitle = nullptr;
    QLabel* m_deviceCountLabel = nullptr;
    QPlainTextEdit* m_summaryBox = nullptr;
    QTreeWidget* m_deviceList = nullptr;
    QPushButton* m_copyButton = nullptr;
    QPushButton* m_exportButton = nullptr;
    QTimer* m_refreshTimer = nullptr;
    DeviceDiagnosticsSnapshot m_shownSnapshot;
    bool m_snapshotShown = false;
};
