#include "pages.h"

namespace Capacitores::Pages {

using namespace Colours;

extern const PageDef form6 = {
    .page = {.number = 6,
             .caption = "Teoria 4",
             .background = clMaroon,},
    .family = TheoryBar{.counterText = "04/11"},
};

} // namespace Capacitores::Pages
