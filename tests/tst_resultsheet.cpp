// The result sheet: made from sets of answers and read back from its PDF with
// poppler (every answer, verdict, total and the check code on its line and
// inside its cell), its file name, writing it all or nothing, and its dialog,
// which leaves no file behind but the sheet.
#include "answersets.h"
#include "exercise/sheetrecord.h"
#include "look.h"
#include "pages/pages.h"
#include "printmodule.h"
#include "resultsheetdialog.h"
#include "resultsheetwriter.h"
#include "sheetfile.h"
#include "startup.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDirIterator>
#include <QFileDialog>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Capacitores;
using namespace Capacitores::Exercise;
using namespace Capacitores::Testing;
using namespace Qt::StringLiterals;

namespace {

// One answer for each question, appended in order, so that entry q - 1 of the list is question q.
// readBack_data() counts on that when it changes single entries.
Answers allAnswered(Verdict verdict)
{
    Answers answers;
    for (int q = 1; q <= questionCount; ++q) {
        // Questions 1 to 10 carry the index of the choice made, the later ones a typed text and -1
        // for no choice. For 1 to 5 the index is q % 2, so question 1 gives 1 and question 2 gives
        // 0; for 6 to 10 it is q % 5, so question 9 gives 4 and question 10 gives 0. Question 11
        // is typed as "11,5 uC".
        if (q <= 10)
            answers.append({q, verdict, q <= 5 ? q % 2 : q % 5, {}});
        else
            answers.append({q, verdict, -1, QStringLiteral("%1,5 uC").arg(q)});
    }
    return answers;
}

// The heading with a fixed moment and version, so that the printed lines can be compared word for
// word: 9 March 2026, 14:05 comes out as "09/03/2026 14:05". Only the name and the class vary
// between tests.
SheetHeading heading(const QString &name = QStringLiteral("Ana"),
                     const QString &group = QStringLiteral("1º A"))
{
    return {name, group, QDateTime(QDate(2026, 3, 9), QTime(14, 5)), QStringLiteral("1.0.0")};
}

// A word of the PDF where poppler finds it, in points from the page's corner.
struct Word {
    // Measured from the top left corner with y growing downwards, the same way cell() counts, so
    // the two can be compared directly.
    QRectF box;
    QString text;
};

// Turns the five escapes of the tool's XML output back into characters. "&amp;" has to come last:
// a student's literal "&amp;" arrives as "&amp;amp;" and must end as "&amp;", while replacing it
// first could form a new escape, such as "&amp;lt;" turning into "&lt;" and then into "<".
QString unescape(QString s)
{
    return s.replace(QLatin1String("&lt;"), QLatin1String("<"))
        .replace(QLatin1String("&gt;"), QLatin1String(">"))
        .replace(QLatin1String("&quot;"), QLatin1String("\""))
        .replace(QLatin1String("&apos;"), QLatin1String("'"))
        .replace(QLatin1String("&amp;"), QLatin1String("&"));
}

// Writes the PDF to a temporary file, has pdftotext list its words with their boxes, and picks
// these out of the output. If writing the file or running the tool fails, the list is empty;
// readBack() checks for that before it compares anything.
QList<Word> wordsOf(const QByteArray &pdf)
{
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("sheet.pdf")));
    if (!file.open(QIODevice::WriteOnly) || file.write(pdf) != pdf.size())
        return {};
    // Closed before the tool starts: what write() took may still sit in the buffer of this
    // process, and pdftotext would read a file cut short.
    file.close();
    QProcess poppler;
    // The last argument "-" sends the result to standard output, so no second file has to be named
    // and read.
    poppler.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-bbox-layout"), file.fileName(), QStringLiteral("-")});
    // False as well when the tool could not be started or takes longer than thirty seconds, so a
    // missing or hanging program ends here and not in a test that waits forever.
    if (!poppler.waitForFinished(30000) || poppler.exitCode() != 0)
        return {};
    const QString html = QString::fromUtf8(poppler.readAllStandardOutput());
    // Groups 1 to 4 are the edges left, top, right and bottom, group 5 the text. The text is
    // matched lazily, up to the nearest closing tag; a "<" inside a word is escaped in the output
    // and so cannot end it early.
    static const QRegularExpression word(
        QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" "
                       "yMax=\"([0-9.]+)\">(.*?)</word>"));
    QList<Word> words;
    for (const auto &m : word.globalMatch(html)) {
        const QPointF from(m.captured(1).toDouble(), m.captured(2).toDouble());
        const QPointF to(m.captured(3).toDouble(), m.captured(4).toDouble());
        words.append({QRectF(from, to), unescape(m.captured(5))});
    }
    return words;
}

// The words whose middle lies in the box, in reading order, joined by blanks.
QString textIn(const QList<Word> &words, const QRectF &box)
{
    QList<Word> inside;
    for (const Word &w : words) {
        if (box.contains(w.box.center()))
            inside.append(w);
    }
    // Words are on one line when their tops are practically equal, and then go from left to right;
    // otherwise the higher one comes first. The tolerance of qFuzzyCompare is tiny, so it evens
    // out number noise, not different text heights.
    std::sort(inside.begin(), inside.end(), [](const Word &a, const Word &b) {
        return qFuzzyCompare(a.box.top(), b.box.top()) ? a.box.left() < b.box.left()
                                                       : a.box.top() < b.box.top();
    });
    QStringList texts;
    for (const Word &w : inside)
        texts << w.text;
    // One blank between words, whatever the gap on paper. Expected texts must therefore hold
    // single blanks, which is why readBack() simplifies a typed answer before comparing.
    return texts.join(u' ');
}

// The cells of the answer table on paper, as the sheet lays them out.
constexpr qreal tableTop = SheetWriter::margin + 78;
constexpr qreal rowHeight = 20;
// Left edges of the four columns and the right edge of the last, counted from the margin. Column
// 2, the answer given, runs from 124 to 431.28 and is 307.28 points wide.
constexpr qreal columnEdges[] = {0, 28, 124, 431.28, 523.28};
// Row 0 is the heading of the table, so question q sits in row q. The answer to question 11 is
// cell(11, 2): 220 points below the top of the table, 124 to the right of the margin. The column
// must be 0 to 3, as the right edge is read from the entry after it.
QRectF cell(int row, int column)
{
    return QRectF(SheetWriter::margin + columnEdges[column], tableTop + row * rowHeight,
                  columnEdges[column + 1] - columnEdges[column], rowHeight);
}

// The line of the last word that reads `first`, from there to the right.
QString lineHolding(const QList<Word> &words, const QString &first)
{
    // Searched from the end because a word can occur more than once: a practice série numbered 1
    // reads "1", and so does the number cell of question 1. The last one is meant. The box starts
    // one point before the word and reaches far past the right edge, so words left of it are not
    // part of the result.
    for (auto w = words.crbegin(); w != words.crend(); ++w) {
        if (w->text == first)
            return textIn(words,
                          QRectF(w->box.left() - 1, w->box.top() - 1, 1000, w->box.height() + 2));
    }
    return {};
}

