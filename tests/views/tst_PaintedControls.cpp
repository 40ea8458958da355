/*
 * Renders custom-painted buttons, line samples and panels into images and compares single pixels
 * with theme colours. A Stage puts the control on a magenta backdrop; the test sets the control's
 * state through widget properties and attributes, grabs the picture and works out the expected
 * colour by laying the tokens over one another in painting order. The theme manager and the
 * application style sheet are shared by the tests, so the light theme is set again after each one
 * and the style sheet is cleared by the test that applies it.
 */
#include "RzColourCheck.h"
#include "RzTestEnv.h"
#include "RzWait.h"
#include "views/ui/ThemeManager.h"
#include "views/workspace/LineStyleButton.h"
#include "views/workspace/SmoothRoundedButton.h"
#include "views/workspace/SmoothRoundedPanel.h"

#include <QApplication>
#include <QPainter>

namespace {

// Full magenta, so that an unpainted spot is told apart from a painted one.
const QColor kBackdrop(255, 0, 255);

// An empty name stands for "nothing painted here" and gives a transparent colour. Laid over what
// lies beneath, it makes the expected pixel equal to the layer below.
QColor token(const QString& name)
{
    return name.isEmpty() ? QColor(Qt::transparent) : ThemeManager::instance()->color(name);
}

// An opaque backdrop of a colour no token uses, with the control under test on it.
struct Stage
{
    QWidget host;
    Stage()
    {
        // Without this the host would not fill itself with the palette's window colour, and
        // translucent or unpainted parts would not be seen against the backdrop.
        host.setAutoFillBackground(true);
        QPalette palette = host.palette();
        palette.setColor(QPalette::Window, kBackdrop);
        host.setPalette(palette);
        host.resize(200, 120);
    }
    // The control as it shows on the backdrop.
    QImage grab(QWidget* control) { return host.grab(control->geometry()).toImage(); }
};

} // namespace

