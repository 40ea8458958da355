/*
 * Drives ModalPanel, PanelCloseButton and AppMessageBox as real windows and checks their results,
 * signals, backdrops, geometry and painting. exec() and the static message box calls block, so a
 * test queues a zero-delay step first, and that step inspects the open panel from inside its loop
 * and then ends it. The tests share one host window, created in initTestCase() and deleted in
 * cleanupTestCase(). After each test or data row, cleanup() requires that no backdrop is left
 * under that host. ThemeManager is a shared singleton as well, so a test that switches to dark has
 * to return to light before it ends.
 */
#include "RzTestEnv.h"
#include "RzWait.h"
#include "views/ui/AppMessageBox.h"
#include "views/ui/ModalPanel.h"
#include "views/ui/PanelCloseButton.h"
#include "views/ui/ThemeManager.h"

#include <QApplication>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <functional>

namespace {

// The ways a running panel can be ended. Accept is the one that results() expects to return 1; the
// other five count as a rejection and return 0.
enum class Close { Escape, CloseButton, Reject, Accept, CloseCall, WindowClose };

// Searches all descendants by object name, so it works for a ModalPanel and a message box alike.
// The result is null if no such button exists, and callers use it unchecked.
QPushButton* closeButtonOf(QWidget* panel)
{
    return panel->findChild<QPushButton*>(QStringLiteral("modalCloseBtn"));
}

// Needs a panel that is already on screen: windowHandle() is null until the native window has been
// created, so the WindowClose case cannot run before exec() or show().
void performClose(ModalPanel* panel, Close how)
{
    switch (how) {
    case Close::Escape:
        QTest::keyClick(panel, Qt::Key_Escape);
        break;
    case Close::CloseButton:
        closeButtonOf(panel)->click();
        break;
    case Close::Reject:
        panel->reject();
        break;
    case Close::Accept:
        panel->accept();
        break;
    case Close::CloseCall:
        panel->close();
        break;
    case Close::WindowClose:
        // What the window manager's close button does.
        panel->windowHandle()->close();
        break;
    }
}

// Runs `step` once the panel's loop is running.
void whileRunning(ModalPanel* panel, std::function<void()> step)
{
    // A zero timer fires only when an event loop turns, so queuing it before exec() places the
    // step inside that loop. With the panel as context object, the step is dropped if the panel
    // dies first. The steps capture test locals by reference, which works because exec() returns
    // before those locals go out of scope.
    QTimer::singleShot(0, panel, [step] { step(); });
}

// Filters on visibility because findChildren() also returns a backdrop that is hidden or still
// waiting for its deferred deletion. Existence is checked separately in cleanup().
QList<QWidget*> visibleBackdrops(QWidget* host)
{
    QList<QWidget*> shown;
    for (QWidget* w : host->findChildren<QWidget*>(QStringLiteral("modalBackdrop")))
        if (w->isVisible())
            shown << w;
    return shown;
}

// Sends a left-button event at a global position, as the window system would deliver it.
void sendMouse(QWidget* receiver, QEvent::Type type, QPoint global)
{
    // `buttons` is the state after the event and `button` is the one that caused it. A release
    // therefore leaves nothing held, while a move is caused by no button but reports the left one
    // as held.
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    // The local position is derived from the receiver, so one global point can be sent to the
    // title bar or to the panel. sendEvent() delivers synchronously, which lets callers compare
    // positions on the next line.
    QMouseEvent event(type, QPointF(receiver->mapFromGlobal(global)), QPointF(global), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(receiver, &event);
}

// Reads a pixel relative to (16, 16), the centre of the 32 by 32 close button; an offset of {4, 0}
// reads (20, 16). These are image pixels, so they equal widget coordinates only at a device pixel
// ratio of 1.
QColor centrePixel(QWidget* w, QPoint offset = {})
{
    return w->grab().toImage().pixelColor(QPoint(16, 16) + offset);
}

} // namespace

// Lets Close be stored in a QVariant, which QTest::addColumn and QFETCH need. The macro has to
// stand outside the anonymous namespace.
Q_DECLARE_METATYPE(Close)

class TestModalPanel : public QObject
{
    Q_OBJECT

