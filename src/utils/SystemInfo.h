#pragma once

#include <QString>

// Facts about the running application and its host.
struct SystemInfoSnapshot
{
    QString appName;
    QString appVersion;
    QString os;
    QString kernel;
    QString currentCpuArchitecture;
    QString buildCpuArchitecture;
    QString qtVersion;
    QString platformName;
    QString userName;
    QString homePath;
    QString dataRoot;
    QString logPath;
};

class SystemInfo
{
public:
    // Needs the application object (name, version, platform plugin).
    static SystemInfoSnapshot snapshot();
    // The runtime-environment block of the start-up log.
    static void logRuntimeEnvironment();
};