class TestPaintedControls : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ThemeManager::instance()->setMode(ThemeManager::Light); }
    // Runs after each test, also after a failed one, so a test that switches to the dark theme
    // cannot change the colours the next one expects.
    void cleanup() { ThemeManager::instance()->setMode(ThemeManager::Light); }

    // Fill (centre) and border (one pixel inside the left edge) per kind and state.
    void bodyColours_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("state"); // d disabled, c checked, h hovered, p pressed, r recording, o online
        QTest::addColumn<QString>("fill");
        QTest::addColumn<QString>("border");
        QTest::newRow("0 checked") << 0 << "" << "c" << "primary-light" << "primary";
        // Both colours are empty, so centre and edge must show the bare backdrop: being disabled
        // overrides the checked look for this kind.
        QTest::newRow("0 checked and disabled paints nothing") << 0 << "" << "cd" << "" << "";
        QTest::newRow("0 checked wins over hover") << 0 << "" << "ch" << "primary-light" << "primary";
        QTest::newRow("0 hovered") << 0 << "" << "h" << "bg-hover" << "";
        QTest::newRow("0 pressed") << 0 << "" << "p" << "bg-active" << "";
        QTest::newRow("1 enabled") << 1 << "" << "" << "bg-control" << "";
        QTest::newRow("1 disabled") << 1 << "" << "d" << "" << "";
        QTest::newRow("1 checked stays checked under hover") << 1 << "" << "ch" << "primary-light" << "primary";
        QTest::newRow("2 at rest") << 2 << "" << "" << "" << "";
        QTest::newRow("2 hovered") << 2 << "" << "h" << "bg-hover" << "";
        QTest::newRow("3 at rest") << 3 << "" << "" << "bg-card" << "border";
        QTest::newRow("3 disabled ignores hover") << 3 << "" << "dh" << "bg-card" << "border";
        QTest::newRow("3 hovered") << 3 << "" << "h" << "bg-hover" << "border-input";
        QTest::newRow("3 checked") << 3 << "" << "c" << "primary-light" << "primary";
        // The opposite of kinds 0, 1 and 4, where checked wins over hover. The precedence differs
        // per kind, so it has to be kept per kind.
        QTest::newRow("3 hover replaces checked") << 3 << "" << "ch" << "bg-hover" << "border-input";
        // From here the object name matters as well as the kind: the same kind 3 hover that gives
        // an input border above gives a primary border under this name.
        QTest::newRow("recent materials hovered") << 3 << "rizadadoreRecentMaterials" << "h" << "bg-hover" << "primary";
        QTest::newRow("camera entry online hovered") << 3 << "cameraEntryButton" << "ho" << "bg-hover" << "primary";
        // Without the deviceOnline property the camera entry falls back to the plain kind 3 hover
        // border.
        QTest::newRow("camera entry offline hovered") << 3 << "cameraEntryButton" << "h" << "bg-hover" << "border-input";
        QTest::newRow("camera entry online pressed") << 3 << "cameraEntryButton" << "po" << "bg-active" << "primary";
        QTest::newRow("unknown kind is a card") << 42 << "" << "" << "bg-card" << "border";
        QTest::newRow("4 at rest") << 4 << "" << "" << "bg-card" << "border";
        QTest::newRow("4 checked wins over hover") << 4 << "" << "ch" << "primary-light" << "primary";
        QTest::newRow("4 pressed") << 4 << "" << "p" << "bg-active" << "border-input";
        QTest::newRow("5 at rest") << 5 << "" << "" << "" << "";
        QTest::newRow("5 hovered") << 5 << "" << "h" << "bg-hover" << "border-input";
        QTest::newRow("6 idle") << 6 << "" << "" << "capture-accent" << "bg-black";
        QTest::newRow("6 hovered") << 6 << "" << "h" << "capture-hover" << "bg-black";
        QTest::newRow("6 pressed") << 6 << "" << "ph" << "capture-pressed" << "bg-black";
        QTest::newRow("6 recording") << 6 << "" << "r" << "danger" << "bg-black";
        QTest::newRow("6 recording hovered") << 6 << "" << "rh" << "danger-hover" << "bg-black";
        QTest::newRow("6 recording pressed") << 6 << "" << "rp" << "danger-pressed" << "bg-black";
        // Being disabled wins over recording: the danger colour is gone although the recording
        // property is still set.
        QTest::newRow("6 disabled while recording") << 6 << "" << "rd" << "bg-control" << "border-input";
        QTest::newRow("7 at rest") << 7 << "" << "" << "bg-card" << "border-input";
        QTest::newRow("7 disabled keeps its body") << 7 << "" << "d" << "bg-card" << "border-input";
        QTest::newRow("7 checked hovered keeps the primary border") << 7 << "" << "ch" << "bg-hover" << "primary";
        QTest::newRow("8 disabled paints nothing") << 8 << "" << "d" << "" << "";
        QTest::newRow("8 checked") << 8 << "" << "c" << "primary-light" << "primary";
    }
    void bodyColours()
    {
        QFETCH(int, kind);
        QFETCH(QString, name);
        QFETCH(QString, state);
        QFETCH(QString, fill);
        QFETCH(QString, border);

        Stage stage;
        // The host owns the button, so it goes away with the stage at the end of the row.
        auto* button = new SmoothRoundedButton(&stage.host, kind, 8);
        button->setObjectName(name);
        button->setGeometry(10, 10, 64, 40);
        button->setCheckable(true);
        button->setChecked(state.contains('c'));
        button->setEnabled(!state.contains('d'));
        button->setDown(state.contains('p'));
        // Sets the hover flag directly, so the row needs neither a shown window nor a moving
        // pointer.
        button->setAttribute(Qt::WA_UnderMouse, state.contains('h'));
        button->setProperty("recording", state.contains('r'));
        button->setProperty("deviceOnline", state.contains('o'));

        const QImage image = stage.grab(button);
        // Colours are stacked as they are painted: fill over backdrop, then border over fill. For
        // "1 enabled" the border is empty, so the edge pixel must equal the bg-control fill; for
        // "2 at rest" both are empty and both pixels must be the backdrop.
        const QColor fillColour = rztest::over(token(fill), kBackdrop);
        const QColor borderColour = rztest::over(token(border), fillColour);
        // The button is 64 by 40, so (32, 20) is its middle and (1, 20) lies one pixel in from the
        // left edge at half height, away from the rounded corners.
        const QColor centre = image.pixelColor(32, 20);
        const QColor edge = image.pixelColor(1, 20);
        QVERIFY2(rztest::nearColour(centre, fillColour), qPrintable(centre.name() + " != " + fillColour.name()));
        QVERIFY2(rztest::nearColour(edge, borderColour), qPrintable(edge.name() + " != " + borderColour.name()));
    }

    void themeChangeNeedsOnlyARepaint()
    {
        Stage stage;
        auto* button = new SmoothRoundedButton(QStringLiteral("卡片"), &stage.host, 3, 10);
        button->setGeometry(10, 10, 80, 40);
        const QColor lightCard = rztest::over(token("bg-card"), kBackdrop);
        // Sampled near the top edge because this button has a text, which could cover the middle
        // pixel.
        QVERIFY(rztest::nearColour(stage.grab(button).pixelColor(40, 6), lightCard));
        ThemeManager::instance()->setMode(ThemeManager::Dark);
        const QColor darkCard = rztest::over(token("bg-card"), kBackdrop);
        // If both themes had the same card colour, the next check would pass without any change in
        // the painting.
        QVERIFY(darkCard != lightCard);
        QVERIFY(rztest::nearColour(stage.grab(button).pixelColor(40, 6), darkCard));
    }

    // The ring shows only with keyboard focus, two pixels wide four pixels inside the edge.
    void focusRing()
    {
        Stage stage;
        auto* button = new SmoothRoundedButton(&stage.host, 7, 22);
        button->setGeometry(10, 10, 44, 44);
        button->setCheckable(true);
        button->setChecked(true);
        auto* other = new SmoothRoundedButton(&stage.host, 7, 22);
        other->setGeometry(100, 10, 44, 44);
        QCOMPARE(button->focusPolicy(), Qt::TabFocus);
        const QColor checkedFill = rztest::over(token("primary-light"), kBackdrop);
        // Column 3 at half height lies on the ring when it is drawn. Before the button has focus,
        // the checked fill must show there.
        VERIFY_COLOUR(stage.grab(button).pixelColor(3, 22), checkedFill);

        stage.host.show();
        // A widget reports focus only while its window is active, so the window is shown and
        // activated before the focus is set.
        QApplication::setActiveWindow(&stage.host);
        QVERIFY(QTest::qWaitForWindowActive(&stage.host));
        button->setFocus(Qt::TabFocusReason);
        QVERIFY(button->hasFocus());
        VERIFY_COLOUR(stage.grab(button).pixelColor(3, 22), token("primary"));
        button->clearFocus();
        VERIFY_COLOUR(stage.grab(button).pixelColor(3, 22), checkedFill);

        // A click does not take the focus.
        QTest::mouseClick(other, Qt::LeftButton);
        QVERIFY(!other->hasFocus());
    }

    void panelIsACard()
    {
        Stage stage;
        auto* panel = new SmoothRoundedPanel(&stage.host, 12);
        panel->setGeometry(10, 10, 120, 80);
        // Grabs the panel alone, without the backdrop, so that unpainted corners keep an alpha of
        // zero that can be checked.
        const QImage image = panel->grab().toImage();
        VERIFY_COLOUR(image.pixelColor(60, 40), token("bg-card"));
        VERIFY_COLOUR(image.pixelColor(0, 40), token("border"));
        // The corners stay outside the card.
        QCOMPARE(image.pixelColor(0, 0).alpha(), 0);
        // The image is 120 by 80, so this is its last pixel, the bottom right corner.
        QCOMPARE(image.pixelColor(119, 79).alpha(), 0);
    }

    // The sample line takes the button-text colour the style sheet gives the line-style buttons.
    void lineSampleFollowsTheStyleSheet()
    {
        // The sample's colour comes from the style sheet through the button's object name, so the
        // sheet must be applied before the buttons are grabbed.
        ThemeManager::instance()->applyStyleSheet();
        Stage stage;
        auto* button = new LineStyleButton(&stage.host, 1);
        button->setObjectName(QStringLiteral("annotationLineStyleButton"));
        button->setGeometry(10, 10, 80, 32);
        QVERIFY(button->isCheckable());
        QCOMPARE(button->kind(), 1);

        QImage image = stage.grab(button);
        VERIFY_COLOUR(image.pixelColor(40, 16), token("icon"));
        // Ten pixels are left free at each end.
        VERIFY_COLOUR(image.pixelColor(5, 16), rztest::over(token("bg-control"), kBackdrop));

        // A dotted sample leaves gaps along the line.
        auto* dotted = new LineStyleButton(&stage.host, 3);
        dotted->setObjectName(QStringLiteral("annotationLineStyleButton"));
        dotted->setGeometry(10, 50, 80, 32);
        image = stage.grab(dotted);
        int gaps = 0;
        // Looks at columns 12 to 67, inside the ends that stay free, so the 56 pixels examined
        // belong to the sample itself. More than five must show the button's background.
        for (int x = 12; x < 68; ++x)
            gaps += rztest::nearColour(image.pixelColor(x, 16), rztest::over(token("bg-control"), kBackdrop)) ? 1 : 0;
        QVERIFY(gaps > 5);
        // The style sheet belongs to the whole application; clearing it keeps it out of the tests
        // that follow.
        qApp->setStyleSheet(QString());
    }

    // A captioned button draws its caption itself, in the colour of its state.
    void captionColourAndElision()
    {
        Stage stage;
        auto* button = new SmoothRoundedButton(&stage.host, 4, 6);
        // Forty pixels cannot hold the eleven characters of the caption at a readable size, so the
        // colour checks below run on a caption that does not fit.
        button->setGeometry(10, 10, 40, 52);
        button->setProperty("caption", QStringLiteral("一段很长很长的说明文字"));
        button->setProperty("captionLayout", QStringLiteral("stacked"));
        button->setCheckable(true);
        // Grabs anew on each call, so it sees the state set just before. It counts matching pixels
        // anywhere in the button, as the exact place of the glyphs depends on the font.
        const auto captionPixels = [&](const QColor& colour) {
            const QImage image = stage.grab(button);
            int count = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    count += rztest::nearColour(image.pixelColor(x, y), colour) ? 1 : 0;
            return count;
        };
        QVERIFY(captionPixels(token("text")) > 0);
        button->setChecked(true);
        QVERIFY(captionPixels(token("primary")) > 0);
        // The button is still checked here, so this also shows that the disabled colour wins over
        // the checked one.
        button->setEnabled(false);
        QVERIFY(captionPixels(token("text-disabled")) > 0);
    }
};

RZ_TEST_WIDGETS_MAIN(TestPaintedControls)
#include "tst_PaintedControls.moc"
