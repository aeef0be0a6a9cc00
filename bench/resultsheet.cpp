// How long the result sheet takes to make: the texts from the answers, then
// the one-page PDF with its fonts. The target is under 200 ms, so that
// "SALVAR PDF" answers at once.
#include "coursebench.h"
#include "look.h"
#include "resultsheetwriter.h"

#include <QApplication>

#include <benchmark/benchmark.h>

using namespace Capacitores;
using namespace Capacitores::Exercise;

namespace {

AnswerBook mixedAnswers()
{
    std::array<QuestionKind, questionCount> kinds{};
    for (int i = 0; i < questionCount; ++i)
        kinds[size_t(i)] = i < 5 ? QuestionKind::TrueFalse
            : i < 10             ? QuestionKind::Choice
                                 : QuestionKind::Typed;
    AnswerBook book(kinds);
    for (int q = 1; q <= questionCount; ++q) {
        if (q == 13)
            continue;
        const Verdict verdict = q % 3 ? Verdict::Right : Verdict::Wrong;
        // A long answer or two, which the sheet shrinks into their cells.
        const QString typed = q == 17 ? QString(60, u'W') : QStringLiteral("540,5 uC");
        book.record(q, verdict, q % 5, typed);
    }
    for (int n = 0; n <= 12; ++n)
        book.notePractice(1234, n, n / 2);
    return book;
}

void makeSheets(benchmark::State &state)
{
    const AnswerBook book = mixedAnswers();
    const SheetHeading heading{QStringLiteral("Luísa Araújo Conceição"), QStringLiteral("2º B"),
                               QDateTime::currentDateTime(), QStringLiteral("1.0.0")};
    for (auto _ : state) {
        const QByteArray pdf = SheetWriter::pdf(makeSheet(book, heading));
        if (!pdf.startsWith("%PDF"))
            state.SkipWithError("no PDF was made");
        benchmark::DoNotOptimize(pdf.data());
    }
}
// The first sheet of a run also reads the faces it embeds: what the student
// waits for at the first "SALVAR PDF".
void BM_FirstSheet(benchmark::State &state)
{
    makeSheets(state);
}
BENCHMARK(BM_FirstSheet)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_MakeSheet(benchmark::State &state)
{
    makeSheets(state);
}
BENCHMARK(BM_MakeSheet)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return Capacitores::Bench::run(argc, argv);
}
