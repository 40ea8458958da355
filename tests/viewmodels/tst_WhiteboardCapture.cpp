// Photos and document scans of the whiteboard workflow: the file that lands in the capture
// folder, the materials-list entry, and the refusals and failures on the way.

#include "RzSmallDisk.h"
#include "RzTestEnv.h"
#include "RzWait.h"
#include "WhiteboardCameraTest.h"
#include "WhiteboardTestRig.h"

#include "services/DocumentProcessingService.h"
#include "utils/CheckedFileSave.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QImageReader>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThreadPool>


using wbtest::Workflow;

namespace {

// Gives an empty array when the file cannot be opened and fewer bytes when it is shorter, so a
// missing or cut file fails the comparison with the expected header.
QByteArray headOf(const QString& path, int bytes)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.read(bytes) : QByteArray();
}

// Waits for `count` completed saves or errors and returns the saved paths.
QStringList waitForPhotos(QSignalSpy& completed, QSignalSpy& errors, int count)
{
    // Errors count too, so a failed save ends the wait at once instead of running into the
    // timeout. Callers must check the number of paths, as it can be below count.
    rztest::waitUntil([&] { return completed.count() + errors.count() >= count; });
    QStringList paths;
    for (const QList<QVariant>& args : completed)
        paths << args.at(0).toString();
    return paths;
}

// A folder path below a plain file: no one can create or write it.
QString blockedFolder(const QTemporaryDir& parent)
{
    // Opening for writing creates the file, which stays on disk after the QFile closes. A regular
    // file in the middle of a path makes creating the folder fail whatever the user's permissions
    // are.
    QFile blocker(parent.filePath("blocker"));
    blocker.open(QIODevice::WriteOnly);
    return parent.filePath("blocker/photos");
}

// Used after all saves have ended, when an entry still marked as loading would be a placeholder
// that nobody finished or removed.
bool hasLoadingEntry(const ImageListViewModel& list)
{
    for (int i = 0; i < list.count(); ++i) {
        if (list.imageAt(i).loading)
            return true;
    }
    return false;
}

// A "kB" field of /proc/self/status ("VmRSS:", "VmHWM:"), or -1.
qint64 statusKb(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    // Files under /proc report a size of 0, so the text is read in one go instead of looping until
    // atEnd().
    for (const QByteArray& line : status.readAll().split('\n')) {
        // For "VmRSS:   51200 kB" the label is cut off, trimming leaves "51200 kB", and the part
        // before the space gives 51200.
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field))).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

// Starts a new peak (VmHWM) measurement; false when the kernel does not offer it.
bool resetPeakResident()
{
    // On Linux, writing 5 to clear_refs sets the peak resident size back to the current one.
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (!clear.open(QIODevice::WriteOnly) || clear.write("5") != 1)
        return false;
    // QFile buffers the write, so the kernel sees it for certain only after the close; the check
    // below has to come after it.
    clear.close();
    // After a real reset the peak is about equal to the current size. The 1024 kB allow for growth
    // between the two reads; an old, higher peak shows that the reset had no effect.
    return statusKb("VmHWM:") <= statusKb("VmRSS:") + 1024;
}

// A red annotation in the middle of a canvas the size of the frame.
void drawAnnotation(WhiteboardView& view, const QSize& frameSize)
{
    // With the scene rectangle at the origin and as large as the frame, scene coordinates equal
    // picture pixels, which the pixel checks rely on.
    view.scene()->setSceneRect(QRectF(QPointF(0, 0), frameSize));
    // For 640x480 this covers 300 to 340 across and 220 to 260 down, so pixel (320, 240) lies well
    // inside. Without a pen no outline widens the square.
    auto* item = view.scene()->addRect(QRectF(frameSize.width() / 2 - 20, frameSize.height() / 2 - 20, 40, 40),
                                       QPen(Qt::NoPen), QBrush(QColor(255, 0, 0)));
    item->setVisible(true);
    // Lets queued scene updates run before the caller captures.
    QCoreApplication::processEvents();
}

} // namespace

// All tests share one camera, while each builds its own workflow on that camera's model. A test
// pushes a frame, triggers a capture and waits on signal spies, because saving and detection
// finish later through the event loop. What a test leaves on the camera is seen by the next one,
// so init and cleanup run around every data row.
class TestWhiteboardCapture : public WhiteboardCameraTest
{
    Q_OBJECT

private:
    // For the document tests that expect no saved file; tests that count or inspect files use a
    // temporary folder of their own.
    QTemporaryDir m_folder;

