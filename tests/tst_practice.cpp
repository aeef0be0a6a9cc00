// Practice questions and their judge: every way of writing a result is read
// by its value and unit; every generated question's answer follows from the
// numbers in its own text; a série is the same sequence every time.
#include "exercise/practice.h"
#include "physics/format.h"
#include "physics/plates.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QtTest>

#include <cmath>

using namespace Capacitores::Exercise;
using Capacitores::Physics::formatNumber;

namespace {

// A number as the questions write it: "4.700", "0,015".
double number(QString text)
{
    // Points only group thousands here, so they go first and the comma then becomes the decimal
    // point: "4.700" is read as 4700 and "0,015" as 0.015. Swapping the two steps would delete the
    // decimal point just made. The parameter is a copy, so the caller's string is untouched.
    text.remove(u'.').replace(u',', u'.');
    bool ok = false;
    const double value = QLocale::c().toDouble(text, &ok);
    // Text that is no number becomes NaN, which makes every later "<=" or ">" on it false, so a
    // misread question fails its test instead of passing as zero.
    return ok ? value : std::nan("");
}

// Gives the factor that turns a number written in this unit into farads, coulombs or volts. An
// unknown prefix gives NaN, which spoils whatever is worked out with it.
double prefix(const QString &unit)
{
    // kpF comes before the switch because its first letter is not one of the prefixes there. It
    // has the same scale as nF, so 100 kpF and 100 nF are equal.
    if (unit.startsWith(u"kp"))
        return 1e-9;
    // A unit of one letter, such as F, C or V, has no prefix. Without this test its only letter
    // would be taken for a prefix and give NaN.
    if (unit.size() < 2)
        return 1;
    switch (unit[0].unicode()) {
    case u'p': return 1e-12;
    case u'n': return 1e-9;
    case u'u': return 1e-6;
    case u'm': return 1e-3;
    }
    return std::nan("");
}

// What a question says, read back from its text alone.
struct Given {
    // Amounts are kept in base units and in the order of the text, so farads[0] is C1 in a
    // question about an association.
    QList<double> farads, coulombs, volts;
    // The unit as spelled in the question. It stays empty when the question asks for a result
    // without a unit.
    QString asked;
};

Given readQuestion(const QString &text)
{
    Given g;
    // A blank and a known unit must follow the number, so the 1 of "C1 = 2,7 nF" and the sides of
    // a plate in cm are passed over. The word boundary keeps a unit from being cut out of a longer
    // word.
    static const QRegularExpression amount(
        QStringLiteral(R"((\d[\d.]*(?:,\d+)?) (kpF|pF|nF|uF|mF|F|pC|nC|uC|mC|C|mV|V)\b)"));
    for (const auto &m : amount.globalMatch(text)) {
        const double value = number(m.captured(1)) * prefix(m.captured(2));
        // The last letter names the quantity whatever the prefix: pF, kpF and F all end in F.
        switch (m.captured(2).back().unicode()) {
        case u'F': g.farads << value; break;
        case u'C': g.coulombs << value; break;
        case u'V': g.volts << value; break;
        }
    }
    // "(resposta em uC)", or a conversion's "em microfarads (uF)?"
    static const QRegularExpression asked(
        QStringLiteral(R"((?:\(resposta em (\w+)\)|\((\w+)\)\?)$)"));
    const auto m = asked.match(text);
    // The two forms of question fill different groups and only one can match, so the empty group
    // is skipped.
    g.asked = m.captured(1).isEmpty() ? m.captured(2) : m.captured(1);
    return g;
}

double seriesTotal(const QList<double> &farads)
{
    // Adds the reciprocals and inverts the sum: 8,2 nF and 3,9 nF give 1 / (0,12195 + 0,25641),
    // about 2,643 nF. An empty list ends in infinity, which the isfinite check of
    // answersFollowFromText turns down.
    double reciprocal = 0;
    for (double c : farads)
        reciprocal += 1 / c;
    return 1 / reciprocal;
}

// C in pF = 0,0885 × A × K × (N − 1) / d, with the dielectric table of the
// theory pages for the materials of one value.
struct PlateData {
    // The number of plates, not of gaps. The formula uses count − 1, so 5 plates count four times.
    int count = 0;
    // The area of one plate in cm², the distance between plates in cm, and K. A k of 0 means that
    // the text names no dielectric, as in the questions that ask for K itself.
    double area = 0, cm = 0, k = 0;
};

PlateData readPlates(const QString &text)
{
    PlateData p;
    static const QRegularExpression plates(
        QStringLiteral(R"((\d+) placas de (\d+) cm × (\d+) cm, separadas por ([\d,]+) (mm|cm))"));
    const auto m = plates.match(text);
    // The zeros returned here lead recompute to 0 / 0, which is NaN, so a question with unreadable
    // plates cannot pass.
    if (!m.hasMatch())
        return p;
    p.count = m.captured(1).toInt();
    p.area = m.captured(2).toDouble() * m.captured(3).toDouble();
    // The formula takes the distance in cm, so 2 mm becomes 0,2. The sides are given in cm
    // already.
    p.cm = number(m.captured(4)) * (m.captured(5) == u"mm" ? 0.1 : 1.0);
    // The name stops before " (K = …)" or before the full stop that closes the phrase. The K group
    // is optional because some materials are named without a value.
    static const QRegularExpression dielectric(
        QStringLiteral(R"(dielétrico de ([^.(]+?)(?: \(K = ([\d,]+)\))?\.)"));
    const auto d = dielectric.match(text);
    if (d.hasMatch()) {
        const QHash<QString, double> table = {{QStringLiteral("ar"), 1},
                                              {QStringLiteral("fibra de vidro"), 5.5},
                                              {QStringLiteral("vidro"), 8}};
        // A K written in the question wins. Without one, the material must be in this small table.
        // A name missing from it gives NaN and not 0, so the test shows that the question left out
        // its K.
        p.k = d.captured(2).isEmpty() ? table.value(d.captured(1), std::nan(""))
                                      : number(d.captured(2));
    }
    return p;
}

// Works the answer out again from the wording alone. It takes only the text and the kind from the
// question and never looks at its answer, result or solution, so it is an independent check on
// them. The result is in base units, or a plain number for K.
double recompute(const PracticeQuestion &q)
{
    const Given g = readQuestion(q.text);
    // Requires exactly one amount of a quantity. None or several give NaN, so a question that
    // gains a second voltage fails instead of being worked out with the first.
    const auto one = [](const QList<double> &list) {
        return list.size() == 1 ? list.front() : std::nan("");
    };
    switch (q.kind) {
    case PracticeKind::Charge: return one(g.farads) * one(g.volts);
    case PracticeKind::Capacitance: return one(g.coulombs) / one(g.volts);
    case PracticeKind::Voltage: return one(g.coulombs) / one(g.farads);
    case PracticeKind::Conversion: return one(g.farads);
    case PracticeKind::Parallel: {
        double sum = 0;
        for (double c : g.farads)
            sum += c;
        return sum;
    }
    case PracticeKind::Series: return seriesTotal(g.farads);
    case PracticeKind::SeriesCharge: return seriesTotal(g.farads) * one(g.volts);
    case PracticeKind::SeriesVoltage: {
        static const QRegularExpression which(QStringLiteral(R"(tensão sobre C(\d)\?)"));
        // The text counts capacitors from 1 and the list from 0. When nothing matches, toInt gives
        // 0 and j becomes −1, which the range check below catches.
        const int j = which.match(q.text).captured(1).toInt() - 1;
        if (j < 0 || j >= g.farads.size())
            return std::nan("");
        // Capacitors in series carry the same charge CT × V, so each has that charge over its own
        // capacitance. With 8,2 nF and 3,9 nF on 100 V, C1 gets 264,3 nC / 8,2 nF, about 32,23 V.
        return seriesTotal(g.farads) * one(g.volts) / g.farads[j];
    }
    case PracticeKind::PlateCapacitance: {
        const PlateData p = readPlates(q.text);
        // The formula gives pF, hence the last factor. Five plates of 12 cm × 2 cm, 0,2 cm apart,
        // with K = 120 give 0,0885 × 24 × 120 × 4 / 0,2 = 5.097,6 pF.
        return 0.0885 * p.area * p.k * (p.count - 1) / p.cm * 1e-12;
    }
    case PracticeKind::PlateConstant: {
        const PlateData p = readPlates(q.text);
        // The same formula solved for K, with the capacitance taken back to pF first. For 219 pF
        // on 7 plates of 15 cm², 0,2 cm apart: 219 × 0,2 / (0,0885 × 15 × 6), about 5,499.
        return one(g.farads) * 1e12 * p.cm / (0.0885 * p.area * (p.count - 1));
    }
    }
    // Reached only by a kind without a case above. NaN makes the caller fail until the new kind
    // gets its own calculation.
    return std::nan("");
}

// A calculation of a solution, worked out on its own: numbers as the course
// writes them, units as their scale, × / ÷ + and brackets. Anything else
// (CT, A, K) makes it a formula, not a calculation.
struct Calculation {
    // False whenever the text could not be read to its end. The other fields then hold their
    // defaults and say nothing about the text.
    bool numeric = false;
    double value = 0;     // in F, C, V, metres …, or a plain number
    bool unit = false;    // a unit is written in it
    bool single = false;  // one number, with its unit or without
    double written = 0;   // that number as written, before its unit
    double halfDigit = 0; // half a unit of its last figure, as written
    double scale = 1;     // of its unit
};

// A small recursive descent reader: sum calls product, product calls factor, and factor goes back
// to sum inside brackets, which gives × and ÷ precedence over +. The three share the position m_at
// and the counters, and a failure is only noted in m_failed, to be looked at by read() once at the
// end. The position is never rewound, so each reader serves for one call of read().
class CalculationReader
{
public:
    // Only a view of the text is kept, so the string behind it must outlive the reader.
    explicit CalculationReader(QStringView text)
        : m_text(text)
    {
    }

