/*
 * Turns the files handed in into one table of the class. sheetFiles lists the files,
 * readClassSheet reads each into a ClassSheet, and ClassList::add merges these by absolute path,
 * marks repeated names and sorts. The summary, the spreadsheet and the list of groups are then
 * computed afresh from m_sheets at each call. An empty `problem` is what makes a sheet counted, so
 * whoever writes that field also decides what enters the mean, the median and the bars.
 */
#include "classlist.h"

#include <QCollator>
#include <QDirIterator>
#include <QFileInfo>
#include <QSet>

#include <algorithm>

namespace Capacitores::Teacher {

using namespace Exercise;

namespace {

// Question columns start at this index; numericColumn, cells and the report's own column numbers
// all rest on it.
constexpr int fixedColumns = 6; // Nome … Conceito

// The key for spotting repeated names: outer spaces go, inner runs shrink to one and case is
// folded, so " Ana  Lima" equals "ana lima". Accents stay, so "José" and "Jose" remain two people.
QString normalName(const QString &name)
{
    return name.simplified().toCaseFolded();
}

// A text cell that a spreadsheet program would take for a formula (a name
// typed as "=HYPERLINK(…)" or "+1", a file named "-x.pdf") is kept text by a
// leading apostrophe: the class's sheets are the students' own typing, and
// the teacher opens the file in a program that runs formulas.
QString defused(const QString &text)
{
    static constexpr char16_t starters[] = {u'=', u'+', u'-', u'@', u'\t', u'\r'};
    // The empty test must come first, since front() needs at least one character. "-x.pdf" comes
    // out as "'-x.pdf".
    if (!text.isEmpty()
        && std::find(std::begin(starters), std::end(starters), text.front()) != std::end(starters))
        return u'\'' + text;
    return text;
}

QString csvField(const QString &text)
{
    // Spaces at either end are quoted too, as some readers trim bare fields.
    const bool quote = text.contains(u';') || text.contains(u'"') || text.contains(u'\n')
        || text.contains(u'\r') || text.startsWith(u' ') || text.endsWith(u' ');
    if (!quote)
        return text;
    QString quoted = text;
    // Inner quotes are doubled before the outer pair is added, or that pair would be doubled as
    // well: a"b;c becomes "a""b;c".
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

// Columns that hold numbers the program wrote: Acertos, the grade and the
// practice counts. Every other column may hold what a student typed or named.
bool numericColumn(int column)
{
    // With 20 questions this is 6 + 20 + 1 = 27: questions fill 6 to 25, the series list is 26,
    // and the two counts are 27 and 28. The series list is joined text, so it is not numeric here.
    const int practiceCounts = fixedColumns + questionCount + 1;
    return column == 3 || column == 4 || column == practiceCounts || column == practiceCounts + 1;
}

struct PracticeTally {
    QString series;
    int answered = 0;
    int rightFirst = 0;
};

// Sums over all practice rounds. Series are listed in the order of the rounds, repeats included;
// without rounds the list is empty and both counts are 0.
PracticeTally tally(const SheetRecord &record)
{
    PracticeTally t;
    QStringList series;
    for (const PracticeRound &round : record.practice) {
        series << QString::number(round.series);
        t.answered += round.answered;
        t.rightFirst += round.rightFirst;
    }
    t.series = series.join(QStringLiteral(", "));
    return t;
}

} // namespace

QString courseVersion()
{
    return QStringLiteral(CAPACITORES_VERSION);
}

QString markOf(Verdict verdict)
{
    switch (verdict) {
    case Verdict::Right: return QStringLiteral("✓");
    case Verdict::Wrong: return QStringLiteral("✗");
    // Leaves the switch for the dash below, which also covers a value outside the enum.
    case Verdict::Unanswered: break;
    }
    return QStringLiteral("–");
}

QString decimal(double value)
{
    // QString::number ignores the system's locale, so there is a point to replace and no thousands
    // separator: 12.34 gives "12,3".
    return QString::number(value, 'f', 1).replace(u'.', u',');
}

QString gradeOf(int right)
{
    // The 10.0 keeps the division out of integers: 15 right of 20 is 7.5, where whole numbers
    // would give 7.
    return decimal(right * 10.0 / questionCount);
}

ClassSheet readClassSheet(const QString &path)
{
    ClassSheet sheet;
    // The absolute path is the key by which ClassList::add knows a file it already holds.
    sheet.file = QFileInfo(path).absoluteFilePath();
    sheet.reading = readSheetFile(path);
    sheet.problem = problemText(sheet.reading);
    // The version is compared only when the reading itself found no problem, so a more basic
    // reason is not overwritten.
    if (sheet.counted() && sheet.reading.record.courseVersion != courseVersion())
        sheet.problem =
            QStringLiteral("outra versão do curso (%1)").arg(sheet.reading.record.courseVersion);
    return sheet;
}

QStringList sheetFiles(const QStringList &paths)
{
    QStringList files;
    QSet<QString> seen;
    const auto take = [&](const QString &file) {
        // Compared by absolute path but returned as given, so a file named directly and found
        // again in its folder is listed once, at its first place.
        const QString key = QFileInfo(file).absoluteFilePath();
        if (!seen.contains(key)) {
            seen.insert(key);
            files << file;
        }
    };
    for (const QString &path : paths) {
        // A path that is not a folder is taken whatever its ending, even if it does not exist;
        // only folders are filtered for PDFs.
        if (!QFileInfo(path).isDir()) {
            take(path);
            continue;
        }
        QStringList found;
        QDirIterator it(path, {QStringLiteral("*.pdf"), QStringLiteral("*.PDF")},
                        QDir::Files | QDir::Readable, QDirIterator::Subdirectories);
        while (it.hasNext())
            found << it.next();
        // QDirIterator promises no order, so each folder's finds are sorted; the arguments keep
        // theirs.
        found.sort();
        for (const QString &file : found)
            take(file);
    }
    return files;
}

void ClassList::add(std::vector<ClassSheet> sheets)
{
    // Maps each path to its index in m_sheets. It grows with the loop below, so a path that comes
    // twice within one batch also replaces its earlier entry.
    QHash<QString, size_t> where;
    for (size_t i = 0; i < m_sheets.size(); ++i)
        where.insert(m_sheets[i].file, i);
    for (ClassSheet &sheet : sheets) {
        const auto old = where.constFind(sheet.file);
        if (old != where.cend()) {
            m_sheets[*old] = std::move(sheet);
        } else {
            where.insert(sheet.file, m_sheets.size());
            // The path is indexed before this move, which may leave sheet.file empty, and before
            // the vector grows, while size() is still the new entry's index.
            m_sheets.push_back(std::move(sheet));
        }
    }
    // Runs after the merge because a sheet read anew may bring in a repeated name or settle one.
    flagRepeatedNames();
    // Collation for Brazilian Portuguese, since plain QString order goes by code unit and would
    // put "Álvaro" after "Zélia".
    QCollator collator{QLocale(QLocale::Portuguese, QLocale::Brazil)};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(
        m_sheets.begin(), m_sheets.end(), [&](const ClassSheet &a, const ClassSheet &b) {
            const int byName = collator.compare(a.reading.record.name, b.reading.record.name);
            // Equal names fall back to the path, so their order does not depend on which was added
            // first.
            return byName ? byName < 0 : a.file < b.file;
        });
}

void ClassList::flagRepeatedNames()
{
    // Also the marker by which this method recognises its own flag from an earlier run.
    static const QString repeated = QStringLiteral("o mesmo nome em mais de uma folha");
    QHash<QString, int> names;
    for (ClassSheet &sheet : m_sheets) {
        // Only this flag is lifted, so that the sheet can be judged again; problems from the
        // reading or the version stay. If one of two "Ana Lima" sheets is read anew under another
        // name, the other counts again.
        if (sheet.problem == repeated)
            sheet.problem.clear();
        if (sheet.counted())
            ++names[normalName(sheet.reading.record.name)];
    }
    // A second pass, once the tally is complete: flagging a sheet stops it being counted, but its
    // name is already in `names`, so its twin is flagged too.
    for (ClassSheet &sheet : m_sheets) {
        if (sheet.counted() && names.value(normalName(sheet.reading.record.name)) > 1)
            sheet.problem = repeated;
    }
}

Summary ClassList::summary() const
{
    Summary s;
    s.perBand.assign(std::size(gradeBands), 0);
    std::vector<int> totals;
    std::array<int, questionCount> right{};
    for (const ClassSheet &sheet : m_sheets) {
        if (!sheet.counted()) {
            ++s.flagged;
            continue;
        }
        const SheetRecord &record = sheet.reading.record;
        totals.push_back(record.right);
        const int band = gradeBandOf(record.right);
        // A negative band has no line in the table; such a sheet still enters the mean and the
        // median.
        if (band >= 0)
            ++s.perBand[size_t(band)];
        for (int q = 0; q < questionCount; ++q)
            right[size_t(q)] += record.answers[size_t(q)].verdict == Verdict::Right;
    }
    s.sheets = int(totals.size());
    // With no counted sheet both averages stay 0, and neither the division nor totals[middle - 1]
    // is reached.
    if (!totals.empty()) {
        std::sort(totals.begin(), totals.end());
        double sum = 0;
        for (int t : totals)
            sum += t;
        s.mean = sum / double(totals.size());
        const size_t middle = totals.size() / 2;
        // Totals 8, 12, 15, 17 give middle 2 and (12 + 15) / 2.0 = 13.5; with three totals the one
        // at index 1 is taken.
        s.median = totals.size() % 2 ? totals[middle] : (totals[middle - 1] + totals[middle]) / 2.0;
    }
    for (int q = 1; q <= questionCount; ++q) {
        const int r = right[size_t(q - 1)];
        s.questions.push_back(
            {q, r, QStringLiteral("Questão %1: %2 de %3 certas").arg(q).arg(r).arg(s.sheets)});
    }
    // All questions share the divisor s.sheets, so sorting by right answers sorts by share; ties
    // keep the question order.
    std::stable_sort(
        s.questions.begin(), s.questions.end(),
        [](const QuestionShare &a, const QuestionShare &b) { return a.right < b.right; });
    return s;
}

QStringList Summary::lines() const
{
    QStringList out;
    out << (flagged ? QStringLiteral("Folhas contadas: %1 (e %2 com problema, fora da conta)")
                          .arg(sheets)
                          .arg(flagged)
                    : QStringLiteral("Folhas contadas: %1").arg(sheets));
    if (sheets > 0) {
        // The median is a whole or a half, shown as "13" or "13,5"; the mean keeps its decimal
        // place.
        const QString middle =
            median == int(median) ? QString::number(int(median)) : decimal(median);
        out << QStringLiteral("Acertos: média %1, mediana %2 (de %3)")
                   .arg(decimal(mean), middle)
                   .arg(questionCount);
    }
    for (size_t i = 0; i < perBand.size(); ++i)
        out << QStringLiteral("%1 — %2").arg(gradeLineText(int(i))).arg(perBand[i]);
    return out;
}

// The order is shared with cells(), numericColumn and the report, which address columns by index:
// a column moved here must move there too.
QStringList columnTitles()
{
    QStringList titles{QStringLiteral("Nome"), QStringLiteral("Turma"),
                       QStringLiteral("Data"), QStringLiteral("Acertos"),
                       QStringLiteral("Nota"), QStringLiteral("Conceito")};
    for (int q = 1; q <= questionCount; ++q)
        titles << QStringLiteral("Q%1").arg(q);
    titles << QStringLiteral("Prática: séries") << QStringLiteral("Prática: respondidas")
           << QStringLiteral("Prática: certas de primeira") << QStringLiteral("Arquivo")
           << QStringLiteral("Situação");
    static_assert(fixedColumns == 6);
    return titles;
}

QStringList ClassList::cells(const ClassSheet &sheet) const
{
    QStringList cells;
    const QString file = QFileInfo(sheet.file).fileName();
    const bool read = sheet.reading.problem == SheetProblem::None
        || sheet.reading.problem == SheetProblem::Altered;
    // A sheet that could not be read shows its file and its reason only;
    // an altered one shows what it claims, marked as such.
    if (!read && !sheet.counted()) {
        // Blanks up to the file column: 6 + 20 + 3 = 29, then file and problem, 31 cells like a
        // full row.
        for (int c = 0; c < fixedColumns + questionCount + 3; ++c)
            cells << QString();
        cells << file << sheet.problem;
        return cells;
    }
    const SheetRecord &r = sheet.reading.record;
    cells << r.name << r.group << r.when.toString(QStringLiteral("dd/MM/yyyy HH:mm"))
          << QString::number(r.right) << gradeOf(r.right) << gradeLineText(gradeBandOf(r.right));
    for (const SheetRecord::Answer &answer : r.answers)
        cells << markOf(answer.verdict);
    const PracticeTally t = tally(r);
    cells << t.series << QString::number(t.answered) << QString::number(t.rightFirst) << file
          << sheet.problem;
    return cells;
}

QByteArray ClassList::csv() const
{
    QString text;
    const auto row = [&text](const QStringList &fields) {
        QStringList quoted;
        // The apostrophe goes on before the quoting so that it lands inside the quotes: +1;x
        // becomes "'+1;x".
        for (int c = 0; c < fields.size(); ++c)
            quoted << csvField(numericColumn(c) ? fields[c] : defused(fields[c]));
        text += quoted.join(u';') + QStringLiteral("\r\n");
    };
    row(columnTitles());
    for (const ClassSheet &sheet : m_sheets)
        row(cells(sheet));
    // The byte-order mark lets spreadsheet programs recognise UTF-8, so accents and marks survive.
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

QString ClassList::groups() const
{
    QStringList groups;
    for (const ClassSheet &sheet : m_sheets) {
        const QString g = sheet.reading.record.group.simplified();
        // Only the spacing is evened out before comparing, so groups that differ in case are
        // listed apart.
        if (sheet.counted() && !g.isEmpty() && !groups.contains(g))
            groups << g;
    }
    groups.sort();
    return groups.join(QStringLiteral(", "));
}

} // namespace Capacitores::Teacher
