// Question 7, multiple choice.
#include "pages.h"

namespace Capacitores::Pages {

using namespace Colours;

// clang-format off
constexpr ChoiceQuestion question{
    .frame = {rgb(81, 0, 0), "Label7", "Edit6", "Label8"},
    .question = "7 - O dielétrico de um capacitor tem como característica:",
    .questionX = 88,
    // Each option's text, and where its icon stands at the end of it.
    .options = {
        {"Permitir a condução de elétrons livres", nullptr, 392}, // A
        {"Permitir a condução apenas de cargas positivas", nullptr, 464}, // B
        {"Ser isolante e permitir a condução de elétrons livres", nullptr, 488}, // C
        {"Ser isolante e não permitir a condução de elétrons livres", nullptr, 520}, // D
        {"Nenhuma das anteriores", nullptr, 296}, // E
    },
    .right = 3, // D
};
constexpr auto table = choiceRows(question);

extern const PageDef form25 = {
    .page = {.number = 25,
             .caption = "Questões de múltipla escolha",
             .background = rgb(81, 0, 0),
             .controls = table},
    .family = question,
};
// clang-format on

} // namespace Capacitores::Pages
