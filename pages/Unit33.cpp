#include "pages.h"

namespace Capacitores::Pages {

using namespace Colours;

extern const PageDef form33 = {
    .page = {.number = 33,
             .caption = "Questões de resposta direta",
             .background = rgb(77, 71, 49)},
    .family = TypedQuestion{.frame = {rgb(77, 71, 49), "Label5", "Edit2", "Label6"}},
};

} // namespace Capacitores::Pages