bool hasPdfToText()
{
    // Looks along PATH. The tests that read a PDF back skip themselves when the tool is absent, so
    // they do not fail on a machine without it.
    return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty();
}

// Every file under a folder, as paths relative to it.
QStringList filesUnder(const QString &folder)
{
    QStringList files;
    // Hidden and system entries are included, since a settings file or a leftover may well start
    // with a dot. Only files are listed: a folder that is made and stays empty does not show.
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(folder).relativeFilePath(it.next());
    // The order in which a folder is walked is not fixed; sorted, two lists taken at different
    // moments can be compared with one QCOMPARE.
    files.sort();
    return files;
}

// The folder HOME and the XDG folders point into for the whole test: whatever
// the dialogs write on their own shows up there.
QString home;

// The dialog as the result page opens it.
Colour resultColour()
{
    return Pages::form39.page.background;
}

// Run as a program of its own ("--write-sheet PATH MIB replace|keep LETTER"),
// the test writes a sheet of that many MiB of that letter to PATH, as another
// copy of the course would, or one that is ended while writing.
constexpr const char *writeSheetOption = "--write-sheet";

} // namespace

// Qt Test runs the slots in the order they stand here, each once for every row of its _data()
// function. The tests share one thing, the temporary home folder set up in main(): those that
// watch it list its files before and after, so a test that changes it must put it back, as
// homeUnset() and fileDialogKeepsNothing() do.
class TestResultSheet : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs once before the other slots. The copies started with "--write-sheet" do not come this
    // far: main() returns before the test object is made.
    void initTestCase()
    {
        // As the course starts.
        Startup::settleProcess(*qApp);
        Look::apply(*qApp);
    }

    void recordsTheFirstVerdictOnly()
    {
        AnswerBook book(courseKinds);
        // An unanswered record does not settle a question: a verdict may still follow it. After
        // that the first verdict holds, so the wrong answer stays wrong and the choice stays 1,
        // shown as "F", although a right one comes later.
        book.record(1, Verdict::Unanswered, 0, {});
        QCOMPARE(book.entry(1).verdict, Verdict::Unanswered);
        book.record(1, Verdict::Wrong, 1, {});
        book.record(1, Verdict::Right, 0, {});
        QCOMPARE(book.entry(1).verdict, Verdict::Wrong);
        QCOMPARE(givenText(book.entry(1)), QStringLiteral("F"));
        // The questions run from 1 to 20; numbers on either side of that range are ignored. The
        // count of 0 below also shows that the late right answer to question 1 was not counted.
        book.record(0, Verdict::Right, 0, {});
        book.record(21, Verdict::Right, 0, {});
        QCOMPARE(book.rightCount(), 0);
    }

    // clang-format off
    void practiceRounds_data()
    {
        // The tallies are running totals, as they stand after each step, not amounts to add up:
        // {1234, 1, 1} followed by {1234, 2, 1} means two answered and one right at first.
        QTest::addColumn<QList<QList<int>>>("tallies"); // série, answered, right at first, in order
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("note");
        QTest::newRow("not used") << QList<QList<int>>{{812, 0, 0}} << QStringList{}
                                  << "A página de prática não foi usada.";
        QTest::newRow("a série opened, nothing answered")
            << QList<QList<int>>{{812, 0, 0}, {1234, 0, 0}} << QStringList{}
            << "A página de prática não foi usada.";
        QTest::newRow("one série") << QList<QList<int>>{{1234, 0, 0}, {1234, 1, 1}, {1234, 2, 1}}
                                   << QStringList{"1234 2 1"} << "";
        // The same number can stand on two lines. When the tally for série 7 falls back to nothing
        // answered, a new round begins, and the earlier one keeps its own line.
        QTest::newRow("the same série again")
            << QList<QList<int>>{{7, 0, 0}, {7, 1, 0}, {7, 0, 0}, {7, 1, 1}}
            << QStringList{"7 1 0", "7 1 1"} << "";
        // Only the last three rounds get a line of their own. Séries 1, 2 and 3 are summed in the
        // note: 2 + 3 + 1 = 6 answered, 2 + 1 + 0 = 3 right at first.
        QTest::newRow("six séries, the older summed")
            << QList<QList<int>>{{1, 0, 0}, {1, 2, 2}, {2, 0, 0}, {2, 3, 1}, {3, 0, 0}, {3, 1, 0},
                                 {4, 0, 0}, {4, 1, 1}, {5, 0, 0}, {5, 4, 4}, {6, 0, 0}, {6, 5, 2}}
            << QStringList{"4 1 1", "5 4 4", "6 5 2"}
            << "Antes destas, 3 séries: 6 respondidas, 3 certas de primeira.";
    }
    // clang-format on
    void practiceRounds()
    {
        QFETCH(QList<QList<int>>, tallies);
        QFETCH(QStringList, lines);
        QFETCH(QString, note);
        AnswerBook book(courseKinds);
        for (const QList<int> &t : tallies)
            book.notePractice(t[0], t[1], t[2]);
        const ResultSheet sheet = makeSheet(book, heading());
        QStringList shown;
        // The three cells of a line are joined by blanks, so the expected lines can be written as
        // "1234 2 1" and a mismatch is easy to read.
        for (const ResultSheet::PracticeLine &line : sheet.practice)
            shown << QStringList{line.series, line.answered, line.rightFirst}.join(u' ');
        QCOMPARE(shown, lines);
        QCOMPARE(sheet.practiceNote, note);
    }

    void readBack_data()
    {
        // The column "band" is the index of the line in the grading table that must be marked: 0
        // for twenty right, 1 for twelve, 2 for none or one.
        QTest::addColumn<Answers>("answers");
        QTest::addColumn<QList<PracticeRound>>("practice");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("right");
        QTest::addColumn<int>("band");

        QTest::newRow("all right")
            << allAnswered(Verdict::Right) << QList<PracticeRound>{} << "Ana" << 20 << 0;
        QTest::newRow("all wrong")
            << allAnswered(Verdict::Wrong) << QList<PracticeRound>{{1234, 5, 3}} << "Ana" << 0 << 2;
        Answers mix = allAnswered(Verdict::Right);
        // Five wrong and three left out of twenty leave 12 right. The verdicts are changed by
        // position, so this has to come before the removal below, which shifts the entries that
        // follow.
        for (int q : {2, 7, 12, 15, 19})
            mix[q - 1].verdict = Verdict::Wrong;
        // Removed by question number and not by position, as each removal moves the later entries
        // up. The sheet must then say "não respondida" for 4, 10 and 20.
        for (int q : {4, 10, 20})
            mix.removeIf([q](const Given &g) { return g.question == q; });
        QTest::newRow("a mix") << mix << QList<PracticeRound>{{1, 3, 3}, {42, 10, 7}}
                               << "João Conceição" << 12 << 1;
        QTest::newRow("nothing answered") << Answers{} << QList<PracticeRound>{} << "Ana" << 0 << 2;
        // Entry 10 is question 11, the first typed one. The rows of text try what printing could
        // spoil: markup and an escape that must appear literally, sixty wide letters, a "%1" that
        // a later arg() would swallow, letters of other alphabets and a double blank. Question 16
        // alone is right, hence a total of 1.
        Answers typed = allAnswered(Verdict::Wrong);
        typed[10].typed = QStringLiteral("<b>540,5</b> &amp; µC");
        typed[11].typed = QString(60, u'W');
        typed[12].typed = QStringLiteral("%1 ½ nF ≈ 0,6 µF — “sim” & 'não' \\n");
        typed[13].typed = QStringLiteral("Ω ñ ç ã é ü ß Ж");
        typed[14].typed = QStringLiteral("540,5  uC");
        typed[15].verdict = Verdict::Right;
        typed[15].typed = QStringLiteral("697.000 pF");
        QTest::newRow("typed as typed")
            << typed << QList<PracticeRound>{} << QString(60, u'M') << 1 << 2;
        QTest::newRow("a name with accents and symbols")
            << allAnswered(Verdict::Right) << QList<PracticeRound>{}
            << "Ñusta Conceição d'Ávila & <Silva>/2" << 20 << 0;
        // clang-format on
    }
    // Makes a sheet, prints it to PDF and checks the words poppler finds, by their place on the
    // page. The expected texts are put together here from the answers and not taken from the
    // sheet's own cells, so an error in makeSheet() shows as well as one in the drawing.
    void readBack()
    {
        if (!hasPdfToText())
            QSKIP("pdftotext is not installed (Debian: poppler-utils)");
        QFETCH(Answers, answers);
        QFETCH(QList<PracticeRound>, practice);
        QFETCH(QString, name);
        QFETCH(int, right);
        QFETCH(int, band);

        const AnswerBook book = bookOf(answers, practice);
        const ResultSheet sheet = makeSheet(book, heading(name));
        QCOMPARE(sheet.right, right);
        const QList<Word> words = wordsOf(SheetWriter::pdf(sheet));
        QVERIFY2(!words.isEmpty(), "poppler read nothing back");

        QCOMPARE(lineHolding(words, QStringLiteral("CAPACITORES")),
                 QStringLiteral("CAPACITORES — Folha de resultado"));
        QCOMPARE(lineHolding(words, QStringLiteral("Nome:")), QStringLiteral("Nome: ") + name);
        // Class, date and version share one line of the paper, so lineHolding() returns all three
        // from "Turma:" on.
        QCOMPARE(lineHolding(words, QStringLiteral("Turma:")),
                 QStringLiteral("Turma: 1º A Data: 09/03/2026 14:05 versão 1.0.0"));
        QCOMPARE(textIn(words, cell(0, 2)), QStringLiteral("Resposta dada"));

        // Picked by question number: 1 to 5, 6 to 10 and 11 to 20.
        static const char *kinds[] = {"V/F", "múltipla escolha", "cálculo"};
        for (int q = 1; q <= questionCount; ++q) {
            // Looked up by number, because the list may have gaps or be empty. A question that is
            // not found keeps the expected empty answer and "não respondida" set below.
            const auto found = std::find_if(answers.cbegin(), answers.cend(),
                                            [q](const Given &g) { return g.question == q; });
            QString given;
            QString verdict = QStringLiteral("não respondida");
            if (found != answers.cend()) {
                // The expected answer: for true or false, index 0 is "V" and any other "F"; for
                // multiple choice the index counts on from "A", so 4 is "E"; a typed text is taken
                // with its runs of blanks made single, as textIn() reads it: "540,5  uC" becomes
                // "540,5 uC".
                given = q <= 5 ? QString(found->chosen ? u'F' : u'V')
                    : q <= 10  ? QString(QChar(u'A' + found->chosen))
                               : found->typed.simplified();
                verdict = found->verdict == Verdict::Right ? QStringLiteral("certa")
                                                           : QStringLiteral("errada");
            }
            const QString where = QStringLiteral("question %1").arg(q);
            QVERIFY2(textIn(words, cell(q, 0)) == QString::number(q), qPrintable(where));
            QVERIFY2(textIn(words, cell(q, 1))
                         == QString::fromUtf8(kinds[q <= 5        ? 0
                                                        : q <= 10 ? 1
                                                                  : 2]),
                     qPrintable(where));
            // What a line cannot hold even in the smallest size takes a
            // second line.
            const QString shown = textIn(words, cell(q, 2));
            // When the text was broken over two lines, textIn() puts a blank at the break, even in
            // the middle of a long word such as sixty times "W". Compared without blanks, the
            // letters must still all be there and in order.
            if (shown != given)
                QCOMPARE(QString(shown).remove(u' '), QString(given).remove(u' '));
            QCOMPARE(textIn(words, cell(q, 3)), verdict);
            // Nothing of a row's words crosses into a neighbouring cell.
            for (const Word &w : words) {
                // A word belongs to the cell its middle lies in, and its whole box must then fit
                // there. Sideways there is no leeway; above and below, half a point is allowed.
                // Words outside the row are passed over.
                for (int c = 0; c < 4; ++c) {
                    if (cell(q, c).contains(w.box.center()))
                        QVERIFY2(
                            cell(q, c).adjusted(0, -0.5, 0, 0.5).contains(w.box),
                            qPrintable(
                                QStringLiteral("\"%1\" leaves its cell, %2").arg(w.text, where)));
                }
            }
        }

        QCOMPARE(lineHolding(words, QStringLiteral("Acertos:")),
                 QStringLiteral("Acertos: %1 de 20").arg(right));
        // The check code at the foot of the page: the record's.
        QCOMPARE(lineHolding(words, QStringLiteral("Código")),
                 QStringLiteral("Código de conferência: ") + checkCode(sheet.record));
        // The student's line of the grading table, and only it, is marked.
        QStringList marked;
        // Collects the line of each "»" on the page. There must be exactly one: none would leave
        // the student without a band, and two would leave it open which one counts.
        for (const Word &w : words) {
            if (w.text == u"»")
                marked << lineHolding(words, w.text);
        }
        QCOMPARE(marked.size(), 1);
        // The marked line must hold the text of the expected band, so a mark set one line too high
        // or too low is noticed.
        QVERIFY2(marked.constFirst().contains(sheet.grades[size_t(band)].text),
                 qPrintable(marked.constFirst()));
        QVERIFY(marked.constFirst().endsWith(u"(sua faixa)"));

        // A box larger than the sheet's own layout, so the words of the whole page come back as
        // one text, for checks that do not depend on a place.
        const QString all = textIn(words, QRectF(0, 0, 1000, 1000));
        if (practice.isEmpty()) {
            QVERIFY(all.contains(u"A página de prática não foi usada."));
        } else {
            QVERIFY(all.contains(u"Série Respondidas Certas de primeira"));
            // Every round in these rows has a line of its own, such as "42 10 7". A série number
            // may also be a question number further up; lineHolding() takes the last one, in the
            // practice table.
            for (const PracticeRound &r : practice)
                QCOMPARE(
                    lineHolding(words, QString::number(r.series)),
                    QStringLiteral("%1 %2 %3").arg(r.series).arg(r.answered).arg(r.rightFirst));
        }
        // The right answers are not printed.
        QVERIFY(!all.contains(u"CORRETO") && !all.contains(u"resposta correta"));
    }

    // Answers far too long even for two lines in the smallest size: they are cut and end in an
    // ellipsis, and nothing runs over the edges of the cell. One is digits only and the other
    // letters, both without a blank at which a line could be broken.
    void veryLongAnswerStaysInItsCell()
    {
        if (!hasPdfToText())
            QSKIP("pdftotext is not installed (Debian: poppler-utils)");
        Answers answers{{11, Verdict::Wrong, -1, QString(32767, u'7')},
                        {12, Verdict::Wrong, -1, QStringLiteral("x").repeated(300)}};
        const QList<Word> words = wordsOf(SheetWriter::pdf(makeSheet(bookOf(answers), heading())));
        for (int q : {11, 12}) {
            const QString shown = textIn(words, cell(q, 2));
            // More than sixty characters must survive the cut, so that an answer is not shortened
            // much earlier than the space requires.
            QVERIFY2(shown.size() > 60 && shown.endsWith(u"…"), qPrintable(shown));
            for (const Word &w : words) {
                // Stricter than in readBack(): the box must lie inside the cell without the half
                // point of leeway above and below.
                if (cell(q, 2).contains(w.box.center()))
                    QVERIFY(cell(q, 2).contains(w.box));
            }
        }
        // The row below the two long answers has none and must stay blank: nothing spills down
        // from question 12.
        QCOMPARE(textIn(words, cell(13, 2)), QString());
    }

    // clang-format off
    void fileName_data()
    {
        // The names are tried with 9 March 2026, so the expected ones end in the date with year
        // first and two digits each for month and day.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("file");
        QTest::newRow("plain") << "Ana Souza" << "Capacitores - Ana Souza - 2026-03-09.pdf";
        QTest::newRow("accents") << "João Conceição" << "Capacitores - João Conceição - 2026-03-09.pdf";
        QTest::newRow("slash") << "Ana 1/2" << "Capacitores - Ana 1-2 - 2026-03-09.pdf";
        // Nine characters are replaced, the tab among them, each by one hyphen. They are allowed
        // in names on Linux, but the sheet may be carried to a system that refuses them.
        QTest::newRow("what other systems refuse") << "a\\b:c*d?e\"f<g>h|i\tj"
                                                   << "Capacitores - a-b-c-d-e-f-g-h-i-j - 2026-03-09.pdf";
        QTest::newRow("blanks around") << "  Ana  " << "Capacitores - Ana - 2026-03-09.pdf";
        // Sixty letters of two bytes each in UTF-8: with the 14 bytes before and the 17 after, the
        // name takes 151 bytes, under the 255 that common Linux file systems allow.
        QTest::newRow("sixty characters") << QString(60, u'ç')
                                          << "Capacitores - " + QString(60, u'ç') + " - 2026-03-09.pdf";
        // A right-to-left override would show the end of the name backwards.
        QTest::newRow("bidi embeddings and override")
            << u"a\u202Ab\u202Bc\u202Cd\u202De\u202Efdp.exe"_s
            << "Capacitores - a-b-c-d-e-fdp.exe - 2026-03-09.pdf";
        // The isolate marks are treated like the embeddings above: one hyphen for each, with the
        // letters around them kept.
        QTest::newRow("bidi isolates") << u"a\u2066b\u2067c\u2068d\u2069e"_s
                                       << "Capacitores - a-b-c-d-e - 2026-03-09.pdf";
        // Only the invisible direction marks are replaced. Letters that are written from right to
        // left by nature are part of a name and stay.
        QTest::newRow("right-to-left letters stay") << u"\u05D3\u05E0\u05D4 \u0644\u064A\u0644\u0649"_s
                                                    << u"Capacitores - \u05D3\u05E0\u05D4 \u0644\u064A\u0644\u0649 - 2026-03-09.pdf"_s;
    }

    void firstCharacters_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("kept");
        // The samples differ in how a character is stored, while a reader sees one each time. The
        // count must go by what is seen: counting UTF-16 units or code points would cut a pair, a
        // flag, a joined family or an accented letter in two.
        const QString emoji = u"\U0001F600"_s;                    // two UTF-16 units
        const QString flag = u"\U0001F1E7\U0001F1F7"_s;          // two code points
        const QString family = u"\U0001F469\u200D\U0001F469\u200D\U0001F467"_s; // joined
        const QString accented = u"e\u0301"_s;                     // a letter and its accent
        QTest::newRow("shorter") << u"Ana"_s << 60 << u"Ana"_s;
        QTest::newRow("sixty letters") << QString(61, u'a') << 60 << QString(60, u'a');
        // Sixty-one emoji are 122 UTF-16 units and sixty are 120, so a limit counted in units
        // would keep only thirty of them.
        QTest::newRow("sixty emoji") << emoji.repeated(61) << 60 << emoji.repeated(60);
        QTest::newRow("flags") << flag.repeated(3) << 2 << flag.repeated(2);
        // One family is five code points, three figures and two joiners, in eight UTF-16 units.
        // With a limit of 1 it must be kept whole.
        QTest::newRow("a family") << family.repeated(2) << 1 << family;
        QTest::newRow("combining accents") << accented.repeated(4) << 3 << accented.repeated(3);
        // A text of exactly the allowed length comes back unchanged; the cut starts at one more.
        QTest::newRow("exactly the limit") << emoji.repeated(20) << 20 << emoji.repeated(20);
    }
    // clang-format on
    void firstCharacters()
    {
        QFETCH(QString, text);
        QFETCH(int, count);
        QFETCH(QString, kept);
        QCOMPARE(Exercise::firstCharacters(text, count), kept);
    }
    void fileName()
    {
        QFETCH(QString, name);
        QFETCH(QString, file);
        QCOMPARE(sheetFileName(name, QDate(2026, 3, 9)), file);
        // A file of that name can be made here.
        QTemporaryDir dir;
        // Really creating the file shows that the file system takes the name: a slash left in it
        // would point into a folder that is not there, and opening would fail.
        QFile made(dir.filePath(file));
        QVERIFY2(made.open(QIODevice::WriteOnly), qPrintable(made.errorString()));
    }

    // clang-format off
    void save_data()
    {
        // Each row names a state of the folder that save() prepares before it calls
        // SheetFile::save(), with the outcome expected. The error is the errno value whose text
        // must stand in the result and in the log.
        QTest::addColumn<QString>("place"); // what the folder is like
        QTest::addColumn<bool>("replace");  // the file dialog asked, and the student agreed
        QTest::addColumn<QString>("problem");
        QTest::addColumn<int>("error"); // the system's reason, in the log
        QTest::newRow("a folder") << "folder" << false << "" << 0;
        QTest::newRow("an existing file") << "existing" << true << "" << 0;
        QTest::newRow("folder removed meanwhile") << "removed" << false << "A pasta escolhida não existe"
                                                  << ENOENT;
        QTest::newRow("folder without permission") << "unwritable" << false << "Não há permissão"
                                                   << EACCES;
        // The full disk is played by a limit on the size of a file, so the system's reason is
        // EFBIG; the student still reads that the disk is full.
        QTest::newRow("disk full") << "full" << true << "o disco está cheio" << EFBIG;
        // Another copy of the course saved the same new name first.
        QTest::newRow("the free name taken meanwhile") << "taken" << false << "Outra folha acabou de ser salva"
                                                       << EEXIST;
        // The link itself is replaced; the sheet it pointed to, in another
        // folder, stays as it was.
        QTest::newRow("a link to a file elsewhere") << "link" << true << "" << 0;
        // Nothing was asked: nothing is made where the link points.
        QTest::newRow("a dangling link") << "dangling" << false << "já há um atalho" << EEXIST;
        QTest::newRow("a folder of that name") << "folder named so" << true << "Já há uma pasta"
                                               << EISDIR;
    }
    // clang-format on
    void save()
    {
        // Prepares the folder for the row, saves, and then checks three things: the answer given,
        // what the folder holds, and that files outside it were not touched.
        QFETCH(QString, place);
        QFETCH(bool, replace);
        QFETCH(QString, problem);
        QFETCH(int, error);
        const QString logged = error ? QString::fromLocal8Bit(std::strerror(error)) : QString();
        QTemporaryDir dir;
        QString folder = dir.filePath(QStringLiteral("Documentos"));
        QVERIFY(QDir().mkpath(folder));
        const QString elsewhere = dir.filePath(QStringLiteral("elsewhere.pdf"));
        QString path = QDir(folder).filePath(QStringLiteral("Capacitores - Ana - 2026-03-09.pdf"));
        const QByteArray old("an earlier sheet");
        const QByteArray bytes = SheetWriter::pdf(makeSheet(bookOf({}), heading()));
        // QVERIFY inside a lambda leaves only the lambda. If it fails here, the test is marked as
        // failed but the steps after the call still run.
        const auto writeOld = [&](const QString &where) {
            QFile file(where);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(old);
        };
        // For "taken" the file is already there while save() is told to keep existing files: the
        // same state as when another copy was quicker after the file dialog found the name free.
        if (place == u"existing" || place == u"full" || place == u"taken")
            writeOld(path);
        if (place == u"link") {
            writeOld(elsewhere);
            QVERIFY(QFile::link(elsewhere, path));
        }
        // The target of the link is not made, so the link dangles; the end of the test checks that
        // saving did not create it either.
        if (place == u"dangling")
            QVERIFY(QFile::link(elsewhere, path));
        if (place == u"folder named so")
            QVERIFY(QDir().mkpath(path));
        if (place == u"removed")
            QVERIFY(QDir(folder).removeRecursively());
        if (place == u"unwritable") {
            if (geteuid() == 0) {
                // Permissions do not hold the administrator back; the
                // kernel's own folder does.
                folder = QStringLiteral("/sys");
                path = QStringLiteral("/sys/Capacitores - Ana - 2026-03-09.pdf");
            } else {
                // Read and search only: the folder can be listed, but no file can be made in it.
                QVERIFY(
                    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
            }
        }
        // Hidden and system entries count too, so that a temporary file starting with a dot or a
        // dangling link is seen. A folder that was removed gives an empty list, so the comparison
        // before and after works for that row as well.
        const auto entries = [&] {
            return QFileInfo(folder).isDir() ? QDir(folder).entryList(
                       QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
                                             : QStringList{};
        };
        // Taken when the folder is fully prepared and before saving: a failed save must leave
        // exactly this list.
        const QStringList before = entries();

        // Announced before the call, as the message comes during it. This does more than keep the
        // log quiet: Qt Test fails the test if the announced message never arrives. The reason is
        // escaped because it goes into a regular expression.
        if (!logged.isEmpty())
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression(QStringLiteral("could not be saved as .*: ")
                                                    + QRegularExpression::escape(logged)));
        const SheetFile::Existing existing =
            replace ? SheetFile::Existing::Replace : SheetFile::Existing::Keep;
        SheetFile::Saved saved;
        if (place == u"full") {
            // A file may grow no larger than 4 KiB while the sheet is written.
            rlimit limit{};
            QCOMPARE(getrlimit(RLIMIT_FSIZE, &limit), 0);
            // Only the soft limit is lowered. The hard one is kept, since a process without
            // privileges may raise its soft limit again no further than that. The PDF must be
            // larger than these 4096 bytes, or the save would succeed and the row would fail.
            const rlimit small{4096, limit.rlim_max};
            // Going over the limit sends SIGXFSZ, which by default ends the process. With the
            // signal ignored, the write fails with EFBIG instead, and save() can report it.
            const auto handler = std::signal(SIGXFSZ, SIG_IGN);
            QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
            saved = SheetFile::save(bytes, path, existing);
            // Put back at once, before any check: the limit holds for the whole process, and a
            // failing check would leave the function with it still set for the tests that follow.
            setrlimit(RLIMIT_FSIZE, &limit);
            std::signal(SIGXFSZ, handler);
        } else {
            saved = SheetFile::save(bytes, path, existing);
        }
        // The folder becomes writable again, so that the temporary folder can be cleared away. Run
        // as administrator, the folder of that row is the kernel's own and is left alone.
        if (place != u"unwritable" || geteuid() != 0)
            QFile::setPermissions(
                folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

        QCOMPARE(saved.ok, problem.isEmpty());
        QVERIFY2(saved.problem.contains(problem), qPrintable(saved.problem));
        QCOMPARE(saved.reason, logged);
        if (saved.ok) {
            // Where a link stood there is now a plain file, holding the whole sheet and alone in
            // the folder: the link was replaced, not followed.
            QVERIFY(!QFileInfo(path).isSymLink());
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), bytes);
            QCOMPARE(entries(), QStringList{QFileInfo(path).fileName()});
            QVERIFY(file.permissions() & QFileDevice::ReadOwner);
        } else {
            QVERIFY(saved.problem.contains(u"Escolha outro"));
            // Nothing written, nothing half-written, nothing left over.
            QCOMPARE(entries(), before);
            // In these rows an earlier sheet was in place. It must still hold its old bytes, as
            // the same name in the list would not show that it was emptied or half overwritten.
            if (place == u"full" || place == u"taken") {
                QFile file(path);
                QVERIFY(file.open(QIODevice::ReadOnly));
                QCOMPARE(file.readAll(), old);
            }
        }
        // Whatever a link pointed to is left as it was, or not made.
        if (place == u"link") {
            QFile file(elsewhere);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), old);
        }
        if (place == u"dangling")
            QVERIFY(!QFileInfo::exists(elsewhere));
    }

    // clang-format off
    void endedWhileWriting_data()
    {
        // Three usual ways a program is asked to end: by the system or another program, by Ctrl+C,
        // and by its terminal closing. All must leave the folder in the same state.
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGINT") << int(SIGINT);
        QTest::newRow("SIGHUP") << int(SIGHUP);
    }
    // clang-format on
    void endedWhileWriting()
    {
        // The program ended while the new sheet is half written: the old
        // sheet stays, alone, as it was.
        QFETCH(int, signal);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("folha.pdf"));
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("an earlier sheet");
        }
        const QStringList alone{QStringLiteral("folha.pdf")};
        // Hidden files are listed as well: the loop below takes a second entry beside the old
        // sheet as the sign that writing has begun.
        const auto entries = [&] {
            return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
        };
        bool caught = false;
        // Tries 64 MiB first and, if that writer could not be caught, once more with 256 MiB,
        // which takes longer to write. The next step would be 1024 and ends the loop.
        for (int mib = 64; mib <= 256 && !caught; mib *= 4) {
            QProcess writer;
            // Starts this same program in its writing mode, handled at the top of main(), so that
            // a separate process can be ended without ending the test.
            writer.start(QCoreApplication::applicationFilePath(),
                         {QLatin1String(writeSheetOption), path, QString::number(mib),
                          QStringLiteral("replace"), QStringLiteral("x")});
            QVERIFY(writer.waitForStarted());
            // The moment the hidden file appears, the writer is ended.
            QElapsedTimer waited;
            waited.start();
            // Looks every 200 microseconds, as the time between the first byte and the finished
            // file is short. Thirty seconds is the limit, so a writer that shows no second file
            // does not hold up the test.
            while (writer.state() == QProcess::Running && entries() == alone
                   && waited.elapsed() < 30000)
                QThread::usleep(200);
            if (writer.state() == QProcess::Running && entries() != alone) {
                ::kill(pid_t(writer.processId()), signal);
                caught = true;
            }
            QVERIFY(writer.waitForFinished(30000));
            // QProcess reports a process ended by a signal as CrashExit. The writer must really
            // die of the signal and not leave with an exit code of its own, yet the hidden file
            // must be gone, as the next check shows.
            if (caught)
                QCOMPARE(writer.exitStatus(), QProcess::CrashExit);
            QCOMPARE(entries(), alone);
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            // A writer that finished before it could be ended replaced it.
            if (caught)
                QCOMPARE(file.readAll(), QByteArray("an earlier sheet"));
        }
        // Without this the test could pass with no writer ever interrupted, and would prove
        // nothing about the half-written state.
        QVERIFY2(caught, "every sheet was written before the writer could be ended");
    }

    void twoCopiesSaveOneName()
    {
        // Two copies of the course save a sheet under the same new name at
        // the same moment: one of them has it, the other is told so, and the
        // file is whole, of the one that was told it was saved.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Capacitores - Ana - 2026-03-09.pdf"));
        QProcess first;
        QProcess second;
        // Both are started before either is waited for, so that their writing overlaps. Each fills
        // its file with its own letter, which later tells whose bytes are on the disk.
        for (auto [writer, letter] : {std::pair{&first, "a"}, std::pair{&second, "b"}})
            writer->start(QCoreApplication::applicationFilePath(),
                          {QLatin1String(writeSheetOption), path, QStringLiteral("8"),
                           QStringLiteral("keep"), QLatin1String(letter)});
        QVERIFY(first.waitForFinished(60000) && second.waitForFinished(60000));
        QCOMPARE(first.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        // The writing mode exits with 0 for saved and 1 for refused. With both ended normally, a
        // sum of 1 means exactly one saved; 0 would mean that one overwrote the other, 2 that
        // neither got the name.
        QCOMPARE(first.exitCode() + second.exitCode(), 1);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const char winner = first.exitCode() == 0 ? 'a' : 'b';
        // All 8,388,608 bytes must be the winner's letter: a file shorter, or with a stretch of
        // the other letter, does not compare equal.
        QCOMPARE(file.readAll(), QByteArray(8 << 20, winner));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QFileInfo(path).fileName()});
        // The one refused says why, with the system's reason.
        const QByteArray said = (first.exitCode() ? first : second).readAllStandardError();
        QVERIFY2(said.contains(QString::fromLocal8Bit(std::strerror(EEXIST)).toLocal8Bit()),
                 said.constData());
    }

    void homeUnset()
    {
        // Without HOME the file dialog opens in a folder the student can
        // write into, never at the root of the disk.
        const QByteArray saved = qgetenv("HOME");
        qunsetenv("HOME");
        // Restores HOME however the function is left, also by a failing check. The tests after
        // this one rely on it pointing to the temporary home.
        const auto restore = qScopeGuard([&] { qputenv("HOME", saved); });
        AnswerBook book = bookOf({});
        ResultSheetDialog dialog(book, resultColour(), ResultSheetDialog::systemOutlets());
        QTest::keyClicks(dialog.findChild<QLineEdit *>(), QStringLiteral("Ana"));
        // The folder of the suggested path is judged, not the path itself, since the sheet does
        // not exist yet.
        const QFileInfo folder(QFileInfo(dialog.suggestedPath()).absolutePath());
        QVERIFY2(!folder.isRoot() && folder.isDir() && folder.isWritable(),
                 qPrintable(folder.absoluteFilePath()));
    }

    // Walks through one use of the dialog from start to end, each step building on the last:
    // limits of the fields, missing name, file dialog left, place that fails, place that works.
    // What is typed early is still needed later, so the order matters.
    void dialog()
    {
        AnswerBook book = bookOf(allAnswered(Verdict::Right));
        // The file dialog is stood in for: it notes where it was opened and
        // gives the answer the test sets.
        QStringList asked;
        QString answer;
        // Holds both variables by reference, so the test can change the answer between two tries
        // without making a new dialog. As long as no answer is set it acts like a file dialog that
        // was left.
        const auto chooser = [&](QWidget *, const QString &suggested) {
            asked << suggested;
            return answer;
        };
        ResultSheetDialog dialog(book, resultColour(),
                                 {chooser, ResultSheetDialog::systemOutlets().printModules});
        dialog.show();
        // The checks of the focus below need an active window; without waiting for it,
        // focusWidget() might still be empty.
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Folha de resultado"));

        QMap<QString, QWidget *> named;
        // Widgets are found by the name a screen reader gives them, so the test fails too if a
        // field or button loses it. Widgets that share a name overwrite one another in the map,
        // the last one staying.
        for (QWidget *w : dialog.findChildren<QWidget *>())
            named.insert(w->accessibleName(), w);
        auto *name = qobject_cast<QLineEdit *>(named.value(QStringLiteral("Nome")));
        auto *group = qobject_cast<QLineEdit *>(named.value(QStringLiteral("Turma")));
        QVERIFY(name && group);
        // Sixty characters as a reader counts them, twenty for the class;
        // what is pasted beyond is left out, never half a character.
        const QString emoji = QStringLiteral("\U0001F600");
        // Sixty-one characters for a reader: 59 emoji, an "e" with its accent, and one emoji more.
        // The last is dropped whole, and the accent stays with its letter.
        name->insert(emoji.repeated(59) + QStringLiteral("e\u0301") + emoji);
        QCOMPARE(name->text(), emoji.repeated(59) + QStringLiteral("e\u0301"));
        name->insert(QStringLiteral("a"));
        QCOMPARE(name->text(), emoji.repeated(59) + QStringLiteral("e\u0301"));
        group->insert(QString(25, u'x'));
        QCOMPARE(group->text(), QString(20, u'x'));
        // Emptied again: the next step needs a dialog without a name.
        name->clear();
        group->clear();
        for (const char *caption : {"SALVAR PDF", "IMPRIMIR", "CANCELAR"})
            QVERIFY(qobject_cast<QAbstractButton *>(named.value(QLatin1String(caption))));
        QCOMPARE(QApplication::focusWidget(), name);

        // The name is asked for first; nothing is chosen without it.
        QTest::keyClicks(group, QStringLiteral("1º A"));
        // Enter in the class field asks for the sheet, but with no name the file dialog is not
        // opened. A message says what is missing, and the focus moves to the field to fill in.
        QTest::keyClick(group, Qt::Key_Return);
        QVERIFY(asked.isEmpty());
        QVERIFY(dialog.message().contains(u"nome"));
        QCOMPARE(QApplication::focusWidget(), name);

        // Enter in a field means "SALVAR PDF"; the file dialog may be left.
        QTest::keyClicks(name, QStringLiteral("Ana/Bia"));
        QTest::keyClick(name, Qt::Key_Return);
        // The file dialog was opened once and gave no place. That is no error: the sheet's dialog
        // stays open.
        QCOMPARE(asked.size(), 1);
        // The suggested name goes through sheetFileName(), so the slash in "Ana/Bia" does not turn
        // into a folder.
        QCOMPARE(QFileInfo(asked.constFirst()).fileName(),
                 sheetFileName(QStringLiteral("Ana/Bia"), QDate::currentDate()));
        QVERIFY(dialog.isVisible());

        // A place that cannot be written: said in the dialog, which stays
        // open with what was typed.
        QTemporaryDir dir;
        // The folder "gone" is never made, so saving fails although the temporary folder itself
        // can be written.
        answer = dir.filePath(QStringLiteral("gone/sheet.pdf"));
        QTest::mouseClick(
            qobject_cast<QAbstractButton *>(named.value(QStringLiteral("SALVAR PDF"))),
            Qt::LeftButton);
        QVERIFY(dialog.isVisible());
        QVERIFY2(dialog.message().contains(u"não existe"), qPrintable(dialog.message()));
        QCOMPARE(name->text(), QStringLiteral("Ana/Bia"));
        QCOMPARE(group->text(), QStringLiteral("1º A"));

        // Another place: the sheet is written there and the dialog closes.
        answer = dir.filePath(QStringLiteral("sheet.pdf"));
        // Key_Enter is the key of the number pad, Key_Return the one used above; both must save,
        // from either field.
        QTest::keyClick(group, Qt::Key_Enter);
        // Three openings in all: the one that was left, the one that failed and this one. The
        // attempt without a name did not count.
        QCOMPARE(asked.size(), 3);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QFile file(answer);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().startsWith("%PDF"));
    }

    void cancelWritesNothing()
    {
        // The home folder as it is before the dialog exists, so that anything written while it is
        // made, shown or closed would appear in the second list.
        const QStringList before = filesUnder(home);
        AnswerBook book = bookOf({});
        bool asked = false;
        const auto chooser = [&](QWidget *, const QString &) {
            asked = true;
            return QString();
        };
        ResultSheetDialog dialog(book, resultColour(),
                                 {chooser, ResultSheetDialog::systemOutlets().printModules});
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        // The name field has the focus when the dialog opens, so the keys go there. With a name
        // typed, nothing but Escape stands between the dialog and a file.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Ana"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!dialog.isVisible());
        // Leaving must not even open the file dialog, let alone write.
        QVERIFY(!asked);
        QCOMPARE(filesUnder(home), before);
    }

    void printing_data()
    {
        QTest::addColumn<QStringList>("modules");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("logged"); // one line of the log for each module refused
        const QString missing = QStringLiteral("/nowhere/capacitores-print");
        // A plugin of the toolkit, but none of the course's.
        const QString foreign = QLibraryInfo::path(QLibraryInfo::PluginsPath)
            + QStringLiteral("/imageformats/libqgif.so");
        // The paths are tried in turn: the first is missing and is logged, the second is loaded,
        // and the student sees no complaint because printing works after all.
        QTest::newRow("module found")
            << QStringList{missing, QStringLiteral(CAPACITORES_PRINT_MODULE)} << ""
            << QStringList{"could not be loaded: .+"};
        QTest::newRow("module missing") << QStringList{missing} << "A impressão não está disponível"
                                        << QStringList{"could not be loaded: .+"};
        // The file loads as a plugin but does not offer the interface asked for. It must be
        // refused with the reason in the log, and the student gets the same message as for a
        // missing module.
        QTest::newRow("another plugin")
            << QStringList{foreign} << "A impressão não está disponível"
            << QStringList{"is not one for this version .*SheetPrinter/"};
    }
    void printing()
    {
        QFETCH(QStringList, modules);
        QFETCH(QString, message);
        QFETCH(QStringList, logged);
        if (QTest::currentDataTag() == QLatin1String("another plugin")
            && !QFileInfo::exists(modules.constFirst()))
            QSKIP("the toolkit's GIF plugin is not installed");
        // Each expected line of the log must really come, or the test fails; so a module refused
        // in silence is noticed.
        for (const QString &line : std::as_const(logged))
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(line));
        const QStringList before = filesUnder(home);
        AnswerBook book = bookOf({});
        ResultSheetDialog dialog(book, resultColour(), {&ResultSheetDialog::chooseFile, modules});
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Ana"));
        // The print dialog comes up over the sheet's; it is left.
        bool printDialogShown = false;
        if (message.isEmpty()) {
            // Set up before print() is called, because that call returns only when the print
            // dialog is closed. The timer fires in the dialog's own event loop, waits for the
            // dialog to be the active one, and closes it.
            QTimer::singleShot(0, this, [&] {
                QTRY_VERIFY(qobject_cast<QPrintDialog *>(QApplication::activeModalWidget()));
                printDialogShown = true;
                QApplication::activeModalWidget()->close();
            });
        }
        dialog.print();
        // The print dialog comes up exactly where a module could be used; with a message expected,
        // it must not have appeared.
        QCOMPARE(printDialogShown, message.isEmpty());
        if (message.isEmpty())
            QCOMPARE(dialog.message(), QString());
        else
            QVERIFY2(dialog.message().startsWith(message), qPrintable(dialog.message()));
        // Leaving the print dialog, or having no module, leaves the sheet's dialog open, so the
        // student can still save instead.
        QVERIFY(dialog.isVisible());
        QCOMPARE(filesUnder(home), before);
    }

    // clang-format off
    void replacesOnlyAfterAsking_data()
    {
        QTest::addColumn<bool>("replace"); // the answer to the file dialog's question
        QTest::newRow("kept") << false;
        QTest::newRow("replaced") << true;
    }
    // clang-format on
    void replacesOnlyAfterAsking()
    {
        QFETCH(bool, replace);
        QTemporaryDir dir;
        AnswerBook book = bookOf({});
        const QString path = dir.filePath(QStringLiteral("folha.pdf"));
        // The toolkit's file dialog, opened at the file already there.
        const auto chooser = [&](QWidget *parent, const QString &) {
            return ResultSheetDialog::chooseFile(parent, path);
        };
        ResultSheetDialog dialog(book, resultColour(),
                                 {chooser, ResultSheetDialog::systemOutlets().printModules});
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Ana"));
        {
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("an earlier sheet");
        }
        bool asked = false;
        // savePdf() blocks while the file dialog is open, so the steps are queued beforehand. This
        // timer runs inside the file dialog; it queues a second one and then accepts, and that
        // second one runs while the question about the existing file is up.
        QTimer::singleShot(0, this, [&] {
            QTRY_VERIFY(qobject_cast<QFileDialog *>(QApplication::activeModalWidget()));
            auto *files = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            // The question comes up over the file dialog as it is accepted.
            QTimer::singleShot(0, this, [&, files] {
                // A modal widget other than the file dialog is the sign that the question has
                // come; the cast below then checks that it is a message box.
                QTRY_VERIFY(QApplication::activeModalWidget() != files);
                auto *question = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
                QVERIFY(question);
                asked = true;
                question->button(replace ? QMessageBox::Yes : QMessageBox::No)->click();
                // After "No" the file dialog is open again and would keep savePdf() waiting. It is
                // rejected from a new timer, when the question has closed.
                if (!replace)
                    QTimer::singleShot(0, files, &QDialog::reject);
            });
            // Called by name because accept() is protected in QFileDialog. The call returns only
            // after the question has been answered, so the timer that answers it has to be queued
            // first.
            QMetaObject::invokeMethod(files, "accept");
        });
        dialog.savePdf();
        // The result alone would not show that the student was asked: a sheet replaced without a
        // question would look the same in the "replaced" row.
        QVERIFY(asked);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray now = file.readAll();
        // Replaced means a PDF in the old sheet's place and the dialog closed; kept means neither,
        // and the dialog stays open for another choice.
        QCOMPARE(now.startsWith("%PDF"), replace);
        QCOMPARE(dialog.isVisible(), !replace);
    }

    void fileDialogKeepsNothing()
    {
        // The toolkit's file dialog, at the Documents folder where there is
        // one, leaves nothing in the home folder but the sheet.
        QVERIFY(QDir(home).mkpath(QStringLiteral("Documents")));
        // Taken before the dialog is made, so that settings or histories the toolkit might store
        // on its own would show up as extra files at the end.
        QStringList before = filesUnder(home);
        AnswerBook book = bookOf(allAnswered(Verdict::Wrong));
        ResultSheetDialog dialog(book, resultColour(), ResultSheetDialog::systemOutlets());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Ana"));
        const QString expected =
            QDir(home).filePath(QStringLiteral("Documents/")
                                + sheetFileName(QStringLiteral("Ana"), QDate::currentDate()));
        QCOMPARE(dialog.suggestedPath(), expected);
        QString opened;
        QString acceptLabel;
        // Queued before savePdf(), which waits for the file dialog. It notes the file the dialog
        // opened with and the text of its button, then accepts the suggestion as it stands.
        QTimer::singleShot(0, this, [&] {
            QTRY_VERIFY(qobject_cast<QFileDialog *>(QApplication::activeModalWidget()));
            auto *files = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            opened = files->selectedFiles().value(0);
            // The ampersand that marks the shortcut letter is taken out, leaving the bare word to
            // compare.
            acceptLabel = files->findChild<QDialogButtonBox *>()
                              ->button(QDialogButtonBox::Save)
                              ->text()
                              .remove(u'&');
            QMetaObject::invokeMethod(files, "accept");
        });
        dialog.savePdf();
        QVERIFY2(!dialog.isVisible(), qPrintable(dialog.message()));
        QCOMPARE(QFileInfo(opened).absolutePath(),
                 QDir(home).filePath(QStringLiteral("Documents")));
        // In Portuguese where the toolkit's translation is installed.
        const bool translated = QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath)
                                              + QStringLiteral("/qtbase_pt_BR.qm"));
        QCOMPARE(acceptLabel, translated ? QStringLiteral("Salvar") : QStringLiteral("Save"));
        // The sheet is the only file that may have been added. The list is sorted again, because
        // filesUnder() returns its own sorted.
        before << QStringLiteral("Documents/")
                + sheetFileName(QStringLiteral("Ana"), QDate::currentDate());
        before.sort();
        QCOMPARE(filesUnder(home), before);
        // Removed for the second half of the test, which needs a home without this folder; it also
        // leaves the home as it was found.
        QVERIFY(QDir(QDir(home).filePath(QStringLiteral("Documents"))).removeRecursively());

        // Without a Documents folder the dialog opens at home.
        ResultSheetDialog again(book, resultColour(), ResultSheetDialog::systemOutlets());
        QTest::keyClicks(again.findChild<QLineEdit *>(), QStringLiteral("Ana"));
        QCOMPARE(QFileInfo(again.suggestedPath()).absolutePath(), QDir(home).absolutePath());
    }
};

