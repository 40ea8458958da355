/*
 * Puts a GuideOverlay into a mock window and checks that it covers the window, centres the card,
 * dims what is not highlighted and holds the keyboard while it shows. MockHost makes leaks
 * visible: its clicks, shortcut, text and key count must stand still while the overlay is up and
 * work again once it is hidden. The tests reach the card through guideDialog() and set its step as
 * the owner would. The host is declared before the overlay, so the overlay goes first and the host
 * does not delete a child that lives on the stack.
 */
#include "RzColourCheck.h"
#include "RzTestEnv.h"
#include "views/GuideDialog.h"
#include "views/GuideOverlay.h"
#include "views/ui/ThemeManager.h"

#include <QApplication>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QSignalSpy>

namespace {

// A known, opaque colour, so that the dimmed result can be worked out exactly.
const QColor kBackdrop(250, 240, 200);

// A window standing in for the workspace: an opaque backdrop, a button, a text field and a
// window shortcut, and a count of the keys that reach the window itself.
class MockHost : public QWidget
{
public:
    MockHost()
    {
        // Button and field end at y 89 and leave out the corner, clear of the points that
        // dimmingAndOutline samples.
        button = new QPushButton(QStringLiteral("拍照"), this);
        button->setGeometry(20, 20, 80, 30);
        field = new QLineEdit(this);
        field->setGeometry(20, 60, 120, 30);
        // A QShortcut reacts within its whole window by default, so P fires wherever in the host
        // the focus is.
        shortcut = new QShortcut(QKeySequence(Qt::Key_P), this);
        resize(800, 600);
    }
    QPushButton* button;
    QLineEdit* field;
    QShortcut* shortcut;
    // A key press that a child does not accept travels up to its parent, so this also counts keys
    // sent to the button or the field that nobody used.
    int keysReached = 0;

protected:
    // Painted by hand: the application style sheet of either theme leaves it alone.
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), kBackdrop); }
    void keyPressEvent(QKeyEvent* event) override
    {
        ++keysReached;
        QWidget::keyPressEvent(event);
    }
};


// Looked up on each call. A step button should be fetched after setStep, as a new count may bring
// new buttons; an unknown name gives null.
QPushButton* cardButton(GuideOverlay& overlay, const char* name)
{
    return overlay.guideDialog()->findChild<QPushButton*>(QLatin1String(name));
}

} // namespace

