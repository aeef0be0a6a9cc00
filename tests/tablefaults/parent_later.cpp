// A control held by a panel that comes later in the table does not compile.
// expect: pageTableError_parentIsNotAPanelDefinedEarlier
#include "pages/pagedef.h"

using namespace Capacitores;

// clang-format off
constexpr Control rows[] = {
    {.kind = Kind::Label, .name = "Label1", .text = "dentro", .parent = "Panel1"},
    {.kind = Kind::Panel, .name = "Panel1", .w = 100, .h = 100},
};
// clang-format on
constexpr ControlTable table = rows;
