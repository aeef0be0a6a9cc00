#include "pages.h"

namespace Capacitores::Pages {

using namespace Colours;

extern const PageDef form8 = {
    .page = {.number = 8,
             .caption = "Teoria 6",
             .background = clMaroon,},
    .family = TheoryBar{.counterText = "06/11"},
};

} // namespace Capacitores::Pages
