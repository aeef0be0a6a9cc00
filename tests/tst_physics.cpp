// The physics of the laboratory pages, without widgets: the worked examples
// of the theory pages recomputed, the RC response against its closed form,
// the limits of every control, and numbers written the course's way.
#include "physics/association.h"
#include "physics/format.h"
#include "physics/plates.h"
#include "physics/rc.h"
#include "physics/values.h"

#include <QTest>

#include <cmath>

using namespace Capacitores::Physics;

namespace {
// plateCapacitancePf answers in picofarads while charge, energy and connectedCapacitor work in
// farads, so its result is multiplied by pico before it goes on. 14,16 pF becomes 14,16e-12 F.
constexpr double pico = 1e-12, micro = 1e-6;
}

// Qt Test pairs the slots by name: the one ending in _data fills a table, and its partner runs
// once for each row, reading the columns back with QFETCH by the name and type they were added
// under. Renaming a slot or a column on one side alone breaks the pair. Slots without a _data
// partner run once. Expected values come from arithmetic written out here or worked by hand, so a
// wrong formula in the physics code cannot confirm itself.
class PhysicsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void dielectricTable();
    void plateFormula_data();
    void plateFormula();
    void chargeAndEnergy_data();
    void chargeAndEnergy();
    void formulaLineStatesTheConstant_data();
    void formulaLineStatesTheConstant();
    void isolatedCapacitorKeepsItsCharge_data();
    void isolatedCapacitorKeepsItsCharge();
    void workToMoveThePlates_data();
    void workToMoveThePlates();
    void breakdown_data();
    void breakdown();
    void association_data();
    void association();
    void rcClosedForm_data();
    void rcClosedForm();
    void rcLimits();
    void rcEnergyAccounted_data();
    void rcEnergyAccounted();
    void traceIsContinuous_data();
    void traceIsContinuous();
    void limitsStayFinite();
    void e12();
    void formatting_data();
    void formatting();
    void roundedAsWritten_data();
    void roundedAsWritten();
};

void PhysicsTest::dielectricTable()
{
    // The order of the materials matters as much as their number: breakdown_data takes air by
    // index 0 and glass by index 3, so a material inserted or moved would give those rows another
    // meaning.
    const auto table = dielectrics();
    QCOMPARE(table.size(), size_t(10));
    QStringList names;
    for (const Dielectric &d : table) {
        names << QString::fromUtf8(d.name);
        // K is relative to vacuum, so it cannot be below 1, and the two ends must be in order. A K
        // of at least 1 is also what keeps the capacitances in limitsStayFinite above zero.
        QVERIFY(d.kMin >= 1 && d.kMax >= d.kMin);
    }
    QCOMPARE(names,
             QStringList({"Ar", "Baquelite", "Fibra de vidro", "Vidro", "Mica", "Cerâmica", "Óleo",
                          "Papel", "Porcelana", "Quartzo"}));
    // Index 3 is glass. Its K of 8 is written as a plain number in the plate, isolated capacitor
    // and work tests, so a change here has to be followed there.
    QCOMPARE(table[3].kMin, 8.0);
    QVERIFY(table[3].fixed());
    QCOMPARE(table[1].kMax, 8.5);
    QCOMPARE(table[5].kMax, 120.0);
    // Dry air withstands the least of them.
    for (const Dielectric &d : table)
        QVERIFY(d.strengthKvPerCm >= table[0].strengthKvPerCm);
    QCOMPARE(table[0].strengthKvPerCm, 30.0);
}

// The rows follow C = 0,0885 × A × K × (N−1) / d, with A in cm², d in cm and the result in pF.
// Example 1 is 0,0885 × 2 × 8 × 1 / 1 = 1,416.
void PhysicsTest::plateFormula_data()
{
    QTest::addColumn<double>("k");
    QTest::addColumn<double>("area");
    QTest::addColumn<int>("plates");
    QTest::addColumn<double>("distance");
    QTest::addColumn<double>("pf");
    // Theory page 6: glass, 2 cm², two plates, 1 cm and then 1 mm.
    QTest::newRow("example 1") << 8.0 << 2.0 << 2 << 1.0 << 1.416;
    QTest::newRow("example 2") << 8.0 << 2.0 << 2 << 0.1 << 14.16;
    // Five plates form four gaps, which act as four capacitors in parallel, hence four times the
    // value of example 2.
    QTest::newRow("more plates") << 8.0 << 2.0 << 5 << 0.1 << 4 * 14.16;
    // The upper end of K, area and plates with the smallest gap: 0,0885 × 100 × 120 × 19 / 0,01 =
    // 2 017 800 pF, about 2 uF. The formatting rows use this same number.
    QTest::newRow("largest") << 120.0 << 100.0 << 20 << 0.01 << 2017800.0;
    // One plate leaves N−1 = 0 gaps, so nothing is stored.
    QTest::newRow("one plate") << 8.0 << 2.0 << 1 << 0.1 << 0.0;
    // A zero distance would divide by zero. The function must answer 0 instead of infinity.
    QTest::newRow("no gap") << 8.0 << 2.0 << 2 << 0.0 << 0.0;
}

void PhysicsTest::plateFormula()
{
    QFETCH(double, k);
    QFETCH(double, area);
    QFETCH(int, plates);
    QFETCH(double, distance);
    QFETCH(double, pf);
    // QCOMPARE allows doubles a small relative difference, which shrinks to nothing when the
    // expected value is 0. The last two rows therefore demand an exact zero.
    QCOMPARE(plateCapacitancePf(k, area, plates, distance), pf);
}

