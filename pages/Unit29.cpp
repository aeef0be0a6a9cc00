// Question 11, answered by typing the result with its unit.
#include "pages.h"

namespace Capacitores::Pages {

using namespace Colours;

// clang-format off
namespace {
// In the order they are compared.
constexpr const char *accepted[] = {
    "540,5uC", "540,5 uC",
    "540,5uc", "540,5 uc",
};
} // namespace

constexpr TypedQuestion question{
    .frame = {rgb(77, 71, 49), "Label5", "Edit2", "Label6"},
    .lines = {"11 - Um capacitor de 4700nF foi submetido a uma tensão de 115V. Qual a carga adqui-",
              "rida pelo mesmo? (resposta em uC )"},
    .accepted = accepted,
    .wrongMessage = "ERRADO... A resposta correta é 540,5uC",
};
constexpr auto table = typedQuestionRows(question);

extern const PageDef form29 = {
    .page = {.number = 29,
             .caption = "Questões de resposta direta",
             .background = rgb(77, 71, 49),
             .controls = table},
    .family = question,
};
// clang-format on

} // namespace Capacitores::Pages
