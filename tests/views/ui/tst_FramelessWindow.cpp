/*
 * Checks the window's own title band: its geometry, colours, visibility and mouse handling. Each
 * test builds a fresh window, but the theme manager is shared, so a test that switches the mode
 * has to switch it back. Mouse events go directly to the band at chosen points, while changes of
 * window state are waited for because the window system applies them in its own time.
 */
#include "RzTestEnv.h"
#include "RzWait.h"
#include "views/ui/FramelessWindow.h"
#include "views/ui/ThemeManager.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>

namespace {

// Adds two buttons to the trailing end of the band and opens up the parts that the tests measure.
class Window : public FramelessWindow
{
public:
    Window()
    {
        guide = new QPushButton(this);
        guide->setObjectName(QStringLiteral("titleGuideBtn"));
        settings = new QPushButton(this);
        settings->setObjectName(QStringLiteral("titleSettingsBtn"));
        titleBarTrailingLayout->addWidget(guide);
        titleBarTrailingLayout->addWidget(settings);
        resize(1000, 700);
    }
    QWidget* content() const { return contentWidget; }
    QWidget* band() const { return findChild<QWidget*>(QStringLiteral("titleBarMac")); }
    QLabel* label() const { return findChild<QLabel*>(QStringLiteral("titleLabel")); }
    QPushButton* guide;
    QPushButton* settings;
};

// Builds the event with matching local and global positions, since code that moves a window needs
// the global one. A move names no button of its own; the held ones are passed in buttons.
void sendToBand(QWidget* band, QEvent::Type type, QPoint local, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, QPointF(local), QPointF(band->mapToGlobal(local)),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(band, &event);
}

} // namespace

class TestFramelessWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        ThemeManager::instance()->setPreference(ThemeManager::ForceLight);
        ThemeManager::instance()->applyStyleSheet();
    }

    // The numbers follow from the 1000 x 700 window: below the 44 px band the content is left with
    // 700 - 44 = 656.
    void layout()
    {
        Window window;
        window.setWindowTitle(QStringLiteral("ZorviRizadadore"));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.windowTitle(), QStringLiteral("ZorviRizadadore"));
        QCOMPARE(window.label()->text(), QStringLiteral("ZorviRizadadore"));
        QCOMPARE(FramelessWindow::nativeTitleBarHeight(), 44);
        QCOMPARE(window.band()->height(), 44);
        QCOMPARE(window.band()->geometry().topLeft(), QPoint(0, 0));
        QCOMPARE(window.content()->objectName(), QStringLiteral("contentWidget"));
        QCOMPARE(window.content()->geometry(), QRect(0, 44, 1000, 656));
        // The two 68 px side boxes keep the title centred whatever the trailing buttons are.
        const QRect title(window.label()->mapTo(&window, QPoint(0, 0)), window.label()->size());
        // One pixel of tolerance covers rounding when the widths are odd.
        QVERIFY(qAbs(title.center().x() - window.rect().center().x()) <= 1);
        // The right edge of the last button lies 16 px from the window's edge, at 984.
        QCOMPARE(window.settings->mapTo(&window, QPoint(window.settings->width(), 0)).x(), 1000 - 16);
    }

    void titleColourFollowsTheTheme()
    {
        Window window;
        QVERIFY(window.label()->styleSheet().contains(QStringLiteral("#1D2729")));
        // The label has to change on an existing window, without being rebuilt or shown.
        ThemeManager::instance()->setPreference(ThemeManager::ForceDark);
        QVERIFY(window.label()->styleSheet().contains(QStringLiteral("#E9F0F2")));
        // Checks the way back and restores the light mode for the tests after this one.
        ThemeManager::instance()->setPreference(ThemeManager::ForceLight);
        QVERIFY(window.label()->styleSheet().contains(QStringLiteral("#1D2729")));
    }

    void fullScreenHidesTheBand()
    {
        Window window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.showFullScreen();
        // Entering and leaving full screen can take effect later than the call, so the state is
        // awaited before the band is checked.
        QVERIFY(rztest::waitUntil([&] { return window.isFullScreen(); }));
        QVERIFY(!window.band()->isVisible());
        window.showNormal();
        QVERIFY(rztest::waitUntil([&] { return !window.isFullScreen(); }));
        QVERIFY(window.band()->isVisible());

        // Hiding the band by hand is separate from full screen and takes effect at once.
        window.setTitleBarVisible(false);
        QVERIFY(!window.band()->isVisible());
        window.setTitleBarVisible(true);
        QVERIFY(window.band()->isVisible());
    }

    void doubleClickTogglesMaximised()
    {
        Window window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // A point in the empty part of the band, left of the centred title and away from the
        // trailing buttons.
        const QPoint empty(200, 20);
        sendToBand(window.band(), QEvent::MouseButtonDblClick, empty, Qt::LeftButton);
        QVERIFY(rztest::waitUntil([&] { return window.isMaximized(); }));
        // The second double click must undo the first, which is why the maximised state is awaited
        // in between.
        sendToBand(window.band(), QEvent::MouseButtonDblClick, empty, Qt::LeftButton);
        QVERIFY(rztest::waitUntil([&] { return !window.isMaximized(); }));
    }

    // Presses on the band's buttons reach them; presses on the empty band are the band's.
    void bandButtonsReceiveTheirPresses()
    {
        Window window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // A click that arrives at the button shows that the band does not swallow presses meant
        // for its children.
        QSignalSpy clicked(window.settings, &QPushButton::clicked);
        QTest::mouseClick(window.settings, Qt::LeftButton);
        QCOMPARE(clicked.count(), 1);

        QMouseEvent press(QEvent::MouseButtonPress, QPointF(200, 20), QPointF(window.band()->mapToGlobal(QPoint(200, 20))),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        // A new mouse event starts out accepted. Clearing the flag makes the check below depend on
        // what the delivery does.
        press.setAccepted(false);
        QApplication::sendEvent(window.band(), &press);
        QVERIFY(press.isAccepted());
        // Ends the press with a release, so the band is not left in the middle of a drag.
        sendToBand(window.band(), QEvent::MouseButtonRelease, QPoint(200, 20), Qt::NoButton);
    }
};

RZ_TEST_WIDGETS_MAIN(TestFramelessWindow)
#include "tst_FramelessWindow.moc"
