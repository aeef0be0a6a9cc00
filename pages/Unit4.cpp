// Theory 2: the farad, the stored charge Q = C.V and the charging process.
#include "pages.h"

namespace Capacitores::Pages {

using namespace Colours;

// clang-format off
namespace {

// Marks the three section titles: the unit of measure, the stored charge and the charging process.
// The big yellow words beside them, FARAD and Q = C.V, set their own 24 point font in place, so a
// change here leaves those as they are.
constexpr Font heading = bold(16, clAqua);
// Text is not wrapped for these lines: each line of a paragraph is a label of its own, 16 apart in
// y, the same as the label's height. Rewording a sentence means breaking it again by hand and
// moving the labels below if a line is added.
constexpr Font prose = bold(13, clLime);
// For the three lines that explain Q, C and V, set beside the formula from x = 176.
constexpr Font legend = bold(13, clWhite);

// Positions are worked out by hand. The picture covers x 8 to 348 and y 288 to 408; the seven
// lines beside it start at x = 360 and end at y = 400. Label22 comes last here but sits above the
// picture: 264 + 20 = 284, and its middle, 80 + 197 / 2 = 178.5, matches the picture's, 8 + 340 /
// 2 = 178. Moving the picture means moving all of these together.
constexpr Control controls[] = {
    {.kind = Kind::Label, .name = "Label1", .x = 24, .y = 24, .w = 356, .h = 20,
     .text = "UNIDADE DE MEDIDA DE CAPACITÂNCIA:", .font = heading},
    {.kind = Kind::Label, .name = "Label2", .x = 384, .y = 16, .w = 85, .h = 29,
     .text = "FARAD", .font = bold(24, clYellow)},
    {.kind = Kind::Label, .name = "Label3", .x = 16, .y = 56, .w = 598, .h = 16,
     .text = "O nome da unidade homenageia o físico e químico inglês Michael Faraday "
             "(1791-1867).",
     .font = prose},
    {.kind = Kind::Label, .name = "Label4", .x = 16, .y = 80, .h = 16,
     .text = "O farad é a unidade de capacitância elétrica igual à de um capacitor entre "
             "cujas placas",
     .font = prose},
    {.kind = Kind::Label, .name = "Label5", .x = 16, .y = 96, .w = 606, .h = 16,
     .text = "surge uma diferença de potencial de 1 volt quando ele é carregado com uma "
             "quantidade",
     .font = prose},
    {.kind = Kind::Label, .name = "Label6", .x = 16, .y = 112, .h = 16,
     .text = "de eletricidade de 1 coulomb.", .font = prose},
    {.kind = Kind::Label, .name = "Label7", .x = 16, .y = 136, .w = 197, .h = 20,
     .text = "CARGA ARMAZENADA:", .font = heading},
    {.kind = Kind::Label, .name = "Label8", .x = 16, .y = 160, .w = 593, .h = 16,
     .text = "A quantidade de carga armazenada depende da tensão elétrica aplicada ao "
             "capacitor e",
     .font = prose},
    {.kind = Kind::Label, .name = "Label9", .x = 16, .y = 176, .h = 16,
     .text = "do valor da capacitância, e é dada pela fórmula:", .font = prose},
    {.kind = Kind::Label, .name = "Label10", .x = 16, .y = 200, .w = 91, .h = 29,
     .text = "Q = C.V", .font = bold(24, clYellow)},
    {.kind = Kind::Label, .name = "Label11", .x = 120, .y = 208, .w = 49, .h = 20,
     .text = "Onde:", .font = bold(16, clWhite)},
    {.kind = Kind::Label, .name = "Label12", .x = 176, .y = 200, .w = 258, .h = 16,
     .text = "Q = carga armazenada, em coulombs", .font = legend},
    {.kind = Kind::Label, .name = "Label13", .x = 176, .y = 216, .w = 189, .h = 16,
     .text = "C = capacitância em farads", .font = legend},
    {.kind = Kind::Label, .name = "Label14", .x = 176, .y = 232, .w = 140, .h = 16,
     .text = "V = tensão, em volts", .font = legend},
    {.kind = Kind::Picture, .name = "Image1", .x = 8, .y = 288, .w = 340, .h = 120,
     .picture = "figures/form4_image1",
     .description = "Dois circuitos com bateria E, chave Sw1 e capacitor C: à esquerda, a "
                    "chave aberta e o capacitor sem carga; à direita, a chave fechada e o "
                    "capacitor carregado, positivo em cima e negativo embaixo"},
    // The fifth line is the widest: it reaches furthest right on the page.
    {.kind = Kind::Label, .name = "Label15", .x = 360, .y = 288, .h = 16,
     .text = "No instante em que a chave Sw1 é", .font = prose},
    {.kind = Kind::Label, .name = "Label16", .x = 360, .y = 304, .h = 16,
     .text = "fechada, os elétrons do terminal", .font = prose},
    {.kind = Kind::Label, .name = "Label17", .x = 360, .y = 320, .h = 16,
     .text = "negativo da bateria se acumulam na", .font = prose},
    {.kind = Kind::Label, .name = "Label18", .x = 360, .y = 336, .h = 16,
     .text = "placa inferior, pois esta placa está", .font = prose},
    {.kind = Kind::Label, .name = "Label19", .x = 360, .y = 352, .w = 267, .h = 16,
     .text = "ligada ao terminal negativo, enquanto", .font = prose},
    {.kind = Kind::Label, .name = "Label20", .x = 360, .y = 368, .h = 16,
     .text = "a parte superior perde elétrons e", .font = prose},
    {.kind = Kind::Label, .name = "Label21", .x = 360, .y = 384, .h = 16,
     .text = "fica positiva.", .font = prose},
    {.kind = Kind::Label, .name = "Label22", .x = 80, .y = 264, .w = 197, .h = 20,
     .text = "PROCESSO DE CARGA", .font = heading},
};

} // namespace

// Kept as a named object because it is used twice, to build the table and as the page's family;
// one edit to the counter then reaches both. Members not named here keep their defaults.
constexpr TheoryBar bar{.counterText = "02/11"};
// Built at compile time from the controls above and the bar. The page has to be given this table
// and not the bare controls, or whatever the bar contributes is lost.
constexpr auto table = withTheoryBar(controls, bar);

// A const object at namespace scope is private to its source file by default; extern gives this
// one external linkage, and it must stay outside the unnamed namespace for that to hold.
extern const PageDef form4 = {
    .page = {.number = 4,
             .caption = "Teoria 2",
             .background = clMaroon,
             .controls = table},
    .family = bar,
};
// clang-format on

} // namespace Capacitores::Pages
