#include "valuejudging.h"

#include <algorithm>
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

// Byte-order mark, zero-width space, soft hyphen …: invisible in the field,
// carried along by a paste.
bool isFormat(QChar c)
{
    return c.category() == QChar::Other_Format;
}

bool isDigit(QChar c)
{
    return c.unicode() >= u'0' && c.unicode() <= u'9';
}

bool isMinus(QChar c)
{
    return c == u'-' || c == QChar(0x2212);
}

// The signs school notation writes between a number and its power of ten:
// 5,969 x 10^-3, 5,969 × 10⁻³, 5,969·10^-3, 5,969.10^-3, 5,969*10^-3,
// 5,969x10-3.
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

// "10⁻³" as "10^-3": a superscript exponent keeps its caret when the text is
// normalised, which would make "10³" a plain 103.
QString withCaret(QStringView text)
{
    const auto superscript = [](QChar c) {
        const char16_t u = c.unicode();
        return u == 0x00B9 || u == 0x00B2 || u == 0x00B3 || (u >= 0x2070 && u <= 0x207B);
    };
    QString out;
    out.reserve(text.size() + 1);
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (superscript(text[i]) && (i == 0 || !superscript(text[i - 1])))
            out += u'^';
        out += text[i];
    }
    return out;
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
    case -6: return QStringLiteral("µ");
    case -3: return QStringLiteral("m");
    case 3: return QStringLiteral("k");
    case 6: return QStringLiteral("M");
    default: return {};
    }
}

QChar letterOf(Quantity quantity);

