// Recordings cut short: the recording process is killed outright (as a crash or a power cut
// would end it) in every container, and the disk fills up mid-way. What was written plays to
// its end and holds the recording up to shortly before the cut.

#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <cstdio>
#include <memory>
#include <thread>

#include <qxsdk/qxsdk.h>
#include <qxsdk/qxsdk_test.h>

#include "RecorderTestSupport.h"
#include "RzMediaCheck.h"
#include "RzTestEnv.h"
#include "RzWait.h"

using namespace sdktest;
using rztest::decodesCleanly;

namespace {

// How much of the recording before the cut may be missing from the file.
constexpr double kAllowedLossSeconds = 2.0;

const QSize kSmall(160, 120);

// The child: records small frames in real time until it is killed, printing the recorded
// duration in milliseconds after every frame.
int recordUntilKilled(const QString& path, int container)
{
    if (qxsdk_initialize() != QXSDK_OK)
        return 2;
    RecordParams p(path, kSmall.width(), kSmall.height(), 30, container);
    qxsdk_recorder_handle recorder = qxsdk_recorder_create(&p.params);
    if (!recorder || qxsdk_recorder_start(recorder) != QXSDK_OK)
        return 3;
    for (int i = 0;; ++i) {
        if (pushFor(recorder, kSmall, 30, 34) != QXSDK_OK)
            return 4;
        std::printf("%lld\n", static_cast<long long>(qxsdk_recorder_get_duration(recorder)));
        std::fflush(stdout);
    }
}

// Seconds of video that decode (frames counted by ffprobe, at 30 fps).
double playableSeconds(const QString& path)
{
    QProcess p;
    p.start("ffprobe", {"-v", "error", "-count_frames", "-select_streams", "v:0", "-show_entries",
                        "stream=nb_read_frames", "-of", "csv=p=0", path});
    if (!p.waitForFinished(120000))
        return -1;
    return QString::fromLatin1(p.readAllStandardOutput()).trimmed().toDouble() / 30.0;
}

} // namespace

class TestSdkRecorderCut : public QObject
{
    Q_OBJECT

private slots:
    void killedRecordingPlaysUpToTheCut_data()
    {
        QTest::addColumn<int>("container");
        QTest::addColumn<QString>("name");
        QTest::newRow("mp4") << QXSDK_CONTAINER_MP4 << "killed.mp4";
        QTest::newRow("avi") << QXSDK_CONTAINER_AVI << "killed.avi";
        QTest::newRow("flv") << QXSDK_CONTAINER_FLV << "killed.flv";
    }
    void killedRecordingPlaysUpToTheCut()
    {
        QFETCH(int, container);
        QFETCH(QString, name);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(name);
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {"--record-until-killed", path, QString::number(container)});
        QVERIFY(child.waitForStarted());
        qint64 recordedMs = 0;
        QVERIFY(rztest::waitUntil(
            [&] {
                while (child.canReadLine())
                    recordedMs = child.readLine().trimmed().toLongLong();
                return recordedMs >= 4000 || child.state() != QProcess::Running;
            },
            60000));
        QCOMPARE(child.state(), QProcess::Running);
        ::kill(pid_t(child.processId()), SIGKILL);
        QVERIFY(child.waitForFinished());
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);

        QString errors;
        QVERIFY2(decodesCleanly(path, &errors), qPrintable(errors));
        const double seconds = playableSeconds(path);
        QVERIFY2(seconds >= recordedMs / 1000.0 - kAllowedLossSeconds,
                 qPrintable(QString("%1 s playable of %2 ms recorded").arg(seconds).arg(recordedMs)));
    }


    // The disk fills up a megabyte in: recording stops with the write error, and the file
    // keeps what was written before, whole (the half-written tail is cut off).
    void fullDiskKeepsAPlayableFile_data()
    {
        QTest::addColumn<int>("container");
        QTest::addColumn<QString>("name");
        QTest::newRow("mp4") << QXSDK_CONTAINER_MP4 << "full.mp4";
        QTest::newRow("avi") << QXSDK_CONTAINER_AVI << "full.avi";
        QTest::newRow("flv") << QXSDK_CONTAINER_FLV << "full.flv";
    }
    void fullDiskKeepsAPlayableFile()
    {
        QFETCH(int, container);
        QFETCH(QString, name);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(name);
        qxsdk_test_set_virtual_microphone(1, 48000, 2, 440, nullptr);
        qxsdk_test_inject_recorder_fault(QXSDK_TEST_RECORDER_FAULT_WRITE, 1 << 20);
        RecordParams p(path, 640, 360, 30, container);
        p.enableAudio(48000, 2, qxsdk_get_default_audio_device());
        qxsdk_recorder_handle recorder = qxsdk_recorder_create(&p.params);
        QVERIFY(recorder);
        QCOMPARE(qxsdk_recorder_start(recorder), QXSDK_OK);
        int result = QXSDK_OK;
        QVERIFY(rztest::waitUntil([&] {
            result = pushFor(recorder, QSize(640, 360), 30, 200);
            return result != QXSDK_OK;
        }, 60000));
        QCOMPARE(result, QXSDK_ERR_RECORDER_DISK_FULL);
        QCOMPARE(qxsdk_recorder_stop(recorder), QXSDK_ERR_RECORDER_DISK_FULL);
        qxsdk_recorder_destroy(recorder);
        qxsdk_test_reset_recorder();

        QVERIFY(QFileInfo(path).size() <= (1 << 20));
        QString errors;
        QVERIFY2(decodesCleanly(path, &errors), qPrintable(errors));
        QVERIFY(playableSeconds(path) > 0.3);
    }
};

int main(int argc, char** argv)
{
    if (argc == 4 && qstrcmp(argv[1], "--record-until-killed") == 0) {
        QCoreApplication app(argc, argv);
        return recordUntilKilled(QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]).toInt());
    }
    rztest::TestEnv env;
    QCoreApplication app(argc, argv);
    qxsdk_initialize();
    TestSdkRecorderCut test;
    const int result = QTest::qExec(&test, argc, argv);
    qxsdk_uninitialize();
    return result;
}

#include "tst_sdk_recorder_cut.moc"
