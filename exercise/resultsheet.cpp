/*
 * Gathers one run's verdicts and practice tallies and turns them, with the heading, into the texts
 * of a printable sheet and a record for programs. record() and notePractice() fill the AnswerBook
 * as the student works; makeSheet() later reads it for the rows, the grading lines and the
 * practice lines. It also calls makeRecord() and prints the check code of exactly that record.
 * Both take each answer from givenText(), so page and record agree, save that recordable() cuts
 * and cleans what goes into the record.
 */
#include "resultsheet.h"

#include "sheetrecord.h"

#include <QLocale>
#include <QTextBoundaryFinder>

namespace Capacitores::Exercise {

AnswerBook::AnswerBook(const std::array<QuestionKind, questionCount> &kinds)
{
    // record() leaves the kind alone, and givenText() relies on it to know whether `chosen` or
    // `typed` holds the answer.
    for (size_t i = 0; i < kinds.size(); ++i)
        m_entries[i].kind = kinds[i];
}

void AnswerBook::record(int question, Verdict verdict, int chosen, const QString &typed)
{
    // Tested before the index is formed: question 0 would turn into size_t(-1), far outside the
    // array.
    if (question < 1 || question > questionCount || verdict == Verdict::Unanswered)
        return;
    Entry &entry = m_entries[size_t(question - 1)];
    if (entry.verdict != Verdict::Unanswered)
        return;
    entry.verdict = verdict;
    entry.chosen = chosen;
    entry.typed = typed;
}

void AnswerBook::notePractice(int series, int answered, int rightFirst)
{
    // A tally at zero adds no round; it only closes the open one. Tallies (12: 1, 1), (12: 2, 1),
    // (12: 0, 0), (12: 1, 0) leave two rounds of série 12: 2 answered with 1 right, then 1
    // answered with 0 right.
    if (answered <= 0) {
        m_roundOpen = false;
        return;
    }
    const PracticeRound round{series, answered, rightFirst};
    // The figures are running totals, so an open round is replaced whole, not added to. The série
    // number is not compared here: a zero tally has to come between two séries for both to be
    // kept.
    if (m_roundOpen && !m_practice.empty()) {
        m_practice.back() = round;
    } else {
        m_practice.push_back(round);
        m_roundOpen = true;
    }
}

int AnswerBook::rightCount() const
{
    int right = 0;
    for (const Entry &entry : m_entries)
        right += entry.verdict == Verdict::Right;
    return right;
}

QString firstCharacters(const QString &text, int count)
{
    // The finder's position counts UTF-16 units, which is what left() expects. For an "e" with a
    // separate combining accent followed by "a", one character ends at position 2, so the accent
    // stays with its letter.
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    for (int n = 0; n < count; ++n) {
        // -1 means the text ran out before `count` characters, so all of it fits.
        if (characters.toNextBoundary() < 0)
            return text;
    }
    return text.left(characters.position());
}

QString kindName(QuestionKind kind)
{
    switch (kind) {
    case QuestionKind::TrueFalse: return QStringLiteral("V/F");
    case QuestionKind::Choice: return QStringLiteral("múltipla escolha");
    case QuestionKind::Typed: return QStringLiteral("cálculo");
    }
    return {};
}

QString gradeLineText(int band)
{
    // Any index outside the table gives an empty text, so a caller need not check the band first.
    if (band < 0 || band >= int(std::size(gradeBands)))
        return {};
    const GradeBand &g = gradeBands[band];
    QString text = QString::fromUtf8(g.lines[0]);
    // The second line of a band may be null; the colon is then left out with it.
    if (g.lines[1])
        text += QStringLiteral(": ") + QString::fromUtf8(g.lines[1]);
    return text;
}

QString givenText(const AnswerBook::Entry &entry)
{
    if (entry.verdict == Verdict::Unanswered)
        return {};
    switch (entry.kind) {
    case QuestionKind::TrueFalse:
        return entry.chosen == 0 ? QStringLiteral("V")
            : entry.chosen == 1  ? QStringLiteral("F")
                                 : QString();
    case QuestionKind::Choice:
        // Row 2 gives 'A' + 2, "C". An index outside the rows, such as the initial -1, gives an
        // empty text and not some other character.
        return entry.chosen >= 0 && entry.chosen < choiceCount ? QString(QChar(u'A' + entry.chosen))
                                                               : QString();
    case QuestionKind::Typed: return entry.typed;
    }
    return {};
}

namespace {

QString verdictName(Verdict verdict)
{
    switch (verdict) {
    case Verdict::Right: return QStringLiteral("certa");
    case Verdict::Wrong: return QStringLiteral("errada");
    case Verdict::Unanswered: break;
    }
    return QStringLiteral("não respondida");
}

// What XML cannot carry, and a sheet does not print, as a blank: control
// characters pasted into a field, a lone half of a surrogate pair.
QString recordable(const QString &text, qsizetype limit)
{
    // The cut comes first: it counts UTF-16 units and can itself leave half a surrogate pair at
    // the end. UTF-8 has no form for a lone half, so the trip there and back replaces it.
    QString kept = QString::fromUtf8(text.left(limit).toUtf8());
    for (QChar &c : kept) {
        // Tabs and line breaks are control characters too. One unit replaces one, so the text
        // stays within `limit`.
        if (c.category() == QChar::Other_Control || c.isNonCharacter())
            c = u' ';
    }
    return kept;
}

} // namespace

SheetRecord makeRecord(const AnswerBook &book, const SheetHeading &heading)
{
    SheetRecord record;
    record.format = recordFormat;
    // These limits are the ones the reader in sheetrecord.cpp applies; a longer text would be
    // refused there as a field too long.
    record.courseVersion = recordable(heading.version, versionLength);
    record.name = recordable(heading.name, nameLength);
    record.group = recordable(heading.group, groupLength);
    // To the second, as the record writes it.
    record.when = heading.when;
    // Drops the milliseconds, which the written date has no place for. With them kept, a record
    // read back would not compare equal to this one.
    record.when.setTime(QTime(heading.when.time().hour(), heading.when.time().minute(),
                              heading.when.time().second()));
    for (int q = 1; q <= questionCount; ++q) {
        const AnswerBook::Entry &entry = book.entry(q);
        record.answers[size_t(q - 1)] = {entry.kind, recordable(givenText(entry), givenLength),
                                         entry.verdict};
    }
    record.right = book.rightCount();
    const std::vector<PracticeRound> &rounds = book.practice();
    // The most recent ones, should a student have worked more than a record
    // holds.
    const size_t from =
        rounds.size() > size_t(practiceRecordRounds) ? rounds.size() - practiceRecordRounds : 0;
    // The oldest rounds are dropped: with three more than the limit, `from` is 3 and copying
    // starts at the fourth.
    record.practice.assign(rounds.begin() + qsizetype(from), rounds.end());
    return record;
}

ResultSheet makeSheet(const AnswerBook &book, const SheetHeading &heading)
{
    ResultSheet sheet;
    sheet.title = QStringLiteral("CAPACITORES — Folha de resultado");
    sheet.name = heading.name;
    sheet.group = heading.group;
    // Written the Brazilian way whatever the machine's locale.
    sheet.date = heading.when.toString(QStringLiteral("dd/MM/yyyy HH:mm"));
    sheet.version = QStringLiteral("versão ") + heading.version;

    for (int q = 1; q <= questionCount; ++q) {
        const AnswerBook::Entry &entry = book.entry(q);
        ResultSheet::Row &row = sheet.rows[size_t(q - 1)];
        row.number = QString::number(q);
        row.kind = kindName(entry.kind);
        row.given = givenText(entry);
        row.verdict = verdictName(entry.verdict);
        row.judged = entry.verdict;
    }
    sheet.right = book.rightCount();
    sheet.total = QStringLiteral("Acertos: %1 de %2").arg(sheet.right).arg(questionCount);

    const int band = gradeBandOf(sheet.right);
    for (int i = 0; i < int(std::size(gradeBands)); ++i)
        sheet.grades.push_back({gradeLineText(i), i == band});

    // The record must be complete before its code is computed, since the code covers all its
    // fields. recordXmp() computes it again from the record, so the printed and the stored code
    // match as long as sheet.record is left unchanged.
    sheet.record = makeRecord(book, heading);
    sheet.code = QStringLiteral("Código de conferência: ") + checkCode(sheet.record);

    const std::vector<PracticeRound> &rounds = book.practice();
    const auto line = [](const PracticeRound &r) {
        return ResultSheet::PracticeLine{QString::number(r.series), QString::number(r.answered),
                                         QString::number(r.rightFirst)};
    };
    if (rounds.empty()) {
        sheet.practiceNote = QStringLiteral("A página de prática não foi usada.");
    } else if (int(rounds.size()) <= practiceLines) {
        for (const PracticeRound &r : rounds)
            sheet.practice.push_back(line(r));
    } else {
        // The note takes the place of one line. With 4 lines and 6 rounds, older = 6 - 3 = 3: the
        // first three are summed and the last three printed. The smallest case, 5 rounds, sums 2,
        // so the note speaks of at least two séries.
        const size_t older = rounds.size() - size_t(practiceLines - 1);
        int answered = 0;
        int rightFirst = 0;
        for (size_t i = 0; i < older; ++i) {
            answered += rounds[i].answered;
            rightFirst += rounds[i].rightFirst;
        }
        sheet.practiceNote = QStringLiteral("Antes destas, %1 séries: %2 respondidas, "
                                            "%3 certas de primeira.")
                                 .arg(older)
                                 .arg(answered)
                                 .arg(rightFirst);
        for (size_t i = older; i < rounds.size(); ++i)
            sheet.practice.push_back(line(rounds[i]));
    }
    return sheet;
}

QString sheetFileName(const QString &name, QDate date)
{
    // What one of the usual systems, or a memory stick's file system, refuses
    // in a file name.
    static const QString refused = QStringLiteral("/\\:*?\"<>|");
    QString safe;
    safe.reserve(name.size());
    const auto reorders = [](QChar c) {
        return (c >= u'\u202A' && c <= u'\u202E') || (c >= u'\u2066' && c <= u'\u2069');
    };
    // Each refused character becomes one dash: "Ana/B: 2" gives "Ana-B- 2".
    for (const QChar c : name.trimmed())
        safe +=
            (c.category() == QChar::Other_Control || refused.contains(c) || reorders(c)) ? u'-' : c;
    // Both texts go in through a single arg() call: with two calls, a "%2" typed in the name would
    // be taken as the place for the date.
    return QStringLiteral("Capacitores - %1 - %2.pdf")
        .arg(safe, date.toString(QStringLiteral("yyyy-MM-dd")));
}

} // namespace Capacitores::Exercise
