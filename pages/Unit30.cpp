// Question 12, answered by typing the result with its unit.
#include "pages.h"

namespace Capacitores::Pages {

using namespace Colours;

// clang-format off
namespace {
// In the order they are compared.
constexpr const char *accepted[] = {
    "0,125V", "0,125 V",
    "125mV", "125 mV",
    "0,125v", "0,125 v",
    "125mv", "125 mv",
};
} // namespace

constexpr TypedQuestion question{
    .frame = {rgb(77, 71, 49), "Label5", "Edit2", "Label6"},
    .lines = {"12 - Um capacitor de 12uF adquiriu uma carga de 0,0000015C. A que tensão, em volts",
              "( V ) o mesmo foi submetido?"},
    .accepted = accepted,
    .wrongMessage = "ERRADO... A resposta correta é 0,125V",
};
constexpr auto table = typedQuestionRows(question);

extern const PageDef form30 = {
    .page = {.number = 30,
             .caption = "Questões de resposta direta",
             .background = rgb(77, 70, 49),
             .controls = table},
    .family = question,
};
// clang-format on

} // namespace Capacitores::Pages
