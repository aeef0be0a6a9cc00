// The record a result sheet carries in its PDF: written by the course's own
// writer and read back field by field; damage and editing found by its check
// code; every kind of file that is not a good sheet given its reason.
#include "answersets.h"
#include "exercise/sheetrecord.h"
#include "look.h"
#include "resultsheetwriter.h"

#include <QApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QtTest>

using namespace Capacitores;
using namespace Capacitores::Exercise;
using namespace Capacitores::Testing;

namespace {

using Rounds = QList<PracticeRound>;

// Builds one answer per question, in order, so question q sits at index q - 1. Questions 1 to 10
// get q % 2 as their third value, the later ones -1. The text carries the question number, so each
// is distinct: question 11 gives "11,5 uC".
Answers allAnswered(Verdict verdict)
{
    Answers answers;
    for (int q = 1; q <= questionCount; ++q)
        answers.append({q, verdict, q <= 10 ? q % 2 : -1, QStringLiteral("%1,5 uC").arg(q)});
    return answers;
}

// The moment and the version are fixed because roundTrip() expects exactly these values back from
// the record.
SheetHeading heading(const QString &name, const QString &group)
{
    return {name, group, QDateTime(QDate(2026, 3, 9), QTime(14, 5, 31)), QStringLiteral("1.0.0")};
}

// Indexes 3 and 14 are questions 4 and 15, which leaves 18 right out of 20. The rows of
// faults_data() lean on this: the total they look for is 18, and the first "errada" in the record
// belongs to question 4.
ResultSheet sheetOf(const QString &name = QStringLiteral("Ana"))
{
    Answers answers = allAnswered(Verdict::Right);
    answers[3].verdict = Verdict::Wrong;
    answers[14].verdict = Verdict::Wrong;
    return makeSheet(bookOf(answers, {{1234, 12, 7}}), heading(name, QStringLiteral("1º A")));
}

// A PDF as the course wrote it before sheets carried their record.
QByteArray formerSheet()
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        // The inner block ends the painter, then the writer, before the bytes are returned. The
        // closing part of a PDF is written only when painting ends, so without the block the
        // result could be an incomplete file.
        QPdfWriter writer(&buffer);
        writer.setTitle(QStringLiteral("CAPACITORES — Folha de resultado — Ana"));
        writer.setCreator(QStringLiteral("CAPACITORES versão 1.0.0"));
        QPainter painter(&writer);
        painter.drawText(100, 100, QStringLiteral("Acertos: 14 de 20"));
    }
    return bytes;
}

// Unlike formerSheet(), this one bears neither the course's title nor its creator, so the reader
// has to tell the two apart though both lack a record.
QByteArray otherPdf()
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setTitle(QStringLiteral("Lista de compras"));
        QPainter painter(&writer);
        painter.drawText(100, 100, QStringLiteral("café"));
    }
    return bytes;
}

// Changes the first occurrence only. When the text is not there, the result is a plain message
// instead of a PDF, so a row built on wording the writer no longer uses fails instead of passing
// unchanged. The replacement may differ in length, which shifts everything after it in the file.
QByteArray replaced(QByteArray pdf, const QByteArray &from, const QByteArray &to)
{
    const qsizetype at = pdf.indexOf(from);
    if (at < 0)
        return "the record lacks " + from;
    return pdf.replace(at, from.size(), to);
}

} // namespace

// The macro specialises a Qt template, so it has to stand outside the unnamed namespace, ahead of
// the test columns that use these types.
Q_DECLARE_METATYPE(Answers)
Q_DECLARE_METATYPE(Rounds)

