// Theory page 8: exercise 4 (a dielectric constant from Q = C·V and the
// plate formula) and the submultiples of the farad.
#include "pages.h"

namespace Capacitores::Pages {

using namespace Colours;

// clang-format off
constexpr Font statement = bold(11, clWindowText);
// Marks the worked steps, from "Solução:" down to the plate distance, apart from the question
// above them. Navy is readable here because these labels lie on the light Panel1, not on the
// maroon page.
constexpr Font solution = bold(11, clNavy);
// For the four unit definitions below the panel. They sit directly on the maroon background, so
// they need a light colour where the panel's text needs a dark one.
constexpr Font submultiple = bold(11, clLime);

// Nothing is calculated here: each number is typed text, so changing one given value means
// reworking the later labels, the figure and its description. The chain is 9uC / 600V = 0,015uF =
// 15.000pF, then 15.000 x 0,05 = 750 and 0,0885 x 90 = 7,965, giving K = 94,16. The distance must
// be in centimetres by then, hence the step from 0,5mm to 0,05cm. Sentences are broken by hand
// across labels, even inside a word ("adqui-" / "re"), so a longer text has to be split again over
// its neighbours.
constexpr Control controls[] = {
    {.kind = Kind::Panel, .name = "Panel1", .x = 8, .y = 8, .w = 617, .h = 273,
     .background = clInfoBk, .bevel = false},
    {.kind = Kind::Label, .name = "Label1", .x = 8, .y = 8, .w = 114, .h = 20,
     .text = "EXERCÍCIO 4", .font = bold(16, clRed), .parent = "Panel1"},
    {.kind = Kind::Label, .name = "Label2", .x = 8, .y = 32, .w = 582, .h = 13,
     .text = "Qual é o valor da constante dielétrica do dielétrico de um capacitor formado por duas placas distantes",
     .font = statement, .parent = "Panel1"},
    {.kind = Kind::Label, .name = "Label3", .x = 8, .y = 48, .w = 582, .h = 13,
     .text = "entre si 0,5mm medindo cada placa 10cm x 9cm, e que ao ser submetido a uma tensão de 600V adqui-",
     .font = statement, .parent = "Panel1"},
    {.kind = Kind::Label, .name = "Label4", .x = 8, .y = 64, .w = 126, .h = 13,
     .text = "re uma carga de 9uC?", .font = statement, .parent = "Panel1"},
    {.kind = Kind::Label, .name = "Label5", .x = 8, .y = 80, .w = 51, .h = 13,
     .text = "Solução:", .font = solution, .parent = "Panel1"},
    {.kind = Kind::Label, .name = "Label6", .x = 8, .y = 96, .w = 433, .h = 13,
     .text = "CÁLCULO DE CAPACITÂNCIA: C = Q/V = 9uC/600V = 0,015uF ou 15.000pF",
     .font = solution, .parent = "Panel1"},
    {.kind = Kind::Label, .name = "Label7", .x = 8, .y = 112, .w = 444, .h = 13,
     .text = "CÁLCULO DA ÁREA DAS PLACAS: A = 10 x 9 = 90cm quadrados (cada placa)",
     .font = solution, .parent = "Panel1"},
    {.kind = Kind::Label, .name = "Label8", .x = 8, .y = 128, .w = 284, .h = 13,
     .text = "DISTÂNCIA ENTRE AS PLACAS: 0,5mm = 0,05cm", .font = solution, .parent = "Panel1"},
    // The figure carries the rest of the solution, so a screen reader gets it in words.
    {.kind = Kind::Picture, .name = "Image1", .x = 120, .y = 144, .w = 411, .h = 124,
     .parent = "Panel1", .picture = "figures/form10_image1",
     .description = "Solução pela fórmula das placas: C = 0,0885 x A x K x (N-1) / d; "
                    "15.000 = 0,0885 x 90 x K x 1 / 0,05; 750 = 7,965K; K = 750 / 7,965 = 94,16"},

    {.kind = Kind::Label, .name = "Label11", .x = 80, .y = 288, .w = 473, .h = 24,
     .text = "SUBMÚLTIPLOS DA UNIDADE DE CAPACITÂNCIA", .font = bold(19, clAqua)},
    {.kind = Kind::Label, .name = "Label12", .x = 8, .y = 312, .w = 617, .h = 13,
     .text = "Como vimos, a unidade de medida da capacitância é o farad. Porém, 1 farad é uma unidade de medida ex-",
     .font = bold(11, clYellow)},
    {.kind = Kind::Label, .name = "Label15", .x = 8, .y = 328, .w = 616, .h = 13,
     .text = "tremamente grande para uso geral em eletrônica; por isso, utiliza-se para esse fim o submúltiplo do farad.",
     .font = bold(11, clYellow)},
    {.kind = Kind::Label, .name = "Label10", .x = 166, .y = 344, .w = 291, .h = 13,
     .text = "O milifarad (mF) equivale a milésima parte do farad.", .font = submultiple},
    {.kind = Kind::Label, .name = "Label13", .x = 158, .y = 360, .w = 305, .h = 13,
     .text = "O microfarad (uF) equivale a milionésia parte do farad", .font = submultiple},
    {.kind = Kind::Label, .name = "Label14", .x = 158, .y = 376, .w = 310, .h = 13,
     .text = "O nanofarad (nF) equivale a bilionésima parte do farad", .font = submultiple},
    {.kind = Kind::Label, .name = "Label16", .x = 158, .y = 392, .w = 307, .h = 13,
     .text = "O picofarad (pF) equivale a trilionésima parte do farad", .font = submultiple},
};

// The counter is plain text, not derived from the page number: page 10 is the eighth theory page,
// hence "08/11". Adding a theory page means editing the total in each such counter.
constexpr TheoryBar bar{.counterText = "08/11"};
// Being constexpr, the merge of the page's own controls with the bar's happens at compile time, so
// both arguments have to be constants defined above this line.
constexpr auto table = withTheoryBar(controls, bar);

// The page takes table, not controls; passing controls would leave out what withTheoryBar
// contributes. The same bar also goes to family, which keeps the two uses in agreement.
extern const PageDef form10 = {
    .page = {.number = 10,
             .caption = "Teoria 8",
             .background = clMaroon,
             .controls = table},
    .family = bar,
};
// clang-format on

} // namespace Capacitores::Pages