    Calculation read()
    {
        Calculation c;
        const double value = sum();
        blanks();
        // Text left over means that something in it was not understood, so the whole is no
        // calculation. A failure leaves a meaningless value behind, which is dropped here.
        if (m_failed || m_at != m_text.size())
            return c;
        c.numeric = true;
        c.value = value;
        c.unit = m_units > 0;
        // Brackets count as an operator, so a number inside them is not single. Only a bare
        // number, with or without its unit, is held to its last figure by unfollowedStep.
        c.single = m_numbers == 1 && m_operators == 0;
        // These three describe the last number read, so they are of use only when single is true.
        c.written = m_written;
        c.halfDigit = m_halfDigit;
        c.scale = m_scale;
        return c;
    }

private:
    void blanks()
    {
        while (m_at < m_text.size() && m_text[m_at] == u' ')
            ++m_at;
    }
    bool take(char16_t c)
    {
        // Blanks are skipped here, so "1/8,2" and "1 / 8,2" read alike.
        blanks();
        if (m_at < m_text.size() && m_text[m_at] == c) {
            ++m_at;
            return true;
        }
        return false;
    }
    double sum()
    {
        // There is no minus: a "-" stays unread and makes the text no calculation.
        double v = product();
        while (take(u'+')) {
            ++m_operators;
            v += product();
        }
        return v;
    }
    double product()
    {
        // Works from left to right, so "a / b × c" is (a / b) × c, and the reciprocals in "1/8,2 +
        // 1/3,9" are complete before they are added.
        double v = factor();
        for (;;) {
            if (take(u'×')) {
                ++m_operators;
                v *= factor();
            } else if (take(u'/') || take(u'÷')) {
                ++m_operators;
                v /= factor();
            } else {
                return v;
            }
        }
    }
    // Reads a bracket or a number, then a unit if one follows. Because the unit comes after both,
    // "(4.700 ÷ 1.000) nF" is scaled as a whole to 4,7e-9.
    double factor()
    {
        double v = 0;
        if (take(u'(')) {
            ++m_operators;
            v = sum();
            if (!take(u')'))
                m_failed = true;
        } else {
            blanks();
            // Takes figures, points and commas in one go and leaves their meaning to number().
            const qsizetype start = m_at;
            while (m_at < m_text.size()
                   && (m_text[m_at].isDigit() || m_text[m_at] == u'.' || m_text[m_at] == u','))
                ++m_at;
            // No figure here means a letter or sign, such as the C of "CT" or the end of the text.
            // This is what tells a formula from a calculation.
            if (m_at == start) {
                m_failed = true;
                return 0;
            }
            const QString digits = m_text.sliced(start, m_at - start).toString();
            v = number(digits);
            const qsizetype comma = digits.indexOf(u',');
            m_written = v;
            // Half of the last decimal place: "32,23" has two figures after its comma and gives
            // 0,005. Without a comma it is 0,5, so the zeros that end "1.022.000" count as real
            // figures and not as rounding.
            m_halfDigit = 0.5 * std::pow(10.0, comma < 0 ? 0 : -(digits.size() - comma - 1));
            // Set back for each number, so that a number without a unit does not keep the scale of
            // the one before it.
            m_scale = 1;
            ++m_numbers;
        }
        // A unit right after a number or a bracket.
        static const QList<std::pair<QString, double>> units = {
            {QStringLiteral("kpF"), 1e-9}, {QStringLiteral("pF"), 1e-12},
            {QStringLiteral("nF"), 1e-9},  {QStringLiteral("uF"), 1e-6},
            {QStringLiteral("mF"), 1e-3},  {QStringLiteral("pC"), 1e-12},
            {QStringLiteral("nC"), 1e-9},  {QStringLiteral("uC"), 1e-6},
            {QStringLiteral("mC"), 1e-3},  {QStringLiteral("mV"), 1e-3},
            {QStringLiteral("cm²"), 1e-4}, {QStringLiteral("cm"), 1e-2},
            {QStringLiteral("mm"), 1e-3},  {QStringLiteral("F"), 1},
            {QStringLiteral("C"), 1},      {QStringLiteral("V"), 1}};
        blanks();
        // The unit must be followed by a blank, a closing bracket or the end of the text. So "cm"
        // is not taken out of "cm²", nor the "C" out of "CT", and the order of the list does not
        // matter.
        for (const auto &[name, scale] : units) {
            const qsizetype end = m_at + name.size();
            if (m_text.sliced(m_at).startsWith(name)
                && (end == m_text.size() || m_text[end] == u' ' || m_text[end] == u')')) {
                m_at = end;
                m_scale = scale;
                ++m_units;
                // Values in base units can be combined whatever their prefixes: 2,643 nF × 100 V
                // becomes 2,643e-9 × 100, ready to compare with a result in nC.
                return v * scale;
            }
        }
        return v;
    }

    QStringView m_text;
    // Index of the next character to read. It only moves forward.
    qsizetype m_at = 0;
    bool m_failed = false;
    // Counted over the whole text. They tell read() whether it was one number and whether a unit
    // was written anywhere in it.
    int m_numbers = 0, m_operators = 0, m_units = 0;
    double m_written = 0, m_halfDigit = 0, m_scale = 1;
};

// Every number of a solution follows from those written before it, to its
// own figures: for each "a = b" where both are calculations, b is a worked
// out to b's last figure (a restatement, "2,7 nF + 330 pF = 2.700 pF + 330
// pF", exactly). Returns what does not follow, empty when all does, and
// counts the steps checked.
QString unfollowedStep(const QString &solution, int &checked)
{
    // Starts again on each call, so the caller gets the count for this solution alone.
    checked = 0;
    // The solution is cut into ever smaller pieces: steps at "; ", then at ", então ", then a
    // label such as "Em nF: " is dropped, then at ", ". A decimal comma has no blank after it and
    // so survives. "Em nF: C2 = 3.900 pF = 3,9 nF" leaves the sides "C2", "3.900 pF" and "3,9 nF".
    for (const QString &step : solution.split(QStringLiteral("; "))) {
        for (QString part : step.split(QStringLiteral(", então "))) {
            part = part.section(QStringLiteral(": "), -1);
            for (const QString &piece : part.split(QStringLiteral(", "))) {
                const QStringList sides = piece.split(QStringLiteral(" = "));
                // Each side is compared with its neighbour only, so a chain "a = b = c" gives two
                // steps. A piece without " = " has one side and gives none.
                for (qsizetype i = 1; i < sides.size(); ++i) {
                    const Calculation l = CalculationReader(sides[i - 1]).read();
                    const Calculation r = CalculationReader(sides[i]).read();
                    // A side with symbols, such as "CT × V", has no value to compare. The pair is
                    // passed over and not counted in checked.
                    if (!l.numeric || !r.numeric)
                        continue;
                    ++checked;
                    bool follows = false;
                    // The right side is itself a calculation, so there is no rounding to allow
                    // for. The small margin covers floating point only.
                    if (!r.single) {
                        follows = l.unit == r.unit
                            && std::fabs(l.value - r.value) <= 1e-9 * std::fabs(r.value);
                    } else if (l.unit == r.unit) {
                        // Both have a unit, or neither has, and b may be off by half its last
                        // figure. 196 nF × 5 V is 980 nC, so "980,2 nC", good to 0,05, does not
                        // follow. The other two terms are a margin for floating point, so that a
                        // value exactly on the half still passes.
                        follows = std::fabs(l.value - r.value)
                            <= r.halfDigit * r.scale * (1 + 1e-9) + 1e-12 * std::fabs(r.value);
                    } else if (!l.unit) {
                        // A formula in the course's units: "… / 0,2 = 5.097,6 pF".
                        follows = std::fabs(l.value - r.written)
                            <= r.halfDigit * (1 + 1e-9) + 1e-12 * std::fabs(r.written);
                    }
                    // A unit on the left that is gone on the right fits none of the cases above
                    // and is reported too. Only the first step that fails is returned.
                    if (!follows)
                        return sides[i - 1] + QStringLiteral(" = ") + sides[i];
                }
            }
        }
    }
    return {};
}

// The rating such a capacitor is commonly made for.
double rating(double farads)
{
    // Limits are lowered by a hair, so that 1 uF which floating point left just under 1e-6 still
    // counts as 1 uF and gets 450 V, not the 630 V of smaller parts.
    const double below = 1 - 1e-9;
    if (farads < 1e-6 * below)
        return 630;
    if (farads < 100e-6 * below)
        return 450;
    if (farads < 1000e-6 * below)
        return 100;
    return 63;
}

// "123.456,78" has six figures before its comma and none of three zeros after.
bool convertsByHand(const QString &written)
{
    // Group points do not count as figures, so "123.456" has six and passes. A number without a
    // comma has an empty fraction and passes the second condition.
    const QString integer = written.section(u',', 0, 0).remove(u'.');
    const QString fraction = written.section(u',', 1);
    return integer.size() <= 6 && !fraction.startsWith(QStringLiteral("000"));
}

// The capacitors of an association as the question lists them: "C2 = 3.900 pF".
QList<std::pair<QString, QString>> capacitorsGiven(const QString &text)
{
    // Gives the number of each capacitor and its value as written, in the order of the text. The
    // value stays a string because the solution is searched for these exact characters.
    static const QRegularExpression given(
        QStringLiteral(R"(C(\d) = ([\d.]+(?:,\d+)? (?:kpF|pF|nF|uF|mF|F)))"));
    QList<std::pair<QString, QString>> list;
    for (const auto &m : given.globalMatch(text))
        list.append({m.captured(1), m.captured(2)});
    return list;
}

// Séries 1 … 300, twenty questions each.
template<class Check>
void everyQuestion(Check check)
{
    // A QVERIFY2 that fails inside a check leaves only that check, not this loop, so the loop asks
    // QtTest itself whether to go on. It asks once for each série, so the questions left in the
    // failing one are still run. In all there are 6.000 questions.
    for (int series = 1; series <= 300 && !QTest::currentTestFailed(); ++series)
        for (int i = 0; i < 20; ++i)
            check(practiceQuestion(series, i),
                  QStringLiteral("série %1, question %2: ").arg(series).arg(i + 1));
}

} // namespace

