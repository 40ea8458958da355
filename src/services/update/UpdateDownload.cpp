#include "services/update/UpdateDownload.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileDevice>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

#include <deque>
#include <memory>
#include <utility>

namespace UpdateDownload {

namespace {

constexpr qint64 kChunk = 262144;
// How often the rate is looked at, in parts of the window.
constexpr int kSamplesPerWindow = 10;

// Qt reports an answer with a 4xx or 5xx status as an error of its own; that is the service's
// answer, not a broken transfer.
bool isStatusError(QNetworkReply::NetworkError error)
{
    return (error >= QNetworkReply::ContentAccessDenied && error <= QNetworkReply::UnknownContentError)
        || error == QNetworkReply::ProtocolInvalidOperationError
        || (error >= QNetworkReply::InternalServerError && error <= QNetworkReply::UnknownServerError);
}

// The device is emptied for a service that sends the whole file again.
bool restart(QIODevice* device)
{
    if (auto* file = qobject_cast<QFileDevice*>(device)) {
        if (!file->flush() || !file->resize(0))
            return false;
    }
    return device->seek(0);
}

} // namespace

bool download(const QString& address, qint64 limit, QIODevice* device, bool* storageFailed,
              const std::function<void(int)>& progress, const std::atomic<bool>* cancel,
              const ProgressLimits& limits, qint64 resumeFrom)
{
    QNetworkAccessManager manager;
    manager.setProxy(QNetworkProxy(QNetworkProxy::NoProxy));
    const QUrl url(address);
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    request.setRawHeader("Accept-Encoding", "identity");
    request.setRawHeader("Connection", "close");
    if (resumeFrom > 0)
        request.setRawHeader("Range", "bytes=" + QByteArray::number(resumeFrom) + '-');

    // The manager owns the reply; both go with this call.
    QNetworkReply* reply = manager.get(request);
    // Without a bound Qt would buffer the whole body whenever the device writes slowly.
    reply->setReadBufferSize(1 << 20);

    bool ok = true;
    bool timedOut = false;
    // Bytes of the file the device holds, and bytes that came over this connection.
    qint64 received = 0;
    qint64 transferred = 0;
    // Whether the answer's body belongs in the device; decided with its first bytes.
    bool decided = false;
    bool accepted = false;
    const auto status = [reply] { return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(); };
    const auto resumed = [&] {
        return resumeFrom > 0 && status() == 206
            && reply->rawHeader("Content-Range").startsWith("bytes " + QByteArray::number(resumeFrom) + '-');
    };
    const auto failStorage = [&] {
        if (storageFailed)
            *storageFailed = true;
        ok = false;
        reply->abort();
    };
    QEventLoop loop;

    const auto pump = [&] {
        while (ok) {
            if (reply->bytesAvailable() < 1)
                return;
            const QByteArray chunk = reply->read(kChunk);
            if (chunk.isEmpty() || !ok)
                return;
            transferred += chunk.size();
            if (!decided) {
                decided = true;
                if (resumed()) {
                    accepted = true;
                    received = resumeFrom;
                } else if (status() == 200) {
                    accepted = true;
                    if (resumeFrom > 0 && !restart(device)) {
                        failStorage();
                        return;
                    }
                } else if (resumeFrom > 0 && status() == 206) {
                    // A range other than the one asked for.
                    ok = false;
                    reply->abort();
                    return;
                }
            }
            if (!accepted)
                continue;
            received += chunk.size();
            if (received > limit) {
                ok = false;
                reply->abort();
                return;
            }
            if (device->write(chunk) != chunk.size()) {
                failStorage();
                return;
            }
        }
    };
    QObject::connect(reply, &QIODevice::readyRead, reply, pump);
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    if (progress) {
        QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [&](qint64 bytes, qint64) {
            const qint64 held = (resumed() ? resumeFrom : 0) + bytes;
            const qint64 percent = limit > 0 ? held * 100 / limit : 0;
            progress(int(qBound(qint64(0), percent, qint64(99))));
        });
    }
    QTimer cancelPoll;
    if (cancel) {
        QObject::connect(&cancelPoll, &QTimer::timeout, reply, [&] {
            if (cancel->load())
                reply->abort();
        });
        cancelPoll.start(100);
    }

    // A stall is a span of at least the window in which fewer than the minimum arrived. The
    // samples keep the newest one that is a window old, so every span looked at is at least
    // a window long. A round that comes late (this thread did not run) only takes its sample:
    // the data that arrived meanwhile has not been read yet.
    const int tick = qMax(1, limits.windowMs / kSamplesPerWindow);
    QElapsedTimer clock;
    clock.start();
    std::deque<std::pair<qint64, qint64>> samples{{0, 0}};
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, reply, [&] {
        const qint64 now = clock.elapsed();
        const bool late = now - samples.back().first > 2 * tick;
        samples.emplace_back(now, transferred);
        while (samples.size() > 1 && now - samples[1].first >= limits.windowMs)
            samples.pop_front();
        if (!late && now - samples.front().first >= limits.windowMs
            && transferred - samples.front().second < limits.minimumBytes) {
            timedOut = true;
            reply->abort();
        }
    });
    watch.start(tick);

    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    pump();
    watch.stop();
    cancelPoll.stop();

    const int code = status();
    // An empty whole file still replaces what the device held.
    if (ok && !decided && code == 200 && resumeFrom > 0 && !restart(device))
        failStorage();
    const QNetworkReply::NetworkError error = reply->error();
    const QString fileName = QFileInfo(url.path(QUrl::FullyDecoded)).fileName();
    const bool answered = ok && (code == 200 || (code == 206 && accepted)) && error == QNetworkReply::NoError;
    // A connection closed before the announced length is not always reported as an error.
    const QVariant announced = reply->header(QNetworkRequest::ContentLengthHeader);
    const bool cutShort = answered && announced.isValid() && transferred < announced.toLongLong();
    if (timedOut)
        qWarning() << "Local update download timed out" << fileName;
    else if (error != QNetworkReply::NoError && ok && !(code >= 400 && isStatusError(error)))
        qInfo() << "Local update download interrupted" << fileName << reply->errorString();
    else if (cutShort)
        qInfo() << "Local update download interrupted" << fileName << "after" << transferred << "of"
                << announced.toLongLong() << "bytes";
    return answered && !cutShort;
}

} // namespace UpdateDownload
