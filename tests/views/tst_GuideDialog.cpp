/*
 * Drives a GuideDialog as a window of its own, without an overlay or an owner, and checks its
 * texts, buttons, signals, size and translation from outside. A test builds the card, lets
 * CardParts look up the children by object name, moves the card with setWelcome or setStep and
 * then reads the parts. The card reports choices through signals, so the tests play the owner and
 * call setStep themselves. Theme and translators belong to the whole process: the theme test ends
 * in light mode again, and the language test removes its translator.
 */
#include "RzMarkingTranslator.h"
#include "RzTestEnv.h"
#include "views/GuideDialog.h"
#include "views/ui/ThemeManager.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>

namespace {

// Borrowed pointers to the card's children, looked up once by object name. The card owns them, so
// a CardParts must not outlive its card. A name that is not found leaves a null pointer here,
// which makes the object names part of what these tests rely on.
struct CardParts
{
    explicit CardParts(GuideDialog& card)
        : progress(card.findChild<QLabel*>(QStringLiteral("guideProgress")))
        , title(card.findChild<QLabel*>(QStringLiteral("guideTitle")))
        , illustration(card.findChild<QLabel*>(QStringLiteral("guideIllustration")))
        , next(card.findChild<QPushButton*>(QStringLiteral("guideNextButton")))
        , previous(card.findChild<QPushButton*>(QStringLiteral("guidePreviousButton")))
        , skip(card.findChild<QPushButton*>(QStringLiteral("guideSkipButton")))
        , close(card.findChild<QPushButton*>(QStringLiteral("guideCloseButton")))
        , scroll(card.findChild<QScrollArea*>(QStringLiteral("guideContentScroll")))
        , stepBar(card.findChild<QWidget*>(QStringLiteral("guideStepBar")))
    {
    }
    // Collects the step buttons by asking for guideStepButton_0, guideStepButton_1 and so on until
    // a name is missing, so the list is in step order and ends at the first gap. With 4 steps the
    // lookups 0 to 3 succeed and 4 ends the loop. Call it again after a setStep that changes the
    // count, since the list is a snapshot.
    QList<QPushButton*> segments() const
    {
        QList<QPushButton*> list;
        // No bound in the loop head: the first missing name returns.
        for (int i = 0;; ++i) {
            auto* segment = stepBar->findChild<QPushButton*>(QStringLiteral("guideStepButton_%1").arg(i));
            if (!segment)
                return list;
            list.append(segment);
        }
    }
    QLabel* progress;
    QLabel* title;
    QLabel* illustration;
    QPushButton* next;
    QPushButton* previous;
    QPushButton* skip;
    QPushButton* close;
    QScrollArea* scroll;
    QWidget* stepBar;
};

// Renders the icon the way the card is expected to: 32x32, in the primary colour of the theme
// active at the moment of the call, at the label's own pixel ratio. Call it after setMode, not
// before, or the image has the other theme's tint. A different pixel ratio would give an image of
// another size, which compares unequal.
QImage tintedIcon(const QString& path, const QLabel* label)
{
    return ThemeManager::svgPixmap(path, ThemeManager::instance()->color(QStringLiteral("primary")), QSize(32, 32),
                                   QColor(), label->devicePixelRatioF())
        .toImage();
}

} // namespace