// QtTest runs each private slot as a test, and for a slot with a namesake ending in _data it runs
// that one first, to fill the rows read with QFETCH. The class has no fields, so no test hands
// anything on to another.
class TestPractice : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void answerForms_data();
    void answerForms();
    void hostileInput_data();
    void hostileInput();
    void answersFollowFromText_data();
    void answersFollowFromText();
    void solutionsFollowStepByStep_data();
    void solutionsFollowStepByStep();
    void realisticVoltages();
    void sensibleConversions();
    void dielectricsOfTheTable();
    void wording();
    void judgedAsTheQuestionAsks_data();
    void judgedAsTheQuestionAsks();
    void conversionsAskForTheirUnit();
    void firstQuestionsOfSeries1();
    void seriesAreFixed();
    void runs_data();
    void runs();
};

void TestPractice::answerForms_data()
{
    // What a student types, how the question asks, and the outcome and hint that must come back.
    // The order of the columns must match the order of the values streamed by row and inUnit
    // below.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("asked");
    QTest::addColumn<double>("expected");
    QTest::addColumn<QString>("unit");  // the unit the question asks in; empty: any
    QTest::addColumn<bool>("required"); // a conversion: only that unit
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<QString>("hint");

    // Kept as int so that the row names can show them with %d. answerForms turns them back into a
    // Quantity.
    const int charge = int(Quantity::Charge);
    const int capacitance = int(Quantity::Capacitance);
    const int voltage = int(Quantity::Voltage);
    const int plain = int(Quantity::Number);
    // A question that takes any prefix.
    const auto row = [](const char *typed, int asked, double expected, Outcome outcome,
                        const char *hint = "") {
        // The unit stays empty, which makes answerForms put the same answer through both forms of
        // judgeValue.
        QTest::addRow("%s (%d)", typed, asked)
            << QString::fromUtf8(typed) << asked << expected << QString() << false << outcome
            << QString::fromUtf8(hint);
    };
    // A question that asks in a unit, and a conversion, which asks for it.
    const auto inUnit = [](const char *typed, int asked, double expected, const char *unit,
                           bool required, Outcome outcome, const char *hint = "") {
        // The name of the row holds the unit and "only", because the same typed text appears with
        // different questions and expects different outcomes.
        QTest::addRow("%s, asked in %s%s", typed, unit, required ? " only" : "")
            << QString::fromUtf8(typed) << asked << expected << QString::fromUtf8(unit) << required
            << outcome << QString::fromUtf8(hint);
    };
    // 540,5 uC in every prefix and spelling.
    for (const char *typed :
         {"540,5 uC",      "0,5405 mC",  "540500 nC", "540 500 nC", "0,0005405 C",  "540,5uC",
          "540,5 uc",      "540,5 UC",   "540,5 µC",  "540,5 μC",   "  540,5 uC  ", "540,5\tuC",
          "540,5\u00A0uC", "5,405e-4 C", "5,405E-4C", "+540,5 uC",  "540500000 pC", "541 uC",
          "545,9 uC",      "535,2 uC",   "540,5 u C"})
        row(typed, charge, 540.5e-6, Outcome::Right);
    // A comma after the point leaves one reading: the point must group thousands.
    row("1.540,5 uC", charge, 1540.5e-6, Outcome::Right);
    // Together with the right answers above, these pin the tolerance: 545,9 uC passes and 546 uC
    // does not, 535,2 uC passes and 535 uC does not. That fits a limit of 1 %, from 535,095 to
    // 545,905 uC.
    for (const char *typed : {"546 uC", "535 uC", "540,5 nC", "540,5 mC", "-540,5 uC", "5405 uC",
                              "540,5 C", "540,5 coulombs"})
        row(typed, charge, 540.5e-6, Outcome::Wrong);
    // 100 nF: the course's kpF in any case, picofarads with or without groups.
    for (const char *typed :
         {"100 kpF", "100KpF", "100 Kpf", "100KPF", "100 000 pF", "100000pf", "0,1 uF", "0,1UF",
          "100 nF", "100nf", "1e-7 F", "0,0001 mF", "100 NF"})
        row(typed, capacitance, 100e-9, Outcome::Right);
    // "1.000 kpF" has a point with two readings, but neither 1.000 nor 1 kpF is the 100 kpF
    // expected. It is plainly wrong and earns no hint about the point.
    for (const char *typed : {"100 pF", "100 uF", "100 F", "1.000 kpF"})
        row(typed, capacitance, 100e-9, Outcome::Wrong);
    // Points between thousands: unambiguous with two or with a comma.
    for (const char *typed : {"1000 v", "1 kV", "1 KV", "1.000.000 mV", "1.000,0 V", "1 000 V"})
        row(typed, voltage, 1000, Outcome::Right);
    row("0,125 V", voltage, 0.125, Outcome::Right);
    row("125 mV", voltage, 0.125, Outcome::Right);
    // A dielectric constant has no unit.
    row("94,16", plain, 94.16, Outcome::Right);
    // A coarser rounding passes while it stays within tolerance: 94 is about 0,2 % below 94,16,
    // while 90 is more than 4 % below.
    row("94", plain, 94.16, Outcome::Right);
    row("90", plain, 94.16, Outcome::Wrong);

    // One point before three digits: 5.969 thousand, or 5,969 typed with a
    // point. Where the two readings disagree, a hint and no try.
    const char *pointOrComma = "Use vírgula nas casas decimais e ponto só para milhares";
    for (const char *typed : {"5.969 mC", "5.969 uC", "5.969e-3 C", "5.969 x 10^-3 C", "5.969mC",
                              "Q = 5.969 mC", "5.969 milicoulombs"})
        inUnit(typed, charge, 5.969e-3, "mC", false, Outcome::AmbiguousPoint, pointOrComma);
    // Read as 7.123 or as 7,123 mC, this is not 5,969 mC. A hint would only give away a free try.
    inUnit("7.123 mC", charge, 5.969e-3, "mC", false, Outcome::Wrong);
    // The figures are right but the unit is not: neither 5.969 C nor 5,969 C is 5,969 mC.
    inUnit("5.969 C", charge, 5.969e-3, "mC", false, Outcome::Wrong);
    // A blank can only group thousands, so 5 969 uC has one reading, and it equals 5,969 mC.
    inUnit("5 969 uC", charge, 5.969e-3, "mC", false, Outcome::Right);
    // Here the thousands reading is the right one, 540.500 nC = 540,5 uC, and still the hint is
    // given, because the question names no unit that would settle it.
    row("540.500 nC", charge, 540.5e-6, Outcome::AmbiguousPoint, pointOrComma);
    row("100.000 pF", capacitance, 100e-9, Outcome::AmbiguousPoint, pointOrComma);
    row("1.000 V", voltage, 1000, Outcome::AmbiguousPoint, pointOrComma);
    row("1.000 v", voltage, 1, Outcome::AmbiguousPoint, pointOrComma);
    // No group of thousands starts with a zero, so "0.125" can only be a decimal typed with a
    // point. The hint can then show the corrected number.
    row("0.125 V", voltage, 0.125, Outcome::DecimalPoint, "Use vírgula nas casas decimais: 0,125");
    // Where the result asked is itself thousands in the unit typed, the
    // point is the course's own: the answer as the course writes it.
    for (const char *typed : {"1.000V", "1.000 V", "1.000 v"})
        inUnit(typed, voltage, 1000, "V", false, Outcome::Right);
    inUnit("4.700 pF", capacitance, 4.7e-9, "pF", true, Outcome::Right);
    // Both 4.800 pF and 4,8 pF miss 4.700 pF by more than the tolerance, so the course's own way
    // of writing does not help.
    inUnit("4.800 pF", capacitance, 4.7e-9, "pF", true, Outcome::Wrong);
    // The reading 4,7 nF is the right value, in a unit that was not asked. The doubt about the
    // point is raised first, before the unit.
    inUnit("4.700 nF", capacitance, 4.7e-9, "pF", true, Outcome::AmbiguousPoint, pointOrComma);

    // A conversion asks for a unit: the right value in another is a hint.
    const char *inMicrofarads = "Escreva o resultado em microfarads (uF)";
    for (const char *typed : {"82.000 uF", "82000 uF", "82 000 uF", "82000 UF", "82000 µF",
                              "82000 microfarads", "8,2e4 uF", "8,2 x 10^4 uF"})
        inUnit(typed, capacitance, 0.082, "uF", true, Outcome::Right);
    // All four equal 82.000 uF. Since only the unit is amiss, the answer is not counted as Wrong.
    for (const char *typed : {"0,082 F", "82 mF", "82000000 nF", "0,082 farad"})
        inUnit(typed, capacitance, 0.082, "uF", true, Outcome::OtherUnit, inMicrofarads);
    for (const char *typed : {"82 uF", "0,082 uF", "82 F", "82 nF"})
        inUnit(typed, capacitance, 0.082, "uF", true, Outcome::Wrong);
    // Another quantity goes before any remark about the prefix, even when the figures and the
    // scale agree.
    inUnit("0,082 C", capacitance, 0.082, "uF", true, Outcome::WrongQuantity,
           "Pede-se uma capacitância, em farads (F)");
    inUnit("560 uF", capacitance, 560e-6, "kpF", true, Outcome::OtherUnit,
           "Escreva o resultado em milhares de picofarads (kpF)");
    // nF and kpF have the same scale, yet a conversion to kpF wants that spelling, so the two must
    // be told apart by name and not by factor.
    inUnit("560000 nF", capacitance, 560e-6, "kpF", true, Outcome::OtherUnit,
           "Escreva o resultado em milhares de picofarads (kpF)");
    inUnit("560.000 KPF", capacitance, 560e-6, "kpF", true, Outcome::Right);
    // Elsewhere any prefix is welcome.
    inUnit("0,082 F", capacitance, 0.082, "uF", false, Outcome::Right);

    // The constant K is a plain number: hints that ask for no unit.
    const char *numberOnly = "Pede-se um número, sem unidade";
    // The letter K is accepted after the number or as a symbol before it, since that is how the
    // constant is called in the question.
    for (const char *typed : {"5,5", "5,5 K", "K = 5,5", "K=5,5", "K: 5,5", "5,5.", "R: 5,5"})
        row(typed, plain, 5.5, Outcome::Right);
    // A unit or a lone prefix brings the hint whether the number is right ("5,5 F") or not ("8
    // F"), so the hint says nothing about the number.
    for (const char *typed :
         {"7,003 F", "5,5 F", "5,5 pF", "5,5 u", "5,5 k", "5,5 MF", "8 F", "5,5 volts"})
        row(typed, plain, 5.5, Outcome::OtherUnit, numberOnly);
    row("", plain, 5.5, Outcome::Empty, "Digite a resposta: um número, sem unidade");
    row("cinco", plain, 5.5, Outcome::NotAnAnswer, "Escreva só o número, por exemplo 5,5");
    row("5.5", plain, 5.5, Outcome::DecimalPoint, "Use vírgula nas casas decimais: 5,5");

    // School notation, the quantity's symbol before the answer, units by
    // their names, a full stop at the end.
    for (const char *typed : {"5,969 x 10^-3 C",    "5,969x10^-3C",        "5,969 × 10⁻³ C",
                              "5,969.10^-3 C",      "5,969*10^-3 C",       "5,969 X 10^-3 C",
                              "5,969 · 10^-3 C",    "5,969 x 10^(-3) C",   "5,969 x 10^−3 C",
                              "5969 x 10⁻⁶ C",      "0,5969 × 10⁻² C",     "Q = 5,969 mC",
                              "Q=5,969mC",          "q = 5,969 mC",        "QT = 5,969 mC",
                              "R: 5,969 mC",        "Resposta: 5,969 mC",  "Resp.: 5,969 mC",
                              "5,969 milicoulombs", "5,969 milicoulomb",   "5,969 Milicoulombs",
                              "5969 microcoulombs", "5,969 mili coulombs", "5,969 mC.",
                              "5,969 mC .",         "5,969 m C",           "5 969 uC",
                              "5\u2009969 uC",      "5\u00A0969 uC",       "5\u202F969 uC"})
        row(typed, charge, 5.969e-3, Outcome::Right);
    row("V: 94,05 V", voltage, 94.05, Outcome::Right);
    // The symbol in front does not have to fit the question. The number and the unit decide.
    row("Q = 94,05 V", voltage, 94.05, Outcome::Right);
    row("94,05 volts", voltage, 94.05, Outcome::Right);
    row("94,05 volt", voltage, 94.05, Outcome::Right);
    row("V1 = 94,05 V", voltage, 94.05, Outcome::Right);
    row("C = 33,8 pF", capacitance, 33.8e-12, Outcome::Right);
    row("CT: 33,8 pF", capacitance, 33.8e-12, Outcome::Right);
    row("1234,5 picofarads", capacitance, 1234.5e-12, Outcome::Right);
    row("33,8 nanofarad", capacitance, 33.8e-9, Outcome::Right);
    row("33,8 nano farads", capacitance, 33.8e-9, Outcome::Right);
    row("2,2 quilovolts", voltage, 2200, Outcome::Right);
    // A symbol that contradicts the question: the unit says what it is.
    row("Q = 94,05 V", charge, 94.05, Outcome::WrongQuantity, "Pede-se uma carga, em coulombs (C)");
    row("5,969 mili", charge, 5.969e-3, Outcome::MissingUnit, "Falta a unidade");

    // Hints: the try does not count.
    row("", charge, 540.5e-6, Outcome::Empty, "Digite a resposta: o número e a unidade");
    row("   ", charge, 540.5e-6, Outcome::Empty, "Digite a resposta: o número e a unidade");
    row("540,5", charge, 540.5e-6, Outcome::MissingUnit, "Falta a unidade");
    row("540,5 u", charge, 540.5e-6, Outcome::MissingUnit, "Falta a unidade");
    // K is part of the answer only where the constant is asked. After a charge it is a prefix
    // without its unit.
    row("540,5 K", charge, 540.5e-6, Outcome::MissingUnit, "Falta a unidade");
    row("100 kp", capacitance, 100e-9, Outcome::MissingUnit, "Falta a unidade");
    row("0.125", voltage, 0.125, Outcome::DecimalPoint, "Use vírgula nas casas decimais: 0,125");
    row("540.5 uC", charge, 540.5e-6, Outcome::DecimalPoint,
        "Use vírgula nas casas decimais: 540,5");
    // The corrected text keeps the exponent as typed and changes only the point.
    row("4.7e-6 F", capacitance, 4.7e-6, Outcome::DecimalPoint,
        "Use vírgula nas casas decimais: 4,7e-6");
    row("4.7 x 10^-6 F", capacitance, 4.7e-6, Outcome::DecimalPoint,
        "Use vírgula nas casas decimais: 4,7 x 10^-6");
    // The hint adds the zero that the student left out before the point.
    row(".5 uF", capacitance, 0.5e-6, Outcome::DecimalPoint, "Use vírgula nas casas decimais: 0,5");
    // Four figures after the point cannot be a group of thousands, so there is no second reading.
    // The hint keeps the zeros as typed.
    row("1.0000 V", voltage, 1, Outcome::DecimalPoint, "Use vírgula nas casas decimais: 1,0000");
    // In other units case is forgiven, but M could stand for two prefixes far apart, so the
    // student is asked instead of one being chosen.
    row("540,5 MC", charge, 540.5e-6, Outcome::AmbiguousM,
        "\"M\" é mili ou mega? Para mili, use m minúsculo");
    row("200 MF", capacitance, 0.2, Outcome::AmbiguousM,
        "\"M\" é mili ou mega? Para mili, use m minúsculo");
    // Each breaks the form of an answer in one place: two points that are no groups, a blank group
    // of the wrong length or after a lone zero, blanks mixed with points, a power whose base is
    // not 10, an unknown symbol, a doubled sign or stop. None may be read in part, for instance as
    // the 540,5 uC at its start.
    for (const char *typed : {"abc",
                              "uC",
                              "540,5 uC!",
                              "540,5 xC",
                              "1.5.2 V",
                              "1,000.5 V",
                              "540,5 uC 3",
                              "1..000 V",
                              "1. V",
                              ",",
                              "-",
                              "e5 V",
                              "540,5 u  C C",
                              "5,969 x 10 C",
                              "5,969 x 10^ C",
                              "5,969 x 10^-3^2 C",
                              "5,969 x 100^-3 C",
                              "5 96 uC",
                              "5 9690 uC",
                              "5.969 969 uC",
                              "0 969 uC",
                              "X = 5,969 mC",
                              "Q = ",
                              "= 5,969 mC",
                              "Q == 5,969 mC",
                              "5,969 mC..",
                              "5,969 milicoulombss",
                              "5,969 e-3 C",
                              "540,5 uC x 10^-3",
                              "5,969 x 10^-12345 C"})
        row(typed, charge, 540.5e-6, Outcome::NotAnAnswer,
            "Escreva o número e a unidade, por exemplo 540,5 uC");

    // Another quantity: wrong, and the page says what is asked.
    row("540,5 uF", charge, 540.5e-6, Outcome::WrongQuantity, "Pede-se uma carga, em coulombs (C)");
    // The figures match the expected value exactly, 12 against 12 uF or 12 V, so these rows would
    // pass if the unit were ignored.
    row("12 V", capacitance, 12e-6, Outcome::WrongQuantity,
        "Pede-se uma capacitância, em farads (F)");
    row("12 uC", voltage, 12, Outcome::WrongQuantity, "Pede-se uma tensão, em volts (V)");
}

