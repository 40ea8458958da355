/*
 * Checks that a PopupPanel opens above its anchor, stays open while the user works inside it, and
 * hides on an outside press, on Escape or when another window takes the focus. Tests that need
 * interaction build their own Fixture with an owner window, a second window and a panel with two
 * child controls, so no panel state passes between them. They go through showPanel(), which waits
 * until the panel is active, because the focus checks mean nothing before that. The painting test
 * renders a bare panel without showing it.
 */
#include "RzTestEnv.h"
#include "RzWait.h"
#include "views/ui/PopupPanel.h"
#include "views/ui/Theme.h"
#include "views/ui/ThemeManager.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

// Counts the presses that reach it.
class PressTarget : public QWidget
{
public:
    using QWidget::QWidget;
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        // Counting comes before the base handler, which leaves the press ignored so that it can
        // travel on to the parent widget.
        ++presses;
        QWidget::mousePressEvent(event);
    }
};

// Member order matters. The panel is a child of `owner` but also a member, so it must be declared
// after it: members are destroyed in reverse, and the panel detaches before `owner` deletes its
// remaining children. The edit and the combo box are heap children that the panel deletes.
struct Fixture
{
    QWidget owner;
    PressTarget* ownerArea = new PressTarget(&owner);
    QWidget otherWindow;
    PopupPanel panel{&owner};
    QLineEdit* edit = new QLineEdit(&panel);
    QComboBox* combo = new QComboBox(&panel);

    Fixture()
    {
        owner.setGeometry(0, 0, 800, 600);
        ownerArea->setGeometry(0, 0, 800, 600);
        // Starts at x 900, clear of the owner's 0 to 799, so the two windows do not overlap.
        otherWindow.setGeometry(900, 0, 200, 200);
        auto* layout = new QVBoxLayout(&panel);
        layout->addWidget(edit);
        combo->addItems({QStringLiteral("一"), QStringLiteral("二")});
        layout->addWidget(combo);
        owner.show();
        otherWindow.show();
    }

    // Returns false if the panel is not exposed and active in time. It can be called again on a
    // panel that has hidden itself.
    bool showPanel()
    {
        panel.showAt(QPoint(400, 500));
        return QTest::qWaitForWindowExposed(&panel) && QTest::qWaitForWindowActive(&panel);
    }
};

} // namespace

