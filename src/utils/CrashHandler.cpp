#include "utils/CrashHandler.h"

#include "utils/AppPaths.h"
#include "utils/CrashHandler_p.h"

#include <QDir>

void CrashHandler::install()
{
    const QString folder = AppPaths::crashPath();
    QDir().mkpath(folder);
    const QByteArray encoded = folder.toUtf8();
    if (encoded.size() > 1023)
        return;
    CrashHandlerPlatform::install(encoded.constData());
}
