// The whole workspace where no OpenGL widget can be shown: on the offscreen platform, and on an X
// server without GLX and EGL. The live picture is painted, follows zoom and pan with the canvas,
// and photos are taken as usual.

#include "app/Application.h"
#include "modules/ModuleManager.h"
#include "utils/AppPaths.h"
#include "viewmodels/modules/WhiteboardTypes.h"
#include "viewmodels/modules/WhiteboardViewModel.h"
#include "viewmodels/shared/SharedCameraViewModel.h"
#include "views/MainWindow.h"
#include "views/shared/SharedPreviewWidget.h"
#include "views/whiteboard/WhiteboardView.h"

#include "RzTestEnv.h"
#include "RzWait.h"

#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>
#include <QOpenGLWidget>
#include <QScreen>
#include <QtTest/QtTest>

namespace {

// Filled by recordWarnings and never emptied, so its size is the number of matching warnings since
// the handler was installed. Two tests rely on that running total.
QStringList g_warnings;

// Takes the place of the current handler without passing anything on: messages that do not match
// are dropped while it is installed.
void recordWarnings(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtWarningMsg && message.contains(QLatin1String("[SharedPreviewWidget]")))
        g_warnings.append(message);
}

// Lists the folder afresh on every call, so it can be polled while a save is under way. Subfolders
// are not searched.
int photoCount()
{
    return int(QDir(AppPaths::dataPath()).entryList({"*.jpg"}, QDir::Files).size());
}

// The mean difference between two equally sized pictures, per channel.
double meanDifference(const QImage& a, const QImage& b)
{
    // Both pictures are brought to one pixel format first, so a difference in storage does not
    // count as a difference in colour.
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    // 255 is the largest mean that two 8-bit pictures can give, so a mismatch in size reads as
    // "entirely different". Leaving here for a null picture also keeps the division below from
    // dividing by zero.
    if (x.size() != y.size() || x.isNull())
        return 255.0;
    double sum = 0;
    // One pixel in sixteen is enough for a mean and keeps the repeated polling quick.
    for (int row = 0; row < x.height(); row += 4) {
        for (int column = 0; column < x.width(); column += 4) {
            const QRgb p = x.pixel(column, row);
            const QRgb q = y.pixel(column, row);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    }
    // The divisor is three channels times the sampled rows and columns, both rounded up. A height
    // of 10 samples rows 0, 4 and 8, and (10 + 3) / 4 is 3.
    return sum / (3.0 * ((x.height() + 3) / 4) * ((x.width() + 3) / 4));
}

} // namespace

// The tests share one application window and run in the order they are declared, so each one
// inherits the zoom, capture mode and warnings left by those before it.
class TestWorkspaceWithoutOpenGl : public QObject
{
    Q_OBJECT

private:
    // Borrowed from Application in initTestCase and not deleted here. The helpers below need it
    // set.
    MainWindow* w = nullptr;
    QtMessageHandler m_previousHandler = nullptr;

    WhiteboardViewModel* vm() const { return w->whiteboardViewModel(); }
    SharedCameraViewModel* camera() const { return ModuleManager::instance()->sharedCameraViewModel(); }
    // Looks the widget up by object name and gives null if there is none, so callers check it
    // before use.
    SharedPreviewWidget* preview() const { return w->findChild<SharedPreviewWidget*>(QStringLiteral("previewWidget")); }

private slots:
    void initTestCase()
    {
        // Installed before the application starts, so that a warning logged while the window is
        // being built is recorded too.
        m_previousHandler = qInstallMessageHandler(recordWarnings);
        QVERIFY(Application::instance()->initialize());
        w = Application::instance()->mainWindow();
        QVERIFY(w);
        Application::instance()->showMainWindow();
        QVERIFY(QTest::qWaitForWindowExposed(w, rztest::kWaitMs));
    }
    void cleanupTestCase() { qInstallMessageHandler(m_previousHandler); }

