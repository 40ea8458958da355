#pragma once

// A private PulseAudio daemon for one test: its own socket and runtime folder under a
// temporary folder, anonymous access, and the modules the test asks for. PULSE_SERVER points
// at it while it lives.

#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

namespace rztest {

class PulseTestServer
{
public:
    // `modules`: "module-sine-source source_name=mic rate=44100", ...
    explicit PulseTestServer(const QStringList& modules);
    ~PulseTestServer();
    PulseTestServer(const PulseTestServer&) = delete;
    PulseTestServer& operator=(const PulseTestServer&) = delete;

    bool isRunning() const { return m_ready; }
    QString error() const { return m_error; }
    qint64 processId() const { return m_daemon.processId(); }
    QString serverAddress() const;
    // Runs pactl against this server; true when it exited with 0.
    bool pactl(const QStringList& arguments, QString* output = nullptr) const;

private:
    QTemporaryDir m_dir;
    QProcess m_daemon;
    QByteArray m_savedServer;
    bool m_hadServer = false;
    bool m_ready = false;
    QString m_error;
};

} // namespace rztest
