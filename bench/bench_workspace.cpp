// The workspace's speed on its own X server with the virtual camera:
//  1. start: exec of the real program to the first live frame on screen (screen grabbed every 10 ms;
//     RZ_BENCH_ONLY_START ends the program after it);
//  2. frame to screen at 1080p30: frames injected into a virtual camera, timed to the preview's
//     frameSwapped that shows them, and how many per second are shown;
//  3. one chrome refresh of the workspace;
//  4. the longest GUI-thread stall (5 ms probe timer) while the materials list fills to 5,000;
//  5. memory: RSS at minute 1 and at the end of a live 1080p preview (RZ_BENCH_RSS_MINUTES, 3 by
//     default; 10 for the full figure);
//  6. frames held by a 60 s 1080p recording (RZ_BENCH_RECORD_SECONDS, 60 by default).
#include "RzTestEnv.h"

#include "app/Application.h"
#include "modules/ModuleManager.h"
#include "viewmodels/modules/WhiteboardTypes.h"
#include "viewmodels/modules/WhiteboardViewModel.h"
#include "viewmodels/shared/ImageListViewModel.h"
#include "viewmodels/shared/SharedCameraViewModel.h"
#include "views/MainWindow.h"
#include "views/shared/SharedPreviewWidget.h"
#include "qxsdk/qxsdk_test.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QOpenGLWidget>
#include <QProcess>
#include <QScreen>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <map>
#include <mutex>
#include <thread>
#include <sys/prctl.h>
#include <unistd.h>
#include <vector>

namespace {

double percentile(std::vector<double> values, double p)
{
    if (values.empty())
        return -1;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, size_t(p * double(values.size() - 1) + 0.5))];
}