void TestPractice::answerForms()
{
    QFETCH(QString, typed);
    QFETCH(int, asked);
    QFETCH(double, expected);
    QFETCH(QString, unit);
    QFETCH(bool, required);
    QFETCH(Outcome, outcome);
    QFETCH(QString, hint);
    Asked question;
    question.quantity = Quantity(asked);
    question.value = expected;
    question.unit = unit;
    // Only rows asking in uF or kpF expect a hint that spells the unit out. For rows in mC, V or
    // pF this name does not fit, but no hint of theirs shows it.
    question.unitName =
        unit == u"uF" ? QStringLiteral("microfarads") : QStringLiteral("milhares de picofarads");
    question.unitRequired = required;
    const ValueVerdict verdict = judgeValue(typed, question);
    // Compared as int so that a failure prints the two values. The outcome comes before the hint
    // because a wrong outcome explains a wrong hint.
    QCOMPARE(int(verdict.outcome), int(outcome));
    QCOMPARE(verdict.hint, hint);
    // The short form of judgeValue takes no unit and must agree with the full one when any prefix
    // will do.
    if (unit.isEmpty()) {
        const ValueVerdict anyPrefix = judgeValue(typed, Quantity(asked), expected);
        QCOMPARE(int(anyPrefix.outcome), int(outcome));
    }
}

