// A slider that starts on a value its list does not have (one step past its
// end) does not compile.
// expect: pageTableError_startIsNotAStepOfTheSlider
#include "pages/pagedef.h"
#include "physics/plates.h"

using namespace Capacitores;

// clang-format off
constexpr Control rows[] = {
    {.kind = Kind::Slider, .name = "Slider5", .x = 16, .y = 274, .w = 280, .h = 20,
     .description = "Tensão", .tab = 6, .steps = Physics::plateVolts, .start = 601},
};
// clang-format on
constexpr ControlTable table = rows;