// Starts Xvfb on a free display and returns its name; the server ends with this program (it
// would otherwise outlive it, holding the program's output open).
QString startXServer()
{
    int fds[2];
    if (::pipe(fds) != 0)
        return QString();
    const pid_t parent = ::getpid();
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (::getppid() != parent)
            ::_exit(0);
        ::close(fds[0]);
        const QByteArray fd = QByteArray::number(fds[1]);
        ::execlp("Xvfb", "Xvfb", "-displayfd", fd.constData(), "-screen", "0", "1920x1080x24", "-nolisten", "tcp",
                 static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(fds[1]);
    char buffer[32] = {};
    const ssize_t n = ::read(fds[0], buffer, sizeof buffer - 1);
    ::close(fds[0]);
    return n > 0 ? ":" + QString::fromLatin1(buffer).trimmed() : QString();
}

long rssKiB()
{
    QFile file("/proc/self/statm");
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = file.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLong() * (::sysconf(_SC_PAGESIZE) / 1024) : -1;
}

void waitFor(const std::function<bool()>& done, int limitMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < limitMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// The mean difference of two grey images of one size, in grey levels.
double meanDifference(const QImage& a, const QImage& b)
{
    double sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        const uchar* pa = a.constScanLine(y);
        const uchar* pb = b.constScanLine(y);
        for (int x = 0; x < a.width(); ++x)
            sum += std::abs(int(pa[x]) - int(pb[x]));
    }
    return sum / std::max(1, a.width() * a.height());
}

// 1. exec to the first live frame: a patch of the screen over the middle of the virtual camera's
// sheet is watched for 10 s; the live frame is on screen from the first look that matches the
// last one (the sheet does not move; the bare root, an empty workspace or a half-drawn window
// differ from it by far more).
void benchStartToFirstFrame(const rztest::TestEnv& env)
{
    QScreen* screen = QGuiApplication::primaryScreen();
    const auto patch = [screen] {
        return screen->grabWindow(0, 480, 420, 320, 240)
            .toImage()
            .convertToFormat(QImage::Format_Grayscale8)
            .scaled(80, 60, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    };
    std::vector<double> samples;
    for (int run = 0; run < 3; ++run) {
        QProcess app;
        QStringList environment = env.childEnvironment();
        environment << "DISPLAY=" + qEnvironmentVariable("DISPLAY") << "QXSDK_BACKENDS=virtual"
                    << "QXSDK_VIRTUAL_CAMERA=1";
        app.setEnvironment(environment);
        app.setStandardErrorFile(QProcess::nullDevice());
        app.setStandardOutputFile(QProcess::nullDevice());
        std::vector<std::pair<double, QImage>> looks;
        QElapsedTimer clock;
        clock.start();
        app.start(QStringLiteral(RZ_APP_EXECUTABLE_PATH), {});
        while (clock.elapsed() < 10000) {
            QThread::msleep(10);
            looks.emplace_back(double(clock.nsecsElapsed()) / 1e6, patch());
        }
        double shownAt = -1;
        for (const auto& [at, look] : looks) {
            if (meanDifference(look, looks.back().second) < 4.0) {
                shownAt = at;
                break;
            }
        }
        samples.push_back(shownAt);
        ::kill(pid_t(app.processId()), SIGTERM);
        app.waitForFinished(20000);
    }
    std::printf("start to first live frame on screen (ms): median %.0f, runs", percentile(samples, 0.5));
    for (double s : samples)
        std::printf(" %.0f", s);
    std::printf("   (target <= 1500)\n");
}

// 2. frames injected at 30/s; each frame carries its number in its first pixel's blue and green.
void benchFrameToScreen(MainWindow* window)
{
    SharedCameraViewModel* camera = ModuleManager::instance()->sharedCameraViewModel();
    auto* preview = window->findChild<SharedPreviewWidget*>(QStringLiteral("previewWidget"));
    qxsdk_test_camera_config config;
    qxsdk_test_default_camera_config(&config);
    config.id = "bench-manual";
    config.name = "Bench";
    config.manual_frames = 1;
    qxsdk_device_handle device = qxsdk_test_plug_camera(&config);
    waitFor([&] { return camera->deviceList().size() == 2; }, 20000);
    camera->setPreviewSize(QSize(1920, 1080));
    camera->setCurrentDeviceIndex(1);
    camera->startPreview();
    waitFor([&] { return camera->isPreviewRunning(); }, 20000);

    std::mutex mutex;
    std::map<int, qint64> injectedAt;
    QElapsedTimer clock;
    clock.start();
    std::vector<double> latencies;
    std::vector<qint64> shownTimes;
    int lastShown = -1;
    // The OpenGL child of the preview tells when a frame reached the window.
    auto* surface = preview->findChild<QOpenGLWidget*>();
    if (!surface) {
        std::fprintf(stderr, "bench_workspace: the preview draws without OpenGL\n");
        return;
    }
    const QMetaObject::Connection shown = QObject::connect(surface, &QOpenGLWidget::frameSwapped, preview, [&] {
        const QImage& frame = preview->currentFrame();
        if (frame.isNull())
            return;
        const QRgb first = frame.pixel(0, 0);
        const int number = qGreen(first) * 256 + qBlue(first);
        if (number == lastShown)
            return;
        lastShown = number;
        std::lock_guard<std::mutex> lock(mutex);
        const auto it = injectedAt.find(number);
        if (it != injectedAt.end()) {
            latencies.push_back(double(clock.nsecsElapsed() - it->second) / 1e6);
            shownTimes.push_back(clock.elapsed());
        }
    });

    std::atomic<bool> stop{false};
    std::thread injector([&] {
        std::vector<uint8_t> pixels(size_t(1920) * 1080 * 4, 0xFF);
        qxsdk_image image{};
        image.data = pixels.data();
        image.width = 1920;
        image.height = 1080;
        image.bytes_per_pixel = 4;
        image.pixel_format = QXSDK_PIXEL_FORMAT_BGRX32;
        image.stride = 1920 * 4;
        image.size = int32_t(pixels.size());
        for (int number = 1; number <= 300 && !stop; ++number) {
            pixels[0] = uint8_t(number & 0xFF);
            pixels[1] = uint8_t(number >> 8);
            pixels[2] = 0;
            {
                std::lock_guard<std::mutex> lock(mutex);
                injectedAt[number] = clock.nsecsElapsed();
            }
            qxsdk_test_inject_frame(device, &image);
            std::this_thread::sleep_until(std::chrono::steady_clock::now() + std::chrono::microseconds(33333));
        }
    });
    waitFor([&] { return clock.elapsed() > 10500; }, 12000);
    stop = true;
    injector.join();
    waitFor([] { return false; }, 300);
    QObject::disconnect(shown);

    double perSecond = 0;
    if (shownTimes.size() > 1)
        perSecond = double(shownTimes.size() - 1) * 1000.0 / double(shownTimes.back() - shownTimes.front());
    std::printf("frame to screen at 1080p30 (ms): median %.1f, p99 %.1f over %zu frames; shown %.1f frames/s"
                "   (targets: median <= 30, p99 <= 60, 15/s)\n",
                percentile(latencies, 0.5), percentile(latencies, 0.99), latencies.size(), perSecond);

    camera->setCurrentDeviceIndex(0);
    camera->startPreview();
    waitFor([&] { return camera->isPreviewRunning(); }, 20000);
    qxsdk_test_unplug_camera(device);
}

// 3. a chrome refresh, through a signal the window refreshes on.
void benchChromeRefresh(WhiteboardViewModel* viewModel)
{
    std::vector<double> samples;
    for (int i = 0; i < 300; ++i) {
        QElapsedTimer timer;
        timer.start();
        emit viewModel->annotationsChanged();
        samples.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::printf("chrome refresh (ms): median %.3f, p99 %.3f   (target median <= 5)\n", percentile(samples, 0.5),
                percentile(samples, 0.99));
}

// 4. the GUI thread's longest gap while the materials list fills.
void benchMaterialsFill()
{
    ModuleManager* manager = ModuleManager::instance();
    const QString folder = manager->savePath();
    QImage tile(64, 48, QImage::Format_RGB32);
    tile.fill(Qt::darkCyan);
    for (int i = 0; i < 5000; ++i)
        tile.save(QStringLiteral("%1/bench_%2.jpg").arg(folder).arg(i, 5, 10, QLatin1Char('0')), "JPG", 80);

    ImageListViewModel* list = manager->imageListViewModel();
    qint64 longest = 0;
    QElapsedTimer since;
    QTimer probe;
    probe.setInterval(5);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        longest = std::max(longest, since.elapsed());
        since.restart();
    });
    since.start();
    probe.start();
    QElapsedTimer total;
    total.start();
    manager->loadMaterials();
    waitFor([&] { return list->count() >= 5000; }, 120000);
    probe.stop();
    std::printf("materials list to %d items in %lld ms; longest GUI stall %lld ms   (target <= 50)\n", list->count(),
                total.elapsed(), longest);
    // What the GUI thread does with a finished scan: the list replaced, and every view's answer.
    QList<ImageListItem> items = ImageListViewModel::itemsFromFileEntries(list->fileList());
    QElapsedTimer apply;
    apply.start();
    list->replaceItems(std::move(items));
    std::printf("  of which applying a finished scan of %d, with the views' answers: %lld ms\n", list->count(),
                apply.elapsed());
}

void benchRss()
{
    const int minutes = qEnvironmentVariableIntValue("RZ_BENCH_RSS_MINUTES") > 0
        ? qEnvironmentVariableIntValue("RZ_BENCH_RSS_MINUTES")
        : 3;
    QElapsedTimer clock;
    clock.start();
    waitFor([&] { return clock.elapsed() > 60000; }, 61000);
    const long atOne = rssKiB();
    waitFor([&] { return clock.elapsed() > qint64(minutes) * 60000; }, minutes * 60000 + 1000);
    const long atEnd = rssKiB();
    std::printf("RSS of live 1080p preview: %ld MiB at minute 1, %ld MiB at minute %d, growth %.1f MiB"
                "   (target growth <= 10 MB from minute 1 to 10)\n",
                atOne / 1024, atEnd / 1024, minutes, double(atEnd - atOne) / 1024.0);
}

void benchRecording(WhiteboardViewModel* viewModel)
{
    const int seconds = qEnvironmentVariableIntValue("RZ_BENCH_RECORD_SECONDS") > 0
        ? qEnvironmentVariableIntValue("RZ_BENCH_RECORD_SECONDS")
        : 60;
    const QString folder = ModuleManager::instance()->recordingSavePath();
    const QStringList before = QDir(folder).entryList({"*.mp4"}, QDir::Files);
    viewModel->setCaptureMode(CaptureMode::Record);
    viewModel->toggleRecording();
    waitFor([&] { return viewModel->isRecording(); }, 20000);
    QElapsedTimer clock;
    clock.start();
    waitFor([&] { return clock.elapsed() > qint64(seconds) * 1000; }, seconds * 1000 + 1000);
    viewModel->toggleRecording();
    waitFor([&] { return !viewModel->isRecording() && !viewModel->isFinalizing(); }, 60000);
    QString movie;
    for (const QString& name : QDir(folder).entryList({"*.mp4"}, QDir::Files))
        if (!before.contains(name))
            movie = folder + "/" + name;
    QProcess probe;
    probe.start("ffprobe", {"-v", "error", "-count_frames", "-select_streams", "v:0", "-show_entries",
                            "stream=nb_read_frames", "-of", "csv=p=0", movie});
    probe.waitForFinished(120000);
    std::printf("%d s 1080p recording holds %s frames of %d   (target >= %d)\n", seconds,
                probe.readAllStandardOutput().trimmed().constData(), seconds * 30, seconds * 30 * 95 / 100);
    viewModel->setCaptureMode(CaptureMode::Photo);
}

} // namespace

