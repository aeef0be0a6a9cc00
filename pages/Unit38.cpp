// Question 20, answered by typing the result with its unit.
#include "pages.h"

namespace Capacitores::Pages {

using namespace Colours;

// clang-format off
namespace {
// In the order they are compared.
constexpr const char *accepted[] = {
    "9,722uF", "9,722 uF",
    "9,72uF", "9,72 uF",
    "9,722uf", "9,722 uf",
    "9,72uf", "9,72 uf",
};
} // namespace

constexpr TypedQuestion question{
    .frame = {rgb(77, 71, 49), "Label6", "Edit2", "Label7"},
    .lines = {"20 - Dois capacitores C1 e C2, associados em série, adquiriram uma carga de 840uC",
              "quando submetidos a uma tensão de 120V. Sabe-se que C1 = 25uF. Calcule o valor de",
              "C2, em uF."},
    .accepted = accepted,
    .wrongMessage = "ERRADO... A resposta correta é 9,722uF",
};
constexpr auto table = typedQuestionRows(question);

extern const PageDef form38 = {
    .page = {.number = 38,
             .caption = "Questões de resposta direta",
             .background = rgb(77, 71, 49),
             .controls = table},
    .family = question,
};
// clang-format on

} // namespace Capacitores::Pages
