// Practice questions and their judge: every way of writing a result is read
// by its value and unit; every generated question's answer follows from the
// numbers in its own text; a série is the same sequence every time.
#include "exercise/practice.h"
#include "physics/format.h"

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
    text.remove(u'.').replace(u',', u'.');
    bool ok = false;
    const double value = QLocale::c().toDouble(text, &ok);
    return ok ? value : std::nan("");
}

double prefix(const QString &unit)
{
    if (unit.startsWith(u"kp"))
        return 1e-9;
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
    QList<double> farads, coulombs, volts;
    QString asked;
};

Given readQuestion(const QString &text)
{
    Given g;
    static const QRegularExpression amount(
        QStringLiteral(R"((\d[\d.]*(?:,\d+)?) (kpF|pF|nF|uF|mF|F|pC|nC|uC|mC|C|mV|V)\b)"));
    for (const auto &m : amount.globalMatch(text)) {
        const double value = number(m.captured(1)) * prefix(m.captured(2));
        switch (m.captured(2).back().unicode()) {
        case u'F': g.farads << value; break;
        case u'C': g.coulombs << value; break;
        case u'V': g.volts << value; break;
        }
    }
    static const QRegularExpression asked(QStringLiteral(R"(\(resposta em (\w+)\)$)"));
    g.asked = asked.match(text).captured(1);
    return g;
}

double seriesTotal(const QList<double> &farads)
{
    double reciprocal = 0;
    for (double c : farads)
        reciprocal += 1 / c;
    return 1 / reciprocal;
}

// C in pF = 0,0885 × A × K × (N - 1) / d, with the dielectric table of the
// theory pages for the materials of one value.
struct PlateData {
    int count = 0;
    double area = 0, cm = 0, k = 0;
};

PlateData readPlates(const QString &text)
{
    PlateData p;
    static const QRegularExpression plates(
        QStringLiteral(R"((\d+) placas de (\d+) cm x (\d+) cm, separadas por ([\d,]+) (mm|cm))"));
    const auto m = plates.match(text);
    if (!m.hasMatch())
        return p;
    p.count = m.captured(1).toInt();
    p.area = m.captured(2).toDouble() * m.captured(3).toDouble();
    p.cm = number(m.captured(4)) * (m.captured(5) == u"mm" ? 0.1 : 1.0);
    static const QRegularExpression dielectric(
        QStringLiteral(R"(dielétrico de ([^.(]+?)(?: \(K = ([\d,]+)\))?\.)"));
    const auto d = dielectric.match(text);
    if (d.hasMatch()) {
        const QHash<QString, double> table = {{QStringLiteral("ar"), 1},
                                              {QStringLiteral("fibra de vidro"), 5.5},
                                              {QStringLiteral("vidro"), 8}};
        p.k = d.captured(2).isEmpty() ? table.value(d.captured(1), std::nan(""))
                                      : number(d.captured(2));
    }
    return p;
}

double recompute(const PracticeQuestion &q)
{
    const Given g = readQuestion(q.text);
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
        const int j = which.match(q.text).captured(1).toInt() - 1;
        if (j < 0 || j >= g.farads.size())
            return std::nan("");
        return seriesTotal(g.farads) * one(g.volts) / g.farads[j];
    }
    case PracticeKind::PlateCapacitance: {
        const PlateData p = readPlates(q.text);
        return 0.0885 * p.area * p.k * (p.count - 1) / p.cm * 1e-12;
    }
    case PracticeKind::PlateConstant: {
        const PlateData p = readPlates(q.text);
        return one(g.farads) * 1e12 * p.cm / (0.0885 * p.area * (p.count - 1));
    }
    }
    return std::nan("");
}

} // namespace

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
    void firstQuestionsOfSeries1();
    void seriesAreFixed();
    void runs_data();
    void runs();
};