void TestPractice::hostileInput_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<Outcome>("outcome");
    // Counted in characters. A QString holds two bytes for each, so such a text takes twice that
    // in memory.
    constexpr qsizetype tenMegabytes = 10 * 1024 * 1024;
    const QString right = QStringLiteral("540,5 uC");
    // Sixty digits with a unit, further down, are still read and found Wrong. This text is turned
    // away for its length alone.
    QTest::newRow("10 MB of digits") << QString(tenMegabytes, u'9') << Outcome::NotAnAnswer;
    // Blanks around an answer are not the answer: they go before it is measured.
    QTest::newRow("10 MB of blanks around the answer") << QString(tenMegabytes / 2, u' ') + right
            + QString(tenMegabytes / 2, u'\u00A0') << Outcome::Right;
    QTest::newRow("answer padded to the longest answer")
        << right + QString(longestAnswer - right.size(), u' ') << Outcome::Right;
    QTest::newRow("one blank more")
        << right + QString(longestAnswer - right.size() + 1, u' ') << Outcome::Right;
    // "Q = " and " uC" take seven characters, so this text is exactly longestAnswer long. Its
    // value is 0, so Wrong shows that it was read. With one zero more the next row is refused,
    // which fixes the limit as inclusive.
    QTest::newRow("the longest answer") << QStringLiteral("Q = ") + QString(longestAnswer - 7, u'0')
            + QStringLiteral(" uC") << Outcome::Wrong;
    QTest::newRow("one character more") << QStringLiteral("Q = ") + QString(longestAnswer - 6, u'0')
            + QStringLiteral(" uC") << Outcome::NotAnAnswer;
    // A NUL is not a blank: it is not trimmed away and does not end the text early.
    QTest::newRow("NUL after the answer") << right + QChar(u'\0') << Outcome::NotAnAnswer;
    QTest::newRow("control characters")
        << QStringLiteral("540,5\x01\x1b[2J\r\nuC") << Outcome::NotAnAnswer;
    QTest::newRow("lone high surrogate") << QString(1, QChar(0xD800)) << Outcome::NotAnAnswer;
    QTest::newRow("lone low surrogate in the unit")
        << QStringLiteral("540,5 u") + QChar(0xDC00) + QStringLiteral("C") << Outcome::NotAnAnswer;
    QTest::newRow("surrogate pair for a unit")
        << QStringLiteral("540,5 \U0001D402") << Outcome::NotAnAnswer;
    // Unicode counts these as digits too, so a reader built on QChar::isDigit alone would accept
    // them.
    QTest::newRow("full-width digits")
        << QStringLiteral("\uFF15\uFF14\uFF10,\uFF15 uC") << Outcome::NotAnAnswer;
    QTest::newRow("right-to-left override")
        << QStringLiteral("\u202E") + right << Outcome::NotAnAnswer;
    // An exponent this long is refused by its form. The three-digit ones below are read, leave the
    // range of a double, and must come out as Wrong and not as an error or a match.
    QTest::newRow("five-digit exponent") << QStringLiteral("1e99999 C") << Outcome::NotAnAnswer;
    QTest::newRow("five-digit power of ten")
        << QStringLiteral("1 x 10^99999 C") << Outcome::NotAnAnswer;
    QTest::newRow("overflowing exponent") << QStringLiteral("9e999 uC") << Outcome::Wrong;
    QTest::newRow("overflowing power of ten") << QStringLiteral("9 × 10⁹⁹⁹ uC") << Outcome::Wrong;
    QTest::newRow("underflowing exponent") << QStringLiteral("9e-999 uC") << Outcome::Wrong;
    QTest::newRow("sixty digits") << QString(60, u'9') + QStringLiteral(" uC") << Outcome::Wrong;
    QTest::newRow("sixty digits in groups")
        << QStringLiteral("9") + QStringLiteral(" 999").repeated(15) + QStringLiteral(" uC")
        << Outcome::Wrong;
}

void TestPractice::hostileInput()
{
    QFETCH(QString, typed);
    QFETCH(Outcome, outcome);
    QElapsedTimer timer;
    // The clock starts once the row's text is in hand, so the limit below covers judging and the
    // comparison of the outcome, not the building of the text.
    timer.start();
    const ValueVerdict verdict = judgeValue(typed, Quantity::Charge, 540.5e-6);
    QCOMPARE(int(verdict.outcome), int(outcome));
    // Bounded before it is read: no text, however long, takes time.
    QVERIFY2(timer.elapsed() < 100, "judging a long text takes too long");
}

void TestPractice::answersFollowFromText_data()
{
    QTest::addColumn<int>("series");
    // Both ends of the range are always among the rows, with a few chosen in between.
    QList<int> series = {firstSeries, 2, 3, 7, 42, 100, 1234, 5000, lastSeries};
    // A fixed seed keeps the drawn rows the same in each run, so a failure can be repeated.
    PracticeRandom pick(20240611);
    while (series.size() < 40)
        series << firstSeries + pick.below(lastSeries);
    for (int s : series)
        QTest::addRow("série %d", s) << s;
}

void TestPractice::answersFollowFromText()
{
    QFETCH(int, series);
    // Indexed by the kind's own number. The 200 questions below make twenty of each of the ten
    // kinds.
    int kindsSeen[practiceKindCount] = {};
    for (int i = 0; i < 200; ++i) {
        const PracticeQuestion q = practiceQuestion(series, i);
        const QString where =
            QStringLiteral("série %1, question %2: %3").arg(series).arg(i + 1).arg(q.text);
        ++kindsSeen[int(q.kind)];
        const double again = recompute(q);
        // Catches what recompute gives for a text it cannot read: NaN, infinity or zero. It comes
        // first because the difference below says little about such a value.
        QVERIFY2(std::isfinite(again) && again > 0, qPrintable(where));
        // The margin is far tighter than the figures shown to a student, so q.answer must hold the
        // full value and not the rounded result.
        QVERIFY2(std::fabs(again - q.answer) <= 1e-9 * std::fabs(q.answer),
                 qPrintable(where + QStringLiteral(" — %1, not %2").arg(again).arg(q.answer)));
        // The unit asked is the unit of the result, and the solution ends in it.
        if (q.quantity == Quantity::Number)
            QVERIFY2(q.text.endsWith(u"(resposta sem unidade)"), qPrintable(where));
        else
            QCOMPARE(readQuestion(q.text).asked, q.unit);
        QVERIFY2(q.solution.endsWith(QStringLiteral("= ") + q.result), qPrintable(where));
        // The result as the solution writes it is right; 2 % off is not.
        QCOMPARE(int(judgePractice(q, q.result).outcome), int(Outcome::Right));
        const double number = readAnswer(q.result.section(u' ', 0, 0)).value;
        // 2 % lies outside the 1 % that the judge forgives. A result without a unit leaves a blank
        // at the end here, which the next line trims.
        const QString off = formatNumber(number * 1.02, 6) + QLatin1Char(' ') + q.unit;
        const Outcome offOutcome = judgePractice(q, off.trimmed()).outcome;
        // A result with one point before three figures may bring the hint about the point instead.
        // The check after this one removes the points, which leaves one reading, and then insists
        // on Wrong.
        QVERIFY2(offOutcome == Outcome::Wrong || offOutcome == Outcome::AmbiguousPoint,
                 qPrintable(where + QStringLiteral(" — ") + off));
        QVERIFY2(judgePractice(q, QString(off).remove(u'.')).outcome == Outcome::Wrong,
                 qPrintable(where + QStringLiteral(" — ") + off));
    }
    // Every ten questions hold each kind once.
    for (int k = 0; k < practiceKindCount; ++k)
        QCOMPARE(kindsSeen[k], 20);
}

