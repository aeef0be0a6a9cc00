#include "valuejudging.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <string>

namespace Capacitores::Exercise {

namespace {

// Blanks a student may leave around the number and the unit, pasted ones too.
bool isBlank(QChar c)
{
    const char16_t u = c.unicode();
    return u == u' ' || u == u'\t' || u == 0x00A0 || u == 0x202F;
}

bool isDigit(QChar c)
{
    return c.unicode() >= u'0' && c.unicode() <= u'9';
}

// Powers of ten of the prefixes, written out so that every build gets the
// same values.
double scale(int exponent)
{
    switch (exponent) {
    case -12:
        return 1e-12;
    case -9:
        return 1e-9;
    case -6:
        return 1e-6;
    case -3:
        return 1e-3;
    case 3:
        return 1e3;
    default:
        return 1.0;
    }
}

std::optional<int> prefixExponent(QChar c)
{
    switch (c.unicode()) {
    case u'p':
    case u'P':
        return -12;
    case u'n':
    case u'N':
        return -9;
    case u'u':
    case u'U':
    case 0x00B5:
    case 0x03BC:
        return -6;
    case u'm':
        return -3;
    case u'k':
    case u'K':
        return 3;
    default:
        return std::nullopt;
    }
}

std::optional<Quantity> unitLetter(QChar c)
{
    switch (c.unicode()) {
    case u'F':
    case u'f':
        return Quantity::Capacitance;
    case u'C':
    case u'c':
        return Quantity::Charge;
    case u'V':
    case u'v':
        return Quantity::Voltage;
    default:
        return std::nullopt;
    }
}

// "1.000" and "12.345.678": points between groups of three digits, the first
// group one to three digits and not a lone zero.
bool isGrouped(QStringView digits)
{
    const qsizetype first = digits.indexOf(u'.');
    if (first < 1 || first > 3 || digits.front() == u'0' || (digits.size() - first) % 4 != 0)
        return false;
    for (qsizetype i = first; i < digits.size(); i += 4) {
        if (digits[i] != u'.')
            return false;
        for (qsizetype k = i + 1; k <= i + 3; ++k)
            if (!isDigit(digits[k]))
                return false;
    }
    return true;
}

Reading outcomeOnly(Outcome outcome)
{
    Reading reading;
    reading.outcome = outcome;
    return reading;
}

} // namespace

Reading readAnswer(QStringView typed)
{
    // Bounded first: a pasted megabyte is not read at all.
    if (typed.size() > longestAnswer)
        return outcomeOnly(Outcome::NotAnAnswer);
    qsizetype begin = 0;
    qsizetype end = typed.size();
    while (begin < end && isBlank(typed[begin]))
        ++begin;
    while (end > begin && isBlank(typed[end - 1]))
        --end;
    const QStringView text = typed.sliced(begin, end - begin);
    if (text.isEmpty())
        return outcomeOnly(Outcome::Empty);

    // The number: sign, integer part (points only between groups of three),
    // decimal comma and fraction, exponent.
    std::string ascii;
    qsizetype i = 0;
    const qsizetype n = text.size();
    if (text[i] == u'-' || text[i] == QChar(0x2212)) {
        ascii += '-';
        ++i;
    } else if (text[i] == u'+') {
        ++i;
    }
    const qsizetype numberStart = i;
    while (i < n && (isDigit(text[i]) || text[i] == u'.'))
        ++i;
    const QStringView integer = text.sliced(numberStart, i - numberStart);
    QStringView fraction;
    bool comma = false;
    if (i < n && text[i] == u',') {
        comma = true;
        const qsizetype start = ++i;
        while (i < n && isDigit(text[i]))
            ++i;
        fraction = text.sliced(start, i - start);
    }
    QStringView exponent;
    if (i < n && (text[i] == u'e' || text[i] == u'E')) {
        qsizetype j = i + 1;
        if (j < n && (text[j] == u'-' || text[j] == u'+' || text[j] == QChar(0x2212)))
            ++j;
        const qsizetype digitsStart = j;
        while (j < n && j - digitsStart < 4 && isDigit(text[j]))
            ++j;
        if (j > digitsStart) {
            exponent = text.sliced(i + 1, j - i - 1);
            i = j;
        }
    }
    const qsizetype numberEnd = i;

    qsizetype digitCount = fraction.size();
    for (QChar c : integer)
        digitCount += isDigit(c);
    if (digitCount == 0)
        return outcomeOnly(Outcome::NotAnAnswer);
    if (integer.contains(u'.')) {
        if (!isGrouped(integer)) {
            // One point where the comma belongs: say how to write it.
            if (integer.count(u'.') == 1 && !comma && integer.back() != u'.') {
                Reading reading = outcomeOnly(Outcome::DecimalPoint);
                reading.corrected = text.sliced(numberStart, numberEnd - numberStart).toString();
                reading.corrected.replace(u'.', u',');
                if (reading.corrected.startsWith(u','))
                    reading.corrected.prepend(u'0');
                return reading;
            }
            return outcomeOnly(Outcome::NotAnAnswer);
        }
    }
    for (QChar c : integer)
        if (isDigit(c))
            ascii += char(c.unicode());
    if (integer.isEmpty())
        ascii += '0';
    if (!fraction.isEmpty()) {
        ascii += '.';
        for (QChar c : fraction)
            ascii += char(c.unicode());
    }
    if (!exponent.isEmpty()) {
        ascii += 'e';
        for (QChar c : exponent)
            ascii += c == QChar(0x2212) ? '-' : char(c.unicode());
    }

    Reading reading;
    const auto [ptr, error] =
        std::from_chars(ascii.data(), ascii.data() + ascii.size(), reading.value);
    if (error == std::errc::result_out_of_range)
        reading.value =
            exponent.startsWith(u'-') || exponent.startsWith(QChar(0x2212)) ? 0.0 : HUGE_VAL;
    else if (error != std::errc() || ptr != ascii.data() + ascii.size())
        return outcomeOnly(Outcome::NotAnAnswer);

    // The unit: blanks or none, an optional prefix ("kp" is the course's
    // thousands of picofarads), the unit letter, and nothing after it.
    while (i < n && isBlank(text[i]))
        ++i;
    const QStringView unit = text.sliced(i);
    reading.outcome = Outcome::Right;
    if (unit.isEmpty()) {
        reading.quantity = Quantity::Number;
        return reading;
    }
    int power = 0;
    qsizetype letter = 0;
    bool mega = false;
    if (unit.size() >= 2 || !unitLetter(unit[0])) {
        if (unit[0] == u'M') {
            mega = true;
            letter = 1;
        } else if (const auto p = prefixExponent(unit[0])) {
            power = *p;
            letter = 1;
            if (power == 3 && unit.size() >= 2 && (unit[1] == u'p' || unit[1] == u'P')) {
                power = -9;
                letter = 2;
            }
        } else {
            return outcomeOnly(Outcome::NotAnAnswer);
        }
    }
    if (letter == unit.size())
        return outcomeOnly(Outcome::MissingUnit);
    const auto quantity = unitLetter(unit[letter]);
    if (!quantity || letter + 1 != unit.size())
        return outcomeOnly(Outcome::NotAnAnswer);
    if (mega)
        return outcomeOnly(Outcome::AmbiguousM);
    reading.quantity = *quantity;
    reading.value *= scale(power);
    return reading;
}

QString quantityAsked(Quantity quantity)
{
    switch (quantity) {
    case Quantity::Capacitance:
        return QStringLiteral("uma capacitância, em farads (F)");
    case Quantity::Charge:
        return QStringLiteral("uma carga, em coulombs (C)");
    case Quantity::Voltage:
        return QStringLiteral("uma tensão, em volts (V)");
    case Quantity::Number:
        return QStringLiteral("um número, sem unidade");
    }
    return {};
}

ValueVerdict judgeValue(QStringView typed, Quantity asked, double expected)
{
    const Reading reading = readAnswer(typed);
    switch (reading.outcome) {
    case Outcome::Empty:
        return {Outcome::Empty, QStringLiteral("Digite a resposta: o número e a unidade")};
    case Outcome::MissingUnit:
        return {Outcome::MissingUnit, QStringLiteral("Falta a unidade")};
    case Outcome::DecimalPoint:
        return {Outcome::DecimalPoint,
            QStringLiteral("Use vírgula nas casas decimais: ") + reading.corrected};
    case Outcome::AmbiguousM:
        return {Outcome::AmbiguousM,
            QStringLiteral("\"M\" é mili ou mega? Para mili, use m minúsculo")};
    case Outcome::NotAnAnswer:
        return {Outcome::NotAnAnswer,
            QStringLiteral("Escreva o número e a unidade, por exemplo 540,5 uC")};
    default:
        break;
    }
    if (reading.quantity == Quantity::Number && asked != Quantity::Number)
        return {Outcome::MissingUnit, QStringLiteral("Falta a unidade")};
    if (reading.quantity != asked)
        return {Outcome::WrongQuantity, QStringLiteral("Pede-se ") + quantityAsked(asked)};
    const bool close = std::fabs(reading.value - expected) <= 0.01 * std::fabs(expected);
    return {close ? Outcome::Right : Outcome::Wrong, QString()};
}

} // namespace Capacitores::Exercise
