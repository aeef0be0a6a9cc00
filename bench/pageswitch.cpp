// In-process timings of the course: bringing a page to the front with all
// the events that follows processed, the first showing of each page (which
// also decodes its pictures), and drawing a whole page.
#include "coursebench.h"

#include <QApplication>

#include <benchmark/benchmark.h>

using Capacitores::Course;

namespace {

using Capacitores::Bench::showAndSettle;
using Capacitores::Bench::walk;

void BM_PageSwitch(benchmark::State &state)
{
    Course course;
    for (int n : walk())
        showAndSettle(course, n);
    Capacitores::Bench::cycle(state, course, walk());
}
BENCHMARK(BM_PageSwitch)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_FirstShow(benchmark::State &state)
{
    Capacitores::Bench::firstShowings(state, walk(), [](Course &) { return size_t(0); });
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
    return Capacitores::Bench::run(argc, argv);
}