void TestPractice::answerForms_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("asked");
    QTest::addColumn<double>("expected");
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<QString>("hint");

    const int charge = int(Quantity::Charge);
    const int capacitance = int(Quantity::Capacitance);
    const int voltage = int(Quantity::Voltage);
    const int plain = int(Quantity::Number);
    const auto row = [](const char *typed, int asked, double expected, Outcome outcome,
                        const char *hint = "") {
        QTest::addRow("%s", typed)
            << QString::fromUtf8(typed) << asked << expected << outcome << QString::fromUtf8(hint);
    };
    // 540,5 uC in every prefix and spelling.
    for (const char *typed :
         {"540,5 uC",     "0,5405 mC",    "540500 nC",     "540.500 nC", "0,0005405 C",
          "540,5uC",      "540,5 uc",     "540,5 UC",      "540,5 µC",   "540,5 μC",
          "  540,5 uC  ", "540,5\tuC",    "540,5\u00A0uC", "5,405e-4 C", "5,405E-4C",
          "+540,5 uC",    "540500000 pC", "541 uC",        "545,9 uC",   "535,2 uC"})
        row(typed, charge, 540.5e-6, Outcome::Right);
    for (const char *typed :
         {"546 uC", "535 uC", "540,5 nC", "540,5 mC", "-540,5 uC", "5405 uC", "540,5 C"})
        row(typed, charge, 540.5e-6, Outcome::Wrong);
    // 100 nF: the course's kpF in any case, picofarads with or without points.
    for (const char *typed :
         {"100 kpF", "100KpF", "100 Kpf", "100KPF", "100.000 pF", "100000pf", "0,1 uF", "0,1UF",
          "100 nF", "100nf", "1e-7 F", "0,0001 mF", "100 NF"})
        row(typed, capacitance, 100e-9, Outcome::Right);
    for (const char *typed : {"100 pF", "100 uF", "100 F", "1.000 kpF"})
        row(typed, capacitance, 100e-9, Outcome::Wrong);
    // Points only between thousands.
    for (const char *typed :
         {"1.000V", "1.000 V", "1000 v", "1 kV", "1 KV", "1.000.000 mV", "1.000,0 V"})
        row(typed, voltage, 1000, Outcome::Right);
    row("0,125 V", voltage, 0.125, Outcome::Right);
    row("125 mV", voltage, 0.125, Outcome::Right);
    // A dielectric constant has no unit.
    row("94,16", plain, 94.16, Outcome::Right);
    row("94", plain, 94.16, Outcome::Right);
    row("90", plain, 94.16, Outcome::Wrong);

    // Hints: the try does not count.
    row("", charge, 540.5e-6, Outcome::Empty, "Digite a resposta: o número e a unidade");
    row("   ", charge, 540.5e-6, Outcome::Empty, "Digite a resposta: o número e a unidade");
    row("540,5", charge, 540.5e-6, Outcome::MissingUnit, "Falta a unidade");
    row("540,5 u", charge, 540.5e-6, Outcome::MissingUnit, "Falta a unidade");
    row("100 kp", capacitance, 100e-9, Outcome::MissingUnit, "Falta a unidade");
    row("0.125 V", voltage, 0.125, Outcome::DecimalPoint, "Use vírgula nas casas decimais: 0,125");
    row("0.125", voltage, 0.125, Outcome::DecimalPoint, "Use vírgula nas casas decimais: 0,125");
    row("540.5 uC", charge, 540.5e-6, Outcome::DecimalPoint,
        "Use vírgula nas casas decimais: 540,5");
    row("4.7e-6 F", capacitance, 4.7e-6, Outcome::DecimalPoint,
        "Use vírgula nas casas decimais: 4,7e-6");
    row(".5 uF", capacitance, 0.5e-6, Outcome::DecimalPoint, "Use vírgula nas casas decimais: 0,5");
    row("1.0000 V", voltage, 1, Outcome::DecimalPoint, "Use vírgula nas casas decimais: 1,0000");
    row("540,5 MC", charge, 540.5e-6, Outcome::AmbiguousM,
        "\"M\" é mili ou mega? Para mili, use m minúsculo");
    row("200 MF", capacitance, 0.2, Outcome::AmbiguousM,
        "\"M\" é mili ou mega? Para mili, use m minúsculo");
    for (const char *typed :
         {"abc", "uC", "540,5 uC!", "540,5 xC", "1.5.2 V", "1,000.5 V", "540,5 u C", "540,5 uC 3",
          "1..000 V", "1. V", ",", "-", "e5 V", "540,5 coulombs"})
        row(typed, charge, 540.5e-6, Outcome::NotAnAnswer,
            "Escreva o número e a unidade, por exemplo 540,5 uC");

    // Another quantity: wrong, and the page says what is asked.
    row("540,5 uF", charge, 540.5e-6, Outcome::WrongQuantity, "Pede-se uma carga, em coulombs (C)");
    row("12 V", capacitance, 12e-6, Outcome::WrongQuantity,
        "Pede-se uma capacitância, em farads (F)");
    row("12 uC", voltage, 12, Outcome::WrongQuantity, "Pede-se uma tensão, em volts (V)");
    row("8 F", plain, 8, Outcome::WrongQuantity, "Pede-se um número, sem unidade");
}

