#include "pages.h"

namespace Capacitores::Pages {

using namespace Colours;

extern const PageDef form25 = {
    .page = {.number = 25,
             .caption = "Questões de múltipla escolha",
             .background = rgb(81, 0, 0),},
    .family = ChoiceQuestion{.frame = {rgb(81, 0, 0), "Label7", "Edit6", "Label8"}},
};

} // namespace Capacitores::Pages
