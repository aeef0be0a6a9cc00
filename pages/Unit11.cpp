#include "pages.h"

namespace Capacitores::Pages {

using namespace Colours;

extern const PageDef form11 = {
    .page = {.number = 11,
             .caption = "Teoria 9",
             .background = clMaroon,},
    .family = TheoryBar{.counterText = "09/11"},
};

} // namespace Capacitores::Pages