// Energies are W = C · V² / 2. For 2 uF at 200 V that is 2e-6 × 40 000 / 2 = 0,04 J, beside a
// charge of 2e-6 × 200 = 400 uC.
void PhysicsTest::chargeAndEnergy_data()
{
    QTest::addColumn<double>("farads");
    QTest::addColumn<double>("volts");
    QTest::addColumn<double>("coulombs");
    QTest::addColumn<double>("joules");
    // Theory page 7, exercises 1 to 3: Q = C · V read three ways.
    QTest::newRow("2uF at 200V") << 2 * micro << 200.0 << 400 * micro << 0.04;
    QTest::newRow("1uF at 500V") << 1 * micro << 500.0 << 500 * micro << 0.125;
    QTest::newRow("1,5uF at 200V") << 1.5 * micro << 200.0 << 300 * micro << 0.03;
    // Theory page 8: 0,015 uF at 600 V holds 9 uC.
    QTest::newRow("15.000pF at 600V") << 15000 * pico << 600.0 << 9 * micro << 0.0027;
    QTest::newRow("no voltage") << 14.16 * pico << 0.0 << 0.0 << 0.0;
}

void PhysicsTest::chargeAndEnergy()
{
    QFETCH(double, farads);
    QFETCH(double, volts);
    QFETCH(double, coulombs);
    QFETCH(double, joules);
    QCOMPARE(charge(farads, volts), coulombs);
    QCOMPARE(energy(farads, volts), joules);
}

// The constant must appear with a decimal comma and the right value. Zeros added at its end change
// nothing, whereas a shifted digit, a neighbouring value or a decimal point must be refused.
void PhysicsTest::formulaLineStatesTheConstant_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("states");
    QTest::newRow("as the page prints it") << "C = 0,0885 × A × K × (N-1) / d" << true;
    QTest::newRow("a trailing zero") << "C = 0,08850 × A" << true;
    QTest::newRow("a digit lost") << "C = 0,885 × A" << false;
    QTest::newRow("another constant") << "C = 0,0886 × A" << false;
    QTest::newRow("a decimal point") << "C = 0.0885 × A" << false;
    QTest::newRow("no formula") << "Q = C × V" << false;
}

void PhysicsTest::formulaLineStatesTheConstant()
{
    QFETCH(QString, line);
    QFETCH(bool, states);
    // The view passed on the next line does not own its bytes, so the UTF-8 copy needs a name that
    // outlives the call. Its length is counted in bytes, not characters: × takes two of them in
    // UTF-8.
    const QByteArray utf8 = line.toUtf8();
    QCOMPARE(statesPlateConstant(std::string_view(utf8.constData(), size_t(utf8.size()))), states);
}

void PhysicsTest::isolatedCapacitorKeepsItsCharge_data()
{
    QTest::addColumn<double>("distance"); // cm, after the battery went off at 0,1 cm
    QTest::addColumn<double>("volts");
    QTest::addColumn<double>("joules");
    // Glass, 2 cm², two plates, charged at 600 V with 0,1 cm between them:
    // C = 14,16 pF, Q = 8,496 nC, W = 2,5488 uJ. Off the battery Q stays;
    // V = Q / C and W = Q · V / 2 grow as d does.
    QTest::newRow("where it was") << 0.1 << 600.0 << 2.5488e-6;
    QTest::newRow("twice as far") << 0.2 << 1200.0 << 5.0976e-6;
    QTest::newRow("half as far") << 0.05 << 300.0 << 1.2744e-6;
    QTest::newRow("1 cm") << 1.0 << 6000.0 << 25.488e-6;
}

void PhysicsTest::isolatedCapacitorKeepsItsCharge()
{
    QFETCH(double, distance);
    QFETCH(double, volts);
    QFETCH(double, joules);
    // The starting state, with the battery still connected at 0,1 cm. Of this state just the
    // charge, 14,16 pF × 600 V = 8,496 nC, is carried to the new distance.
    const CapacitorState charged = connectedCapacitor(plateCapacitancePf(8, 2, 2, 0.1) * pico, 600);
    QVERIFY(std::abs(charged.coulombs - 8.496e-9) < 1e-15);
    const CapacitorState isolated = Capacitores::Physics::isolatedCapacitor(
        plateCapacitancePf(8, 2, 2, distance) * pico, charged.coulombs);
    QCOMPARE(isolated.coulombs, charged.coulombs);
    // A ratio is compared, since the energies are a few millionths of a joule and a fixed
    // tolerance would say little about them. No row expects zero volts or joules, so the division
    // holds.
    QVERIFY2(std::abs(isolated.volts / volts - 1) < 1e-12,
             qPrintable(QString::number(isolated.volts)));
    QVERIFY2(std::abs(isolated.joules / joules - 1) < 1e-12,
             qPrintable(QString::number(isolated.joules)));
    // The field Q / (ε · A) does not depend on d: 6 kV/cm throughout.
    QVERIFY(std::abs(fieldKvPerCm(isolated.volts, distance) - 6) < 1e-9);
    // Its energy is spread over the volume between the plates, A · d.
    QVERIFY(
        std::abs(energyDensityJPerCm3(isolated.joules, 2, 2, distance) / (joules / (2 * distance))
                 - 1)
        < 1e-12);
    // With five plates the field fills four gaps, so the same energy is spread over (5−1) · A · d.
    // At 0,1 cm that is 2,5488 uJ / 0,8 cm³ = 3,186 uJ/cm³, a quarter of the density between two
    // plates.
    QVERIFY(std::abs(energyDensityJPerCm3(isolated.joules, 2, 5, distance)
                         / (joules / (4 * 2 * distance))
                     - 1)
            < 1e-12);
    // No capacitance holds no voltage, rather than an infinite one.
    const CapacitorState none = Capacitores::Physics::isolatedCapacitor(0, charged.coulombs);
    QCOMPARE(none.volts, 0.0);
    QCOMPARE(none.joules, 0.0);
}