void TestPractice::answerForms()
{
    QFETCH(QString, typed);
    QFETCH(int, asked);
    QFETCH(double, expected);
    QFETCH(Outcome, outcome);
    QFETCH(QString, hint);
    const ValueVerdict verdict = judgeValue(typed, Quantity(asked), expected);
    QCOMPARE(int(verdict.outcome), int(outcome));
    QCOMPARE(verdict.hint, hint);
}

void TestPractice::hostileInput_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<Outcome>("outcome");
    constexpr qsizetype tenMegabytes = 10 * 1024 * 1024;
    const QString right = QStringLiteral("540,5 uC");
    QTest::newRow("10 MB of digits") << QString(tenMegabytes, u'9') << Outcome::NotAnAnswer;
    QTest::newRow("10 MB of blanks around the answer") << QString(tenMegabytes / 2, u' ') + right
            + QString(tenMegabytes / 2, u' ') << Outcome::NotAnAnswer;
    QTest::newRow("answer padded to the longest answer")
        << right + QString(longestAnswer - right.size(), u' ') << Outcome::Right;
    QTest::newRow("one blank more")
        << right + QString(longestAnswer - right.size() + 1, u' ') << Outcome::NotAnAnswer;
    QTest::newRow("NUL after the answer") << right + QChar(u'\0') << Outcome::NotAnAnswer;
    QTest::newRow("control characters")
        << QStringLiteral("540,5\x01\x1b[2J\r\nuC") << Outcome::NotAnAnswer;
    QTest::newRow("lone high surrogate") << QString(1, QChar(0xD800)) << Outcome::NotAnAnswer;
    QTest::newRow("lone low surrogate in the unit")
        << QStringLiteral("540,5 u") + QChar(0xDC00) + QStringLiteral("C") << Outcome::NotAnAnswer;
    QTest::newRow("surrogate pair for a unit")
        << QStringLiteral("540,5 \U0001D402") << Outcome::NotAnAnswer;
    QTest::newRow("full-width digits")
        << QStringLiteral("\uFF15\uFF14\uFF10,\uFF15 uC") << Outcome::NotAnAnswer;
    QTest::newRow("right-to-left override")
        << QStringLiteral("\u202E") + right << Outcome::NotAnAnswer;
    QTest::newRow("five-digit exponent") << QStringLiteral("1e99999 C") << Outcome::NotAnAnswer;
    QTest::newRow("overflowing exponent") << QStringLiteral("9e999 uC") << Outcome::Wrong;
    QTest::newRow("underflowing exponent") << QStringLiteral("9e-999 uC") << Outcome::Wrong;
    QTest::newRow("sixty digits") << QString(60, u'9') + QStringLiteral(" uC") << Outcome::Wrong;
}

void TestPractice::hostileInput()
{
    QFETCH(QString, typed);
    QFETCH(Outcome, outcome);
    QElapsedTimer timer;
    timer.start();
    const ValueVerdict verdict = judgeValue(typed, Quantity::Charge, 540.5e-6);
    QCOMPARE(int(verdict.outcome), int(outcome));
    // Bounded before it is read: no text, however long, takes time.
    QVERIFY2(timer.elapsed() < 100, "judging a long text takes too long");
}

void TestPractice::answersFollowFromText_data()
{
    QTest::addColumn<int>("series");
    QList<int> series = {firstSeries, 2, 3, 7, 42, 100, 1234, 5000, lastSeries};
    PracticeRandom pick(20240611);
    while (series.size() < 40)
        series << firstSeries + pick.below(lastSeries);
    for (int s : series)
        QTest::addRow("série %d", s) << s;
}

void TestPractice::answersFollowFromText()
{
    QFETCH(int, series);
    int kindsSeen[practiceKindCount] = {};
    for (int i = 0; i < 200; ++i) {
        const PracticeQuestion q = practiceQuestion(series, i);
        const QString where =
            QStringLiteral("série %1, question %2: %3").arg(series).arg(i + 1).arg(q.text);
        ++kindsSeen[int(q.kind)];
        const double again = recompute(q);
        QVERIFY2(std::isfinite(again) && again > 0, qPrintable(where));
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
        const QString off = formatNumber(number * 1.02, 6) + QLatin1Char(' ') + q.unit;
        QCOMPARE(int(judgePractice(q, off.trimmed()).outcome), int(Outcome::Wrong));
    }
    // Every ten questions hold each kind once.
    for (int k = 0; k < practiceKindCount; ++k)
        QCOMPARE(kindsSeen[k], 20);
}