// Each slot builds its own card, so no widget state passes from one test to the next.
class TestGuideDialog : public QObject
{
    Q_OBJECT

private slots:
    // What each mode shows; index and count come clamped.
    void modes_data()
    {
        // The rows below must stream their values in this order and with these types. Welcome rows
        // carry values for index, count, segments, checked and previousEnabled that modes() does
        // not compare or pass on.
        QTest::addColumn<bool>("welcome");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("startText");
        QTest::addColumn<QString>("progress");
        QTest::addColumn<QString>("next");
        QTest::addColumn<bool>("previousShown");
        QTest::addColumn<bool>("previousEnabled");
        QTest::addColumn<int>("segments");
        QTest::addColumn<int>("checked");
        QTest::addColumn<int>("minimumHeight");

        // An empty start text falls back to the default label; the next row shows that a given
        // text replaces it.
        QTest::newRow("welcome") << true << 0 << 0 << "" << "新手引导" << "开始引导" << false << false << 0 << -1 << 260;
        QTest::newRow("welcome with start text")
            << true << 0 << 0 << "现在开始" << "新手引导" << "现在开始" << false << false << 0 << -1 << 260;
        QTest::newRow("first step") << false << 0 << 10 << "" << "第 1 / 10 步" << "下一步" << true << false << 10 << 0
                                    << 320;
        QTest::newRow("middle step") << false << 4 << 10 << "" << "第 5 / 10 步" << "下一步" << true << true << 10 << 4
                                     << 320;
        QTest::newRow("last step") << false << 9 << 10 << "" << "第 10 / 10 步" << "开始使用" << true << true << 10 << 9
                                   << 320;
        // Index 5 of 1 step is pulled back to 0. That step is both first and last, so previous is
        // disabled while next already reads as the final button.
        QTest::newRow("one step clamps the index")
            << false << 5 << 1 << "" << "第 1 / 1 步" << "开始使用" << true << false << 1 << 0 << 320;
        // A count of 0 is raised to 1, which gives the same card as the row above and avoids "1 /
        // 0".
        QTest::newRow("no steps count as one")
            << false << 0 << 0 << "" << "第 1 / 1 步" << "开始使用" << true << false << 1 << 0 << 320;
        // Index -3 becomes 0, so the text counts from 1 and previous is disabled.
        QTest::newRow("negative index") << false << -3 << 10 << "" << "第 1 / 10 步" << "下一步" << true << false << 10
                                        << 0 << 320;
        // Index 12 becomes 9, the last of 10, and the progress text shows 9 + 1.
        QTest::newRow("index past the end")
            << false << 12 << 10 << "" << "第 10 / 10 步" << "开始使用" << true << true << 10 << 9 << 320;
    }
    void modes()
    {
        QFETCH(bool, welcome);
        QFETCH(int, index);
        QFETCH(int, count);
        QFETCH(QString, startText);
        QFETCH(QString, progress);
        QFETCH(QString, next);
        QFETCH(bool, previousShown);
        QFETCH(bool, previousEnabled);
        QFETCH(int, segments);
        QFETCH(int, checked);
        QFETCH(int, minimumHeight);

        GuideDialog card;
        CardParts parts(card);
        // A step first, so the welcome rows also show that the step parts go away again.
        card.setStep(3, 10, QStringLiteral("t"), QStringLiteral("s"), QString());
        if (welcome)
            card.setWelcome(QStringLiteral("标题"), QStringLiteral("说明"), startText);
        else
            card.setStep(index, count, QStringLiteral("标题"), QStringLiteral("说明"), QString());
        // isVisible() is false for children of a window that is not shown, so the visibility
        // checks need the card on screen first.
        card.show();

        QCOMPARE(parts.progress->text(), progress);
        QCOMPARE(parts.next->text(), next);
        QCOMPARE(parts.skip->text(), QStringLiteral("跳过"));
        QCOMPARE(parts.previous->isVisible(), previousShown);
        // While previous is hidden its enabled state does not matter and is left open.
        if (previousShown)
            QCOMPARE(parts.previous->isEnabled(), previousEnabled);
        QCOMPARE(parts.stepBar->isVisible(), !welcome);
        QCOMPARE(card.accessibleName(), QStringLiteral("标题"));
        if (!welcome) {
            const QList<QPushButton*> list = parts.segments();
            QCOMPARE(list.size(), segments);
            for (int i = 0; i < list.size(); ++i) {
                // Exactly one segment may be checked, the one at the clamped index. For index 12
                // of 10 that is segment 9.
                QCOMPARE(list.at(i)->isChecked(), i == checked);
                // Only the current segment is reached by Tab.
                QCOMPARE(list.at(i)->focusPolicy(), i == checked ? Qt::StrongFocus : Qt::ClickFocus);
            }
        }
        QCOMPARE(card.width(), 520);
        // With these short texts the card sits at its base height, 260 for the welcome and 320 for
        // a step.
        QCOMPARE(card.height(), minimumHeight);
    }

    void illustrationFallsBackToTheGuideIcon()
    {
        GuideDialog card;
        CardParts parts(card);
        const QImage guide = tintedIcon(QStringLiteral(":/icons/guide.svg"), parts.illustration);
        const QImage pen = tintedIcon(QStringLiteral(":/icons/rizadadore-pen.svg"), parts.illustration);
        // Two null images compare equal, so an icon that failed to load would let the comparisons
        // below pass without showing anything.
        QVERIFY(!guide.isNull());
        // The two icons must differ, or the change from one to the other could not be seen.
        QVERIFY(guide != pen);

        QCOMPARE(parts.illustration->pixmap().toImage(), guide); // welcome
        card.setStep(1, 10, QStringLiteral("t"), QStringLiteral("s"), QStringLiteral(":/icons/rizadadore-pen.svg"));
        QCOMPARE(parts.illustration->pixmap().toImage(), pen);
        // An empty path after the pen has to bring the guide icon back, not keep the last picture.
        card.setStep(2, 10, QStringLiteral("t"), QStringLiteral("s"), QString());
        QCOMPARE(parts.illustration->pixmap().toImage(), guide);

        // A theme switch tints the illustration anew.
        ThemeManager::instance()->setMode(ThemeManager::Dark);
        // Taken while dark is active, because tintedIcon reads the current theme colour. The
        // switch back to light and again to dark then shows that the card follows repeated
        // changes.
        const QImage dark = tintedIcon(QStringLiteral(":/icons/guide.svg"), parts.illustration);
        ThemeManager::instance()->setMode(ThemeManager::Light);
        QVERIFY(dark != guide);
        ThemeManager::instance()->setMode(ThemeManager::Dark);
        QCOMPARE(parts.illustration->pixmap().toImage(), dark);
        // ThemeManager is shared by the whole process, so the light mode is put back for the tests
        // that follow.
        ThemeManager::instance()->setMode(ThemeManager::Light);
    }