    // The returned object holds the model, list, view and output service, so it must outlive the
    // references and pointers that a test takes from it.
    std::unique_ptr<Workflow> photoFlow(const QString& folder)
    {
        auto flow = std::make_unique<Workflow>(m_camera->model());
        flow->model->setSavePath(folder);
        flow->model->setCaptureSoundEnabled(false);
        return flow;
    }

private slots:
    // A failed check returns from the test function at once, so a test that froze the picture may
    // never reach its own unfreeze. Qt Test calls cleanup in that case too.
    void cleanup() { m_camera->model()->resumeFrames(); }
    // A failure here makes Qt Test skip the test body, so the tests can rely on a preview being
    // present.
    void init() { QVERIFY(m_camera->ensurePreview()); }

    // ---- photos -------------------------------------------------------------------------

    void photoFormats_data()
    {
        QTest::addColumn<int>("formatIndex");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QByteArray>("magic");
        QTest::newRow("BMP") << 0 << "bmp" << QByteArray("BM");
        QTest::newRow("PNG") << 1 << "png" << QByteArray("\x89PNG", 4);
        QTest::newRow("JPG") << 2 << "jpg" << QByteArray("\xFF\xD8\xFF", 3);
        // The explicit length keeps the trailing zero byte in the comparison; without it the array
        // would end after the asterisk.
        QTest::newRow("TIF") << 3 << "tif" << QByteArray("II*\0", 4);
        // An index outside 0 to 3 must still give a usable format.
        QTest::newRow("stored 7 is JPG") << 7 << "jpg" << QByteArray("\xFF\xD8\xFF", 3);
    }
    void photoFormats()
    {
        QFETCH(int, formatIndex);
        QFETCH(QString, suffix);
        QFETCH(QByteArray, magic);
        QTemporaryDir folder;
        auto flow = photoFlow(folder.path());
        flow->model->setOutputFormatIndex(formatIndex);
        QSignalSpy completed(flow->model.get(), &WhiteboardViewModel::captureCompleted);
        QSignalSpy errors(flow->model.get(), &WhiteboardViewModel::errorOccurred);
        flow->model->captureScreen();
        const QStringList paths = waitForPhotos(completed, errors, 1);
        QCOMPARE(errors.count(), 0);
        QCOMPARE(paths.size(), 1);
        QCOMPARE(QFileInfo(paths[0]).suffix(), suffix);
        // The suffix alone could name one format while the content is another, so the first bytes
        // are compared as well.
        QCOMPARE(headOf(paths[0], magic.size()), magic);
        QCOMPARE(QFileInfo(paths[0]).absolutePath(), QFileInfo(folder.path()).absoluteFilePath());
        QCOMPARE(flow->list.count(), 1);
        QCOMPARE(flow->list.imageAt(0).filePath, paths[0]);
        QVERIFY(!flow->list.imageAt(0).loading);
        // The list keeps the thumbnail; the photo itself is read from its file when needed.
        QVERIFY(flow->list.imageAt(0).image.isNull());
        QVERIFY(!flow->list.imageAt(0).thumbnail.isNull());
        // The entry holds no full image at this point, so a size equal to the camera frame shows
        // that the picture was read from the file and not taken from the thumbnail.
        QCOMPARE(ImageListViewModel::picture(flow->list.imageAt(0)).size(), m_camera->model()->currentFrame().size());
    }

