// The C entry points of the recorder.

#include <qxsdk/qxsdk.h>

#include <chrono>
#include <memory>
#include <mutex>
#include <set>
#include <thread>

#include "core/CallCounter.h"
#include "core/Log.h"
#include "recorder/Recorder.h"
#include "recorder/RecorderTesting.h"

// What the caller's opaque handle points to. It shares ownership of the recorder with the calls in
// progress, so deleting the handle doesn't by itself end the recorder's life.
struct qxsdk_recorder
{
    std::shared_ptr<qxsdk::recorder::Recorder> recorder;
};

namespace {

using qxsdk::recorder::Recorder;

// Live handles, so a null or unknown handle gives an error instead of a crash. Every call
// holds its own reference to the recorder for as long as it runs, so a recorder destroyed on
// another thread meanwhile stays alive until that call has returned.
std::mutex g_mutex;
// The set is built on first use. It has no lock of its own, so hold g_mutex around each access.
std::set<qxsdk_recorder*>& handles()
{
    static std::set<qxsdk_recorder*> set;
    return set;
}

// The handle is only compared as a pointer value until it is found in the set, so a destroyed one
// isn't dereferenced. The shared pointer is copied under the same lock that destroy takes to empty
// the handle, so a call gets either a full reference or null.
std::shared_ptr<Recorder> lookup(qxsdk_recorder_handle handle)
{
    if (!handle)
        return nullptr;
    std::lock_guard<std::mutex> lock(g_mutex);
    return handles().count(handle) ? handle->recorder : nullptr;
}

// One of the recorder's state calls on a live handle; an unknown handle is refused.
qxsdk_error_code callRecorder(qxsdk_recorder_handle handle, qxsdk_error_code (Recorder::*call)())
{
    // This local reference keeps the recorder alive through the call, and release() waits for it
    // to go.
    const std::shared_ptr<Recorder> r = lookup(handle);
    return r ? ((*r).*call)() : QXSDK_ERR_INVALID_ARGUMENT;
}

// Stops the recorder, waits until no call still holds it, and releases it.
void release(std::shared_ptr<Recorder> recorder)
{
    recorder->stop();
    // The handle has left the set by now, so no new lookup can add a reference and the count can
    // only fall. At 1 only this function's own reference is left, and the recorder is destroyed on
    // this thread rather than at the end of some other call.
    while (recorder.use_count() > 1)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    recorder.reset();
}

} // namespace

extern "C" {

QXSDK_API qxsdk_recorder_handle qxsdk_recorder_create(const qxsdk_record_params* params)
{
    qxsdk::countCall("qxsdk_recorder_create");
    if (!params)
        return nullptr;
    // An injected fault is used up here, before the parameters are checked, so it is spent even if
    // they would have been refused. A call with null parameters leaves it armed.
    if (qxsdk::recorder::takeCreateFault()) {
        qxsdk::log(QXSDK_LOG_ERROR, "recorder", "recorder creation failed (injected)");
        return nullptr;
    }
    qxsdk::recorder::RecorderConfig config;
    qxsdk_error_code error = qxsdk::recorder::configFromParams(*params, config);
    if (error != QXSDK_OK) {
        qxsdk::logf(QXSDK_LOG_ERROR, "recorder", "recorder parameters refused (%d)", error);
        return nullptr;
    }
    // The caller of the C function sees only null; the error code goes no further than here.
    std::unique_ptr<Recorder> recorder = Recorder::create(config, error);
    if (!recorder)
        return nullptr;
    // If the allocation fails, the unique pointer still owns the recorder and frees it on return.
    auto* handle = new (std::nothrow) qxsdk_recorder;
    if (!handle)
        return nullptr;
    // The handle is filled before it enters the set, so a lookup can't find one without a
    // recorder.
    handle->recorder = std::move(recorder);
    std::lock_guard<std::mutex> lock(g_mutex);
    handles().insert(handle);
    return handle;
}

QXSDK_API void qxsdk_recorder_destroy(qxsdk_recorder_handle recorder)
{
    qxsdk::countCall("qxsdk_recorder_destroy");
    if (!recorder)
        return;
    std::shared_ptr<Recorder> owned;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        // Erasing decides who destroys: of two calls with the same handle, the second erases
        // nothing and returns without touching the memory.
        if (!handles().erase(recorder))
            return;
        // Moved out under the lock, so this reference and those of running calls are all that
        // remain.
        owned = std::move(recorder->recorder);
    }
    delete recorder;
    // On the event thread the rest is left to a detached thread, so destroy can return before the
    // recorder has stopped. On other threads it blocks until the recorder has stopped and the
    // running calls are done.
    if (owned->isEventThread()) {
        // Called from its own event callback: finish once that callback has returned.
        std::thread(release, std::move(owned)).detach();
        return;
    }
    release(std::move(owned));
}

