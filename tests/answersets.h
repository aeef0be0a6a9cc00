// Sets of answers as a student gives them, and the answer book that records
// them, for the tests that make result sheets.
#pragma once

#include "exercise/resultsheet.h"

#include <QList>
#include <QString>

#include <algorithm>
#include <array>

namespace Capacitores::Testing {

using Exercise::AnswerBook;
using Exercise::PracticeRound;
using Exercise::questionCount;
using Exercise::QuestionKind;
using Exercise::Verdict;

// The course's questions: five true-or-false, five choices, then typed ones.
inline constexpr std::array<QuestionKind, questionCount> courseKinds = [] {
    std::array<QuestionKind, questionCount> kinds{};
    for (int i = 0; i < questionCount; ++i)
        kinds[size_t(i)] = i < 5 ? QuestionKind::TrueFalse
            : i < 10             ? QuestionKind::Choice
                                 : QuestionKind::Typed;
    return kinds;
}();

// One answer as the verdict step hands it over.
struct Given {
    int question;
    Verdict verdict;
    int chosen = -1;
    QString typed;
};
using Answers = QList<Given>;

// The book that recorded `answers`, and each practice round answered one
// question at a time.
inline AnswerBook bookOf(const Answers &answers, const QList<PracticeRound> &practice = {})
{
    AnswerBook book(courseKinds);
    for (const Given &g : answers)
        book.record(g.question, g.verdict, g.chosen, g.typed);
    for (const PracticeRound &r : practice) {
        book.notePractice(r.series, 0, 0);
        for (int n = 1; n <= r.answered; ++n)
            book.notePractice(r.series, n, std::min(n, r.rightFirst));
    }
    return book;
}

} // namespace Capacitores::Testing