    QWidget* host = nullptr;

private slots:
    void initTestCase()
    {
        // Forcing light keeps the colour checks independent of the desktop's own setting.
        ThemeManager::instance()->setPreference(ThemeManager::ForceLight);
        ThemeManager::instance()->applyStyleSheet();
        host = new QWidget;
        host->resize(900, 700);
        host->show();
        QVERIFY(QTest::qWaitForWindowExposed(host));
    }

    void cleanupTestCase() { delete host; }

    // Runs after every test function and every data row. Widgets released with deleteLater()
    // remain children until their deferred delete is handled, so those events are flushed first;
    // otherwise the count could include backdrops that are already on their way out.
    void cleanup()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(host->findChildren<QWidget*>(QStringLiteral("modalBackdrop")).size(), 0);
    }

    // signalOrder holds the strings that the lambdas in results() record: the signal name, plus
    // the argument for finished. "rejected", "finished 0" thus demands both the order of the two
    // signals and the value passed.
    void results_data()
    {
        QTest::addColumn<Close>("how");
        QTest::addColumn<int>("result");
        QTest::addColumn<QStringList>("signalOrder");
        const QStringList rejected{"rejected", "finished 0"};
        QTest::newRow("Escape") << Close::Escape << 0 << rejected;
        QTest::newRow("close button") << Close::CloseButton << 0 << rejected;
        QTest::newRow("reject") << Close::Reject << 0 << rejected;
        QTest::newRow("accept") << Close::Accept << 1 << QStringList{"accepted", "finished 1"};
        QTest::newRow("close()") << Close::CloseCall << 0 << rejected;
        QTest::newRow("window manager close") << Close::WindowClose << 0 << rejected;
    }

    // Runs one panel twice. The first run ends in the way given by the row, with the open state
    // checked from inside the loop; the second always accepts.
    void results()
    {
        QFETCH(Close, how);
        QFETCH(int, result);
        QFETCH(QStringList, signalOrder);

        ModalPanel panel(host);
        panel.resize(400, 300);
        QStringList order;
        connect(&panel, &ModalPanel::accepted, this, [&] { order << QStringLiteral("accepted"); });
        connect(&panel, &ModalPanel::rejected, this, [&] { order << QStringLiteral("rejected"); });
        connect(&panel, &ModalPanel::finished, this, [&](int r) { order << QStringLiteral("finished %1").arg(r); });

        // Proves that exec() really entered its loop; without it, an exec() that returned at once
        // with the expected number would skip the checks in the step unnoticed.
        bool ranInLoop = false;
        whileRunning(&panel, [&] {
            ranInLoop = true;
            QVERIFY(panel.isVisible());
            QCOMPARE(panel.windowModality(), Qt::ApplicationModal);
            const QList<QWidget*> backdrops = visibleBackdrops(host);
            QCOMPARE(backdrops.size(), 1);
            // The backdrop is a child of the host, so its geometry is in host coordinates and must
            // equal the host's whole rect.
            QCOMPARE(backdrops.first()->geometry(), host->rect());
            performClose(&panel, how);
        });
        QCOMPARE(panel.exec(), result);
        QVERIFY(ranInLoop);
        QCOMPARE(order, signalOrder);
        QVERIFY(!panel.isVisible());
        QCOMPARE(visibleBackdrops(host).size(), 0);

        // A second run works the same and starts from a clean state.
        order.clear();
        whileRunning(&panel, [&] { panel.accept(); });
        // Five of the six rows ended their first run with 0, so getting 1 here shows that no
        // earlier result is carried over. A signal emitted twice or left over would lengthen
        // `order`.
        QCOMPARE(panel.exec(), 1);
        QCOMPARE(order, (QStringList{"accepted", "finished 1"}));
    }

