// The plate capacitor as the course teaches it: the dielectric table of the
// theory pages and the course's own formula, in the course's units.
#pragma once

#include <span>

namespace Capacitores::Physics {

// A material of the dielectric table, with its constant or its range.
struct Dielectric {
    const char *name; // as the table writes it (UTF-8)
    double kMin;
    double kMax;

    constexpr bool fixed() const { return kMin == kMax; }
};

// The ten materials in the order the table lists them, left column first.
std::span<const Dielectric> dielectrics();

// The "constante eletrônica" of the formula: ε0 in pF/cm, rounded as taught.
inline constexpr double plateConstant = 0.0885;

// C = 0,0885 · A · K · (N − 1) / d, in pF, with A in cm² and d in cm.
// Fewer than two plates, or no gap, hold no charge: 0 rather than a
// division by zero.
double plateCapacitancePf(double k, double areaCm2, int plates, double distanceCm);

// Q = C · V and W = C · V² / 2, in coulombs and joules from farads and volts.
double charge(double farads, double volts);
double energy(double farads, double volts);

inline constexpr double picofarad = 1e-12;

} // namespace Capacitores::Physics
