// How long practice takes: making a question of a série (which judges every
// slip a careless student makes on it, and draws again where one would
// pass) and judging a typed answer to it. makeAndJudge is held to twice the
// time it took before questions were checked against their slips, measured
// beside the code of then on the same machine.
#include "exercise/practice.h"

#include <QString>

#include <benchmark/benchmark.h>

#include <iterator>

using namespace Capacitores::Exercise;

namespace {

constexpr int questions = 100000;

// Every question of a long run through séries, each answered as a student
// might: a right result, a hint, another prefix, a point that may be a
// comma, school notation, a symbol before the answer, a unit by its name.
void makeAndJudge(benchmark::State &state)
{
    const QString answers[] = {QStringLiteral("540,5 µC"),
                               QStringLiteral("0.125"),
                               QStringLiteral("4,7e-6 F"),
                               QStringLiteral("1.000 V"),
                               QStringLiteral("Q = 5,969 x 10^-3 C"),
                               QStringLiteral("94,05 volts"),
                               QStringLiteral("1,8x10-6 C"),
                               QStringLiteral("16 Vcc"),
                               QStringLiteral("\uFF11\uFF16 V")};
    for (auto _ : state) {
        int right = 0;
        for (int i = 0; i < questions; ++i) {
            const PracticeQuestion q =
                practiceQuestion(firstSeries + i % lastSeries, i / lastSeries);
            right += judgePractice(q, q.result).outcome == Outcome::Right;
            if (i % 1000 == 0 && !slipsAreWrong(q))
                state.SkipWithError("a slip passes");
            benchmark::DoNotOptimize(judgePractice(q, answers[i % std::size(answers)]));
        }
        if (right != questions)
            state.SkipWithError("a question's own result was judged wrong");
    }
    state.SetItemsProcessed(state.iterations() * questions);
}

void makeOnly(benchmark::State &state)
{
    int i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(practiceQuestion(1234, i++));
}

void judgeOnly(benchmark::State &state)
{
    const QString typed = QStringLiteral("540.500 nC");
    for (auto _ : state)
        benchmark::DoNotOptimize(judgeValue(typed, Quantity::Charge, 540.5e-6));
}

void judgeTenMegabytes(benchmark::State &state)
{
    const QString typed(10 * 1024 * 1024, u'9');
    for (auto _ : state)
        benchmark::DoNotOptimize(judgeValue(typed, Quantity::Charge, 540.5e-6));
}

} // namespace

BENCHMARK(makeAndJudge)->Unit(benchmark::kMillisecond);
BENCHMARK(makeOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK(judgeOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK(judgeTenMegabytes)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
