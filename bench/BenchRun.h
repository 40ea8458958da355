#pragma once

// What the benchmark programs share: their options, the pinning to N cores, memory readings,
// a temporary home and waiting on the event loop.

#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <sched.h>

#include <cstdio>
#include <cstring>
#include <functional>

// "--seconds N", "--cores N" and "--frames N"; what is not given keeps its default.
struct BenchOptions
{
    int seconds = 60;
    int cores = 2;
    int frames = 300;

    explicit BenchOptions(const QStringList& arguments, int defaultFrames = 300)
        : frames(defaultFrames)
    {
        for (int i = 1; i + 1 < arguments.size(); ++i) {
            if (arguments[i] == "--seconds")
                seconds = arguments[i + 1].toInt();
            else if (arguments[i] == "--cores")
                cores = arguments[i + 1].toInt();
            else if (arguments[i] == "--frames")
                frames = arguments[i + 1].toInt();
        }
    }
};

// Pins the whole process (and the children it starts) to the first `cores` processors.
inline void pinToCores(int cores)
{
    if (cores <= 0)
        return;
    cpu_set_t set;
    CPU_ZERO(&set);
    for (int c = 0; c < cores && c < CPU_SETSIZE; ++c)
        CPU_SET(c, &set);
    if (sched_setaffinity(0, sizeof set, &set) != 0)
        std::perror("sched_setaffinity");
}

// A "kB" field of /proc/self/status ("VmRSS:", "VmHWM:"), or -1.
inline qint64 statusKb(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(int(std::strlen(field))).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

// Starts a new peak-memory (VmHWM) measurement.
inline void resetPeakRss()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

// Points HOME and the XDG folders into `home`; call before the application object is made.
inline void useTemporaryHome(const QTemporaryDir& home)
{
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_DATA_HOME", home.filePath("data").toUtf8());
    qputenv("XDG_CONFIG_HOME", home.filePath("config").toUtf8());
    qputenv("XDG_CACHE_HOME", home.filePath("cache").toUtf8());
    qputenv("XDG_DOCUMENTS_DIR", home.filePath("Documents").toUtf8());
}

// Handles events until `condition` holds; false when `limitMs` passed first.
inline bool waitFor(const std::function<bool()>& condition, int limitMs = 30000)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > limitMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}