// The expected work is built from force times distance, independently of the energy difference
// that the test compares it with afterwards. For 1 mm: 8,496e-9 × 6e5 × 1e-3 / 2 = 2,5488 uJ,
// which is also the gain from 2,5488 to 5,0976 uJ in the isolated capacitor's table.
void PhysicsTest::workToMoveThePlates_data()
{
    QTest::addColumn<int>("plates");
    QTest::addColumn<double>("from"); // cm
    QTest::addColumn<double>("to");
    QTest::addColumn<double>("joules");
    // Glass, 2 cm², 600 V on the plates at 0,1 cm, then isolated. The work is
    // the force between the plates, Q · E / 2 (each face pulled by the
    // field of the other), times the distance moved: Q · E · Δd / 2 with E =
    // 6 kV/cm = 6·10⁵ V/m, the same for any number of plates since each of
    // the N − 1 gaps holds Q / (N − 1).
    QTest::newRow("apart 1 mm") << 2 << 0.1 << 0.2 << 8.496e-9 * 6e5 * 1e-3 / 2;
    // The plates attract each other, so letting them come closer gives work back and the sign
    // turns negative.
    QTest::newRow("together 0,5 mm") << 2 << 0.1 << 0.05 << -8.496e-9 * 6e5 * 0.5e-3 / 2;
    // Four gaps carry four times the charge of one, and each opens by 9 mm, from 0,1 to 1 cm.
    QTest::newRow("5 plates apart 9 mm") << 5 << 0.1 << 1.0 << 4 * 8.496e-9 * 6e5 * 9e-3 / 2;
    QTest::newRow("not moved") << 3 << 0.1 << 0.1 << 0.0;
}

void PhysicsTest::workToMoveThePlates()
{
    QFETCH(int, plates);
    QFETCH(double, from);
    QFETCH(double, to);
    QFETCH(double, joules);
    const double before = plateCapacitancePf(8, 2, plates, from) * pico;
    const double after = plateCapacitancePf(8, 2, plates, to) * pico;
    // The charge is fixed at the capacitance before the move. Taking it from the capacitance after
    // the move would describe plates moved with the battery still connected.
    const double q = connectedCapacitor(before, 600).coulombs;
    const double work = workAtConstantCharge(q, before, after);
    // The relative part of the tolerance vanishes in the row where nothing moves, because its
    // expected work is 0. The added 1e-18 J leaves room for rounding there.
    QVERIFY2(std::abs(work - joules) <= 1e-9 * std::abs(joules) + 1e-18,
             qPrintable(QStringLiteral("%1 J, not %2 J").arg(work).arg(joules)));
    // The work done is the energy gained.
    QVERIFY(std::abs(work
                     - (Capacitores::Physics::isolatedCapacitor(after, q).joules
                        - Capacitores::Physics::isolatedCapacitor(before, q).joules))
            <= 1e-12 * std::abs(joules) + 1e-18);
}

void PhysicsTest::breakdown_data()
{
    QTest::addColumn<int>("material");
    QTest::addColumn<double>("volts");
    QTest::addColumn<double>("distance"); // cm
    QTest::addColumn<bool>("breaks");
    // Air withstands 30 kV/cm: 600 V across 0,03 cm (20 kV/cm) holds, across
    // 0,01 cm (60 kV/cm) a spark crosses.
    QTest::newRow("air, 20 kV/cm") << 0 << 600.0 << 0.03 << false;
    QTest::newRow("air, 60 kV/cm") << 0 << 600.0 << 0.01 << true;
    QTest::newRow("glass, 60 kV/cm") << 3 << 600.0 << 0.01 << false;
    // Every material holds its own strength and no more.
    for (int m = 0; m < int(dielectricCount); ++m) {
        // The full qualification is needed: inside this class the plain name dielectricTable finds
        // the test slot, which hides the table of the namespace.
        const Dielectric &d = Capacitores::Physics::dielectricTable[m];
        // Strength × 100 volts across 0,1 cm gives a field equal to the strength itself: for air
        // 3000 V, or 30 kV/cm. The limit still holds, so a breakdown needs a field strictly above
        // it. The next row goes 0,1 % over, 30,03 kV/cm for air.
        QTest::addRow("%s at its strength", d.name) << m << d.strengthKvPerCm * 100 << 0.1 << false;
        QTest::addRow("%s just above it", d.name) << m << d.strengthKvPerCm * 100.1 << 0.1 << true;
    }
}

void PhysicsTest::breakdown()
{
    QFETCH(int, material);
    QFETCH(double, volts);
    QFETCH(double, distance);
    QFETCH(bool, breaks);
    QCOMPARE(
        breaksDown(Capacitores::Physics::dielectricTable[material], fieldKvPerCm(volts, distance)),
        breaks);
}

