#include "plates.h"

namespace Capacitores::Physics {

namespace {

constexpr Dielectric table[] = {
    {"Ar", 1, 1},        {"Baquelite", 4, 8.5}, {"Fibra de vidro", 5.5, 5.5},
    {"Vidro", 8, 8},     {"Mica", 3, 8},        {"Cerâmica", 80, 120},
    {"Óleo", 2, 5},      {"Papel", 2, 6},       {"Porcelana", 4, 6},
    {"Quartzo", 4.5, 5},
};

} // namespace

std::span<const Dielectric> dielectrics()
{
    return table;
}

double plateCapacitancePf(double k, double areaCm2, int plates, double distanceCm)
{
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

} // namespace Capacitores::Physics
