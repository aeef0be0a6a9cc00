#include "pages.h"

namespace Capacitores::Pages {

using namespace Colours;

constexpr Control controls[] = {
    {.kind = Kind::Button, .name = "BitBtn1", .x = 264, .y = 416, .w = 90, .h = 25,
     .text = "INICIAR", .font = bold(11, clRed), .glyph = Glyph::Start, .tab = 1},
};

extern const PageDef form40 = {
    .page = {.number = 40,
             .caption = "Instruções ",
             .background = clBlack,
             .font = regular(11, clYellow),
             .controls = controls},
};

} // namespace Capacitores::Pages
