#include "pages.h"

namespace Capacitores::Pages {

using namespace Colours;

extern const PageDef form12 = {
    .page = {.number = 12,
             .caption = "Teoria 10",
             .background = clMaroon,},
    .family = TheoryBar{.counterText = "10/11"},
};

} // namespace Capacitores::Pages
