// The real program on its own X server, driven like a user would: keys and mouse through
// xdotool, the picture read back from the screen, results checked in the files it writes.
// The virtual cameras are plugged and unplugged through their control FIFO.

#include "RzTestEnv.h"
#include "RzWait.h"
#include "WorkspaceAppFixture.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest/QtTest>

#include <memory>

namespace {

// The reference for penPixelsAlongStroke. The stroke test picks no colour itself, so this has to
// match what the pen draws by default.
const QColor kPen(0x19, 0xBD, 0xB5);

// Depth-first search: the object's own key wins over nested ones, then its children are searched
// in turn. Arrays are not entered. An empty result means not found, so a nested match holding an
// empty string is passed over and the search goes on.
QString findJsonString(const QJsonValue& value, const QString& key)
{
    if (value.isObject()) {
        const QJsonObject object = value.toObject();
        if (object.value(key).isString())
            return object.value(key).toString();
        for (const QJsonValue& child : object) {
            const QString found = findJsonString(child, key);
            if (!found.isEmpty())
                return found;
        }
    }
    return QString();
}

// Pixels near the pen colour in a band across the middle of a photo, where the test draws.
int penPixelsAlongStroke(const QImage& photo)
{
    int count = 0;
    // In a 1920 x 1080 photo the band is rows 528 to 552 and columns 768 to 1151, the middle fifth
    // of the width, so the ends of the stroke need not be hit exactly.
    const int mid = photo.height() / 2;
    for (int y = mid - 12; y <= mid + 12; ++y) {
        for (int x = photo.width() * 2 / 5; x < photo.width() * 3 / 5; ++x) {
            const QColor c = photo.pixelColor(x, y);
            // The three channel differences are summed, which leaves room for JPEG loss and soft
            // edges. With the pen at (25, 189, 181), a pixel of (40, 175, 165) differs by 15 + 14
            // + 16 = 45 and counts; white differs by 370 and does not.
            if (qAbs(c.red() - kPen.red()) + qAbs(c.green() - kPen.green()) + qAbs(c.blue() - kPen.blue()) < 60)
                ++count;
        }
    }
    return count;
}

} // namespace

// Qt Test runs the slots in the order they are declared, and they share one running program
// through m_app. State therefore carries over: photos and log lines pile up, and the chosen tool
// and capture mode persist from one slot to the next. Tests compare against counts or file lists
// taken just before they act, not against fixed totals. The SIGTERM test has to stay last because
// it ends the program the others drive.
class TestWorkspace : public QObject
{
    Q_OBJECT

private:
    static constexpr int kScreenWidth = WorkspaceAppFixture::kScreenWidth;
    static constexpr int kScreenHeight = WorkspaceAppFixture::kScreenHeight;
    static constexpr int kTitleBand = WorkspaceAppFixture::kTitleBand;

    // Null until initTestCase creates it; the helpers below use it unchecked, so none of them may
    // run earlier.
    std::unique_ptr<WorkspaceAppFixture> m_app;

    QString settingsFile() const { return m_app->settingsFile(); }
    QString captureFolder() const { return m_app->captureFolder(); }
    QString moviesFolder() const { return m_app->moviesFolder(); }
    bool waitForLog(const QString& text, int count = 1) { return m_app->waitForLog(text, count); }
    QByteArray run(const QString& program, const QStringList& arguments) const { return m_app->run(program, arguments); }
    void xdotool(const QStringList& arguments) const { m_app->xdotool(arguments); }
    void key(const QString& keys) const { m_app->key(keys); }
    void click(const QPoint& screen) const
    {
        m_app->click(screen);
        // Gives the program time to react, for example to open the picker, before the next input
        // arrives.
        QTest::qWait(150);
    }
    // A slow left drag in steps, as a hand would move.
    void drag(const QPoint& from, const QPoint& to) const
    {
        xdotool({"mousemove", QString::number(from.x()), QString::number(from.y()), "mousedown", "1"});
        for (int step = 1; step <= 10; ++step) {
            // Computed from the start point with the multiplication first, so rounding does not
            // add up over the steps. A 520 px stroke moves 52 px a step, and step 10 lands exactly
            // on the end point.
            const QPoint p = from + (to - from) * step / 10;
            xdotool({"mousemove", QString::number(p.x()), QString::number(p.y())});
        }
        xdotool({"mouseup", "1"});
        QTest::qWait(200);
    }
    QImage grab(const QRect& rect) const { return m_app->grab(rect); }
    void shot(const QString& name) const { m_app->shot(name); }
    // QVERIFY returns from this helper alone: a refused line marks the test as failed, but the
    // calling slot runs on.
    void control(const QByteArray& line) const { QVERIFY(m_app->control(line)); }

