// The real program on its own X server with two virtual cameras: the camera entry opens and
// closes the device popover click by click, the arrow key in the popover switches to the second
// camera, whose picture a photo then shows, and the recent-materials card opens that photo with
// the desktop's opener (a stub that records what it was given).

#include "RzTestEnv.h"
#include "RzWait.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRect>
#include <QtTest/QtTest>

#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QColor kSecondScene(0xC8, 0x28, 0xA0); // the flat picture of the second camera
const QColor kCard(0xF7, 0xFA, 0xF9);        // the popovers' card in the light theme

// Within what JPEG and the picture's scaling leave of a flat colour.
bool near(const QColor& a, const QColor& b)
{
    return a.isValid() && qAbs(a.red() - b.red()) <= 10 && qAbs(a.green() - b.green()) <= 10
        && qAbs(a.blue() - b.blue()) <= 10;
}

} // namespace

class TestWorkspaceCameras : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<rztest::TestEnv> m_env;
    QProcess m_xvfb;
    QProcess m_app;
    QString m_display;
    QString m_fifo;
    QString m_stubLog;

    QString captureFolder() const { return m_env->home() + "/Documents/ZorviRizadadore/Capture"; }
    QString log() const { return m_env->applicationLog(); }

    QByteArray run(const QString& program, const QStringList& arguments) const
    {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), m_display);
        process.setProcessEnvironment(env);
        process.start(program, arguments);
        process.waitForFinished(30000);
        return process.readAllStandardOutput().trimmed();
    }
    void xdotool(const QStringList& arguments) const { run(QStringLiteral("xdotool"), arguments); }
    void click(const QPoint& at) const
    {
        xdotool({"mousemove", QString::number(at.x()), QString::number(at.y()), "click", "1"});
    }
    QImage grab(const QRect& rect) const
    {
        return QImage::fromData(run(QStringLiteral("import"),
                                    {"-window", "root", "-crop",
                                     QStringLiteral("%1x%2+%3+%4").arg(rect.width()).arg(rect.height()).arg(rect.x()).arg(rect.y()),
                                     "png:-"}),
                                "PNG");
    }
    void control(const QByteArray& line) const
    {
        const int fd = ::open(QFile::encodeName(m_fifo).constData(), O_WRONLY | O_NONBLOCK);
        QVERIFY(fd >= 0);
        const QByteArray text = line + "\n";
        QCOMPARE(::write(fd, text.constData(), size_t(text.size())), ssize_t(text.size()));
        ::close(fd);
    }

    // The program's visible top-level windows with their screen rectangles.
    QList<QPair<QString, QRect>> windows() const
    {
        QList<QPair<QString, QRect>> found;
        const QList<QByteArray> ids =
            run(QStringLiteral("xdotool"), {"search", "--onlyvisible", "--pid", QString::number(m_app.processId())})
                .split('\n');
        for (const QByteArray& id : ids) {
            if (id.isEmpty())
                continue;
            const QByteArray shell = run(QStringLiteral("xdotool"), {"getwindowgeometry", "--shell", QString::fromLatin1(id)});
            QHash<QByteArray, int> values;
            for (const QByteArray& line : shell.split('\n')) {
                const int equals = line.indexOf('=');
                if (equals > 0)
                    values.insert(line.left(equals), line.mid(equals + 1).toInt());
            }
            found.append({QString::fromLatin1(id),
                          QRect(values.value("X"), values.value("Y"), values.value("WIDTH"), values.value("HEIGHT"))});
        }
        return found;
    }
    // A card window of that width, or an empty id.
    QPair<QString, QRect> card(int width) const
    {
        for (const auto& window : windows())
            if (window.second.width() == width)
                return window;
        return {};
    }
    // The card is on screen: its left inner margin shows the card colour from top to bottom.
    bool cardShown(const QRect& rect) const
    {
        const QImage strip = grab(QRect(rect.x() + 12, rect.y() + 24, 1, rect.height() - 48));
        if (strip.isNull())
            return false;
        for (int y = 0; y < strip.height(); y += 8)
            if (strip.pixelColor(0, y) != kCard)
                return false;
        return true;
    }
    QRect mainWindow() const
    {
        QRect largest;
        for (const auto& window : windows())
            if (window.second.width() * window.second.height() > largest.width() * largest.height())
                largest = window.second;
        return largest;
    }
    QString mainWindowId() const
    {
        const QRect rect = mainWindow();
        for (const auto& window : windows())
            if (window.second == rect)
                return window.first;
        return QString();
    }
    // The camera entry: 16 px into the workspace under the 44 px title band, 72 x 64.
    QPoint entryCentre() const { return mainWindow().topLeft() + QPoint(16 + 36, 44 + 16 + 32); }

