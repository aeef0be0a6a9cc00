// Capacitors joined in series or in parallel across one source.
#pragma once

#include "values.h"

#include <array>
#include <span>

namespace Capacitores::Physics {

enum class Connection : unsigned char { Series, Parallel };

inline constexpr int maxCapacitors = 4;

struct Association {
    int count = 0;
    double total = 0;                            // farads
    double charge = 0;                           // coulombs, taken from the source
    std::array<double, maxCapacitors> charges{}; // on each capacitor
    std::array<double, maxCapacitors> volts{};   // across each capacitor
};

// Series: 1/CT = Σ 1/Ci, every capacitor holds the same charge QT = CT · E and
// takes Vi = QT / Ci. Parallel: CT = Σ Ci, every one takes E and holds Ci · E.
// Computed without rounding along the way. Up to four capacitors; one of
// no capacitance in series breaks the circuit: nothing flows.
Association associate(std::span<const double> farads, Connection connection, double volts);

// What the student sets on the association of the laboratory.
inline constexpr auto capacitorCounts = evenSteps<maxCapacitors - 1>(1, 2); // 2 … 4
inline constexpr auto associationFarads = decades<-12, -3>(e12AndRound);    // 1 pF … 1000 µF
inline constexpr auto sourceVolts = evenSteps<600>(1, 1);                   // 1 … 600 V

} // namespace Capacitores::Physics
