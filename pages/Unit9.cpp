#include "pages.h"

namespace Capacitores::Pages {

using namespace Colours;

extern const PageDef form9 = {
    .page = {.number = 9,
             .caption = "Teoria 7",
             .background = clMaroon,},
    .family = TheoryBar{.counterText = "07/11"},
};

} // namespace Capacitores::Pages
