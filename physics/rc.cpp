#include "rc.h"

#include <cmath>

namespace Capacitores::Physics {

double timeConstant(double ohms, double farads)
{
    const double tau = ohms * farads;
    return std::isfinite(tau) && tau > 0 ? tau : 0;
}

RcPoint rcResponse(double v0, double target, double ohms, double farads, double seconds)
{
    const double tau = timeConstant(ohms, farads);
    if (tau <= 0 || !(ohms > 0))
        return {target, 0};
    const double t = seconds > 0 ? seconds : 0;
    const double volts = target + (v0 - target) * std::exp(-t / tau);
    return {volts, (target - volts) / ohms};
}

double rcProgress(double timeConstants)
{
    return timeConstants > 0 ? -std::expm1(-timeConstants) : 0;
}

} // namespace Capacitores::Physics
