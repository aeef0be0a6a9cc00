// What a student hands in: the twenty answers as given, their verdicts, the
// total with its line of the grading table, and what the practice page
// counted. Nothing here knows of widgets or files; the result page's dialog
// draws what makeSheet() writes.
#pragma once

#include "grades.h"
#include "judging.h"

#include <QDateTime>
#include <QString>

#include <array>
#include <vector>

namespace Capacitores::Exercise {

enum class QuestionKind : unsigned char {
    TrueFalse, // item 0 "Verdadeiro", 1 "Falso"
    Choice,    // rows A … E
    Typed,     // a calculation typed with its unit
};

// One practice série as its tally stood last: questions answered and answered
// right at the first try.
struct PracticeRound {
    int series = 0;
    int answered = 0;
    int rightFirst = 0;
    bool operator==(const PracticeRound &) const = default;
};

// The answers of this run, kept in memory only, as the verdict step saw them.
class AnswerBook
{
public:
    struct Entry {
        QuestionKind kind = QuestionKind::Typed;
        Verdict verdict = Verdict::Unanswered;
        int chosen = -1; // the item or row picked
        QString typed;   // the text judged, exactly
    };

    // The kind of each question, 1 … questionCount, in order.
    explicit AnswerBook(const std::array<QuestionKind, questionCount> &kinds);

    // The first verdict of question 1 … questionCount; any later one, an
    // unanswered one, or a question out of range changes nothing.
    void record(int question, Verdict verdict, int chosen, const QString &typed);

    // The practice page's tally, each time it changes. A tally back at
    // nothing starts a new série; the next one counted becomes a round of
    // its own, so séries worked one after another are all kept.
    void notePractice(int series, int answered, int rightFirst);

    const Entry &entry(int question) const { return m_entries[size_t(question - 1)]; }
    int rightCount() const;
    const std::vector<PracticeRound> &practice() const { return m_practice; }

private:
    std::array<Entry, questionCount> m_entries{};
    std::vector<PracticeRound> m_practice;
    bool m_roundOpen = false;
};

// Who hands the sheet in, and when.
struct SheetHeading {
    QString name;   // as typed, up to 60 characters
    QString group;  // the class, optional, up to 20
    QDateTime when; // local time
    QString version;
};

// What the sheet says, as a program reads it back: written into the PDF's
// metadata beside the printed page (see sheetrecord.h), so that a teacher's
// program gathers a class's sheets without anyone typing them again.
struct SheetRecord {
    struct Answer {
        QuestionKind kind = QuestionKind::Typed;
        QString given; // as the sheet prints it: "V" or "F", the letter, the typed text
        Verdict verdict = Verdict::Unanswered;
        bool operator==(const Answer &) const = default;
    };
    int format = 0; // of the record, so that a newer one is told apart
    QString courseVersion;
    QString name;
    QString group;
    QDateTime when; // local time, to the minute
    std::array<Answer, questionCount> answers{};
    int right = 0;
    std::vector<PracticeRound> practice; // every série worked, in order
    bool operator==(const SheetRecord &) const = default;
};

// Every text of the sheet, in print order.
struct ResultSheet {
    struct Row {
        QString number;  // "1" … "20"
        QString kind;    // "V/F", "múltipla escolha", "cálculo"
        QString given;   // "V" or "F", the letter, the typed text; empty when unanswered
        QString verdict; // "certa", "errada", "não respondida"
        Verdict judged = Verdict::Unanswered;
    };
    struct GradeLine {
        QString text;
        bool marked = false; // the student's band
    };
    struct PracticeLine {
        QString series;
        QString answered;
        QString rightFirst;
    };

    QString title;   // "CAPACITORES — Folha de resultado"
    QString name;    // the name as typed
    QString group;   // the class as typed, or empty
    QString date;    // "16/12/2026 14:05"
    QString version; // "versão 1.0.0"
    std::array<Row, questionCount> rows;
    int right = 0;
    QString total; // "Acertos: 14 de 20"
    std::vector<GradeLine> grades;
    // Séries with at least one question answered, in the order worked; when
    // there are more than fit, the older ones are summed in the note.
    std::vector<PracticeLine> practice;
    QString practiceNote; // the page not used, or the older séries summed
    QString code;         // "Código de conferência: 7F3A-91C2"
    SheetRecord record;   // written into the PDF with the page
};

inline constexpr int nameLength = 60;
inline constexpr int groupLength = 20;
// Séries printed one to a line; older ones are summed.
inline constexpr int practiceLines = 4;

// The text up to its `count`th character as a reader sees it (a grapheme
// cluster: a letter with its accents, an emoji, a flag), never cutting one.
QString firstCharacters(const QString &text, int count);

QString kindName(QuestionKind kind);
// Line `band` of the grading table as the sheet prints it: "10 A 17 QUESTÕES
// CERTAS: BOM".
QString gradeLineText(int band);
QString givenText(const AnswerBook::Entry &entry);

SheetRecord makeRecord(const AnswerBook &book, const SheetHeading &heading);
ResultSheet makeSheet(const AnswerBook &book, const SheetHeading &heading);

// "Capacitores - <name> - <yyyy-MM-dd>.pdf", with what a file name cannot
// hold on the usual systems and disks (slashes, colons, control
// characters …) and the controls that would show the name in another order
// than it has (U+202A … U+202E, U+2066 … U+2069) written as "-".
QString sheetFileName(const QString &name, QDate date);

} // namespace Capacitores::Exercise
