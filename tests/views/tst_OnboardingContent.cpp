/*
 * Checks the guide steps returned by OnboardingContent::steps(): ten steps in a fixed order with
 * distinct titles, icons that open and render, and texts that change with the language while icon
 * paths stay the same. The tests keep no members and fetch fresh lists, so none depends on what
 * another left behind. The translation test changes application-wide state, a translator that it
 * removes again before comparing.
 */
#include "RzMarkingTranslator.h"
#include "RzTestEnv.h"
#include "views/OnboardingContent.h"
#include "views/ui/ThemeManager.h"

#include <QApplication>
#include <QFile>
#include <QSet>

class TestOnboardingContent : public QObject
{
    Q_OBJECT

private slots:
    void tenStepsInOrder()
    {
        const QList<OnboardingStep> steps = OnboardingContent::steps();
        QCOMPARE(steps.size(), 10);
        // A set drops duplicates, so ten entries after the loop mean that no two steps share a
        // title.
        QSet<QString> titles;
        for (int i = 0; i < steps.size(); ++i) {
            const OnboardingStep& step = steps.at(i);
            QCOMPARE(step.index, i);
            QVERIFY(!step.title.isEmpty());
            QVERIFY(!step.summary.isEmpty());
            QVERIFY(step.iconPath.startsWith(QLatin1String(":/icons/")));
            titles.insert(step.title);
        }
        QCOMPARE(titles.size(), 10);
        QCOMPARE(steps.first().title, QStringLiteral("连接与选择设备"));
        QCOMPARE(steps.last().title, QStringLiteral("设置与帮助"));
        QCOMPARE(steps.last().iconPath, QStringLiteral(":/icons/guide.svg"));
    }

    // Every step's icon is built in, drawn only in the tint colour and legible at small sizes.
    void iconsAreSingleColourAndRender()
    {
        for (const OnboardingStep& step : OnboardingContent::steps()) {
            QFile file(step.iconPath);
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(step.iconPath));
            const QByteArray svg = file.readAll();
            QVERIFY2(svg.contains("currentColor"), qPrintable(step.iconPath));
            // A hex colour, an rgb value or a style attribute could fix a colour that the tint
            // would not replace, so none of them may occur anywhere in the file.
            QVERIFY2(!svg.contains('#') && !svg.contains("rgb") && !svg.contains("style="), qPrintable(step.iconPath));
            for (int size : {16, 32}) {
                const QImage image =
                    ThemeManager::svgPixmap(step.iconPath, Qt::black, QSize(size, size), QColor(), 1.0).toImage();
                QVERIFY2(!image.isNull(), qPrintable(step.iconPath));
                int inked = 0;
                for (int y = 0; y < image.height(); ++y)
                    for (int x = 0; x < image.width(); ++x)
                        inked += qAlpha(image.pixel(x, y)) > 128;
                // More pixels than one row holds must be mostly opaque: over 16 at size 16, over
                // 32 at size 32. A blank or barely visible drawing fails.
                QVERIFY2(inked > size, qPrintable(QStringLiteral("%1 at %2 px").arg(step.iconPath).arg(size)));
            }
        }
    }

    void textsFollowTheLanguageIconsDoNot()
    {
        const QList<OnboardingStep> before = OnboardingContent::steps();
        rztest::MarkingTranslator translator({"OnboardingContent"});
        QVERIFY(QCoreApplication::installTranslator(&translator));
        const QList<OnboardingStep> translated = OnboardingContent::steps();
        // The translated list was built while the translator was installed and keeps its marked
        // texts. Removing the translator now lets the last check see the plain title again.
        QCoreApplication::removeTranslator(&translator);

        QCOMPARE(translated.size(), before.size());
        for (int i = 0; i < before.size(); ++i) {
            QCOMPARE(translated.at(i).title, QStringLiteral("T:") + before.at(i).title);
            QCOMPARE(translated.at(i).summary, QStringLiteral("T:") + before.at(i).summary);
            QCOMPARE(translated.at(i).iconPath, before.at(i).iconPath);
            QCOMPARE(translated.at(i).index, i);
        }
        QCOMPARE(OnboardingContent::steps().first().title, before.first().title);
    }

    void callsReturnIndependentLists()
    {
        QList<OnboardingStep> first = OnboardingContent::steps();
        const QList<OnboardingStep> second = OnboardingContent::steps();
        // Renaming and shortening one list must not show in a list fetched earlier or in one
        // fetched later.
        first[0].title = QStringLiteral("changed");
        first.removeLast();
        QCOMPARE(second.size(), 10);
        QCOMPARE(second.first().title, QStringLiteral("连接与选择设备"));
        QCOMPARE(OnboardingContent::steps().first().title, QStringLiteral("连接与选择设备"));
    }
};

RZ_TEST_WIDGETS_MAIN(TestOnboardingContent)
#include "tst_OnboardingContent.moc"
