#include "pages.h"

namespace Capacitores::Pages {

using namespace Colours;

constexpr Control controls[] = {
    {.kind = Kind::Button, .name = "BitBtn1", .x = 264, .y = 344, .w = 90, .h = 25,
     .text = "INÍCIO", .font = bold(11, clMaroon), .glyph = Glyph::Home, .tab = 2},
};

extern const PageDef form39 = {
    .page = {.number = 39,
             .caption = "Resultado final",
             .background = rgb(255, 213, 170),
             .controls = controls},
};

} // namespace Capacitores::Pages
