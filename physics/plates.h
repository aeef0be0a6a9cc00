// The plate capacitor as the course teaches it: the dielectric table of the
// theory pages and the course's own formula, in the course's units.
#pragma once

#include "values.h"

#include <array>
#include <span>
#include <string_view>

namespace Capacitores::Physics {

// A material of the dielectric table, with its constant or its range, and
// the field it withstands before a spark crosses it.
struct Dielectric {
    const char *name; // as the table writes it (UTF-8)
    double kMin;
    double kMax;
    double strengthKvPerCm; // dielectric strength

    constexpr bool fixed() const { return kMin == kMax; }
};

// The ten materials in the order the theory page lists them, left column
// first. The page prints them; everything that computes with them reads them
// here.
//
// Dielectric strengths are typical values at room temperature for samples
// about a centimetre thick, in kV/cm (1 MV/m = 10 kV/cm):
//   - R. A. Serway and J. W. Jewett, Physics for Scientists and Engineers,
//     Table "Approximate dielectric constants and dielectric strengths of
//     various materials at room temperature": dry air 3 MV/m, Bakelite
//     24 MV/m, fused quartz 8 MV/m, paper 16 MV/m, porcelain 12 MV/m,
//     Pyrex glass 14 MV/m, silicone oil 15 MV/m, strontium titanate (the
//     high-K ceramics of ceramic capacitors) 8 MV/m;
//   - mica 118 MV/m (Wikipedia, "Dielectric strength", table of materials)
//     and glass-reinforced epoxy laminate 20 MV/m (Wikipedia, "FR-4",
//     electric strength through the sheet), both measured on thin sheets.
// Thin layers hold more than these: air across a gap of a few hundredths of
// a millimetre withstands several times 30 kV/cm (Paschen's law), which is
// why real capacitors are rated from tests on the part itself.
// clang-format off
inline constexpr Dielectric dielectricTable[] = {
    {"Ar", 1, 1, 30},               {"Baquelite", 4, 8.5, 240},
    {"Fibra de vidro", 5.5, 5.5, 200}, {"Vidro", 8, 8, 140},
    {"Mica", 3, 8, 1180},           {"Cerâmica", 80, 120, 80},
    {"Óleo", 2, 5, 150},            {"Papel", 2, 6, 160},
    {"Porcelana", 4, 6, 120},       {"Quartzo", 4.5, 5, 80},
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

// Whether a formula line as the pages print it, "C = 0,0885 × A …", states
// the constant the program computes with: the number after "C = ", written
// with a decimal comma, is plateConstant. Checked while a page is compiled.
constexpr bool statesPlateConstant(std::string_view formula)
{
    const std::string_view lead = "C = ";
    const auto at = formula.find(lead);
    if (at == std::string_view::npos)
        return false;
    double value = 0, scale = 0;
    bool digits = false;
    for (char c : formula.substr(at + lead.size())) {
        if (c >= '0' && c <= '9') {
            digits = true;
            if (scale == 0) {
                value = value * 10 + (c - '0');
            } else {
                value += (c - '0') * scale;
                scale /= 10;
            }
        } else if (c == ',' && scale == 0) {
            scale = 0.1;
        } else {
            break;
        }
    }
    const double difference = value > plateConstant ? value - plateConstant : plateConstant - value;
    return digits && difference < 1e-12;
}

// C = 0,0885 · A · K · (N − 1) / d, in pF, with A in cm² and d in cm.
// Fewer than two plates, or no gap, hold no charge: 0 rather than a
// division by zero.
double plateCapacitancePf(double k, double areaCm2, int plates, double distanceCm);

// Q = C · V and W = C · V² / 2, in coulombs and joules from farads and volts.
double charge(double farads, double volts);
double energy(double farads, double volts);

inline constexpr double picofarad = 1e-12;

// A charged capacitor: what the battery holds fixed while it is connected
// (the voltage), or what stays on the plates once it is disconnected (the
// charge); the rest follows from the capacitance.
struct CapacitorState {
    double farads = 0;
    double coulombs = 0;
    double volts = 0;
    double joules = 0;
};
// Connected to a battery of `volts`: Q = C · V, W = C · V² / 2.
CapacitorState connectedCapacitor(double farads, double volts);
// Isolated with `coulombs` on its plates: V = Q / C, W = Q² / (2 · C). No
// capacitance holds no charge: 0 V and 0 J then, not a division by zero.
CapacitorState isolatedCapacitor(double farads, double coulombs);

// The work the student does changing an isolated capacitor from `before` to
// `after` farads with its charge held: the energy it gains, Q²/2 · (1/C₁ −
// 1/C₀); positive when the plates are pulled apart, since they attract.
double workAtConstantCharge(double coulombs, double faradsBefore, double faradsAfter);

// The field between two plates, E = V / d, in kV/cm from volts and cm.
double fieldKvPerCm(double volts, double distanceCm);

// The energy stored per cm³ of dielectric, in J/cm³: W over the volume of
// the N − 1 gaps, A · d each.
double energyDensityJPerCm3(double joules, double areaCm2, int plates, double distanceCm);

// Whether the field is more than the dielectric withstands: a spark crosses
// the gap and the capacitor is ruined.
bool breaksDown(const Dielectric &dielectric, double fieldKvPerCm);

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