void PhysicsTest::association_data()
{
    QTest::addColumn<QList<double>>("micro");
    QTest::addColumn<bool>("series");
    QTest::addColumn<double>("volts");
    QTest::addColumn<double>("total");  // uF
    QTest::addColumn<double>("charge"); // uC
    QTest::addColumn<QList<double>>("charges");
    QTest::addColumn<QList<double>>("voltages");
    // Theory page 9: parallel, 20 V.
    QTest::newRow("parallel example")
        << QList<double>{2, 5, 1, 4} << false << 20.0 << 12.0 << 240.0
        << QList<double>{40, 100, 20, 80} << QList<double>{20, 20, 20, 20};
    // Theory pages 10 and 11: series, 40 V, without rounding along the way.
    const double ct = 30.0 / 29.0;
    // 1/2 + 1/10 + 1/6 + 1/5 = 29/30, so the total is 30/29 uF, about 1,034. In series the same
    // charge, 40 · ct uC, sits on all four, and each voltage is that charge over its own
    // capacitance: 20,69 V, 4,138 V, 6,897 V and 8,276 V, which add up to 40 V.
    QTest::newRow("series example") << QList<double>{2, 10, 6, 5} << true << 40.0 << ct << 40 * ct
                                    << QList<double>{40 * ct, 40 * ct, 40 * ct, 40 * ct}
                                    << QList<double>{20 * ct, 4 * ct, 40 * ct / 6, 8 * ct};
    QTest::newRow("two in series") << QList<double>{1, 1} << true << 10.0 << 0.5 << 5.0
                                   << QList<double>{5, 5} << QList<double>{5, 5};
    // The total does not depend on the source: 2 × 10 / 12 = 10/6 uF even at 0 V, while charges
    // and voltages are all zero.
    QTest::newRow("no source") << QList<double>{2, 10} << true << 0.0 << 10.0 / 6 << 0.0
                               << QList<double>{0, 0} << QList<double>{0, 0};
}

void PhysicsTest::association()
{
    // This local name hides the constant micro of the same file, which is why the conversion to
    // farads below writes 1e-6 out.
    QFETCH(QList<double>, micro);
    QFETCH(bool, series);
    QFETCH(double, volts);
    QFETCH(double, total);
    QFETCH(double, charge);
    QFETCH(QList<double>, charges);
    QFETCH(QList<double>, voltages);
    std::vector<double> farads;
    for (double c : micro)
        farads.push_back(c * 1e-6);
    const Association a =
        associate(farads, series ? Connection::Series : Connection::Parallel, volts);
    QCOMPARE(a.count, int(micro.size()));
    QCOMPARE(a.total * 1e6, total);
    // One is added to both sides because QCOMPARE's tolerance is relative and would demand an
    // exact match against 0, as the row without a source expects. Near zero the sum turns it into
    // a fixed tolerance of about 1e-12. The checks below and those of rcClosedForm do the same.
    QCOMPARE(a.charge * 1e6 + 1, charge + 1);
    double sum = 0;
    for (int i = 0; i < a.count; ++i) {
        QCOMPARE(a.charges[size_t(i)] * 1e6 + 1, charges[i] + 1);
        QCOMPARE(a.volts[size_t(i)] + 1, voltages[i] + 1);
        sum += a.volts[size_t(i)];
    }
    // The voltages of a series add up to the source's, exactly (page 11 got 39,988 V).
    if (series)
        QCOMPARE(sum + 1, volts + 1);
}

// The rows follow v = target + (v0 − target) · e^(−t/τ) and i = (target − v) / R, with τ = R · C.
// A current is positive while the capacitor charges and negative while it discharges.
void PhysicsTest::rcClosedForm_data()
{
    QTest::addColumn<double>("v0");
    QTest::addColumn<double>("target");
    QTest::addColumn<double>("ohms");
    QTest::addColumn<double>("farads");
    QTest::addColumn<double>("seconds");
    QTest::addColumn<double>("volts");
    QTest::addColumn<double>("amps");
    const double e1 = std::exp(-1.0), e5 = std::exp(-5.0);
    // 10 kΩ and 100 uF: τ = 1 s.
    QTest::newRow("charge at 0") << 0.0 << 10.0 << 1e4 << 100e-6 << 0.0 << 0.0 << 1e-3;
    QTest::newRow("charge at τ") << 0.0 << 10.0 << 1e4 << 100e-6 << 1.0 << 10 * (1 - e1)
                                 << 1e-3 * e1;
    QTest::newRow("charge at 5τ") << 0.0 << 10.0 << 1e4 << 100e-6 << 5.0 << 10 * (1 - e5)
                                  << 1e-3 * e5;
    QTest::newRow("discharge at τ") << 10.0 << 0.0 << 1e4 << 100e-6 << 1.0 << 10 * e1 << -1e-3 * e1;
    QTest::newRow("discharge halfway")
        << 6.0 << 0.0 << 1e3 << 1e-3 << 0.5 << 6 * std::exp(-0.5) << -6e-3 * std::exp(-0.5);
    // 1 MΩ and 1 mF make τ = 1000 s, so 2000 s is 2τ. The 8 V still to go have shrunk to 8 · e^−2,
    // about 1,08 V, leaving 10,92 V on the capacitor.
    QTest::newRow("recharge from 4V")
        << 4.0 << 12.0 << 1e6 << 1e-3 << 2000.0 << 12 - 8 * std::exp(-2.0) << 8e-6 * std::exp(-2.0);
    // A time before the start counts as the start: the voltage stays at v0 and the current is (12
    // − 3) / 1000 = 9 mA. Put into the formula as it is, a negative time would give a voltage
    // further from the target than v0.
    QTest::newRow("before the start") << 3.0 << 12.0 << 1e3 << 1e-6 << -1.0 << 3.0 << 9e-3;
}

void PhysicsTest::rcClosedForm()
{
    QFETCH(double, v0);
    QFETCH(double, target);
    QFETCH(double, ohms);
    QFETCH(double, farads);
    QFETCH(double, seconds);
    QFETCH(double, volts);
    QFETCH(double, amps);
    const RcPoint p = rcResponse(v0, target, ohms, farads, seconds);
    QCOMPARE(p.volts + 1, volts + 1);
    QCOMPARE(p.amps + 1, amps + 1);
}

