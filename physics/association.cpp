/*
 * Works out the total capacitance and each capacitor's charge and voltage for a parallel or series
 * group across one source.
 */
#include "association.h"

#include <algorithm>

namespace Capacitores::Physics {

Association associate(std::span<const double> farads, Connection connection, double volts)
{
    Association a;
    a.count = int(std::min<size_t>(farads.size(), maxCapacitors));
    const auto used = farads.first(size_t(a.count));
    if (connection == Connection::Parallel) {
        for (int i = 0; i < a.count; ++i) {
            // A value not above zero, NaN included, adds nothing here, while the other branches
            // still count.
            const double c = used[size_t(i)] > 0 ? used[size_t(i)] : 0;
            a.total += c;
            a.volts[size_t(i)] = volts;
            a.charges[size_t(i)] = c * volts;
        }
        a.charge = a.total * volts;
        return a;
    }
    // One such value voids the whole series chain; the negated test also catches NaN.
    if (a.count == 0 || std::any_of(used.begin(), used.end(), [](double c) { return !(c > 0); }))
        return a;
    double inverse = 0;
    for (double c : used)
        inverse += 1 / c;
    a.total = 1 / inverse;
    a.charge = a.total * volts;
    // In series all carry the same charge: 3 F and 6 F at 9 V total 2 F, hold 18 C, and take 6 V
    // and 3 V.
    for (int i = 0; i < a.count; ++i) {
        a.charges[size_t(i)] = a.charge;
        a.volts[size_t(i)] = a.charge / used[size_t(i)];
    }
    return a;
}

} // namespace Capacitores::Physics
