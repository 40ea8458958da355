#include "app/Application.h"
#include "app/DisplayLoss.h"
#include "app/QuitSignalWatcher.h"
#include "app/StartupEnvironment.h"
#include "modules/ModuleManager.h"
#include "services/update/LocalUpdate.h"
#include "utils/CrashHandler.h"
#include "utils/Logger.h"
#include "views/MainWindow.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QThread>

#include <cerrno>
#include <cstring>

namespace {

const QString kInstanceKey = QStringLiteral("ZorviRizadadore");
// How long a second start waits for the running instance to take its request.
constexpr int kAnswerMs = 5000;

// The per-user runtime folder (XDG_RUNTIME_DIR, mode 0700) keeps the lock and the socket out
// of reach of other users; the temporary folder only when the system names none.
QString instanceFolder()
{
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return runtime.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::TempLocation) : runtime;
}

} // namespace

// Keeps the application to one running instance per user: a lock file, and a local server
// through which a later start asks the running instance to come forward.
class SingleInstance : public QObject
{
    Q_OBJECT

public:
    SingleInstance(const QString& key, QObject* parent)
        : QObject(parent)
        , m_key(key)
        , m_lockFile(QDir(instanceFolder()).filePath(key + QStringLiteral(".lock")))
    {
        m_lockFile.setStaleLockTime(0);
    }

    bool tryLock()
    {
        errno = 0;
        if (!m_lockFile.tryLock(100)) {
            m_lockErrno = errno;
            return false;
        }
        const QString name = serverName();
        QLocalServer::removeServer(name);
        m_server = new QLocalServer(this);
        m_server->setSocketOptions(QLocalServer::UserAccessOption);
        m_server->listen(name);
        connect(m_server, &QLocalServer::newConnection, this, [this] {
            while (QLocalSocket* socket = m_server->nextPendingConnection()) {
                socket->deleteLater();
                emit raiseRequested();
            }
        });
        return true;
    }

    // True when the lock failed because another process holds it; false for every other cause
    // (permission, a path that cannot hold a file, I/O).
    // A lock path that is not a regular file (a folder, say) is never another instance's lock.
    bool heldByAnotherInstance() const
    {
        const QFileInfo info(m_lockFile.fileName());
        return m_lockFile.error() == QLockFile::LockFailedError && (!info.exists() || info.isFile());
    }

    QString failureCause() const
    {
        QString cause;
        switch (m_lockFile.error()) {
        case QLockFile::PermissionError: cause = QStringLiteral("permission denied"); break;
        case QLockFile::LockFailedError: cause = QStringLiteral("the lock path is not a regular file"); break;
        default: cause = QStringLiteral("unknown error"); break;
        }
        if (m_lockErrno != 0)
            cause += QStringLiteral(" (%1)").arg(QString::fromLocal8Bit(std::strerror(m_lockErrno)));
        return cause;
    }

    QString lockFilePath() const { return m_lockFile.fileName(); }
    QString serverName() const { return QDir(instanceFolder()).filePath(m_key); }

    // The process that holds the lock, or 0 when the lock file names none.
    qint64 ownerPid() const
    {
        qint64 pid = 0;
        return m_lockFile.getLockInfo(&pid, nullptr, nullptr) ? pid : 0;
    }

    // Asks the running instance to come forward. True when it took the request within
    // timeoutMs: its server closes each connection once it has handled it. A process that
    // hangs keeps its socket listening, so connecting alone proves nothing.
    bool askToComeForward(int timeoutMs) const
    {
        QDeadlineTimer deadline(timeoutMs);
        QLocalSocket socket;
        for (;;) {
            socket.connectToServer(serverName(), QIODevice::ReadWrite);
            if (socket.waitForConnected(int(deadline.remainingTime())))
                break;
            if (deadline.hasExpired())
                return false;
            // No server yet: an instance that has just taken the lock is about to listen.
            QThread::msleep(100);
        }
        return socket.state() == QLocalSocket::UnconnectedState
               || socket.waitForDisconnected(int(deadline.remainingTime()));
    }

signals:
    void raiseRequested();

private:
    QString m_key;
    QLockFile m_lockFile;
    QLocalServer* m_server = nullptr;
    int m_lockErrno = 0;
};

namespace {

int runApplication(int& argc, char** argv)
{
    Application app(argc, argv);
    DisplayLoss::install();

    if (const std::optional<int> code = LocalUpdate::prepareStartup(QCoreApplication::arguments()))
        return *code;

    CrashHandler::install();

    SingleInstance guard(kInstanceKey, nullptr);
    if (!guard.tryLock()) {
        if (!guard.heldByAnotherInstance()) {
            qCritical().noquote() << "Cannot take the single-instance lock" << guard.lockFilePath() << "-"
                                  << guard.failureCause();
            return 1;
        }
        qWarning() << "ZorviRizadadore is already running (or stale lock at" << guard.lockFilePath()
                   << "). Requesting the existing window to foreground.";
        if (guard.askToComeForward(kAnswerMs))
            return 0;
        // A process that hangs keeps the lock: without this the user could not tell why
        // nothing starts.
        const qint64 pid = guard.ownerPid();
        qWarning().noquote() << QStringLiteral("The running instance (pid %1) did not answer within %2 ms")
                                    .arg(pid)
                                    .arg(kAnswerMs);
        app.showInstanceNotAnswering(pid);
        return 1;
    }

    // Installed once the lock is ours; a signal that comes before the event loop runs waits in
    // the pipe and ends the loop as soon as it starts.
    QuitSignalWatcher quitSignals;

    if (!app.initialize()) {
        qCritical() << "Failed to initialize application";
        return -1;
    }

    MainWindow* window = app.mainWindow();
    QObject::connect(&guard, &SingleInstance::raiseRequested, window, [window] {
        qInfo() << "Another start asked for the window; bringing it forward";
        window->showNormal();
        window->raise();
        window->activateWindow();
    });
    app.showMainWindow();
    LocalUpdate::acknowledgeStartup(QCoreApplication::arguments());

    const int exitCode = QApplication::exec();
    qInfo() << "Event loop finished with" << exitCode << "- shutting down";
    LocalUpdate::shutdownWindow();
    // Before the guard and the application object: the module is deactivated, its settings are
    // stored, the preview stops and a running materials scan is cancelled.
    ModuleManager::destroy();
    return exitCode;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 4 && std::strcmp(argv[1], "--local-update-helper") == 0) {
        QCoreApplication helper(argc, argv);
        return LocalUpdate::runHelper(QCoreApplication::arguments());
    }

    Logger::install();
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    StartupEnvironment::apply();
    return runApplication(argc, argv);
}

#include "main.moc"