void TestPractice::firstQuestionsOfSeries1()
{
    // Série 1 as a class may already have it on paper: it must not change.
    const QList<std::pair<const char *, const char *>> expected = {
        {"Os capacitores C1 = 2,7 nF, C2 = 0,039 nF, C3 = 330 pF e C4 = 0,0018 uF são "
         "associados em série. Qual é a capacitância total? (resposta em pF)",
         "33,79 pF"},
        {"Os capacitores C1 = 8,2 nF e C2 = 3.900 pF são associados em série e submetidos a "
         "uma tensão de 100 V. Qual é a tensão sobre C1? (resposta em V)",
         "32,23 V"},
        {"Um capacitor de 47 uF foi submetido a uma tensão de 127 V. Qual a carga adquirida "
         "pelo mesmo? (resposta em mC)",
         "5,969 mC"},
        {"Um capacitor de 7 placas de 15 cm x 1 cm, separadas por 2 mm, tem capacitância de "
         "219 pF. Qual é a constante dielétrica (K) do seu dielétrico? (resposta sem unidade)",
         "5,499"},
        {"Um capacitor tem 5 placas de 12 cm x 2 cm, separadas por 2 mm, com dielétrico de "
         "cerâmica (K = 120). Qual é a sua capacitância? (resposta em nF)",
         "5,098 nF"},
        {"Os capacitores C1 = 2,2 nF e C2 = 0,82 nF são associados em série e submetidos a "
         "uma tensão de 160 V. Qual é a carga total? (resposta em nC)",
         "95,58 nC"},
        {"Um capacitor de 15 pF adquiriu uma carga de 90 pC. A que tensão o mesmo foi "
         "submetido? (resposta em V)",
         "6 V"},
        {"Quanto vale 0,82 nF em picofarads? (resposta em pF)", "820 pF"},
    };
    for (qsizetype i = 0; i < expected.size(); ++i) {
        const PracticeQuestion q = practiceQuestion(1, int(i));
        QCOMPARE(q.text, QString::fromUtf8(expected[i].first));
        QCOMPARE(q.result, QString::fromUtf8(expected[i].second));
    }
}

void TestPractice::seriesAreFixed()
{
    // The same série twice is the same sequence; two séries differ.
    int differences = 0;
    for (int i = 0; i < 50; ++i) {
        const PracticeQuestion a = practiceQuestion(1234, i);
        const PracticeQuestion b = practiceQuestion(1234, i);
        QCOMPARE(a.text, b.text);
        QCOMPARE(a.solution, b.solution);
        QCOMPARE(a.answer, b.answer);
        differences += practiceQuestion(1235, i).text != a.text;
    }
    QVERIFY(differences > 45);
}

void TestPractice::runs_data()
{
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
    row("hints use no try", "empty unitless point wrong empty right",
        "Hint Hint Hint TryAgain Hint Right", 0, 1);
    row("two wrong answers end the question", "wrong wrong right", "TryAgain Wrong Ignored", 0, 1);
    row("another quantity uses a try", "quantity quantity", "TryAgain Wrong", 0, 1);
    row("the solution asked for first", "reveal right", "Revealed Ignored", 0, 1);
    row("the solution after a right answer", "right reveal", "Right Ignored", 1, 1);
    row("a question skipped is not counted", "next right", "Right", 1, 1);
    row("three questions", "right next wrong wrong next reveal next",
        "Right TryAgain Wrong Revealed", 1, 3);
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
        const PracticeQuestion &q = run.question();
        const QString number = q.result.section(u' ', 0, 0);
        const QString off = formatNumber(readAnswer(number).value * 1.5, 4) + u' ' + q.unit;
        PracticeRun::Said step{PracticeRun::Step::Ignored, QString()};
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
            step = run.answer(number);
        } else if (action == u"point") {
            step = run.answer(QStringLiteral("0.5 ") + q.unit);
        } else if (action == u"quantity") {
            step = run.answer(
                number
                + (q.quantity == Quantity::Voltage ? QStringLiteral(" uC") : QStringLiteral(" V")));
        } else if (action == u"reveal") {
            step = run.reveal();
        }
        said << name(step.step);
        if (step.step == PracticeRun::Step::Wrong || step.step == PracticeRun::Step::Revealed)
            QVERIFY(step.message.endsWith(QStringLiteral("A resposta correta é ") + q.result));
        if (step.step == PracticeRun::Step::Right)
            QCOMPARE(step.message, QStringLiteral("CORRETO!!!"));
    }
    QCOMPARE(said, steps);
    QCOMPARE(run.rightAtFirstTry(), rightAtFirstTry);
    QCOMPARE(run.answered(), answered);
}

QTEST_APPLESS_MAIN(TestPractice)
#include "tst_practice.moc"