QXSDK_API qxsdk_error_code qxsdk_recorder_set_callback(qxsdk_recorder_handle recorder, qxsdk_record_callback callback,
                                                       void* user)
{
    qxsdk::countCall("qxsdk_recorder_set_callback");
    const std::shared_ptr<Recorder> r = lookup(recorder);
    if (!r)
        return QXSDK_ERR_INVALID_ARGUMENT;
    r->setCallback(callback, user);
    return QXSDK_OK;
}

QXSDK_API qxsdk_error_code qxsdk_recorder_start(qxsdk_recorder_handle recorder)
{
    qxsdk::countCall("qxsdk_recorder_start");
    return callRecorder(recorder, &Recorder::start);
}

QXSDK_API qxsdk_error_code qxsdk_recorder_stop(qxsdk_recorder_handle recorder)
{
    qxsdk::countCall("qxsdk_recorder_stop");
    return callRecorder(recorder, &Recorder::stop);
}

QXSDK_API qxsdk_error_code qxsdk_recorder_pause(qxsdk_recorder_handle recorder)
{
    qxsdk::countCall("qxsdk_recorder_pause");
    return callRecorder(recorder, &Recorder::pause);
}

QXSDK_API qxsdk_error_code qxsdk_recorder_resume(qxsdk_recorder_handle recorder)
{
    qxsdk::countCall("qxsdk_recorder_resume");
    return callRecorder(recorder, &Recorder::resume);
}

QXSDK_API qxsdk_error_code qxsdk_recorder_push_video_frame(qxsdk_recorder_handle recorder, const qxsdk_image* frame,
                                                           int64_t timestamp_ms)
{
    qxsdk::countCall("qxsdk_recorder_push_video_frame");
    const std::shared_ptr<Recorder> r = lookup(recorder);
    if (!r)
        return QXSDK_ERR_INVALID_ARGUMENT;
    qxsdk::imaging::ImageView view;
    // The handle is checked first, so a bad frame on an unknown handle reports the handle.
    if (!qxsdk::imaging::wrapImage(frame, view))
        return QXSDK_ERR_RECORDER_FRAME;
    return r->pushFrame(view, timestamp_ms);
}

QXSDK_API int64_t qxsdk_recorder_get_duration(qxsdk_recorder_handle recorder)
{
    qxsdk::countCall("qxsdk_recorder_get_duration");
    const std::shared_ptr<Recorder> r = lookup(recorder);
    // The result has no room for an error code, so an unknown handle reads as 0.
    return r ? r->durationMs() : 0;
}

QXSDK_API qxsdk_error_code qxsdk_recorder_get_video_size(qxsdk_recorder_handle recorder, int* width, int* height)
{
    qxsdk::countCall("qxsdk_recorder_get_video_size");
    const std::shared_ptr<Recorder> r = lookup(recorder);
    // On refusal neither output is written.
    if (!r || !width || !height)
        return QXSDK_ERR_INVALID_ARGUMENT;
    r->videoSize(*width, *height);
    return QXSDK_OK;
}

} // extern "C"