int main(int argc, char** argv)
{
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    const QString display = startXServer();
    if (display.isEmpty()) {
        std::fprintf(stderr, "bench_workspace: no X server\n");
        return 1;
    }
    qputenv("DISPLAY", display.toLatin1());
    qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv("QXSDK_BACKENDS", "virtual");
    qputenv("QXSDK_VIRTUAL_CAMERA", "1");
    qputenv("QXSDK_VIRTUAL_MICROPHONE", "1");
    qputenv("QT_LOGGING_RULES", "*.info=false");
    rztest::TestEnv env;

    Application app(argc, argv);
    if (qEnvironmentVariableIsEmpty("RZ_BENCH_SKIP_START"))
        benchStartToFirstFrame(env);
    if (qEnvironmentVariableIsSet("RZ_BENCH_ONLY_START"))
        return 0;

    app.initialize();
    MainWindow* window = app.mainWindow();
    window->showMaximized();
    WhiteboardViewModel* viewModel = window->whiteboardViewModel();
    waitFor([&] { return viewModel && viewModel->previewAvailable(); }, 30000);
    if (!viewModel || !viewModel->previewAvailable()) {
        std::fprintf(stderr, "bench_workspace: no preview\n");
        return 1;
    }
    benchChromeRefresh(viewModel);
    benchFrameToScreen(window);
    benchMaterialsFill();
    benchRecording(viewModel);
    benchRss();
    std::fflush(stdout);
    return 0;
}
