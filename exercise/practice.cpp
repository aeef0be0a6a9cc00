#include "practice.h"

#include "physics/format.h"
#include "physics/plates.h"
#include "physics/values.h"

#include <QStringList>
#include <QtGlobal>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <tuple>

namespace Capacitores::Exercise {

namespace {

using Physics::formatNumber;
using Physics::Significant;

double shifted(double value, int exponent)
{
    return Physics::timesPowerOfTen(value, exponent);
}

struct Unit {
    const char *symbol;
    int exponent;
    Quantity quantity;
    const char *name; // as a question asks for it: "picofarads"
};

constexpr Unit pF{"pF", -12, Quantity::Capacitance, "picofarads"};
constexpr Unit nF{"nF", -9, Quantity::Capacitance, "nanofarads"};
constexpr Unit kpF{"kpF", -9, Quantity::Capacitance, "milhares de picofarads"};
constexpr Unit uF{"uF", -6, Quantity::Capacitance, "microfarads"};
constexpr Unit mF{"mF", -3, Quantity::Capacitance, "milifarads"};
constexpr Unit farad{"F", 0, Quantity::Capacitance, "farads"};
constexpr Unit pC{"pC", -12, Quantity::Charge, "picocoulombs"};
constexpr Unit nC{"nC", -9, Quantity::Charge, "nanocoulombs"};
constexpr Unit uC{"uC", -6, Quantity::Charge, "microcoulombs"};
constexpr Unit mC{"mC", -3, Quantity::Charge, "milicoulombs"};
constexpr Unit coulomb{"C", 0, Quantity::Charge, "coulombs"};
constexpr Unit mV{"mV", -3, Quantity::Voltage, "milivolts"};
constexpr Unit volt{"V", 0, Quantity::Voltage, "volts"};

constexpr std::array<const Unit *, 6> capacitanceUnits = {&pF, &nF, &kpF, &uF, &mF, &farad};
constexpr std::array<const Unit *, 13> allUnits = {&pF, &nF, &kpF, &uF,      &mF, &farad, &pC,
                                                   &nC, &uC, &mC,  &coulomb, &mV, &volt};

// Supplies as a student meets them, in tenths of a volt: batteries and bench
// supplies, and the 127 V and 220 V lines rectified and filtered (about
// 180 V and 311 V). Never a line's AC value taken for DC. The order is part
// of every série: a value replaced keeps its place.
constexpr int voltages[] = {15,  30,  33,  50,  60,  90,  120,  150,  240,  480,  300,  1800, 3110,
                            138, 160, 250, 350, 500, 630, 1000, 1600, 2500, 4000, 6300, 200};

// The highest voltage a capacitor of this value is commonly made for: film
// and ceramic parts below 1 uF, electrolytics above, lower the larger they
// are.
double ratedVoltage(double farads)
{
    if (farads < 0.999e-6)
        return 630;
    if (farads < 99.9e-6)
        return 450;
    if (farads < 999e-6)
        return 100;
    return 63;
}

// Plate distances: as written, and in centimetres for the formula.
struct Distance {
    const char *text;
    double cm;
};
constexpr Distance distances[] = {
    {"0,1 mm", 0.01}, {"0,2 mm", 0.02}, {"0,5 mm", 0.05}, {"1 mm", 0.1},   {"2 mm", 0.2},
    {"5 mm", 0.5},    {"0,1 cm", 0.1},  {"0,2 cm", 0.2},  {"0,5 cm", 0.5}, {"1 cm", 1.0},
};

QString u8(const char *text)
{
    return QString::fromUtf8(text);
}

// A value in a unit: "4,7 uF". The numbers a question gives are shown in full.
QString shown(double si, const Unit &unit, Significant significant = 6)
{
    return formatNumber(shifted(si, -unit.exponent), significant) + QLatin1Char(' ')
        + u8(unit.symbol);
}

double e12Capacitance(PracticeRandom &random, int lowDecade, int highDecade)
{
    // Decade 0 is 10 … 82 pF, decade 8 is 1.000 … 8.200 uF. In whole tenths
    // first (4,7 is 47), so that every build scales the same number.
    const int decade = lowDecade + random.below(highDecade - lowDecade + 1);
    const int step = random.below(int(std::size(Physics::e12)));
    return shifted(double(std::lround(Physics::e12[step] * 10)), decade - 12);
}

// A supply the capacitors bear: drawn again while one of them would see more
// than it is made for. 1,5 V suits every capacitor, so the draw ends; a
// question whose first draw fits keeps it.
double supplyVoltage(PracticeRandom &random, const std::function<bool(double)> &fits)
{
    for (int draw = 0; draw < 1000; ++draw) {
        const double v = voltages[random.below(int(std::size(voltages)))] / 10.0;
        if (fits(v))
            return v;
    }
    return voltages[0] / 10.0;
}

double supplyVoltage(PracticeRandom &random, double farads)
{
    return supplyVoltage(random, [farads](double v) { return v <= ratedVoltage(farads); });
}

const Unit &naturalCapacitance(double farads)
{
    if (farads < 999.5e-12)
        return pF;
    if (farads < 999.5e-9)
        return nF;
    return uF;
}

const Unit &naturalCharge(double coulombs)
{
    if (coulombs < 999.5e-12)
        return pC;
    if (coulombs < 999.5e-9)
        return nC;
    if (coulombs < 999.5e-6)
        return uC;
    if (coulombs < 999.5e-3)
        return mC;
    return coulomb;
}

// How a question writes a capacitance: mostly as a technician would, now and
// then as the course's questions do, in another prefix ("4.700 nF", "2 kpF",
// "0,015 uF").
const Unit &givenCapacitanceUnit(double farads, PracticeRandom &random)
{
    const Unit &natural = naturalCapacitance(farads);
    if (!random.chance(30))
        return natural;
    std::array<const Unit *, 6> others{};
    int count = 0;
    for (const Unit *unit : {&pF, &nF, &kpF, &uF}) {
        const double number = shifted(farads, -unit->exponent);
        const bool readable = unit == &kpF ? number >= 0.9995 && number < 999.5
                                           : number >= 0.000999 && number < 99999.5;
        if (unit != &natural && readable)
            others[size_t(count++)] = unit;
    }
    return count ? *others[size_t(random.below(count))] : natural;
}

// The unit a result is asked in: mostly the one that gives 1 … 999, now and
// then the next smaller one or the course's kpF. Millivolts only below one
// volt: "6.033 mV" would read as six thousand.
const Unit &askedUnit(Quantity quantity, double si, PracticeRandom &random)
{
    switch (quantity) {
    case Quantity::Capacitance: {
        const Unit &natural = naturalCapacitance(si);
        const int roll = random.below(100);
        if (&natural == &nF && roll < 15)
            return kpF;
        const Unit &smaller = &natural == &uF ? nF : &natural == &nF ? pF : natural;
        if (roll >= 80 && shifted(si, -smaller.exponent) < 9999.5)
            return smaller;
        return natural;
    }
    case Quantity::Charge: {
        const Unit &natural = naturalCharge(si);
        const Unit &smaller = &natural == &coulomb ? mC
            : &natural == &mC                      ? uC
            : &natural == &uC                      ? nC
            : &natural == &nC                      ? pC
                                                   : natural;
        if (random.chance(20) && shifted(si, -smaller.exponent) < 9999.5)
            return smaller;
        return natural;
    }
    case Quantity::Voltage: return si < 0.9995 ? mV : volt;
    case Quantity::Number: break;
    }
    return volt;
}

// `figures` figures, or more where the number has more before its comma:
// 10.056 uF, not 10.060 uF, whose zero was never worked out.
Significant wholeFigures(double number, Significant figures = 4)
{
    constexpr Significant each[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    int n = figures.figures();
    while (n < Significant::most && std::fabs(number) >= shifted(1, n) - 0.5)
        ++n;
    return each[n - 1];
}

// A result in its unit: "540,5 uC", "10.056 uF".
QString resultText(double si, const Unit &unit)
{
    return shown(si, unit, wholeFigures(shifted(si, -unit.exponent)));
}

// Sets what the answer is and how the result is written.
void settle(PracticeQuestion &q, const Unit *unit, double answer)
{
    q.answer = answer;
    if (unit) {
        q.quantity = unit->quantity;
        q.unit = u8(unit->symbol);
        q.result = resultText(answer, *unit);
    } else {
        q.quantity = Quantity::Number;
        q.unit.clear();
        q.result = formatNumber(answer, 4);
    }
}

QString askedIn(const Unit &unit)
{
    return QStringLiteral(" (resposta em %1)").arg(u8(unit.symbol));
}

// A number a student converts by hand: at most six figures before the comma
// and at most two zeros right after it.
bool convertible(double number)
{
    return number >= 0.000999 && number < 999999.5;
}

// "C1 = 680 nF, C2 = 2 kpF e C3 = 0,015 uF"
QString capacitorList(const QStringList &values)
{
    QStringList named;
    for (qsizetype i = 0; i < values.size(); ++i)
        named << QStringLiteral("C%1 = %2").arg(i + 1).arg(values[i]);
    const QString last = named.takeLast();
    return named.join(QStringLiteral(", ")) + QStringLiteral(" e ") + last;
}

struct Association {
    QList<double> farads;
    QList<const Unit *> units; // the unit each is given in
    QStringList given;         // as the question writes them
    double parallel = 0;
    double series = 0;
};

Association association(PracticeRandom &random)
{
    Association a;
    const int count = 2 + random.below(3);
    const int decade = random.below(8);
    double reciprocal = 0;
    for (int i = 0; i < count; ++i) {
        const double c = e12Capacitance(random, std::max(0, decade - 1), decade + 1);
        const Unit &unit = givenCapacitanceUnit(c, random);
        a.farads << c;
        a.units << &unit;
        a.given << shown(c, unit);
        a.parallel += c;
        reciprocal += 1.0 / c;
    }
    a.series = 1.0 / reciprocal;
    return a;
}

// The voltage across each capacitor of a series association stays within
// its rating.
double seriesSupply(PracticeRandom &random, const Association &a)
{
    return supplyVoltage(random, [&a](double v) {
        return std::all_of(a.farads.cbegin(), a.farads.cend(),
                           [&](double c) { return v * a.series / c <= ratedVoltage(c); });
    });
}

// The steps of a series association as a student works them, each number
// from the numbers written before it: the capacitors given in another unit
// converted, the sum of the reciprocals, its inverse. The sum keeps
// `figures` figures, the total `totalFigures`; what follows uses the total
// as written. Written short, a conversion leaves out the value the question
// gave.
struct SeriesSteps {
    const Unit *unit = nullptr; // the unit worked in
    QString text;
    double total = 0; // CT as written, in farads
    QString totalText;
    QStringList capacitors; // each in the unit worked in: "3,9 nF"
};

SeriesSteps seriesSteps(const Association &a, const Unit &unit, Significant figures,
                        Significant totalFigures, bool brief)
{
    SeriesSteps s;
    s.unit = &unit;
    QStringList conversions, terms;
    double sum = 0;
    for (qsizetype i = 0; i < a.farads.size(); ++i) {
        const double number = shifted(a.farads[i], -unit.exponent);
        s.capacitors << shown(a.farads[i], unit);
        if (a.units[i]->exponent != unit.exponent) {
            conversions << (brief ? QStringLiteral("C%1 = %2").arg(i + 1).arg(s.capacitors.back())
                                  : QStringLiteral("C%1 = %2 = %3")
                                        .arg(i + 1)
                                        .arg(a.given[i], s.capacitors.back()));
        }
        terms << QStringLiteral("1/") + formatNumber(number, 6);
        sum += 1.0 / number;
    }
    const Significant sumFigures = wholeFigures(sum, figures);
    const double sumShown = Physics::roundedTo(sum, sumFigures);
    totalFigures = wholeFigures(1.0 / sumShown, totalFigures);
    const double total = Physics::roundedTo(1.0 / sumShown, totalFigures);
    s.total = shifted(total, unit.exponent);
    s.totalText = formatNumber(total, totalFigures) + QLatin1Char(' ') + u8(unit.symbol);
    s.text = QStringLiteral("Em %1: ").arg(u8(unit.symbol));
    if (!conversions.isEmpty())
        s.text += conversions.join(QStringLiteral(", ")) + QStringLiteral("; ");
    s.text += QStringLiteral("1/CT = %1 = %2; CT = 1 / %2 = %3")
                  .arg(terms.join(QStringLiteral(" + ")), formatNumber(sumShown, sumFigures),
                       s.totalText);
    return s;
}

// The unit a series association is worked in: among those every capacitor
// reads sensibly in (no 0,000039 uF), the one that needs the fewest
// conversions, then the one with the most numbers from 1 to 999; kpF rather
// than nF where the capacitors are given in it.
const Unit &workingUnit(const Association &a)
{
    const Unit *best = nullptr;
    std::tuple<bool, qsizetype, qsizetype> bestScore;
    for (const Unit *unit : {&pF, &nF, &uF}) {
        if (unit == &nF && a.units.count(&kpF) > a.units.count(&nF))
            unit = &kpF;
        bool unreadable = false;
        qsizetype conversions = 0, awkward = 0;
        for (qsizetype i = 0; i < a.farads.size(); ++i) {
            const double number = shifted(a.farads[i], -unit->exponent);
            unreadable = unreadable || !convertible(number);
            conversions += a.units[i]->exponent != unit->exponent;
            awkward += number < 1 || number >= 999.5;
        }
        const auto score = std::tuple(unreadable, conversions, awkward);
        if (!best || score < bestScore) {
            best = unit;
            bestScore = score;
        }
    }
    return *best;
}

struct Worked {
    QString solution;
    QString result;
};

// How long a solution may be written in full: the page shows three lines of
// about eighty characters. A longer one is written short: the formulas'
// letters and the values the question gave are left out, the numbers stay.
constexpr qsizetype fullLength = 220;

// The figures the intermediate numbers of a solution keep: the fewest, from
// four on, with which the solution ends in the result the exact numbers
// give; six where none does (the solution then ends in its own result,
// within a hair of the exact one). `work(figures, brief)` writes it.
template<class Work>
Worked worked(const QString &exactResult, Work work)
{
    const auto fitting = [&](Significant figures) {
        Worked w = work(figures, false);
        return w.solution.size() <= fullLength ? w : work(figures, true);
    };
    for (const Significant figures : {Significant(4), Significant(5), Significant(6)}) {
        Worked w = fitting(figures);
        if (w.result == exactResult)
            return w;
    }
    return fitting(6);
}

PracticeQuestion chargeQuestion(PracticeRandom &random)
{
    PracticeQuestion q;
    const double c = e12Capacitance(random, 0, 8);
    const double v = supplyVoltage(random, c);
    const QString cText = shown(c, givenCapacitanceUnit(c, random));
    const QString vText = shown(v, volt);
    const Unit &unit = askedUnit(Quantity::Charge, c * v, random);
    settle(q, &unit, c * v);
    q.text = QStringLiteral("Um capacitor de %1 foi submetido a uma tensão de %2. "
                            "Qual a carga adquirida por ele?")
                 .arg(cText, vText)
        + askedIn(unit);
    q.solution = QStringLiteral("Q = C × V = %1 × %2 = %3").arg(cText, vText, q.result);
    return q;
}

PracticeQuestion capacitanceQuestion(PracticeRandom &random)
{
    PracticeQuestion q;
    const double c = e12Capacitance(random, 0, 8);
    const double v = supplyVoltage(random, c);
    const double charge = c * v;
    const QString qText = shown(charge, naturalCharge(charge));
    const QString vText = shown(v, volt);
    const Unit &unit = askedUnit(Quantity::Capacitance, c, random);
    settle(q, &unit, charge / v);
    q.text = QStringLiteral("Um capacitor, ao ser submetido a uma tensão de %1, adquiriu uma "
                            "carga de %2. Qual é a capacitância desse capacitor?")
                 .arg(vText, qText)
        + askedIn(unit);
    q.solution = QStringLiteral("C = Q / V = %1 / %2 = %3").arg(qText, vText, q.result);
    return q;
}

PracticeQuestion voltageQuestion(PracticeRandom &random)
{
    PracticeQuestion q;
    const double c = e12Capacitance(random, 0, 8);
    const double v = supplyVoltage(random, c);
    const double charge = c * v;
    const QString cText = shown(c, givenCapacitanceUnit(c, random));
    const QString qText = shown(charge, naturalCharge(charge));
    const Unit &unit = askedUnit(Quantity::Voltage, v, random);
    settle(q, &unit, charge / c);
    q.text = QStringLiteral("Um capacitor de %1 adquiriu uma carga de %2. "
                            "A que tensão ele foi submetido?")
                 .arg(cText, qText)
        + askedIn(unit);
    q.solution = QStringLiteral("V = Q / C = %1 / %2 = %3").arg(qText, cText, q.result);
    return q;
}

PracticeQuestion conversionQuestion(PracticeRandom &random)
{
    PracticeQuestion q;
    const double c = e12Capacitance(random, 0, 9);
    // From a unit the value reads well in, to another it reads sensibly in.
    std::array<const Unit *, 6> from{}, to{};
    int fromCount = 0;
    for (const Unit *unit : capacitanceUnits) {
        const double number = shifted(c, -unit->exponent);
        if (number >= 0.000999 && number < 99999.5 && (unit != &kpF || number >= 0.9995))
            from[size_t(fromCount++)] = unit;
    }
    const Unit &source = *from[size_t(random.below(fromCount))];
    int toCount = 0;
    for (const Unit *unit : capacitanceUnits) {
        const double number = shifted(c, -unit->exponent);
        if (unit != &source && convertible(number) && (unit != &kpF || number >= 0.9995))
            to[size_t(toCount++)] = unit;
    }
    // Any value reads sensibly in two units at least: there is a target.
    const Unit &target = *to[size_t(random.below(toCount))];
    const QString given = shown(c, source);
    settle(q, &target, c);
    q.result = shown(c, target); // in full: a conversion is exact
    q.text =
        QStringLiteral("Quanto vale %1 em %2 (%3)?").arg(given, u8(target.name), u8(target.symbol));

    const Unit &big = source.exponent >= target.exponent ? source : target;
    const Unit &small = &big == &source ? target : source;
    const QString number = formatNumber(shifted(c, -source.exponent), 6);
    if (big.exponent == small.exponent) {
        q.solution = QStringLiteral("1 %1 = 1 %2, então %3 = %4")
                         .arg(u8(big.symbol), u8(small.symbol), given, q.result);
    } else {
        const QString ratio = formatNumber(shifted(1, big.exponent - small.exponent), 15);
        // Into a smaller unit the number is multiplied; into a larger one the
        // number, not the unit, is divided.
        const QString step = &big == &source
            ? QStringLiteral("%1 × %2 %3").arg(number, ratio, u8(target.symbol))
            : QStringLiteral("(%1 ÷ %2) %3").arg(number, ratio, u8(target.symbol));
        q.solution = QStringLiteral("1 %1 = %2 %3, então %4 = %5 = %6")
                         .arg(u8(big.symbol), ratio, u8(small.symbol), given, step, q.result);
    }
    return q;
}

PracticeQuestion parallelQuestion(PracticeRandom &random)
{
    PracticeQuestion q;
    const Association a = association(random);
    const Unit &unit = askedUnit(Quantity::Capacitance, a.parallel, random);
    settle(q, &unit, a.parallel);
    q.text = QStringLiteral("Os capacitores %1 são associados em paralelo. "
                            "Qual é a capacitância total?")
                 .arg(capacitorList(a.given))
        + askedIn(unit);
    QStringList names, inUnit;
    for (qsizetype i = 0; i < a.farads.size(); ++i) {
        names << QStringLiteral("C%1").arg(i + 1);
        inUnit << shown(a.farads[i], unit);
    }
    q.solution = QStringLiteral("CT = %1 = %2")
                     .arg(names.join(QStringLiteral(" + ")), a.given.join(QStringLiteral(" + ")));
    if (inUnit != a.given)
        q.solution += QStringLiteral(" = ") + inUnit.join(QStringLiteral(" + "));
    q.solution += QStringLiteral(" = ") + q.result;
    return q;
}

PracticeQuestion seriesQuestion(PracticeRandom &random)
{
    PracticeQuestion q;
    const Association a = association(random);
    const Unit &unit = askedUnit(Quantity::Capacitance, a.series, random);
    settle(q, &unit, a.series);
    q.text = QStringLiteral("Os capacitores %1 são associados em série. "
                            "Qual é a capacitância total?")
                 .arg(capacitorList(a.given))
        + askedIn(unit);
    const Unit &work = workingUnit(a);
    const Worked w = worked(q.result, [&](Significant figures, bool brief) {
        // The sum keeps its figures; the total is the result.
        const SeriesSteps s = seriesSteps(a, work, figures, 4, brief);
        const QString result = resultText(s.total, unit);
        return Worked{s.unit == &unit ? s.text : s.text + QStringLiteral(" = ") + result, result};
    });
    q.solution = w.solution;
    q.result = w.result;
    return q;
}

PracticeQuestion seriesChargeQuestion(PracticeRandom &random)
{
    PracticeQuestion q;
    const Association a = association(random);
    const double v = seriesSupply(random, a);
    const double charge = a.series * v;
    const Unit &unit = askedUnit(Quantity::Charge, charge, random);
    settle(q, &unit, charge);
    const QString vText = shown(v, volt);
    q.text = QStringLiteral("Os capacitores %1 são associados em série e submetidos a uma "
                            "tensão de %2. Qual é a carga total?")
                 .arg(capacitorList(a.given), vText)
        + askedIn(unit);
    const Unit &work = workingUnit(a);
    const Worked w = worked(q.result, [&](Significant figures, bool brief) {
        const SeriesSteps s = seriesSteps(a, work, figures, figures, brief);
        const QString result = resultText(s.total * v, unit);
        return Worked{s.text
                          + QStringLiteral("; QT = %1%2 × %3 = %4")
                                .arg(brief ? QString() : QStringLiteral("CT × V = "), s.totalText,
                                     vText, result),
                      result};
    });
    q.solution = w.solution;
    q.result = w.result;
    return q;
}

PracticeQuestion seriesVoltageQuestion(PracticeRandom &random)
{
    PracticeQuestion q;
    const Association a = association(random);
    const double v = seriesSupply(random, a);
    const int which = random.below(int(a.farads.size()));
    const double charge = a.series * v;
    const double answer = charge / a.farads[which];
    const Unit &unit = askedUnit(Quantity::Voltage, answer, random);
    settle(q, &unit, answer);
    const QString vText = shown(v, volt);
    q.text = QStringLiteral("Os capacitores %1 são associados em série e submetidos a uma "
                            "tensão de %2. Qual é a tensão sobre C%3?")
                 .arg(capacitorList(a.given), vText)
                 .arg(which + 1)
        + askedIn(unit);
    const Unit &work = workingUnit(a);
    const Worked w = worked(q.result, [&](Significant figures, bool brief) {
        const SeriesSteps s = seriesSteps(a, work, figures, figures, brief);
        const double total = s.total * v;
        const Unit &chargeUnit = naturalCharge(total);
        const double inUnit = shifted(total, -chargeUnit.exponent);
        const Significant chargeFigures = wholeFigures(inUnit, figures);
        const double charge =
            shifted(Physics::roundedTo(inUnit, chargeFigures), chargeUnit.exponent);
        const QString qText = shown(charge, chargeUnit, chargeFigures);
        const QString result = resultText(charge / a.farads[which], unit);
        const QString name = QString::number(which + 1);
        return Worked{s.text
                          + QStringLiteral("; Q = %1%2 × %3 = %4; V%5 = %6%4 / %7 = %8")
                                .arg(brief ? QString() : QStringLiteral("CT × V = "), s.totalText,
                                     vText, qText, name,
                                     brief ? QString() : QStringLiteral("Q / C%1 = ").arg(name),
                                     s.capacitors[which], result),
                      result};
    });
    q.solution = w.solution;
    q.result = w.result;
    return q;
}

// A plate capacitor as both plate questions give it.
struct Plates {
    int count;
    int width, height; // cm
    Distance distance;
    int area() const { return width * height; }
    QString text() const
    {
        return QStringLiteral("%1 placas de %2 cm × %3 cm, separadas por %4")
            .arg(count)
            .arg(width)
            .arg(height)
            .arg(u8(distance.text));
    }
    // The first steps of both solutions: area and distance in centimetres.
    QString steps() const
    {
        QString s = QStringLiteral("A = %1 × %2 = %3 cm²; ").arg(width).arg(height).arg(area());
        const QString cm = formatNumber(distance.cm, 6) + QStringLiteral(" cm");
        if (cm != u8(distance.text))
            s += QStringLiteral("d = %1 = %2; ").arg(u8(distance.text), cm);
        return s;
    }
    // C in picofarads by the course's formula.
    double picofarads(double k) const
    {
        return Physics::plateCapacitancePf(k, area(), count, distance.cm);
    }
};

Plates plates(PracticeRandom &random)
{
    return {2 + random.below(9), 1 + random.below(20), 1 + random.below(20),
            distances[random.below(int(std::size(distances)))]};
}

// A K range of the dielectric table is offered in steps of 0,5, 1, 2, 5 …,
// the finest that makes at most ten steps: 0,5 for mica (3 … 8), 5 for
// ceramics (80 … 120). In tenths, so that the steps are whole numbers.
int kStep(int low, int high)
{
    for (int step : {5, 10, 20, 50, 100, 200, 500}) {
        if ((high - low) / step <= 10) {
            if ((high - low) % step != 0 || low % step != 0)
                qFatal("Dielectric table: a K range %d … %d (tenths) does not fall in steps of %d",
                       low, high, step);
            return step;
        }
    }
    qFatal("Dielectric table: a K range %d … %d (tenths) is too wide", low, high);
}

// A material of the theory pages' table and the K the question uses.
struct Material {
    QString name; // as a question writes it: "cerâmica"
    bool range;   // a range: the question gives its K
    double k;
};

Material dielectric(PracticeRandom &random)
{
    const auto table = Physics::dielectrics();
    const Physics::Dielectric &d = table[size_t(random.below(int(table.size())))];
    const int low = int(std::lround(d.kMin * 10));
    const int high = int(std::lround(d.kMax * 10));
    int tenths = low;
    if (!d.fixed()) {
        const int step = kStep(low, high);
        tenths = low + step * random.below((high - low) / step + 1);
    }
    return {QString::fromUtf8(d.name).toLower(), !d.fixed(), tenths / 10.0};
}

// "0,0885": the constant as the formula writes it.
QString plateConstantText()
{
    return formatNumber(Physics::plateConstant, 6);
}

PracticeQuestion plateCapacitanceQuestion(PracticeRandom &random)
{
    PracticeQuestion q;
    const Plates p = plates(random);
    const Material material = dielectric(random);
    const QString kText = formatNumber(material.k, 6);
    const double picofarads = p.picofarads(material.k);
    const double farads = picofarads * Physics::picofarad;
    const Unit &unit = askedUnit(Quantity::Capacitance, farads, random);
    settle(q, &unit, farads);
    // A material of one value is looked up in the table; a range needs its K.
    const QString dielectricText =
        material.range ? QStringLiteral("%1 (K = %2)").arg(material.name, kText) : material.name;
    q.text = QStringLiteral("Um capacitor tem %1, com dielétrico de %2. "
                            "Qual é a sua capacitância?")
                 .arg(p.text(), dielectricText)
        + askedIn(unit);
    // The formula gives picofarads, written in full; another unit follows.
    const QString inPicofarads = &unit == &pF ? q.result : shown(farads, pF, 12);
    q.solution = p.steps()
        + QStringLiteral("K = %1; C = %2 × A × K × (N − 1) / d = %2 × %3 × %1 × %4 / %5 = %6")
              .arg(kText, plateConstantText())
              .arg(p.area())
              .arg(p.count - 1)
              .arg(formatNumber(p.distance.cm, 6), inPicofarads);
    if (&unit != &pF)
        q.solution += QStringLiteral(" = ") + q.result;
    return q;
}

PracticeQuestion plateConstantQuestion(PracticeRandom &random)
{
    PracticeQuestion q;
    const Plates p = plates(random);
    const double k = dielectric(random).k;
    // The capacitance as a meter would read it, three digits; K comes from
    // that reading.
    const double exact = p.picofarads(k) * Physics::picofarad;
    const Unit &given = naturalCapacitance(exact);
    const double reading =
        shifted(Physics::roundedTo(shifted(exact, -given.exponent), 3), given.exponent);
    const double picofarads = shifted(reading, 12);
    settle(q, nullptr,
           picofarads * p.distance.cm / (Physics::plateConstant * p.area() * (p.count - 1)));
    const QString cText = shown(reading, given);
    q.text = QStringLiteral("Um capacitor de %1, tem capacitância de %2. "
                            "Qual é a constante dielétrica (K) do seu dielétrico?")
                 .arg(p.text(), cText)
        + QStringLiteral(" (resposta sem unidade)");
    const QString c = formatNumber(picofarads, 6);
    if (&given != &pF)
        q.solution = QStringLiteral("C = %1 = %2 pF; ").arg(cText, c);
    q.solution += p.steps()
        + QStringLiteral("K = C × d / (%1 × A × (N − 1)) = %2 × %3 / (%1 × %4 × %5) = %6")
              .arg(plateConstantText(), c, formatNumber(p.distance.cm, 6))
              .arg(p.area())
              .arg(p.count - 1)
              .arg(q.result);
    return q;
}

const Unit *unitNamed(const QString &symbol)
{
    for (const Unit *unit : allUnits)
        if (symbol == QLatin1String(unit->symbol))
            return unit;
    return nullptr;
}

} // namespace

PracticeQuestion practiceQuestion(int series, int index)
{
    series = std::clamp(series, firstSeries, lastSeries);
    index = std::max(index, 0);
    // Every ten questions of a série hold each kind once, in an order of
    // their own.
    const std::uint64_t seriesBits = std::uint64_t(series) << 32;
    PracticeRandom order(~(seriesBits | std::uint32_t(index / practiceKindCount)));
    std::array<int, practiceKindCount> kinds{};
    for (int i = 0; i < practiceKindCount; ++i)
        kinds[size_t(i)] = i;
    for (int i = practiceKindCount - 1; i > 0; --i)
        std::swap(kinds[size_t(i)], kinds[size_t(order.below(i + 1))]);
    const auto kind = PracticeKind(kinds[size_t(index % practiceKindCount)]);

    PracticeRandom random(seriesBits | std::uint32_t(index));
    PracticeQuestion q;
    switch (kind) {
    case PracticeKind::Charge: q = chargeQuestion(random); break;
    case PracticeKind::Capacitance: q = capacitanceQuestion(random); break;
    case PracticeKind::Voltage: q = voltageQuestion(random); break;
    case PracticeKind::Conversion: q = conversionQuestion(random); break;
    case PracticeKind::Parallel: q = parallelQuestion(random); break;
    case PracticeKind::Series: q = seriesQuestion(random); break;
    case PracticeKind::SeriesCharge: q = seriesChargeQuestion(random); break;
    case PracticeKind::SeriesVoltage: q = seriesVoltageQuestion(random); break;
    case PracticeKind::PlateCapacitance: q = plateCapacitanceQuestion(random); break;
    case PracticeKind::PlateConstant: q = plateConstantQuestion(random); break;
    }
    q.kind = kind;
    return q;
}

ValueVerdict judgePractice(const PracticeQuestion &question, QStringView typed)
{
    Asked asked;
    asked.quantity = question.quantity;
    asked.value = question.answer;
    asked.unit = question.unit;
    if (const Unit *unit = unitNamed(question.unit))
        asked.unitName = u8(unit->name);
    // A conversion asks for a unit: the value copied back in its own unit,
    // or in any other, is not the answer.
    asked.unitRequired = question.kind == PracticeKind::Conversion;
    return judgeValue(typed, asked);
}

void PracticeRun::start(int series)
{
    m_series = std::clamp(series, firstSeries, lastSeries);
    m_index = -1;
    m_rightFirst = 0;
    m_answered = 0;
    next();
}

void PracticeRun::next()
{
    ++m_index;
    m_question = practiceQuestion(m_series, m_index);
    m_triesUsed = 0;
    m_done = false;
}

PracticeRun::Feedback PracticeRun::answer(QStringView typed)
{
    if (m_done)
        return {Step::Ignored, QString()};
    const ValueVerdict verdict = judgePractice(m_question, typed);
    if (!countsAsTry(verdict.outcome))
        return {Step::Hint, verdict.hint};
    ++m_triesUsed;
    const QString wrong = QStringLiteral("ERRADO... ");
    if (verdict.outcome == Outcome::Right) {
        m_done = true;
        ++m_answered;
        m_rightFirst += m_triesUsed == 1;
        return {Step::Right, QStringLiteral("CORRETO!!!")};
    }
    if (m_triesUsed < tries) {
        return {
            Step::TryAgain,
            wrong + (verdict.hint.isEmpty() ? QStringLiteral("Tente mais uma vez") : verdict.hint)};
    }
    m_done = true;
    ++m_answered;
    return {Step::Wrong, wrong + QStringLiteral("A resposta correta é ") + m_question.result};
}

PracticeRun::Feedback PracticeRun::reveal()
{
    if (m_done)
        return {Step::Ignored, QString()};
    // Seeing the solution first ends the question as not right.
    m_done = true;
    ++m_answered;
    return {Step::Revealed, QStringLiteral("A resposta correta é ") + m_question.result};
}

} // namespace Capacitores::Exercise
