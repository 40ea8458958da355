// Dialogs and the onboarding guide on the offscreen platform, pinned to 2 cores: the guide
// overlay from construction to its first paint, a full repaint of the overlay at 1920x1080 with
// five cut-outs, and resident memory over 100 open/close cycles (cycle 100 against cycle 10).
#include "BenchRun.h"
#include "views/GuideDialog.h"
#include "views/GuideOverlay.h"
#include "views/OnboardingContent.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

const QList<QRect> kFiveCutOuts{QRect(20, 16, 220, 40),   QRect(1800, 120, 96, 420), QRect(1800, 560, 96, 200),
                                QRect(700, 980, 520, 72), QRect(24, 940, 260, 110)};

// A guide over a 1920x1080 window, on the step the workspace shows with the most cut-outs.
struct GuideOnHost
{
    QWidget host;
    std::unique_ptr<GuideOverlay> overlay;

    GuideOnHost() { host.resize(1920, 1080); }
    void open()
    {
        overlay = std::make_unique<GuideOverlay>(&host);
        const QList<OnboardingStep> steps = OnboardingContent::steps();
        QStringList titles;
        for (const OnboardingStep& step : steps)
            titles << step.title;
        const OnboardingStep& step = steps.at(1);
        overlay->guideDialog()->setStepTitles(titles);
        overlay->guideDialog()->setStep(step.index, int(steps.size()), step.title, step.summary, step.iconPath);
        overlay->setHighlights(kFiveCutOuts);
        overlay->show();
    }
    void paint(QImage& target) { overlay->render(&target); }
    void close()
    {
        overlay->hide();
        overlay.reset();
    }
};

void BM_GuideOverlayConstructionToFirstPaint(benchmark::State& state)
{
    GuideOnHost guide;
    guide.host.show();
    QImage target(1920, 1080, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        guide.open();
        guide.paint(target);
        state.PauseTiming();
        guide.close();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_GuideOverlayConstructionToFirstPaint)->Unit(benchmark::kMillisecond)->MinTime(1.0);

void BM_GuideOverlayRepaint1080pFiveCutOuts(benchmark::State& state)
{
    GuideOnHost guide;
    guide.host.show();
    guide.open();
    QImage target(1920, 1080, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        target.fill(Qt::darkGray);
        guide.paint(target);
        benchmark::DoNotOptimize(target.constBits());
    }
}
BENCHMARK(BM_GuideOverlayRepaint1080pFiveCutOuts)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// One run of 100 cycles; the counters are resident kilobytes after cycle 10 and cycle 100.
void BM_GuideOverlayOpenCloseMemory(benchmark::State& state)
{
    for (auto _ : state) {
        GuideOnHost guide;
        guide.host.show();
        QImage target(1920, 1080, QImage::Format_ARGB32_Premultiplied);
        qint64 afterTen = 0;
        for (int cycle = 1; cycle <= 100; ++cycle) {
            guide.open();
            guide.paint(target);
            guide.close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
            if (cycle == 10)
                afterTen = statusKb("VmRSS:");
        }
        const qint64 afterHundred = statusKb("VmRSS:");
        state.counters["rss_cycle10_kB"] = double(afterTen);
        state.counters["rss_cycle100_kB"] = double(afterHundred);
        state.counters["growth_kB"] = double(afterHundred - afterTen);
    }
}
BENCHMARK(BM_GuideOverlayOpenCloseMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    pinToCores(2);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
