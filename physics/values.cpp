/*
 * Builds ascending lists of values over whole decades at run time and finds the entry nearest to a
 * given value. Both list makers hand their steps to seriesValues, which keeps them in the order
 * given.
 */
#include "values.h"

#include <algorithm>
#include <cmath>

namespace Capacitores::Physics {

std::vector<double> seriesValues(double from, double to, const std::vector<double> &steps)
{
    std::vector<double> values;
    if (!(from > 0) || !(to >= from))
        return values;
    // Whole decades, counted in integers so no rounding creeps in.
    const int first = int(std::lround(std::log10(from)));
    // Bounds go to the nearest power of ten; equal ones leave a single value.
    const int last = int(std::lround(std::log10(to)));
    for (int decade = first; decade < last; ++decade) {
        const double scale = std::pow(10.0, decade);
        for (double step : steps)
            values.push_back(step * scale);
    }
    values.push_back(std::pow(10.0, last));
    return values;
}

std::vector<double> e12Values(double from, double to)
{
    return seriesValues(from, to, {std::begin(e12), std::end(e12)});
}

std::vector<double> associationValues(double from, double to)
{
    std::vector<double> steps(std::begin(e12), std::end(e12));
    for (double round : {2.0, 4.0, 5.0, 6.0})
        steps.push_back(round);
    // The round values were appended at the end, and seriesValues does not sort.
    std::sort(steps.begin(), steps.end());
    return seriesValues(from, to, steps);
}

int nearestIndex(const std::vector<double> &values, double value)
{
    int best = 0;
    double bestDistance = INFINITY;
    for (size_t i = 0; i < values.size(); ++i) {
        // Distance is measured as a ratio: between 1 and 10, the value 4 goes to 10 (2,5 times)
        // rather than 1 (4 times).
        const double distance = std::abs(std::log(values[i] / value));
        if (distance < bestDistance) {
            bestDistance = distance;
            best = int(i);
        }
    }
    // Ties keep the earlier entry; an empty list also gives 0.
    return best;
}

} // namespace Capacitores::Physics
