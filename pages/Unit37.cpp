// Question 19, answered by typing the result with its unit.
#include "pages.h"

namespace Capacitores::Pages {

using namespace Colours;

// clang-format off
namespace {
// In the order they are compared.
constexpr const char *accepted[] = {
    "240uF", "240 uF",
    "240uf", "240 uf",
};
} // namespace

constexpr TypedQuestion question{
    .frame = {rgb(77, 71, 49), "Label6", "Edit2", "Label7"},
    .lines = {"19 - Dois capacitores C1 e C2, associados em paralelo, adquiriram uma carga de 0,1C",
              "quando submetidos a uma tensão de 400V. Sabe-se que C1 = 10uF. Calcule o valor da",
              "capacitância de C2, em uF."},
    .accepted = accepted,
    .wrongMessage = "ERRADO... A resposta correta é 240uF",
};
constexpr auto table = typedQuestionRows(question);

extern const PageDef form37 = {
    .page = {.number = 37,
             .caption = "Questões de resposta direta",
             .background = rgb(77, 71, 49),
             .controls = table},
    .family = question,
};
// clang-format on

} // namespace Capacitores::Pages