class TestGuideOverlay : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test and each data row. The dark row of dimmingAndOutline leaves the theme
    // dark and relies on this.
    void init() { ThemeManager::instance()->setMode(ThemeManager::Light); }

    // The card is sized to the window and centred inside a margin of at most 16 pixels.
    void cardPlacement_data()
    {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<QRect>("card");
        // QRect puts the centre of 1920x1080 at 959, 539, because its last pixel counts as inside.
        // Less half the card, 260 and 160, that is 699, 379, one pixel short of plain halving.
        QTest::newRow("1920x1080") << QSize(1920, 1080) << QRect(699, 379, 520, 320);
        // 300 - 2 * 16 = 268 and 200 - 2 * 16 = 168 are less than the card's 520x320, so it fills
        // the room inside the margins.
        QTest::newRow("300x200") << QSize(300, 200) << QRect(16, 16, 268, 168);
        // Here the margin has shrunk to 8: 120 - 16 = 104 and 100 - 16 = 84.
        QTest::newRow("120x100") << QSize(120, 100) << QRect(8, 8, 104, 84);
        // No margin is left, and the card keeps a size of 1x1 instead of going to zero or below.
        QTest::newRow("too small for the margins") << QSize(1, 1) << QRect(0, 0, 1, 1);
    }
    void cardPlacement()
    {
        QFETCH(QSize, window);
        QFETCH(QRect, card);
        MockHost host;
        // Sized before the overlay exists, so the overlay has to take over the present size and
        // not just later changes.
        host.resize(window);
        GuideOverlay overlay(&host);
        overlay.guideDialog()->setStep(2, 10, QStringLiteral("t"), QStringLiteral("s"), QString());
        host.show();
        overlay.show();
        QCOMPARE(overlay.geometry(), QRect(QPoint(0, 0), window));
        QCOMPARE(overlay.guideDialog()->geometry(), card);
    }

    void followsTheHostSize()
    {
        MockHost host;
        GuideOverlay overlay(&host);
        overlay.guideDialog()->setStep(0, 10, QStringLiteral("t"), QStringLiteral("s"), QString());
        host.show();
        overlay.show();
        // The geometry is read right after the resize without running the event loop, so the
        // overlay has to follow within the host's resize event.
        host.resize(300, 200);
        QCOMPARE(overlay.geometry(), QRect(0, 0, 300, 200));
        QCOMPARE(overlay.guideDialog()->geometry(), QRect(16, 16, 268, 168));
        host.resize(1920, 1080);
        QCOMPARE(overlay.guideDialog()->geometry(), QRect(699, 379, 520, 320));

        // A hidden overlay keeps its size in step too, and the card is placed when it shows.
        overlay.hide();
        host.resize(120, 100);
        QCOMPARE(overlay.geometry(), QRect(0, 0, 120, 100));
        overlay.show();
        QCOMPARE(overlay.guideDialog()->geometry(), QRect(8, 8, 104, 84));
    }

    void invalidHighlightsAreDropped()
    {
        MockHost host;
        GuideOverlay overlay(&host);
        // Dropped are the widths and heights of 0 and the rectangle with swapped corners, whose
        // width is 40 - 50 + 1 = -9. The 1x1 rectangle is the smallest that stays, and the order
        // is kept.
        overlay.setHighlights({QRect(10, 10, 0, 20), QRect(5, 5, 10, 10), QRect(QPoint(50, 50), QPoint(40, 60)),
                               QRect(0, 0, 1, 1), QRect(30, 30, 20, 0)});
        QCOMPARE(overlay.highlights(), (QList<QRect>{QRect(5, 5, 10, 10), QRect(0, 0, 1, 1)}));
        overlay.setHighlights({});
        QVERIFY(overlay.highlights().isEmpty());
    }

    // Dimming outside the cut-outs, the backdrop inside, one primary outline round their union.
    void dimmingAndOutline_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("alpha");
        QTest::newRow("light") << int(ThemeManager::Light) << 125;
        QTest::newRow("dark") << int(ThemeManager::Dark) << 166;
    }
    void dimmingAndOutline()
    {
        QFETCH(int, mode);
        QFETCH(int, alpha);
        ThemeManager::instance()->setMode(ThemeManager::Mode(mode));
        MockHost host;
        GuideOverlay overlay(&host);
        // Two overlapping highlights and one of width 0, all left of the card.
        overlay.setHighlights({QRect(30, 200, 40, 100), QRect(50, 200, 40, 100), QRect(30, 400, 0, 50)});
        host.show();
        overlay.show();
        // The samples reach x 96, so the card must lie clear of them.
        QVERIFY(overlay.guideDialog()->geometry().left() > 120);
        const QImage image = host.grab().toImage();
        // Blending over the backdrop gives in light mode a red of (9 * 125 + 250 * 130) / 255,
        // about 132; the higher alpha of the dark theme brings it down to about 93.
        const QColor dimmed = rztest::over(QColor(9, 13, 16, alpha), kBackdrop);
        const QColor primary = ThemeManager::instance()->color(QStringLiteral("primary"));

        VERIFY_COLOUR(image.pixelColor(10, 10), dimmed);
        VERIFY_COLOUR(image.pixelColor(60, 420), dimmed); // the empty highlight cuts nothing
        VERIFY_COLOUR(image.pixelColor(60, 250), kBackdrop);
        VERIFY_COLOUR(image.pixelColor(26, 250), kBackdrop); // grown by 6 pixels
        VERIFY_COLOUR(image.pixelColor(76, 250), kBackdrop); // where the first one's edge would run
        // The outline runs just outside the union: 23 lies left of 24, 96 right of 95 and 193
        // above 194. At x 20 the dimming has begun again, which bounds the width of the line.
        VERIFY_COLOUR(image.pixelColor(23, 250), primary);
        VERIFY_COLOUR(image.pixelColor(96, 250), primary);
        VERIFY_COLOUR(image.pixelColor(60, 193), primary);
        VERIFY_COLOUR(image.pixelColor(20, 250), dimmed);
    }

    void escapeLeavesOnceFromTheWorkspace()
    {
        MockHost host;
        GuideOverlay overlay(&host);
        QSignalSpy exit(overlay.guideDialog(), &GuideDialog::exitGuide);
        host.show();
        QVERIFY(QTest::qWaitForWindowActive(&host));
        overlay.show();
        host.field->setFocus();
        QTest::keyClick(host.field, Qt::Key_Escape);
        QCOMPARE(exit.count(), 1);
        // Nothing hides the overlay on the signal here, so it is still up and a second Escape is
        // reported again, once and not twice although the card itself has the key.
        QTest::keyClick(cardButton(overlay, "guideNextButton"), Qt::Key_Escape);
        QCOMPARE(exit.count(), 2);
        QCOMPARE(host.keysReached, 0);
    }

    void workspaceKeysAreHeldBack()
    {
        MockHost host;
        GuideOverlay overlay(&host);
        QSignalSpy next(overlay.guideDialog(), &GuideDialog::nextGuide);
        QSignalSpy previous(overlay.guideDialog(), &GuideDialog::previousGuide);
        QSignalSpy clicked(host.button, &QPushButton::clicked);
        QSignalSpy shortcut(host.shortcut, &QShortcut::activated);
        host.show();
        QVERIFY(QTest::qWaitForWindowActive(&host));

        // Hidden: the window works as usual.
        QTest::keyClick(host.button, Qt::Key_P);
        QCOMPARE(shortcut.count(), 1);
        host.button->setFocus();
        QTest::keyClick(host.button, Qt::Key_Space);
        QCOMPARE(clicked.count(), 1);

        overlay.show();
        QCOMPARE(QApplication::focusWidget(), cardButton(overlay, "guideNextButton"));
        // The focus is given back to the workspace on purpose: holding the keys must not depend on
        // the card having the focus.
        host.button->setFocus();
        QTest::keyClick(host.button, Qt::Key_Space);
        QTest::keyClick(host.button, Qt::Key_P);
        QTest::keyClicks(host.field, QStringLiteral("abc"));
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(shortcut.count(), 1);
        QCOMPARE(host.field->text(), QString());
        QCOMPARE(host.keysReached, 0);

        // The arrows steer the guide even when they are sent to a workspace widget: Right goes on,
        // Left goes back, and the text field does not use them.
        QTest::keyClick(host.button, Qt::Key_Right);
        QTest::keyClick(host.button, Qt::Key_Right);
        QTest::keyClick(host.field, Qt::Key_Left);
        QCOMPARE(next.count(), 2);
        QCOMPARE(previous.count(), 1);

        // Space on the card's focused next button presses it.
        cardButton(overlay, "guideNextButton")->setFocus();
        QTest::keyClick(cardButton(overlay, "guideNextButton"), Qt::Key_Space);
        // Up by one from 2: the overlay lets the button handle Space and does not count it a
        // second time.
        QCOMPARE(next.count(), 3);

        // Hiding gives the keyboard back at once. The counts go on from where the overlay stopped
        // them, and the field contains just the new text.
        overlay.hide();
        QTest::keyClick(host.button, Qt::Key_P);
        QCOMPARE(shortcut.count(), 2);
        QTest::keyClicks(host.field, QStringLiteral("ok"));
        QCOMPARE(host.field->text(), QStringLiteral("ok"));
    }

    // Tab walks the card's buttons in reading order and wraps at both ends.
    void tabCyclesTheCardButtons()
    {
        MockHost host;
        GuideOverlay overlay(&host);
        overlay.guideDialog()->setStep(1, 10, QStringLiteral("t"), QStringLiteral("s"), QString());
        host.show();
        QVERIFY(QTest::qWaitForWindowActive(&host));
        overlay.show();
        auto* next = cardButton(overlay, "guideNextButton");
        // The one segment in this list is that of the current step 1, since the others do not take
        // the focus by Tab. The list ends with next, which has the focus at the start, so the
        // first Tab already wraps to close.
        const QList<QPushButton*> order{cardButton(overlay, "guideCloseButton"),
                                        cardButton(overlay, "guideStepButton_1"),
                                        cardButton(overlay, "guideSkipButton"),
                                        cardButton(overlay, "guidePreviousButton"), next};
        QCOMPARE(QApplication::focusWidget(), next);
        for (QPushButton* expected : order) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), expected);
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), order.first());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), next);
        // Shift+Tab can also arrive as a Backtab key, here without the modifier; both must go
        // backwards.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), order.at(3));

        // From a workspace widget Tab enters the card at its first button, Shift+Tab at its last.
        host.field->setFocus();
        QTest::keyClick(host.field, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), order.first());
        host.field->setFocus();
        QTest::keyClick(host.field, Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), next);

        // On the first step the disabled previous button is skipped.
        overlay.guideDialog()->setStep(0, 10, QStringLiteral("t"), QStringLiteral("s"), QString());
        next->setFocus();
        QTest::keyClick(next, Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), cardButton(overlay, "guideSkipButton"));
    }

    void otherWindowsAreUntouched()
    {
        MockHost host;
        GuideOverlay overlay(&host);
        QSignalSpy exit(overlay.guideDialog(), &GuideDialog::exitGuide);
        QSignalSpy next(overlay.guideDialog(), &GuideDialog::nextGuide);
        host.show();
        overlay.show();

        // Has no parent and is a window of its own, open while the overlay is still showing in the
        // host.
        QWidget dialog;
        auto* field = new QLineEdit(&dialog);
        QShortcut dialogShortcut(QKeySequence(Qt::Key_F2), &dialog);
        QSignalSpy dialogShortcutSpy(&dialogShortcut, &QShortcut::activated);
        dialog.show();
        dialog.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        field->setFocus();
        QTest::keyClicks(field, QStringLiteral("ab"));
        QTest::keyClick(field, Qt::Key_Left);
        QTest::keyClick(field, Qt::Key_Escape);
        QTest::keyClick(field, Qt::Key_F2);
        QCOMPARE(field->text(), QStringLiteral("ab"));
        // Left moved the cursor from 2 to 1, so the key reached the field and did not steer the
        // guide.
        QCOMPARE(field->cursorPosition(), 1);
        QCOMPARE(dialogShortcutSpy.count(), 1);
        QCOMPARE(exit.count(), 0);
        QCOMPARE(next.count(), 0);
    }
};

RZ_TEST_WIDGETS_MAIN(TestGuideOverlay)
#include "tst_GuideOverlay.moc"
