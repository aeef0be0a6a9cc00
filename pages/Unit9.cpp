// Theory page 7: three solved exercises on the charge relation Q = C·V.
#include "pages.h"

namespace Capacitores::Pages {

using namespace Colours;

// clang-format off
constexpr Font heading = bold(16, clWhite);
// White because the exercises stand on navy, red and black panels in turn, and one colour has to
// read on all three.
constexpr Font question = bold(11, clWhite);
// Covers the word "Solução:" too, so the whole solution stands out from the white question.
constexpr Font solution = bold(11, clYellow);

constexpr Control controls[] = {
    {.kind = Kind::Label, .name = "Label1", .x = 16, .y = 8, .w = 597, .h = 20,
     .text = "CARGA ADQUIRIDA POR UM CAPACITOR - EXERCÍCIOS RESOLVIDOS", .font = bold(16, clAqua)},

    {.kind = Kind::Panel, .name = "Panel1", .x = 16, .y = 40, .w = 601, .h = 105,
     .background = clNavy, .bevel = false},
    {.kind = Kind::Label, .name = "Label2", .x = 8, .y = 8, .w = 119, .h = 20,
     .text = "EXERCÍCIO 1:", .font = heading, .parent = "Panel1"},
    {.kind = Kind::Label, .name = "Label3", .x = 8, .y = 32, .w = 532, .h = 13,
     .text = "Qual é a carga adquirida por um capacitor de 2uF quando submetido a uma tensão de  200V?",
     .font = question, .parent = "Panel1"},
    {.kind = Kind::Label, .name = "Label4", .x = 8, .y = 56, .w = 51, .h = 13,
     .text = "Solução:", .font = solution, .parent = "Panel1"},
    {.kind = Kind::Label, .name = "Label5", .x = 8, .y = 72, .w = 163, .h = 13,
     .text = "Partindo da fórmula: Q = C.V", .font = solution, .parent = "Panel1"},
    {.kind = Kind::Label, .name = "Label6", .x = 8, .y = 88, .w = 140, .h = 13,
     .text = "Q = 2uF x 200V = 400uC", .font = solution, .parent = "Panel1"},

    {.kind = Kind::Panel, .name = "Panel2", .x = 16, .y = 152, .w = 601, .h = 113,
     .background = clRed, .bevel = false},
    {.kind = Kind::Label, .name = "Label7", .x = 8, .y = 8, .w = 119, .h = 20,
     .text = "EXERCÍCIO 2:", .font = heading, .parent = "Panel2"},
    {.kind = Kind::Label, .name = "Label8", .x = 8, .y = 32, .w = 577, .h = 13,
     .text = "Qual é a tensão que deve ser aplicada em um capacitor de 1uF para que o mesmo adquira uma carga",
     .font = question, .parent = "Panel2"},
    {.kind = Kind::Label, .name = "Label9", .x = 8, .y = 48, .w = 62, .h = 13,
     .text = "de 500uC?", .font = question, .parent = "Panel2"},
    {.kind = Kind::Label, .name = "Label10", .x = 8, .y = 64, .w = 51, .h = 13,
     .text = "Solução:", .font = solution, .parent = "Panel2"},
    {.kind = Kind::Label, .name = "Label11", .x = 8, .y = 80, .w = 163, .h = 13,
     .text = "Partindo da fórmula: Q = C.V", .font = solution, .parent = "Panel2"},
    {.kind = Kind::Label, .name = "Label12", .x = 8, .y = 96, .w = 169, .h = 13,
     .text = "V = Q/C = 500uC/1uF = 500V", .font = solution, .parent = "Panel2"},

    {.kind = Kind::Panel, .name = "Panel3", .x = 16, .y = 272, .w = 601, .h = 113,
     .background = clBlack, .bevel = false},
    {.kind = Kind::Label, .name = "Label13", .x = 8, .y = 8, .w = 119, .h = 20,
     .text = "EXERCÍCIO 3:", .font = heading, .parent = "Panel3"},
    {.kind = Kind::Label, .name = "Label14", .x = 8, .y = 32, .w = 584, .h = 13,
     .text = "Qual é a capacitância de um capacitor que adquire uma carga de 300uC quando submetido a uma ten-",
     .font = question, .parent = "Panel3"},
    {.kind = Kind::Label, .name = "Label15", .x = 8, .y = 48, .w = 55, .h = 13,
     .text = "de 200V?", .font = question, .parent = "Panel3"},
    {.kind = Kind::Label, .name = "Label16", .x = 8, .y = 64, .w = 51, .h = 13,
     .text = "Solução:", .font = solution, .parent = "Panel3"},
    {.kind = Kind::Label, .name = "Label17", .x = 8, .y = 80, .w = 163, .h = 13,
     .text = "Partindo da fórmula: Q = C.V", .font = solution, .parent = "Panel3"},
    {.kind = Kind::Label, .name = "Label18", .x = 8, .y = 96, .w = 180, .h = 13,
     .text = "C = Q/V = 300uC/200V = 1,5uF", .font = solution, .parent = "Panel3"},
};

// The panels are 7 pixels apart and the last ends at 272 + 113 = 385, which leaves 31 pixels above
// the bar at 416. A fourth exercise of this size would not fit.
constexpr TheoryBar bar{.counterText = "07/11"};
// The 21 rows above and the bar's rows are checked together as one table, so a new label or panel
// must avoid the bar's names as well as those in the list.
constexpr auto table = withTheoryBar(controls, bar);

// The family tells the program which kind of page this is; giving it a TheoryBar makes this a
// theory page like its neighbours, although it holds exercises. They are already solved, so the
// table has no answer field and no score.
extern const PageDef form9 = {
    .page = {.number = 9,
             .caption = "Teoria 7",
             .background = clMaroon,
             .controls = table},
    .family = bar,
};
// clang-format on

} // namespace Capacitores::Pages