    void namingRules_data()
    {
        QTest::addColumn<int>("namingIndex");
        QTest::addColumn<QString>("pattern");
        QTest::newRow("serial") << 0 << "^IMG_00[12]\\.jpg$";
        // The optional number at the end covers a second photo within the same second, which would
        // otherwise get the same name.
        QTest::newRow("date and time") << 1 << "^IMG_\\d{8}_\\d{6}(_\\d+)?\\.jpg$";
        // The prefix alone fits only one file, so the second photo needs a number.
        QTest::newRow("prefix only") << 2 << "^IMG(_\\d+)?\\.jpg$";
    }
    // Two photos at once get two files, the serials 1 and 2 before either file exists.
    void namingRules()
    {
        QFETCH(int, namingIndex);
        QFETCH(QString, pattern);
        QTemporaryDir folder;
        auto flow = photoFlow(folder.path());
        flow->model->setNamingMethodIndex(namingIndex);
        flow->model->setSavePath(folder.path());
        QSignalSpy completed(flow->model.get(), &WhiteboardViewModel::captureCompleted);
        QSignalSpy errors(flow->model.get(), &WhiteboardViewModel::errorOccurred);
        // No events are processed between the two presses, so the second name has to be chosen
        // before the first save has been reported.
        flow->model->captureScreen();
        flow->model->captureScreen();
        const QStringList paths = waitForPhotos(completed, errors, 2);
        QCOMPARE(errors.count(), 0);
        QCOMPARE(paths.size(), 2);
        QVERIFY(paths[0] != paths[1]);
        for (const QString& path : paths)
            QVERIFY2(QRegularExpression(pattern).match(QFileInfo(path).fileName()).hasMatch(), qPrintable(path));
        // The two saves may be reported in either order, so the names are sorted before the
        // comparison.
        if (namingIndex == 0) {
            QStringList names{QFileInfo(paths[0]).fileName(), QFileInfo(paths[1]).fileName()};
            names.sort();
            QCOMPARE(names, (QStringList{"IMG_001.jpg", "IMG_002.jpg"}));
        }
        // Counts what is really on disk: an overwritten photo would give fewer than two files, a
        // leftover more.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files).size(), 2);
    }