    void thePreviewPaintsWithoutOpenGl()
    {
        SharedPreviewWidget* picture = preview();
        QVERIFY(picture);
        // The preview must neither be an OpenGL widget itself nor have one anywhere else in the
        // window.
        QVERIFY(!qobject_cast<QOpenGLWidget*>(picture));
        QVERIFY(!w->findChild<QOpenGLWidget*>());
        // Exactly one message: the fallback is reported, but not repeated for every frame.
        QCOMPARE(g_warnings.size(), 1);
        QVERIFY2(g_warnings.first().contains(QLatin1String("draws without OpenGL")), qPrintable(g_warnings.first()));

        // Frames arrive some time after the window is shown, so the pixel checks wait for the
        // first one.
        QVERIFY(rztest::waitUntil([&] {
            return vm() && vm()->previewAvailable() && !picture->currentFrame().isNull();
        }));
        // What the window shows where the preview lies.
        const QPoint origin = picture->mapTo(w, QPoint(0, 0));
        // Grabs from the screen rather than rendering the widget, so the result is what really
        // reached the window, with anything lying over the preview included.
        const auto onScreen = [&] {
            return w->screen()->grabWindow(w->winId(), origin.x(), origin.y(), picture->width(), picture->height())
                .toImage()
                .convertToFormat(QImage::Format_RGB32);
        };
        // The frame's pixels are there: points in the picture's upper left, away from the dock.
        QVERIFY(rztest::waitUntil([&] {
            const QImage shown = onScreen();
            const QImage frame = picture->currentFrame().convertToFormat(QImage::Format_RGB32);
            const QRectF image = picture->imageRect();
            int matching = 0;
            // The points are fractions of the picture, which need not fill the widget. With an
            // image rectangle of 800 x 450 at (0, 50), the fraction (0.2, 0.2) lands on widget
            // point (160, 140).
            for (const QPointF& at : {QPointF(0.2, 0.2), QPointF(0.3, 0.35), QPointF(0.15, 0.4)}) {
                const QPoint widgetPoint =
                    (image.topLeft() + QPointF(at.x() * image.width(), at.y() * image.height())).toPoint();
                // The same spot in the frame's own pixels, so that scaling and offset are undone
                // before the colours are compared.
                const QPointF framePoint = picture->widgetToImage(widgetPoint);
                // A point outside either picture is skipped and counts as no match; reading it
                // would be out of range.
                if (!shown.rect().contains(widgetPoint) || !frame.rect().contains(framePoint.toPoint()))
                    continue;
                const QRgb a = shown.pixel(widgetPoint);
                const QRgb b = frame.pixel(framePoint.toPoint());
                // The three channel differences are added up: 13 in each gives 39 and matches, 14
                // in each gives 42 and does not. This leaves room for smoothing when the frame is
                // scaled.
                if (std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b)) < 40)
                    ++matching;
            }
            // One of the three points may miss, for example on a sharp edge or where the scene has
            // just moved.
            return matching >= 2;
        }));
        // And it is live: the scene moves.
        const QImage first = onScreen();
        // A still picture gives exactly 0, so even a small moving part is enough. 0.05 is reached
        // when one sampled channel value in twenty changes by one step.
        QVERIFY(rztest::waitUntil([&] { return meanDifference(onScreen(), first) > 0.05; }));
    }

    // Zoom and pan move the picture and the canvas together.
    void zoomAndPanKeepTheCanvasOnThePicture()
    {
        SharedPreviewWidget* picture = preview();
        auto* canvas = w->findChild<WhiteboardView*>();
        QVERIFY(picture && canvas);
        QVERIFY(rztest::waitUntil([&] { return !picture->currentFrame().isNull(); }));
        // Zooming about the centre and then panning gives a transform with both scale and offset,
        // so a canvas that followed just one of them would fail the comparison.
        picture->zoomAt(QPointF(picture->width() / 2.0, picture->height() / 2.0), 2.0f);
        picture->panBy(QPointF(40, 30));
        QVERIFY(picture->zoom() > picture->minZoom());
        // The canvas may catch up a little later than the preview, hence the wait. The two
        // transforms have to be equal, not merely close.
        QVERIFY(rztest::waitUntil([&] { return canvas->transform() == picture->viewTransform(); }));
        // Checks the way back as well, and leaves the fitted view for the tests that follow.
        picture->fitToWindow();
        QVERIFY(rztest::waitUntil([&] { return canvas->transform() == picture->viewTransform(); }));
    }

    void spaceTakesAPhoto()
    {
        QVERIFY(rztest::waitUntil([&] { return vm()->previewAvailable() && !camera()->currentFrame().isNull(); }));
        // Counted beforehand because the folder may already hold photos.
        const int before = photoCount();
        // The events are sent straight to the window, so the test does not depend on which widget
        // has the keyboard focus.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier);
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier);
        QApplication::sendEvent(w, &release);
        // Waits for one more file than before; on failure the message lists what the folder holds.
        QVERIFY2(rztest::waitUntil([&] { return photoCount() == before + 1; }),
                 qPrintable(QDir(AppPaths::dataPath()).entryList(QDir::Files).join(' ')));
        // A file can be listed before it is completely written, so the photo is read back after
        // the pending saves are done.
        QVERIFY(rztest::waitUntil([&] { return !vm()->hasPendingSaves(); }));
        // Sorted by time with the newest first, so the first entry is the photo just taken.
        const QStringList photos = QDir(AppPaths::dataPath()).entryList({"*.jpg"}, QDir::Files, QDir::Time);
        QVERIFY(!QImage(AppPaths::dataPath() + "/" + photos.first()).isNull());
        // Still one warning for the whole run.
        QCOMPARE(g_warnings.size(), 1);
    }

    // A scan in document mode and a recording by keys, as with OpenGL.
    void aScanAndARecording()
    {
        QVERIFY(rztest::waitUntil([&] { return vm()->previewAvailable() && !camera()->currentFrame().isNull(); }));
        // The spy is connected before the scan starts, so the signal cannot be missed.
        QSignalSpy documents(vm(), &WhiteboardViewModel::documentCompleted);
        vm()->setCaptureMode(CaptureMode::Document);
        // Scanning may not be possible right after the mode change, so the test waits for it to be
        // allowed.
        QVERIFY(rztest::waitUntil([&] { return vm()->canScanDocument(); }));
        vm()->scanDocument();
        QVERIFY(rztest::waitForCount(documents));
        // The signal's first argument is the path of the result; loading it proves that the file
        // holds a readable picture.
        QVERIFY(!QImage(documents.at(0).at(0).toString()).isNull());

        QSignalSpy recordings(vm(), &WhiteboardViewModel::recordingCompleted);
        vm()->setCaptureMode(CaptureMode::Record);
        QVERIFY(rztest::waitUntil([&] { return vm()->captureMode() == CaptureMode::Record; }));
        QKeyEvent start(QEvent::KeyPress, Qt::Key_R, Qt::NoModifier);
        QApplication::sendEvent(w, &start);
        QVERIFY(rztest::waitUntil([&] { return vm()->isRecording(); }));
        // Lets the recording run until its duration has advanced before the second press of the
        // same key ends it.
        QVERIFY(rztest::waitUntil([&] { return vm()->recordingDuration() >= 1; }));
        QKeyEvent stop(QEvent::KeyPress, Qt::Key_R, Qt::NoModifier);
        QApplication::sendEvent(w, &stop);
        QVERIFY(rztest::waitForCount(recordings));
        QVERIFY(QFileInfo(recordings.at(0).at(0).toString()).size() > 0);
        // Puts the window back into photo mode after the recording.
        vm()->setCaptureMode(CaptureMode::Photo);
    }
};

RZ_TEST_MAIN_WITH(Application, TestWorkspaceWithoutOpenGl)
#include "tst_WorkspaceWithoutOpenGl.moc"