// Two programs in one: with the writing option it saves one file and ends, otherwise it runs the
// tests. The temporary home is declared before the application and the test object, so it outlives
// both and is deleted last.
int main(int argc, char *argv[])
{
    // Six arguments counting the program's own name. Handled before any QApplication exists, so a
    // writer needs no screen and gets to writing quickly.
    if (argc == 6 && !qstrcmp(argv[1], writeSheetOption)) {
        // A shift by 20 bits turns MiB into bytes: "8" gives 8 × 1,048,576 = 8,388,608 bytes, each
        // the first character of the last argument.
        const QByteArray bytes(qsizetype(std::atoi(argv[3])) << 20, argv[5][0]);
        const auto existing =
            !qstrcmp(argv[4], "replace") ? SheetFile::Existing::Replace : SheetFile::Existing::Keep;
        // The exit code is all twoCopiesSaveOneName() needs to tell the two apart: 0 for saved, 1
        // for refused.
        return SheetFile::save(bytes, QString::fromLocal8Bit(argv[2]), existing).ok ? 0 : 1;
    }
    // A home of its own, so that whatever a dialog writes on its own shows.
    QTemporaryDir fakeHome;
    home = fakeHome.path();
    // Set before QApplication is made, so that the folders Qt looks up from its start on lie in
    // the temporary home and not in that of whoever runs the tests.
    qputenv("HOME", home.toLocal8Bit());
    // These variables would take precedence over HOME. With them unset, the standard folders fall
    // back to their usual places under it, where filesUnder(home) can see what is written.
    for (const char *xdg : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
        qunsetenv(xdg);
    qunsetenv("XDG_DOCUMENTS_DIR");
    QApplication app(argc, argv);
    TestResultSheet test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_resultsheet.moc"
