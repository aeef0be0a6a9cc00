// The plate capacitor as the course teaches it: the dielectric table of the
// theory pages and the course's own formula, in the course's units.
#pragma once

#include "values.h"

#include <array>
#include <span>

namespace Capacitores::Physics {

// A material of the dielectric table, with its constant or its range.
struct Dielectric {
    const char *name; // as the table writes it (UTF-8)
    double kMin;
    double kMax;

    constexpr bool fixed() const { return kMin == kMax; }
};

// The ten materials in the order the theory page lists them, left column
// first. The page prints them; everything that computes with them reads them
// here.
// clang-format off
inline constexpr Dielectric dielectricTable[] = {
    {"Ar", 1, 1},        {"Baquelite", 4, 8.5}, {"Fibra de vidro", 5.5, 5.5},
    {"Vidro", 8, 8},     {"Mica", 3, 8},        {"Cerâmica", 80, 120},
    {"Óleo", 2, 5},      {"Papel", 2, 6},       {"Porcelana", 4, 6},
    {"Quartzo", 4.5, 5},
};
// clang-format on

inline constexpr std::size_t dielectricCount = std::size(dielectricTable);

constexpr std::span<const Dielectric> dielectrics()
{
    return dielectricTable;
}

// The names of the table, for a list to choose from.
inline constexpr auto dielectricNames = [] {
    std::array<const char *, dielectricCount> names{};
    for (std::size_t i = 0; i < dielectricCount; ++i)
        names[i] = dielectricTable[i].name;
    return names;
}();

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

// What the student sets on the plate capacitor of the laboratory.
inline constexpr auto plateAreasCm2 = evenSteps<200>(0.5, 1);     // 0,5 … 100 cm²
inline constexpr auto plateCounts = evenSteps<19>(1, 2);          // 2 … 20 plates
inline constexpr auto plateDistancesCm = evenSteps<100>(0.01, 1); // 0,01 … 1 cm
inline constexpr auto plateVolts = evenSteps<601>(1, 0);          // 0 … 600 V

// The steps of K for a material: one value for a fixed constant; tenths, or
// units over the wide range of ceramics, for a range.
double dielectricStep(const Dielectric &dielectric);
int dielectricSteps(const Dielectric &dielectric);
double dielectricConstant(const Dielectric &dielectric, int step);

} // namespace Capacitores::Physics
