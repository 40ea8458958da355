#pragma once

// The common part of a permission system a test plays: requests are counted, `startResult`
// says whether the system takes one, and a request it keeps open holds its completion until the
// test answers it, from the calling thread or from a thread of the system's own.

#include "services/SystemPermissionPlatform.h"

#include <QMutex>
#include <QMutexLocker>

#include <functional>
#include <thread>
#include <utility>

struct PlayedPermissionSystem
{
    bool startResult = true;
    int performCalls = 0;
    QMutex mutex;
    SystemPermissionPlatform::Completion pendingDone;

    // Keeps the request open, as a system showing its prompt does; true, the request is taken.
    bool hold(SystemPermissionPlatform::Completion done)
    {
        QMutexLocker lock(&mutex);
        pendingDone = std::move(done);
        return true;
    }

    // The user answers the open request: `choose` changes what the system reports (under the
    // lock), then the kept completion runs.
    void complete(bool fromAnotherThread, const std::function<void()>& choose = {})
    {
        SystemPermissionPlatform::Completion done;
        {
            QMutexLocker lock(&mutex);
            if (choose)
                choose();
            done = std::move(pendingDone);
        }
        if (fromAnotherThread)
            std::thread([done] { done(); }).join();
        else
            done();
    }
};
