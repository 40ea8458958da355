// The workspace window's icon pass and its recent-materials card, in process on the virtual
// camera (run under an X server: the live picture is OpenGL):
//  1. one full icon pass of the workspace (every glyph rendered for the current theme and state),
//     in the light and the dark theme;
//  2. opening the recent-materials card while the materials list holds 5,000 files: from the
//     click's slot to the card built, placed and shown;
//  3. a language switch, between Simplified Chinese and English and to Japanese: from the menu
//     action to the last text applied and the menu bar rebuilt.
// Figures are the median and the 95th percentile over the runs, in milliseconds.
#include "RzTestEnv.h"

#include "app/Application.h"
#include "modules/ModuleManager.h"
#include "viewmodels/modules/WhiteboardViewModel.h"
#include "viewmodels/shared/ImageListViewModel.h"
#include "views/MainWindow.h"
#include "views/ui/PopupPanel.h"
#include "views/ui/ThemeManager.h"
#include "views/workspace/LanguageEntry.h"
#include "views/workspace/RecentMaterialsCard.h"
#include "views/workspace/WorkspaceMenus.h"

#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QMenuBar>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

void waitFor(const std::function<bool()>& condition, int limitMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition() && timer.elapsed() < limitMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

void report(const char* name, std::vector<double> ms);

// Runs the step the given number of times, timing each run, and prints the figures.
void timeRuns(const char* name, int runs, const std::function<void()>& step,
              const std::function<void()>& between = [] {})
{
    std::vector<double> ms;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        step();
        ms.push_back(double(timer.nsecsElapsed()) / 1e6);
        between();
    }
    report(name, ms);
}

void report(const char* name, std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    const double median = ms[ms.size() / 2];
    const double p95 = ms[std::min(ms.size() - 1, size_t(0.95 * double(ms.size() - 1) + 0.5))];
    std::printf("%-44s median %7.2f ms   p95 %7.2f ms   (%zu runs)\n", name, median, p95, ms.size());
}

} // namespace

// Reaches the window's private passes, as its tests do.
class TestMainWindow
{
public:
    static void iconPass(MainWindow* window) { window->applyRizadadoreIcons(); }
    static void openRecentCard(MainWindow* window) { window->recentMaterials->showRecentMaterials(); }
    static PopupPanel* recentCard(MainWindow* window) { return window->recentMaterials->popover(); }
    static QAction* languageAction(MainWindow* window, int index) { return window->menus->entries().at(index).action; }
    static QMenuBar* menuBar(MainWindow* window) { return window->menus->macMenuBar; }
};

int main(int argc, char** argv)
{
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    qputenv("QXSDK_BACKENDS", "virtual");
    qputenv("QXSDK_VIRTUAL_CAMERA", "1");
    qputenv("QT_LOGGING_RULES", "*.info=false");
    rztest::TestEnv env;
    Application app(argc, argv);
    if (!app.initialize()) {
        std::fprintf(stderr, "bench_window_ext: the application did not start\n");
        return 1;
    }
    MainWindow* window = app.mainWindow();
    window->showMaximized();
    WhiteboardViewModel* viewModel = window->whiteboardViewModel();
    waitFor([&] { return viewModel && viewModel->previewAvailable(); }, 30000);

    ThemeManager* theme = ThemeManager::instance();
    for (ThemeManager::Mode mode : {ThemeManager::Light, ThemeManager::Dark}) {
        theme->setMode(mode);
        QCoreApplication::processEvents();
        timeRuns(mode == ThemeManager::Light ? "icon pass, light" : "icon pass, dark", 60,
                 [window] { TestMainWindow::iconPass(window); });
    }

    ImageListViewModel* list = ModuleManager::instance()->imageListViewModel(ModuleManager::ModuleType::Whiteboard);
    list->clear();
    const auto openCard = [window] { TestMainWindow::openRecentCard(window); };
    const auto settle = [] { QCoreApplication::processEvents(); };
    timeRuns("recent card without materials, open", 40, openCard, settle);

    // 5,000 small photo files, listed as a folder scan lists them.
    const QString folder = env.root() + "/materials";
    QDir().mkpath(folder);
    QImage photo(320, 240, QImage::Format_RGB32);
    photo.fill(Qt::darkCyan);
    const QString first = folder + "/photo-00000.jpg";
    photo.save(first, "JPEG");
    QList<ImageListViewModel::FileEntry> entries;
    for (int i = 0; i < 5000; ++i) {
        const QString path = folder + QStringLiteral("/photo-%1.jpg").arg(i, 5, 10, QLatin1Char('0'));
        if (i > 0)
            QFile::copy(first, path);
        entries.append({path, QString()});
    }
    list->replaceFromFileEntries(entries);
    QCoreApplication::processEvents();
    std::printf("materials listed: %d\n", list->count());

    timeRuns("  of which the six newest of the list", 40, [list] { list->recentMaterials(6); });
    timeRuns("recent card with 5,000 materials, open", 40, openCard, settle);
    if (PopupPanel* card = TestMainWindow::recentCard(window))
        card->hide();
    list->clear();
    QCoreApplication::processEvents();

    // The window re-applies its texts on the language-change event Qt posts to it; the switch
    // ends when the rebuilt menu bar carries the new language's first title.
    const auto switchTo = [window](int index) {
        QMenuBar* before = TestMainWindow::menuBar(window);
        TestMainWindow::languageAction(window, index)->trigger();
        const QString title = QCoreApplication::translate("MainWindow", "偏好设置");
        waitFor(
            [&] {
                QMenuBar* bar = TestMainWindow::menuBar(window);
                return bar != before && !bar->actions().isEmpty() && bar->actions().first()->text() == title;
            },
            10000);
    };
    const auto backToChinese = [&] {
        switchTo(1);
        QCoreApplication::processEvents();
    };
    backToChinese();
    timeRuns("language switch, Chinese to English", 30, [&] { switchTo(2); }, backToChinese);
    timeRuns("language switch, Chinese to Japanese", 30, [&] { switchTo(4); }, backToChinese);
    // Of the switch to Japanese: the widgets' font families with the regional face first, and
    // back to the face English leads with.
    const QString englishFace = leadingFontFamily(QStringLiteral("en.qm"));
    const QString japaneseFace = leadingFontFamily(QStringLiteral("jp.qm"));
    bool japanese = false;
    timeRuns("  of which the regional font", 30, [&] {
        japanese = !japanese;
        ThemeManager::instance()->setLeadingFontFamily(japanese ? japaneseFace : englishFace);
    });
    ThemeManager::instance()->setLeadingFontFamily(QString());
    switchTo(2);
    timeRuns("language switch, English to Chinese", 30, [&] { switchTo(1); },
             [&] {
                 switchTo(2);
                 QCoreApplication::processEvents();
             });
    return 0;
}
