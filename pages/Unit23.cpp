// Question 5, true or false.
#include "pages.h"

namespace Capacitores::Pages {

using namespace Colours;

// clang-format off
extern const PageDef form23 = {
    .page = {.number = 23,
             .caption = "Questões Verdadeiro/Falso",
             .background = rgb(0, 64, 0)},
    .family = TrueFalseQuestion{
        .frame = {rgb(0, 64, 0), "Label1", "Edit1", "Label2"},
        .statement = "5 - O nanofarad equivale a bilionésima parte do coulomb",
        .right = 1, // "Falso"
    },
};
// clang-format on

} // namespace Capacitores::Pages
