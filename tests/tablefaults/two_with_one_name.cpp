// Two controls of one name do not compile.
// expect: pageTableError_twoControlsWithOneName
#include "pages/pagedef.h"

using namespace Capacitores;

// clang-format off
constexpr Control rows[] = {
    {.kind = Kind::Label, .name = "Label1", .text = "um"},
    {.kind = Kind::Label, .name = "Label1", .y = 16, .text = "dois"},
};
// clang-format on
constexpr ControlTable table = rows;
