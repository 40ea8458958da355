/*
 * Shows toasts on real windows and checks where they stack, how they slide, when they fade and
 * delete themselves, and what their action button does. Each test builds its own Host, calls
 * ToastWidget::show() or showAction() and then finds the toasts as children of the window.
 * Positions are compared in global coordinates once the slides have ended, mostly through
 * verifyStack(). The 60000 ms durations keep a toast from expiring during a test, so only tests
 * about expiry use short ones.
 */
#include "RzTestEnv.h"
#include "RzWait.h"
#include "views/ui/ThemeManager.h"
#include "views/ui/ToastWidget.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPropertyAnimation>
#include <QPushButton>

namespace {

// A window with an optional action dock at the bottom, like the workspace window.
struct Host
{
    // Parent of the dock's holder and of the toasts, so destroying a Host also destroys every
    // toast still on it.
    QWidget window;
    QWidget* dock = nullptr;

    // The argument is both the dock's height and the distance of its top from the window's bottom:
    // 80 puts it at y 520 in a 600 px window. A negative value means no dock. It sits inside a
    // holder, so it is not a direct child of the window, and a toast, which is given only the
    // window, has to search deeper.
    explicit Host(int dockTopFromBottom = -1)
    {
        window.setGeometry(100, 80, 800, 600);
        if (dockTopFromBottom >= 0) {
            auto* holder = new QWidget(&window);
            holder->setGeometry(0, 0, 800, 600);
            dock = new QWidget(holder);
            dock->setObjectName(QStringLiteral("rizadadoreActionDock"));
            dock->setGeometry(300, 600 - dockTopFromBottom, 200, dockTopFromBottom);
        }
        window.show();
    }

    // Children are listed in the order they were created, so the oldest toast comes first and the
    // newest last. verifyStack() and the tests that index this list rely on that.
    QList<ToastWidget*> toasts() const { return window.findChildren<ToastWidget*>(); }
    // The last pixel row that still belongs to the window, in global coordinates: local row 599
    // for a height of 600.
    int lastRow() const { return window.mapToGlobal(QPoint(0, window.height() - 1)).y(); }
    // QRect::center() rounds down, so a width of 800 gives local column 399, not 400.
    int centreX() const { return window.mapToGlobal(window.rect().center()).x(); }
};

// Only running animations of "pos" count; a fade works on another property and does not hold up
// the wait. The toasts in the list must still be alive.
bool slidesFinished(const QList<ToastWidget*>& toasts)
{
    for (ToastWidget* toast : toasts)
        for (auto* animation : toast->findChildren<QPropertyAnimation*>())
            if (animation->propertyName() == "pos" && animation->state() == QAbstractAnimation::Running)
                return false;
    return true;
}

// The newest toast's last row lies `gapAbove` rows above `anchorRow`; older ones are stacked
// above it 8 px apart, all centred on the window.
void verifyStack(const Host& host, int anchorRow, int gapAbove)
{
    const QList<ToastWidget*> toasts = host.toasts();
    QVERIFY(!toasts.isEmpty());
    QVERIFY(rztest::waitUntil([&] { return slidesFinished(toasts); }));
    const ToastWidget* newest = toasts.last();
    // QRect::bottom() is the last row inside the toast. With a dock top at row 600 and a gap of 21
    // it must be 579, which leaves the 20 rows 580 to 599 free.
    QCOMPARE(newest->geometry().bottom(), anchorRow - gapAbove);
    // bottom() + 1 is the first row below the older toast, and 8 more rows lead to the top of the
    // next newer one.
    for (int i = 0; i + 1 < toasts.size(); ++i)
        QCOMPARE(toasts[i]->geometry().bottom() + 1 + 8, toasts[i + 1]->y());
    for (const ToastWidget* toast : toasts)
        QCOMPARE(toast->x(), host.centreX() - toast->width() / 2);
}

} // namespace

class TestToastWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        ThemeManager::instance()->setPreference(ThemeManager::ForceLight);
        // Applied explicitly because setting a preference that is already in force does not build
        // a sheet, and the toasts' sizes depend on their styling.
        ThemeManager::instance()->applyStyleSheet();
    }

    // Three toasts shown within the slide time end up stacked, never on top of each other.
    void stacksAboveTheDock()
    {
        Host host(80);
        ToastWidget::show(&host.window, QStringLiteral("第一条"), ToastWidget::Info, 60000);
        // The texts differ in length, so the toasts differ in width and the centring is checked
        // for each width on its own.
        ToastWidget::show(&host.window, QStringLiteral("第二条消息稍长一些"), ToastWidget::Success, 60000);
        ToastWidget::show(&host.window, QStringLiteral("第三条"), ToastWidget::Warning, 60000);
        QCOMPARE(host.toasts().size(), 3);
        const int dockTop = host.dock->mapToGlobal(QPoint(0, 0)).y();
        verifyStack(host, dockTop, 21);
    }

    // A dock that exists but is hidden must be ignored, giving the same position as no dock at
    // all.
    void stacksAboveTheWindowBottomWithoutDock_data()
    {
        QTest::addColumn<int>("dock");
        QTest::newRow("no dock") << -1;
        QTest::newRow("hidden dock") << 80;
    }

    void stacksAboveTheWindowBottomWithoutDock()
    {
        QFETCH(int, dock);
        Host host(dock);
        if (host.dock)
            host.dock->hide();
        ToastWidget::show(&host.window, QStringLiteral("一"), ToastWidget::Info, 60000);
        ToastWidget::show(&host.window, QStringLiteral("二"), ToastWidget::Info, 60000);
        // 37 is the 21 rows used above a dock plus a minimum distance of 16 from the window's
        // bottom.
        verifyStack(host, host.lastRow(), 37);
    }

    void dockNearTheBottomCountsAsSixteen()
    {
        // This dock reaches only 10 px up, less than the minimum of 16, so the toast is placed as
        // if the dock's top were 16 rows above the last row.
        Host host(10);
        ToastWidget::show(&host.window, QStringLiteral("一"), ToastWidget::Info, 60000);
        verifyStack(host, host.lastRow() - 16, 21);
    }

    // A slide in progress is sent to the toast's new slot when a newer toast pushes it up.
    void runningSlideIsRetargeted()
    {
        Host host;
        ToastWidget::show(&host.window, QStringLiteral("一"), ToastWidget::Info, 60000);
        ToastWidget* first = host.toasts().first();
        // No event loop has run since show(), so the slide is still under way and its end value is
        // the slot meant for the first toast.
        QPropertyAnimation* slide = first->findChild<QPropertyAnimation*>();
        QVERIFY(slide && slide->state() == QAbstractAnimation::Running);
        const QPoint firstSlot = slide->endValue().toPoint();

        ToastWidget::show(&host.window, QStringLiteral("二"), ToastWidget::Info, 60000);
        ToastWidget* second = host.toasts().last();
        // The same animation object gets a new end value: the first slot moved up by the newer
        // toast's height plus the spacing of 8.
        QCOMPARE(slide->endValue().toPoint().y(), firstSlot.y() - second->height() - 8);
        verifyStack(host, host.lastRow(), 37);
        QVERIFY(!first->geometry().intersects(second->geometry()));
    }

    void removalRestacksOnTheNextPass()
    {
        Host host;
        for (const char* text : {"一", "二", "三"})
            ToastWidget::show(&host.window, QString::fromUtf8(text), ToastWidget::Info, 60000);
        QList<ToastWidget*> toasts = host.toasts();
        QVERIFY(rztest::waitUntil([&] { return slidesFinished(toasts); }));
        const QPoint middle = toasts[1]->pos();
        const QPoint newest = toasts[2]->pos();

        // The oldest (top) goes: the others stay where they are.
        delete toasts[0];
        // Restacking happens in a later event loop pass, so the loop has to run before unchanged
        // positions prove anything.
        QTest::qWait(20);
        QCOMPARE(toasts[1]->pos(), middle);
        QCOMPARE(toasts[2]->pos(), newest);

        // Now the lower of the two goes: the one above moves down by its height plus 8.
        ToastWidget::show(&host.window, QStringLiteral("四"), ToastWidget::Info, 60000);
        // The list is now the second, third and fourth toast. Deleting index 1 removes the third,
        // and the second, above it, must drop by that toast's height plus 8.
        toasts = host.toasts();
        QVERIFY(rztest::waitUntil([&] { return slidesFinished(toasts); }));
        const QPoint top = toasts[0]->pos();
        const int step = toasts[1]->height() + 8;
        delete toasts[1];
        // Nothing moves during the deletion itself; the move comes with the next pass, which the
        // following line waits for.
        QCOMPARE(toasts[0]->pos(), top);
        QVERIFY(rztest::waitUntil([&] { return toasts[0]->pos() == top + QPoint(0, step); }));
    }

    void fadesAndDeletesItself_data()
    {
        QTest::addColumn<int>("duration");
        QTest::newRow("50 ms") << 50;
        QTest::newRow("negative counts as 0") << -250;
    }

    void fadesAndDeletesItself()
    {
        QFETCH(int, duration);
        // Qt warns when a timer is started with a negative interval. Turning that message into a
        // failure shows that -250 is raised to 0 before it reaches a timer.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("negative")));
        Host host;
        ToastWidget::show(&host.window, QStringLiteral("消息"), ToastWidget::Info, duration);
        // The toast deletes itself, so it is watched through a QPointer, which becomes null at
        // that moment.
        QPointer<ToastWidget> toast = host.toasts().value(0);
        QVERIFY(toast);
        QCOMPARE(toast->windowOpacity(), 1.0);
        bool faded = false;
        QVERIFY(rztest::waitUntil([&] {
            // The opacity can only be read while the toast exists, so a value below 1 is
            // remembered here. Without it, a toast that vanished without fading would pass.
            if (toast && toast->windowOpacity() < 1.0)
                faded = true;
            return toast.isNull();
        }));
        QVERIFY(faded);
    }

    void actionRunsAndClosesAtOnce()
    {
        Host host;
        int calls = 0;
        ToastWidget::showAction(&host.window, QStringLiteral("照片已保存"), QStringLiteral("在文件夹中显示"),
                                [&] { ++calls; }, ToastWidget::Success, 60000);
        QPointer<ToastWidget> toast = host.toasts().value(0);
        QVERIFY(toast);
        QVERIFY(toast->testAttribute(Qt::WA_ShowWithoutActivating));
        QVERIFY(toast->findChildren<QPropertyAnimation*>().isEmpty()); // no slide
        verifyStack(host, host.lastRow(), 37);
        auto* button = toast->findChild<QPushButton*>(QStringLiteral("toastAction"));
        QVERIFY(button);
        QCOMPARE(button->text(), QStringLiteral("在文件夹中显示"));
        button->click();
        QCOMPARE(calls, 1);
        // The click hides the toast at once but deletes it later, so it can still be read here;
        // the next line waits for the deletion.
        QVERIFY(!toast->isVisible());
        QVERIFY(rztest::waitUntil([&] { return toast.isNull(); }));

        // An empty action just closes the toast.
        ToastWidget::showAction(&host.window, QStringLiteral("消息"), QStringLiteral("打开"), {}, ToastWidget::Info, 60000);
        toast = host.toasts().value(0);
        toast->findChild<QPushButton*>(QStringLiteral("toastAction"))->click();
        QVERIFY(rztest::waitUntil([&] { return toast.isNull(); }));
    }

    // The action may delete the toast, its parent, or run a nested loop in which the toast fades
    // out and is deleted; the click handler never touches the dead toast.
    void actionOutlivingTheToast_data()
    {
        QTest::addColumn<QString>("what");
        QTest::newRow("deletes the toast") << "toast";
        QTest::newRow("deletes the parent") << "parent";
        QTest::newRow("nested loop while it fades") << "nested";
    }

    void actionOutlivingTheToast()
    {
        QFETCH(QString, what);
        // On the heap so that the action can delete it in the middle of the click. The guarded
        // pointer to its window shows afterwards whether that happened.
        auto* host = new Host;
        QPointer<QWidget> parent = &host->window;
        QPointer<ToastWidget> toast;
        bool ran = false;
        ToastWidget::showAction(&host->window, QStringLiteral("消息"), QStringLiteral("打开"),
                                [&] {
                                    ran = true;
                                    if (what == QLatin1String("toast"))
                                        delete toast.data();
                                    else if (what == QLatin1String("parent"))
                                        delete host;
                                    else
                                        QVERIFY(rztest::waitUntil([&] { return toast.isNull(); }));
                                },
                                ToastWidget::Info, what == QLatin1String("nested") ? 10 : 60000);
        toast = host->toasts().value(0);
        QVERIFY(toast);
        toast->findChild<QPushButton*>(QStringLiteral("toastAction"))->click();
        QVERIFY(ran);
        // Holds right after click() returns, because in all three cases the toast dies while the
        // action is still running.
        QVERIFY(toast.isNull());
        if (parent)
            delete host;
    }

    void nothingWithoutParent()
    {
        // A toast is a window of its own, so one created despite the null parent would raise this
        // count. The action must not be run as a substitute either.
        const int before = QApplication::topLevelWidgets().size();
        bool called = false;
        ToastWidget::show(nullptr, QStringLiteral("消息"), ToastWidget::Info, 1000);
        ToastWidget::showAction(nullptr, QStringLiteral("消息"), QStringLiteral("打开"), [&] { called = true; },
                                ToastWidget::Info, 1000);
        QCOMPARE(QApplication::topLevelWidgets().size(), before);
        QVERIFY(!called);
    }

    void emptyActionTextHasNoButton()
    {
        Host host;
        // Without a label there is nothing to press, so the action is dropped and a plain toast
        // appears.
        ToastWidget::showAction(&host.window, QStringLiteral("消息"), QString(), [] {}, ToastWidget::Info, 60000);
        QVERIFY(host.toasts().value(0));
        QVERIFY(!host.toasts().value(0)->findChild<QPushButton*>());
    }

    void levelOutsideTheRangeIsInfo()
    {
        Host host;
        // A level outside the enum must not leave the toast unstyled: toast and icon both carry
        // "info" and the icon shows the information sign.
        ToastWidget::show(&host.window, QStringLiteral("消息"), ToastWidget::Level(7), 60000);
        ToastWidget* toast = host.toasts().value(0);
        QCOMPARE(toast->property("level").toString(), QStringLiteral("info"));
        auto* icon = toast->findChild<QLabel*>(QStringLiteral("toastIcon"));
        QCOMPARE(icon->text(), QString(QChar(0x2139)));
        QCOMPARE(icon->property("level").toString(), QStringLiteral("info"));
    }

    void longTextWidensAndStaysCentred()
    {
        Host host;
        // Resized after show(), so the stack must use the window's current size. The text is 100
        // characters long and the toast is not cut to the 300 px window; it sticks out equally on
        // both sides.
        host.window.setGeometry(100, 80, 300, 400);
        ToastWidget::show(&host.window, QStringLiteral("很长的消息").repeated(20), ToastWidget::Error, 60000);
        ToastWidget* toast = host.toasts().value(0);
        QVERIFY(toast->width() > host.window.width());
        verifyStack(host, host.lastRow(), 37);
    }

    void diesWithItsParent()
    {
        auto* host = new Host;
        ToastWidget::show(&host->window, QStringLiteral("消息"), ToastWidget::Info, 60000);
        QPointer<ToastWidget> toast = host->toasts().value(0);
        delete host;
        // The toast is a child of the window, so it is gone as soon as the delete returns, well
        // before its 60 seconds are up.
        QVERIFY(toast.isNull());
        // A later toast on a new window is stacked from scratch.
        Host other;
        ToastWidget::show(&other.window, QStringLiteral("消息"), ToastWidget::Info, 60000);
        // A gap of 37 again means that the dead toast left no occupied slot behind.
        verifyStack(other, other.lastRow(), 37);
    }
};

RZ_TEST_WIDGETS_MAIN(TestToastWidget)
#include "tst_ToastWidget.moc"