private slots:
    void initTestCase()
    {
        m_env = std::make_unique<rztest::TestEnv>();
        m_xvfb.start(QStringLiteral("Xvfb"), {"-displayfd", "1", "-screen", "0", "1920x1080x24", "-nolisten", "tcp"});
        QVERIFY(m_xvfb.waitForStarted());
        QVERIFY(rztest::waitUntil([&] { return m_xvfb.canReadLine(); }));
        m_display = QStringLiteral(":") + QString::fromLatin1(m_xvfb.readLine().trimmed());

        const QString bin = m_env->root() + "/bin";
        QVERIFY(QDir().mkpath(bin));
        m_stubLog = m_env->root() + "/xdg-open.log";
        QFile stub(bin + "/xdg-open");
        QVERIFY(stub.open(QIODevice::WriteOnly));
        stub.write("#!/bin/sh\nprintf '%s\\n' \"$*\" >> \"" + QFile::encodeName(m_stubLog) + "\"\n");
        stub.close();
        QVERIFY(stub.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

        m_fifo = m_env->root() + "/camera-control";
        QCOMPARE(::mkfifo(QFile::encodeName(m_fifo).constData(), 0600), 0);

        const QString config = m_env->dataHome() + "/Zorvi/ZorviRizadadore/config";
        QVERIFY(QDir().mkpath(config));
        QFile settings(config + "/settings.json");
        QVERIFY(settings.open(QIODevice::WriteOnly));
        settings.write(R"({"config_version": 1, "UI": {"OnboardingHandled": true, "Theme": "light"}})");
        settings.close();

        QStringList environment;
        for (const QString& entry : m_env->childEnvironment()) {
            bool drop = false;
            for (const char* name : {"XDG_CURRENT_DESKTOP=", "QT_QPA_PLATFORMTHEME=", "QT_QPA_PLATFORM=", "DISPLAY=",
                                     "PATH=", "WAYLAND_DISPLAY=", "QT_SCALE_FACTOR="})
                drop = drop || entry.startsWith(QLatin1String(name));
            if (!drop)
                environment << entry;
        }
        environment << "DISPLAY=" + m_display << "PATH=" + bin + ":" + qEnvironmentVariable("PATH")
                    << "QXSDK_BACKENDS=virtual" << "QXSDK_VIRTUAL_CAMERA=1" << "QXSDK_VIRTUAL_CONTROL=" + m_fifo
                    << "LIBGL_ALWAYS_SOFTWARE=1";
        m_app.setEnvironment(environment);
        m_app.setProcessChannelMode(QProcess::ForwardedChannels);
        m_app.start(qEnvironmentVariable("RZ_APP_EXECUTABLE"), {});
        QVERIFY(m_app.waitForStarted());
        QVERIFY2(rztest::waitUntil([&] { return log().contains("Application initialized successfully in"); }, 30000),
                 qPrintable(log()));
        QVERIFY(rztest::waitUntil([&] { return !mainWindowId().isEmpty(); }, 30000));
    }

    void cleanupTestCase()
    {
        for (QProcess* process : {&m_app, &m_xvfb}) {
            if (process->state() != QProcess::NotRunning) {
                process->terminate();
                if (!process->waitForFinished(10000)) {
                    process->kill();
                    process->waitForFinished();
                }
            }
        }
        m_env.reset();
    }

    void secondCameraPlugged()
    {
        QImage scene(1280, 720, QImage::Format_RGB32);
        scene.fill(kSecondScene);
        const QString picture = m_env->root() + "/second.jpg";
        QVERIFY(scene.save(picture, "JPEG", 95));
        control("plug virtual:2 Second " + QFile::encodeName(picture));
        // The first camera stays open; the second is listed.
        QVERIFY2(rztest::waitUntil([&] { return log().contains("Device added:") && log().contains("Second"); }, 30000), qPrintable(log()));
    }

    // Click, click, click on the entry: shown, hidden, shown.
    void entryClicksShowHideShow()
    {
        click(entryCentre());
        QPair<QString, QRect> popover;
        QVERIFY(rztest::waitUntil([&] { popover = card(292); return !popover.first.isEmpty(); }, 10000));
        QVERIFY(rztest::waitUntil([&] { return cardShown(popover.second); }, 10000));
        const QPoint entryTopLeft = mainWindow().topLeft() + QPoint(16, 44 + 16);
        QCOMPARE(popover.second.topLeft(), entryTopLeft + QPoint(0, 64 + 8));

        click(entryCentre());
        QVERIFY(rztest::waitUntil([&] { return card(292).first.isEmpty(); }, 10000));
        QTest::qWait(500); // a reopening would show by now
        QVERIFY(card(292).first.isEmpty());

        click(entryCentre());
        QVERIFY(rztest::waitUntil([&] { popover = card(292); return !popover.first.isEmpty(); }, 10000));
        QVERIFY(rztest::waitUntil([&] { return cardShown(popover.second); }, 10000));
    }

    // Down in the open popover chooses the second camera; Space then photographs its picture.
    void downOpensTheSecondCameraAndSpacePhotographsIt()
    {
        const QPair<QString, QRect> popover = card(292);
        QVERIFY(!popover.first.isEmpty());
        xdotool({"windowfocus", "--sync", popover.first});
        xdotool({"key", "--clearmodifiers", "Down"});
        QVERIFY2(rztest::waitUntil([&] { return log().contains("Device opened successfully: 1"); }, 30000), qPrintable(log()));

        xdotool({"key", "--clearmodifiers", "Escape"});
        QVERIFY(rztest::waitUntil([&] { return card(292).first.isEmpty(); }, 10000));
        // The picture on screen is the second camera's.
        const QRect window = mainWindow();
        QColor seen;
        const bool shown = rztest::waitUntil([&] {
            const QImage centre = grab(QRect(window.center(), QSize(1, 1)));
            seen = centre.isNull() ? QColor() : centre.pixelColor(0, 0);
            return near(seen, kSecondScene);
        }, 30000);
        if (!qEnvironmentVariableIsEmpty("RZ_SCREENSHOT_DIR"))
            grab(window).save(qEnvironmentVariable("RZ_SCREENSHOT_DIR") + "/second-camera.png");
        QVERIFY2(shown, qPrintable(seen.name()));

        const QStringList before = QDir(captureFolder()).entryList({"*.jpg"}, QDir::Files);
        xdotool({"windowfocus", "--sync", mainWindowId()});
        xdotool({"key", "--clearmodifiers", "space"});
        QString added;
        QVERIFY(rztest::waitUntil([&] {
            for (const QString& name : QDir(captureFolder()).entryList({"*.jpg"}, QDir::Files))
                if (!before.contains(name) && !QImage(captureFolder() + "/" + name).isNull())
                    added = name;
            return !added.isEmpty();
        }, 30000));
        const QImage photo(captureFolder() + "/" + added);
        const QColor centre = photo.pixelColor(photo.width() / 2, photo.height() / 2);
        QVERIFY2(near(centre, kSecondScene), qPrintable(centre.name()));
        m_newestPhoto = added;
    }

    // The first entry of the recent card is the newest photo; a click hands it to the opener.
    void recentCardOpensTheNewestPhoto()
    {
        QVERIFY(!m_newestPhoto.isEmpty());
        const QRect window = mainWindow();
        // The recent-materials button: 16 px from the left, 18 px above the bottom, 40 high.
        click(QPoint(window.left() + 16 + 30, window.bottom() - 18 - 20));
        QPair<QString, QRect> recent;
        QVERIFY(rztest::waitUntil([&] {
            for (const auto& candidate : windows())
                if (candidate.second.width() >= 330 && candidate.second.width() < 600)
                    recent = candidate;
            return !recent.first.isEmpty();
        }, 10000));
        QVERIFY(rztest::waitUntil([&] { return cardShown(recent.second); }, 10000));
        // The first material lies under the title: 6 + 14 px margins, the title, 8 px, then 48 px.
        click(recent.second.topLeft() + QPoint(80, 6 + 14 + 22 + 8 + 24));
        QVERIFY(rztest::waitUntil([&] {
            QFile file(m_stubLog);
            return file.open(QIODevice::ReadOnly) && file.readAll().contains(QFile::encodeName(m_newestPhoto));
        }, 15000));
    }

private:
    QString m_newestPhoto;
};

QTEST_GUILESS_MAIN(TestWorkspaceCameras)
#include "tst_WorkspaceCameras.moc"
