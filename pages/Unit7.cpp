#include "pages.h"

namespace Capacitores::Pages {

using namespace Colours;

extern const PageDef form7 = {
    .page = {.number = 7,
             .caption = "Teoria 5",
             .background = clMaroon,},
    .family = TheoryBar{.counterText = "05/11"},
};

} // namespace Capacitores::Pages