void PhysicsTest::rcLimits()
{
    QCOMPARE(timeConstant(1e4, 100e-6), 1.0);
    QCOMPARE(timeConstant(1e3, 1e-6), 1e-3);
    QCOMPARE(timeConstant(1e6, 1e-3), 1000.0);
    // A resistance of zero or below gives a time constant of 0, so callers have to be ready for a
    // τ they cannot divide by.
    QCOMPARE(timeConstant(0, 1e-6), 0.0);
    QCOMPARE(timeConstant(-1e3, 1e-6), 0.0);
    // Without resistance the voltage is at its target at once, and the current is reported as 0
    // instead of the infinite value of (12 − 3) / 0.
    const RcPoint none = rcResponse(3, 12, 0, 1e-6, 1);
    QCOMPARE(none.volts, 12.0);
    QCOMPARE(none.amps, 0.0);
    QCOMPARE(rcProgress(1), 1 - std::exp(-1.0));
    QVERIFY(std::abs(rcProgress(1) - 0.632) < 0.001);
    QCOMPARE(rcProgress(0), 0.0);
}

void PhysicsTest::rcEnergyAccounted_data()
{
    QTest::addColumn<double>("v0");
    QTest::addColumn<double>("target");
    QTest::addColumn<double>("farads");
    QTest::addColumn<double>("tau"); // how long it ran
    QTest::addColumn<double>("supplied");
    QTest::addColumn<double>("stored");
    QTest::addColumn<double>("heat");
    const double e1 = std::exp(-1.0);
    // Worked by hand from Q = C · v, W = ½ · C · v² and supplied = E · ΔQ.
    // 10 V on 100 µF for one τ: v = 6,321 V.
    const double v1 = 10 * (1 - e1);
    // v1 is 6,321 V, so the battery gave 10 × 632,1 uC = 6,321 mJ, the capacitor holds 1,998 mJ
    // and the remaining 4,323 mJ became heat. Heat is supplied plus the energy held at the start,
    // minus the energy held at the end.
    QTest::newRow("charge, one τ")
        << 0.0 << 10.0 << 100e-6 << 1.0 << 10 * 100e-6 * v1 << 100e-6 * v1 * v1 / 2
        << 10 * 100e-6 * v1 - 100e-6 * v1 * v1 / 2;
    // A full discharge from 10 V: all that was stored turns into heat.
    QTest::newRow("discharge, whole") << 10.0 << 0.0 << 100e-6 << 50.0 << 0.0 << 0.0 << 5e-3;
    // From 20 V towards an E of 5 V on 1 mF: the capacitor charges the
    // battery, 5 V × (−15 mC) = −75 mJ; it held 200 mJ and keeps 12,5 mJ:
    // 112,5 mJ heat.
    QTest::newRow("discharging into a lower E")
        << 20.0 << 5.0 << 1e-3 << 50.0 << -75e-3 << 12.5e-3 << 112.5e-3;
    QTest::newRow("nothing happens") << 5.0 << 5.0 << 1e-6 << 3.0 << 0.0 << 12.5e-6 << 0.0;
}

void PhysicsTest::rcEnergyAccounted()
{
    QFETCH(double, v0);
    QFETCH(double, target);
    QFETCH(double, farads);
    QFETCH(double, tau);
    QFETCH(double, supplied);
    QFETCH(double, stored);
    QFETCH(double, heat);
    // The 1 kΩ is arbitrary. The time is given as tau times R · C, so the resistance cancels out
    // of the voltage, and rcEnergy does not ask for it: it sets how fast heat appears, not how
    // much.
    const double volts = rcResponse(v0, target, 1e3, farads, tau * 1e3 * farads).volts;
    const RcEnergy e = rcEnergy(v0, volts, target, farads);
    // The 1 in the tolerance keeps it at 1 nJ or more, so that expected zeros can be met. The
    // smallest other value in the rows, 12,5 uJ, is still checked to about one part in ten
    // thousand.
    const auto near = [](double a, double b) {
        return std::abs(a - b) <= 1e-9 * (1 + std::abs(b));
    };
    QVERIFY2(near(e.supplied, supplied) && near(e.stored, stored) && near(e.heat, heat),
             qPrintable(QStringLiteral("%1 %2 %3").arg(e.supplied).arg(e.stored).arg(e.heat)));

    // A charge from nothing, over every battery and capacitor of the
    // laboratory: after ten time constants the battery has given twice what
    // the capacitor holds, and the other half is heat.
    for (double e : batteryVolts)
        for (double c : capacitorFarads) {
            // After ten time constants v is E · (1 − e^−10), about 0,99995 · E. Supplied over
            // twice stored equals E / v, so it misses 1 by some 0,00005, well inside the 0,005
            // allowed.
            const double v = rcResponse(0, e, 1e4, c, 10 * timeConstant(1e4, c)).volts;
            const RcEnergy full = rcEnergy(0, v, e, c);
            QVERIFY(std::abs(full.supplied / (2 * full.stored) - 1) < 0.005);
            QVERIFY(std::abs(full.heat / full.stored - 1) < 0.005);
        }
}

