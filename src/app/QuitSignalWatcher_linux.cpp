/*
 * Turns a termination signal into one byte in a non-blocking pipe, which a socket notifier picks
 * up in the event loop. The pipe lives at file level because a plain signal handler receives no
 * object, so one watcher at a time can hold it; a second one stays inert.
 */
#include "app/QuitSignalWatcher.h"

#include <QCoreApplication>
#include <QDebug>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

int s_pipe[2] = {-1, -1};
const int kQuitSignals[] = {SIGTERM, SIGINT, SIGHUP};

void onQuitSignal(int sig)
{
    // write() may change errno, which the interrupted code may be about to read.
    const int savedErrno = errno;
    const unsigned char byte = static_cast<unsigned char>(sig);
    [[maybe_unused]] const ssize_t n = ::write(s_pipe[1], &byte, 1);
    errno = savedErrno;
}

void setAction(void (*handler)(int))
{
    struct sigaction action;
    std::memset(&action, 0, sizeof action);
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int sig : kQuitSignals)
        ::sigaction(sig, &action, nullptr);
}

} // namespace

QuitSignalWatcher::QuitSignalWatcher(QObject* parent)
    : QObject(parent)
{
    // Without the pipe the signals keep their default action.
    if (s_pipe[0] >= 0 || ::pipe2(s_pipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        qWarning() << "Quit signals keep their default action: no signal pipe";
        return;
    }
    m_notifier = new QSocketNotifier(s_pipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &QuitSignalWatcher::onReadable);
    setAction(&onQuitSignal);
}

QuitSignalWatcher::~QuitSignalWatcher()
{
    if (!m_notifier)
        return;
    // The default actions return before the pipe closes, so no later signal writes to a closed
    // descriptor.
    setAction(SIG_DFL);
    delete m_notifier;
    ::close(s_pipe[0]);
    ::close(s_pipe[1]);
    s_pipe[0] = s_pipe[1] = -1;
}

void QuitSignalWatcher::onReadable()
{
    unsigned char byte = 0;
    // Reading until the non-blocking pipe is empty folds several queued signals into one quit.
    while (::read(s_pipe[0], &byte, 1) == 1)
        qInfo() << "Received signal" << int(byte) << "- quitting";
    QCoreApplication::quit();
}