    // The geometry is read after exec() has returned, since a hidden panel keeps its last
    // position. QRect::center() rounds down in integers: on a screen spanning x 0 to 1919 the
    // centre is 959, and a 400 wide panel at x 760 spans 760 to 1159, which also gives 959.
    void centredOnTheParentsScreen()
    {
        ModalPanel panel(host);
        panel.resize(400, 300);
        whileRunning(&panel, [&] { panel.reject(); });
        panel.exec();
        const QRect available = host->screen()->availableGeometry();
        QCOMPARE(panel.geometry().center().x(), available.center().x());
        QCOMPARE(panel.size(), QSize(400, 300));
    }

    void backdropSwitchedOff()
    {
        ModalPanel panel(host);
        panel.resize(300, 200);
        panel.setBackdropEnabled(false);
        // -1 can never be a count, so a step that did not run fails the comparison instead of
        // passing as "no backdrop".
        int seen = -1;
        whileRunning(&panel, [&] {
            seen = visibleBackdrops(host).size();
            panel.reject();
        });
        panel.exec();
        QCOMPARE(seen, 0);

        // Switching it off while it is up removes it at once.
        panel.setBackdropEnabled(true);
        int before = -1, after = -1;
        whileRunning(&panel, [&] {
            before = visibleBackdrops(host).size();
            // Both counts are taken in one step with no return to the event loop between them, so
            // the backdrop has to disappear within the call itself, not at some later event.
            panel.setBackdropEnabled(false);
            after = visibleBackdrops(host).size();
            panel.accept();
        });
        panel.exec();
        QCOMPARE(before, 1);
        QCOMPARE(after, 0);
    }

    void withoutParentNoBackdrop()
    {
        ModalPanel panel;
        panel.resize(300, 200);
        int topLevelBackdrops = -1;
        whileRunning(&panel, [&] {
            // The count starts from zero only once the step runs. With no parent there is no host
            // to search, so a stray backdrop would have to be a top-level window; each match adds
            // 1 through the bool comparison.
            topLevelBackdrops = 0;
            for (QWidget* w : QApplication::topLevelWidgets())
                topLevelBackdrops += w->objectName() == QLatin1String("modalBackdrop");
            panel.reject();
        });
        QCOMPARE(panel.exec(), 0);
        QCOMPARE(topLevelBackdrops, 0);
        // Without a parent to supply a screen, the primary one is the reference, and here both
        // axes are compared.
        QCOMPARE(panel.geometry().center(), QGuiApplication::primaryScreen()->availableGeometry().center());
    }

    // Deleting the panel from inside its own loop ends exec() without touching the dead panel.
    void deletedDuringItsLoop_data()
    {
        // The second row expects 1 even though the panel is deleted while accept() is still
        // running, so the result has to outlive the object that produced it.
        QTest::addColumn<bool>("acceptFirst");
        QTest::addColumn<int>("result");
        QTest::newRow("deleted while open") << false << 0;
        QTest::newRow("deleted by its accepted handler") << true << 1;
    }

    void deletedDuringItsLoop()
    {
        QFETCH(bool, acceptFirst);
        QFETCH(int, result);
        // QPointer turns null when the panel is destroyed, which is what makes the isNull() check
        // below possible; a raw pointer would just dangle. The test never deletes the panel after
        // exec(), because the step or the handler has already done so.
        QPointer<ModalPanel> panel = new ModalPanel(host);
        panel->resize(300, 200);
        if (acceptFirst) {
            // The delete happens inside the emission of accepted, with panel->accept() and exec()
            // both still on the call stack.
            connect(panel, &ModalPanel::accepted, this, [&] { delete panel.data(); });
            whileRunning(panel, [&] { panel->accept(); });
        } else {
            whileRunning(panel, [&] { delete panel.data(); });
        }
        QCOMPARE(panel->exec(), result);
        QVERIFY(panel.isNull());
        QCOMPARE(visibleBackdrops(host).size(), 0);
    }

