// Judging a typed result by its value and its unit, however the student
// writes it: "540,5 uC", "0,5405 mC", "540.500 nC" and "0,0005405 C" are one
// answer. The practice page uses it; the twenty questions keep comparing
// their texts form by form (judging.h).
#pragma once

#include <QString>
#include <QStringView>

namespace Capacitores::Exercise {

// What an answer measures. A dielectric constant is a plain number.
enum class Quantity : unsigned char {
    Capacitance, // F
    Charge, // C
    Voltage, // V
    Number, // no unit
};

enum class Outcome : unsigned char {
    Right,
    Wrong,
    WrongQuantity, // a voltage where a charge is asked: wrong, and said so
    // The answer cannot be judged fairly: a hint, and the try does not count.
    Empty,
    MissingUnit,
    DecimalPoint,
    AmbiguousM,
    NotAnAnswer,
};

// True for the outcomes that use up one of the student's tries.
constexpr bool countsAsTry(Outcome outcome)
{
    return outcome == Outcome::Right || outcome == Outcome::Wrong ||
        outcome == Outcome::WrongQuantity;
}

// A typed text read as a number with its unit.
struct Reading {
    Outcome outcome = Outcome::NotAnAnswer; // Right when the text could be read
    double value = 0; // in F, C or V, prefix applied
    Quantity quantity = Quantity::Number;
    QString corrected; // DecimalPoint: the number with a comma
};

// Longer texts are not answers; they are turned away before being read.
inline constexpr qsizetype longestAnswer = 64;

// Reads "540,5 uC", "4,7e-6 F", "1.000V", "22 kpF", "94,2". Outcome Right
// means the text is a number with a known unit (or none), not that it is the
// result asked for.
Reading readAnswer(QStringView typed);

struct ValueVerdict {
    Outcome outcome;
    QString hint; // what the page says besides the verdict; empty for Right
};

// Right within 1 % of `expected` (in F, C or V) in the quantity asked.
ValueVerdict judgeValue(QStringView typed, Quantity asked, double expected);

// The quantity named for the student: "uma carga, em coulombs (C)".
QString quantityAsked(Quantity quantity);

} // namespace Capacitores::Exercise
