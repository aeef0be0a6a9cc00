// What the course's in-process benchmarks share: the order a student walks
// the pages in, showing a page until it is in front and settled, and the
// program that runs the benchmarks of a file with the course's look.
#pragma once

#include "course.h"
#include "look.h"
#include "page.h"

#include <QApplication>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace Capacitores::Bench {

// Every page but the practice page, in the order a student meets them: the
// menu, the credits, the laboratory, the theory with its topics, the
// instructions, the questions and the result.
inline const std::vector<int> &walk()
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

// Runs the event loop until `done` holds (three seconds, or the patience
// given, at most) and nothing is left to do. It sleeps between events rather than spinning: on a
// small machine a spinning loop would take the processor from the display server and the window
// manager it is waiting for.
template<class Done>
void settle(Done done, int patienceMs = 3000)
{
    QTimer deadline;
    deadline.setSingleShot(true);
    deadline.start(patienceMs);
    while (!done() && deadline.isActive())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QCoreApplication::processEvents();
}

// Shows the page and settles until it is the active window.
inline void showAndSettle(Course &course, int number)
{
    course.show(number);
    Page *target = course.buildPage(number);
    settle([target] { return target->isActiveWindow(); });
}

// One page brought to the front per iteration, the pages in turn.
inline void cycle(benchmark::State &state, Course &course, const std::vector<int> &pages)
{
    size_t i = 0;
    for (auto _ : state) {
        showAndSettle(course, pages[i]);
        i = (i + 1) % pages.size();
    }
}

// One page shown for the first time per iteration: once the pages run out,
// a new course, readied untimed by `prepare`, which returns how many of the
// pages it has shown already.
template<class Prepare>
void firstShowings(benchmark::State &state, const std::vector<int> &pages, Prepare prepare)
{
    std::unique_ptr<Course> course;
    size_t i = pages.size();
    for (auto _ : state) {
        if (i == pages.size()) {
            state.PauseTiming();
            course.reset();
            course = std::make_unique<Course>();
            i = prepare(*course);
            state.ResumeTiming();
        }
        showAndSettle(*course, pages[i++]);
    }
}

// The benchmarks of the file, run in a course's application.
inline int run(int argc, char *argv[])
{
    QApplication app(argc, argv);
    Look::apply(app);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace Capacitores::Bench
