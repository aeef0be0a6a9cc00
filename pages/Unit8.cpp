// Theory 6: two worked examples of the plate-capacitor formula.
#include "pages.h"

namespace Capacitores::Pages {

using namespace Colours;

// clang-format off
namespace {

// For the two example headings, dark enough to read on the sky blue panels.
constexpr Font title = bold(13, clNavy);
// The wording of the problem, told apart from its solution by colour alone, since both are bold at
// 11 pixels.
constexpr Font question = bold(11, clGreen);
// A fixed black, whatever the desktop's colours are.
constexpr Font solution = bold(11, clBlack);
// A desktop role, not a fixed value: the running desktop decides the colour of "Solução:", so it
// need not match the black lines under it.
constexpr Font solutionHead = bold(11, clWindowText);

// Each example has its own panel, and its rows are placed from that panel's corner, which is why
// Label1 and Label10 can both stand at 8, 8. The results follow from the formula: 0,0885 x 2 x 8 x
// 1 / 1 = 1,416pF, and with 1mm written as 0,1cm, because the formula takes centimetres, ten times
// that, 14,16pF. The second example reuses the first one's data, so changing a figure in one means
// changing both, with their pictures and descriptions. "espes-" and "sura" are one word split over
// Label9 and Label11.
constexpr Control controls[] = {
    {.kind = Kind::Panel, .name = "Panel1", .x = 16, .y = 8, .w = 593, .h = 241,
     .background = clSkyBlue, .bevel = false},
    {.kind = Kind::Panel, .name = "Panel2", .x = 16, .y = 256, .w = 593, .h = 153,
     .background = clSkyBlue},

    {.kind = Kind::Label, .name = "Label1", .x = 8, .y = 8, .w = 87, .h = 16,
     .text = "EXEMPLO 1:", .font = title, .parent = "Panel1"},
    {.kind = Kind::Label, .name = "Label2", .x = 8, .y = 24, .w = 566, .h = 13,
     .text = "Qual é a capacitância de um capacitor de 2 placas, com dielétrico de vidro, "
             "sendo que cada placa ",
     .font = question, .parent = "Panel1"},
    {.kind = Kind::Label, .name = "Label3", .x = 8, .y = 40, .w = 485, .h = 13,
     .text = "mede 2cm. de comprimento por 1cm de largura e a espessura do dielétrico é de 1cm?",
     .font = question, .parent = "Panel1"},
    {.kind = Kind::Label, .name = "Label4", .x = 8, .y = 64, .w = 51, .h = 13,
     .text = "Solução:", .font = solutionHead, .parent = "Panel1"},
    {.kind = Kind::Label, .name = "Label5", .x = 8, .y = 80, .w = 349, .h = 13,
     .text = "A área de cada placa ou armadura é: 2  x 1 = 2cm quadrados", .font = solution,
     .parent = "Panel1"},
    {.kind = Kind::Label, .name = "Label6", .x = 8, .y = 96, .w = 234, .h = 13,
     .text = "A quantidade de placas (N -1) = 2 - 1 = 1", .font = solution,
     .parent = "Panel1"},
    {.kind = Kind::Label, .name = "Label7", .x = 8, .y = 112, .w = 278, .h = 13,
     .text = "Constante dielétrica: de acordo com a tabela = 8", .font = solution,
     .parent = "Panel1"},
    {.kind = Kind::Label, .name = "Label8", .x = 8, .y = 128, .w = 150, .h = 13,
     .text = "APLICANDO A FÓRMULA:", .font = solution, .parent = "Panel1"},
    // Screen readers get the calculation the picture shows, fraction read aloud.
    {.kind = Kind::Picture, .name = "Image1", .x = 184, .y = 136, .w = 244, .h = 95,
     .parent = "Panel1", .picture = "figures/form8_image1",
     .description = "C = 0,0885 x A x K x (N-1) dividido por d; "
                    "C = 0,0885 x 2 x 8 x 1 dividido por 1 = 1,416pF"},

    {.kind = Kind::Label, .name = "Label10", .x = 8, .y = 8, .w = 87, .h = 16,
     .text = "EXEMPLO 2:", .font = title, .parent = "Panel2"},
    {.kind = Kind::Label, .name = "Label9", .x = 8, .y = 24, .w = 571, .h = 13,
     .text = "Utilizando os mesmos dados do exemplo 1, calcule a nova capacitância desse "
             "capacitor se a espes-",
     .font = question, .parent = "Panel2"},
    {.kind = Kind::Label, .name = "Label11", .x = 8, .y = 40, .w = 151, .h = 13,
     .text = "sura do dielétrico for 1mm.", .font = question, .parent = "Panel2"},
    {.kind = Kind::Label, .name = "Label12", .x = 8, .y = 56, .w = 51, .h = 13,
     .text = "Solução:", .font = solutionHead, .parent = "Panel2"},
    {.kind = Kind::Label, .name = "Label13", .x = 8, .y = 72, .w = 397, .h = 13,
     .text = "A distância das placas, ou espessura do dielétrico passa a ser 0,1cm.",
     .font = solution, .parent = "Panel2"},
    {.kind = Kind::Label, .name = "Label14", .x = 8, .y = 104, .w = 150, .h = 13,
     .text = "APLICANDO A FÓRMULA:", .font = solution, .parent = "Panel2"},
    {.kind = Kind::Picture, .name = "Image2", .x = 192, .y = 88, .w = 244, .h = 51,
     .parent = "Panel2", .picture = "figures/form8_image2",
     .description = "C = 0,0885 x 2 x 8 x 1 dividido por 0,1 = 14,16pF"},
};

} // namespace

// Panel2 ends at 256 + 153 = 409, only 7 pixels above the bar at 416, so the second example cannot
// grow without taking height from the first.
constexpr TheoryBar bar{.counterText = "06/11"};
// Kept as a named constant because rows() returns a span into the object's own array, which is
// valid only as long as that object lives.
constexpr auto table = withTheoryBar(controls, bar);

// The maroon shows only around and between the two panels and behind the bar; the text of the
// examples lies on the panels' own colour.
extern const PageDef form8 = {
    .page = {.number = 8,
             .caption = "Teoria 6",
             .background = clMaroon,
             .controls = table},
    .family = bar,
};
// clang-format on

} // namespace Capacitores::Pages
