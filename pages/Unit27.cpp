// Question 9, multiple choice.
#include "pages.h"

namespace Capacitores::Pages {

using namespace Colours;

// clang-format off
constexpr ChoiceQuestion question{
    .frame = {rgb(81, 0, 0), "Label11", "Edit6", "Label12"},
    .question = "9 - Assinale a afirmativa correta:",
    .questionX = 184,
    // Each option's text, and where its icon stands at the end of it.
    .options = {
        {"Capacitores associados em paralelo possuem menor capacidade",
         "de armazenamento de energia", 584}, // A
        {"Capacitores associados em série necessitam de maior tensão de",
         "de trabalho", 584}, // B
        {"Em uma associação série de capacitores a capacitância total é ",
         "sempre a soma das capacitâncias individuais dos capacitores", 568}, // C
        {"Em uma associação série de capacitores, a carga é igual para",
         "todos os capacitores que compõem o circuito", 560}, // D
        {"Nenhuma das anteriores", nullptr, 296}, // E
    },
    .right = 3, // D
};
constexpr auto table = choiceRows(question);

extern const PageDef form27 = {
    .page = {.number = 27,
             .caption = "Questões de múltipla escolha",
             .background = rgb(81, 0, 0),
             .controls = table},
    .family = question,
};
// clang-format on

} // namespace Capacitores::Pages
