// A row of the family's bar that takes a name the page's own rows use does
// not compile.
// expect: pageTableError_twoControlsWithOneName
#include "pages/pagedef.h"

using namespace Capacitores;

// clang-format off
constexpr Control controls[] = {
    {.kind = Kind::Label, .name = "Label1", .text = "Teoria"},
    // The bar's "SEGUE" is BitBtn1 too.
    {.kind = Kind::Button, .name = "BitBtn1", .x = 16, .y = 380, .w = 90, .h = 25,
     .text = "Tabela", .tab = 1},
};
// clang-format on
constexpr TheoryBar bar{.counterText = "01/11"};
constexpr auto rows = withTheoryBar(controls, bar);
constexpr ControlTable table = rows;
