// Numbers as the course writes them: a decimal comma, a point between
// thousands, four significant figures, the unit with its prefix in the
// course's spelling ("14,16 pF", "41,38 uC", "10 kΩ", "15.000 pF").
#pragma once

#include <QString>

namespace Capacitores::Physics {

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

// Up to four significant figures, trailing zeros dropped: 1,034  41,38  1
// 14.160  0,5. A value that is not a number reads "?", so that a fault shows.
QString formatNumber(double value, int significant = 4);

// Exactly `decimals` decimals: 0,10.
QString formatFixed(double value, int decimals);

// The value in the unit with the prefix that leaves one to three figures
// before the comma, within [smallest, largest]; zero takes no prefix where
// the range allows it, else the largest one. "−" marks a negative value.
QString formatQuantity(double value, const QString &unit, Prefix smallest = Prefix::Pico,
                       Prefix largest = Prefix::Mega);

// The value in one given prefix: formatIn(14160e-12, "F", Prefix::Pico) is
// "14.160 pF".
QString formatIn(double value, const QString &unit, Prefix prefix);

} // namespace Capacitores::Physics
