// Dialogs and the onboarding guide on the offscreen platform, pinned to 2 cores: the guide
// overlay from construction to its first paint, a full repaint of the overlay at 1920x1080 with
// five cut-outs, and resident memory over 100 open/close cycles (cycle 100 against cycle 10).
// The settings dialog: construction to first paint with its first device probe, diagnostics
// ticks over 8 devices of a fake device tree (unchanged and redrawn), a redraw at 4096
// candidates, and resident memory over 100 open/close cycles.
// The camera properties dialog on a virtual camera: construction to first paint, one slider
// step of a drag (GUI time), the first frame at the GUI thread showing a drag's last value,
// and resident memory over 100 open/close cycles.
#include "BenchRun.h"
#include "FakeSysfs.h"
#include "RzTestEnv.h"
#include "services/CameraService.h"
#include "services/ConfigService.h"
#include "services/DiagnosticsService.h"
#include "services/SystemPermissionService.h"
#include "views/SettingsDialog.h"
#include "views/GuideDialog.h"
#include "views/GuideOverlay.h"
#include "views/OnboardingContent.h"
#include "views/shared/CameraPropertiesDialog.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QSlider>
#include <QTimer>

#include <qxsdk/qxsdk.h>
#include <qxsdk/qxsdk_test.h>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

// Runs one open/paint/close cycle 100 times, letting deferred deletions happen after each; the
// counters are resident kilobytes after cycle 10 and cycle 100.
template <typename Cycle>
void countOpenCloseMemory(benchmark::State& state, Cycle cycle)
{
    qint64 afterTen = 0;
    for (int n = 1; n <= 100; ++n) {
        cycle();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        if (n == 10)
            afterTen = statusKb("VmRSS:");
    }
    const qint64 afterHundred = statusKb("VmRSS:");
    state.counters["rss_cycle10_kB"] = double(afterTen);
    state.counters["rss_cycle100_kB"] = double(afterHundred);
    state.counters["growth_kB"] = double(afterHundred - afterTen);
}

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

