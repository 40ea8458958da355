#include "RzTestEnv.h"
#include "UpdateFixture.h"

#include "services/update/UpdateDownload.h"
#include "services/update/UpdateManifest.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <QtConcurrent>

#include <algorithm>

namespace {

// Lines of the download client, collected instead of printed.
QStringList g_logged;
QtMessageHandler g_previousHandler = nullptr;

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void collectDownloadLines(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (text.startsWith("Local update download"))
        g_logged.append(text);
    else
        g_previousHandler(type, context, text);
}

} // namespace

// The download client against a local python3 server on 127.0.0.1.
class tst_UpdateDownload : public QObject
{
    Q_OBJECT

    QProcess m_server;
    QProcess m_tlsServer;
    QString m_base;

    bool fetch(const QString& path, qint64 limit, QByteArray* body = nullptr,
               const UpdateDownload::ProgressLimits& limits = {}, const std::atomic<bool>* cancel = nullptr)
    {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        const bool ok = UpdateDownload::download(m_base + path, limit, &buffer, nullptr, {}, cancel, limits);
        if (body)
            *body = bytes;
        return ok;
    }

    // The next request line the server printed for the path.
    QByteArray requestLine(QProcess& server, const QString& path)
    {
        // Lines of earlier requests may still be on their way: the one for this path counts.
        QByteArray line;
        while (!line.startsWith("REQUEST " + path.toLatin1() + ' ')) {
            while (!server.canReadLine()) {
                if (!server.waitForReadyRead(30000))
                    return {};
            }
            line = server.readLine().trimmed();
        }
        return line;
    }

private slots:
    void initTestCase()
    {
        const int port = updatetest::startUpdateServer(m_server);
        QVERIFY(port > 0);
        m_base = "http://127.0.0.1:" + QString::number(port);
    }

    void cleanupTestCase()
    {
        for (QProcess* server : {&m_server, &m_tlsServer}) {
            if (server->state() != QProcess::NotRunning) {
                server->kill();
                server->waitForFinished(30000);
            }
        }
    }

