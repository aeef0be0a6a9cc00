#include "pages.h"

namespace Capacitores::Pages {

using namespace Colours;

extern const PageDef form5 = {
    .page = {.number = 5,
             .caption = "Teoria 3",
             .background = clMaroon,},
    .family = TheoryBar{.counterText = "03/11",
                        .counterX = 240,
                        .next = {"BitBtn1", 296},
                        .back = {"BitBtn2", 136}},
};

} // namespace Capacitores::Pages
