// Question 4, true or false.
#include "pages.h"

namespace Capacitores::Pages {

using namespace Colours;

// clang-format off
constexpr TrueFalseQuestion question{
    .frame = {rgb(0, 64, 0), "Label1", "Edit1", "Label2"},
    .statement = "4 - A capacitância do capacitor é inversamente proporcional a espessura do dielétrico",
    .right = 0, // "Verdadeiro"
};
// Index 0 marks the statement as true: for parallel plates the capacitance is permittivity times
// area divided by the dielectric's thickness, so doubling the thickness halves it.
constexpr auto table = trueFalseRows(question);

extern const PageDef form22 = {
    .page = {.number = 22,
             .caption = "Questões Verdadeiro/Falso",
             .background = rgb(0, 64, 0),
             .controls = table},
    .family = question,
};
// clang-format on

} // namespace Capacitores::Pages