    void buttonsReportChoices()
    {
        GuideDialog card;
        CardParts parts(card);
        // A middle step, because click() does nothing on a disabled button and previous is
        // disabled on the first step.
        card.setStep(2, 10, QStringLiteral("t"), QStringLiteral("s"), QString());
        card.show();
        QSignalSpy next(&card, &GuideDialog::nextGuide);
        QSignalSpy previous(&card, &GuideDialog::previousGuide);
        QSignalSpy exit(&card, &GuideDialog::exitGuide);
        QSignalSpy step(&card, &GuideDialog::stepRequested);

        parts.next->click();
        parts.previous->click();
        parts.skip->click();
        parts.close->click();
        QCOMPARE(next.count(), 1);
        QCOMPARE(previous.count(), 1);
        // Skip and close both mean leaving, so the two clicks add up to 2 on the same signal.
        QCOMPARE(exit.count(), 2);
        // Next and previous have signals of their own and must not also arrive as a step request.
        QCOMPARE(step.count(), 0);
        QCOMPARE(parts.close->toolTip(), QStringLiteral("关闭引导"));
        QCOMPARE(parts.close->accessibleName(), QStringLiteral("关闭引导"));
    }

    // Return and the keypad's Enter press the button that has the focus, as Space does.
    void keysPressTheFocusedButton_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
        QTest::newRow("Space") << int(Qt::Key_Space) << int(Qt::NoModifier);
    }
    void keysPressTheFocusedButton()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        GuideDialog card;
        CardParts parts(card);
        card.setStep(2, 10, QStringLiteral("t"), QStringLiteral("s"), QString());
        card.show();
        QVERIFY(QTest::qWaitForWindowExposed(&card));
        QSignalSpy next(&card, &GuideDialog::nextGuide);
        QSignalSpy previous(&card, &GuideDialog::previousGuide);
        // The focus is placed on the button first, so the key is tested on a button that really
        // has it.
        parts.next->setFocus(Qt::TabFocusReason);
        QTest::keyClick(parts.next, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(next.count(), 1);
        parts.previous->setFocus(Qt::TabFocusReason);
        QTest::keyClick(parts.previous, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(previous.count(), 1);
        // Still 1: a key pressed on previous must not press next as well.
        QCOMPARE(next.count(), 1);
    }

    void segmentsRequestOtherSteps()
    {
        GuideDialog card;
        CardParts parts(card);
        QSignalSpy step(&card, &GuideDialog::stepRequested);
        // Two titles for four steps: the later segments keep their number and end after the colon,
        // as the third check below shows.
        card.setStepTitles({QStringLiteral("甲"), QStringLiteral("乙")});
        card.setStep(1, 4, QStringLiteral("t"), QStringLiteral("s"), QString());
        card.show();
        const QList<QPushButton*> segments = parts.segments();
        QCOMPARE(segments.size(), 4);
        QCOMPARE(segments.at(0)->toolTip(), QStringLiteral("转到第 1 步：甲"));
        QCOMPARE(segments.at(1)->accessibleName(), QStringLiteral("转到第 2 步：乙"));
        QCOMPARE(segments.at(3)->toolTip(), QStringLiteral("转到第 4 步："));
        QCOMPARE(step.count(), 0); // placing the card on a step requests nothing

        // A click on the current step asks for nothing.
        QTest::mouseClick(segments.at(1), Qt::LeftButton);
        QCOMPARE(step.count(), 0);
        QTest::mouseClick(segments.at(3), Qt::LeftButton);
        QCOMPARE(step.count(), 1);
        // The signal carries the index from 0, while the labels count from 1: the segment labelled
        // 4 reports 3.
        QCOMPARE(step.first().first().toInt(), 3);

        // The owner moves the card on; the same count keeps the same segments.
        card.setStep(3, 4, QStringLiteral("t"), QStringLiteral("s"), QString());
        // Compares the pointers themselves: with an unchanged count the buttons are reused, not
        // built anew, so the list taken earlier is still good.
        QCOMPARE(parts.segments(), segments);
        QVERIFY(segments.at(3)->isChecked() && !segments.at(1)->isChecked());
        QCOMPARE(step.count(), 1);
        // The count changes from 4 to 6 here, so the segments are looked up afresh and the old
        // list is no longer used.
        card.setStep(0, 6, QStringLiteral("t"), QStringLiteral("s"), QString());
        QCOMPARE(parts.segments().size(), 6);
        QCOMPARE(parts.segments().at(5)->toolTip(), QStringLiteral("转到第 6 步："));
    }

    // The card never grows past the room it is given; long texts scroll inside it.
    void heightAndScrolling()
    {
        GuideDialog card;
        CardParts parts(card);
        card.setStep(0, 10, QStringLiteral("t"), QStringLiteral("短"), QString());
        card.show();
        const int normal = card.height();
        QCOMPARE(normal, 320);

        // 6 characters repeated 200 times give 1200, far more than the card can show at this
        // height.
        card.setStep(0, 10, QStringLiteral("t"), QStringLiteral("很长的说明。").repeated(200), QString());
        QCOMPARE(card.height(), normal);
        // The scroll range may settle only after the event loop has run, hence the retry.
        QTRY_VERIFY(parts.scroll->verticalScrollBar()->maximum() > 0);
        parts.scroll->verticalScrollBar()->setValue(parts.scroll->verticalScrollBar()->maximum());
        // Scrolled to the end before the step changes: the new step has to start at its top even
        // though its text is just as long.
        card.setStep(1, 10, QStringLiteral("t"), QStringLiteral("很长的说明。").repeated(200), QString());
        QCOMPARE(parts.scroll->verticalScrollBar()->value(), 0);

        // Less room than the base height of 320 shrinks the card to the room given.
        card.setAvailableHeight(200);
        QCOMPARE(card.height(), 200);
        // No room at all still leaves a height of 1.
        card.setAvailableHeight(0);
        QCOMPARE(card.height(), 1);
        // Plenty of room brings back the base height; the card does not stretch to fill it. The
        // welcome below falls to 260 under the same limit.
        card.setAvailableHeight(100000);
        QCOMPARE(card.height(), normal);
        card.setWelcome(QString(), QString(), QString());
        QCOMPARE(card.height(), 260);
    }

    void languageChangeRelabels()
    {
        GuideDialog card;
        CardParts parts(card);
        card.setStepTitles({QStringLiteral("甲")});
        card.setStep(1, 3, QStringLiteral("标题"), QStringLiteral("说明"), QString());
        card.show();
        // Attached after show(), so the geometry changes of the first showing are not counted.
        QSignalSpy geometry(&card, &GuideDialog::geometryChanged);
        const int chineseWidth = parts.next->width();

        rztest::MarkingTranslator translator({"GuideDialog"});
        QVERIFY(QCoreApplication::installTranslator(&translator));
        // Qt posts the language change to top-level widgets, so the first text is waited for. Once
        // it has changed, the other texts are compared directly.
        QTRY_COMPARE(parts.next->text(), QStringLiteral("T:下一步"));
        QCOMPARE(parts.progress->text(), QStringLiteral("T:第 2 / 3 步"));
        QCOMPARE(parts.previous->text(), QStringLiteral("T:上一步"));
        QCOMPARE(parts.skip->text(), QStringLiteral("T:跳过"));
        QCOMPARE(parts.close->toolTip(), QStringLiteral("T:关闭引导"));
        // The number and the title are put in after the translation: the mark stands before the
        // whole pattern and the title stays as it was given.
        QCOMPARE(parts.segments().at(0)->toolTip(), QStringLiteral("T:转到第 1 步：甲"));
        // At least one, since how often the layout moves during the relabelling is left open.
        QVERIFY(geometry.count() >= 1);
        // The next button fits its widest text in the new language, whichever step shows.
        QFont bold = card.font();
        bold.setWeight(QFont::Bold);
        const QFontMetrics metrics(bold);
        for (const char* text : {"T:下一步", "T:开始使用", "T:开始引导"})
            QVERIFY(parts.next->width() >= metrics.horizontalAdvance(QString::fromUtf8(text)) + 28);
        // The owner's texts are the owner's to translate.
        QCOMPARE(parts.title->text(), QStringLiteral("标题"));

        QCoreApplication::removeTranslator(&translator);
        QTRY_COMPARE(parts.next->text(), QStringLiteral("下一步"));
        // The width is worked out anew for the language and may shrink again; a width that only
        // grew would fail here.
        QCOMPARE(parts.next->width(), chineseWidth);
    }
};

// The class is defined in a .cpp file, so its moc output has to be included after it.
RZ_TEST_WIDGETS_MAIN(TestGuideDialog)
#include "tst_GuideDialog.moc"
