// A choice question whose frame names a label that a second line of its
// options takes (Label7, the first second line) does not compile.
// expect: familyRowsError_frameLabelTakenByASecondLine
#include "pages/pagedef.h"

using namespace Capacitores;

// clang-format off
constexpr ChoiceQuestion question{
    .frame = {Colours::clNavy, "Label7", "Edit6", "Label8"},
    .question = "1 - Pergunta",
    .options = {
        {"Primeira linha", "segunda linha", 300}, // A: its second line is Label7
        {"B", nullptr, 200},
        {"C", nullptr, 200},
        {"D", nullptr, 200},
        {"E", nullptr, 200},
    },
};
// clang-format on
constexpr auto rows = choiceRows(question);
constexpr ControlTable table = rows;
