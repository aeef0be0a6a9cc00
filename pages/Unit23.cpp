// Question 5, true or false.
#include "pages.h"

namespace Capacitores::Pages {

using namespace Colours;

// clang-format off
constexpr TrueFalseQuestion question{
    .frame = {rgb(0, 64, 0), "Label1", "Edit1", "Label2"},
    .statement = "5 - O nanofarad equivale a bilionésima parte do coulomb",
    .right = 1, // "Falso"
};
// Built from the same question that form23 keeps as its family. The answer is false because a
// nanofarad is a billionth of a farad, while the coulomb measures charge.
constexpr auto table = trueFalseRows(question);

extern const PageDef form23 = {
    .page = {.number = 23,
             .caption = "Questões Verdadeiro/Falso",
             .background = rgb(0, 64, 0),
             .controls = table},
    .family = question,
};
// clang-format on

} // namespace Capacitores::Pages
