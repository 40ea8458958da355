/*
 * Runs a pulseaudio daemon as a child process and points this process's PULSE_SERVER at its socket
 * for as long as the object lives. The constructor saves the variable, starts the daemon and polls
 * it with pactl until it answers. A failed start throws nothing: it leaves a text in m_error and
 * m_ready false. The destructor stops the daemon, then restores the variable.
 */
#include "PulseTestServer.h"

#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTest>

namespace rztest {

PulseTestServer::PulseTestServer(const QStringList& modules)
{
    // Saved before the early returns, because the destructor restores the variable even when no
    // daemon started. The flag tells an unset variable from an empty one, which qgetenv does not.
    m_hadServer = qEnvironmentVariableIsSet("PULSE_SERVER");
    m_savedServer = qgetenv("PULSE_SERVER");
    const QString program = QStandardPaths::findExecutable("pulseaudio");
    if (program.isEmpty() || !m_dir.isValid()) {
        m_error = "pulseaudio is not installed";
        return;
    }
    const QString root = m_dir.path();
    QDir().mkpath(root + "/runtime");
    QDir().mkpath(root + "/home");
    QFile::setPermissions(root + "/runtime", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    // The daemon keeps all its state in the temporary folder. As root it only warns (it is
    // not meant to run as root without --system, which this per-test daemon does not want).
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", root + "/home");
    env.insert("XDG_RUNTIME_DIR", root + "/runtime");
    env.insert("XDG_CONFIG_HOME", root + "/home/.config");
    env.insert("PULSE_RUNTIME_PATH", root + "/runtime");
    env.insert("PULSE_STATE_PATH", root + "/state");
    env.remove("DBUS_SESSION_BUS_ADDRESS");
    env.remove("DISPLAY");
    m_daemon.setProcessEnvironment(env);
    m_daemon.setProcessChannelMode(QProcess::MergedChannels);
    // An idle daemon ends by itself after a while, so one left behind by a crashed test goes away.
    QStringList args{"--daemonize=no", "--exit-idle-time=30", "--use-pid-file=no", "--disable-shm=yes", "-n",
                     "--log-target=stderr", "--log-level=error", "-L",
                     QString("module-native-protocol-unix socket=%1/native auth-anonymous=1").arg(root)};
    // With -n the default script is skipped, so only the socket module and these are loaded. Each
    // entry stays one argument, module name and parameters together.
    for (const QString& m : modules)
        args << "-L" << m;
    m_daemon.start(program, args);
    if (!m_daemon.waitForStarted(10000)) {
        m_error = "pulseaudio did not start";
        return;
    }
    qputenv("PULSE_SERVER", serverAddress().toUtf8());
    // A daemon that exits, for instance over a bad module, ends the wait early; the second state
    // check then turns that into a failure.
    m_ready = QTest::qWaitFor([&] { return m_daemon.state() != QProcess::Running || pactl({"info"}); }, 15000)
              && m_daemon.state() == QProcess::Running;
    if (!m_ready)
        m_error = "pulseaudio did not answer: " + QString::fromLocal8Bit(m_daemon.readAll());
}

PulseTestServer::~PulseTestServer()
{
    // Stopped before the members go, so the temporary folder is not removed under a running
    // daemon.
    if (m_daemon.state() != QProcess::NotRunning) {
        m_daemon.terminate();
        if (!m_daemon.waitForFinished(5000)) {
            m_daemon.kill();
            m_daemon.waitForFinished(5000);
        }
    }
    if (m_hadServer)
        qputenv("PULSE_SERVER", m_savedServer);
    else
        qunsetenv("PULSE_SERVER");
}

QString PulseTestServer::serverAddress() const
{
    // Must match the socket path given to the protocol module in the constructor.
    return "unix:" + m_dir.path() + "/native";
}

// On a time-out `output` stays untouched; after a non-zero exit it still receives what pactl
// printed.
bool PulseTestServer::pactl(const QStringList& arguments, QString* output) const
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("PULSE_SERVER", serverAddress());
    p.setProcessEnvironment(env);
    p.start("pactl", arguments);
    if (!p.waitForFinished(10000)) {
        p.kill();
        p.waitForFinished();
        return false;
    }
    if (output)
        *output = QString::fromLocal8Bit(p.readAllStandardOutput());
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

} // namespace rztest