class TestPopupPanel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        ThemeManager::instance()->setPreference(ThemeManager::ForceLight);
        ThemeManager::instance()->applyStyleSheet();
    }

    void showAtPlacesAboveTheAnchor()
    {
        Fixture f;
        QVERIFY(f.showPanel());
        // The anchor marks the middle of the panel's bottom edge. The halving is integer division:
        // a width of 201 puts the left edge at 400 - 100 = 300.
        QCOMPARE(f.panel.y() + f.panel.height(), 500);
        QCOMPARE(f.panel.x(), 400 - f.panel.width() / 2);
        QCOMPARE(f.panel.contentsMargins(), QMargins(6, 6, 6, 6));
        QVERIFY(f.panel.hasFocus());
    }

    void pressesInsideKeepItOpen()
    {
        Fixture f;
        QVERIFY(f.showPanel());
        QTest::mouseClick(f.edit, Qt::LeftButton, {}, QPoint(5, 5));
        // (2, 2) lies in the 6 pixel margin around the card, which still counts as inside.
        QTest::mouseClick(&f.panel, Qt::LeftButton, {}, QPoint(2, 2));
        QVERIFY(f.panel.isVisible());
    }

    // A press anywhere else hides the panel and still takes effect where it landed.
    void pressOutsideHides_data()
    {
        QTest::addColumn<bool>("inOwner");
        QTest::newRow("owner window") << true;
        QTest::newRow("other window") << false;
    }

    void pressOutsideHides()
    {
        QFETCH(bool, inOwner);
        Fixture f;
        QVERIFY(f.showPanel());
        if (inOwner) {
            QTest::mouseClick(f.ownerArea, Qt::LeftButton, {}, QPoint(20, 20));
            // Exactly one press means that it was neither swallowed by the hiding panel nor
            // delivered twice.
            QCOMPARE(f.ownerArea->presses, 1);
        } else {
            PressTarget* target = new PressTarget(&f.otherWindow);
            target->setGeometry(0, 0, 200, 200);
            // A child added to a window that is already visible stays hidden until it is shown
            // explicitly.
            target->show();
            QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(20, 20));
            QCOMPARE(target->presses, 1);
        }
        QVERIFY(!f.panel.isVisible());

        // Hiding does not delete it: it can be shown again.
        QVERIFY(f.showPanel());
        QVERIFY(f.panel.isVisible());
    }

    void escapeHidesOtherKeysReachTheChild()
    {
        Fixture f;
        QVERIFY(f.showPanel());
        f.edit->setFocus();
        QTest::keyClick(f.edit, Qt::Key_A);
        QCOMPARE(f.edit->text(), QStringLiteral("a"));
        QVERIFY(f.panel.isVisible());
        // The key goes to the line edit, not to the panel, so the panel has to notice Escape even
        // when a child has the focus.
        QTest::keyClick(f.edit, Qt::Key_Escape);
        QVERIFY(!f.panel.isVisible());
    }

    void focusLeavingTheApplicationWindowHides()
    {
        Fixture f;
        QVERIFY(f.showPanel());
        QVERIFY(f.panel.hasFocus());
        f.otherWindow.activateWindow();
        // Window activation is reported asynchronously, hence the wait instead of a direct check.
        QVERIFY(rztest::waitUntil([&] { return !f.panel.isVisible(); }));
    }

    void focusMovingInsideKeepsIt()
    {
        Fixture f;
        QVERIFY(f.showPanel());
        f.edit->setFocus(Qt::TabFocusReason);
        QVERIFY(f.edit->hasFocus());
        // Gives a delayed hide time to happen; checking at once could pass too early.
        QTest::qWait(50);
        QVERIFY(f.panel.isVisible());
    }

    void comboListOpenedInsideKeepsIt()
    {
        Fixture f;
        QVERIFY(f.showPanel());
        QVERIFY(f.panel.hasFocus());
        // The list opens as a popup window of its own, outside the panel's window, yet it belongs
        // to a child and must not count as leaving.
        f.combo->showPopup();
        QVERIFY(rztest::waitUntil([] { return QApplication::activePopupWidget() != nullptr; }));
        QTest::qWait(50);
        QVERIFY(f.panel.isVisible());
        f.combo->hidePopup();
    }

    void internalObjects()
    {
        Fixture f;
        // The panel itself and its descendants are internal; its parent is not, and null is
        // answered with false.
        QVERIFY(f.panel.isInternalObject(&f.panel));
        QVERIFY(f.panel.isInternalObject(f.combo));
        QVERIFY(!f.panel.isInternalObject(&f.owner));
        QVERIFY(!f.panel.isInternalObject(nullptr));
    }

    void paintsCardAndShadow_data()
    {
        QTest::addColumn<int>("preference");
        QTest::newRow("light") << int(ThemeManager::ForceLight);
        QTest::newRow("dark") << int(ThemeManager::ForceDark);
    }

    void paintsCardAndShadow()
    {
        QFETCH(int, preference);
        ThemeManager::instance()->setPreference(ThemeManager::Preference(preference));
        PopupPanel panel;
        panel.resize(200, 100);
        const QImage image = panel.grab().toImage();
        QCOMPARE(image.pixelColor(100, 50), Theme::bgCard());
        QCOMPARE(image.pixelColor(100, 7), Theme::bgCard());
        QCOMPARE(image.pixelColor(0, 0).alpha(), 0);
        // The six outlines: faint, darkest next to the card.
        const int outer = image.pixelColor(100, 1).alpha();
        const int inner = image.pixelColor(100, 4).alpha();
        QVERIFY2(outer > 0 && outer < inner && inner <= 12, qPrintable(QStringLiteral("%1 %2").arg(outer).arg(inner)));
        ThemeManager::instance()->setPreference(ThemeManager::ForceLight);
    }
};

RZ_TEST_WIDGETS_MAIN(TestPopupPanel)
#include "tst_PopupPanel.moc"