    void tenDateTimePhotosGiveTenFiles()
    {
        QTemporaryDir folder;
        auto flow = photoFlow(folder.path());
        flow->model->setNamingMethodIndex(1);
        QSignalSpy completed(flow->model.get(), &WhiteboardViewModel::captureCompleted);
        QSignalSpy errors(flow->model.get(), &WhiteboardViewModel::errorOccurred);
        // Ten presses in a tight loop fall mostly within one second, so the time stamp alone
        // cannot keep the names apart.
        for (int i = 0; i < 10; ++i)
            flow->model->captureScreen();
        const QStringList paths = waitForPhotos(completed, errors, 10);
        QCOMPARE(errors.count(), 0);
        // The set drops repeated paths, so ten remain only if every photo got its own name.
        QCOMPARE(QSet<QString>(paths.cbegin(), paths.cend()).size(), 10);
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files).size(), 10);
        QCOMPARE(flow->list.count(), 10);
        QVERIFY(!hasLoadingEntry(flow->list));
    }

    void emptyFolderUsesTheServiceDefault()
    {
        QTemporaryDir folder;
        auto flow = photoFlow(QString());
        flow->model->setSavePath(QString());
        // The default is set after the model received its empty path, so it has to take effect for
        // a model that is already configured.
        flow->output.setDefaultSavePath(folder.path());
        QSignalSpy completed(flow->model.get(), &WhiteboardViewModel::captureCompleted);
        QSignalSpy errors(flow->model.get(), &WhiteboardViewModel::errorOccurred);
        flow->model->captureScreen();
        const QStringList paths = waitForPhotos(completed, errors, 1);
        QCOMPARE(paths.size(), 1);
        QCOMPARE(QFileInfo(paths[0]).absolutePath(), QFileInfo(folder.path()).absoluteFilePath());
    }

    void photoSignalsAndFrozenFrame()
    {
        QTemporaryDir folder;
        auto flow = photoFlow(folder.path());
        // PNG is lossless, so the saved pixels can be compared exactly.
        flow->model->setOutputFormatIndex(1);
        m_camera->push(wbtest::testFrame(QSize(640, 480), qRgb(250, 250, 250)));
        // The light frame is frozen before the blue one arrives, so a photo showing blue would
        // come from the live camera instead of the picture on screen.
        flow->model->toggleFreeze();
        m_camera->push(wbtest::testFrame(QSize(640, 480), qRgb(0, 0, 250)));
        // Attached after the freeze, so that only signals caused by the capture are logged.
        wbtest::SignalLog log(flow->model.get());
        QSignalSpy completed(flow->model.get(), &WhiteboardViewModel::captureCompleted);
        QSignalSpy errors(flow->model.get(), &WhiteboardViewModel::errorOccurred);
        flow->model->captureScreen();
        const QStringList paths = waitForPhotos(completed, errors, 1);
        QCOMPARE(paths.size(), 1);
        // Listeners of captureRequested can count on captureCompleted having been sent before it.
        QCOMPARE(log.names, (QStringList{"captureCompleted", "captureRequested"}));
        const QPoint paper = wbtest::paperPoint();
        QCOMPARE(QImage(paths[0]).pixel(paper), qRgb(250, 250, 250));
        // Taking a photo must not end the freeze, and the camera model must still show the frozen
        // picture.
        QVERIFY(flow->model->isFrozen());
        QCOMPARE(m_camera->model()->currentFrame().pixel(paper), qRgb(250, 250, 250));
        flow->model->toggleFreeze();
    }

    void annotationsAndEffects_data()
    {
        QTest::addColumn<bool>("include");
        QTest::addColumn<int>("effect");
        QTest::newRow("binary with annotations") << true << 2;
        QTest::newRow("annotations excluded") << false << 0;
    }
    // The effect changes the camera picture; annotations keep their colours.
    void annotationsAndEffects()
    {
        QFETCH(bool, include);
        QFETCH(int, effect);
        QTemporaryDir folder;
        auto flow = photoFlow(folder.path());
        flow->model->setOutputFormatIndex(1);
        flow->model->setOutputEffectIndex(effect);
        flow->model->setIncludeAnnotations(include);
        const QSize size(640, 480);
        const QImage frame = wbtest::testFrame(size, qRgb(180, 200, 90));
        m_camera->push(frame);
        drawAnnotation(*flow->view, size);
        // Makes sure the canvas really has an annotation; otherwise the row that excludes
        // annotations would pass with nothing drawn.
        QVERIFY(!flow->view->exportAnnotationsOnly().isNull());

        QSignalSpy completed(flow->model.get(), &WhiteboardViewModel::captureCompleted);
        QSignalSpy errors(flow->model.get(), &WhiteboardViewModel::errorOccurred);
        // The annotations have to be taken at the press, since the canvas changes on the next line
        // while the save may still be running.
        flow->model->captureScreen();
        // A stroke drawn while the photo is being saved is not in it.
        flow->view->scene()->addRect(QRectF(20, 20, 40, 40), QPen(Qt::NoPen), QBrush(QColor(0, 0, 255)));
        QCoreApplication::processEvents();
        // Proves that the blue stroke is on the live canvas, so its absence from the saved file
        // below means something.
        QCOMPARE(QColor(flow->view->exportAnnotationsOnly().pixel(40, 40)), QColor(0, 0, 255));
        const QStringList paths = waitForPhotos(completed, errors, 1);
        QCOMPARE(paths.size(), 1);
        // Gives both rows the same opaque 32-bit format, so that pixel() can be compared directly
        // with qRgb values.
        const QImage saved = QImage(paths[0]).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(saved.size(), size);
        QVERIFY(saved.pixel(40, 40) != qRgb(0, 0, 255));
        const QRgb centre = saved.pixel(320, 240);
        const QRgb paper = saved.pixel(wbtest::paperPoint(size));
        if (include) {
            // Pure red survives only if the effect runs on the camera picture before the
            // annotations are added; run on the merged picture, it would turn the square black or
            // white.
            QCOMPARE(centre, qRgb(255, 0, 0));
            QVERIFY(qRed(paper) == qGreen(paper) && qGreen(paper) == qBlue(paper)); // black and white
            QVERIFY(qRed(paper) == 0 || qRed(paper) == 255);
        } else {
            // With effect 0 and no annotations the photo must match the pushed frame exactly, also
            // where the red square lies on the canvas.
            QCOMPARE(centre, frame.pixel(320, 240));
            QCOMPARE(paper, frame.pixel(wbtest::paperPoint(size)));
        }
    }

    // Sixty quick presses at 4K, each on a picture of its own: only a few saves hold a full
    // picture at once, so memory stays bounded, and every press ends in a photo or a refusal.
    void burstOfPhotosAt4kKeepsMemoryBounded()
    {
        constexpr int kPresses = 60;
        // At four bytes per pixel a 3840x2160 frame takes about 32 MB, so sixty would need about
        // 1900 MB. The limit leaves room for fewer than eight.
        constexpr qint64 kLimitMb = 250;
        const QSize size(3840, 2160);
        QTemporaryDir folder;
        auto flow = photoFlow(folder.path());
        QSignalSpy completed(flow->model.get(), &WhiteboardViewModel::captureCompleted);
        QSignalSpy errors(flow->model.get(), &WhiteboardViewModel::errorOccurred);
        QSignalSpy warnings(flow->model.get(), &WhiteboardViewModel::warningOccurred);
        const QImage scene = wbtest::testFrame(size);
        // Shown before the baseline is measured, so the cost of the first 4K picture is not
        // counted as growth.
        m_camera->push(scene);
        QCoreApplication::processEvents();

        const qint64 startKb = statusKb("VmRSS:");
        const bool peakKnown = resetPeakResident();
        qint64 peakKb = startKb;
        for (int i = 0; i < kPresses; ++i) {
            QImage frame = scene.copy(); // a buffer of its own, as each camera frame has
            // A different pixel for each press, such as (0, 255, 0) for the first and (1, 254, 0)
            // for the second, keeps the frames distinct in content too.
            frame.setPixel(i, 0, qRgb(i, 255 - i, 0));
            m_camera->push(frame);
            flow->model->captureScreen();
            QCoreApplication::processEvents();
            // Sampling the current size gives an estimate even where the kernel cannot reset the
            // peak.
            peakKb = std::max(peakKb, statusKb("VmRSS:"));
        }
        // Every press must end in a photo, an error or a refusal, and no save may be pending; only
        // then are the file and list counts below final.
        QVERIFY(rztest::waitUntil(
            [&] {
                peakKb = std::max(peakKb, statusKb("VmRSS:"));
                return completed.count() + errors.count() + warnings.count() >= kPresses
                    && !flow->model->hasPendingSaves();
            },
            180000));
        // The kernel's peak also catches spikes between samples. Without a successful reset it
        // could still hold the peak of an earlier test, so it is left out then.
        if (peakKnown)
            peakKb = std::max(peakKb, statusKb("VmHWM:"));
        const qint64 growthMb = (peakKb - startKb) / 1024;
        qInfo("%d presses at 4K: %lld photos, %lld refused; memory peaked %lld MB above the start", kPresses,
              qint64(completed.count()), qint64(warnings.count()), growthMb);
        QVERIFY2(growthMb < kLimitMb, qPrintable(QStringLiteral("memory grew by %1 MB").arg(growthMb)));

        // Reaching the limit is a refusal and is reported as a warning, never as an error.
        QCOMPARE(errors.count(), 0);
        QCOMPARE(completed.count() + warnings.count(), kPresses);
        // Refusing nearly every press would also keep memory low, so at least as many photos as
        // may be saved at once must come through.
        QVERIFY(completed.count() >= WhiteboardViewModel::kMaxPhotoSavesInFlight);
        for (const QList<QVariant>& args : std::as_const(warnings))
            QCOMPARE(args.at(0).toString(), QStringLiteral("照片正在保存，请稍后再拍"));
        // Files and list entries both match the completed photos, so a refused press leaves
        // neither behind.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files).size(), completed.count());
        QCOMPARE(flow->list.count(), completed.count());
        QVERIFY(!hasLoadingEntry(flow->list));
        // Reads the size through the image reader, without decoding another full 4K picture.
        QCOMPARE(QImageReader(completed.last().at(0).toString()).size(), size);
    }

    void refusalsLeaveNothingBehind()
    {
        // A model that was never given a camera must answer a press with a message.
        WhiteboardViewModel bare;
        QSignalSpy bareErrors(&bare, &WhiteboardViewModel::errorOccurred);
        bare.captureScreen();
        QCOMPARE(bare.errorMessage(), QStringLiteral("设备未初始化"));

        // The camera is present here, so the refusal comes from the missing view; no loading entry
        // may have been added before that check.
        Workflow noCanvas(m_camera->model(), false);
        noCanvas.model->captureScreen();
        QCOMPARE(noCanvas.model->errorMessage(), QStringLiteral("视图未初始化"));
        QCOMPARE(noCanvas.list.count(), 0);
    }

    // A folder that cannot be made (a file stands in its path): the entry goes, the error
    // comes, and nothing is announced.
    void unwritableFolderRemovesTheEntry()
    {
        QTemporaryDir parent;
        const QString locked = blockedFolder(parent);
        auto flow = photoFlow(locked);
        QSignalSpy completed(flow->model.get(), &WhiteboardViewModel::captureCompleted);
        QSignalSpy errors(flow->model.get(), &WhiteboardViewModel::errorOccurred);
        flow->model->captureScreen();
        // No events have run since the press, so the entry must be added within captureScreen
        // itself.
        QCOMPARE(flow->list.count(), 1); // the loading entry shows at once
        QVERIFY(flow->list.imageAt(0).loading);
        QVERIFY(rztest::waitForCount(errors));
        // The message names the folder, so the user can see which path failed.
        QCOMPARE(errors.at(0).at(0).toString(), QStringLiteral("保存图像失败：无法创建目录: %1").arg(locked));
        QCOMPARE(completed.count(), 0);
        QCOMPARE(flow->list.count(), 0);
    }

    // A failing save removes only its own entry, even when an entry before it went away
    // while the saves ran; the other save finishes its own entry.
    void failedSaveTouchesOnlyItsOwnEntry()
    {
        QTemporaryDir parent;
        const QString locked = blockedFolder(parent);
        auto flow = photoFlow(locked);
        flow->list.addImage(wbtest::testFrame(QSize(64, 48)));          // an older material
        QSignalSpy completed(flow->model.get(), &WhiteboardViewModel::captureCompleted);
        QSignalSpy errors(flow->model.get(), &WhiteboardViewModel::errorOccurred);
        flow->model->captureScreen();                                    // fails
        // The first save must keep the folder that was set when it was pressed; if it read the
        // path later, both saves would succeed.
        flow->model->setSavePath(parent.path());
        flow->model->captureScreen();                                    // succeeds
        // The rows were 0 older, 1 failing, 2 succeeding; now the failing one is 0 and the
        // succeeding one 1. A save that remembered its row number would remove the wrong entry, so
        // entries must be found by something that does not shift.
        flow->list.removeAt(0);                                          // rows move up
        waitForPhotos(completed, errors, 2);
        QCOMPARE(errors.count(), 1);
        QCOMPARE(completed.count(), 1);
        QCOMPARE(flow->list.count(), 1);
        QCOMPARE(flow->list.imageAt(0).filePath, completed.at(0).at(0).toString());
        QVERIFY(!flow->list.imageAt(0).loading);
    }

    // A photo or a scan on a full capture folder is never announced saved: its entry goes, no
    // file (whole or cut short) is left, and the message says why.
    void fullDiskSaysWhy_data()
    {
        QTest::addColumn<bool>("scan");
        QTest::addColumn<bool>("tmpfs");
        QTest::addColumn<int>("room"); // bytes left on the small disk
        QTest::newRow("photo, small disk, no room") << false << true << 0;
        QTest::newRow("photo, small disk, room for a part") << false << true << 64 * 1024;
        // Replaces the write function instead of mounting a disk, so the case is also covered
        // where the small disk is not available.
        QTest::newRow("photo, write seam") << false << false << 0;
        QTest::newRow("scan, small disk, room for a part") << true << true << 32 * 1024;
    }
    void fullDiskSaysWhy()
    {
        QFETCH(bool, scan);
        QFETCH(bool, tmpfs);
        QFETCH(int, room);
        QTemporaryDir folder;
        // Declared after the folder and before the workflow, so it is destroyed while the folder
        // still exists and after the workflow has gone.
        std::unique_ptr<rztest::SmallDisk> disk;
        if (tmpfs) {
            disk = std::make_unique<rztest::SmallDisk>(folder.path(), 1024 * 1024);
            // Where the disk cannot be mounted the row is skipped with the reason.
            if (!disk->mounted())
                QSKIP(qPrintable(disk->why()));
            QVERIFY(disk->fillLeaving(room));
        }
        auto flow = photoFlow(folder.path());
        WhiteboardViewModel& model = *flow->model;
        model.setOutputFormatIndex(0); // BMP: far larger than the room left
        if (scan) {
            m_camera->push(wbtest::testFrame(QSize(1280, 720)));
            model.setCaptureMode(CaptureMode::Document);
            // A scan needs corners, and automatic detection delivers them later, so the press has
            // to wait for them.
            QVERIFY(rztest::waitUntil([&] { return model.canScanDocument(); }));
        }
        QSignalSpy photos(&model, &WhiteboardViewModel::captureCompleted);
        QSignalSpy documents(&model, &WhiteboardViewModel::documentCompleted);
        QSignalSpy errors(&model, &WhiteboardViewModel::errorOccurred);
        if (!tmpfs) {
            CheckedFileSave::setWriteFunctionForTesting(&rztest::diskFullWrite);
        }
        // Has to be registered before the capture. Qt Test also fails the test if the announced
        // message never comes, so this checks that the system's reason reaches the log.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Could not save image .* No space left on device$"));
        model.captureScreen();
        // Success signals count as well, so a photo wrongly announced as saved ends the wait and
        // fails the checks below.
        QVERIFY(rztest::waitUntil([&] { return photos.count() + documents.count() + errors.count() > 0; }));
        // The replacement is static and would affect later tests. It is removed before the
        // comparisons, since a failed one returns from the function.
        CheckedFileSave::setWriteFunctionForTesting(nullptr);
        if (scan)
            model.setCaptureMode(CaptureMode::Photo);
        QCOMPARE(photos.count() + documents.count(), 0);
        QCOMPARE(errors.count(), 1);
        QCOMPARE(errors.at(0).at(0).toString(), QStringLiteral("保存图像失败：磁盘已满"));
        QCOMPARE(flow->list.count(), 0);
        // Hidden files are listed too, so a temporary file with a leading dot would be noticed.
        // The filler that takes up the small disk is not part of the result.
        QStringList left = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden);
        left.removeAll("filler");
        QCOMPARE(left, QStringList());
    }

    // ---- document scans -------------------------------------------------------------------

    void manualSelectionAndDraggedCorners()
    {
        auto flow = photoFlow(m_folder.path());
        WhiteboardViewModel& model = *flow->model;
        m_camera->push(wbtest::testFrame(QSize(1920, 1080)));
        model.setCaptureMode(CaptureMode::Document);
        model.setDocumentSelectionMode(DocumentSelectionMode::Manual);
        // Manual mode offers a default quad for the frame size at once, so a scan is possible
        // without waiting for detection.
        QCOMPARE(model.documentCorners(), WhiteboardViewModel::defaultManualQuad(QSize(1920, 1080)));
        QVERIFY(model.canScanDocument());

        // Corners run clockwise as seen on screen, from top left over top right and bottom right
        // to bottom left, with y growing downwards.
        const QPolygonF good({{100, 100}, {1800, 120}, {1700, 1000}, {150, 950}});
        QSignalSpy changes(&model, &WhiteboardViewModel::documentStateChanged);
        // Each entry breaks one rule only: a missing corner, y = 1200 in a frame 1080 high, or the
        // valid points in reverse order.
        const QList<QPolygonF> rejected{
            QPolygonF({{100, 100}, {1800, 120}, {1700, 1000}}),                // three points
            QPolygonF({{100, 100}, {1800, 120}, {1700, 1200}, {150, 950}}),    // outside the frame
            QPolygonF({{100, 100}, {150, 950}, {1700, 1000}, {1800, 120}}),    // counter-clockwise
        };
        for (const QPolygonF& corners : rejected)
            model.setDocumentCorners(corners);
        // The spy covers all three attempts, so a rejected quad must not announce a change either.
        QCOMPARE(changes.count(), 0);
        model.setDocumentCorners(good);
        QCOMPARE(changes.count(), 1);
        QCOMPARE(model.documentCorners(), good);

        model.setDocumentSelectionMode(DocumentSelectionMode::Auto);
        model.setDocumentCorners(good); // ignored in automatic mode
        // Going back to automatic mode gives up the manual corners, and setting them again has no
        // effect.
        QVERIFY(model.documentCorners() != good);
        model.setCaptureMode(CaptureMode::Photo);
    }

    void detectionFindsThePageAndScanSaves()
    {
        QTemporaryDir folder;
        auto flow = photoFlow(folder.path());
        WhiteboardViewModel& model = *flow->model;
        m_camera->push(wbtest::testFrame(QSize(1280, 720)));
        model.setCaptureMode(CaptureMode::Document);
        QVERIFY(rztest::waitUntil([&] { return model.canScanDocument(); }));

        // Created after detection has finished, which keeps the signals of the first detection out
        // of the log.
        wbtest::SignalLog log(&model);
        QSignalSpy errors(&model, &WhiteboardViewModel::errorOccurred);
        QSignalSpy completed(&model, &WhiteboardViewModel::documentCompleted);
        model.captureScreen(); // scans in document mode
        QVERIFY(model.isScanning());
        // Called before any events run, so the first scan is still active. The counts below show
        // that this call adds neither a page nor an error.
        model.scanDocument();  // a second scan waits for the first
        QVERIFY(rztest::waitUntil([&] { return completed.count() + errors.count() > 0; }));
        QCOMPARE(errors.count(), 0);
        QVERIFY(!model.isScanning());
        QCOMPARE(completed.count(), 1);
        // Only the last three names are compared, as other signals may come before them. The state
        // change comes first, so a listener of documentCompleted already finds the scan finished.
        QCOMPARE(log.names.mid(log.names.size() - 3), (QStringList{"document", "documentCompleted", "captureRequested"}));
        const QImage page(completed.at(0).at(0).toString());
        QVERIFY(!page.isNull());
        // The frame is 1280 wide, so an uncropped picture would fail the upper bound and a small
        // fragment the lower one.
        QVERIFY(page.width() > 500 && page.width() < 1000); // the page, not the desk
        QCOMPARE(flow->list.count(), 1);
        model.setCaptureMode(CaptureMode::Photo);
    }

    // Automatic corners are found again on the scanned frame: a frame without a page fails.
    void autoScanOfAPictureWithoutPageFails()
    {
        auto flow = photoFlow(m_folder.path());
        WhiteboardViewModel& model = *flow->model;
        m_camera->push(wbtest::testFrame(QSize(1280, 720)));
        model.setCaptureMode(CaptureMode::Document);
        QVERIFY(rztest::waitUntil([&] { return model.canScanDocument(); }));
        QImage blank(1280, 720, QImage::Format_RGB32);
        blank.fill(qRgb(40, 60, 90));
        setImageFrameRotation(blank, 0);
        // The corners were found on the previous frame. Using them here would cut out a piece of
        // plain background and save it as a document.
        m_camera->push(blank);
        QSignalSpy errors(&model, &WhiteboardViewModel::errorOccurred);
        model.scanDocument();
        QVERIFY(rztest::waitForCount(errors));
        QCOMPARE(errors.at(0).at(0).toString(), QStringLiteral("未能裁剪文档，请调整文档位置或改用手动选择"));
        QVERIFY(!model.isScanning());
        // The failed scan must take its loading entry with it.
        QCOMPARE(flow->list.count(), 0);
        model.setCaptureMode(CaptureMode::Photo);
    }

    // A detection that started before the selection moved on is dropped, even when it
    // arrives in automatic mode again.
    void staleDetectionIsDropped()
    {
        auto flow = photoFlow(m_folder.path());
        WhiteboardViewModel& model = *flow->model;
        m_camera->push(wbtest::testFrame(QSize(1280, 720)));
        model.setCaptureMode(CaptureMode::Document); // detection of the page in flight
        // Leaving automatic mode and coming back ends in the same mode as before, so a check of
        // the mode alone would accept the old result.
        model.setDocumentSelectionMode(DocumentSelectionMode::Manual);
        model.setDocumentSelectionMode(DocumentSelectionMode::Auto);
        QImage blank(1280, 720, QImage::Format_RGB32);
        blank.fill(qRgb(40, 60, 90));
        setImageFrameRotation(blank, 0);
        m_camera->push(blank); // what any later detection sees: no page
        // Waits for the worker threads without running the event loop; the results reach the model
        // only when events are processed. The second round handles what the first one has queued.
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        // Corners found here could only come from the dropped detection, because the current frame
        // has no page.
        QVERIFY(model.documentCorners().isEmpty());
        QVERIFY(!model.canScanDocument());
        model.setCaptureMode(CaptureMode::Photo);
    }

    // A new picture size (a resolution change) makes a selection stale: the scan resets it
    // instead of cutting.
    void frameChangeResetsTheSelection()
    {
        auto flow = photoFlow(m_folder.path());
        WhiteboardViewModel& model = *flow->model;
        m_camera->push(wbtest::testFrame(QSize(1280, 720)));
        model.setCaptureMode(CaptureMode::Document);
        model.setDocumentSelectionMode(DocumentSelectionMode::Manual);
        // The selection is valid for 1280x720 now, so the refusal below comes from the size change
        // alone.
        QVERIFY(model.canScanDocument());
        m_camera->push(wbtest::testFrame(QSize(640, 480)));
        QSignalSpy errors(&model, &WhiteboardViewModel::errorOccurred);
        model.scanDocument();
        // The reset happens within the call: no scan starts, no error is reported, and the corners
        // are the default quad of the new size, ready for another press.
        QVERIFY(!model.isScanning());
        QCOMPARE(errors.count(), 0);
        QCOMPARE(model.documentCorners(), WhiteboardViewModel::defaultManualQuad(QSize(640, 480)));
        model.setCaptureMode(CaptureMode::Photo);
    }
};

// These tests use a graphics view and process events, so they need an application object, unlike
// tests of plain values.
RZ_TEST_WIDGETS_MAIN(TestWhiteboardCapture)
#include "tst_WhiteboardCapture.moc"
