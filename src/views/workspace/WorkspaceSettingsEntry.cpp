/*
 * Opens the settings dialog, the diagnostics export and the update window, and warns when settings
 * cannot be written. openSettings keeps the dialog on the stack and routes its signals back to
 * this object while the modal loop runs; the dialogClosed hook is called after that loop ends. The
 * update window gets a callable through which it can ask later whether the workspace is busy.
 */
#include "views/workspace/WorkspaceSettingsEntry.h"

#include "services/ConfigService.h"
#include "services/DiagnosticsService.h"
#include "services/update/LocalUpdate.h"
#include "utils/AppPaths.h"
#include "viewmodels/modules/WhiteboardViewModel.h"
#include "views/SettingsDialog.h"
#include "views/ui/ToastWidget.h"

#include <QApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPointer>

namespace {

constexpr int kToastResultMs = 2500;
constexpr int kToastExportErrorMs = 2000;
constexpr int kToastSaveFailedMs = 3500;

} // namespace

WorkspaceSettingsEntry::WorkspaceSettingsEntry(QWidget* window, const WorkspaceServices& entryServices, Hooks entryHooks)
    : QObject(window)
    , window(window)
    , services(entryServices)
    , hooks(std::move(entryHooks))
{
    // The first failed settings save of the session is told where the user is looking: on
    // the settings dialog while it is open, else on the window.
    if (services.config) {
        connect(services.config, &ConfigService::saveFailed, this, [this] {
            // The modal widget is looked up when the save fails, not when the connection is made.
            // `this->window` names the member; plain `window` would be the constructor's
            // parameter, which the lambda does not capture.
            QWidget* modal = QApplication::activeModalWidget();
            ToastWidget::show(modal ? modal : this->window, tr("设置无法写入文件，重启后更改将丢失"), ToastWidget::Warning,
                              kToastSaveFailedMs);
        });
    }
}

void WorkspaceSettingsEntry::openSettings(bool diagnosticsPage)
{
    // Without the services (a window made without the application) there is nothing to set.
    if (!services.config)
        return;
    const WhiteboardViewModel* viewModel = hooks.whiteboardViewModel();
    // Read once, before the dialog opens; without a view model nothing counts as recording.
    const bool recordingBusy = viewModel && viewModel->isRecordingBusy();

    SettingsDialog dialog(services.config, services.diagnostics, services.permissions, recordingBusy, window);
    if (diagnosticsPage)
        dialog.showDiagnosticsPage();
    // The lambdas hold the stack dialog by reference. That works because the dialog is also the
    // sender: its connections end with it.
    connect(&dialog, &SettingsDialog::exportDiagnosticsRequested, this, [this, &dialog] { onExportLogsClicked(&dialog); });
    connect(&dialog, &SettingsDialog::settingsChanged, this, [this] { hooks.settingsChanged(); });
    LocalUpdate::bindEntry(dialog.localUpdateButton());
    connect(&dialog, &SettingsDialog::localUpdateRequested, this, [this, &dialog] { showLocalUpdate(&dialog); });
    // Camera frames keep flowing while the dialog runs its own loop.
    dialog.exec();
    // Called while the dialog still exists, since showLocalUpdate may have handed it over as the
    // update window's parent.
    LocalUpdate::releaseWindowAnchor(&dialog, window);
    hooks.dialogClosed();
}

bool WorkspaceSettingsEntry::workspaceBlocksUpdate() const
{
    const WhiteboardViewModel* viewModel = hooks.whiteboardViewModel();
    if (!viewModel)
        return false;
    return viewModel->blocksUpdate();
}

std::function<bool()> WorkspaceSettingsEntry::workspaceBusyPredicate() const
{
    // A QPointer clears itself when the entry is deleted, so the callable may outlive it; a
    // captured `this` would dangle.
    QPointer<const WorkspaceSettingsEntry> entry(this);
    return [entry] { return !entry || entry->workspaceBlocksUpdate(); };
}

void WorkspaceSettingsEntry::showLocalUpdate(QWidget* parent)
{
    LocalUpdate::openWindow(parent ? parent : window, workspaceBusyPredicate());
}

void WorkspaceSettingsEntry::onExportLogsClicked(QWidget* dialogParent)
{
    QWidget* parent = dialogParent ? dialogParent : window;
    DiagnosticsService* diagnostics = services.diagnostics;
    if (!diagnostics) {
        ToastWidget::show(parent, tr("诊断服务不可用"), ToastWidget::Error, kToastExportErrorMs);
        return;
    }

    const QString defaultName = QStringLiteral("ZorviRizadadore-Diagnostics_%1.zip")
                                    .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_HHmmss")));
    const QString path = QFileDialog::getSaveFileName(parent, tr("导出日志与诊断"),
                                                      QDir::homePath() + QLatin1Char('/') + defaultName,
                                                      tr("ZIP 文件 (*.zip)"));
    // An empty path means the user cancelled: no message follows.
    if (path.isEmpty())
        return;

    QString errorId;
    if (diagnostics->exportPackage(path, &errorId)) {
        const QString folder = QFileInfo(path).absolutePath();
        // The button of the message is pressed after this function has returned, so its handler
        // holds copies of both paths.
        ToastWidget::showAction(
            parent, tr("诊断信息已导出"), tr("在文件夹中显示"),
            [folder, path] { AppPaths::revealInFolder(folder, path); }, ToastWidget::Success, kToastResultMs);
        return;
    }
    // The raw id goes to the log only. The user gets a text for the two ids known here, and the
    // collection message for any other.
    qWarning().noquote() << "Diagnostics export failed:" << errorId;
    QString text;
    if (errorId == QLatin1String("archive-write"))
        text = tr("导出失败，请检查目标路径是否可写");
    else if (errorId == QLatin1String("temporary-directory"))
        text = tr("无法创建诊断信息临时目录");
    else
        text = tr("无法收集诊断信息，请查看日志");
    ToastWidget::show(parent, text, ToastWidget::Error, kToastExportErrorMs);
}