void PhysicsTest::traceIsContinuous_data()
{
    // The three lists of a row run in parallel, one entry per stretch, and need the same length:
    // the test counts by the targets and uses that index in the other two.
    QTest::addColumn<QList<double>>("targets"); // one stretch each
    QTest::addColumn<QList<double>>("lengths"); // in τ
    QTest::addColumn<QList<double>>("ohms");
    QTest::addColumn<double>("volts"); // where it ends, by hand
    const double e = std::exp(1.0);
    // One τ of charging reaches 6,321 V, and one τ of discharging divides that by e: 2,325 V.
    QTest::newRow("charge, then discharge") << QList<double>{10, 0} << QList<double>{1, 1}
                                            << QList<double>{1e3, 1e3} << 10 * (1 - 1 / e) / e;
    // Stopped half-way, charged again: 10 − (10 − v) / e.
    QTest::newRow("discharge stopped half-way, charged again")
        << QList<double>{10, 0, 10} << QList<double>{10, 0.5, 1} << QList<double>{1e3, 1e3, 1e3}
        << 10 - (10 - 10 * (1 - std::exp(-10.0)) * std::exp(-0.5)) / e;
    // A new resistor mid-way: time counts in each circuit's own τ.
    QTest::newRow("R changed on the way") << QList<double>{10, 10} << QList<double>{1, 1}
                                          << QList<double>{1e3, 1e6} << 10 - 10 / (e * e);
    // The middle stretch has no length, so it may leave no mark on the voltage. What remains is
    // two τ of charging, 10 − 10 / e² = 8,647 V.
    QTest::newRow("a switch turned twice at once")
        << QList<double>{10, 0, 10} << QList<double>{1, 0, 1} << QList<double>{1e3, 1e3, 1e3}
        << 10 - 10 / (e * e);
}

void PhysicsTest::traceIsContinuous()
{
    QFETCH(QList<double>, targets);
    QFETCH(QList<double>, lengths);
    QFETCH(QList<double>, ohms);
    QFETCH(double, volts);
    RcTrace trace;
    for (qsizetype i = 0; i < targets.size(); ++i) {
        // With 1 uF, τ is 1 ms at 1 kΩ and 1 s at 1 MΩ. The trace measures time in τ, so a change
        // of resistor does not move the expected end.
        trace.turn(targets[i], ohms[i], 1e-6);
        // The length counts from the start of the current stretch, not from the start of the
        // trace. That is why the lengths add up to endTau below.
        trace.runTo(lengths[i]);
    }
    // Each stretch starts where and when the one before ended.
    const std::vector<RcTrace::Stretch> &s = trace.stretches();
    // Neighbours are compared, so a break in time or voltage shows at the turn where it happens,
    // even if the final voltage came out right.
    for (size_t i = 1; i < s.size(); ++i) {
        QCOMPARE(s[i].startTau, s[i - 1].endTau());
        QCOMPARE(s[i].v0, s[i - 1].at(s[i - 1].lengthTau).volts);
    }
    QVERIFY2(std::abs(trace.volts() - volts) < 1e-12, qPrintable(QString::number(trace.volts())));
    double sum = 0;
    for (double l : lengths)
        sum += l;
    QCOMPARE(trace.endTau(), sum);

    // Off the screen, the first stretches go; the trace ends where it did.
    trace.forgetBefore(trace.endTau());
    // The last stretch ends exactly at the cut and has to stay, because the present voltage and
    // time are read from it.
    QCOMPARE(trace.stretches().size(), size_t(1));
    QVERIFY(std::abs(trace.volts() - volts) < 1e-12);
    // Clearing takes the voltage to go on from: no stretches are left and the time returns to 0,
    // yet the capacitor still holds 2 V.
    trace.clear(2);
    QVERIFY(trace.empty());
    QCOMPARE(trace.volts(), 2.0);
    QCOMPARE(trace.endTau(), 0.0);
}

void PhysicsTest::limitsStayFinite()
{
    // Every end of every control of the laboratory pages.
    for (const Dielectric &d : dielectrics())
        for (double k : {d.kMin, d.kMax})
            for (double area : {0.5, 100.0})
                for (int n : {2, 20})
                    for (double dist : {0.01, 1.0})
                        for (double v : {0.0, 600.0}) {
                            const double f = plateCapacitancePf(k, area, n, dist) * pico;
                            // With K at least 1, the smallest case is no less than 0,0885 × 0,5 ×
                            // 1 × 1 / 1 = 0,04425 pF, so f must be strictly positive. Charge and
                            // energy may be 0, since 0 V is among the voltages.
                            QVERIFY(std::isfinite(f) && f > 0);
                            QVERIFY(std::isfinite(charge(f, v)) && charge(f, v) >= 0);
                            QVERIFY(std::isfinite(energy(f, v)) && energy(f, v) >= 0);
                        }
    for (double r : {1e3, 1e6})
        for (double c : {1e-6, 1e-3})
            for (double e : {1.0, 30.0})
                for (double t : {0.0, 5 * r * c, 1e9}) {
                    QVERIFY(timeConstant(r, c) > 0);
                    for (double v0 : {0.0, e}) {
                        // The target e − v0 makes both directions from one loop: v0 = 0 charges
                        // towards e, and v0 = e discharges towards 0. With τ = 1 ms, the time of
                        // 1e9 s puts −1e12 in the exponent, which must fade to 0 without becoming
                        // a NaN.
                        const RcPoint p = rcResponse(v0, e - v0, r, c, t);
                        QVERIFY(std::isfinite(p.volts) && std::isfinite(p.amps));
                    }
                }
    const auto &values = associationFarads;
    for (double a : {values.front(), values.back()})
        for (double b : {values.front(), values.back()})
            for (auto connection : {Connection::Series, Connection::Parallel})
                for (double v : {1.0, 600.0}) {
                    // Mixing the two ends gives the most uneven series: 1 mF and 1 pF in turn at 1
                    // V leave about half a nanovolt on each large capacitor. That must still come
                    // out above zero, which is possible as no voltage in this loop is 0.
                    const double caps[] = {a, b, a, b};
                    const Association r = associate(caps, connection, v);
                    QVERIFY(std::isfinite(r.total) && r.total > 0);
                    for (int i = 0; i < 4; ++i)
                        QVERIFY(std::isfinite(r.volts[size_t(i)]) && r.volts[size_t(i)] > 0);
                }
}