    QStringList files(const QString& folder, const QString& pattern) const
    {
        return QDir(folder).entryList({pattern}, QDir::Files, QDir::Name);
    }
    // Presses the keys and waits for exactly one new, readable photo.
    QImage takePhoto()
    {
        // Taken before the key press, so a photo counts as new by its name and older ones cannot
        // satisfy the wait.
        const QStringList before = files(captureFolder(), "*.jpg");
        key("space");
        QString added;
        const bool ok = rztest::waitUntil([&] {
            const QStringList now = files(captureFolder(), "*.jpg");
            // A file may be listed while it is still being written. It then loads as a null image
            // and the polling goes on until it can be read.
            for (const QString& name : now)
                if (!before.contains(name) && !QImage(captureFolder() + "/" + name).isNull())
                    added = name;
            return !added.isEmpty();
        }, 30000);
        // A null image tells the caller that no readable photo turned up within 30 seconds.
        if (!ok)
            return QImage();
        return QImage(captureFolder() + "/" + added);
    }

    // Screen positions of the workspace controls: the workspace fills the screen under the
    // title band; the dock is centred 18 px above the bottom.
    static QPoint dockPoint(int x, int y)
    {
        // The title band cancels out in y, which leaves screen height - 146 + y. On a 1920 x 1080
        // screen dockPoint(210, 24) is (960, 958).
        const int containerHeight = kScreenHeight - kTitleBand;
        return {(kScreenWidth - 420) / 2 + x, kTitleBand + containerHeight - 128 - 18 + y};
    }
    static QRect pictureCentre() { return {kScreenWidth / 2 - 200, kTitleBand + 300, 400, 300}; }
    // The lower part of the picture, where the scene moves, left of the dock.
    static QRect movingPart() { return {40, kTitleBand + 800, 600, 230}; }

private slots:
    void initTestCase()
    {
        m_app = std::make_unique<WorkspaceAppFixture>();
        // The fixture's steps return an error text, empty on success, so a failed comparison
        // prints the reason. The settings must be written before the program starts in order to be
        // read at startup.
        QCOMPARE(m_app->prepare(true), QString());
        QCOMPARE(m_app->writeSettings(WorkspaceAppFixture::kGuideHandledSettings), QString());
        QCOMPARE(m_app->startApplication({"QXSDK_VIRTUAL_MICROPHONE=1"}), QString());

        // Keys go to the window once it holds the input focus.
        QVERIFY(rztest::waitUntil([&] {
            const QByteArray focus = run("xdotool", {"getwindowfocus"});
            return !focus.isEmpty() && run("xdotool", {"getwindowname", QString::fromLatin1(focus)}) == "ZorviRizadadore";
        }, 30000));
        // The first picture is on screen.
        QVERIFY(rztest::waitUntil([&] {
            const QImage centre = grab(pictureCentre());
            // The middle of the grabbed area must differ from its corner; a flat, still empty area
            // has the same colour at both.
            return !centre.isNull() && centre.pixelColor(200, 150) != centre.pixelColor(0, 0);
        }, 30000));
    }

    void cleanupTestCase() { m_app.reset(); }

    void windowCoversTheScreenMaximised()
    {
        const QString id = QString::fromLatin1(run("xdotool", {"getwindowfocus"}));
        const QByteArray state = run("xprop", {"-id", id, "_NET_WM_STATE"});
        QVERIFY2(state.contains("_NET_WM_STATE_MAXIMIZED_VERT") && state.contains("_NET_WM_STATE_MAXIMIZED_HORZ"),
                 state.constData());
        const QByteArray geometry = run("xdotool", {"getwindowgeometry", id});
        QVERIFY2(geometry.contains("Geometry: 1920x1080"), geometry.constData());
        shot("workspace-light");
    }

