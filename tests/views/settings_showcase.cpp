// The settings dialog over a plain host window, every page in turn, for looking at both themes
// under a real X server (run it with a temporary HOME and QXSDK_BACKENDS=virtual):
//   settings_showcase light|dark <output folder>
// Writes settings-<theme>-<page>.png for the six pages, then quits.
#include "services/ConfigService.h"
#include "services/DiagnosticsService.h"
#include "services/SystemPermissionPlatform.h"
#include "services/SystemPermissionService.h"
#include "views/SettingsDialog.h"

#include "DiagnosticProbeFixtures.h"
#include "views/ui/ThemeManager.h"

#include <QApplication>
#include <QDir>
#include <QJsonObject>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <qxsdk/qxsdk.h>
#include <qxsdk/qxsdk_test.h>


// Shows the settings dialog with prepared probe records and permission states, and photographs its
// pages from a repeating timer. The probe records and the permission table are installed before
// the services and the dialog are created. Each tick first grabs the page opened by the tick
// before, which gives a page 700 ms to be drawn, and then opens the next. The tick after the last
// page closes the dialog and ends the application.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QCoreApplication::setApplicationVersion(QStringLiteral("2.0.1"));
    const QString theme = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("light");
    const QString outDir = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QDir::currentPath();
    QDir().mkpath(outDir);

    ThemeManager::instance()->setPreference(ThemeManager::preferenceFromString(theme));
    ThemeManager::instance()->applyStyleSheet();
    qxsdk_initialize();
    // The records differ in what they report: one carries the supported flag, one has USB and id
    // flags only, and one has no name, flags or ids.
    const qxsdk_probe_device_info devices[] = {
        probefixture::entry("Desk Camera HD", QXSDK_PROBE_FLAG_USB | QXSDK_PROBE_FLAG_VID_PID | QXSDK_PROBE_FLAG_SUPPORTED,
                   0x1a2b, 0x00c3, 1),
        probefixture::entry("USB Webcam", QXSDK_PROBE_FLAG_USB | QXSDK_PROBE_FLAG_VID_PID, 0x046d, 0x0825, 1),
        probefixture::entry("", 0, 0, 0, 0),
    };
    // The count has to match the length of the array above.
    qxsdk_test_set_probe_entries(devices, 3);

    // A microphone never asked and a denied camera, so the rows show their buttons.
    SystemPermissionPlatform::Functions played;
    played.currentPermissions = [] {
        return QList<SystemPermissionInfo>{
            {SystemPermissionKind::Camera, SystemPermissionState::Allowed, SystemPermissionAction::None, false},
            {SystemPermissionKind::Microphone, SystemPermissionState::NotRequested,
             SystemPermissionAction::RequestAccess, false}};
    };
    SystemPermissionPlatform::setFunctions(played);

    ConfigService config;
    config.setValue(QStringLiteral("UI/Theme"), theme);
    config.setModuleConfig(QStringLiteral("Whiteboard"), QJsonObject{{"name_prefix", "IMG"}});
    SystemPermissionService permissions;
    DiagnosticsService diagnostics(nullptr, &permissions);

    QWidget host;
    host.setWindowTitle(QStringLiteral("host"));
    host.resize(1200, 860);
    host.setObjectName(QStringLiteral("showcaseHost"));
    host.setStyleSheet(QStringLiteral("#showcaseHost { background: %1; }").arg(ThemeManager::instance()->colorValue("bg")));
    host.show();

    auto* dialog = new SettingsDialog(&config, &diagnostics, &permissions, false, &host);
    dialog->localUpdateButton()->setText(QStringLiteral("检查更新"));
    // The navigation panel is looked up by object name and used without a check, so the dialog
    // must contain one of that name. The order of its buttons sets the page numbers.
    const QList<QPushButton*> nav = dialog->findChild<QWidget*>(QStringLiteral("modalNavPanel"))
                                        ->findChildren<QPushButton*>();
    // Counts the pages opened so far. With six buttons there are seven ticks: the first only
    // clicks, the seventh only grabs and quits.
    int page = 0;
    auto* stepper = new QTimer(&app);
    stepper->setInterval(700);
    QObject::connect(stepper, &QTimer::timeout, &app, [&] {
        // Grab the page shown since the last step, then move on.
        if (page > 0) {
            const QRect area = dialog->frameGeometry().adjusted(-24, -24, 24, 24);
            // Window 0 stands for the screen itself, so the shot includes the host behind the
            // dialog, with 24 pixels on each side.
            const QPixmap shot = host.screen()->grabWindow(0, area.x(), area.y(), area.width(), area.height());
            shot.save(QStringLiteral("%1/settings-%2-%3.png").arg(outDir, theme).arg(page));
        }
        if (page == nav.size()) {
            // Two event loops are nested here: accept ends the dialog's own, and quit ends the
            // application's.
            dialog->accept();
            QCoreApplication::quit();
            return;
        }
        nav.at(page++)->click();
    });
    // The dialog opens from within the running application loop, since a quit sent before that
    // loop starts would have no effect.
    QTimer::singleShot(0, &app, [&] {
        stepper->start();
        dialog->exec();
    });
    const int result = app.exec();
    // The dialog goes before the host, its parent, and before the services it was given.
    delete dialog;
    return result;
}