    void outcomes_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<qint64>("limit");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<bool>("logged");
        QTest::newRow("exactly the limit") << "/ok/65536" << qint64(65536) << true << false;
        QTest::newRow("one byte over") << "/ok/65537" << qint64(65536) << false << false;
        QTest::newRow("large body over the limit") << "/ok/3000000" << qint64(1000000) << false << false;
        QTest::newRow("301") << "/redirect/301" << qint64(100) << false << false;
        QTest::newRow("302") << "/redirect/302" << qint64(100) << false << false;
        QTest::newRow("307") << "/redirect/307" << qint64(100) << false << false;
        QTest::newRow("308") << "/redirect/308" << qint64(100) << false << false;
        QTest::newRow("404") << "/status/404" << qint64(100) << false << false;
        QTest::newRow("403") << "/status/403" << qint64(100) << false << false;
        QTest::newRow("500") << "/status/500" << qint64(100) << false << false;
        QTest::newRow("503") << "/status/503" << qint64(100) << false << false;
        QTest::newRow("truncated body") << "/truncate/200000" << qint64(200000) << false << true;
    }

    void outcomes()
    {
        QFETCH(QString, path);
        QFETCH(qint64, limit);
        QFETCH(bool, ok);
        QFETCH(bool, logged);
        QByteArray body;
        // A limit or a status ends the download silently; a broken transfer is logged.
        g_logged.clear();
        g_previousHandler = qInstallMessageHandler(collectDownloadLines);
        const bool result = fetch(path, limit, &body);
        qInstallMessageHandler(g_previousHandler);
        QCOMPARE(result, ok);
        QCOMPARE(g_logged.size(), logged ? 1 : 0);
        if (logged)
            QVERIFY2(g_logged.first().startsWith("Local update download interrupted"), qPrintable(g_logged.first()));
        QVERIFY(body.size() <= limit);
        if (ok)
            QCOMPARE(body.size(), limit);
    }

    void requestHeaders()
    {
        QVERIFY(fetch("/ok/17", 17));
        QCOMPARE(requestLine(m_server, "/ok/17"), QByteArray("REQUEST /ok/17 identity close"));
    }

    void deadProxyIsIgnored()
    {
        rztest::ScopedEnv proxy("http_proxy", "http://127.0.0.1:9");
        rztest::ScopedEnv proxyUpper("HTTP_PROXY", "http://127.0.0.1:9");
        QVERIFY(fetch("/ok/100", 100));
    }

    // A download ends when it stops making progress, not after a time in all: with a window of
    // 1.5 s and a minimum of 1.5 KiB in it (1 KiB/s), a transfer at 4 KiB/s that lasts more than
    // ten windows arrives whole, as does one with a pause shorter than the window; a stall after a
    // good start and a trickle below the minimum rate are cut.
    void progress_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("ok");
        QTest::newRow("steady 4 KiB/s for 16 s") << "/trickle/128/125/512" << qint64(65536) << true;
        QTest::newRow("pause shorter than the window") << "/stall/500/65536" << qint64(131072) << true;
        QTest::newRow("stall after a good start") << "/stall/20000/65536" << qint64(131072) << false;
        QTest::newRow("trickle below the minimum rate") << "/trickle/200/200" << qint64(2000) << false;
    }
    void progress()
    {
        QFETCH(QString, path);
        QFETCH(qint64, size);
        QFETCH(bool, ok);
        if (!ok) {
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Local update download timed out \""
                                                                  + path.section('/', -1) + "\""));
        }
        QByteArray body;
        QCOMPARE(fetch(path, size, &body, {1500, 1536}), ok);
        if (ok)
            QCOMPARE(body.size(), size);
        else
            QVERIFY(body.size() < size);
    }

    // A download that holds the start of the file asks for the rest; a service that answers
    // the range gets it appended, one that ignores it sends the whole file, which replaces what
    // the file held.
    void resume_data()
    {
        QTest::addColumn<bool>("honoursRange");
        QTest::newRow("range answered: appended") << true;
        QTest::newRow("range ignored: whole file again") << false;
    }
    void resume()
    {
        QFETCH(bool, honoursRange);
        const QString root = QDir::homePath() + "/served";
        QByteArray content(300000, '\0');
        for (int i = 0; i < content.size(); ++i)
            content[i] = char((i * 7919) >> 7);
        updatetest::writeFile(root + "/archive.bin", content);
        QProcess server;
        QStringList arguments{"--root", root};
        if (!honoursRange)
            arguments << "--ignore-range";
        const int port = updatetest::startUpdateServer(server, arguments);
        QVERIFY(port > 0);

        // The part an earlier download left: right for an answered range, wrong bytes (which
        // must all go) for an ignored one.
        const qint64 held = 100000;
        const QString partial = QDir::homePath() + "/archive.part";
        updatetest::writeFile(partial, honoursRange ? content.left(held) : QByteArray(held, 'x'));
        QFile file(partial);
        QVERIFY(file.open(QIODevice::ReadWrite | QIODevice::Unbuffered));
        QVERIFY(file.seek(held));
        QList<int> seen;
        const bool ok = UpdateDownload::download("http://127.0.0.1:" + QString::number(port) + "/archive.bin",
                                                 content.size(), &file, nullptr,
                                                 [&](int percent) { seen.append(percent); }, nullptr, {}, held);
        file.close();
        QVERIFY(ok);
        QCOMPARE(requestLine(server, "/archive.bin"), QByteArray("REQUEST /archive.bin identity close bytes=100000-"));
        QVERIFY(readAll(partial) == content);
        // Progress counts the whole file: an appended rest starts at a third.
        QVERIFY(!seen.isEmpty());
        if (honoursRange)
            QVERIFY(*std::min_element(seen.cbegin(), seen.cend()) >= 33);
        server.kill();
        server.waitForFinished(30000);
    }

    // Bytes after the announced length are never written; a body over the limit is refused,
    // announced or not, and nothing past the limit is written.
    void overSending_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<qint64>("limit");
        QTest::addColumn<bool>("ok");
        QTest::newRow("announced the limit, sends more") << "/oversend/1000/5000" << qint64(1000) << true;
        QTest::newRow("large, announced the limit, sends more") << "/oversend/300000/300000" << qint64(300000) << true;
        QTest::newRow("announced over the limit") << "/oversend/1000/5000" << qint64(999) << false;
        QTest::newRow("limit above the announced length") << "/oversend/1000/5000" << qint64(6000) << true;
        QTest::newRow("no length announced, within the limit") << "/unannounced/1000" << qint64(1000) << true;
        QTest::newRow("no length announced, over the limit") << "/unannounced/300000" << qint64(1000) << false;
    }

    void overSending()
    {
        QFETCH(QString, path);
        QFETCH(qint64, limit);
        QFETCH(bool, ok);
        QByteArray body;
        QCOMPARE(fetch(path, limit, &body), ok);
        QVERIFY(!body.contains('X'));
        QVERIFY(body.size() <= limit);
        if (ok)
            QCOMPARE(body, QByteArray(path.section('/', 2, 2).toInt(), 'o'));
    }

    // The service's certificate is checked against the default configuration's authorities:
    // unknown, the transfer fails and writes nothing; once trusted, the same address works.
    void tls()
    {
        const int port = updatetest::startUpdateServer(m_tlsServer, updatetest::updateServerTlsArguments());
        QVERIFY(port > 0);
        const QString base = "https://127.0.0.1:" + QString::number(port);
        QByteArray bytes;
        QBuffer untrusted(&bytes);
        untrusted.open(QIODevice::WriteOnly);
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression("Local update download interrupted \"100\""));
        QVERIFY(!UpdateDownload::download(base + "/ok/100", 100, &untrusted, nullptr, {}, nullptr));
        QVERIFY(bytes.isEmpty());

        updatetest::trustTestAuthority(true);
        QBuffer trusted(&bytes);
        trusted.open(QIODevice::WriteOnly);
        const bool ok = UpdateDownload::download(base + "/ok/100", 100, &trusted, nullptr, {}, nullptr);
        updatetest::trustTestAuthority(false);
        QVERIFY(ok);
        QCOMPARE(bytes, QByteArray(100, 'a'));
    }

    void cancel()
    {
        std::atomic<bool> flag{false};
        QFuture<bool> run = QtConcurrent::run([&] {
            QByteArray bytes;
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            return UpdateDownload::download(m_base + "/stall/60000", 200, &buffer, nullptr, {}, &flag);
        });
        QThread::msleep(200);
        flag = true;
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression("Local update download interrupted \"60000\""));
        run.waitForFinished();
        QVERIFY(!run.result());
    }

    void fullDiskSetsStorageFlag()
    {
        QFile full("/dev/full");
        QVERIFY(full.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        bool storageFailed = false;
        QVERIFY(!UpdateDownload::download(m_base + "/ok/300000", 300000, &full, &storageFailed, {}, nullptr));
        QVERIFY(storageFailed);
    }

    void progressNeverReachesHundred()
    {
        QList<int> seen;
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(UpdateDownload::download(m_base + "/ok/2000000", 2000000, &buffer, nullptr,
                                         [&](int percent) { seen.append(percent); }, nullptr));
        QVERIFY(!seen.isEmpty());
        for (int percent : seen)
            QVERIFY(percent >= 0 && percent <= 99);

        // The percentage counts against the caller's limit, not the length the service announces.
        seen.clear();
        QVERIFY(UpdateDownload::download(m_base + "/oversend/1000000/0", 2000000, &buffer, nullptr,
                                         [&](int percent) { seen.append(percent); }, nullptr));
        QVERIFY(!seen.isEmpty());
        QCOMPARE(*std::max_element(seen.cbegin(), seen.cend()), 50);
    }
};

RZ_TEST_CORE_MAIN(tst_UpdateDownload)
#include "tst_UpdateDownload.moc"