    void spaceSavesAPhotoInTheCaptureFolder()
    {
        const QImage photo = takePhoto();
        QVERIFY(!photo.isNull());
        QVERIFY(waitForLog("Whiteboard capture saved:"));
        shot("toast-after-photo");
        // The capture folder is the one the settings name.
        QFile file(settingsFile());
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The key is looked up at whatever depth it sits, and cleanPath evens out spellings such
        // as a trailing slash.
        QCOMPARE(QDir::cleanPath(findJsonString(QJsonDocument::fromJson(file.readAll()).object(), "save_path")),
                 QDir::cleanPath(captureFolder()));

        // A held Space makes one photo.
        const int before = int(files(captureFolder(), "*.jpg").size());
        xdotool({"keydown", "space"});
        // Long enough for the key to repeat while held.
        QTest::qWait(1500);
        xdotool({"keyup", "space"});
        const bool one = rztest::waitUntil([&] { return files(captureFolder(), "*.jpg").size() == before + 1; }, 30000);
        QVERIFY2(one, qPrintable(QString("photos before %1, now %2").arg(before).arg(files(captureFolder(), "*.jpg").size())));
        // The wait above stops at the first new photo, so a second one from the repeats gets time
        // to appear before the final count.
        QTest::qWait(1500);
        QCOMPARE(int(files(captureFolder(), "*.jpg").size()), before + 1);
    }

    void freezeHoldsThePicture()
    {
        QTest::qWait(3000); // earlier toasts have gone
        key("f");
        QTest::qWait(300);
        const QImage first = grab(movingPart());
        QTest::qWait(1000);
        // The scene moves in this area, so two identical grabs a second apart mean the picture
        // really stands still.
        QCOMPARE(grab(movingPart()), first);
        key("f");
        QTest::qWait(300);
        const QImage live = grab(movingPart());
        QVERIFY(rztest::waitUntil([&] { return grab(movingPart()) != live; }, 30000));
    }

    void strokesUndoRedoAndErase()
    {
        // The middle of the workspace, not of the screen, since the photo is measured around its
        // own middle row.
        const int y = kTitleBand + (kScreenHeight - kTitleBand) / 2;
        const QPoint from(kScreenWidth / 2 - 260, y);
        const QPoint to(kScreenWidth / 2 + 260, y);
        key("p");
        drag(from, to);
        // Across the band of a 1920 px wide photo even a one-pixel line gives 384 matches, so 200
        // tolerates gaps, while the limit of 20 used below tolerates stray pixels of a similar
        // colour.
        QVERIFY2(penPixelsAlongStroke(takePhoto()) > 200, "the stroke is in the photo");
        key("ctrl+z");
        QTest::qWait(200);
        QVERIFY2(penPixelsAlongStroke(takePhoto()) < 20, "undone");
        key("ctrl+shift+z");
        QTest::qWait(200);
        QVERIFY2(penPixelsAlongStroke(takePhoto()) > 200, "redone");
        key("e");
        // Runs 20 px past both ends so that the tips of the stroke are erased too.
        drag(from - QPoint(20, 0), to + QPoint(20, 0));
        QVERIFY2(penPixelsAlongStroke(takePhoto()) < 20, "erased");
        key("p");
    }

