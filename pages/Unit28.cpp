// Question 10, multiple choice.
#include "pages.h"

namespace Capacitores::Pages {

using namespace Colours;

// clang-format off
constexpr ChoiceQuestion question{
    .frame = {rgb(81, 0, 0), "Label7", "Edit6", "Label8"},
    .question = "10 - A unidade de medida de capacitância elétrica é:",
    .questionX = 112,
    // Each option's text, and where its icon stands at the end of it.
    .options = {
        {"Coulomb", nullptr, 192}, // A
        {"Nanocoulomb", nullptr, 224}, // B
        {"Microcoulomb", nullptr, 224}, // C
        {"Milicoulomb", nullptr, 208}, // D
        {"Nenhuma das anteriores", nullptr, 296}, // E
    },
    .right = 4, // E
};
constexpr auto table = choiceRows(question);

extern const PageDef form28 = {
    .page = {.number = 28,
             .caption = "Questões de múltipla escolha",
             .background = rgb(81, 0, 0),
             .controls = table,
             .clientHeight = 452},
    .family = question,
};
// clang-format on

} // namespace Capacitores::Pages
