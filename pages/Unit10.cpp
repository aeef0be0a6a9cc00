#include "pages.h"

namespace Capacitores::Pages {

using namespace Colours;

extern const PageDef form10 = {
    .page = {.number = 10,
             .caption = "Teoria 8",
             .background = clMaroon,},
    .family = TheoryBar{.counterText = "08/11"},
};

} // namespace Capacitores::Pages