    // Uses show() instead of exec(), so the test body itself can send the events one after another
    // and look at the position between them.
    void titleBarDrag()
    {
        ModalPanel panel(host);
        panel.resize(400, 300);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        panel.move(100, 100);
        QWidget* titleBar = panel.findChild<QWidget*>(QStringLiteral("modalTitleBar"));
        QVERIFY(titleBar);

        const QPoint start = panel.pos();
        const QPoint grip = titleBar->mapToGlobal(QPoint(200, 20));
        sendMouse(titleBar, QEvent::MouseButtonPress, grip);
        // Offsets are measured from the grip point, not from the previous move. The next move to
        // (50, 5) must therefore give start + (50, 5); adding up the steps would give start + (87,
        // -7).
        sendMouse(&panel, QEvent::MouseMove, grip + QPoint(37, -12));
        QCOMPARE(panel.pos(), start + QPoint(37, -12));
        sendMouse(&panel, QEvent::MouseMove, grip + QPoint(50, 5));
        QCOMPARE(panel.pos(), start + QPoint(50, 5));
        sendMouse(&panel, QEvent::MouseButtonRelease, grip + QPoint(50, 5));
        // sendMouse() reports the left button as held on each move, so staying put here shows that
        // the release itself ended the drag.
        sendMouse(&panel, QEvent::MouseMove, grip + QPoint(90, 90));
        QCOMPARE(panel.pos(), start + QPoint(50, 5));

        // A press on the close button never starts a drag; neither does one below the title bar.
        const QPoint afterDrag = panel.pos();
        QPushButton* close = closeButtonOf(&panel);
        const QPoint onClose = close->mapToGlobal(close->rect().center());
        // Sent to the panel and not to the button, so the panel has to work out from the position
        // that the press lies on the close button.
        sendMouse(&panel, QEvent::MouseButtonPress, onClose);
        sendMouse(&panel, QEvent::MouseMove, onClose + QPoint(30, 30));
        QCOMPARE(panel.pos(), afterDrag);
        // Ends this gesture so that the press in the body below starts from a neutral state.
        sendMouse(&panel, QEvent::MouseButtonRelease, onClose + QPoint(30, 30));
        const QPoint inBody = panel.contentWidget()->mapToGlobal(QPoint(10, 10));
        sendMouse(&panel, QEvent::MouseButtonPress, inBody);
        sendMouse(&panel, QEvent::MouseMove, inBody + QPoint(30, 30));
        QCOMPARE(panel.pos(), afterDrag);
        sendMouse(&panel, QEvent::MouseButtonRelease, inBody);
    }

    void navigationAndFooter()
    {
        ModalPanel panel(host);
        // Neither part exists in a fresh panel; the first addNavButton() and the first footer call
        // bring them into being.
        QVERIFY(!panel.findChild<QWidget*>(QStringLiteral("modalNavPanel")));
        QVERIFY(!panel.findChild<QWidget*>(QStringLiteral("modalFooter")));

        QPushButton* first = panel.addNavButton(QStringLiteral("常规"));
        QPushButton* second = panel.addNavButton(QStringLiteral("关于"));
        QWidget* nav = panel.findChild<QWidget*>(QStringLiteral("modalNavPanel"));
        QVERIFY(nav);
        // The navigation column and the content widget share one horizontal layout, with the
        // navigation inserted in front of content that was there before it.
        auto* bodyLayout = qobject_cast<QHBoxLayout*>(panel.contentWidget()->parentWidget()->layout());
        QCOMPARE(bodyLayout->indexOf(nav), 0);
        QCOMPARE(bodyLayout->indexOf(panel.contentWidget()), 1);
        QVERIFY(nav->layout()->indexOf(first) < nav->layout()->indexOf(second));
        // The buttons form an exclusive group: clicking the second has to uncheck the first.
        first->click();
        second->click();
        QVERIFY(second->isChecked());
        QVERIFY(!first->isChecked());

        panel.addFooterStretch();
        // The flag selects the emphasised look. With true the "variant" property becomes
        // "primary"; with false the property is not set at all, hence the isValid() check below.
        QPushButton* cancel = panel.addFooterButton(QStringLiteral("取消"), false);
        QPushButton* ok = panel.addFooterButton(QStringLiteral("确定"), true);
        QWidget* footer = panel.findChild<QWidget*>(QStringLiteral("modalFooter"));
        QVERIFY(footer);
        // The panel is never shown in this test, so the footer has to have its height of 50 before
        // anything appears on screen.
        QCOMPARE(footer->height(), 50);
        QVERIFY(!cancel->property("variant").isValid());
        QCOMPARE(ok->property("variant").toString(), QStringLiteral("primary"));
        QVERIFY(footer->layout()->indexOf(cancel) < footer->layout()->indexOf(ok));
    }

