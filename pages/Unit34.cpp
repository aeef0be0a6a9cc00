// Question 16, answered by typing the result with its unit.
#include "pages.h"

namespace Capacitores::Pages {

using namespace Colours;

// clang-format off
namespace {
// In the order they are compared.
constexpr const char *accepted[] = {
    "697.000pF", "697.000 pF",
    "697000pF", "697000 pF",
    "697kpF", "697 kpF",
    "697KpF", "697 KpF",
    "697.000pf", "697.000 pf",
    "697000pf", "697000 pf",
    "697kpf", "697 kpf",
    "697KPF", "697 KPF",
};
} // namespace

constexpr TypedQuestion question{
    .frame = {rgb(77, 71, 49), "Label5", "Edit2", "Label6"},
    .lines = {"16 - Três capacitores C1, C2 e C3 respectivamente com capacitâncias de 680nF, 2kpF",
              "e 0,015uF são associados em paralelo. Qual é a capacitância total em pF?"},
    .accepted = accepted,
    .wrongMessage = "ERRADO... A resposta correta é 697kpF",
};
constexpr auto table = typedQuestionRows(question);

extern const PageDef form34 = {
    .page = {.number = 34,
             .caption = "Questões de resposta direta",
             .background = rgb(77, 71, 49),
             .controls = table},
    .family = question,
};
// clang-format on

} // namespace Capacitores::Pages
