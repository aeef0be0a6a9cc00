// Calculation questions for practice, without end: a série number gives a
// fixed sequence of questions, the same on every machine and every build, so
// a whole class can work through série 1234 together. Nothing here knows of
// widgets; the practice page shows what these functions make.
#pragma once

#include "valuejudging.h"

#include <QList>
#include <QSet>
#include <QString>

#include <cstdint>

namespace Capacitores::Exercise {

enum class PracticeKind : unsigned char {
    Charge,           // Q from C and V
    Capacitance,      // C from Q and V
    Voltage,          // V from Q and C
    Conversion,       // between F, mF, uF, nF, kpF and pF
    Parallel,         // total of 2 to 4 in parallel
    Series,           // total of 2 to 4 in series
    SeriesCharge,     // charge of a series association under a voltage
    SeriesVoltage,    // voltage on one capacitor of that association
    PlateCapacitance, // plate formula: C from K, A, N and d
    PlateConstant,    // plate formula: K from C, A, N and d
};
inline constexpr int practiceKindCount = 10;

inline constexpr int firstSeries = 1;
inline constexpr int lastSeries = 9999;

struct PracticeQuestion {
    PracticeKind kind = PracticeKind::Charge;
    // The question, one paragraph, ending in the unit asked: "(resposta em
    // uC)", "em microfarads (uF)?" for a conversion.
    QString text;
    Quantity quantity = Quantity::Charge;
    QString unit;      // the unit asked, "uC" or "kpF"; empty for a plain number
    double answer = 0; // the exact result in F, C or V, from the numbers shown
    QString result;    // the result in the unit asked, as the solution ends: "540,5 uC"
    // The worked solution: formula, the numbers with their units, the result.
    // Every number in it follows from the numbers written before it, to the
    // figures written, so that a student can follow it on a calculator.
    QString solution;
    // What a careless student reaches, in F, C or V (or the plain number):
    // a factor of 1000 missed or applied twice, a capacitor of an
    // association left out, series added like parallel and the reverse, N
    // plates for N − 1, K left out.
    QList<double> slips;
};

// Question `index` (0, 1, 2 …) of a série (firstSeries … lastSeries).
PracticeQuestion practiceQuestion(int series, int index);

// Judges a typed answer to the question: by value and quantity, and on a
// conversion also by the unit asked.
ValueVerdict judgePractice(const PracticeQuestion &question, QStringView typed);

// A slip as a student writes it: four significant figures, in the unit
// asked, with or without points between thousands ("24.000 V", "24000 V").
QString slipText(const PracticeQuestion &question, double slip, bool grouped = false);
// True when every slip of the question, written without points, is judged
// wrong, and written with them is never right (a point before three digits
// may be a comma typed as a point: a hint). Every question a série holds is.
bool slipsAreWrong(const PracticeQuestion &question);

// One student working through séries: the question in front, its tries, and
// the tally of the série. A question whose solution the student saw, or that
// was answered already, earns no right-at-the-first-try when its série
// comes round again in the same run.
class PracticeRun
{
public:
    enum class Step : unsigned char {
        Hint,     // the answer could not be judged; no try used
        TryAgain, // wrong, one try left
        Right,    // right: the solution follows
        Wrong,    // wrong the second time: the solution follows
        Revealed, // the student asked for the solution
        Ignored,  // the question is already done
    };
    // What the page tells the student after an answer or a request.
    struct Feedback {
        Step step;
        QString message; // for the message panel
    };

    static constexpr int tries = 2;

    // Question 1 of the série, the tally back to nothing; what was seen
    // stays seen.
    void start(int series);
    // The next question of the série; one left unanswered is not counted.
    void next();
    Feedback answer(QStringView typed);
    Feedback reveal();

    int series() const { return m_series; }
    int number() const { return m_index + 1; } // of the question, in its série
    const PracticeQuestion &question() const { return m_question; }
    bool done() const { return m_done; }
    int rightAtFirstTry() const { return m_rightFirst; }
    int answered() const { return m_answered; }
    // The question in front was seen before in this run: a right answer to
    // it is not counted as right at the first try.
    bool seenBefore() const { return m_seenBefore; }

private:
    void finish();
    QString hinted(const QString &hint, QStringView typed);

    int m_series = firstSeries;
    int m_index = 0;
    PracticeQuestion m_question = practiceQuestion(firstSeries, 0);
    int m_triesUsed = 0;
    bool m_done = false;
    int m_rightFirst = 0;
    int m_answered = 0;
    bool m_seenBefore = false;
    QSet<std::pair<int, int>> m_seen; // série and index of every question done
    // The last hint, the text it was given for, and how often in a row.
    QString m_lastHint;
    QString m_lastHintText;
    int m_hintRepeats = 0;
};

// The generator behind the séries: splitmix64, small, fast and the same
// everywhere (the standard library's distributions are not).
class PracticeRandom
{
public:
    explicit PracticeRandom(std::uint64_t seed)
        : m_state(seed)
    {
    }
    std::uint64_t next()
    {
        std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // 0 … count-1
    int below(int count) { return int(((next() >> 32) * std::uint64_t(count)) >> 32); }
    // True about `percent` times in a hundred.
    bool chance(int percent) { return below(100) < percent; }

private:
    std::uint64_t m_state;
};

} // namespace Capacitores::Exercise