void TestPractice::solutionsFollowStepByStep_data()
{
    // Three solutions as they once were, and the séries of today.
    QTest::addColumn<int>("series");
    // A série of 0 marks a solution that must be found faulty. The other rows leave the solution
    // empty and test what their série generates.
    QTest::addColumn<QString>("solution");
    // 196 nF × 5 V is 980 nC, so a student could not get 980,2 nC from the rounded 196.
    QTest::newRow("rounded intermediate kept its figures")
        << 0 << QStringLiteral("CT = 196 nF; QT = CT · V = 196 nF × 5 V = 980,2 nC");
    QTest::newRow("trailing zero dropped, exact result")
        << 0 << QStringLiteral("Em nF: 1/CT = 1/8,2 + 1/0,15 = 0,132; CT = 1 / 0,132 = 7,579 nF");
    // The product is 1.022.175, and "1.022.000" claims to be right to half a picofarad, so this
    // step must be reported.
    QTest::newRow("four figures that are not")
        << 0
        << QStringLiteral("C = 0,0885 × 220 × 105 × 5 / 0,01 = "
                          "1.022.000 pF = 1,022 uF");
    for (int series : {1, 2, 3, 42, 1234, 5000, lastSeries})
        QTest::addRow("série %d", series) << series << QString();
}

void TestPractice::solutionsFollowStepByStep()
{
    // Every number of a solution follows from the numbers written before it,
    // to the figures it is written with, so that a student can follow it on
    // a calculator; and the last of them is the result.
    QFETCH(int, series);
    QFETCH(QString, solution);
    int checked = 0;
    if (series == 0) {
        // These rows test unfollowedStep itself: if it let them pass, its silence on the generated
        // solutions would prove nothing.
        QVERIFY(!unfollowedStep(solution, checked).isEmpty());
        return;
    }
    for (int i = 0; i < 300; ++i) {
        const PracticeQuestion q = practiceQuestion(series, i);
        const QString where = QStringLiteral("série %1, question %2: ").arg(series).arg(i + 1);
        const QString step = unfollowedStep(q.solution, checked);
        QVERIFY2(step.isEmpty(), qPrintable(where + step + QStringLiteral(" in ") + q.solution));
        // A solution made of symbols only would have no step that fails. Counting the steps keeps
        // it from passing unread.
        QVERIFY2(checked > 0, qPrintable(where + q.solution));
        // The step before the result is a calculation, so the result follows.
        const QString lastStep = q.solution.section(QStringLiteral("; "), -1)
                                     .section(QStringLiteral(", então "), -1)
                                     .section(QStringLiteral(": "), -1)
                                     .section(QStringLiteral(", "), -1);
        // The second side from the end. In "V1 = Q / C1 = 264,3 nC / 8,2 nF = 32,23 V" it is
        // "264,3 nC / 8,2 nF". If it were a formula, unfollowedStep would have skipped the pair
        // and the result would stand unchecked.
        const QString beforeResult = lastStep.section(QStringLiteral(" = "), -2, -2);
        QVERIFY2(CalculationReader(beforeResult).read().numeric, qPrintable(where + q.solution));

        // A series association is worked in one unit: each capacitor in it,
        // converted where the question gives it in another, then the sum of
        // the reciprocals.
        if (q.kind != PracticeKind::Series && q.kind != PracticeKind::SeriesCharge
            && q.kind != PracticeKind::SeriesVoltage)
            continue;
        // The label at the start names the unit in which the whole association is worked.
        static const QRegularExpression working(QStringLiteral(R"(^Em (\w+): )"));
        // Captures the sum of reciprocals as written, such as "1/8,2 + 1/3,9", up to the " = "
        // before its value.
        static const QRegularExpression sum(
            QStringLiteral(R"(1/CT = ((?:1/[\d.,]+(?: \+ )?)+) = )"));
        const QString unit = working.match(q.solution).captured(1);
        const QString terms = sum.match(q.solution).captured(1);
        QVERIFY2(!unit.isEmpty() && !terms.isEmpty(), qPrintable(where + q.solution));
        const QStringList reciprocals = terms.split(QStringLiteral(" + "));
        const auto given = capacitorsGiven(q.text);
        // One reciprocal for each capacitor, even when two are equal. The loop below relies on
        // this and on both lists having the same order.
        QCOMPARE(reciprocals.size(), given.size());
        for (qsizetype c = 0; c < given.size(); ++c) {
            const auto &[name, value] = given[c];
            const double farads =
                number(value.section(u' ', 0, 0)) * prefix(value.section(u' ', 1));
            // Drops the leading "1/" and keeps the number under it.
            const double inUnit = number(reciprocals[c].mid(2));
            // A conversion only moves the comma, so no rounding is allowed: 3.900 pF must appear
            // as 3,9 nF.
            QVERIFY2(std::fabs(inUnit * prefix(unit) - farads) <= 1e-9 * farads,
                     qPrintable(where + q.solution));
            // Written short, the value the question gave is left out.
            if (prefix(value.section(u' ', 1)) != prefix(unit)) {
                // Units are compared by scale just above, so kpF against nF calls for no
                // conversion. For 3.900 pF worked in nF, the long form is "C2 = 3.900 pF = 3,9 nF"
                // and the short one "C2 = 3,9 nF".
                const QString conversion = QStringLiteral("C%1 = %2 = %3 %4")
                                               .arg(name, value, reciprocals[c].mid(2), unit);
                const QString brief =
                    QStringLiteral("C%1 = %2 %3").arg(name, reciprocals[c].mid(2), unit);
                QVERIFY2(q.solution.contains(conversion) || q.solution.contains(brief),
                         qPrintable(where + conversion + QStringLiteral(" not in ") + q.solution));
            }
        }
    }
}

void TestPractice::realisticVoltages()
{
    // No capacitor sees more than such a part is commonly made for, and no
    // supply is an AC line taken for DC.
    const QList<double> mains = {110, 127, 220, 380};
    int checked = 0;
    everyQuestion([&](const PracticeQuestion &q, const QString &where) {
        const Given g = readQuestion(q.text);
        // A missing amount becomes NaN. A voltage worked out from it is NaN too, and the
        // comparison with the rating then fails.
        const double nothing = std::nan("");
        const double c = g.farads.value(0, nothing), v = g.volts.value(0, nothing);
        const double charge = g.coulombs.value(0, nothing);
        QList<std::pair<double, double>> capacitorVolts;
        // Each kind gives the capacitance and the voltage of its parts, one of them worked out
        // where the question gives a charge instead. The kinds without a voltage leave through the
        // default.
        switch (q.kind) {
        case PracticeKind::Charge: capacitorVolts.append({c, v}); break;
        case PracticeKind::Capacitance: capacitorVolts.append({charge / v, v}); break;
        case PracticeKind::Voltage: capacitorVolts.append({c, charge / c}); break;
        case PracticeKind::SeriesCharge:
        case PracticeKind::SeriesVoltage:
            // The supply is shared out in inverse proportion, so the smallest capacitor gets the
            // most: 2,2 nF and 0,82 nF on 160 V take about 43 V and 117 V.
            for (double each : g.farads)
                capacitorVolts.append({each, v * seriesTotal(g.farads) / each});
            break;
        default: return;
        }
        for (const double v : g.volts)
            QVERIFY2(!mains.contains(v), qPrintable(where + q.text));
        // In this kind the voltage is the answer and not in the text, so the check on the given
        // voltages cannot see it.
        if (q.kind == PracticeKind::Voltage)
            QVERIFY2(!mains.contains(q.answer), qPrintable(where + q.text));
        for (const auto &[farads, volts] : capacitorVolts) {
            QVERIFY2(volts <= rating(farads) * (1 + 1e-9),
                     qPrintable(where + q.text
                                + QStringLiteral(" — %1 V on %2 F").arg(volts).arg(farads)));
            ++checked;
        }
    });
    // Guards against a test that checks nothing. The three kinds with one capacitor give at most
    // 1.800 checks, so the series kinds must have added theirs.
    QVERIFY(checked > 3000);
}