    void recordingWithTheMicrophone()
    {
        // Mode picker above the dock's toggle; the record item is the middle one.
        click(dockPoint(210, 24));
        shot("picker");
        // Needs the picker opened by the click before. On a 1080 px high screen y is 944 - 60 + 30
        // = 914; the photo item lies 108 px further left.
        click(QPoint(kScreenWidth / 2, dockPoint(0, 10).y() - 60 + 30));
        click(dockPoint(284, 66)); // microphone
        const QStringList before = files(moviesFolder(), "*.mp4");
        // The file must hold what was recorded: at least from the moment the recorder said it
        // started to the moment the stop key was sent, at most from the start key to the save.
        const int startedBefore = int(m_app->log().count("recording started OK"));
        QElapsedTimer clock;
        // Started before the key is sent, so the time read at the save is an upper bound for the
        // length of the movie.
        clock.start();
        key("r");
        QVERIFY(waitForLog("recording started OK", startedBefore + 1));
        const qint64 started = clock.elapsed();
        QTest::qWait(2500);
        shot("recording");
        QTest::qWait(2500);
        // Read before the stop key goes out, so the time since the start message is a lower bound.
        const qint64 stopSent = clock.elapsed();
        key("r");
        QVERIFY(waitForLog("Recording saved and added to list:"));
        const qint64 saved = clock.elapsed();
        QStringList added;
        for (const QString& name : files(moviesFolder(), "*.mp4"))
            if (!before.contains(name))
                added << name;
        QCOMPARE(added.size(), 1);
        const QString movie = moviesFolder() + "/" + added.first();
        // ffprobe prints the codec name before the type, hence "h264,video" here and the leading
        // comma in ",audio".
        const QByteArray streams = run("ffprobe", {"-v", "error", "-show_entries", "stream=codec_type,codec_name,width,height",
                                                   "-of", "csv=p=0", movie});
        QVERIFY2(streams.contains("h264,video,1920,1080"), streams.constData());
        QVERIFY2(streams.contains(",audio"), streams.constData());
        const double seconds =
            run("ffprobe", {"-v", "error", "-show_entries", "format=duration", "-of", "csv=p=0", movie}).toDouble();
        // With the start logged at 0.8 s, the stop sent at 6.0 s and the save logged at 7.0 s, the
        // movie must last 4.7 to 7.5 s. Output that is no number becomes 0 and falls below the
        // lower limit.
        const double shortest = double(stopSent - started) / 1000.0 - 0.5;
        const double longest = double(saved) / 1000.0 + 0.5;
        QVERIFY2(seconds >= shortest && seconds <= longest,
                 (QByteArray::number(seconds) + " not in " + QByteArray::number(shortest) + ".."
                  + QByteArray::number(longest) + " "
                  + run("ffprobe", {"-v", "error", "-show_entries", "stream=codec_type,duration,nb_frames,sample_rate",
                                    "-of", "csv=p=0", movie}))
                     .constData());
        QProcess check;
        // Decodes the whole movie and discards the result. At this log level ffmpeg prints errors
        // only, so empty output means it decoded without one.
        check.start("ffmpeg", {"-v", "error", "-i", movie, "-f", "null", "-"});
        QVERIFY(check.waitForFinished(60000));
        QCOMPARE(check.readAllStandardError(), QByteArray());

        // Back to photos.
        click(dockPoint(210, 24));
        click(QPoint(kScreenWidth / 2 - 108, dockPoint(0, 10).y() - 60 + 30));
    }

    void unplugAndPlugAgain()
    {
        // Photo mode (the first item of the picker), whatever the recording test left.
        click(dockPoint(210, 24));
        click(QPoint(kScreenWidth / 2 - 108, dockPoint(0, 10).y() - 60 + 30));
        control("unplug virtual:1");
        QVERIFY(waitForLog("Device removed:"));
        QTest::qWait(500);
        shot("toast-after-unplug");
        // With the camera gone, Space must add no file; the count is compared after time enough
        // for one to appear.
        const int before = int(files(captureFolder(), "*.jpg").size());
        key("space");
        QTest::qWait(1500);
        QCOMPARE(int(files(captureFolder(), "*.jpg").size()), before);

        control("plug virtual:1 Virtual-Document-Camera");
        QVERIFY(rztest::waitUntil([&] {
            const QImage centre = grab(pictureCentre());
            return !centre.isNull() && centre.pixelColor(200, 150) != centre.pixelColor(0, 0);
        }, 30000));
        // A picture on screen is not enough: the replugged camera must also deliver a photo.
        QVERIFY(!takePhoto().isNull());
    }

    void sigtermEndsCleanlyWithTheSettingsSaved()
    {
        // Removed first, so a file found afterwards was written by the program after this point
        // and is not the one from the start.
        QFile::remove(settingsFile());
        QVERIFY(m_app->terminateApplication());
        // A process killed by the signal itself would report CrashExit, so this shows that the
        // program handles SIGTERM and leaves by its own exit.
        QCOMPARE(m_app->application().exitStatus(), QProcess::NormalExit);
        QCOMPARE(m_app->application().exitCode(), 0);
        QFile file(settingsFile());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QJsonObject settings = QJsonDocument::fromJson(file.readAll()).object();
        // A missing key or unreadable JSON gives 0 here and false below, so both checks also fail
        // on an empty or broken file.
        QCOMPARE(settings.value("config_version").toInt(), 1);
        QVERIFY(settings.value("UI").toObject().value("OnboardingHandled").toBool());
    }
};

RZ_TEST_CORE_MAIN(TestWorkspace)
#include "tst_Workspace.moc"
