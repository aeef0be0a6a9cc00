// Question 8, multiple choice.
#include "pages.h"

namespace Capacitores::Pages {

using namespace Colours;

// clang-format off
constexpr ChoiceQuestion question{
    .frame = {rgb(81, 0, 0), "Label7", "Edit6", "Label8"},
    .question = "8 - O que é processo de carga de um capacitor?",
    .questionX = 128,
    // Each option's text, and where its icon stands at the end of it.
    .options = {
        {"Redistribuição de elétrons de um lado para outro do capacitor", nullptr, 560}, // A
        {"Igualdade de cargas positivas nas duas armaduras do cpacitor", nullptr, 568}, // B
        {"Igualdade de cargas negativas nas duas armaduras do capacitor", nullptr, 576}, // C
        {"Diferença de potencial nula entre as duas placas do capacitor", nullptr, 560}, // D
        {"Nenhuma das anteriores", nullptr, 296}, // E
    },
    .right = 0, // A
};
constexpr auto table = choiceRows(question);

extern const PageDef form26 = {
    .page = {.number = 26,
             .caption = "Questões de múltipla escolha",
             .background = rgb(81, 0, 0),
             .controls = table},
    .family = question,
};
// clang-format on

} // namespace Capacitores::Pages
