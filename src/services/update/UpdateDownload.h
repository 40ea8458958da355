#pragma once

#include <QString>

#include <atomic>
#include <functional>

class QIODevice;

// The updater's only network code: one blocking GET into an open device.
namespace UpdateDownload {

// When a transfer counts as stalled: fewer than minimumBytes arrived over some span of
// windowMs. A download that keeps up the rate, however long it takes, is never cut.
struct ProgressLimits {
    int windowMs = 60000;
    qint64 minimumBytes = 4096 * 60;
};

// Fetches the address into the device. No redirects, no proxy, no compression, HTTP/1.1, at
// most `limit` bytes, ended by a stall (see ProgressLimits); the cancel flag aborts it within
// about 100 ms. True only for a complete body written in full. A failed write sets
// *storageFailed (when given). Only the body of a 200 answer (or of the 206 that a resume asked
// for) is written.
//
// With resumeFrom above 0 the device already holds that many bytes of the file and is
// positioned after them: the rest is asked for with a Range request and appended when the
// service answers 206 from exactly there; a service that answers 200 sends the whole file, and
// the device is emptied first (a QFileDevice is truncated). `limit` and the progress count the
// whole file either way.
//
// Blocks in a local event loop: never on the GUI thread.
bool download(const QString& address, qint64 limit, QIODevice* device, bool* storageFailed,
              const std::function<void(int)>& progress, const std::atomic<bool>* cancel,
              const ProgressLimits& limits = ProgressLimits(), qint64 resumeFrom = 0);

} // namespace UpdateDownload
