// Theory page 9: parallel association of capacitors, its properties, the
// circuit with its sum formulas and a worked example on 20 V.
#include "pages.h"

namespace Capacitores::Pages {

using namespace Colours;

// clang-format off
constexpr Font text = bold(11, clWhite);

// The example is fixed text whose results depend on each other. The capacitances 2 + 5 + 1 + 4
// give 12uF; at 20V the charges are 40, 100, 20 and 80uC, which add up to 240uC, and the yellow
// line reaches the same 240uC as 20V x 12uF. Changing C2, for instance, means correcting the given
// values, the total capacitance, Q2, the total charge and the cross-check. The picture can stay as
// it is, since its formulas use only symbols. The closing aqua line repeats the 20V and must
// follow any change of E.
constexpr Control controls[] = {
    {.kind = Kind::Label, .name = "Label1", .x = 128, .y = 8, .w = 396, .h = 29,
     .text = "ASSOCIAÇÃO DE CAPACITORES", .font = bold(24, clSilver)},
    {.kind = Kind::Label, .name = "Label2", .x = 8, .y = 40, .w = 219, .h = 20,
     .text = "ASSOCIAÇÃO PARALELA:", .font = bold(16, clLime)},
    {.kind = Kind::Label, .name = "Label3", .x = 8, .y = 64, .w = 486, .h = 13,
     .text = "Algumas características são importantes em uma associação paralela de capacitores:",
     .font = text},
    {.kind = Kind::Label, .name = "Label4", .x = 40, .y = 80, .w = 317, .h = 13,
     .text = "a) Todos os capacitores são sumetidos a mesma tensão", .font = text},
    {.kind = Kind::Label, .name = "Label5", .x = 40, .y = 96, .w = 540, .h = 13,
     .text = "b) A capacitância total da associação é a soma das capacitâncias individuais dos capacitores ",
     .font = text},
    {.kind = Kind::Label, .name = "Label6", .x = 40, .y = 112, .w = 467, .h = 13,
     .text = "c) A carga total da associação é a soma das cargas individuais de cada capacitor",
     .font = text},
    {.kind = Kind::Picture, .name = "Image1", .x = 136, .y = 136, .w = 367, .h = 82,
     .picture = "figures/form11_image1",
     .description = "Circuito com a bateria E e os capacitores C1, C2, C3 e C4 ligados em paralelo; "
                    "CT = C1 + C2 + C3 + C4 e QT = Q1 + Q2 + Q3 + Q4"},
    {.kind = Kind::Label, .name = "Label7", .x = 16, .y = 232, .w = 471, .h = 13,
     .text = "SUPONDO: C1 = 2uF, C2 = 5uF, C3 = 1uF, C4 = 4uF e  a tensão E = 20V, teremos:",
     .font = text},
    {.kind = Kind::Label, .name = "Label8", .x = 16, .y = 248, .w = 349, .h = 13,
     .text = "CAPACITÂNCIA TOTAL (CT) = 2uF + 5uF + 1uF + 4uF = 12uF", .font = text},
    {.kind = Kind::Label, .name = "Label9", .x = 16, .y = 264, .w = 261, .h = 13,
     .text = "CARGA ADQUIRIDA POR CADA CAPACITOR:", .font = text},
    {.kind = Kind::Label, .name = "Label10", .x = 104, .y = 280, .w = 133, .h = 13,
     .text = "Q1 = 2uF x 20V = 40uC", .font = text},
    {.kind = Kind::Label, .name = "Label11", .x = 104, .y = 296, .w = 140, .h = 13,
     .text = "Q2 = 5uF x 20V = 100uC", .font = text},
    {.kind = Kind::Label, .name = "Label12", .x = 104, .y = 312, .w = 133, .h = 13,
     .text = "Q3 = 1uF x 20V = 20uC", .font = text},
    {.kind = Kind::Label, .name = "Label13", .x = 104, .y = 328, .w = 133, .h = 13,
     .text = "Q4 = 4uF x 20V = 80uC", .font = text},
    {.kind = Kind::Label, .name = "Label14", .x = 16, .y = 352, .w = 234, .h = 13,
     .text = "CARGA TOTAL DA ASSOCIAÇÃO: 240uC", .font = text},
    {.kind = Kind::Label, .name = "Label15", .x = 16, .y = 376, .w = 503, .h = 13,
     .text = "Ou, a carga total pode ser calculada pela fórmula: QT = 20V x CT = 20V x 12uF = 240uC",
     .font = bold(11, clYellow)},
    {.kind = Kind::Label, .name = "Label16", .x = 16, .y = 400, .w = 559, .h = 13,
     .text = "Como os capacitores estão associados em paralelo, cada um será submetido a uma tensão de 20V",
     .font = bold(11, clAqua)},
};

// Only the counter is given, so the bar's other members keep their defaults. The leading zero
// keeps the text as wide in characters as "10/11" and "11/11" on the later pages.
constexpr TheoryBar bar{.counterText = "09/11"};
// The type is deduced because the result is whatever withTheoryBar builds from this particular
// array. Adding a label to controls therefore needs no size or count to be updated here.
constexpr auto table = withTheoryBar(controls, bar);

// The number, caption and counter are three separate literals that have to be kept in step by
// hand: page 11 is "Teoria 9" and shows "09/11". The number runs two ahead of the theory count.
extern const PageDef form11 = {
    .page = {.number = 11,
             .caption = "Teoria 9",
             .background = clMaroon,
             .controls = table},
    .family = bar,
};
// clang-format on

} // namespace Capacitores::Pages
