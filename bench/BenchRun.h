#pragma once

// What the benchmark programs share: their options, the pinning to N cores and memory readings.

#include <QByteArray>
#include <QFile>
#include <QStringList>

#include <sched.h>

#include <cstdio>
#include <cstring>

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
