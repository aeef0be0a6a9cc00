// Question 17, answered by typing the result with its unit.
#include "pages.h"

namespace Capacitores::Pages {

using namespace Colours;

// clang-format off
namespace {
// In the order they are compared.
constexpr const char *accepted[] = {
    "11,986pF", "11,986 pF",
    "11,98pF", "11,98 pF",
    "11,99pF", "11,99 pF",
    "11,9862pF", "11,9862 pF",
    "11,9863pF", "11,9863 pF",
    "11,986pf", "11,986 pf",
    "11,98pf", "11,98 pf",
    "11,99pf", "11,99 pf",
    "11,9862pf", "11,9862 pf",
    "11,9863pf", "11,9863 pf",
};
} // namespace

constexpr TypedQuestion question{
    .frame = {rgb(77, 71, 49), "Label5", "Edit2", "Label6"},
    .lines = {"17 - Três capacitores C1, C2 e C3 respectivamente de 20nF, 0,000012uF e 22kpF são",
              "associados em série. Qual é a capacitância total em pF?"},
    .accepted = accepted,
    .wrongMessage = "ERRADO... A resposta correta é 11,986pF",
};
constexpr auto table = typedQuestionRows(question);

extern const PageDef form35 = {
    .page = {.number = 35,
             .caption = "Questões de resposta direta",
             .background = rgb(77, 71, 49),
             .controls = table},
    .family = question,
};
// clang-format on

} // namespace Capacitores::Pages
