// Question 2, true or false.
#include "pages.h"

namespace Capacitores::Pages {

using namespace Colours;

// clang-format off
extern const PageDef form20 = {
    .page = {.number = 20,
             .caption = "Questões Verdadeiro/Falso",
             .background = rgb(0, 64, 0)},
    .family = TrueFalseQuestion{
        .frame = {rgb(0, 64, 0), "Label1", "Edit1", "Label2"},
        .statement = "2 - O dielétrico de um capacitor com placas móveis deve ser semicondutor",
        .right = 1, // "Falso"
    },
};
// clang-format on

} // namespace Capacitores::Pages
