#pragma once

// Benchmarks that measure "on N cores" pin the whole process (and the children it starts)
// to the first N processors.

#include <sched.h>

#include <cstdio>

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
