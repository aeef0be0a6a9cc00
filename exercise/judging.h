// How the question pages judge an answer. Nothing here knows of widgets: the
// pages hand over what the student chose or typed and show the verdict.
#pragma once

#include "grades.h"

#include <QStringView>

#include <span>
#include <string_view>

namespace Capacitores::Exercise {

enum class Verdict : unsigned char {
    Unanswered, // nothing chosen yet: the page stays open
    Right,
    Wrong,
};

// A choice among `count` items (radio items, letters), numbered from 0.
// Anything outside 0 … count-1 means nothing was chosen.
constexpr Verdict judgeChoice(int chosen, int right, int count)
{
    if (chosen < 0 || chosen >= count)
        return Verdict::Unanswered;
    return chosen == right ? Verdict::Right : Verdict::Wrong;
}

// Item 0 is "Verdadeiro", item 1 "Falso".
constexpr Verdict judgeTrueFalse(int item, int right)
{
    return judgeChoice(item, right, 2);
}

// Rows A … E are 0 … 4.
constexpr Verdict judgeLetter(int row, int right)
{
    return judgeChoice(row, right, choiceCount);
}

// True when the typed text is the accepted form character for character: no
// trimming, no case folding, no reading as a number. Texts of any length and
// content are fine; a text longer than the form is refused before any
// character is looked at.
bool sameAnswer(QStringView typed, std::string_view acceptedUtf8);

// Index of the first accepted form the typed text is, or -1.
qsizetype firstMatch(QStringView typed, std::span<const char *const> accepted);

// A typed answer: right when it is one of the accepted forms.
Verdict judgeTyped(QStringView typed, std::span<const char *const> accepted);

// A question is judged once: the first verdict sticks, later ones are refused.
class Judgement
{
public:
    bool judged() const { return m_verdict != Verdict::Unanswered; }

    // Records the verdict when the question is still open and it is one;
    // returns whether the page should now show it.
    bool record(Verdict verdict)
    {
        if (judged() || verdict == Verdict::Unanswered)
            return false;
        m_verdict = verdict;
        return true;
    }

private:
    Verdict m_verdict = Verdict::Unanswered;
};

} // namespace Capacitores::Exercise