void TestPractice::sensibleConversions()
{
    // The value given and the result each have at most six figures before
    // the comma and at most two zeros right after it: no 82.000.000 kpF, no
    // 0,0000056 mF.
    static const QRegularExpression given(QStringLiteral(R"(^Quanto vale ([\d.,]+) )"));
    int conversions = 0;
    everyQuestion([&](const PracticeQuestion &q, const QString &where) {
        if (q.kind != PracticeKind::Conversion)
            return;
        ++conversions;
        const QString value = given.match(q.text).captured(1);
        // Without this, a change of wording would hand an empty string to convertsByHand, which
        // accepts it.
        QVERIFY2(!value.isEmpty(), qPrintable(where + q.text));
        QVERIFY2(convertsByHand(value), qPrintable(where + q.text));
        QVERIFY2(convertsByHand(q.result.section(u' ', 0, 0)),
                 qPrintable(where + q.text + QStringLiteral(" = ") + q.result));
    });
    // 300 séries of twenty questions, with one conversion in every ten.
    QCOMPARE(conversions, 600);
}

void TestPractice::dielectricsOfTheTable()
{
    // The plate questions name the materials of the theory pages' table; a
    // range gives its K in steps of 0,5, or of 5 for ceramics (80 … 120).
    static const QRegularExpression dielectric(
        QStringLiteral(R"(dielétrico de ([^.(]+?)(?: \(K = ([\d,]+)\))?\.)"));
    // The materials met so far. The last check needs all of the table's to turn up.
    QSet<QString> seen;
    everyQuestion([&](const PracticeQuestion &q, const QString &where) {
        const auto m = dielectric.match(q.text);
        if (q.kind != PracticeKind::PlateCapacitance || !m.hasMatch())
            return;
        // Kept in a local variable because the iterator d points into it.
        const auto table = Capacitores::Physics::dielectrics();
        const auto d = std::find_if(table.begin(), table.end(), [&](const auto &d) {
            // The table may write a name with a capital, while the questions have it in the middle
            // of a sentence in lower case.
            return QString::fromUtf8(d.name).toLower() == m.captured(1);
        });
        QVERIFY2(d != table.end(), qPrintable(where + q.text));
        seen << m.captured(1);
        // The K is written exactly when the material has a range. A fixed one leaves the student
        // to look it up in the table.
        QCOMPARE(m.captured(2).isEmpty(), d->fixed());
        if (d->fixed())
            return;
        const double k = number(m.captured(2));
        // The width of the range chooses the step: 80 … 120 is 40 wide and goes by 5, while a
        // range no wider than 10 goes by 0,5.
        const double step = d->kMax - d->kMin > 10 ? 5 : 0.5;
        QVERIFY2(k >= d->kMin && k <= d->kMax, qPrintable(where + q.text));
        // Measured from the lower end of the range: K = 120 from 80 leaves 40, a multiple of 5.
        // Halves are exact in binary, so the remainder can be compared with zero.
        QVERIFY2(std::fmod(k - d->kMin, step) == 0, qPrintable(where + q.text));
    });
    // Each material of the table must appear at least once in these questions. This also fails
    // when the pattern no longer matches the wording.
    QCOMPARE(seen.size(), qsizetype(Capacitores::Physics::dielectrics().size()));
}

void TestPractice::wording()
{
    everyQuestion([&](const PracticeQuestion &q, const QString &where) {
        const QString both = q.text + QStringLiteral(" / ") + q.solution;
        // "por ele", "ele foi submetido", not "o mesmo".
        QVERIFY2(!q.text.contains(QStringLiteral("mesmo")), qPrintable(where + q.text));
        // One pair of brackets closes a question.
        QVERIFY2(!q.text.contains(QStringLiteral(")? (")), qPrintable(where + q.text));
        // One for a K, as in "(K = 120)", and one for the unit asked.
        QVERIFY2(q.text.count(u'(') <= 2, qPrintable(where + q.text));
        // A number divided by a number: "(4.700 ÷ 1.000) nF", never
        // "4.700 ÷ 1.000 nF", which divides by the unit.
        static const QRegularExpression byAUnit(QStringLiteral(R"(÷ [\d.,]+ [a-zA-Z])"));
        QVERIFY2(!byAUnit.match(q.solution).hasMatch(), qPrintable(where + q.solution));
        // One multiplication sign, "×", in the questions and the solutions.
        QVERIFY2(!both.contains(QStringLiteral(" x ")) && !both.contains(u'·')
                     && !both.contains(u'*'),
                 qPrintable(where + both));
        // Millivolts never read as thousands.
        if (q.unit == u"mV")
            QVERIFY2(!q.result.contains(u'.') && number(q.result.section(u' ', 0, 0)) < 1000,
                     qPrintable(where + q.result));
    });
}

void TestPractice::judgedAsTheQuestionAsks_data()
{
    QTest::addColumn<int>("question"); // of série 1
    QTest::addColumn<QString>("typed");
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<QString>("hint");
    const auto row = [](int question, const char *typed, Outcome outcome, const char *hint = "") {
        QTest::addRow("%d: %s", question, typed)
            << question << QString::fromUtf8(typed) << outcome << QString::fromUtf8(hint);
    };
    // 8: Quanto vale 0,82 nF em picofarads (pF)?
    const char *inPicofarads = "Escreva o resultado em picofarads (pF)";
    row(8, "820 pF", Outcome::Right);
    row(8, "820pF.", Outcome::Right);
    row(8, "820 picofarads", Outcome::Right);
    // The value of the question copied back is right in size, so it brings the reminder and not
    // Wrong.
    row(8, "0,82 nF", Outcome::OtherUnit, inPicofarads);
    row(8, "0,82 kpF", Outcome::OtherUnit, inPicofarads);
    row(8, "8,2 x 10^-10 F", Outcome::OtherUnit, inPicofarads);
    row(8, "82 pF", Outcome::Wrong);
    // A wrong value in a unit not asked is simply wrong. The hint about the unit is kept for
    // values that are right.
    row(8, "0,82 uF", Outcome::Wrong);
    // 4: … Qual é a constante dielétrica (K) do seu dielétrico? (resposta sem unidade)
    const char *numberOnly = "Pede-se um número, sem unidade";
    row(4, "5,499", Outcome::Right);
    row(4, "K = 5,5", Outcome::Right);
    row(4, "5,5 K", Outcome::Right);
    row(4, "7,003 F", Outcome::OtherUnit, numberOnly);
    row(4, "5,499 pF", Outcome::OtherUnit, numberOnly);
    row(4, "", Outcome::Empty, "Digite a resposta: um número, sem unidade");
    row(4, "cinco e meio", Outcome::NotAnAnswer, "Escreva só o número, por exemplo 5,5");
    // Either 5.499 or 5,499, and only the second is right, so the student is asked to write it
    // clearly.
    row(4, "5.499", Outcome::AmbiguousPoint,
        "Use vírgula nas casas decimais e ponto só para milhares");
    // 5: … Qual é a sua capacitância? (resposta em nF) — any prefix is right.
    row(5, "5,098 nF", Outcome::Right);
    row(5, "5098 pF", Outcome::Right);
    row(5, "C = 5,098 x 10^-9 F", Outcome::Right);
    // As thousands this is 5.098 pF, which is right, and as a decimal it is a thousand times too
    // small. The question asks in nF, so nothing settles which was meant.
    row(5, "5.098 pF", Outcome::AmbiguousPoint,
        "Use vírgula nas casas decimais e ponto só para milhares");
}

void TestPractice::judgedAsTheQuestionAsks()
{
    QFETCH(int, question);
    QFETCH(QString, typed);
    QFETCH(Outcome, outcome);
    QFETCH(QString, hint);
    // The rows count from 1, as the page does, and practiceQuestion counts from 0.
    const ValueVerdict verdict = judgePractice(practiceQuestion(1, question - 1), typed);
    QCOMPARE(int(verdict.outcome), int(outcome));
    QCOMPARE(verdict.hint, hint);
}

void TestPractice::conversionsAskForTheirUnit()
{
    // The value a conversion gives, copied back, is not its answer: the page
    // asks for the unit the question names.
    static const QRegularExpression given(
        QStringLiteral(R"(^Quanto vale ([\d.,]+ \w+) em ([\w ]+) \((\w+)\)\?$)"));
    everyQuestion([&](const PracticeQuestion &q, const QString &where) {
        if (q.kind != PracticeKind::Conversion)
            return;
        const auto m = given.match(q.text);
        QVERIFY2(m.hasMatch(), qPrintable(where + q.text));
        QCOMPARE(m.captured(3), q.unit);
        // "4.700 pF" copied back could be 4,7 pF typed with a point: that
        // hint, no try used, either way.
        const QString value = m.captured(1).section(u' ', 0, 0);
        // One point and no comma is the only form with two readings. Two points can only be
        // thousands, and with a comma the point groups.
        const bool point = value.count(u'.') == 1 && !value.contains(u',');
        const ValueVerdict copied = judgePractice(q, m.captured(1));
        QCOMPARE(int(copied.outcome), int(point ? Outcome::AmbiguousPoint : Outcome::OtherUnit));
        if (!point)
            QCOMPARE(copied.hint,
                     QStringLiteral("Escreva o resultado em %1 (%2)").arg(m.captured(2), q.unit));
        // Without its points the copied value has one reading, so the reminder about the unit must
        // come for each conversion.
        QCOMPARE(int(judgePractice(q, QString(m.captured(1)).remove(u'.')).outcome),
                 int(Outcome::OtherUnit));
        QCOMPARE(int(judgePractice(q, q.result).outcome), int(Outcome::Right));
        // In the unit asked, a wrong value is wrong.
        const QString tenfold =
            formatNumber(readAnswer(q.result.section(u' ', 0, 0)).value * 10, 6).remove(u'.');
        QCOMPARE(int(judgePractice(q, tenfold + u' ' + q.unit).outcome), int(Outcome::Wrong));
    });
}

