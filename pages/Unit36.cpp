// Question 18, answered by typing the result with its unit.
#include "pages.h"

namespace Capacitores::Pages {

using namespace Colours;

// clang-format off
namespace {
// In the order they are compared.
constexpr const char *accepted[] = {
    "2,251uC", "2,251 uC",
    "2,25uC", "2,25 uC",
    "2,251uc", "2,251 uc",
    "2,25uc", "2,25 uc",
};
} // namespace

constexpr TypedQuestion question{
    .frame = {rgb(77, 71, 49), "Label5", "Edit2", "Label6"},
    .lines = {"18 - Qual é a carga total em microcoulombs ( uC ) em uma associação série de capaci-",
              "tores submetida a 500V. Capacitores de 22nF, 100kpF, 10nF e 0,015uF."},
    .accepted = accepted,
    .wrongMessage = "ERRADO... A resposta correta é 2,251uC",
};
constexpr auto table = typedQuestionRows(question);

extern const PageDef form36 = {
    .page = {.number = 36,
             .caption = "Questões de resposta direta",
             .background = rgb(77, 71, 49),
             .controls = table},
    .family = question,
};
// clang-format on

} // namespace Capacitores::Pages
