// Theory 5: the plate-capacitor formula, its legend and a table of
// dielectric constants.
#include "pages.h"

namespace Capacitores::Pages {

using namespace Colours;

// clang-format off
namespace {

// Colours the introduction to the formula as well as the list that explains its symbols.
constexpr Font legend = bold(13, clLime);
// For the entries of the materials table only; its blue is picked against the panel's yellow, not
// against the page's maroon.
constexpr Font row = bold(13, clBlue);

// Rows with a parent are placed from that panel's corner, not the page's: Label8 at 80, 8 inside
// Panel1 stands at 104, 240 on the page. Rows are built in table order, so the panel comes before
// its labels. The materials stand in two columns, x = 16 and 304, five entries each at steps of
// 24; the last ends at 136 + 16 = 152 of the panel's 161, so a sixth line needs a taller panel.
// The next page's examples take glass as 8 from Label12, so a change there must be carried over.
constexpr Control controls[] = {
    {.kind = Kind::Label, .name = "Label1", .x = 168, .y = 8, .w = 290, .h = 24,
     .text = "CÁLCULO DA CAPACITÂNCIA:", .font = bold(19, clWhite)},
    {.kind = Kind::Label, .name = "Label2", .x = 8, .y = 40, .w = 451, .h = 16,
     .text = "A capacitância de um capacitor pode ser calculada pela fórmula:", .font = legend},
    {.kind = Kind::Picture, .name = "Image1", .x = 192, .y = 64, .w = 246, .h = 59,
     .picture = "figures/form7_image1",
     .description = "C = 0,0885 x A x K x (N-1) dividido por d"},
    {.kind = Kind::Label, .name = "Label3", .x = 8, .y = 128, .w = 221, .h = 16,
     .text = "C = Capacitância em picofarads", .font = legend},
    {.kind = Kind::Label, .name = "Label4", .x = 8, .y = 144, .w = 201, .h = 16,
     .text = "0,0885 = constante eletrônica", .font = legend},
    {.kind = Kind::Label, .name = "Label5", .x = 8, .y = 160, .w = 366, .h = 16,
     .text = "A = Superfície das placas em centímetros quadrados", .font = legend},
    {.kind = Kind::Label, .name = "Label6", .x = 8, .y = 176, .w = 493, .h = 16,
     .text = "d = Distância entre as placas, em centímetros (espessura do dielétrico)",
     .font = legend},
    {.kind = Kind::Label, .name = "Label7", .x = 8, .y = 192, .w = 295, .h = 16,
     .text = "N - 1 = Quantidade de placas (menos uma)", .font = legend},
    {.kind = Kind::Label, .name = "Label19", .x = 8, .y = 208, .w = 416, .h = 16,
     .text = "K = constante dielétrica do material que compõe o dielétrico", .font = legend},
    {.kind = Kind::Panel, .name = "Panel1", .x = 24, .y = 232, .w = 585, .h = 161,
     .background = clYellow, .bevel = false},
    {.kind = Kind::Label, .name = "Label8", .x = 80, .y = 8, .w = 439, .h = 20,
     .text = "CONTANTES DIELÉTRICAS DE ALGUNS MATERIAIS", .font = bold(16, clRed),
     .parent = "Panel1"},
    {.kind = Kind::Label, .name = "Label9", .x = 16, .y = 40, .w = 40, .h = 16,
     .text = "Ar = 1", .font = row, .parent = "Panel1"},
    {.kind = Kind::Label, .name = "Label10", .x = 16, .y = 64, .w = 128, .h = 16,
     .text = "Baquelite = 4 a 8,5", .font = row, .parent = "Panel1"},
    {.kind = Kind::Label, .name = "Label11", .x = 16, .y = 88, .w = 134, .h = 16,
     .text = "Fibra de vidro = 5,5", .font = row, .parent = "Panel1"},
    {.kind = Kind::Label, .name = "Label12", .x = 16, .y = 112, .w = 62, .h = 16,
     .text = "Vidro = 8", .font = row, .parent = "Panel1"},
    {.kind = Kind::Label, .name = "Label13", .x = 16, .y = 136, .w = 83, .h = 16,
     .text = "Mica = 3 a 8", .font = row, .parent = "Panel1"},
    {.kind = Kind::Label, .name = "Label14", .x = 304, .y = 40, .w = 140, .h = 16,
     .text = "Cerâmica = 80 a 120", .font = row, .parent = "Panel1"},
    {.kind = Kind::Label, .name = "Label15", .x = 304, .y = 64, .w = 83, .h = 16,
     .text = "Óleo = 2 a 5", .font = row, .parent = "Panel1"},
    {.kind = Kind::Label, .name = "Label16", .x = 304, .y = 88, .w = 91, .h = 16,
     .text = "Papel = 2 a 6", .font = row, .parent = "Panel1"},
    {.kind = Kind::Label, .name = "Label17", .x = 304, .y = 112, .w = 121, .h = 16,
     .text = "Porcelana = 4 a 6", .font = row, .parent = "Panel1"},
    {.kind = Kind::Label, .name = "Label18", .x = 304, .y = 136, .w = 115, .h = 16,
     .text = "Quartzo = 4,5 a 5", .font = row, .parent = "Panel1"},
};

} // namespace

// The panel ends at 232 + 161 = 393, which leaves 23 pixels above the bar at 416. That is the room
// for growth before the panel meets the counter and buttons.
constexpr TheoryBar bar{.counterText = "05/11"};
// Joined by a consteval function, so the work is done in the compiler and nothing is assembled at
// run time. A name used both by the page and by the bar is reported as a compile error, not found
// later on a running page.
constexpr auto table = withTheoryBar(controls, bar);

// The number, the caption and the counter are three separate values to keep in step: page 7 is
// "Teoria 5" and shows 05/11, the number running two ahead of the theory count, as on the
// neighbouring pages.
extern const PageDef form7 = {
    .page = {.number = 7,
             .caption = "Teoria 5",
             .background = clMaroon,
             .controls = table},
    .family = bar,
};
// clang-format on

} // namespace Capacitores::Pages
