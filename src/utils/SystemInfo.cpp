/*
 * Gathers facts about the application, system and folders into one snapshot, then logs a selection
 * of them as a block of info messages. These go through Qt's message handler, so a minimum level
 * above Info drops the whole block. Values are read afresh on each call, so the application name
 * and version must be set beforehand.
 */
#include "utils/SystemInfo.h"

#include "utils/AppPaths.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSysInfo>

namespace {

void logLine(const char* label, const QString& value)
{
    // Without noquote, QDebug would put the QString value in quotation marks; it still inserts the
    // space after the label.
    qInfo().noquote() << label << value;
}

} // namespace

SystemInfoSnapshot SystemInfo::snapshot()
{
    SystemInfoSnapshot info;
    info.appName = QCoreApplication::applicationName();
    info.appVersion = QCoreApplication::applicationVersion();
    info.os = QStringLiteral("Linux | %1 %2").arg(QSysInfo::productType(), QSysInfo::productVersion());
    info.kernel = QStringLiteral("%1 %2").arg(QSysInfo::kernelType(), QSysInfo::kernelVersion());
    info.currentCpuArchitecture = QSysInfo::currentCpuArchitecture();
    info.buildCpuArchitecture = QSysInfo::buildCpuArchitecture();
    info.qtVersion = QString::fromLatin1(qVersion());
    info.platformName = QGuiApplication::platformName();
    info.homePath = QDir::homePath();
    info.userName = qEnvironmentVariable("USER");
    if (info.userName.isEmpty())
        info.userName = qEnvironmentVariable("USERNAME");
    // Last resort, which needs homePath filled in above: "/home/user" gives "user", while "/"
    // leaves the name empty.
    if (info.userName.isEmpty())
        info.userName = QFileInfo(info.homePath).fileName();
    info.dataRoot = AppPaths::rootPath();
    info.logPath = AppPaths::logPath();
    return info;
}

void SystemInfo::logRuntimeEnvironment()
{
    // The home folder and user name are in the snapshot but get no line of their own here.
    const SystemInfoSnapshot info = snapshot();
    qInfo().noquote() << "=== Runtime environment ===";
    logLine("App:", QStringLiteral("%1 %2").arg(info.appName, info.appVersion));
    logLine("OS:", info.os);
    logLine("Kernel:", info.kernel);
    logLine("Arch:", QStringLiteral("%1 (build: %2)").arg(info.currentCpuArchitecture, info.buildCpuArchitecture));
    logLine("Qt:", QStringLiteral("%1 | QPA: %2").arg(info.qtVersion, info.platformName));
    logLine("Data:", info.dataRoot);
    logLine("Log:", info.logPath);
    qInfo().noquote() << "===========================";
}
