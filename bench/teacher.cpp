// How long the teacher's window takes over a class's sheets: reading them
// (every file opened, its record found, parsed and its code recomputed) and
// gathering the class with its summary, for 100 and for 1 000 sheets made
// by the course's own writer, and the window from "open this folder" to the
// table filled. The target is 1 000 sheets in under 2 s, the cost growing
// linearly: 1 000 within 12 × of 100 (the ratio of the two first rows).
#include "classlist.h"
#include "coursebench.h"
#include "resultsheetwriter.h"
#include "teacherwindow.h"

#include <QApplication>
#include <QEventLoop>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace Capacitores;
using namespace Capacitores::Exercise;

namespace {

// 1 000 sheets, each of a student of its own, their answers varied; the
// first 100 also in a folder of their own.
struct Sheets {
    QTemporaryDir dir;
    QString folder(int count) const { return dir.filePath(QString::number(count)); }
    Sheets()
    {
        std::array<QuestionKind, questionCount> kinds{};
        for (int i = 0; i < questionCount; ++i)
            kinds[size_t(i)] = i < 5 ? QuestionKind::TrueFalse
                : i < 10             ? QuestionKind::Choice
                                     : QuestionKind::Typed;
        QDir(dir.path()).mkdir(QStringLiteral("100"));
        QDir(dir.path()).mkdir(QStringLiteral("1000"));
        for (int n = 0; n < 1000; ++n) {
            AnswerBook book(kinds);
            for (int q = 1; q <= questionCount; ++q)
                book.record(q, (n * 7 + q * 3) % 5 ? Verdict::Right : Verdict::Wrong, q % 5,
                            QStringLiteral("%1,%2 uC").arg(q).arg(n));
            book.notePractice(1 + n, 1 + n % 12, n % 7);
            const QString name =
                QStringLiteral("Estudante %1 Conceição").arg(n, 4, 10, QChar(u'0'));
            const QByteArray pdf = SheetWriter::pdf(
                makeSheet(book,
                          {name, QStringLiteral("%1º A").arg(1 + n % 3),
                           QDateTime::currentDateTime(), Teacher::courseVersion()}));
            for (int count : {100, 1000}) {
                if (n >= count)
                    continue;
                QFile file(QDir(folder(count)).filePath(name + QStringLiteral(".pdf")));
                if (!file.open(QIODevice::WriteOnly) || file.write(pdf) != pdf.size())
                    qFatal("cannot write the sheets to read");
            }
        }
    }
};

const Sheets &sheets()
{
    static const Sheets made;
    return made;
}

void BM_ReadClass(benchmark::State &state)
{
    const QString folder = sheets().folder(int(state.range(0)));
    for (auto _ : state) {
        Teacher::ClassList list;
        std::vector<Teacher::ClassSheet> read;
        for (const QString &file : Teacher::sheetFiles({folder}))
            read.push_back(Teacher::readClassSheet(file));
        list.add(std::move(read));
        const Teacher::Summary summary = list.summary();
        if (summary.sheets != state.range(0))
            state.SkipWithError("not every sheet was counted");
        benchmark::DoNotOptimize(summary.mean);
    }
}
BENCHMARK(BM_ReadClass)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

// The window: the folder handed to it until the table and summary show it.
void BM_WindowOpensFolder(benchmark::State &state)
{
    const QString folder = sheets().folder(int(state.range(0)));
    for (auto _ : state) {
        Teacher::TeacherWindow window;
        window.show();
        QEventLoop loop;
        QObject::connect(&window, &Teacher::TeacherWindow::loaded, &loop, &QEventLoop::quit);
        window.openPaths({folder});
        loop.exec();
        if (int(window.classList().sheets().size()) != state.range(0))
            state.SkipWithError("not every sheet is in the table");
    }
}
BENCHMARK(BM_WindowOpensFolder)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return Capacitores::Bench::run(argc, argv);
}
