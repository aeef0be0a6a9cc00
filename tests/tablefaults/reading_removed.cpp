// A slider whose read-out row was removed from the table does not compile.
// expect: pageTableError_readingIsNotALabelDefinedEarlier
#include "pages/pagedef.h"
#include "physics/plates.h"

using namespace Capacitores;

// clang-format off
constexpr Control rows[] = {
    {.kind = Kind::Label, .name = "Label3", .x = 16, .y = 88, .h = 16, .text = "K:"},
    {.kind = Kind::Slider, .name = "Slider2", .x = 16, .y = 148, .w = 280, .h = 20,
     .description = "Área das placas", .tab = 3, .steps = Physics::plateAreasCm2, .start = 2,
     .reading = "Label4"},
};
// clang-format on
constexpr ControlTable table = rows;
