#include "valuejudging.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string>

namespace Capacitores::Exercise {

namespace {

// Blanks a student may leave around the number and the unit, or between the
// thousands, pasted ones too: space, tab, no-break, thin and narrow no-break
// spaces.
bool isBlank(QChar c)
{
    const char16_t u = c.unicode();
    return u == u' ' || u == u'\t' || u == 0x00A0 || u == 0x2009 || u == 0x202F;
}

bool isDigit(QChar c)
{
    return c.unicode() >= u'0' && c.unicode() <= u'9';
}

bool isMinus(QChar c)
{
    return c == u'-' || c == QChar(0x2212);
}

// ⁰ ¹ ² … ⁹ as a digit, or -1.
int superscriptDigit(QChar c)
{
    switch (c.unicode()) {
    case 0x2070: return 0;
    case 0x00B9: return 1;
    case 0x00B2: return 2;
    case 0x00B3: return 3;
    default: break;
    }
    if (c.unicode() >= 0x2074 && c.unicode() <= 0x2079)
        return c.unicode() - 0x2070;
    return -1;
}

// The signs school notation writes between a number and its power of ten:
// 5,969 x 10^-3, 5,969 × 10⁻³, 5,969·10^-3, 5,969.10^-3, 5,969*10^-3.
bool isTimes(QChar c)
{
    switch (c.unicode()) {
    case u'x':
    case u'X':
    case u'*':
    case u'.':
    case 0x00D7: // ×
    case 0x00B7: // ·
    case 0x22C5: // ⋅
        return true;
    default: return false;
    }
}

// Powers of ten of the prefixes, written out so that every build gets the
// same values.
double scale(int exponent)
{
    switch (exponent) {
    case -12: return 1e-12;
    case -9: return 1e-9;
    case -6: return 1e-6;
    case -3: return 1e-3;
    case 3: return 1e3;
    case 6: return 1e6;
    default: return 1.0;
    }
}

std::optional<int> prefixExponent(QChar c)
{
    switch (c.unicode()) {
    case u'p':
    case u'P': return -12;
    case u'n':
    case u'N': return -9;
    case u'u':
    case u'U':
    case 0x00B5:
    case 0x03BC: return -6;
    case u'm': return -3;
    case u'k':
    case u'K': return 3;
    default: return std::nullopt;
    }
}

QString prefixSymbol(int exponent, bool thousandsOfPico)
{
    if (thousandsOfPico)
        return QStringLiteral("kp");
    switch (exponent) {
    case -12: return QStringLiteral("p");
    case -9: return QStringLiteral("n");
    case -6: return QStringLiteral("u");
    case -3: return QStringLiteral("m");
    case 3: return QStringLiteral("k");
    case 6: return QStringLiteral("M");
    default: return {};
    }
}

std::optional<Quantity> unitLetter(QChar c)
{
    switch (c.unicode()) {
    case u'F':
    case u'f': return Quantity::Capacitance;
    case u'C':
    case u'c': return Quantity::Charge;
    case u'V':
    case u'v': return Quantity::Voltage;
    default: return std::nullopt;
    }
}

QChar letterOf(Quantity quantity)
{
    switch (quantity) {
    case Quantity::Capacitance: return u'F';
    case Quantity::Charge: return u'C';
    case Quantity::Voltage: return u'V';
    case Quantity::Number: break;
    }
    return {};
}

qsizetype skipBlanks(QStringView text, qsizetype i)
{
    while (i < text.size() && isBlank(text[i]))
        ++i;
    return i;
}

// "Q = ", "V: ", "CT = ", "K = ", "R: ", "Resposta: ": the quantity's symbol
// or the word for the answer before it. Returns where the answer starts, 0
// where there is no such label. The symbol is not checked against the
// question: the unit says what the answer is.
qsizetype afterLabel(QStringView text)
{
    qsizetype i = 0;
    for (const QStringView word : {u"resposta", u"resp.", u"resp"}) {
        if (text.startsWith(word, Qt::CaseInsensitive)) {
            i = word.size();
            break;
        }
    }
    if (i == 0 && !text.isEmpty()) {
        switch (text[0].toUpper().unicode()) {
        case u'Q':
        case u'C':
        case u'V':
        case u'K':
        case u'R':
        case u'U':
            i = 1;
            // An index: CT, QT, C1, V12, Ceq.
            if (text.sliced(i).startsWith(u"eq", Qt::CaseInsensitive))
                i += 2;
            else if (i < text.size() && (text[i] == u'T' || text[i] == u't'))
                ++i;
            else
                while (i < text.size() && i < 3 && isDigit(text[i]))
                    ++i;
            break;
        default: return 0;
        }
    }
    i = skipBlanks(text, i);
    if (i >= text.size() || (text[i] != u'=' && text[i] != u':'))
        return 0;
    return skipBlanks(text, i + 1);
}

// An exponent of at most four digits, with its sign: "-3".
struct Exponent {
    qsizetype end = 0; // where the text goes on after it
    std::string ascii;
};

// "x 10^-3", "× 10⁻³", ".10^(-3)" from `i` on.
std::optional<Exponent> timesTen(QStringView text, qsizetype i)
{
    const qsizetype n = text.size();
    i = skipBlanks(text, i);
    if (i >= n || !isTimes(text[i]))
        return std::nullopt;
    i = skipBlanks(text, i + 1);
    if (i + 2 >= n || text[i] != u'1' || text[i + 1] != u'0')
        return std::nullopt;
    i += 2;
    Exponent e;
    if (text[i] == u'^') {
        ++i;
        const bool bracket = i < n && text[i] == u'(';
        i += bracket;
        if (i < n && (isMinus(text[i]) || text[i] == u'+'))
            e.ascii += isMinus(text[i++]) ? "-" : "";
        const qsizetype start = i;
        while (i < n && i - start < 4 && isDigit(text[i]))
            e.ascii += char(text[i++].unicode());
        if (i == start)
            return std::nullopt;
        if (bracket) {
            if (i >= n || text[i] != u')')
                return std::nullopt;
            ++i;
        }
    } else {
        if (text[i] == QChar(0x207B) || text[i] == QChar(0x207A))
            e.ascii += text[i++] == QChar(0x207B) ? "-" : "";
        const qsizetype start = i;
        while (i < n && i - start < 4 && superscriptDigit(text[i]) >= 0)
            e.ascii += char('0' + superscriptDigit(text[i++]));
        if (i == start)
            return std::nullopt;
    }
    e.end = i;
    return e;
}

// "4,7e-6": the exponent after the e, at `i`.
std::optional<Exponent> eNotation(QStringView text, qsizetype i)
{
    const qsizetype n = text.size();
    if (i >= n || (text[i] != u'e' && text[i] != u'E'))
        return std::nullopt;
    Exponent e;
    qsizetype j = i + 1;
    if (j < n && (isMinus(text[j]) || text[j] == u'+'))
        e.ascii += isMinus(text[j++]) ? "-" : "";
    const qsizetype start = j;
    while (j < n && j - start < 4 && isDigit(text[j]))
        e.ascii += char(text[j++].unicode());
    if (j == start)
        return std::nullopt;
    e.end = j;
    return e;
}

// "1.000" and "12 345 678": the separator only between groups of three
// digits, the first group one to three digits and not a lone zero.
bool isGrouped(QStringView digits, bool (*isSeparator)(QChar))
{
    qsizetype first = 0;
    while (first < digits.size() && isDigit(digits[first]))
        ++first;
    if (first < 1 || first > 3 || digits.front() == u'0' || (digits.size() - first) % 4 != 0)
        return false;
    for (qsizetype i = first; i < digits.size(); i += 4) {
        if (!isSeparator(digits[i]))
            return false;
        for (qsizetype k = i + 1; k <= i + 3; ++k)
            if (!isDigit(digits[k]))
                return false;
    }
    return true;
}

bool isPoint(QChar c)
{
    return c == u'.';
}

// Exactly three digits from `i` on: "5 969" has a group after its blank,
// "5 96" and "5 9690" do not.
bool beforeGroup(QStringView text, qsizetype i)
{
    if (i + 3 > text.size())
        return false;
    for (qsizetype k = i; k < i + 3; ++k)
        if (!isDigit(text[k]))
            return false;
    return i + 3 == text.size() || !isDigit(text[i + 3]);
}

// What follows the number: "uC", "kpF", "m C", "microcoulombs", "volt",
// nothing, or "K", the dielectric constant's own symbol.
struct UnitRead {
    Outcome outcome = Outcome::Right; // or MissingUnit, AmbiguousM, NotAnAnswer
    Quantity quantity = Quantity::Number;
    int power = 0;
    QString unit;
};

struct Word {
    QStringView text;
    int power;
};
constexpr std::array<Word, 7> prefixWords = {{{u"pico", -12},
                                              {u"nano", -9},
                                              {u"micro", -6},
                                              {u"mili", -3},
                                              {u"quilo", 3},
                                              {u"kilo", 3},
                                              {u"mega", 6}}};

// "milicoulombs", "nano farad", "volts": Portuguese names, one or many.
std::optional<UnitRead> unitWords(QStringView text)
{
    UnitRead read;
    qsizetype i = 0;
    bool prefixed = false;
    for (const Word &w : prefixWords) {
        if (text.startsWith(w.text, Qt::CaseInsensitive)) {
            read.power = w.power;
            i = skipBlanks(text, w.text.size());
            prefixed = true;
            break;
        }
    }
    const QStringView rest = text.sliced(i);
    if (prefixed && rest.isEmpty()) {
        read.outcome = Outcome::MissingUnit;
        return read;
    }
    struct Name {
        QStringView text;
        Quantity quantity;
    };
    for (const Name &name :
         {Name{u"farad", Quantity::Capacitance}, Name{u"coulomb", Quantity::Charge},
          Name{u"volt", Quantity::Voltage}}) {
        if (rest.compare(name.text, Qt::CaseInsensitive) == 0
            || (rest.size() == name.text.size() + 1
                && rest.startsWith(name.text, Qt::CaseInsensitive)
                && (rest.back() == u's' || rest.back() == u'S'))) {
            read.quantity = name.quantity;
            read.unit = prefixSymbol(read.power, false) + letterOf(name.quantity);
            return read;
        }
    }
    return std::nullopt;
}

UnitRead readUnit(QStringView unit)
{
    UnitRead read;
    if (unit.isEmpty() || unit == u"K")
        return read;
    if (const auto words = unitWords(unit))
        return *words;
    // A prefix ("kp" is the course's thousands of picofarads), blanks or
    // none, the unit letter, and nothing after it.
    qsizetype letter = 0;
    bool mega = false;
    bool thousandsOfPico = false;
    if (unit.size() >= 2 || !unitLetter(unit[0])) {
        if (unit[0] == u'M') {
            mega = true;
            letter = 1;
        } else if (const auto p = prefixExponent(unit[0])) {
            read.power = *p;
            letter = 1;
            if (read.power == 3 && unit.size() >= 2 && (unit[1] == u'p' || unit[1] == u'P')) {
                read.power = -9;
                thousandsOfPico = true;
                letter = 2;
            }
        } else {
            read.outcome = Outcome::NotAnAnswer;
            return read;
        }
        letter = skipBlanks(unit, letter);
    }
    if (letter == unit.size()) {
        read.outcome = Outcome::MissingUnit;
        return read;
    }
    const auto quantity = unitLetter(unit[letter]);
    if (!quantity || letter + 1 != unit.size()) {
        read.outcome = Outcome::NotAnAnswer;
        return read;
    }
    if (mega) {
        read.outcome = Outcome::AmbiguousM;
        return read;
    }
    read.quantity = *quantity;
    read.unit = prefixSymbol(read.power, thousandsOfPico) + letterOf(*quantity);
    return read;
}

Reading outcomeOnly(Outcome outcome)
{
    Reading reading;
    reading.outcome = outcome;
    return reading;
}

// The number std::from_chars reads; an exponent beyond the double range
// gives zero or infinity, which the judge finds wrong.
std::optional<double> toDouble(const std::string &ascii, bool negativeExponent)
{
    double value = 0;
    const auto [ptr, error] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    if (error == std::errc::result_out_of_range)
        return negativeExponent ? 0.0 : HUGE_VAL;
    if (error != std::errc() || ptr != ascii.data() + ascii.size())
        return std::nullopt;
    return value;
}

} // namespace

Reading readAnswer(QStringView typed)
{
    // Blanks around the answer go first; what is left is bounded before it
    // is read, so a pasted megabyte is not read at all.
    qsizetype begin = 0;
    qsizetype end = typed.size();
    while (begin < end && isBlank(typed[begin]))
        ++begin;
    while (end > begin && isBlank(typed[end - 1]))
        --end;
    QStringView text = typed.sliced(begin, end - begin);
    if (text.size() > longestAnswer)
        return outcomeOnly(Outcome::NotAnAnswer);
    if (text.isEmpty())
        return outcomeOnly(Outcome::Empty);
    // A full stop ends the answer as it ends a sentence.
    if (text.back() == u'.') {
        text.chop(1);
        while (!text.isEmpty() && isBlank(text.back()))
            text.chop(1);
    }

    qsizetype i = afterLabel(text);
    const qsizetype n = text.size();
    std::string sign;
    if (i < n && isMinus(text[i])) {
        sign = "-";
        ++i;
    } else if (i < n && text[i] == u'+') {
        ++i;
    }

    // The integer part: digits, with points or blanks between thousands. A
    // blank counts only before exactly three digits; a point that starts
    // ".10^" is a multiplication.
    const qsizetype numberStart = i;
    int points = 0;
    int blanks = 0;
    while (i < n) {
        if (isDigit(text[i])) {
            ++i;
        } else if (text[i] == u'.' && !timesTen(text, i)) {
            ++points;
            ++i;
        } else if (isBlank(text[i]) && i > numberStart && isDigit(text[i - 1])
                   && beforeGroup(text, i + 1)) {
            ++blanks;
            ++i;
        } else {
            break;
        }
    }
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
    std::optional<Exponent> exponent = eNotation(text, i);
    if (!exponent)
        exponent = timesTen(text, i);
    if (exponent)
        i = exponent->end;
    const qsizetype numberEnd = i;

    qsizetype digitCount = fraction.size();
    for (QChar c : integer)
        digitCount += isDigit(c);
    if (digitCount == 0)
        return outcomeOnly(Outcome::NotAnAnswer);
    if (points && blanks)
        return outcomeOnly(Outcome::NotAnAnswer);
    if (blanks && !isGrouped(integer, isBlank))
        return outcomeOnly(Outcome::NotAnAnswer);
    bool ambiguous = false;
    if (points) {
        if (!isGrouped(integer, isPoint)) {
            // One point where the comma belongs: say how to write it.
            if (points == 1 && !comma && integer.back() != u'.') {
                Reading reading = outcomeOnly(Outcome::DecimalPoint);
                reading.corrected = integer.toString().replace(u'.', u',');
                if (reading.corrected.startsWith(u','))
                    reading.corrected.prepend(u'0');
                // The exponent as typed.
                reading.corrected += text.sliced(numberStart + integer.size(),
                                                 numberEnd - numberStart - integer.size());
                return reading;
            }
            return outcomeOnly(Outcome::NotAnAnswer);
        }
        // "5.969": a thousands point, or a decimal one typed for the comma.
        ambiguous = points == 1 && !comma;
    }

    std::string ascii = sign;
    std::string slip = sign;
    for (QChar c : integer) {
        if (isDigit(c)) {
            ascii += char(c.unicode());
            slip += char(c.unicode());
        } else if (c == u'.') {
            slip += '.';
        }
    }
    if (integer.isEmpty())
        ascii += '0';
    if (!fraction.isEmpty()) {
        ascii += '.';
        for (QChar c : fraction)
            ascii += char(c.unicode());
    }
    const bool negativeExponent = exponent && exponent->ascii.starts_with('-');
    if (exponent) {
        ascii += 'e' + exponent->ascii;
        slip += 'e' + exponent->ascii;
    }
    const std::optional<double> value = toDouble(ascii, negativeExponent);
    if (!value)
        return outcomeOnly(Outcome::NotAnAnswer);

    const UnitRead unit = readUnit(text.sliced(skipBlanks(text, numberEnd)));
    if (unit.outcome != Outcome::Right)
        return outcomeOnly(unit.outcome);
    Reading reading;
    reading.outcome = Outcome::Right;
    reading.quantity = unit.quantity;
    reading.unit = unit.unit;
    reading.value = *value * scale(unit.power);
    if (ambiguous) {
        if (const std::optional<double> other = toDouble(slip, negativeExponent))
            reading.decimalSlip = *other * scale(unit.power);
    }
    return reading;
}

QString quantityAsked(Quantity quantity)
{
    switch (quantity) {
    case Quantity::Capacitance: return QStringLiteral("uma capacitância, em farads (F)");
    case Quantity::Charge: return QStringLiteral("uma carga, em coulombs (C)");
    case Quantity::Voltage: return QStringLiteral("uma tensão, em volts (V)");
    case Quantity::Number: return QStringLiteral("um número, sem unidade");
    }
    return {};
}

namespace {

const QString numberOnly = QStringLiteral("Pede-se um número, sem unidade");

// The verdict on one reading of an answer that could be read.
ValueVerdict verdictOn(const Reading &reading, double value, const Asked &asked)
{
    if (asked.quantity == Quantity::Number && reading.quantity != Quantity::Number)
        return {Outcome::OtherUnit, numberOnly};
    if (reading.quantity == Quantity::Number && asked.quantity != Quantity::Number)
        return {Outcome::MissingUnit, QStringLiteral("Falta a unidade")};
    if (reading.quantity != asked.quantity)
        return {Outcome::WrongQuantity, QStringLiteral("Pede-se ") + quantityAsked(asked.quantity)};
    if (!(std::fabs(value - asked.value) <= 0.01 * std::fabs(asked.value)))
        return {Outcome::Wrong, QString()};
    if (asked.unitRequired && reading.unit != asked.unit)
        return {Outcome::OtherUnit,
                QStringLiteral("Escreva o resultado em %1 (%2)").arg(asked.unitName, asked.unit)};
    return {Outcome::Right, QString()};
}

} // namespace

ValueVerdict judgeValue(QStringView typed, const Asked &asked)
{
    const bool plain = asked.quantity == Quantity::Number;
    const Reading reading = readAnswer(typed);
    switch (reading.outcome) {
    case Outcome::Empty:
        return {Outcome::Empty,
                plain ? QStringLiteral("Digite a resposta: um número, sem unidade")
                      : QStringLiteral("Digite a resposta: o número e a unidade")};
    case Outcome::MissingUnit:
        if (plain)
            return {Outcome::OtherUnit, numberOnly};
        return {Outcome::MissingUnit, QStringLiteral("Falta a unidade")};
    case Outcome::DecimalPoint:
        return {Outcome::DecimalPoint,
                QStringLiteral("Use vírgula nas casas decimais: ") + reading.corrected};
    case Outcome::AmbiguousM:
        if (plain)
            return {Outcome::OtherUnit, numberOnly};
        return {Outcome::AmbiguousM,
                QStringLiteral("\"M\" é mili ou mega? Para mili, use m minúsculo")};
    case Outcome::Right: break;
    default:
        return {Outcome::NotAnAnswer,
                plain ? QStringLiteral("Escreva só o número, por exemplo 5,5")
                      : QStringLiteral("Escreva o número e a unidade, por exemplo 540,5 uC")};
    }
    const ValueVerdict verdict = verdictOn(reading, reading.value, asked);
    if (!reading.decimalSlip)
        return verdict;
    // Where the question's own result is written with a thousands point in
    // the unit the student uses, the point is read as the course writes it:
    // "4.700 pF" for 4.700 pF.
    if (!asked.unit.isEmpty() && reading.unit == asked.unit
        && std::fabs(asked.value) / scale(readUnit(asked.unit).power) >= 999.5)
        return verdict;
    const ValueVerdict slip = verdictOn(reading, *reading.decimalSlip, asked);
    if (slip.outcome == verdict.outcome)
        return verdict;
    return {Outcome::AmbiguousPoint,
            QStringLiteral("Use vírgula nas casas decimais e ponto só para milhares")};
}

ValueVerdict judgeValue(QStringView typed, Quantity asked, double expected)
{
    Asked question;
    question.quantity = asked;
    question.value = expected;
    return judgeValue(typed, question);
}

} // namespace Capacitores::Exercise
