/*
 * Evaluates the RC circuit in closed form and keeps a trace of it as a list of stretches. The
 * trace stores no samples: each stretch holds its circuit and starting voltage, and rcResponse
 * computes a point when asked. A turn opens a stretch of no length at the voltage reached, and
 * runTo then lengthens it; until the first turn the resting voltage answers.
 */
#include "rc.h"

#include <algorithm>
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
    // Two negative factors would give a positive tau, so the resistance is tested by itself.
    if (tau <= 0 || !(ohms > 0))
        return {target, 0};
    const double t = seconds > 0 ? seconds : 0;
    const double volts = target + (v0 - target) * std::exp(-t / tau);
    return {volts, (target - volts) / ohms};
}

double rcProgress(double timeConstants)
{
    // For small n, expm1 keeps the digits that 1 − exp(−n) would lose to cancellation.
    return timeConstants > 0 ? -std::expm1(-timeConstants) : 0;
}

RcEnergy rcEnergy(double v0, double volts, double target, double farads)
{
    const double charge = farads * (volts - v0);
    const double supplied = target * charge;
    const double stored = farads * volts * volts / 2;
    const double heat = supplied - (stored - farads * v0 * v0 / 2);
    // What rounding leaves of nothing is nothing.
    return {supplied, stored, std::max(heat, 0.0)};
}

RcPoint RcTrace::Stretch::at(double sinceStartTau) const
{
    // The clamp needs a length that is not negative: turn starts it at 0 and runTo can only raise
    // it.
    const double t = std::clamp(sinceStartTau, 0.0, lengthTau);
    return rcResponse(v0, target, ohms, farads, t * timeConstant(ohms, farads));
}

void RcTrace::clear(double volts)
{
    m_stretches.clear();
    m_restVolts = volts;
    m_restTau = 0;
}

void RcTrace::turn(double target, double ohms, double farads)
{
    // Both are read before the list changes, since they look at the last stretch. With a tau of 0
    // that stretch is at its target even at length 0, and dropping it first would lose the jump.
    const double from = volts();
    const double at = endTau();
    // A stretch that never ran leaves nothing to draw.
    if (!empty() && m_stretches.back().lengthTau <= 0)
        m_stretches.pop_back();
    m_stretches.push_back({.startTau = at,
                           .lengthTau = 0,
                           .v0 = from,
                           .target = target,
                           .ohms = ohms,
                           .farads = farads});
}

void RcTrace::runTo(double lengthTau)
{
    if (!empty())
        m_stretches.back().lengthTau = std::max(m_stretches.back().lengthTau, lengthTau);
}

void RcTrace::forgetBefore(double tau)
{
    // The present stretch stays, wherever it started.
    const auto gone = std::find_if(m_stretches.begin(), m_stretches.end(),
                                   [tau](const Stretch &s) { return s.endTau() >= tau; });
    const auto keep = std::min(gone, m_stretches.end() - 1);
    // Each stretch starts where the one before ended, so all from the first that reaches tau
    // onwards are kept, their start times unchanged.
    if (keep > m_stretches.begin())
        m_stretches.erase(m_stretches.begin(), keep);
}

double RcTrace::volts() const
{
    if (empty())
        return m_restVolts;
    const Stretch &last = m_stretches.back();
    return last.at(last.lengthTau).volts;
}

} // namespace Capacitores::Physics
