// The component values a student picks from: the E12 series over a range of
// decades, as the shelves of a parts store hold them.
#pragma once

#include <vector>

namespace Capacitores::Physics {

// 1,0 1,2 1,5 1,8 2,2 2,7 3,3 3,9 4,7 5,6 6,8 8,2
inline constexpr double e12[] = {1.0, 1.2, 1.5, 1.8, 2.2, 2.7, 3.3, 3.9, 4.7, 5.6, 6.8, 8.2};

// Every value of the given steps per decade from `from` up to and including
// `to`, ascending; both ends are powers of ten.
std::vector<double> seriesValues(double from, double to, const std::vector<double> &steps);
std::vector<double> e12Values(double from, double to);

// The E12 values with the round values of the course's own examples
// (2, 4, 5 and 6, as in 2 uF, 5 uF and 6 uF) in each decade.
std::vector<double> associationValues(double from, double to);

// The index of the value closest to `value` (by ratio) in an ascending list.
int nearestIndex(const std::vector<double> &values, double value);

} // namespace Capacitores::Physics