    void languageChangeRetranslatesTheCloseButton()
    {
        ModalPanel panel(host);
        QPushButton* close = closeButtonOf(&panel);
        QCOMPARE(close->toolTip(), QStringLiteral("关闭窗口"));
        // Both texts are blanked first, so finding them again proves that the event handler set
        // them and not merely that they were left from construction.
        close->setToolTip(QString());
        close->setAccessibleName(QString());
        QEvent change(QEvent::LanguageChange);
        QApplication::sendEvent(&panel, &change);
        QCOMPARE(close->toolTip(), QStringLiteral("关闭窗口"));
        QCOMPARE(close->accessibleName(), QStringLiteral("关闭窗口"));
    }

    void themeChangeRecoloursTheShadow()
    {
        ModalPanel panel(host);
        // The pointer is kept across the theme changes, so the existing effect has to be
        // recoloured in place. The checks follow setPreference() directly, which requires the
        // change to arrive synchronously.
        auto* shadow = qobject_cast<QGraphicsDropShadowEffect*>(
            panel.findChild<QWidget*>(QStringLiteral("modalContainer"))->graphicsEffect());
        QVERIFY(shadow);
        QCOMPARE(shadow->color(), QColor(0, 0, 0, 55));
        ThemeManager::instance()->setPreference(ThemeManager::ForceDark);
        QCOMPARE(shadow->color(), QColor(0, 0, 0, 150));
        ThemeManager::instance()->setPreference(ThemeManager::ForceLight);
        QCOMPARE(shadow->color(), QColor(0, 0, 0, 55));
    }

    // Six states in two themes give twelve rows. Only the fill depends on the theme; whether the
    // cross and the focus ring appear depends on the state alone. Focus gained with Tab shows
    // both, while focus gained by a click looks like the normal state.
    void closeButtonPainting_data()
    {
        QTest::addColumn<int>("preference");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QColor>("fill");
        QTest::addColumn<bool>("cross");
        QTest::addColumn<bool>("ring");
        struct Row { const char* state; const char* light; const char* dark; bool cross; bool ring; };
        const Row rows[] = {
            {"normal", "#FF5F57", "#E15A54", false, false},
            {"hovered", "#FF6F67", "#EB655E", true, false},
            {"pressed", "#E14B44", "#CF4D47", true, false},
            {"tab focus", "#FF5F57", "#E15A54", true, true},
            {"click focus", "#FF5F57", "#E15A54", false, false},
            {"disabled", "#E9B0B6", "#57343A", false, false},
        };
        for (const Row& row : rows) {
            QTest::addRow("light %s", row.state) << int(ThemeManager::ForceLight) << row.state << QColor(row.light) << row.cross << row.ring;
            QTest::addRow("dark %s", row.state) << int(ThemeManager::ForceDark) << row.state << QColor(row.dark) << row.cross << row.ring;
        }
    }

