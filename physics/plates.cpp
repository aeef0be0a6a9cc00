/*
 * Works out the plate capacitor with functions that keep no state, so they can be called in any
 * order. Geometry gives a capacitance in pF, while charge, energy and the two state functions take
 * farads, so a caller scales by picofarad in between. The work at constant charge is the
 * difference of two isolated states, and the dielectric functions turn a material's range into
 * numbered steps of K.
 */
#include "plates.h"

#include <algorithm>
#include <cmath>

namespace Capacitores::Physics {

double plateCapacitancePf(double k, double areaCm2, int plates, double distanceCm)
{
    // Negated comparisons, so that NaN also ends in 0.
    if (plates < 2 || !(distanceCm > 0) || !(k > 0) || !(areaCm2 > 0))
        return 0;
    // In the order the course writes it, 0,0885 × A × K × (N − 1) / d, so
    // that the practice's solutions and the laboratory round alike.
    return plateConstant * areaCm2 * k * (plates - 1) / distanceCm;
}

double charge(double farads, double volts)
{
    return farads * volts;
}

double energy(double farads, double volts)
{
    return farads * volts * volts / 2;
}

CapacitorState connectedCapacitor(double farads, double volts)
{
    return {.farads = farads,
            .coulombs = charge(farads, volts),
            .volts = volts,
            .joules = energy(farads, volts)};
}

CapacitorState isolatedCapacitor(double farads, double coulombs)
{
    // The charge given is kept; volts and joules stay at their default 0.
    if (!(farads > 0))
        return {.farads = farads, .coulombs = coulombs};
    const double volts = coulombs / farads;
    return {.farads = farads,
            .coulombs = coulombs,
            .volts = volts,
            .joules = coulombs * coulombs / (2 * farads)};
}

double workAtConstantCharge(double coulombs, double faradsBefore, double faradsAfter)
{
    return isolatedCapacitor(faradsAfter, coulombs).joules
        - isolatedCapacitor(faradsBefore, coulombs).joules;
}

double fieldKvPerCm(double volts, double distanceCm)
{
    return distanceCm > 0 ? volts / distanceCm / 1000 : 0;
}

double energyDensityJPerCm3(double joules, double areaCm2, int plates, double distanceCm)
{
    const double volume = areaCm2 * (plates - 1) * distanceCm;
    return volume > 0 ? joules / volume : 0;
}

bool breaksDown(const Dielectric &dielectric, double fieldKvPerCm)
{
    return fieldKvPerCm > dielectric.strengthKvPerCm;
}

double dielectricStep(const Dielectric &dielectric)
{
    return dielectric.kMax - dielectric.kMin > 20 ? 1 : 0.1;
}

int dielectricSteps(const Dielectric &dielectric)
{
    // Rounded, since a quotient such as 4,5 / 0,1 may fall just under 45 and truncation would lose
    // a step: Baquelite has 46 steps, a fixed constant 1.
    return int(std::lround((dielectric.kMax - dielectric.kMin) / dielectricStep(dielectric))) + 1;
}

double dielectricConstant(const Dielectric &dielectric, int step)
{
    // The cap keeps rounding from carrying the last step past kMax.
    return std::min(dielectric.kMax, dielectric.kMin + step * dielectricStep(dielectric));
}

} // namespace Capacitores::Physics
