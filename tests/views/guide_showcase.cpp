// The onboarding guide over a stand-in workspace, written as PNG files for looking at both
// themes under a real X server:
//   guide_showcase light|dark <folder>
// Writes invitation.png, step-<n>.png for a few steps and icons.png (every step icon).
#include "views/GuideDialog.h"
#include "views/GuideOverlay.h"
#include "views/OnboardingContent.h"
#include "views/ui/ThemeManager.h"

#include <QApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A workspace-like window: a dark picture area, a tool rail on the right, an action dock below.
class Workspace : public QWidget
{
public:
    // The areas have fixed places and no window layout, so the pictures come out alike on each
    // run. The picture ends at x 1140 and y 700, which leaves the rail on its right and the dock
    // below it uncovered.
    Workspace()
    {
        resize(1280, 800);
        picture = new QLabel(this);
        picture->setGeometry(0, 0, 1140, 700);
        picture->setObjectName(QStringLiteral("picture"));
        picture->setStyleSheet(QStringLiteral("QLabel#picture {background:#3b4a55;}"));
        rail = new QWidget(this);
        rail->setGeometry(1150, 20, 120, 660);
        auto* railLayout = new QVBoxLayout(rail);
        // The order of the names matters: main highlights the first five buttons for step 1.
        for (const char* name : {"铅笔", "直线", "箭头", "矩形", "椭圆", "橡皮", "撤销", "重做", "清空"})
            railLayout->addWidget(new QPushButton(QString::fromUtf8(name), rail));
        railLayout->addStretch();
        dock = new QWidget(this);
        dock->setGeometry(440, 710, 400, 70);
        auto* dockLayout = new QHBoxLayout(dock);
        for (const char* name : {"拍照", "冻结", "录制"})
            dockLayout->addWidget(new QPushButton(QString::fromUtf8(name), dock));
    }
    QLabel* picture;
    QWidget* rail;
    QWidget* dock;
};

// Maps a nested widget to window coordinates, in which the highlights are given. A button at (x,
// y) in the rail comes out at (1150 + x, 20 + y).
QRect inWindow(QWidget* widget)
{
    return QRect(widget->mapTo(widget->window(), QPoint(0, 0)), widget->size());
}

// Renders the widget with its visible children. A failed write is reported and returned, so main
// can carry on with the other pictures.
bool save(QWidget* widget, const QString& path)
{
    const bool ok = widget->grab().save(path);
    if (!ok)
        qWarning("cannot write %s", qPrintable(path));
    return ok;
}

} // namespace

// Returns 2 for missing arguments, 1 if a picture could not be written and 0 otherwise. There is
// no event loop, so pending events are processed by hand before each grab.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 3) {
        qWarning("usage: guide_showcase light|dark <folder>");
        return 2;
    }
    // Any word other than "dark" selects the light theme.
    ThemeManager::instance()->setMode(qstrcmp(argv[1], "dark") == 0 ? ThemeManager::Dark : ThemeManager::Light);
    const QDir folder(QString::fromLocal8Bit(argv[2]));
    bool ok = true;

    Workspace window;
    window.show();

    auto* invitation = new GuideDialog(window.picture);
    invitation->setWelcome(QStringLiteral("认识你的工作台"),
                           QStringLiteral("每次只看一个小技巧，无需连接设备。随时可以跳过，也能从标题栏重新打开。"),
                           QString());
    invitation->setAvailableHeight(std::max(120, window.picture->height() - 150));
    invitation->adjustSize();
    // Centres the card across the picture. From a card width of 1108 on, the left margin stays at
    // 16.
    invitation->move(std::max(16, (window.picture->width() - invitation->width()) / 2), 20);
    invitation->show();
    QApplication::processEvents();
    // Unlike &&, &= still evaluates its right side after a failure, so later pictures are written
    // too.
    ok &= save(&window, folder.filePath(QStringLiteral("invitation.png")));
    invitation->hide();

    GuideOverlay overlay(&window);
    const QList<OnboardingStep> steps = OnboardingContent::steps();
    QStringList titles;
    for (const OnboardingStep& step : steps)
        titles << step.title;
    overlay.guideDialog()->setStepTitles(titles);
    // These indexes need at least ten steps in the content.
    for (int index : {1, 5, 9}) {
        const OnboardingStep& step = steps.at(index);
        overlay.guideDialog()->setStep(index, int(steps.size()), step.title, step.summary, step.iconPath);
        QList<QRect> highlights;
        if (index == 1) {
            // Child widgets are found in the order they were added, so the first five are the
            // drawing tools from pencil to ellipse.
            const QList<QPushButton*> tools = window.rail->findChildren<QPushButton*>();
            for (int i = 0; i < 5; ++i)
                highlights << inWindow(tools.at(i));
        } else if (index == 5) {
            highlights << inWindow(window.dock);
        }
        // Step 9 passes an empty list, which clears the dock highlight left from step 5.
        overlay.setHighlights(highlights);
        overlay.show();
        QApplication::processEvents();
        ok &= save(&window, folder.filePath(QStringLiteral("step-%1.png").arg(index)));
    }
    overlay.hide();

    // Each step takes a 72 pixel cell, a 48 pixel icon plus a 24 pixel gap, and 24 more pixels
    // form the margin. Ten steps give 744 by 168.
    QImage strip(steps.size() * 72 + 24, 2 * 72 + 24, QImage::Format_ARGB32_Premultiplied);
    strip.fill(ThemeManager::instance()->color(QStringLiteral("bg-card")));
    QPainter painter(&strip);
    for (int i = 0; i < steps.size(); ++i) {
        const QColor tint = ThemeManager::instance()->color(QStringLiteral("text"));
        painter.drawPixmap(24 + i * 72, 24, ThemeManager::svgPixmap(steps.at(i).iconPath, tint, QSize(48, 48), QColor(), 1.0));
        // The small icon is centred under the large one: (48 - 16) / 2 = 16.
        painter.drawPixmap(24 + i * 72 + 16, 96, ThemeManager::svgPixmap(steps.at(i).iconPath, tint, QSize(16, 16), QColor(), 1.0));
    }
    // The painter has to finish before the image is saved.
    painter.end();
    ok &= strip.save(folder.filePath(QStringLiteral("icons.png")));
    return ok ? 0 : 1;
}
