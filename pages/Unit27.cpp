#include "pages.h"

namespace Capacitores::Pages {

using namespace Colours;

extern const PageDef form27 = {
    .page = {.number = 27,
             .caption = "Questões de múltipla escolha",
             .background = rgb(81, 0, 0),},
    .family = ChoiceQuestion{.frame = {rgb(81, 0, 0), "Label11", "Edit6", "Label12"}},
};

} // namespace Capacitores::Pages
