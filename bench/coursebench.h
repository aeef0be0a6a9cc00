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

// Runs the event loop until `done` holds (three seconds at most) and nothing
// is left to do. It sleeps between events rather than spinning: on a small
// machine a spinning loop would take the processor from the display server
// and the window manager it is waiting for.
template<class Done>
void settle(Done done)
{
    QTimer deadline;
    deadline.setSingleShot(true);
    deadline.start(3000);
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