    void closeButtonPainting()
    {
        QFETCH(int, preference);
        QFETCH(QString, state);
        QFETCH(QColor, fill);
        QFETCH(bool, cross);
        QFETCH(bool, ring);
        ThemeManager::instance()->setPreference(ThemeManager::Preference(preference));

        QWidget window;
        auto* layout = new QHBoxLayout(&window);
        // A sibling that comes earlier in the focus order, so the tested button is not the
        // window's only candidate for focus when the window becomes active.
        auto* other = new QPushButton(QStringLiteral("x"), &window);
        auto* button = new PanelCloseButton(&window);
        layout->addWidget(other);
        layout->addWidget(button);
        window.show();
        window.activateWindow();
        // Keyboard focus takes effect only in an active window, so the two focus states depend on
        // this wait.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QCOMPARE(button->size(), QSize(32, 32));

        // The states are set directly on the widget, so the outcome does not hang on where the
        // real mouse pointer is.
        if (state == QLatin1String("hovered"))
            button->setAttribute(Qt::WA_UnderMouse);
        else if (state == QLatin1String("pressed"))
            button->setDown(true);
        else if (state == QLatin1String("tab focus"))
            button->setFocus(Qt::TabFocusReason);
        else if (state == QLatin1String("click focus"))
            button->setFocus(Qt::MouseFocusReason);
        else if (state == QLatin1String("disabled")) {
            // Hover is set together with disabled to show that disabled wins: the row expects its
            // own fill and no cross.
            button->setAttribute(Qt::WA_UnderMouse);
            button->setEnabled(false);
        }

        // Three samples separate the parts. (20, 16) lies on the fill but beside the cross, (16,
        // 16) is where the strokes meet and differs from the fill only if they are drawn, and (23,
        // 16) is transparent unless the ring is there.
        QCOMPARE(centrePixel(button, {4, 0}), fill);
        QCOMPARE(centrePixel(button) != fill, cross);
        const QColor outside = centrePixel(button, {7, 0});
        QCOMPARE(outside.alpha() > 0, ring);
        ThemeManager::instance()->setPreference(ThemeManager::ForceLight);
    }

