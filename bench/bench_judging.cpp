// How long judging a typed answer takes. The answer field takes whatever is
// pasted into it, so a 10 MB text must be turned away at once (well under
// 100 ms), like any typed answer.
#include "course.h"
#include "exercise/judging.h"

#include <QString>

#include <benchmark/benchmark.h>

#include <variant>

using namespace Capacitores;

namespace {

// The longest list of accepted forms in the course.
std::span<const char *const> longestList()
{
    std::span<const char *const> longest;
    for (const PageDef *page : Course::catalogue())
        if (const auto *typed = std::get_if<TypedQuestion>(&page->family))
            if (typed->accepted.size() > longest.size())
                longest = typed->accepted;
    return longest;
}

void judge(benchmark::State &state, const QString &typed)
{
    const std::span<const char *const> accepted = longestList();
    for (auto _ : state) {
        const Exercise::Verdict verdict = Exercise::judgeTyped(typed, accepted);
        benchmark::DoNotOptimize(verdict);
    }
}

void tenMegabytes(benchmark::State &state)
{
    judge(state, QString(10 * 1024 * 1024, u'9'));
}

void tenMegabytesAfterTheAnswer(benchmark::State &state)
{
    judge(state, QString::fromUtf8(longestList().front()) + QString(10 * 1024 * 1024, u' '));
}

void lastListedForm(benchmark::State &state)
{
    judge(state, QString::fromUtf8(longestList().back()));
}

void shortWrongAnswer(benchmark::State &state)
{
    judge(state, QStringLiteral("11,986 PF"));
}

} // namespace

BENCHMARK(tenMegabytes)->Unit(benchmark::kMicrosecond);
BENCHMARK(tenMegabytesAfterTheAnswer)->Unit(benchmark::kMicrosecond);
BENCHMARK(lastListedForm)->Unit(benchmark::kMicrosecond);
BENCHMARK(shortWrongAnswer)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
