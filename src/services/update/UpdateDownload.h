#pragma once

#include <QString>

#include <atomic>
#include <functional>

class QIODevice;

// The updater's only network code: one blocking GET into an open device.
namespace UpdateDownload {

// Fetches the address into the device. No redirects, no proxy, no compression, HTTP/1.1, at
// most `limit` bytes, 60 s (or idleMs) without data ends it, and so do 10 minutes in all (or
// overallMs); the cancel flag aborts it within about 100 ms. True only for a complete
// status-200 body written in full. A failed write sets *storageFailed (when given). Blocks in a
// local event loop: never on the GUI thread.
bool download(const QString& address, qint64 limit, QIODevice* device, bool* storageFailed,
              const std::function<void(int)>& progress, const std::atomic<bool>* cancel, int idleMs = 60000,
              int overallMs = 600000);

} // namespace UpdateDownload
