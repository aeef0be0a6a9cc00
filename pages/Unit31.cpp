// Question 13, answered by typing the result with its unit.
#include "pages.h"

namespace Capacitores::Pages {

using namespace Colours;

// clang-format off
namespace {
// In the order they are compared.
constexpr const char *accepted[] = {
    "0,6uF", "0,6 uF",
    "0,6uf", "0,6 uf",
    "0,6UF", "0,6 UF",
};
} // namespace

constexpr TypedQuestion question{
    .frame = {rgb(77, 71, 49), "Label5", "Edit2", "Label6"},
    .lines = {"13 - Um capacitor ao ser submetido a uma tensão de 200V adquiriu uma carga de ",
              "0,00012C. Qual é a capacitância desse capacitor em microfarads ( uF )?"},
    .accepted = accepted,
    .wrongMessage = "ERRADO... A reposta correta é 0,6uF",
};
constexpr auto table = typedQuestionRows(question);

extern const PageDef form31 = {
    .page = {.number = 31,
             .caption = "Questões de resposta direta",
             .background = rgb(77, 70, 49),
             .controls = table},
    .family = question,
};
// clang-format on

} // namespace Capacitores::Pages