void PhysicsTest::e12()
{
    const auto &r = resistorOhms;
    // Three decades of twelve values from 1 kΩ, and 1 MΩ to close them: 3 × 12 + 1 = 37. Hence 10
    // kΩ stands at index 12.
    QCOMPARE(r.size(), size_t(37));
    QCOMPARE(r.front(), 1e3);
    QCOMPARE(r[1], 1.2e3);
    QCOMPARE(r[12], 1e4);
    QCOMPARE(r.back(), 1e6);
    QCOMPARE(capacitorFarads[24], 100e-6);
    QVERIFY(std::is_sorted(r.begin(), r.end()));
    // The association offers the course's examples: 2, 10, 6 and 5 uF.
    const auto &a = associationFarads;
    // Nine decades of sixteen values from 1 pF, and 1 mF to close them: 9 × 16 + 1 = 145. The loop
    // at the end rebuilds each value from its index: 96 is entry 0 of decade 6, so its power of
    // ten is −12 + 6 = −6. It stops before the closing value.
    QCOMPARE(a.size(), size_t(145));
    // 2, 4, 5 and 6 do not belong to the E12 series, so these look for the round values added to
    // it. The match is relative, as the stored values may differ from the literals in their last
    // bits.
    for (double v : {2e-6, 10e-6, 6e-6, 5e-6, 1e-6, 4e-6, 1e-12, 1e-3})
        QVERIFY2(
            std::any_of(a.begin(), a.end(), [v](double c) { return std::abs(c / v - 1) < 1e-12; }),
            qPrintable(QString::number(v)));
    QVERIFY(std::is_sorted(a.begin(), a.end()));
    // Made while compiling, the lists hold what the run-time powers of ten give.
    for (std::size_t i = 0; i < a.size() - 1; ++i)
        QCOMPARE(a[i], e12AndRound[i % 16] * std::pow(10.0, -12 + int(i / 16)));
}

