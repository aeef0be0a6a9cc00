// Numbers as the course writes them: a decimal comma, a point between
// thousands, four significant figures, the unit with its prefix in the
// course's spelling ("14,16 pF", "41,38 uC", "10 kΩ", "15.000 pF"), and "−"
// (U+2212) before a negative value. The laboratory, the practice questions
// and their solutions all write numbers here, so that they agree digit for
// digit on every machine: the digits come from integer arithmetic on exact
// powers of ten, not from the C library's formatting.
#pragma once

#include <QString>

namespace Capacitores::Physics {

namespace Detail {
// Never defined: a precision the writer cannot honour calls it while the
// program is compiled, which stops the build there.
void significantFiguresOutOfRange();
void decimalsOutOfRange();
} // namespace Detail

// How many significant figures a number is written with: 1 to 15, as many
// as every double carries through the arithmetic below. Only a constant
// converts to it, so a precision out of range is refused by the compiler.
class Significant
{
public:
    static constexpr int most = 15;
    consteval Significant(int figures)
        : m_figures(figures)
    {
        if (figures < 1 || figures > most)
            Detail::significantFiguresOutOfRange();
    }
    constexpr int figures() const { return m_figures; }

private:
    int m_figures;
};

// How many decimals formatFixed writes: 0 to 15, a constant as above.
class Decimals
{
public:
    static constexpr int most = 15;
    consteval Decimals(int places)
        : m_places(places)
    {
        if (places < 0 || places > most)
            Detail::decimalsOutOfRange();
    }
    constexpr int places() const { return m_places; }

private:
    int m_places;
};

// The prefixes the course uses, by their power of ten. Micro is written "u".
enum class Prefix : signed char {
    Pico = -12,
    Nano = -9,
    Micro = -6,
    Milli = -3,
    None = 0,
    Kilo = 3,
    Mega = 6,
};

// Up to `significant` significant figures, trailing zeros of the fraction
// dropped: 1,034  41,38  1  14.160  0,5. A value that is not a number reads
// "?", so that a fault shows.
QString formatNumber(double value, Significant significant = 4);

// Exactly `decimals` decimals: 0,10.
QString formatFixed(double value, Decimals decimals);

// The value in the unit with the prefix that leaves one to three figures
// before the comma, within [smallest, largest]; zero takes no prefix where
// the range allows it, else the largest one.
QString formatQuantity(double value, const QString &unit, Prefix smallest = Prefix::Pico,
                       Prefix largest = Prefix::Mega);

// The value in one given prefix: formatIn(14160e-12, "F", Prefix::Pico) is
// "14.160 pF".
QString formatIn(double value, const QString &unit, Prefix prefix, Significant significant = 4);

// The value as formatNumber writes it with `significant` figures, so that a
// calculation can go on from the number a student reads: roundedTo(0.13195,
// 4) is 0,132 (0.1320).
double roundedTo(double value, Significant significant);

// The laboratory's one way of writing a quantity, in every read-out, axis
// and label of its pages: the prefix that leaves 1 to 999 before the comma
// (pico to mega; "2,018 µF", never "2.018.000 pF"), micro written "µ"
// (U+00B5), and zero as "0" with the bare unit.
//  - A reading, a value the experiment worked out, keeps four significant
//    figures with their trailing zeros: "12,00 V" for 11,996 V, "1,000 mJ".
//  - A setting, a step the student chose, is exact and written without
//    them: "10 V", "2,2 kΩ", "100 µF".
// A quantity without a larger prefix a student knows (seconds, not
// kiloseconds) passes it as `largest`: "1.000 s".
enum class LabFigures { Reading, Setting };
QString formatLab(double value, const QString &unit, LabFigures figures = LabFigures::Reading,
                  Prefix largest = Prefix::Mega);

// value × 10^exponent, by exact powers of ten (multiplying or dividing by
// 10^22 at most at a time), the same in every build.
double timesPowerOfTen(double value, int exponent);

} // namespace Capacitores::Physics
