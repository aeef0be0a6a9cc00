// Charging and discharging a capacitor through a resistor: the closed form,
// so that any moment can be drawn without stepping through the ones before.
#pragma once

#include "values.h"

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

// The fraction of the way to the target covered after n time constants:
// 1 − e^(−n), 63,2 % after one.
double rcProgress(double timeConstants);

// What the student sets on the charging circuit of the laboratory.
inline constexpr auto batteryVolts = evenSteps<30>(1, 1);     // 1 … 30 V
inline constexpr auto resistorOhms = decades<3, 6>(e12);      // 1 kΩ … 1 MΩ
inline constexpr auto capacitorFarads = decades<-6, -3>(e12); // 1 uF … 1000 uF

} // namespace Capacitores::Physics
