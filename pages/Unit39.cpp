// The final result: the number of right answers on request, and the fixed
// grading table the student reads it against.
#include "../exercise/grades.h"
#include "pages.h"

namespace Capacitores::Pages {

using namespace Colours;
using Exercise::gradeBands;

// The grading table's lines come from the grading table itself, which the
// result sheet prints too.
// clang-format off
constexpr Control controls[] = {
    {.kind = Kind::Label, .name = "Label1", .x = 200, .y = 16, .w = 235, .h = 29,
     .text = "RESULTADO FINAL", .font = bold(24, clNavy), .background = clYellow},
    {.kind = Kind::Edit, .name = "Edit1", .x = 288, .y = 64, .w = 33, .h = 21,
     .description = "Questões certas", .enabled = false},
    {.kind = Kind::Button, .name = "BitBtn2", .x = 248, .y = 88, .w = 113, .h = 25,
     .text = "Questões certas", .font = bold(11, clMaroon), .tab = 1},
    {.kind = Kind::Label, .name = "Label6", .x = 288, .y = 112, .w = 34, .h = 13,
     .text = "(clique)", .font = regular(11, clNavy)},
    {.kind = Kind::Label, .name = "Label2", .x = 56, .y = 152, .w = 509, .h = 29,
     .text = gradeBands[0].lines[0], .font = bold(24, clRed)},
    {.kind = Kind::Label, .name = "Label3", .x = 56, .y = 192, .w = 419, .h = 29,
     .text = gradeBands[1].lines[0], .font = bold(24, clRed)},
    {.kind = Kind::Label, .name = "Label4", .x = 96, .y = 248, .w = 432, .h = 29,
     .text = gradeBands[2].lines[0], .font = bold(24, clRed)},
    {.kind = Kind::Label, .name = "Label5", .x = 120, .y = 280, .w = 375, .h = 29,
     .text = gradeBands[2].lines[1], .font = bold(24, clRed), .background = clAqua},
    {.kind = Kind::Button, .name = "BitBtn1", .x = 264, .y = 344, .w = 90, .h = 25,
     .text = "INÍCIO", .font = bold(11, clMaroon), .glyph = Glyph::Home, .tab = 2},
    {.kind = Kind::Button, .name = "BitBtn3", .x = 368, .y = 344, .w = 160, .h = 25,
     .text = "IMPRIMIR RESULTADO", .font = bold(11, clMaroon), .tab = 3},
};

extern const PageDef form39 = {
    .page = {.number = 39,
             .caption = "Resultado final",
             .background = rgb(255, 213, 170),
             .controls = controls},
    // "Questões certas" writes the count as it stands now, again at each
    // press; "IMPRIMIR RESULTADO" opens the result sheet.
    .family = ResultCount{.field = "Edit1", .button = "BitBtn2", .sheetButton = "BitBtn3"},
};
// clang-format on

} // namespace Capacitores::Pages
