// Question 6, multiple choice.
#include "pages.h"

namespace Capacitores::Pages {

using namespace Colours;

// clang-format off
constexpr ChoiceQuestion question{
    .frame = {rgb(81, 0, 0), "Label7", "Edit6", "Label8"},
    .question = "6 - A carga adquirida por um capacitor é:",
    .questionX = 144,
    // Each option's text, and where its icon stands at the end of it.
    .options = {
        {"Diretamente proporcional a tensão aplicada", nullptr, 432}, // A
        {"Inversamente proporcional a tensão aplicada", nullptr, 440}, // B
        {"Inversamente proporcional a área das placas", nullptr, 440}, // C
        {"Inversamente proporcional a constante dielétrica K", nullptr, 480}, // D
        {"Nenhuma das anteriores", nullptr, 296}, // E
    },
    .right = 0, // A
};
constexpr auto table = choiceRows(question);

extern const PageDef form24 = {
    .page = {.number = 24,
             .caption = "Questões de múltipla escolha",
             .background = rgb(81, 0, 0),
             .controls = table},
    .family = question,
};
// clang-format on

} // namespace Capacitores::Pages
