// Question 14, answered by typing the result with its unit.
#include "pages.h"

namespace Capacitores::Pages {

using namespace Colours;

// clang-format off
namespace {
// In the order they are compared.
constexpr const char *accepted[] = {
    "1V", "1 V",
    "1v", "1 v",
};
} // namespace

constexpr TypedQuestion question{
    .frame = {rgb(77, 71, 49), "Label5", "Edit2", "Label6"},
    .lines = {"14 - Um capacitor de 200mF foi submetido a uma tensão e adquiriu uma carga de 0,2C.",
              "A que tensão em volts ( V ) o mesmo foi submetido?"},
    .accepted = accepted,
    .wrongMessage = "ERRADO... A resposta correta é 1V",
};
constexpr auto table = typedQuestionRows(question);

extern const PageDef form32 = {
    .page = {.number = 32,
             .caption = "Questões de resposta direta",
             .background = rgb(77, 70, 49),
             .controls = table},
    .family = question,
};
// clang-format on

} // namespace Capacitores::Pages
