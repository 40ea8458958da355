#include "services/update/UpdateDownload.h"

#include <QDebug>
#include <QEventLoop>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

#include <memory>

namespace UpdateDownload {

namespace {

constexpr qint64 kChunk = 262144;

// Qt reports an answer with a 4xx or 5xx status as an error of its own; that is the service's
// answer, not a broken transfer.
bool isStatusError(QNetworkReply::NetworkError error)
{
    return (error >= QNetworkReply::ContentAccessDenied && error <= QNetworkReply::UnknownContentError)
        || error == QNetworkReply::ProtocolInvalidOperationError
        || (error >= QNetworkReply::InternalServerError && error <= QNetworkReply::UnknownServerError);
}

} // namespace

bool download(const QString& address, qint64 limit, QIODevice* device, bool* storageFailed,
              const std::function<void(int)>& progress, const std::atomic<bool>* cancel, int idleMs, int overallMs)
{
    QNetworkAccessManager manager;
    manager.setProxy(QNetworkProxy(QNetworkProxy::NoProxy));
    const QUrl url(address);
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    request.setRawHeader("Accept-Encoding", "identity");
    request.setRawHeader("Connection", "close");

    // The manager owns the reply; both go with this call.
    QNetworkReply* reply = manager.get(request);
    // Without a bound Qt would buffer the whole body whenever the device writes slowly.
    reply->setReadBufferSize(1 << 20);

    bool ok = true;
    bool timedOut = false;
    qint64 received = 0;
    QEventLoop loop;
    QTimer idle;
    idle.setSingleShot(true);
    QObject::connect(&idle, &QTimer::timeout, reply, [&] {
        timedOut = true;
        reply->abort();
    });
    // A server that keeps sending a little just inside the idle limit is still cut off.
    QTimer overall;
    overall.setSingleShot(true);
    QObject::connect(&overall, &QTimer::timeout, reply, [&] {
        timedOut = true;
        reply->abort();
    });

    const auto pump = [&] {
        while (ok) {
            if (reply->bytesAvailable() < 1)
                return;
            const QByteArray chunk = reply->read(kChunk);
            if (chunk.isEmpty() || !ok)
                return;
            received += chunk.size();
            idle.start(idleMs);
            if (received > limit) {
                ok = false;
                reply->abort();
                return;
            }
            if (device->write(chunk) != chunk.size()) {
                if (storageFailed)
                    *storageFailed = true;
                ok = false;
                reply->abort();
                return;
            }
        }
    };
    QObject::connect(reply, &QIODevice::readyRead, reply, pump);
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    if (progress) {
        QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [&](qint64 bytes, qint64) {
            const qint64 percent = limit > 0 ? bytes * 100 / limit : 0;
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

    idle.start(idleMs);
    overall.start(overallMs);
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    pump();
    idle.stop();
    overall.stop();
    cancelPoll.stop();

    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QNetworkReply::NetworkError error = reply->error();
    const QString fileName = QFileInfo(url.path(QUrl::FullyDecoded)).fileName();
    const bool answered = ok && status == 200 && error == QNetworkReply::NoError;
    // A connection closed before the announced length is not always reported as an error.
    const QVariant announced = reply->header(QNetworkRequest::ContentLengthHeader);
    const bool cutShort = answered && announced.isValid() && received < announced.toLongLong();
    if (timedOut)
        qWarning() << "Local update download timed out" << fileName;
    else if (error != QNetworkReply::NoError && ok && !(status >= 400 && isStatusError(error)))
        qInfo() << "Local update download interrupted" << fileName << reply->errorString();
    else if (cutShort)
        qInfo() << "Local update download interrupted" << fileName << "after" << received << "of"
                << announced.toLongLong() << "bytes";
    return answered && !cutShort;
}

} // namespace UpdateDownload