// A unit as the course writes it, "µC", "kpF", made once: every answer read
// names one.
const QString &unitText(int exponent, bool thousandsOfPico, Quantity quantity)
{
    static const auto table = [] {
        std::array<std::array<QString, 3>, 8> t;
        constexpr int exponents[] = {-12, -9, -6, -3, 0, 3, 6};
        for (size_t e = 0; e < 8; ++e)
            for (size_t q = 0; q < 3; ++q)
                t[e][q] = (e == 7 ? prefixSymbol(-9, true) : prefixSymbol(exponents[e], false))
                    + letterOf(Quantity(q));
        return t;
    }();
    static_assert(int(Quantity::Capacitance) == 0 && int(Quantity::Voltage) == 2);
    const size_t e = thousandsOfPico ? 7 : exponent == 0 ? 4 : size_t((exponent + 12) / 3);
    return table[std::min<size_t>(e, 7)][size_t(quantity)];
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

// The exponent after "10": "^-3", "^(-3)", or, as a student types a
// superscript it cannot (and as "10⁻³" reads once normalised), "-3".
std::optional<Exponent> afterTen(QStringView text, qsizetype i)
{
    const qsizetype n = text.size();
    if (i >= n)
        return std::nullopt;
    Exponent e;
    const bool caret = text[i] == u'^';
    i += caret;
    const bool bracket = caret && i < n && text[i] == u'(';
    i += bracket;
    const bool signed_ = i < n && (isMinus(text[i]) || text[i] == u'+');
    if (!caret && !signed_)
        return std::nullopt;
    if (signed_)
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
    e.end = i;
    return e;
}

// "x 10^-3", "× 10⁻³", ".10^(-3)", "x10-3" from `i` on.
std::optional<Exponent> timesTen(QStringView text, qsizetype i)
{
    const qsizetype n = text.size();
    i = skipBlanks(text, i);
    if (i >= n || !isTimes(text[i]))
        return std::nullopt;
    i = skipBlanks(text, i + 1);
    if (i + 2 >= n || text[i] != u'1' || text[i + 1] != u'0')
        return std::nullopt;
    return afterTen(text, i + 2);
}

// "4,7e-6", "4,7 E-6": the exponent after the e, at `i` or after blanks.
std::optional<Exponent> eNotation(QStringView text, qsizetype i)
{
    const qsizetype n = text.size();
    i = skipBlanks(text, i);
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
    bool apart; // only before a blank: "mil pF", not "mili"
};
// "milli" before "mili" before "mil", which is a thousand: "576,9 mil pF".
constexpr std::array<Word, 10> prefixWords = {{{u"pico", -12, false},
                                               {u"nano", -9, false},
                                               {u"micro", -6, false},
                                               {u"milli", -3, false},
                                               {u"mili", -3, false},
                                               {u"mil", 3, true},
                                               {u"quilo", 3, false},
                                               {u"kilo", 3, false},
                                               {u"mega", 6, false},
                                               {u"k", 3, true}}};

UnitRead unitSymbol(QStringView unit);

// "milicoulombs", "nano farad", "volts", "micro C", "mil pF": Portuguese
// (or English) names, one or many, or a prefix's name before a symbol.
std::optional<UnitRead> unitWords(QStringView text)
{
    UnitRead read;
    qsizetype i = 0;
    bool prefixed = false;
    for (const Word &w : prefixWords) {
        if (text.startsWith(w.text, Qt::CaseInsensitive)
            && (!w.apart || (text.size() > w.text.size() && isBlank(text[w.text.size()])))) {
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
            read.unit = unitText(read.power, false, name.quantity);
            return read;
        }
    }
    if (!prefixed || i == 0)
        return std::nullopt;
    // A prefix's name before a symbol: "micro C", or a thousand picofarads.
    UnitRead symbol = unitSymbol(rest);
    if (symbol.outcome != Outcome::Right || symbol.quantity == Quantity::Number)
        return symbol.outcome == Outcome::Right ? std::nullopt : std::optional(symbol);
    if (symbol.power == 0) {
        symbol.power = read.power;
        symbol.unit = unitText(read.power, false, symbol.quantity);
        return symbol;
    }
    if (read.power == 3 && symbol.power == -12 && symbol.quantity == Quantity::Capacitance) {
        symbol.power = -9;
        symbol.unit = unitText(-9, true, symbol.quantity);
        return symbol;
    }
    return std::nullopt;
}

// A prefix ("kp" is the course's thousands of picofarads), blanks or none,
// the unit letter, and nothing after it but "cc" or "DC" after a volt.
UnitRead unitSymbol(QStringView unit)
{
    UnitRead read;
    if (unit.isEmpty())
        return read;
    qsizetype letter = 0;
    bool mega = false;
    bool thousandsOfPico = false;
    const auto direct = [](QStringView rest) {
        return rest.compare(u"cc", Qt::CaseInsensitive) == 0
            || rest.compare(u"dc", Qt::CaseInsensitive) == 0;
    };
    // "16 Vcc", "16 VDC", "16 V cc": a direct voltage, as a supply is marked.
    if (unitLetter(unit[0]) == Quantity::Voltage && direct(unit.sliced(skipBlanks(unit, 1)))) {
        read.quantity = Quantity::Voltage;
        read.unit = QStringLiteral("V");
        return read;
    }
    if (unit.size() >= 2 || !unitLetter(unit[0])) {
        if (unit[0] == u'M') {
            mega = true;
            letter = 1;
        } else if (const auto p = prefixExponent(unit[0])) {
            read.power = *p;
            letter = 1;
            if (read.power == 3) {
                const qsizetype p2 = skipBlanks(unit, 1);
                if (p2 < unit.size() && (unit[p2] == u'p' || unit[p2] == u'P')) {
                    read.power = -9;
                    thousandsOfPico = true;
                    letter = p2 + 1;
                }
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
    qsizetype end = letter + 1;
    if (quantity == Quantity::Voltage && end < unit.size()
        && direct(unit.sliced(skipBlanks(unit, end))))
        end = unit.size();
    if (!quantity || end != unit.size()) {
        read.outcome = Outcome::NotAnAnswer;
        return read;
    }
    if (mega) {
        read.outcome = Outcome::AmbiguousM;
        return read;
    }
    read.quantity = *quantity;
    read.unit = unitText(read.power, thousandsOfPico, *quantity);
    return read;
}

UnitRead readUnit(QStringView unit)
{
    if (unit.isEmpty() || unit == u"K")
        return {};
    if (const auto words = unitWords(unit))
        return *words;
    return unitSymbol(unit);
}

Reading outcomeOnly(Outcome outcome)
{
    Reading reading;
    reading.outcome = outcome;
    return reading;
}

// The number std::from_chars reads; an exponent beyond the double range
// gives zero or infinity, and says so.
std::optional<double> toDouble(const std::string &ascii, bool negativeExponent,
                               bool *outOfRange = nullptr)
{
    double value = 0;
    const auto [ptr, error] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    if (error == std::errc::result_out_of_range) {
        if (outOfRange)
            *outOfRange = true;
        return negativeExponent ? 0.0 : HUGE_VAL;
    }
    if (error != std::errc() || ptr != ascii.data() + ascii.size())
        return std::nullopt;
    return value;
}

// The significant figures of digits as written: leading zeros never count,
// trailing zeros of a whole number do not either ("160" has two).
int significantFigures(const std::string &digits, bool fraction)
{
    const auto first = digits.find_first_not_of('0');
    if (first == std::string::npos)
        return 0;
    auto last = digits.size();
    if (!fraction)
        last = digits.find_last_not_of('0') + 1;
    return int(last - first);
}

} // namespace

namespace {

// `figures` decimal digits of |value|, rounded half away from zero, into
// `digits`; returns the power of ten of the first.
int roundedDigits(double value, int figures, char *digits)
{
    // Fifteen figures, as a calculator keeps them ("d.dddddddddddddde±x"),
    // then half away from zero on those decimal digits.
    char buffer[32];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                            std::chars_format::scientific, 14);
    char all[16];
    int count = 0;
    const char *p = buffer;
    for (; p < end && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9' && count < 15)
            all[count++] = *p;
    int exponent = 0;
    if (p + 1 < end && p[1] == '+')
        ++p;
    if (error == std::errc())
        std::from_chars(p + 1, end, exponent);
    std::copy(all, all + std::min(figures, count), digits);
    std::fill(digits + std::min(figures, count), digits + figures, '0');
    if (figures < count && all[figures] >= '5') {
        int i = figures - 1;
        for (; i >= 0 && digits[i] == '9'; --i)
            digits[i] = '0';
        if (i < 0) {
            digits[0] = '1'; // 9,99… became 10,0…: one figure more before the comma
            ++exponent;
        } else {
            ++digits[i];
        }
    }
    return exponent;
}

} // namespace

double roundedHalfUp(double value, int figures)
{
    if (value == 0 || !std::isfinite(value) || figures < 1 || figures > 15)
        return value;
    char text[32];
    const int exponent = roundedDigits(value, figures, text);
    text[figures] = 'e';
    const auto written =
        std::to_chars(text + figures + 1, text + sizeof text, exponent - figures + 1);
    double rounded = 0;
    std::from_chars(text, written.ptr, rounded);
    return std::copysign(rounded, value);
}

QString decimalText(double value, int figures)
{
    if (!std::isfinite(value))
        return QStringLiteral("?");
    figures = std::clamp(figures, 1, 15);
    char digits[16];
    const int exponent = value == 0 ? 0 : roundedDigits(value, figures, digits);
    if (value == 0)
        return QStringLiteral("0");
    int last = figures; // trailing zeros of the fraction go
    while (last > 1 && digits[last - 1] == '0' && last > exponent + 1)
        --last;
    char out[64];
    int n = 0;
    const int whole = exponent + 1; // figures before the comma
    if (whole <= 0) {
        out[n++] = '0';
        out[n++] = ',';
        for (int i = 0; i < -whole; ++i)
            out[n++] = '0';
        for (int i = 0; i < last; ++i)
            out[n++] = digits[i];
    } else {
        for (int i = 0; i < whole; ++i) {
            if (i > 0 && (whole - i) % 3 == 0)
                out[n++] = '.';
            out[n++] = i < last ? digits[i] : '0';
        }
        if (last > whole) {
            out[n++] = ',';
            for (int i = whole; i < last; ++i)
                out[n++] = digits[i];
        }
    }
    QString text = QString::fromLatin1(out, n);
    if (std::signbit(value))
        text.prepend(QChar(0x2212));
    return text;
}

namespace {

// The answer as it is read, or the outcome when there is nothing to read.
struct AnswerText {
    QStringView text;
    Outcome failed = Outcome::Right;
};

// Blanks around the answer gone, a pasted answer in its plain forms, a
// closing full stop dropped; `storage` holds the text when it had to change.
AnswerText normalisedAnswer(QStringView typed, QString &storage)
{
    // Blanks around the answer go first; what is left is bounded before it
    // is read, so a pasted megabyte is not read at all.
    const auto around = [](QChar c) { return isBlank(c) || isFormat(c); };
    qsizetype begin = 0;
    qsizetype end = typed.size();
    while (begin < end && around(typed[begin]))
        ++begin;
    while (end > begin && around(typed[end - 1]))
        --end;
    if (end - begin > longestAnswer)
        return {{}, Outcome::NotAnAnswer};
    // A pasted answer reads as typed: compatibility forms to their plain
    // ones (fullwidth digits, "µ" to "μ", "10⁻³" to "10−3", a no-break
    // space to a space), the invisible format characters gone.
    // Plain text, as nearly every answer is, is left as it is: ASCII, the
    // micro signs (read alike) and the multiplication signs are their own
    // normal forms.
    const QStringView raw = typed.sliced(begin, end - begin);
    const bool plain = std::all_of(raw.begin(), raw.end(), [](QChar c) {
        const char16_t u = c.unicode();
        return u < 0x80 || u == 0x00B5 || u == 0x03BC || u == 0x00D7 || u == 0x00B7;
    });
    if (!plain) {
        storage = withCaret(raw).normalized(QString::NormalizationForm_KC);
        storage.removeIf(isFormat);
    }
    QStringView text = plain ? raw : QStringView(storage);
    while (!text.isEmpty() && isBlank(text.front()))
        text = text.sliced(1);
    while (!text.isEmpty() && isBlank(text.back()))
        text.chop(1);
    if (text.size() > longestAnswer)
        return {{}, Outcome::NotAnAnswer};
    if (text.isEmpty())
        return {{}, Outcome::Empty};
    // A full stop ends the answer as it ends a sentence.
    if (text.back() == u'.') {
        text.chop(1);
        while (!text.isEmpty() && isBlank(text.back()))
            text.chop(1);
    }
    return {.text = text};
}

// The number as typed, before its value is read.
struct NumberText {
    std::string sign;
    qsizetype start = 0; // the first figure
    qsizetype end = 0;   // where the unit may begin
    QStringView integer;
    QStringView fraction;
    bool comma = false;
    int points = 0; // between thousands, or a decimal point for the comma
    int blanks = 0; // between thousands
    std::optional<Exponent> exponent;
    bool powerOnly = false; // "10^-6": one times the power of ten
};

// The power of ten after the number at `i`: "e-6", "x10^-6", or "10^-6"
// alone.
void readPowerOfTen(QStringView text, qsizetype i, NumberText &number)
{
    number.exponent = eNotation(text, i);
    if (!number.exponent)
        number.exponent = timesTen(text, i);
    // "10^-6 F" alone: a power of ten, one times it.
    if (!number.exponent && !number.comma && number.integer == u"10" && i < text.size()
        && text[i] == u'^') {
        number.exponent = afterTen(text, i);
        number.powerOnly = number.exponent.has_value();
    }
    number.end = number.exponent ? number.exponent->end : i;
}

// The sign, the integer part, the fraction and the power of ten.
NumberText readNumber(QStringView text)
{
    NumberText number;
    qsizetype i = afterLabel(text);
    const qsizetype n = text.size();
    if (i < n && isMinus(text[i])) {
        number.sign = "-";
        ++i;
    } else if (i < n && text[i] == u'+') {
        ++i;
    }

    // The integer part: digits, with points or blanks between thousands. A
    // blank counts only before exactly three digits; a point that starts
    // ".10^" is a multiplication.
    number.start = i;
    while (i < n) {
        if (isDigit(text[i])) {
            ++i;
        } else if (text[i] == u'.' && !timesTen(text, i)) {
            ++number.points;
            ++i;
        } else if (isBlank(text[i]) && i > number.start && isDigit(text[i - 1])
                   && beforeGroup(text, i + 1)) {
            ++number.blanks;
            ++i;
        } else {
            break;
        }
    }
    number.integer = text.sliced(number.start, i - number.start);
    if (i < n && text[i] == u',') {
        number.comma = true;
        const qsizetype start = ++i;
        while (i < n && isDigit(text[i]))
            ++i;
        number.fraction = text.sliced(start, i - start);
    }
    readPowerOfTen(text, i, number);
    return number;
}

// Why the number cannot be read as written, if it cannot: no figure, mixed
// or misplaced separators, or one point where the comma belongs.
std::optional<Reading> numberFault(QStringView text, const NumberText &number)
{
    const QStringView integer = number.integer;
    qsizetype digitCount = number.fraction.size();
    for (QChar c : integer)
        digitCount += isDigit(c);
    if (digitCount == 0)
        return outcomeOnly(Outcome::NotAnAnswer);
    if (number.points && number.blanks)
        return outcomeOnly(Outcome::NotAnAnswer);
    if (number.blanks && !isGrouped(integer, isBlank))
        return outcomeOnly(Outcome::NotAnAnswer);
    if (number.points && !isGrouped(integer, isPoint)) {
        // One point where the comma belongs: say how to write it.
        if (number.points == 1 && !number.comma && integer.back() != u'.') {
            Reading reading = outcomeOnly(Outcome::DecimalPoint);
            reading.corrected = integer.toString().replace(u'.', u',');
            if (reading.corrected.startsWith(u','))
                reading.corrected.prepend(u'0');
            // The exponent as typed.
            reading.corrected += text.sliced(number.start + integer.size(),
                                             number.end - number.start - integer.size());
            return reading;
        }
        return outcomeOnly(Outcome::NotAnAnswer);
    }
    return std::nullopt;
}

// The number in the form std::from_chars reads, with the figures it
// writes; and the same for the reading of its points as a decimal point
// ("5.969" typed for "5,969").
struct NumberAscii {
    std::string ascii;
    std::string digits;
    std::string slip;
    std::string slipDigits;
    bool slipFraction = false;
};

NumberAscii numberAscii(const NumberText &number)
{
    NumberAscii out;
    out.ascii = number.sign;
    out.slip = number.sign;
    for (QChar c : number.integer) {
        if (isDigit(c)) {
            out.ascii += char(c.unicode());
            out.slip += char(c.unicode());
            out.digits += char(c.unicode());
            out.slipDigits += char(c.unicode());
        } else if (c == u'.') {
            out.slip += '.';
            out.slipFraction = true;
        }
    }
    if (number.powerOnly) {
        out.ascii = number.sign + '1';
        out.digits = "1";
    }
    if (number.integer.isEmpty())
        out.ascii += '0';
    if (!number.fraction.isEmpty()) {
        out.ascii += '.';
        for (QChar c : number.fraction) {
            out.ascii += char(c.unicode());
            out.digits += char(c.unicode());
        }
    }
    if (number.exponent) {
        out.ascii += 'e' + number.exponent->ascii;
        out.slip += 'e' + number.exponent->ascii;
    }
    return out;
}

} // namespace

Reading readAnswer(QStringView typed)
{
    QString storage;
    const AnswerText answer = normalisedAnswer(typed, storage);
    if (answer.failed != Outcome::Right)
        return outcomeOnly(answer.failed);
    const QStringView text = answer.text;

    const NumberText number = readNumber(text);
    if (std::optional<Reading> fault = numberFault(text, number))
        return *fault;
    // "5.969": a thousands point, or a decimal one typed for the comma.
    const bool ambiguous = number.points == 1 && !number.comma;

    const NumberAscii written = numberAscii(number);
    const bool negativeExponent = number.exponent && number.exponent->ascii.starts_with('-');
    bool outOfRange = false;
    const std::optional<double> value = toDouble(written.ascii, negativeExponent, &outOfRange);
    if (!value)
        return outcomeOnly(Outcome::NotAnAnswer);

    const UnitRead unit = readUnit(text.sliced(skipBlanks(text, number.end)));
    if (unit.outcome != Outcome::Right)
        return outcomeOnly(unit.outcome);
    Reading reading;
    reading.outcome = Outcome::Right;
    reading.quantity = unit.quantity;
    reading.unit = unit.unit;
    reading.value = *value * scale(unit.power);
    reading.outOfRange = outOfRange;
    reading.figures =
        significantFigures(written.digits, number.comma && !number.fraction.isEmpty());
    if (ambiguous) {
        if (const std::optional<double> other = toDouble(written.slip, negativeExponent)) {
            reading.decimalSlip = *other * scale(unit.power);
            reading.slipFigures = significantFigures(written.slipDigits, written.slipFraction);
        }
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

// Values no capacitor, charge or voltage of the course comes near, in F, C,
// V or as a plain number: a power of ten gone astray, not a slip to judge.
constexpr double smallest = 1e-18;
constexpr double largest = 1e9;

bool sameValue(double a, double b)
{
    return std::fabs(a - b) <= 1e-9 * std::fabs(b);
}

// The verdict on one reading of an answer that could be read: its value,
// with the significant figures it is written with.
ValueVerdict verdictOn(const Reading &reading, double value, int figures, const Asked &asked)
{
    if (asked.quantity == Quantity::Number && reading.quantity != Quantity::Number)
        return {Outcome::OtherUnit, numberOnly};
    if (reading.quantity == Quantity::Number && asked.quantity != Quantity::Number)
        return {Outcome::MissingUnit, QStringLiteral("Falta a unidade")};
    if (reading.quantity != asked.quantity)
        return {Outcome::WrongQuantity, QStringLiteral("Pede-se ") + quantityAsked(asked.quantity)};
    const double exact = asked.value;
    if (asked.unitRequired) {
        // A conversion is the value given, in another unit: nothing less
        // than that value.
        if (!sameValue(value, exact))
            return {Outcome::Wrong, QString()};
        if (reading.unit != asked.unit)
            return {
                Outcome::OtherUnit,
                QStringLiteral("Escreva o resultado em %1 (%2)").arg(asked.unitName, asked.unit)};
        return {Outcome::Right, QString()};
    }
    // The exact result; a middle step rounded (0,2 %); the result correctly
    // rounded to the three or more figures written.
    if (sameValue(value, exact) || std::fabs(value - exact) <= 0.002 * std::fabs(exact)
        || (figures >= 3 && sameValue(value, roundedHalfUp(exact, figures))))
        return {Outcome::Right, QString()};
    if (figures >= 1 && figures <= 2 && sameValue(value, roundedHalfUp(exact, figures)))
        return {Outcome::FewFigures,
                QStringLiteral("Dê o resultado com pelo menos três algarismos significativos")};
    return {Outcome::Wrong, QString()};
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
                      : QStringLiteral("Escreva o número e a unidade, por exemplo 540,5 µC")};
    }
    const double size = std::fabs(reading.value);
    if (reading.outOfRange || !std::isfinite(size) || size > largest
        || (size != 0 && size < smallest))
        return {Outcome::PowerOfTen, QStringLiteral("Confira a potência de dez")};
    const ValueVerdict verdict = verdictOn(reading, reading.value, reading.figures, asked);
    // "2.018.000 pF" is how the course writes numbers: a point before three
    // digits is a thousands point. Only where that reading is wrong and the
    // point read as a decimal comma is right does the student hear of it.
    if (!reading.decimalSlip || verdict.outcome != Outcome::Wrong)
        return verdict;
    const ValueVerdict slip = verdictOn(reading, *reading.decimalSlip, reading.slipFigures, asked);
    if (slip.outcome == Outcome::Right)
        return {Outcome::AmbiguousPoint,
                QStringLiteral("Use vírgula nas casas decimais e ponto só para milhares")};
    // The value given by a conversion, copied back with its point: the unit
    // is what to change.
    if (slip.outcome == Outcome::OtherUnit)
        return slip;
    return verdict;
}

ValueVerdict judgeValue(QStringView typed, Quantity asked, double expected)
{
    Asked question;
    question.quantity = asked;
    question.value = expected;
    return judgeValue(typed, question);
}

} // namespace Capacitores::Exercise
