// Question 3, true or false.
#include "pages.h"

namespace Capacitores::Pages {

using namespace Colours;

// clang-format off
constexpr TrueFalseQuestion question{
    .frame = {rgb(0, 64, 0), "Label1", "Edit1", "Label2"},
    .statement = "3 - Em um circuito DC a corrente é máxima, quando o capacitor está totalmente carregado",
    .right = 1, // "Falso"
};
// The rows and the family both come from question, so the text shown and the answer held cannot
// drift apart. The statement is false because a fully charged capacitor passes no steady direct
// current.
constexpr auto table = trueFalseRows(question);

extern const PageDef form21 = {
    .page = {.number = 21,
             .caption = "Questões Verdadeiro/Falso",
             .background = rgb(0, 64, 0),
             .controls = table},
    .family = question,
};
// clang-format on

} // namespace Capacitores::Pages
