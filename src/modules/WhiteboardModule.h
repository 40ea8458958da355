#pragma once

#include "modules/BaseModule.h"

#include <QPointer>
#include <QString>

class ConfigService;
class OutputService;
class RecordingService;
class SystemPermissionService;
class WhiteboardSettingsPanel;
class WhiteboardView;
class WhiteboardViewModel;

// The live-picture workspace: builds the whiteboard view model, the annotation canvas laid
// over the preview and the (never shown) settings panel, wires them together, loads the view
// model's settings when it is built and stores them when the module is destroyed.
// Services are handed in by the module manager before initialize() and are not owned.
class WhiteboardModule : public BaseModule
{
    Q_OBJECT

public:
    explicit WhiteboardModule(QObject* parent = nullptr);
    ~WhiteboardModule() override;

    QString moduleId() const override;
    QString moduleName() const override;
    QIcon moduleIcon() const override;
    QString description() const override;

    bool initialize() override;

    QWidget* overlayWidget() const override;
    QWidget* mainWidget() const override { return nullptr; }
    BaseViewModel* viewModel() const override;
    bool handleShortcut(int key, int modifiers) override;

    WhiteboardViewModel* whiteboardViewModel() const { return m_viewModel; }
    WhiteboardView* whiteboardView() const;
    WhiteboardSettingsPanel* settingsPanel() const { return m_settingsPanel; }

    void setRecordingService(RecordingService* service) { m_recordingService = service; }
    void setOutputService(OutputService* service) { m_outputService = service; }
    void setConfigService(ConfigService* service) { m_configService = service; }
    void setSystemPermissionService(SystemPermissionService* service) { m_permissionService = service; }
    // Before initialize(): the folder the view model starts with; later: handed on to it.
    void setSavePath(const QString& path);

protected:
    void onActivate() override;
    void onDeactivate() override;

private:
    void connectSignals();
    // The canvas takes the mouse only over a live picture and outside document mode.
    void updateInteraction();

    WhiteboardViewModel* m_viewModel = nullptr;           // QObject child, deleted by the destructor
    // Guarded: the main window re-parents the canvas, and a window deleted first takes it along.
    QPointer<WhiteboardView> m_whiteboardView;            // no parent until the main window places it
    WhiteboardSettingsPanel* m_settingsPanel = nullptr;   // no parent, never shown
    RecordingService* m_recordingService = nullptr;
    OutputService* m_outputService = nullptr;
    ConfigService* m_configService = nullptr;
    SystemPermissionService* m_permissionService = nullptr;
    QString m_savePath;
};
