// The charging page of the laboratory while it animates: how long one frame
// of the plot takes to paint, and how much of one core the program uses
// while the curve runs its five time constants (ten seconds on screen). And
// one frame of the plate capacitor, as a drag repaints it.
// Run it on the display it is meant for (Xvfb, software rendering):
//
//   DISPLAY=:N capacitores-bench-lab
#include "course.h"
#include "coursebench.h"
#include "labdrawings.h"
#include "look.h"
#include "page.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>
#include <QPainter>
#include <QRadioButton>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

using namespace Capacitores;

namespace {

constexpr int platesPage = 41, chargePage = 42;

double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
        + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// The event loop as the program runs it, sleeping between events.
void runFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

// One frame of the plot near the end of a charge from nothing, both curves
// across nearly the whole window, painted as the window system would have
// it: at the screen's pixel ratio.
void BM_PlotFrame(benchmark::State &state)
{
    const qreal ratio = qreal(state.range(0));
    Course course;
    auto *plot = course.buildPage(chargePage)->control<RcPlot>("Drawing2");
    RcPlot::Scene scene = plot->scene();
    scene.charging = true;
    Physics::RcTrace trace;
    trace.turn(10, 10e3, 100e-6);
    QImage frame(plot->size() * ratio, QImage::Format_ARGB32_Premultiplied);
    frame.setDevicePixelRatio(ratio);
    int step = 0;
    for (auto _ : state) {
        trace.runTo(RcPlot::windowTau * (0.8 + (step++ % 50) / 250.0));
        scene.trace = trace.stretches();
        plot->setScene(scene);
        plot->render(&frame);
        benchmark::DoNotOptimize(frame.bits());
    }
}
BENCHMARK(BM_PlotFrame)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// One frame of the plate capacitor while the student changes the distance,
// twenty plates charged (the most the picture holds), at the screen's pixel
// ratio.
void BM_PlatesFrame(benchmark::State &state)
{
    const qreal ratio = qreal(state.range(0));
    Course course;
    auto *drawing = course.buildPage(platesPage)->control<PlatesDrawing>("Drawing1");
    PlatesDrawing::Scene scene = drawing->scene();
    scene.plates = 20;
    scene.areaCm2 = 100;
    scene.volts = 600;
    QImage frame(drawing->size() * ratio, QImage::Format_ARGB32_Premultiplied);
    frame.setDevicePixelRatio(ratio);
    int step = 0;
    for (auto _ : state) {
        scene.distanceCm = 0.01 * (1 + step++ % 100);
        scene.coulombs = 0.0885e-12 * 100 * 8 * 19 / scene.distanceCm * 600;
        drawing->setScene(scene);
        drawing->render(&frame);
        benchmark::DoNotOptimize(frame.bits());
    }
}
BENCHMARK(BM_PlatesFrame)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// The whole program while the page charges its capacitor, as the student
// sees it: the page in front, the switch on CARREGAR, ten seconds.
void BM_AnimationCpu(benchmark::State &state)
{
    Course course;
    course.start();
    course.show(chargePage);
    Page *page = course.buildPage(chargePage);
    QElapsedTimer settle;
    settle.start();
    while (!page->isActiveWindow() && settle.elapsed() < 3000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QCoreApplication::processEvents();
    const auto seconds = double(state.range(0));
    for (auto _ : state) {
        page->control<QRadioButton>("RadioButton2")->setChecked(true);
        QCoreApplication::processEvents();
        const double cpu0 = cpuSeconds();
        QElapsedTimer wall;
        wall.start();
        page->control<QRadioButton>("RadioButton1")->click();
        runFor(int(seconds * 1000));
        const double cpu = cpuSeconds() - cpu0;
        state.counters["cpu_percent"] = 100 * cpu / (wall.elapsed() / 1000.0);
        state.counters["wall_s"] = wall.elapsed() / 1000.0;
        // How far the curve got: five time constants in ten seconds.
        state.counters["tau_reached"] =
            page->control<RcPlot>("Drawing2")->scene().trace.back().lengthTau;
    }
    // And after the curve has stopped: the program rests.
    const double cpu0 = cpuSeconds();
    QElapsedTimer idle;
    idle.start();
    runFor(2000);
    state.counters["idle_cpu_percent"] = 100 * (cpuSeconds() - cpu0) / (idle.elapsed() / 1000.0);
}
BENCHMARK(BM_AnimationCpu)->Arg(10)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

} // namespace

int main(int argc, char *argv[])
{
    return Capacitores::Bench::run(argc, argv);
}