    // An answer is a button's text, "escape", "close", or a key name that may be followed by " on
    // " and the text of the button to focus first.
    void messageBoxAnswers_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("result");
        QTest::newRow("确定") << "确定" << true;
        QTest::newRow("取消") << "取消" << false;
        QTest::newRow("Escape") << "escape" << false;
        QTest::newRow("close button") << "close" << false;
        // Return and the keypad's Enter press the default button, or the one Tab moved to.
        QTest::newRow("Return") << "return" << true;
        QTest::newRow("keypad Enter") << "enter" << true;
        QTest::newRow("Return on 取消") << "return on 取消" << false;
        QTest::newRow("Enter on 确定 after Tab") << "enter on 确定" << true;
    }

    void messageBoxAnswers()
    {
        QFETCH(QString, answer);
        QFETCH(bool, result);
        QSize sizeWhileOpen;
        // question() creates its box internally and blocks, so the step has to find it as the
        // active modal widget. If there is none, sizeWhileOpen keeps its invalid default of (-1,
        // -1) and the size check at the end fails.
        QTimer::singleShot(0, this, [&] {
            auto* box = qobject_cast<AppMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            sizeWhileOpen = box->size();
            if (answer == QLatin1String("escape")) {
                QTest::keyClick(box, Qt::Key_Escape);
                return;
            }
            if (answer == QLatin1String("close")) {
                closeButtonOf(box)->click();
                return;
            }
            if (answer.startsWith(QLatin1String("return")) || answer.startsWith(QLatin1String("enter"))) {
                // Takes everything after the first " on ": "return on 取消" gives "取消", while plain
                // "return" gives an empty string and leaves the focus where the box put it.
                const QString focused = answer.section(QStringLiteral(" on "), 1);
                for (QPushButton* b : box->findChildren<QPushButton*>())
                    if (!focused.isEmpty() && b->text() == focused)
                        b->setFocus(Qt::TabFocusReason);
                // Keys go to the focused widget, as they would from a real keyboard, and to the
                // box itself if nothing has the focus.
                QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : box;
                if (answer.startsWith(QLatin1String("return")))
                    QTest::keyClick(target, Qt::Key_Return);
                else
                    QTest::keyClick(target, Qt::Key_Enter, Qt::KeypadModifier);
                // A key that pressed nothing leaves the box open: it goes as a rejection.
                if (box->isVisible())
                    box->reject();
                return;
            }
            for (QPushButton* b : box->findChildren<QPushButton*>())
                if (b->text() == answer)
                    b->click();
        });
        QCOMPARE(AppMessageBox::question(host, QStringLiteral("确认"), QStringLiteral("继续吗？")), result);
        QCOMPARE(sizeWhileOpen, QSize(360, 180));
    }

    void messageBoxButtons()
    {
        // The last argument decides whether there is a cancel button; false leaves just the
        // confirming one. The title bar's close button is a QPushButton too, so it is filtered out
        // by object name.
        AppMessageBox info(host, QStringLiteral("提示"), QStringLiteral("完成"), false);
        QStringList texts;
        for (QPushButton* b : info.findChildren<QPushButton*>())
            if (b->objectName() != QLatin1String("modalCloseBtn"))
                texts << b->text();
        QCOMPARE(texts, QStringList{QStringLiteral("确定")});

        // warning() gives this test no result to compare, so the flag is the evidence that a box
        // was actually opened.
        bool shown = false;
        QTimer::singleShot(0, this, [&] {
            if (auto* box = qobject_cast<AppMessageBox*>(QApplication::activeModalWidget())) {
                shown = true;
                box->accept();
            }
        });
        AppMessageBox::warning(host, QStringLiteral("警告"), QStringLiteral("出错了"));
        QVERIFY(shown);
    }

    // The window under a running box goes away (the application shuts down): the box goes with
    // it and the call returns as a refusal.
    void messageBoxParentDeletedWhileRunning()
    {
        // Allocated on the heap because the step deletes it while question() is still running;
        // nothing may use or delete it afterwards.
        auto* owner = new QWidget;
        owner->resize(600, 400);
        owner->show();
        QVERIFY(QTest::qWaitForWindowExposed(owner));
        QTimer::singleShot(0, this, [owner] { delete owner; });
        QCOMPARE(AppMessageBox::question(owner, QStringLiteral("确认"), QStringLiteral("继续吗？")), false);
    }

    // Width stays 360; a text that needs more lines makes the box taller so nothing is cut.
    void messageBoxGrowsForLongText()
    {
        // Twelve characters repeated twelve times make 144, far more than one line of a 360 pixel
        // wide box can hold.
        const QString longText = QStringLiteral("这是一段很长的提示文字，").repeated(12);
        AppMessageBox box(host, QStringLiteral("提示"), longText, true);
        // The size is checked before show(), so it has to be settled by the constructor.
        QCOMPARE(box.width(), 360);
        QVERIFY2(box.height() > 180, qPrintable(QString::number(box.height())));
        QLabel* label = box.contentWidget()->findChild<QLabel*>();
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QVERIFY(label->wordWrap());
        // heightForWidth() is the height the wrapped text needs at the label's actual width; a
        // label at least that tall shows every line. On failure the message lists the label's
        // height, needed height and width, then the font height and the box height.
        QVERIFY2(label->height() >= label->heightForWidth(label->width()),
                 qPrintable(QStringLiteral("%1 %2 %3 %4 %5").arg(label->height()).arg(label->heightForWidth(label->width())).arg(label->width()).arg(label->fontMetrics().height()).arg(box.height())));
        QCOMPARE(box.width(), 360);
        box.hide();

        // A short text pins the lower limit: the box does not shrink below 180.
        AppMessageBox shortBox(host, QStringLiteral("提示"), QStringLiteral("好"), false);
        QCOMPARE(shortBox.size(), QSize(360, 180));
    }
};

// The moc output has to be included by hand after this, because the Q_OBJECT class is declared in
// a .cpp file.
RZ_TEST_WIDGETS_MAIN(TestModalPanel)
#include "tst_ModalPanel.moc"
