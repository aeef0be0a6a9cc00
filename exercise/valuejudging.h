// Judging a typed result by its value and its unit, however the student
// writes it: "540,5 µC", "0,5405 mC", "540 500 nC", "5,405 x 10^-4 C",
// "5,405x10-4 C", "Q = 540,5 microcoulombs" and "0,0005405 C" are one
// answer. The practice
// page uses it; the twenty questions keep comparing their texts form by form
// (judging.h).
#pragma once

#include <QString>
#include <QStringView>

#include <optional>

namespace Capacitores::Exercise {

// What an answer measures. A dielectric constant is a plain number.
enum class Quantity : unsigned char {
    Capacitance, // F
    Charge,      // C
    Voltage,     // V
    Number,      // no unit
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
    // "5.969 mC": a thousands point or a decimal slip, and the two readings
    // disagree.
    AmbiguousPoint,
    // The right value in a unit other than the one asked, or a unit where a
    // plain number is asked.
    OtherUnit,
    // The result rounded to one or two significant figures: "160 mV" for
    // 162,4 mV.
    FewFigures,
    // A value no capacitor comes near: "1e308", "10^999".
    PowerOfTen,
};

// True for the outcomes that use up one of the student's tries.
constexpr bool countsAsTry(Outcome outcome)
{
    return outcome == Outcome::Right || outcome == Outcome::Wrong
        || outcome == Outcome::WrongQuantity;
}

// A typed text read as a number with its unit.
struct Reading {
    Outcome outcome = Outcome::NotAnAnswer; // Right when the text could be read
    double value = 0;                       // in F, C or V, prefix applied
    Quantity quantity = Quantity::Number;
    // The unit as the course writes it ("µC", "kpF", "V", also for
    // "microcoulombs"); empty for a plain number.
    QString unit;
    // The significant figures written: 3 for "0,0162", 2 for "160", 4 for
    // "160,0".
    int figures = 0;
    // The exponent asked for more than a double holds: "1e999".
    bool outOfRange = false;
    // "5.969 mC": the same text read with the point as a decimal comma,
    // 5,969 mC, beside `value`, which reads it as 5 969 mC.
    std::optional<double> decimalSlip;
    int slipFigures = 0;
    QString corrected; // DecimalPoint: the number with a comma
};

// Longer texts, once the blanks around them are gone, are not answers; they
// are turned away before being read.
inline constexpr qsizetype longestAnswer = 64;

// Reads "540,5 uC", "4,7e-6 F", "4,7 x 10^-6 F", "4,7x10-6 F", "1.000V",
// "22 kpF", "22 k pF", "94,2", "C = 33,8 pF", "94,05 volts", "16 Vcc",
// "1,8 micro C". The text is brought to Unicode NFKC and stripped of format
// characters first, so that a pasted answer reads as typed. Outcome Right
// means the text is a number with a known unit (or none), not that it is the
// result asked for.
Reading readAnswer(QStringView typed);

// What a question asks for.
struct Asked {
    Quantity quantity = Quantity::Number;
    double value = 0; // the result, in F, C or V
    // The unit the question asks the result in ("uF", "kpF"), and its name
    // for a hint ("microfarads"); empty for a plain number.
    QString unit;
    QString unitName;
    // A conversion: the result counts only in `unit`.
    bool unitRequired = false;
};

struct ValueVerdict {
    Outcome outcome;
    QString hint; // what the page says besides the verdict; empty for Right
};

// Right, in the quantity asked, when the value is the result exactly, or is
// it rounded to the three or more figures written, or lies within 0,2 % of
// it; the result rounded to fewer figures is a hint. Where a unit is
// required (a conversion), only the exact value in that unit is right.
ValueVerdict judgeValue(QStringView typed, const Asked &asked);
// The same with any prefix welcome.
ValueVerdict judgeValue(QStringView typed, Quantity asked, double expected);

// `value` rounded to `figures` significant figures, half away from zero as a
// calculator shows it: the value is first read to fifteen figures, so that
// 0,13195 (held as 0,131949999…) rounds to 0,132. 1 to 15 figures.
double roundedHalfUp(double value, int figures);
// The same value written as the course writes numbers, its trailing zeros
// dropped: "5.097,6", "0,0004923". 1 to 15 figures.
QString decimalText(double value, int figures);

// The quantity named for the student: "uma carga, em coulombs (C)".
QString quantityAsked(Quantity quantity);

} // namespace Capacitores::Exercise
