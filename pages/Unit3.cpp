#include "pages.h"

namespace Capacitores::Pages {

using namespace Colours;

extern const PageDef form3 = {
    .page = {.number = 3,
             .caption = "Teoria 1",
             .background = clMaroon,
                 .font = regular(11, clLime),},
    .family = TheoryBar{.counterText = "01/11",
                        .counter = "Label13",
                        .back = {},
                        .home = {"BitBtn2", 8},
                        .nextFont = regular(11, clBlack)},
};

} // namespace Capacitores::Pages