class TestSheetRecord : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this once before the first test function and its data, hence before any sheet
    // is drawn.
    void initTestCase() { Look::apply(*qApp); }

    void roundTrip_data()
    {
        QTest::addColumn<Answers>("answers");
        QTest::addColumn<Rounds>("practice");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("group");

        Answers mix = allAnswered(Verdict::Right);
        for (int q : {2, 7, 12, 15, 19})
            mix[q - 1].verdict = Verdict::Wrong;
        // Removed from the highest down: each removal shifts only what follows it, so q - 1 still
        // points at question q for the ones left. None of these three is among the questions made
        // wrong above.
        for (int q : {20, 10, 4})
            mix.removeAt(q - 1);
        Answers typed = allAnswered(Verdict::Wrong);
        // Index 10 is question 11, the first without a choice. The text holds tags, an entity, a
        // CDATA end and a packet end, each of which would break the record if it were written
        // without escaping.
        typed[10].typed = QStringLiteral("<b>540,5</b> &amp; µC ]]> <?xpacket end=\"w\"?>");
        // XML 1.0 cannot hold U+0001 even when escaped, so this text comes back with blanks for
        // its control characters.
        typed[11].typed = QStringLiteral("a;b;\"c\"\t\u0001 line");
        typed[12].typed = QString(300, u'W'); // kept to the record's limit
        // clang-format off
        QTest::newRow("all right") << allAnswered(Verdict::Right) << Rounds{} << "Ana" << "1º A";
        QTest::newRow("all wrong, practice")
            << allAnswered(Verdict::Wrong) << Rounds{{1234, 5, 3}} << "Bruno" << "2B";
        QTest::newRow("a mix, unanswered, séries")
            << mix << Rounds{{1, 3, 3}, {42, 10, 7}, {9999, 1, 0}} << "João Conceição" << "1º A";
        QTest::newRow("nothing answered, no class") << Answers{} << Rounds{} << "Ana" << "";
        QTest::newRow("accents, ';' and quotes")
            << typed << Rounds{} << "Ñusta \"Nena\"; d'Ávila & <Silva>" << "3º; \"C\"";
        // Both fields are exactly at their limits and must pass; "a field too long" in
        // faults_data() tries a name one character longer.
        QTest::newRow("longest name") << mix << Rounds{} << QString(nameLength, u'M')
                                      << QString(groupLength, u'T');
        // clang-format on
    }
    void roundTrip()
    {
        QFETCH(Answers, answers);
        QFETCH(Rounds, practice);
        QFETCH(QString, name);
        QFETCH(QString, group);

        const ResultSheet sheet = makeSheet(bookOf(answers, practice), heading(name, group));
        const QByteArray pdf = SheetWriter::pdf(sheet);
        // Any tool finds the record: it is stored as it is, uncompressed.
        QVERIFY(pdf.contains("<cap:nome>"));
        const SheetReading read = readSheet(pdf);
        // The text is compared before the enum so that a failure prints the reader's reason, not
        // just a mismatch. An empty text means no problem.
        QCOMPARE(problemText(read), QString());
        QCOMPARE(read.problem, SheetProblem::None);
        const SheetRecord &r = read.record;
        QCOMPARE(r.format, recordFormat);
        QCOMPARE(r.courseVersion, QStringLiteral("1.0.0"));
        QCOMPARE(r.name, name);
        QCOMPARE(r.group, group);
        QCOMPARE(r.when, QDateTime(QDate(2026, 3, 9), QTime(14, 5, 31)));
        QCOMPARE(r.right, sheet.right);
        // Goes through all the questions, not just the answered ones, so the rows of questions
        // missing from the answers are compared too.
        for (int q = 0; q < questionCount; ++q) {
            const ResultSheet::Row &row = sheet.rows[size_t(q)];
            const SheetRecord::Answer &answer = r.answers[size_t(q)];
            QCOMPARE(answer.kind, courseKinds[size_t(q)]);
            QCOMPARE(answer.verdict, row.judged);
            // As printed, control characters shown as blanks as the sheet
            // shows them, to the record's limit.
            QString printed = row.given.left(givenLength);
            for (QChar &c : printed) {
                if (c.category() == QChar::Other_Control)
                    c = u' ';
            }
            QCOMPARE(answer.given, printed);
        }
        // The sizes are compared first because QCOMPARE leaves the function on failure, which
        // keeps the index below within the list of rounds.
        QCOMPARE(r.practice.size(), size_t(practice.size()));
        for (size_t i = 0; i < r.practice.size(); ++i)
            QCOMPARE(r.practice[i], practice[qsizetype(i)]);
        QCOMPARE(read.code, checkCode(sheet.record));
        QCOMPARE(sheet.code, QStringLiteral("Código de conferência: ") + read.code);
        // Two groups of four upper-case hexadecimal digits joined by a hyphen, such as 0A3F-91BC.
        QVERIFY(QRegularExpression(QStringLiteral("^[0-9A-F]{4}-[0-9A-F]{4}$"))
                    .match(read.code)
                    .hasMatch());
        // The whole record comes last: the checks above name the field that differs, and this one
        // catches whatever they do not list.
        QCOMPARE(r, sheet.record);
    }

    void faults_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<SheetProblem>("problem");
        QTest::addColumn<QString>("reason");

        const QByteArray good = SheetWriter::pdf(sheetOf());
        // The rows below edit this text. QVERIFY leaves the function on failure, so none of them
        // is built on a sheet that lacks it.
        QVERIFY(good.contains("<cap:resultado>errada</cap:resultado>"));
        // clang-format off
        QTest::newRow("a good sheet") << good << SheetProblem::None << "";
        QTest::newRow("empty file") << QByteArray() << SheetProblem::NotPdf
            << "não é uma folha de resultado (não é PDF)";
        QTest::newRow("a text file") << QByteArray("Nome;Acertos\nAna;20\n") << SheetProblem::NotPdf
            << "não é uma folha de resultado (não é PDF)";
        // The first half still starts as a PDF does, so the reason is the cut and not the file
        // type.
        QTest::newRow("cut in half") << good.left(good.size() / 2) << SheetProblem::Truncated
            << "arquivo incompleto (PDF cortado)";
        // Eight bytes are enough to take away the %%EOF marker that closes a PDF, while the
        // record, further up, stays whole.
        QTest::newRow("cut short of its end") << good.chopped(8) << SheetProblem::Truncated
            << "arquivo incompleto (PDF cortado)";
        QTest::newRow("a sheet before the record") << formerSheet() << SheetProblem::OldSheet
            << "folha sem dados (versão anterior)";
        QTest::newRow("another PDF") << otherPdf() << SheetProblem::NotASheet
            << "não é uma folha de resultado";
        QTest::newRow("a verdict changed, the code kept")
            << replaced(good, "<cap:resultado>errada</cap:resultado>",
                        "<cap:resultado>certa</cap:resultado>")
            << SheetProblem::Altered << "folha alterada: o código de conferência não confere";
        // Here the record agrees with itself, 19 right answers and a total of 19, so only the
        // check code can give the change away. In the row before, the total stayed at 18.
        QTest::newRow("a verdict and the total changed")
            << replaced(replaced(good, "<cap:resultado>errada</cap:resultado>",
                                 "<cap:resultado>certa</cap:resultado>"),
                        "<cap:acertos>18</cap:acertos>", "<cap:acertos>19</cap:acertos>")
            << SheetProblem::Altered << "folha alterada: o código de conferência não confere";
        QTest::newRow("the name changed")
            << replaced(good, "<cap:nome>Ana</cap:nome>", "<cap:nome>Ana Maria</cap:nome>")
            << SheetProblem::Altered << "folha alterada: o código de conferência não confere";
        QTest::newRow("the code changed")
            << replaced(good, "<cap:codigo>", "<cap:codigo>0") << SheetProblem::Altered
            << "folha alterada: o código de conferência não confere";
        // The longer name also no longer matches the code, yet the reader has to report the more
        // exact reason, with the field.
        QTest::newRow("a field too long")
            << replaced(good, "<cap:nome>Ana</cap:nome>",
                        "<cap:nome>" + QByteArray(nameLength + 1, 'A') + "</cap:nome>")
            << SheetProblem::FieldTooLong << "dados da folha com campo longo demais (nome)";
        QTest::newRow("an answer far too long")
            << replaced(good, "<cap:resposta>11,5 uC</cap:resposta>",
                        "<cap:resposta>" + QByteArray(100'000, '9') + "</cap:resposta>")
            << SheetProblem::FieldTooLong << "dados da folha com campo longo demais (resposta)";
        QTest::newRow("an unknown field")
            << replaced(good, "<cap:codigo>", "<cap:nota>10</cap:nota><cap:codigo>")
            << SheetProblem::UnknownField << "dados da folha com campo desconhecido (nota)";
        // The unknown field is there on purpose: a format above the known one must be reported as
        // newer, not as a sheet with a strange field.
        QTest::newRow("a newer format")
            << replaced(replaced(good, "<cap:formato>1<", "<cap:formato>2<"), "<cap:codigo>",
                        "<cap:nota>10</cap:nota><cap:codigo>")
            << SheetProblem::NewerFormat << "folha de uma versão mais nova do curso";
        QTest::newRow("broken XML")
            << replaced(good, "</cap:questoes>", "") << SheetProblem::Damaged
            << "dados da folha danificados";
        QTest::newRow("a date that is none")
            << replaced(good, "<cap:data>2026-03-09", "<cap:data>2026-13-09")
            << SheetProblem::Damaged << "dados da folha danificados (data)";
        // Only the start of the element is replaced, so the XML stays well formed and just the
        // value is wrong. The first "errada" is that of question 4, which the reason names.
        QTest::newRow("a verdict the course never gives")
            << replaced(good, "<cap:resultado>errada", "<cap:resultado>meio certa")
            << SheetProblem::Damaged << "dados da folha danificados (questão 4)";
        QTest::newRow("a total out of range")
            << replaced(good, "<cap:acertos>18<", "<cap:acertos>-3<")
            << SheetProblem::Damaged << "dados da folha danificados (acertos)";
        // Nested entities: a is 10 letters, b is ten of a, or 100, and c is ten of b, or 1000. The
        // name is a mere "&c;" in the file but over the limit once expanded. The DOCTYPE goes
        // before the root element, the only place XML allows it.
        QTest::newRow("entities in the record")
            << replaced(replaced(good, "<x:xmpmeta",
                                 "<!DOCTYPE x:xmpmeta [<!ENTITY a \"aaaaaaaaaa\">"
                                 "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">"
                                 "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">]><x:xmpmeta"),
                        "<cap:nome>Ana<", "<cap:nome>&c;<")
            << SheetProblem::FieldTooLong << "dados da folha com campo longo demais (nome)";
        // clang-format on
    }
    void faults()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(SheetProblem, problem);
        QFETCH(QString, reason);
        const SheetReading read = readSheet(bytes);
        QCOMPARE(problemText(read), reason);
        QCOMPARE(read.problem, problem);
    }

    void files_data()
    {
        // A positive size is what the file is stretched to; -1 leaves the sheet as written and -2
        // creates no file.
        QTest::addColumn<qint64>("size");
        QTest::addColumn<SheetProblem>("problem");
        QTest::newRow("a sheet") << qint64(-1) << SheetProblem::None;
        QTest::newRow("50 MiB") << qint64(50) * 1024 * 1024 << SheetProblem::TooLarge;
        QTest::newRow("no such file") << qint64(-2) << SheetProblem::Unreadable;
    }
    void files()
    {
        QFETCH(qint64, size);
        QFETCH(SheetProblem, problem);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("folha.pdf"));
        if (size != -2) {
            // The file object lives only in this block, so it is flushed and closed before the
            // sheet is read.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            const QByteArray pdf = SheetWriter::pdf(sheetOf());
            QCOMPARE(file.write(pdf), pdf.size());
            // A sheet with a huge tail: the reader does not read it at all.
            if (size > 0)
                QVERIFY(file.resize(size));
        }
        // For the missing file both times are invalid and compare equal, so the last check holds
        // in that row too.
        const QDateTime before = QFileInfo(path).lastModified();
        QCOMPARE(readSheetFile(path).problem, problem);
        // Reading never changes a sheet.
        QCOMPARE(QFileInfo(path).lastModified(), before);
    }
};

// Creates the application object before the tests run; qApp in initTestCase() and the drawing of
// text depend on it.
QTEST_MAIN(TestSheetRecord)
#include "tst_sheetrecord.moc"
