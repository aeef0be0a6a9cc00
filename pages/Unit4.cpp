#include "pages.h"

namespace Capacitores::Pages {

using namespace Colours;

extern const PageDef form4 = {
    .page = {.number = 4,
             .caption = "Teoria 2",
             .background = clMaroon,},
    .family = TheoryBar{.counterText = "02/11"},
};

} // namespace Capacitores::Pages
