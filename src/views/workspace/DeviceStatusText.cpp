/*
 * Looks a status up in a table of two lines and then lets camera permissions overwrite them. Both
 * fields start without a value and are set in pairs, so an unknown status with no blocking
 * permission returns them unset. The table holds source strings that are translated at each call,
 * in the language installed then.
 */
#include "views/workspace/DeviceStatusText.h"

#include <QCoreApplication>

namespace {

QString text(const char* source)
{
    return QCoreApplication::translate("MainWindow", source);
}

// The two lines of each status from Detecting on, in the order of their values.
const char* const kStatusTexts[][2] = {
    {QT_TRANSLATE_NOOP("MainWindow", "正在检测设备"), QT_TRANSLATE_NOOP("MainWindow", "请稍候，正在查找可用的视频展台")},
    {QT_TRANSLATE_NOOP("MainWindow", "未检测到设备"),
     QT_TRANSLATE_NOOP("MainWindow", "请连接 Zorvi 视频展台，或检查 USB 连接")},
    {QT_TRANSLATE_NOOP("MainWindow", "设备连接已中断"), QT_TRANSLATE_NOOP("MainWindow", "重新连接设备后将自动恢复实时预览")},
    {QT_TRANSLATE_NOOP("MainWindow", "无法启动预览"),
     QT_TRANSLATE_NOOP("MainWindow", "请重新选择设备或分辨率；若仍失败，请重新连接 USB")},
};

} // namespace

DeviceStatusText deviceStatusText(DeviceStatus deviceStatus, const QList<SystemPermissionInfo>& permissions)
{
    DeviceStatusText result;
    // Returning here keeps the permission loop from putting a warning over a running preview.
    if (deviceStatus == DeviceStatus::Previewing) {
        result.status = QString();
        result.detail = QString();
        return result;
    }
    if (deviceStatus >= DeviceStatus::Detecting && deviceStatus <= DeviceStatus::PreviewFailed) {
        // NoDevice, value 2, reads row 1. A new status needs its row at the same place in the
        // table.
        const int row = int(deviceStatus) - int(DeviceStatus::Detecting);
        result.status = text(kStatusTexts[row][0]);
        result.detail = text(kStatusTexts[row][1]);
    }

    for (const SystemPermissionInfo& permission : permissions) {
        if (permission.kind != SystemPermissionKind::Camera)
            continue;
        // An entry in another state is skipped and does not undo an earlier denied one.
        if (permission.state == SystemPermissionState::Denied)
            result.status = text(QT_TRANSLATE_NOOP("MainWindow", "需要摄像头访问权限"));
        else if (permission.state == SystemPermissionState::Restricted)
            result.status = text(QT_TRANSLATE_NOOP("MainWindow", "摄像头访问受到系统限制"));
        else
            continue;
        result.detail = text(QT_TRANSLATE_NOOP(
            "MainWindow", "请在“设置 → 常规 → 系统权限”中查看摄像头权限；也可以打开设备诊断获取帮助。"));
    }
    return result;
}
