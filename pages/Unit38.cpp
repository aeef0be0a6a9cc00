#include "pages.h"

namespace Capacitores::Pages {

using namespace Colours;

extern const PageDef form38 = {
    .page = {.number = 38,
             .caption = "Questões de resposta direta",
             .background = rgb(77, 71, 49)},
    .family = TypedQuestion{.frame = {rgb(77, 71, 49), "Label6", "Edit2", "Label7"}},
};

} // namespace Capacitores::Pages
