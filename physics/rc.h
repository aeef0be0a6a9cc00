// Charging and discharging a capacitor through a resistor: the closed form,
// so that any moment can be drawn without stepping through the ones before.
#pragma once

#include "values.h"

#include <vector>

namespace Capacitores::Physics {

// τ = R · C, in seconds; never negative.
double timeConstant(double ohms, double farads);

struct RcPoint {
    double volts; // across the capacitor
    double amps;  // into the capacitor: negative while it discharges
};

// The capacitor starts at v0 and is driven towards `target` volts (the
// battery's E while charging, 0 while discharging) through R:
// v(t) = target + (v0 − target) · e^(−t/τ),  i(t) = (target − v(t)) / R.
// Without resistance or capacitance the capacitor is at the target at once.
RcPoint rcResponse(double v0, double target, double ohms, double farads, double seconds);

// One time constant of any circuit lasts this long on the laboratory's
// screen, slowed down or sped up.
inline constexpr double screenSecondsPerTau = 2;

// The fraction of the way to the target covered after n time constants:
// 1 − e^(−n), 63,2 % after one.
double rcProgress(double timeConstants);

// Where the energy went while the capacitor went from v0 to `volts` towards
// `target` (the battery's E while it is in the circuit, 0 while the
// capacitor discharges through R alone):
//   supplied = E · ΔQ (0 during a discharge; negative where the capacitor
//              discharges towards a lower E and so charges the battery),
//   stored   = ½ · C · v² in the capacitor now,
//   heat     = supplied − ½ · C · (v² − v0²), turned into heat in R (never
//              negative: what R takes from the current, i² · R · t).
struct RcEnergy {
    double supplied = 0;
    double stored = 0;
    double heat = 0;
};
RcEnergy rcEnergy(double v0, double volts, double target, double farads);

// The voltage of the capacitor as an oscilloscope keeps it: one stretch after
// another, each from the moment the switch was turned (or the circuit
// changed) to the next, every stretch starting at the voltage the one before
// it reached. Time runs in time constants of each stretch's own circuit, as
// the screen shows them.
class RcTrace
{
public:
    struct Stretch {
        double startTau = 0;  // where it starts on the time axis
        double lengthTau = 0; // how long it has run
        double v0 = 0;        // volts when it started
        double target = 0;    // E while charging, 0 while discharging
        double ohms = 0;
        double farads = 0;
        double endTau() const { return startTau + lengthTau; }
        RcPoint at(double sinceStartTau) const;
    };

    // Cleared: the capacitor holds `volts`, nothing drawn yet.
    explicit RcTrace(double volts = 0) { clear(volts); }
    void clear(double volts);
    // The switch turned or the circuit changed: a stretch starts where the
    // trace has got to, from the voltage reached.
    void turn(double target, double ohms, double farads);
    // The present stretch runs on to `lengthTau` after its start.
    void runTo(double lengthTau);
    // Stretches that ended before `tau` are let go (off the screen).
    void forgetBefore(double tau);

    const std::vector<Stretch> &stretches() const { return m_stretches; }
    bool empty() const { return m_stretches.empty(); }
    double endTau() const { return empty() ? m_restTau : m_stretches.back().endTau(); }
    // The voltage at the end of the trace: where the next stretch starts.
    double volts() const;

private:
    std::vector<Stretch> m_stretches;
    double m_restVolts = 0;
    double m_restTau = 0;
};

// What the student sets on the charging circuit of the laboratory.
inline constexpr auto batteryVolts = evenSteps<30>(1, 1);     // 1 … 30 V
inline constexpr auto resistorOhms = decades<3, 6>(e12);      // 1 kΩ … 1 MΩ
inline constexpr auto capacitorFarads = decades<-6, -3>(e12); // 1 µF … 1000 µF

} // namespace Capacitores::Physics
