/*
 * Creates the crash folder up front, since the signal handler only opens a file in it.
 */
#include "utils/CrashHandler.h"

#include "utils/AppPaths.h"
#include "utils/CrashHandler_p.h"

#include <QDir>
#include <QFile>

void CrashHandler::install()
{
    const QString folder = AppPaths::crashPath();
    QDir().mkpath(folder);
    const QByteArray encoded = QFile::encodeName(folder);
    // Counts encoded bytes, as one character can take several.
    if (size_t(encoded.size()) > CrashHandlerPlatform::kMaxFolderBytes)
        return;
    CrashHandlerPlatform::install(encoded.constData());
}
