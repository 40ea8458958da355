// The camera properties dialog over a plain host window on a virtual camera, every page in
// turn and then the camera unplugged, for looking at both themes under a real X server (run
// it with a temporary HOME and QXSDK_BACKENDS=virtual):
//   camera_properties_showcase light|dark <output folder>
// Writes properties-<theme>-<page>.png for each page and properties-<theme>-removed.png.
#include "services/CameraService.h"
#include "viewmodels/shared/SharedCameraViewModel.h"
#include "views/shared/CameraPropertiesDialog.h"
#include "views/ui/ThemeManager.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <qxsdk/qxsdk.h>
#include <qxsdk/qxsdk_test.h>

// Plugs in a virtual camera, selects it and photographs the properties dialog page by page, then
// once more with the camera removed. A repeating timer runs inside the dialog's own event loop,
// and each tick grabs the page that the previous one opened. Once the dialog returns, the
// application quits and the objects are taken down in reverse order of their dependence.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QString theme = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("light");
    const QString outDir = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QDir::currentPath();
    QDir().mkpath(outDir);
    ThemeManager::instance()->setPreference(ThemeManager::preferenceFromString(theme));
    ThemeManager::instance()->applyStyleSheet();

    CameraService service;
    SharedCameraViewModel::initialize(&service);
    SharedCameraViewModel* vm = SharedCameraViewModel::instance();
    qxsdk_test_camera_config config;
    // The defaults fill the whole structure first, so the id and name set afterwards are not
    // overwritten.
    qxsdk_test_default_camera_config(&config);
    config.id = "showcase:1";
    config.name = "Desk Camera HD";
    qxsdk_device_handle camera = qxsdk_test_plug_camera(&config);
    // The device list has to be refreshed before index 0 can refer to the new camera.
    vm->refreshDevices();
    vm->setCurrentDeviceIndex(0);
    qxsdk_set_property(camera, QXSDK_PROP_EXPOSURE_MODE, 1);
    qxsdk_set_property(camera, QXSDK_PROP_BRIGHTNESS, 12);

    QWidget host;
    host.resize(1000, 760);
    host.setObjectName(QStringLiteral("showcaseHost"));
    host.setStyleSheet(QStringLiteral("#showcaseHost { background: %1; }")
                           .arg(ThemeManager::instance()->colorValue("bg")));
    host.show();

    auto* dialog = new CameraPropertiesDialog(&service, &host);
    QList<QPushButton*> nav;
    // Page buttons are recognised by being checkable, which leaves out plain push buttons.
    for (QPushButton* button : dialog->findChildren<QPushButton*>())
        if (button->isCheckable())
            nav << button;
    const auto grab = [&](const QString& name) {
        const QRect area = dialog->frameGeometry().adjusted(-24, -24, 24, 24);
        host.screen()
            ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
            .save(QStringLiteral("%1/properties-%2-%3.png").arg(outDir, theme, name));
    };
    int page = 0;
    auto* stepper = new QTimer(&app);
    stepper->setInterval(700);
    QObject::connect(stepper, &QTimer::timeout, &app, [&] {
        if (page > 0)
            grab(QString::number(page));
        if (page == nav.size()) {
            // Without this stop the next tick would find page still equal to the button count and
            // unplug the camera a second time.
            stepper->stop();
            qxsdk_test_unplug_camera(camera);
            // The wait gives the dialog time to react to the removal before the last grab.
            QTimer::singleShot(400, &app, [&] { grab(QStringLiteral("removed")); });
            return;
        }
        nav.at(page++)->click();
    });
    // Opening the dialog from a timer means the application loop is already running when quit is
    // called.
    QTimer::singleShot(0, &app, [&] {
        stepper->start();
        dialog->exec();
        QCoreApplication::quit();
    });
    const int result = app.exec();
    delete dialog;
    // The shared view model was given the address of the local service, so it is destroyed before
    // that service goes out of scope.
    SharedCameraViewModel::destroy();
    return result;
}
