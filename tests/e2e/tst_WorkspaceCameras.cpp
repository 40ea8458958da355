// The real program on its own X server with two virtual cameras: the camera entry opens and
// closes the device popover click by click, the arrow key in the popover switches to the second
// camera, whose picture a photo then shows, and the recent-materials card opens that photo with
// the desktop's opener (a stub that records what it was given).

#include "RzTestEnv.h"
#include "RzWait.h"
#include "WorkspaceAppFixture.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRect>
#include <QtTest/QtTest>

#include <memory>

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
    std::unique_ptr<WorkspaceAppFixture> m_app;

    QString captureFolder() const { return m_app->captureFolder(); }
    QString log() const { return m_app->log(); }
    void xdotool(const QStringList& arguments) const { m_app->xdotool(arguments); }
    void click(const QPoint& at) const { m_app->click(at); }
    QImage grab(const QRect& rect) const { return m_app->grab(rect); }
    QList<QPair<QString, QRect>> windows() const { return m_app->windows(); }
    QRect mainWindow() const { return m_app->mainWindow(); }
    QString mainWindowId() const { return m_app->mainWindowId(); }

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
    // The camera entry: 16 px into the workspace under the 44 px title band, 72 x 64.
    QPoint entryCentre() const { return mainWindow().topLeft() + QPoint(16 + 36, 44 + 16 + 32); }

private slots:
    void initTestCase()
    {
        m_app = std::make_unique<WorkspaceAppFixture>();
        QCOMPARE(m_app->prepare(false), QString());
        QCOMPARE(m_app->writeSettings(R"({"config_version": 1, "UI": {"OnboardingHandled": true, "Theme": "light"}})"),
                 QString());
        QCOMPARE(m_app->startApplication(), QString());
        QVERIFY(rztest::waitUntil([&] { return !mainWindowId().isEmpty(); }, 30000));
    }

    void cleanupTestCase() { m_app.reset(); }

    void secondCameraPlugged()
    {
        QImage scene(1280, 720, QImage::Format_RGB32);
        scene.fill(kSecondScene);
        const QString picture = m_app->env().root() + "/second.jpg";
        QVERIFY(scene.save(picture, "JPEG", 95));
        QVERIFY(m_app->control("plug virtual:2 Second " + QFile::encodeName(picture)));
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
        QVERIFY(m_app->focusWindow(popover.first));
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
        QVERIFY(m_app->focusWindow(mainWindowId()));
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
            QFile file(m_app->stubLog());
            return file.open(QIODevice::ReadOnly) && file.readAll().contains(QFile::encodeName(m_newestPhoto));
        }, 15000));
    }

private:
    QString m_newestPhoto;
};

QTEST_GUILESS_MAIN(TestWorkspaceCameras)
#include "tst_WorkspaceCameras.moc"
