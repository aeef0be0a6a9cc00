// A drawing row that names no figure does not compile.
// expect: pageTableError_drawingWithoutFigure
#include "pages/pagedef.h"

using namespace Capacitores;

// clang-format off
constexpr Control rows[] = {
    {.kind = Kind::Drawing, .name = "Drawing1", .x = 312, .y = 40, .w = 312, .h = 256,
     .description = "Desenho"},
};
// clang-format on
constexpr ControlTable table = rows;