void PhysicsTest::formatting_data()
{
    QTest::addColumn<QString>("got");
    QTest::addColumn<QString>("expected");
    // The text is produced here, while the table is being filled, so a crash in a formatter shows
    // in this function and not in formatting(), which just compares. The expected text goes
    // through fromUtf8 for the sake of Ω, µ and the true minus sign.
    auto row = [](const char *name, const QString &got, const char *expected) {
        QTest::newRow(name) << got << QString::fromUtf8(expected);
    };
    const double ct = 30e-6 / 29;
    row("total", formatQuantity(ct, "F"), "1,034 uF");
    row("charge", formatQuantity(40 * ct, "C"), "41,38 uC");
    row("V1", formatQuantity(40 * ct / 2e-6, "V"), "20,69 V");
    row("V2", formatQuantity(40 * ct / 10e-6, "V"), "4,138 V");
    row("V3", formatQuantity(40 * ct / 6e-6, "V"), "6,897 V");
    row("V4", formatQuantity(40 * ct / 5e-6, "V"), "8,276 V");
    row("plates", formatQuantity(14.16e-12, "F"), "14,16 pF");
    row("plates pF", formatIn(14.16e-12, "F", Prefix::Pico), "14,16 pF");
    row("thousands", formatIn(15000e-12, "F", Prefix::Pico), "15.000 pF");
    // Four figures are kept and the rest filled with zeros: 2 017 800 becomes 2.018.000, because
    // formatIn holds on to the prefix it is given.
    row("millions", formatIn(2017800e-12, "F", Prefix::Pico), "2.018.000 pF");
    row("nano", formatQuantity(15000e-12, "F"), "15 nF");
    // The two prefixes are the lowest and the highest allowed. With none as the highest, 1000 s
    // stays "1.000 s" below and does not become a kilosecond.
    row("tau", formatQuantity(1.0, "s", Prefix::Milli, Prefix::None), "1 s");
    row("tau short", formatQuantity(1e-3, "s", Prefix::Milli, Prefix::None), "1 ms");
    row("tau long", formatQuantity(1000, "s", Prefix::Milli, Prefix::None), "1.000 s");
    row("kilo-ohm", formatQuantity(1e4, "Ω", Prefix::None, Prefix::Mega), "10 kΩ");
    row("mega-ohm", formatQuantity(1e6, "Ω", Prefix::None, Prefix::Mega), "1 MΩ");
    row("uF capped", formatQuantity(1e-3, "F", Prefix::Pico, Prefix::Micro), "1.000 uF");
    // 999,96 has four figures to show and rounds to 1000, so the prefix must suit the rounded
    // number. Chosen before rounding, it would give "1.000 pF".
    row("rounds up a prefix", formatQuantity(999.96e-12, "F"), "1 nF");
    row("negative", formatQuantity(-0.3679e-3, "A"), "−367,9 uA");
    row("zero", formatQuantity(0, "J"), "0 J");
    // Zero has no size to choose a prefix by. It takes the bare unit where that is allowed, and
    // micro here, where the range ends at micro.
    row("zero in uF", formatQuantity(0, "F", Prefix::Pico, Prefix::Micro), "0 uF");
    row("negative zero", formatQuantity(-0.0, "A"), "0 A");
    // Small numbers are written out in full, without an exponent and without collapsing to 0.
    row("tiny negative", formatNumber(-1e-9, 4), "−0,000000001");
    // Theory page 8, exercise 4: 15.000 pF from 90 cm² 0,05 cm apart.
    row("exercise 4 K", formatNumber(15000 / plateCapacitancePf(1, 90, 2, 0.05)), "94,16");
    row("half", formatNumber(0.5), "0,5");
    row("area", formatNumber(2.0), "2");
    row("K", formatNumber(8.5), "8,5");
    row("distance", formatFixed(0.1, 2), "0,10");
    row("fixed thousands", formatFixed(1234.5, 1), "1.234,5");
    row("not a number", formatNumber(std::nan("")), "?");
    row("infinite", formatQuantity(INFINITY, "V"), "? V");
    // The same writer serves the practice questions and their solutions.
    row("decimal comma", formatNumber(540.5), "540,5");
    row("small", formatNumber(0.015), "0,015");
    row("rounded", formatNumber(0.00054049), "0,0005405");
    row("rounds up a decade", formatNumber(99999.6), "100.000");
    row("no trailing zeros", formatNumber(9.9996), "10");
    row("negative", formatNumber(-2.5), "−2,5");
    row("six figures", formatNumber(4.7e-6 * 1e9, 6), "4.700");
    row("a million million", formatNumber(1e12, 15), "1.000.000.000.000");
    // Every precision the compiler lets through is written in full.
    row("fifteen figures", formatNumber(2.0 / 3, 15), "0,666666666666667");
    row("fifteen figures, large", formatNumber(123456789012345678.0, 15),
        "123.456.789.012.346.000");
    row("one figure", formatNumber(0.96, 1), "1");
    row("far below one", formatNumber(1.5e-30, 2), "0,0000000000000000000000000000015");
    row("far above one", formatNumber(2.5e25, 2), "25.000.000.000.000.000.000.000.000");
    // The whole text runs to more than three hundred characters, so just its end is compared, and
    // in the next row just its beginning. The largest double has 309 digits, a multiple of three,
    // so its first group is a full "180".
    row("smallest double", formatNumber(4.9406564584124654e-324, 3).right(7), "0000494");
    row("largest double", formatNumber(1.7976931348623157e308, 3).left(9), "180.000.0");
    row("fixed, fifteen decimals", formatFixed(0.5, 15), "0,500000000000000");
    row("fixed, beyond the figures", formatFixed(1e20, 2), "100.000.000.000.000.000.000,00");
    row("fixed, negative", formatFixed(-0.125, 1), "−0,1");
    // −0,001 rounds to nothing at two decimals, and the minus sign has to go with it.
    row("fixed, negative nothing", formatFixed(-0.001, 2), "0,00");
    row("in a prefix, more figures", formatIn(5097.6e-12, "F", Prefix::Pico, 12), "5.097,6 pF");
    // The laboratory's read-outs: four figures kept, one to three before
    // the comma, micro as µ.
    row("lab, trailing zeros kept", formatLab(11.996, "V"), "12,00 V");
    row("lab, series total", formatLab(ct, "F"), "1,034 µF");
    row("lab, never millions of pF", formatLab(2017800e-12, "F"), "2,018 µF");
    row("lab, thousands of pF", formatLab(13450e-12, "F"), "13,45 nF");
    row("lab, a prefix up", formatLab(999.96e-12, "F"), "1,000 nF");
    row("lab, millijoules", formatLab(1e-3, "J"), "1,000 mJ");
    row("lab, negative", formatLab(-0.3679e-3, "A"), "−367,9 µA");
    row("lab, zero", formatLab(0, "A"), "0 A");
    // Pico is the lowest prefix, so a smaller value goes below 1 and keeps its four figures behind
    // the leading zeros.
    row("lab, below pico", formatLab(1e-15, "F"), "0,001000 pF");
    row("lab, mega", formatLab(4.7e6, "Ω"), "4,700 MΩ");
    row("lab, seconds at most", formatLab(1000, "s", LabFigures::Reading, Prefix::None), "1.000 s");
    row("lab, not a number", formatLab(std::nan(""), "V"), "? V");
    // A setting is a value picked from a list, so it drops the closing zeros a reading keeps: "2,2
    // kΩ", where a reading of 4,7 MΩ shows "4,700 MΩ".
    row("lab setting", formatLab(2.2e3, "Ω", LabFigures::Setting), "2,2 kΩ");
    row("lab setting, whole", formatLab(600, "V", LabFigures::Setting), "600 V");
    row("lab setting, microfarads", formatLab(100e-6, "F", LabFigures::Setting), "100 µF");
    row("lab setting, a millifarad", formatLab(1e-3, "F", LabFigures::Setting), "1 mF");
}

void PhysicsTest::formatting()
{
    QFETCH(QString, got);
    QFETCH(QString, expected);
    QCOMPARE(got, expected);
}

void PhysicsTest::roundedAsWritten_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("written");
    // In decimal this lies halfway between 0,1319 and 0,1320. It has to go up, and the closing
    // zero is not written.
    QTest::newRow("a sum of reciprocals") << 0.13195 << QStringLiteral("0,132");
    QTest::newRow("rounds up a decade") << 9.9996 << QStringLiteral("10");
    QTest::newRow("picofarads") << 33.7886e-12 << QStringLiteral("0,00000000003379");
    QTest::newRow("negative") << -2.64303 << QStringLiteral("−2,643");
}

void PhysicsTest::roundedAsWritten()
{
    // A calculation goes on from the number as written, four figures here.
    QFETCH(double, value);
    QFETCH(QString, written);
    const double rounded = roundedTo(value, 4);
    QCOMPARE(formatNumber(rounded), written);
    // Rounding a second time must change nothing, or a value passed through several steps would
    // drift away from the number on the page.
    QCOMPARE(roundedTo(rounded, 4), rounded);
}

// This main creates no application object, so nothing in the class may need widgets or an event
// loop. The moc file is included below because a class with Q_OBJECT is declared in this source
// file and not in a header.
QTEST_APPLESS_MAIN(PhysicsTest)
#include "tst_physics.moc"
