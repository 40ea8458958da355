// The materials scan on 5,000 photos of 1920x1080 (JPEG quality 85, made once and kept in the
// build folder): cold scans decoding on 8 and on 2 threads, with a preview start and a photo
// save timed while the scan runs; a warm rescan; applying the result on the GUI thread and the
// memory it holds; and destroying the module manager in the middle of a cold scan.
#include "modules/ModuleManager.h"
#include "services/CameraService.h"
#include "services/ConfigService.h"
#include "services/SystemPermissionService.h"
#include "utils/AppPaths.h"
#include "viewmodels/shared/ImageListViewModel.h"

#include "RzTestEnv.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImageWriter>
#include <QJsonObject>
#include <QPainter>
#include <QThread>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrent>

#include <algorithm>
#include <functional>
#include <numeric>
#include <cstdio>
#include <vector>

namespace {

constexpr int kPhotoCount = 5000;
const QSize kPhotoSize(1920, 1080);

// Photos with enough detail that they decode like real ones (not a flat colour).
QImage makePhoto(int index)
{
    QImage image(kPhotoSize, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, kPhotoSize.width(), kPhotoSize.height());
    gradient.setColorAt(0, QColor::fromHsv((index * 37) % 360, 120, 230));
    gradient.setColorAt(1, QColor::fromHsv((index * 53 + 120) % 360, 200, 90));
    painter.fillRect(image.rect(), gradient);
    painter.setPen(QPen(Qt::black, 3));
    for (int y = 40; y < kPhotoSize.height(); y += 36)
        painter.drawLine(80 + (index + y) % 97, y, kPhotoSize.width() - 80 - (index * y) % 211, y + (y % 7));
    painter.setFont(QFont(QStringLiteral("Sans"), 48));
    painter.drawText(image.rect(), Qt::AlignCenter, QStringLiteral("Page %1").arg(index));
    return image;
}

QString photoFolder()
{
    const QString folder = QStringLiteral(RZ_BENCH_DATA_DIR "/materials-5000");
    if (QFile::exists(folder + QStringLiteral("/.complete")))
        return folder;
    std::printf("Making %d photos in %s (once)...\n", kPhotoCount, qPrintable(folder));
    std::fflush(stdout);
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    std::vector<int> indices(kPhotoCount);
    std::iota(indices.begin(), indices.end(), 0);
    QtConcurrent::blockingMap(indices, [&folder](int index) {
        QImageWriter writer(QStringLiteral("%1/photo_%2.jpg").arg(folder).arg(index, 5, 10, QLatin1Char('0')), "JPEG");
        writer.setQuality(85);
        writer.write(makePhoto(index));
    });
    QFile done(folder + QStringLiteral("/.complete"));
    done.open(QIODevice::WriteOnly);
    return folder;
}

void clearCache()
{
    QDir(AppPaths::thumbnailCachePath()).removeRecursively();
}

qint64 residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

qint64 timed(const std::function<void()>& work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return timer.elapsed();
}

// A cold scan on `threads` decoding threads; while it runs, a preview start of the virtual
// camera and a 1080p photo save on the global pool, as the application runs them.
void coldScan(const QString& folder, int threads, CameraService& camera)
{
    clearCache();
    QThreadPool pool;
    pool.setMaxThreadCount(threads);
    QElapsedTimer scanTimer;
    scanTimer.start();
    QFuture<QList<ImageListViewModel::FileEntry>> scan = QtConcurrent::run(&pool, [&] {
        return ImageListViewModel::scanDirectoryEntries(QStringList{folder}, &pool, nullptr);
    });

    QThread::msleep(500);
    bool previewStarted = false;
    const qint64 previewMs = timed([&] {
        previewStarted = QtConcurrent::run([&] { return camera.openDevice(0) && camera.startPreview(1920, 1080); }).result();
    });
    const QImage frame = makePhoto(1);
    const QString photoPath = QDir::temp().filePath(QStringLiteral("bench_materials_photo.jpg"));
    const qint64 saveMs = timed([&] {
        QtConcurrent::run([&] {
            QImageWriter writer(photoPath, "JPEG");
            writer.setQuality(95);
            return writer.write(frame);
        }).waitForFinished();
    });
    const bool stillScanning = !scan.isFinished();
    const qsizetype count = scan.result().size();
    const qint64 scanMs = scanTimer.elapsed();
    camera.stopPreview();
    camera.closeDevice();
    QFile::remove(photoPath);
    std::printf("cold scan, %d threads: %lld ms for %lld files; during it a preview start took %lld ms%s and a "
                "1080p photo save %lld ms%s\n",
                threads, scanMs, qlonglong(count), previewMs, previewStarted ? "" : " (FAILED)", saveMs,
                stillScanning ? "" : " (scan ended first)");
}

} // namespace