// One run of 100 cycles (see countOpenCloseMemory).
void BM_GuideOverlayOpenCloseMemory(benchmark::State& state)
{
    for (auto _ : state) {
        GuideOnHost guide;
        guide.host.show();
        QImage target(1920, 1080, QImage::Format_ARGB32_Premultiplied);
        countOpenCloseMemory(state, [&] {
            guide.open();
            guide.paint(target);
            guide.close();
        });
    }
}
BENCHMARK(BM_GuideOverlayOpenCloseMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

// The settings dialog's services over a fake device tree of 8 USB cameras; a ninth camera's
// link can be put in and taken out to force a redraw.
struct SettingsOnServices
{
    sdktest::FakeSysfs tree;
    QString ninthLink;
    QString ninthTarget;
    std::unique_ptr<ConfigService> config;
    std::unique_ptr<SystemPermissionService> permissions;
    std::unique_ptr<DiagnosticsService> diagnostics;

    SettingsOnServices()
    {
        for (int i = 0; i < 9; ++i) {
            const QString port = QStringLiteral("1-%1").arg(i + 1);
            const QString dev = tree.addUsbDevice(port, QStringLiteral("1a2b"),
                                                  QStringLiteral("%1").arg(0xc0 + i, 4, 16, QLatin1Char('0')),
                                                  QStringLiteral("SN%1").arg(i), QStringLiteral("Camera %1").arg(i));
            tree.addNode(dev + "/" + port + ":1.0", i, QStringLiteral("Camera %1").arg(i), 0,
                         QStringLiteral(":capture:"));
        }
        ninthLink = QString::fromUtf8(tree.sysRoot()) + "/class/video4linux/video8";
        ninthTarget = QFile::symLinkTarget(ninthLink);
        setNinthPlugged(false);
        qxsdk_test_set_sysfs_root(tree.sysRoot().constData(), tree.udevRoot().constData());
        config = std::make_unique<ConfigService>();
        permissions = std::make_unique<SystemPermissionService>();
        diagnostics = std::make_unique<DiagnosticsService>(nullptr, permissions.get());
    }
    ~SettingsOnServices()
    {
        diagnostics.reset();
        permissions.reset();
        config.reset();
        qxsdk_test_set_sysfs_root(nullptr, nullptr);
        qxsdk_test_set_probe_entries(nullptr, -1);
    }
    void setNinthPlugged(bool plugged)
    {
        if (plugged)
            QFile::link(ninthTarget, ninthLink);
        else
            QFile::remove(ninthLink);
    }
    std::unique_ptr<SettingsDialog> open()
    {
        return std::make_unique<SettingsDialog>(config.get(), diagnostics.get(), permissions.get(), false);
    }
};

// Shows the widget and returns once it has painted.
void showAndWaitForPaint(QWidget* widget)
{
    struct PaintWatch : QObject
    {
        bool painted = false;
        bool eventFilter(QObject*, QEvent* event) override
        {
            painted = painted || event->type() == QEvent::Paint;
            return false;
        }
    } watch;
    widget->installEventFilter(&watch);
    widget->show();
    while (!watch.painted)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    widget->removeEventFilter(&watch);
}

void diagnosticsTick(SettingsDialog* dialog)
{
    QMetaObject::invokeMethod(dialog->findChild<QTimer*>(), "timeout");
}

void BM_SettingsConstructionToFirstPaint(benchmark::State& state)
{
    SettingsOnServices services;
    state.counters["devices"] = double(services.diagnostics->snapshot().candidateCount);
    for (auto _ : state) {
        std::unique_ptr<SettingsDialog> dialog = services.open();
        showAndWaitForPaint(dialog.get());
        state.PauseTiming();
        dialog->accept();
        dialog.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SettingsConstructionToFirstPaint)->Unit(benchmark::kMillisecond)->Iterations(20)->Repetitions(3)
    ->ReportAggregatesOnly(true);

// Arg 0: the probe sees the same 8 devices every tick; arg 1: a ninth comes and goes each tick.
void BM_SettingsDiagnosticsTick8Devices(benchmark::State& state)
{
    SettingsOnServices services;
    std::unique_ptr<SettingsDialog> dialog = services.open();
    showAndWaitForPaint(dialog.get());
    bool plugged = false;
    for (auto _ : state) {
        if (state.range(0)) {
            state.PauseTiming();
            plugged = !plugged;
            services.setNinthPlugged(plugged);
            state.ResumeTiming();
        }
        diagnosticsTick(dialog.get());
    }
}
BENCHMARK(BM_SettingsDiagnosticsTick8Devices)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(60)
    ->Repetitions(3)->ReportAggregatesOnly(true);

// 4096 candidates from the probe, one name changing between ticks, so every tick redraws.
void BM_SettingsDiagnosticsRedraw4096(benchmark::State& state)
{
    SettingsOnServices services;
    std::vector<qxsdk_probe_device_info> entries(4096);
    for (size_t i = 0; i < entries.size(); ++i) {
        qxsdk_probe_device_info& e = entries[i];
        e.version = QXSDK_PROBE_VERSION;
        e.flags = QXSDK_PROBE_FLAG_USB | QXSDK_PROBE_FLAG_VID_PID;
        e.vendor_id = 0x1a2b;
        e.product_id = uint16_t(i);
        e.transport = 1;
        std::snprintf(e.name, sizeof e.name, "Camera %zu", i);
        std::snprintf(e.device_id, sizeof e.device_id, "usb:1a2b:%04zx:SN%zu", i, i);
    }
    qxsdk_test_set_probe_entries(entries.data(), int(entries.size()));
    std::unique_ptr<SettingsDialog> dialog = services.open();
    showAndWaitForPaint(dialog.get());
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::snprintf(entries[0].name, sizeof entries[0].name, "Camera renamed %d", ++round);
        qxsdk_test_set_probe_entries(entries.data(), int(entries.size()));
        state.ResumeTiming();
        diagnosticsTick(dialog.get());
    }
}
BENCHMARK(BM_SettingsDiagnosticsRedraw4096)->Unit(benchmark::kMillisecond)->Iterations(10);

// One run of 100 cycles (see countOpenCloseMemory).
void BM_SettingsOpenCloseMemory(benchmark::State& state)
{
    SettingsOnServices services;
    for (auto _ : state) {
        countOpenCloseMemory(state, [&] {
            std::unique_ptr<SettingsDialog> dialog = services.open();
            showAndWaitForPaint(dialog.get());
            dialog->accept();
        });
    }
}
BENCHMARK(BM_SettingsOpenCloseMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

// A virtual camera opened by a camera service, optionally previewing, for the camera
// properties dialog.
struct OpenVirtualCamera
{
    std::unique_ptr<CameraService> service;
    qxsdk_device_handle handle = nullptr;

    explicit OpenVirtualCamera(bool preview)
    {
        service = std::make_unique<CameraService>();
        qxsdk_test_camera_config config;
        qxsdk_test_default_camera_config(&config);
        config.id = "bench:props";
        config.name = "Bench Camera";
        config.manual_frames = preview ? 0 : 1;
        handle = qxsdk_test_plug_camera(&config);
        service->getDeviceList();
        service->openDevice(0, true);
        if (preview)
            service->startPreview(1280, 720);
    }
    ~OpenVirtualCamera()
    {
        service->stopPreview();
        service->closeDevice();
        qxsdk_test_unplug_camera(handle);
        service.reset();
    }
};

QSlider* brightnessSlider(CameraPropertiesDialog& dialog)
{
    // The virtual camera's brightness is the one range from -64 to 64.
    for (QSlider* slider : dialog.findChildren<QSlider*>())
        if (slider->minimum() == -64 && slider->maximum() == 64)
            return slider;
    return nullptr;
}

double meanLevel(const QImage& frame)
{
    const QImage small = frame.scaled(64, 36).convertToFormat(QImage::Format_Grayscale8);
    double sum = 0;
    for (int y = 0; y < small.height(); ++y)
        for (int x = 0; x < small.width(); ++x)
            sum += small.constScanLine(y)[x];
    return sum / (small.width() * small.height());
}

void BM_CameraPropertiesConstructionToFirstPaint(benchmark::State& state)
{
    OpenVirtualCamera camera(false);
    for (auto _ : state) {
        auto dialog = std::make_unique<CameraPropertiesDialog>(camera.service.get(), nullptr);
        showAndWaitForPaint(dialog.get());
        state.PauseTiming();
        dialog.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CameraPropertiesConstructionToFirstPaint)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// One slider step as a drag makes it: the value text and the write to the camera.
void BM_CameraPropertiesSliderDragStep(benchmark::State& state)
{
    OpenVirtualCamera camera(true);
    CameraPropertiesDialog dialog(camera.service.get(), nullptr);
    dialog.show();
    QSlider* slider = brightnessSlider(dialog);
    slider->setSliderDown(true);
    int step = 0;
    for (auto _ : state) {
        slider->triggerAction((step++ / 64) % 2 ? QAbstractSlider::SliderSingleStepSub
                                                : QAbstractSlider::SliderSingleStepAdd);
    }
    slider->setSliderDown(false);
    state.counters["writes"] = double(qxsdk_test_get_call_count("qxsdk_set_property"));
}
BENCHMARK(BM_CameraPropertiesSliderDragStep)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

// From the last write of a drag to the first frame at the GUI thread that shows it.
void BM_CameraPropertiesFrameAfterDrag(benchmark::State& state)
{
    OpenVirtualCamera camera(true);
    CameraPropertiesDialog dialog(camera.service.get(), nullptr);
    dialog.show();
    QSlider* slider = brightnessSlider(dialog);
    QImage latest;
    QObject receiver;
    QObject::connect(camera.service.get(), &CameraService::frameReceived, &receiver,
                     [&latest](const QImage& frame) { latest = frame; }, Qt::QueuedConnection);
    QElapsedTimer wait;
    wait.start();
    while (latest.isNull() && wait.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    bool up = true;
    for (auto _ : state) {
        const double before = meanLevel(latest);
        // A short drag to the far end; the last step is the one that must reach the picture.
        slider->setSliderDown(true);
        for (int i = 0; i < 8; ++i)
            slider->setValue(up ? slider->value() + 8 : slider->value() - 8);
        slider->setSliderDown(false);
        QElapsedTimer clock;
        clock.start();
        latest = QImage();
        while (clock.elapsed() < 5000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
            if (!latest.isNull() && std::abs(meanLevel(latest) - before) > 10)
                break;
        }
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        up = !up;
    }
}
BENCHMARK(BM_CameraPropertiesFrameAfterDrag)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

// One run of 100 cycles; the counters are resident kilobytes after cycle 10 and cycle 100.
void BM_CameraPropertiesOpenCloseMemory(benchmark::State& state)
{
    OpenVirtualCamera camera(false);
    for (auto _ : state) {
        qint64 afterTen = 0;
        for (int cycle = 1; cycle <= 100; ++cycle) {
            {
                CameraPropertiesDialog dialog(camera.service.get(), nullptr);
                showAndWaitForPaint(&dialog);
                dialog.reject();
            }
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
BENCHMARK(BM_CameraPropertiesOpenCloseMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QXSDK_BACKENDS", "virtual");
    pinToCores(2);
    // The settings store and the logs go to a temporary HOME.
    rztest::TestEnv env;
    QApplication app(argc, argv);
    if (qxsdk_initialize() != QXSDK_OK)
        return 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    qxsdk_uninitialize();
    return 0;
}
