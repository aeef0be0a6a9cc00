#include "format.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Capacitores::Physics {

namespace {

const QChar minus(0x2212);

// The largest power of ten a double holds exactly.
constexpr int exactPowers = 22;

// 10^exponent for 0 <= exponent <= 22, by repeated multiplication: every
// product is exact, so every build gets the same value.
double powerOfTen(int exponent)
{
    double p = 1.0;
    for (int i = 0; i < exponent; ++i)
        p *= 10.0;
    return p;
}

QString symbol(Prefix prefix)
{
    switch (prefix) {
    case Prefix::Pico: return QStringLiteral("p");
    case Prefix::Nano: return QStringLiteral("n");
    case Prefix::Micro: return QStringLiteral("u");
    case Prefix::Milli: return QStringLiteral("m");
    case Prefix::None: return {};
    case Prefix::Kilo: return QStringLiteral("k");
    case Prefix::Mega: return QStringLiteral("M");
    }
    return {};
}

// A positive finite value as digits × 10^exponent, the digits exactly
// `significant` figures long. Up to 15 figures the scaled value is below
// 2^53, where a double still holds a tenth of a unit: the digits are the
// value's own, rounded.
// log10 only guesses the magnitude; the digits themselves settle it, so a
// library that rounds log10 differently gets the same figures.
std::pair<long long, int> figures(double v, int significant)
{
    const double low = powerOfTen(significant - 1);
    const double high = powerOfTen(significant);
    int magnitude = int(std::floor(std::log10(v)));
    double scaled = timesPowerOfTen(v, significant - 1 - magnitude);
    // Two corrections at most: log10 is off by one at worst, and rounding
    // 9,9996 up to 10,00 moves the value into the next decade once.
    for (int i = 0; i < 3; ++i) {
        if (std::round(scaled) >= high)
            ++magnitude;
        else if (std::round(scaled) < low)
            --magnitude;
        else
            break;
        scaled = timesPowerOfTen(v, significant - 1 - magnitude);
    }
    return {std::llround(scaled), magnitude - (significant - 1)};
}

// "1234567" -> "1.234.567"
QString groupThousands(QString digits)
{
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
        digits.insert(at, u'.');
    return digits;
}

// digits × 10^exponent written out: the fraction has at least `places`
// digits, and where `trim` is set its trailing zeros go.
QString written(bool negative, long long digits, int exponent, int places, bool trim)
{
    QString d = QString::number(digits);
    QString integer, fraction;
    if (exponent >= 0) {
        integer = d + QString(exponent, u'0');
    } else {
        const int shown = -exponent;
        if (d.size() <= shown)
            d.prepend(QString(shown - d.size() + 1, u'0'));
        integer = d.left(d.size() - shown);
        fraction = d.right(shown);
    }
    if (fraction.size() < places)
        fraction += QString(places - fraction.size(), u'0');
    if (trim) {
        while (fraction.endsWith(u'0'))
            fraction.chop(1);
    }
    QString text = groupThousands(integer);
    if (!fraction.isEmpty())
        text += u',' + fraction;
    // No "−0": a negative value that rounds to nothing is nothing.
    if (negative && digits != 0)
        text.prepend(minus);
    return text;
}

} // namespace

double timesPowerOfTen(double value, int exponent)
{
    while (exponent > exactPowers) {
        value *= powerOfTen(exactPowers);
        exponent -= exactPowers;
    }
    while (exponent < -exactPowers) {
        value /= powerOfTen(exactPowers);
        exponent += exactPowers;
    }
    return exponent >= 0 ? value * powerOfTen(exponent) : value / powerOfTen(-exponent);
}

double roundedTo(double value, Significant significant)
{
    if (value == 0 || !std::isfinite(value))
        return value;
    const auto [digits, exponent] = figures(std::fabs(value), significant.figures());
    return std::copysign(timesPowerOfTen(double(digits), exponent), value);
}

QString formatNumber(double value, Significant significant)
{
    if (!std::isfinite(value))
        return QStringLiteral("?");
    if (value == 0)
        return QStringLiteral("0");
    const auto [digits, exponent] = figures(std::fabs(value), significant.figures());
    return written(value < 0, digits, exponent, 0, true);
}

QString formatFixed(double value, Decimals decimals)
{
    if (!std::isfinite(value))
        return QStringLiteral("?");
    const int places = decimals.places();
    const double scaled = timesPowerOfTen(std::fabs(value), places);
    // Below 10^15 the units of the last decimal are counted exactly; above,
    // the value holds no more figures than Significant::most anyway.
    if (scaled < powerOfTen(Significant::most))
        return written(value < 0, std::llround(scaled), -places, places, false);
    const auto [digits, exponent] = figures(std::fabs(value), Significant::most);
    return written(value < 0, digits, exponent, places, false);
}

QString formatIn(double value, const QString &unit, Prefix prefix, Significant significant)
{
    return formatNumber(timesPowerOfTen(value, -int(prefix)), significant) + QLatin1Char(' ')
        + symbol(prefix) + unit;
}

QString formatQuantity(double value, const QString &unit, Prefix smallest, Prefix largest)
{
    if (!std::isfinite(value))
        return QStringLiteral("? ") + unit;
    // Rounded first, so that 999,96 pF becomes 1 nF before a prefix is chosen.
    const double rounded = roundedTo(value, 4);
    if (rounded == 0) {
        const Prefix zero = int(smallest) <= 0 && int(largest) >= 0 ? Prefix::None : largest;
        return QStringLiteral("0 ") + symbol(zero) + unit;
    }
    const int magnitude = figures(std::fabs(rounded), 4).second + 3;
    int exponent = magnitude >= 0 ? magnitude / 3 * 3 : -((-magnitude + 2) / 3 * 3);
    exponent = std::clamp(exponent, int(smallest), int(largest));
    return formatIn(rounded, unit, Prefix(exponent));
}

QString formatLab(double value, const QString &unit, LabFigures kind, Prefix largest)
{
    if (!std::isfinite(value))
        return QStringLiteral("? ") + unit;
    // Rounded first, so that 999,96 pF becomes 1,000 nF before a prefix is
    // chosen.
    const double rounded = roundedTo(value, 4);
    if (rounded == 0)
        return QStringLiteral("0 ") + unit;
    const auto [digits, exponent] = figures(std::fabs(rounded), 4);
    const int magnitude = exponent + 3; // of the first figure
    int prefix = magnitude >= 0 ? magnitude / 3 * 3 : -((-magnitude + 2) / 3 * 3);
    prefix = std::clamp(prefix, int(Prefix::Pico), int(largest));
    // Four figures from the first one on: as many decimals as fall below the
    // prefix's unit.
    const int places = std::max(0, prefix - exponent);
    const bool trim = kind == LabFigures::Setting;
    const QString number = written(value < 0, digits, exponent - prefix, places, trim);
    const QString symbolText =
        prefix == int(Prefix::Micro) ? QStringLiteral("\u00b5") : symbol(Prefix(prefix));
    return number + QLatin1Char(' ') + symbolText + unit;
}

} // namespace Capacitores::Physics
