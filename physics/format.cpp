#include "format.h"

#include <algorithm>
#include <cmath>

namespace Capacitores::Physics {

namespace {

const QChar minus(0x2212);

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

// Rounds to `significant` figures, so that 999,96 becomes 1000 before a
// prefix is chosen for it.
double roundSignificant(double value, int significant)
{
    if (value == 0 || !std::isfinite(value))
        return value;
    const int magnitude = int(std::floor(std::log10(std::abs(value))));
    const double scale = std::pow(10.0, significant - 1 - magnitude);
    return std::round(value * scale) / scale;
}

// "1234567" -> "1.234.567"
QString groupThousands(const QString &digits)
{
    QString grouped;
    const qsizetype n = digits.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0)
            grouped += QLatin1Char('.');
        grouped += digits.at(i);
    }
    return grouped;
}

QString withDecimals(double value, int decimals)
{
    // Formatted in the C locale, then written the course's way.
    QString text = QString::number(std::abs(value), 'f', decimals);
    const qsizetype dot = text.indexOf(QLatin1Char('.'));
    QString whole = dot < 0 ? text : text.left(dot);
    QString fraction = dot < 0 ? QString() : text.mid(dot + 1);
    QString result = groupThousands(whole);
    if (!fraction.isEmpty())
        result += QLatin1Char(',') + fraction;
    // No "−0": a negative value that rounds to nothing is nothing.
    const bool nonZero = std::any_of(result.cbegin(), result.cend(), [](QChar c) {
        return c >= QLatin1Char('1') && c <= QLatin1Char('9');
    });
    if (value < 0 && nonZero)
        result.prepend(minus);
    return result;
}

} // namespace

QString formatFixed(double value, int decimals)
{
    if (!std::isfinite(value))
        return QStringLiteral("?");
    return withDecimals(value, decimals);
}

QString formatNumber(double value, int significant)
{
    if (!std::isfinite(value))
        return QStringLiteral("?");
    const double rounded = roundSignificant(value, significant);
    if (rounded == 0)
        return QStringLiteral("0");
    const int magnitude = int(std::floor(std::log10(std::abs(rounded))));
    const int decimals = std::max(0, significant - 1 - magnitude);
    QString text = withDecimals(rounded, decimals);
    if (text.contains(QLatin1Char(','))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char(',')))
            text.chop(1);
    }
    return text;
}

QString formatIn(double value, const QString &unit, Prefix prefix)
{
    const double scaled = value / std::pow(10.0, int(prefix));
    return formatNumber(scaled) + QLatin1Char(' ') + symbol(prefix) + unit;
}

QString formatQuantity(double value, const QString &unit, Prefix smallest, Prefix largest)
{
    if (!std::isfinite(value))
        return QStringLiteral("? ") + unit;
    const double rounded = roundSignificant(value, 4);
    if (rounded == 0) {
        const Prefix zero = int(smallest) <= 0 && int(largest) >= 0 ? Prefix::None : largest;
        return QStringLiteral("0 ") + symbol(zero) + unit;
    }
    const int magnitude = int(std::floor(std::log10(std::abs(rounded))));
    int exponent = magnitude >= 0 ? magnitude / 3 * 3 : -((-magnitude + 2) / 3 * 3);
    exponent = std::clamp(exponent, int(smallest), int(largest));
    return formatIn(rounded, unit, Prefix(exponent));
}

} // namespace Capacitores::Physics