void TestPractice::firstQuestionsOfSeries1()
{
    // Série 1 as a class may already have it on paper: it changes only
    // where a question was wrong.
    const QList<std::pair<const char *, const char *>> expected = {
        {"Os capacitores C1 = 2,7 nF, C2 = 0,039 nF, C3 = 330 pF e C4 = 0,0018 uF são "
         "associados em série. Qual é a capacitância total? (resposta em pF)",
         "33,79 pF"},
        {"Os capacitores C1 = 8,2 nF e C2 = 3.900 pF são associados em série e submetidos a "
         "uma tensão de 100 V. Qual é a tensão sobre C1? (resposta em V)",
         "32,23 V"},
        {"Um capacitor de 47 uF foi submetido a uma tensão de 180 V. Qual a carga adquirida "
         "por ele? (resposta em mC)",
         "8,46 mC"},
        {"Um capacitor de 7 placas de 15 cm × 1 cm, separadas por 2 mm, tem capacitância de "
         "219 pF. Qual é a constante dielétrica (K) do seu dielétrico? (resposta sem unidade)",
         "5,499"},
        {"Um capacitor tem 5 placas de 12 cm × 2 cm, separadas por 2 mm, com dielétrico de "
         "cerâmica (K = 120). Qual é a sua capacitância? (resposta em nF)",
         "5,098 nF"},
        {"Os capacitores C1 = 2,2 nF e C2 = 0,82 nF são associados em série e submetidos a "
         "uma tensão de 160 V. Qual é a carga total? (resposta em nC)",
         "95,58 nC"},
        {"Um capacitor de 15 pF adquiriu uma carga de 90 pC. A que tensão ele foi "
         "submetido? (resposta em V)",
         "6 V"},
        {"Quanto vale 0,82 nF em picofarads (pF)?", "820 pF"},
    };
    for (qsizetype i = 0; i < expected.size(); ++i) {
        const PracticeQuestion q = practiceQuestion(1, int(i));
        // Compared character by character, so any change in the wording, the numbers drawn or the
        // rounding shows up here.
        QCOMPARE(q.text, QString::fromUtf8(expected[i].first));
        QCOMPARE(q.result, QString::fromUtf8(expected[i].second));
    }
    // The series association of question 2, worked in one unit.
    QCOMPARE(practiceQuestion(1, 1).solution,
             QStringLiteral("Em nF: C2 = 3.900 pF = 3,9 nF; 1/CT = 1/8,2 + 1/3,9 = 0,3784; "
                            "CT = 1 / 0,3784 = 2,643 nF; Q = CT × V = 2,643 nF × 100 V = "
                            "264,3 nC; V1 = Q / C1 = 264,3 nC / 8,2 nF = 32,23 V"));
}

void TestPractice::seriesAreFixed()
{
    // The same série twice is the same sequence; two séries differ.
    int differences = 0;
    for (int i = 0; i < 50; ++i) {
        // Made twice from the same two numbers, so nothing left over from an earlier call may
        // influence a question.
        const PracticeQuestion a = practiceQuestion(1234, i);
        const PracticeQuestion b = practiceQuestion(1234, i);
        QCOMPARE(a.text, b.text);
        QCOMPARE(a.solution, b.solution);
        QCOMPARE(a.answer, b.answer);
        // Adds one for each place where the neighbouring série differs.
        differences += practiceQuestion(1235, i).text != a.text;
    }
    // A few of the fifty may agree by chance, so not all have to differ.
    QVERIFY(differences > 45);
}

void TestPractice::runs_data()
{
    // The actions and the expected steps are words parted by blanks. "next" and "start" give no
    // step, so the second list can be shorter than the first.
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("rightAtFirstTry");
    QTest::addColumn<int>("answered");
    const auto row = [](const char *name, const char *actions, const char *steps, int first,
                        int answered) {
        QTest::newRow(name) << QString::fromLatin1(actions).split(u' ')
                            << QString::fromLatin1(steps).split(u' ', Qt::SkipEmptyParts) << first
                            << answered;
    };
    row("right at the first try", "right", "Right", 1, 1);
    row("right at the second try", "wrong right", "TryAgain Right", 0, 1);
    // "empty", "unitless" and "point" leave both tries untouched. The one wrong answer uses the
    // first try, so the right one at the end counts as answered but not as right at first.
    row("hints use no try", "empty unitless point wrong empty right",
        "Hint Hint Hint TryAgain Hint Right", 0, 1);
    // The question is closed after the second wrong answer, so the right one that follows changes
    // neither the steps nor the tally.
    row("two wrong answers end the question", "wrong wrong right", "TryAgain Wrong Ignored", 0, 1);
    row("another quantity uses a try", "quantity quantity", "TryAgain Wrong", 0, 1);
    // Asking for the solution closes the question and counts it as answered.
    row("the solution asked for first", "reveal right", "Revealed Ignored", 0, 1);
    row("the solution after a right answer", "right reveal", "Right Ignored", 1, 1);
    row("a question skipped is not counted", "next right", "Right", 1, 1);
    row("three questions", "right next wrong wrong next reveal next",
        "Right TryAgain Wrong Revealed", 1, 3);
    // One wrong answer leaves the question open, so after the new start even the number answered
    // is 0.
    row("a new série starts the tally again", "right next right start wrong",
        "Right Right TryAgain", 0, 0);
}

void TestPractice::runs()
{
    QFETCH(QStringList, actions);
    QFETCH(QStringList, steps);
    QFETCH(int, rightAtFirstTry);
    QFETCH(int, answered);
    const auto name = [](PracticeRun::Step step) {
        switch (step) {
        case PracticeRun::Step::Hint: return QStringLiteral("Hint");
        case PracticeRun::Step::TryAgain: return QStringLiteral("TryAgain");
        case PracticeRun::Step::Right: return QStringLiteral("Right");
        case PracticeRun::Step::Wrong: return QStringLiteral("Wrong");
        case PracticeRun::Step::Revealed: return QStringLiteral("Revealed");
        case PracticeRun::Step::Ignored: return QStringLiteral("Ignored");
        }
        return QString();
    };
    PracticeRun run;
    run.start(1);
    QStringList said;
    for (const QString &action : actions) {
        // Fetched anew for each action. "next" and "start" go on to the next round of the loop at
        // once, so q is not used after the run has moved on.
        const PracticeQuestion &q = run.question();
        const QString number = q.result.section(u' ', 0, 0);
        // Half as much again, far outside the tolerance. The unit is empty for a plain number,
        // hence the trim where this is used.
        const QString off = formatNumber(readAnswer(number).value * 1.5, 4) + u' ' + q.unit;
        PracticeRun::Feedback step{PracticeRun::Step::Ignored, QString()};
        if (action == u"next") {
            run.next();
            continue;
        } else if (action == u"start") {
            run.start(2);
            continue;
        } else if (action == u"right") {
            step = run.answer(q.result);
        } else if (action == u"wrong") {
            step = run.answer(off.trimmed());
        } else if (action == u"empty") {
            step = run.answer(QString());
        } else if (action == u"unitless") {
            // A hint only where a unit is asked, as in question 1 of série 1, whose answer is in
            // pF. On a question about K the bare number would be the right answer.
            step = run.answer(number);
        } else if (action == u"point") {
            // The zero before the point rules out thousands, so this is always the hint about the
            // decimal comma, whatever the right value is.
            step = run.answer(QStringLiteral("0.5 ") + q.unit);
        } else if (action == u"quantity") {
            // Picks a unit that cannot belong to the question: uC where a voltage is asked, V
            // elsewhere.
            step = run.answer(
                number
                + (q.quantity == Quantity::Voltage ? QStringLiteral(" uC") : QStringLiteral(" V")));
        } else if (action == u"reveal") {
            step = run.reveal();
        }
        said << name(step.step);
        // Both ways of closing a question without a right answer must tell it. q still refers to
        // the question just answered, because only "next" and "start" move on.
        if (step.step == PracticeRun::Step::Wrong || step.step == PracticeRun::Step::Revealed)
            QVERIFY(step.message.endsWith(QStringLiteral("A resposta correta é ") + q.result));
        if (step.step == PracticeRun::Step::Right)
            QCOMPARE(step.message, QStringLiteral("CORRETO!!!"));
    }
    // Checked after the whole run, so a failure is seen against the full list of steps.
    QCOMPARE(said, steps);
    QCOMPARE(run.rightAtFirstTry(), rightAtFirstTry);
    QCOMPARE(run.answered(), answered);
}

// No application object is created, since the tests need neither an event loop nor a window. The
// moc file is included below because the class with Q_OBJECT is declared in this source file and
// not in a header.
QTEST_APPLESS_MAIN(TestPractice)
#include "tst_practice.moc"