int main(int argc, char** argv)
{
    rztest::TestEnv env; // the thumbnail cache lives in a temporary data folder
    qputenv("QXSDK_VIRTUAL_CAMERA", "1");
    QApplication app(argc, argv);
    const QString folder = photoFolder();
    CameraService camera;
    camera.getDeviceList();

    for (int threads : {8, 2})
        coldScan(folder, threads, camera);

    // Warm: every thumbnail is cached.
    std::vector<qint64> warm;
    QList<ImageListViewModel::FileEntry> entries;
    QThreadPool pool;
    for (int i = 0; i < 5; ++i)
        warm.push_back(timed([&] { entries = ImageListViewModel::scanDirectoryEntries(QStringList{folder}, &pool, nullptr); }));
    std::sort(warm.begin(), warm.end());
    std::printf("warm rescan: median %lld ms (min %lld, max %lld)\n", warm[2], warm.front(), warm.back());

    // Making the entries (beside the scan), applying them on the GUI thread, and what the list
    // holds afterwards.
    ImageListViewModel list;
    const qint64 before = residentKiB();
    std::vector<qint64> make, apply;
    for (int i = 0; i < 5; ++i) {
        QList<ImageListItem> items;
        make.push_back(timed([&] { items = ImageListViewModel::itemsFromFileEntries(entries); }));
        apply.push_back(timed([&] { list.replaceItems(std::move(items)); }));
    }
    std::sort(make.begin(), make.end());
    std::sort(apply.begin(), apply.end());
    std::printf("entries made beside the scan: median %lld ms (max %lld)\n", make[2], make.back());
    const qint64 after = residentKiB();
    const qint64 readMs = timed([&] { list.recentMaterials(6); });
    qint64 thumbnailBytes = 0;
    const qint64 readAllMs = timed([&] {
        for (int i = 0; i < list.count(); ++i)
            thumbnailBytes += list.imageAt(i).thumbnail.sizeInBytes();
    });
    const qint64 afterReads = residentKiB();
    std::printf("apply %lld entries on the GUI thread: median %lld ms (max %lld); resident memory %+lld KiB after applying; "
                "recentMaterials(6) with thumbnails %lld ms; every entry read once: %lld ms, %lld KiB of thumbnails "
                "handed out, resident memory afterwards %+lld KiB\n",
                qlonglong(list.count()), apply[2], apply.back(), after - before, readMs, readAllMs,
                thumbnailBytes / 1024, afterReads - before);

    // The manager destroyed while its first (cold) scan runs.
    clearCache();
    {
        SystemPermissionService permissions;
        ConfigService config;
        config.setModuleConfig(QStringLiteral("Whiteboard"), QJsonObject{{QStringLiteral("save_path"), folder}});
        ModuleManager::initialize(&camera, &config, &permissions);
        QThread::msleep(1000);
        const qint64 destroyMs = timed([] {
            ModuleManager::destroy();
            QThreadPool::globalInstance()->waitForDone();
        });
        const qsizetype cached = QDir(AppPaths::thumbnailCachePath()).entryList(QDir::Files).size();
        std::printf("destroying the manager 1 s into a cold scan: %lld ms (global pool included); %lld of %d "
                    "thumbnails had been written\n",
                    destroyMs, qlonglong(cached), kPhotoCount);
    }
    return 0;
}
