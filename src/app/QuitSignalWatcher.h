#pragma once

#include <QObject>

class QSocketNotifier;

// Ends the event loop when the process is asked to terminate (SIGTERM, SIGINT, SIGHUP), so the
// whole shutdown order runs and the settings are saved. The signal handler only writes the
// signal number into a pipe; the event loop reads it on the GUI thread and quits there.
class QuitSignalWatcher : public QObject
{
    Q_OBJECT

public:
    explicit QuitSignalWatcher(QObject* parent = nullptr);
    ~QuitSignalWatcher() override;

private:
    void onReadable();

    QSocketNotifier* m_notifier = nullptr;
};
