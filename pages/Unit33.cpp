// Question 15, answered by typing the result with its unit.
#include "pages.h"

namespace Capacitores::Pages {

using namespace Colours;

// clang-format off
namespace {
// In the order they are compared.
constexpr const char *accepted[] = {
    "100.000pF", "100.000 pF",
    "100000pF", "100000 pF",
    "100kpF", "100 kpF",
    "100KpF", "100 KpF",
    "100.000pf", "100.000 pf",
    "100000pf", "100000 pf",
    "100kpf", "100 kpf",
    "100Kpf", "100 Kpf",
    "100KPF", "100 KPF",
};
} // namespace

constexpr TypedQuestion question{
    .frame = {rgb(77, 71, 49), "Label5", "Edit2", "Label6"},
    .lines = {"15 - Um capacitor ao ser submetido a uma tensão de 1.000V adquiriu uma carga de ",
              "100uC. Qual é a capacitância desse capacitor em picofarads ( pF )?"},
    .accepted = accepted,
    .wrongMessage = "ERRADO!!!... A resposta correta é 100.000pF",
};
constexpr auto table = typedQuestionRows(question);

extern const PageDef form33 = {
    .page = {.number = 33,
             .caption = "Questões de resposta direta",
             .background = rgb(77, 71, 49),
             .controls = table},
    .family = question,
};
// clang-format on

} // namespace Capacitores::Pages
