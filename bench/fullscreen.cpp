// The course full screen, on the display as a projector would show it:
// going full screen and the page redrawn at its new size, a page switch and
// a page's first showing in full screen, and the memory the course holds
// once every page was seen full screen (peak_MiB).
#include "course.h"
#include "look.h"
#include "page.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QScreen>

#include <benchmark/benchmark.h>

#include <memory>

using Capacitores::Course;
using Capacitores::Page;

namespace {

// Every page, in the order a student meets them.
const std::vector<int> &walk()
{
    static const std::vector<int> order = [] {
        std::vector<int> o = {1, 2, 41, 42, 43};
        for (int n = 3; n <= 18; ++n)
            o.push_back(n);
        o.push_back(40);
        for (int n = 19; n <= 39; ++n)
            o.push_back(n);
        o.push_back(Course::pageCount);
        return o;
    }();
    return order;
}

// Runs the event loop until `done` holds and nothing is left to do.
template<class Done>
void settle(Done done)
{
    QElapsedTimer waited;
    waited.start();
    while (!done() && waited.elapsed() < 3000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QCoreApplication::processEvents();
}

void showAndSettle(Course &course, int number)
{
    course.show(number);
    Page *target = course.buildPage(number);
    settle([target] { return target->isActiveWindow(); });
}

QSize screenSize()
{
    return QGuiApplication::primaryScreen()->geometry().size();
}

// Full screen from a window, until the page is drawn again at the screen's
// size (its zoomed pictures stand in enlarged until they are drawn sharp).
// The window manager grants the screen's size: the time the course itself
// takes, laying the page out and drawing it, is own_ms.
void BM_GoFullScreen(benchmark::State &state)
{
    Course course;
    showAndSettle(course, 1);
    Page *page = course.buildPage(1);
    course.buildAll();
    double own = 0;
    for (auto _ : state) {
        state.PauseTiming();
        course.setFullScreen(false);
        settle([page] { return !page->isFullScreen() && page->size() == page->designSize(); });
        state.ResumeTiming();
        QElapsedTimer clock;
        clock.start();
        course.setFullScreen(true);
        own += clock.nsecsElapsed();
        settle([page] { return page->size() == screenSize(); });
        clock.restart();
        page->repaint();
        own += clock.nsecsElapsed();
    }
    state.counters["scale"] = page->scale();
    state.counters["own_ms"] = own / 1e6 / double(state.iterations());
}
BENCHMARK(BM_GoFullScreen)->Unit(benchmark::kMillisecond)->Iterations(10);

// Between pages seen before, full screen.
void BM_FullScreenSwitch(benchmark::State &state)
{
    Course course;
    showAndSettle(course, 1);
    course.setFullScreen(true);
    for (int n : walk())
        showAndSettle(course, n);
    course.settlePictures();
    size_t i = 0;
    for (auto _ : state) {
        showAndSettle(course, walk()[i]);
        i = (i + 1) % walk().size();
    }
}
BENCHMARK(BM_FullScreenSwitch)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// A page never shown before, full screen: laid out at the screen's scale as
// it comes, its pictures enlarged until they are drawn sharp.
void BM_FullScreenFirstShow(benchmark::State &state)
{
    std::unique_ptr<Course> course;
    size_t i = walk().size();
    for (auto _ : state) {
        if (i == walk().size()) {
            state.PauseTiming();
            course.reset();
            course = std::make_unique<Course>();
            showAndSettle(*course, 1);
            course->setFullScreen(true);
            course->buildAll();
            i = 1;
            state.ResumeTiming();
        }
        showAndSettle(*course, walk()[i++]);
    }
}
BENCHMARK(BM_FullScreenFirstShow)->Unit(benchmark::kMillisecond)->Iterations(129);

// Every page seen full screen, every zoomed picture drawn sharp: the
// process's high-water mark.
void BM_FullScreenMemory(benchmark::State &state)
{
    for (auto _ : state) {
        Course course;
        showAndSettle(course, 1);
        course.setFullScreen(true);
        for (int n : walk()) {
            showAndSettle(course, n);
            course.settlePictures();
        }
    }
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly))
        for (const QByteArray &line : status.readAll().split('\n'))
            if (line.startsWith("VmHWM:"))
                state.counters["peak_MiB"] =
                    line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024;
}
BENCHMARK(BM_FullScreenMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    Capacitores::Look::apply(app);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
