// The values a student picks from on the laboratory pages: the E12 series
// over whole decades, as the shelves of a parts store hold them, and evenly
// spaced settings. Every list is made while compiling, so a slider's range is
// its list's length and nothing else.
#pragma once

#include <array>
#include <cstddef>

namespace Capacitores::Physics {

// 1,0 1,2 1,5 1,8 2,2 2,7 3,3 3,9 4,7 5,6 6,8 8,2
inline constexpr double e12[] = {1.0, 1.2, 1.5, 1.8, 2.2, 2.7, 3.3, 3.9, 4.7, 5.6, 6.8, 8.2};

// The E12 steps with the round values of the course's own examples (2, 4, 5
// and 6, as in 2 uF, 5 uF and 6 uF).
inline constexpr double e12AndRound[] = {1.0, 1.2, 1.5, 1.8, 2.0, 2.2, 2.7, 3.3,
                                         3.9, 4.0, 4.7, 5.0, 5.6, 6.0, 6.8, 8.2};

// 10^exponent written as its literal, which is what the run-time std::pow
// gives too, so that a list made while compiling holds the same numbers.
consteval double powerOfTen(int exponent)
{
    constexpr double powers[] = {1e-12, 1e-11, 1e-10, 1e-9, 1e-8, 1e-7, 1e-6, 1e-5, 1e-4,
                                 1e-3,  1e-2,  1e-1,  1e0,  1e1,  1e2,  1e3,  1e4,  1e5,
                                 1e6,   1e7,   1e8,   1e9,  1e10, 1e11, 1e12};
    return powers[exponent + 12]; // out of range: not a constant expression
}

// Every step in each decade from 10^First up to 10^Last, then 10^Last.
template<int First, int Last, std::size_t Steps>
consteval auto decades(const double (&steps)[Steps])
{
    static_assert(First < Last);
    std::array<double, Steps *(Last - First) + 1> values{};
    std::size_t i = 0;
    for (int decade = First; decade < Last; ++decade)
        for (double step : steps)
            values[i++] = step * powerOfTen(decade);
    values[i] = powerOfTen(Last);
    return values;
}

// Count values step · first, step · (first + 1), … — each one a product, so
// that no rounding adds up along the list.
template<std::size_t Count>
consteval auto evenSteps(double step, int first)
{
    std::array<double, Count> values{};
    for (std::size_t i = 0; i < Count; ++i)
        values[i] = step * double(first + int(i));
    return values;
}

} // namespace Capacitores::Physics
