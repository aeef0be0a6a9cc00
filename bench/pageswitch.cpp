// In-process timings of the course: bringing a page to the front with all
// the events that follows processed, the first showing of each page (which
// also decodes its pictures), and drawing a whole page.
#include "course.h"
#include "look.h"
#include "page.h"

#include <QApplication>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <memory>

using Capacitores::Course;

namespace {

// The order in which a student walks through the pages.
const std::vector<int> &walk()
{
    static const std::vector<int> order = [] {
        std::vector<int> o = {1, 2, 41, 42, 43};
        for (int n = 3; n <= 18; ++n)
            o.push_back(n);
        o.push_back(40);
        for (int n = 19; n <= 39; ++n)
            o.push_back(n);
        return o;
    }();
    return order;
}

// Shows the page and runs the event loop until it is the active window and
// nothing is left to do.
void showAndSettle(Course &course, int number)
{
    course.show(number);
    QWidget *target = course.buildPage(number);
    QElapsedTimer waited;
    waited.start();
    while (!target->isActiveWindow() && waited.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QCoreApplication::processEvents();
}

void BM_PageSwitch(benchmark::State &state)
{
    Course course;
    for (int n : walk())
        showAndSettle(course, n);
    size_t i = 0;
    for (auto _ : state) {
        showAndSettle(course, walk()[i]);
        i = (i + 1) % walk().size();
    }
}
BENCHMARK(BM_PageSwitch)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_FirstShow(benchmark::State &state)
{
    std::unique_ptr<Course> course;
    size_t i = walk().size();
    for (auto _ : state) {
        if (i == walk().size()) {
            state.PauseTiming();
            course.reset();
            course = std::make_unique<Course>();
            i = 0;
            state.ResumeTiming();
        }
        showAndSettle(*course, walk()[i++]);
    }
}
BENCHMARK(BM_FirstShow)->Unit(benchmark::kMillisecond)->Iterations(200);

void BM_DrawPage(benchmark::State &state)
{
    Course course;
    size_t i = 0;
    for (auto _ : state) {
        QWidget *page = course.buildPage(walk()[i]);
        benchmark::DoNotOptimize(page->grab());
        i = (i + 1) % walk().size();
    }
}
BENCHMARK(BM_DrawPage)->Unit(benchmark::kMillisecond);

void BM_CreateCourse(benchmark::State &state)
{
    for (auto _ : state)
        Course course;
}
BENCHMARK(BM_CreateCourse)->Unit(benchmark::kMillisecond);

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
