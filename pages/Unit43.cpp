// Laboratory 3: two to four capacitors in series or in parallel across a
// source, with the total and each capacitor's charge and voltage, computed
// without the rounding the worked examples of the theory pages make.
#include "../physics/association.h"
#include "pages.h"

namespace Capacitores::Pages {

using namespace Colours;
using namespace Physics;

namespace {

// For the captions of the sliders, Label2 to Label6 and Label8. Each slider lies 18 below the
// caption it names in .reading, as Slider2 at y = 102 does under Label3 at y = 84.
constexpr Font setting = bold(13, clYellow);
// Colours the left column of Panel2, the charge of each capacitor. Rows are 18 apart from y = 56,
// so C4 is at 56 + 3 × 18 = 110. All four rows are in the table, though the student may pick fewer
// capacitors.
constexpr Font each = bold(11, clLime);
// Colours the right column, from x = 160, so that voltage is told from charge on the same row. In
// series the charges are equal and the voltages differ; in parallel it is the other way round.
constexpr Font eachVolts = bold(11, clYellow);

// clang-format off
constexpr Control controls[] = {
    {.kind = Kind::Label, .name = "Label1", .x = 16, .y = 8, .h = 24,
     .text = "LABORATÓRIO - ASSOCIAÇÃO DE CAPACITORES", .font = bold(19, clWhite)},
    {.kind = Kind::Label, .name = "Label2", .x = 16, .y = 40, .h = 16,
     .text = "Número de capacitores:", .font = setting},
    {.kind = Kind::Label, .name = "Label3", .x = 16, .y = 84, .h = 16, .text = "C1:",
     .font = setting},
    {.kind = Kind::Label, .name = "Label4", .x = 16, .y = 128, .h = 16, .text = "C2:",
     .font = setting},
    {.kind = Kind::Label, .name = "Label5", .x = 16, .y = 172, .h = 16, .text = "C3:",
     .font = setting},
    {.kind = Kind::Label, .name = "Label6", .x = 16, .y = 216, .h = 16, .text = "C4:",
     .font = setting},
    {.kind = Kind::Panel, .name = "Panel1", .x = 16, .y = 262, .w = 280, .h = 48,
     .background = clSkyBlue},
    {.kind = Kind::Label, .name = "Label7", .x = 8, .y = 4, .h = 16, .text = "Ligação:",
     .font = bold(13, clNavy), .parent = "Panel1"},
    {.kind = Kind::Label, .name = "Label8", .x = 16, .y = 320, .h = 16, .text = "Tensão da fonte:",
     .font = setting},
    {.kind = Kind::Panel, .name = "Panel2", .x = 312, .y = 218, .w = 312, .h = 190,
     .background = clNavy, .bevel = false},
    {.kind = Kind::Label, .name = "Label9", .x = 8, .y = 8, .h = 16, .text = "Capacitância total:",
     .font = bold(13, clAqua), .parent = "Panel2"},
    {.kind = Kind::Label, .name = "Label10", .x = 8, .y = 28, .h = 16, .text = "Carga total:",
     .font = bold(13, clAqua), .parent = "Panel2"},
    {.kind = Kind::Label, .name = "Label11", .x = 8, .y = 56, .h = 13, .text = "Carga em C1:",
     .font = each, .parent = "Panel2"},
    {.kind = Kind::Label, .name = "Label12", .x = 160, .y = 56, .h = 13, .text = "Tensão em C1:",
     .font = eachVolts, .parent = "Panel2"},
    {.kind = Kind::Label, .name = "Label13", .x = 8, .y = 74, .h = 13, .text = "Carga em C2:",
     .font = each, .parent = "Panel2"},
    {.kind = Kind::Label, .name = "Label14", .x = 160, .y = 74, .h = 13, .text = "Tensão em C2:",
     .font = eachVolts, .parent = "Panel2"},
    {.kind = Kind::Label, .name = "Label15", .x = 8, .y = 92, .h = 13, .text = "Carga em C3:",
     .font = each, .parent = "Panel2"},
    {.kind = Kind::Label, .name = "Label16", .x = 160, .y = 92, .h = 13, .text = "Tensão em C3:",
     .font = eachVolts, .parent = "Panel2"},
    {.kind = Kind::Label, .name = "Label17", .x = 8, .y = 110, .h = 13, .text = "Carga em C4:",
     .font = each, .parent = "Panel2"},
    {.kind = Kind::Label, .name = "Label18", .x = 160, .y = 110, .h = 13, .text = "Tensão em C4:",
     .font = eachVolts, .parent = "Panel2"},
    {.kind = Kind::Label, .name = "Label19", .x = 8, .y = 138, .h = 13, .text = "Soma das tensões:",
     .font = bold(11, clWhite), .parent = "Panel2"},
    {.kind = Kind::Label, .name = "Label20", .x = 8, .y = 158, .h = 13, .text = "", .font = bold(11,
     clWhite), .parent = "Panel2"},
    // Why the last digit may differ from the theory page's worked example.
    {.kind = Kind::Label, .name = "Label21", .x = 8, .y = 173, .h = 13,
     .text = "Cálculo sem arredondar no meio do caminho.", .font = bold(11, clSilver),
     .parent = "Panel2"},
    // 2, 10, 6 and 5 µF on 40 V in series: the worked example of the theory
    // pages.
    {.kind = Kind::Slider, .name = "Slider1", .x = 16, .y = 58, .w = 280, .h = 20,
     .description = "Número de capacitores", .tab = 1, .steps = capacitorCounts, .start = 4,
     .reading = "Label2"},
    {.kind = Kind::Slider, .name = "Slider2", .x = 16, .y = 102, .w = 280, .h = 20,
     .description = "C1", .tab = 2, .steps = associationFarads, .start = 2e-6,
     .reading = "Label3"},
    {.kind = Kind::Slider, .name = "Slider3", .x = 16, .y = 146, .w = 280, .h = 20,
     .description = "C2", .tab = 3, .steps = associationFarads, .start = 10e-6,
     .reading = "Label4"},
    {.kind = Kind::Slider, .name = "Slider4", .x = 16, .y = 190, .w = 280, .h = 20,
     .description = "C3", .tab = 4, .steps = associationFarads, .start = 6e-6,
     .reading = "Label5"},
    {.kind = Kind::Slider, .name = "Slider5", .x = 16, .y = 234, .w = 280, .h = 20,
     .description = "C4", .tab = 5, .steps = associationFarads, .start = 5e-6,
     .reading = "Label6"},
    {.kind = Kind::Option, .name = "RadioButton1", .x = 8, .y = 24, .w = 120, .h = 20,
     .text = "série", .parent = "Panel1", .tab = 6, .chosen = true, .reading = "Label7"},
    {.kind = Kind::Option, .name = "RadioButton2", .x = 136, .y = 24, .w = 136, .h = 20,
     .text = "paralelo", .parent = "Panel1", .tab = 7, .reading = "Label7"},
    {.kind = Kind::Slider, .name = "Slider6", .x = 16, .y = 338, .w = 280, .h = 20,
     .description = "Tensão da fonte", .tab = 8, .steps = sourceVolts, .start = 40,
     .reading = "Label8"},
    {.kind = Kind::Drawing, .name = "Drawing1", .x = 312, .y = 40, .w = 312, .h = 170,
     .description = "Desenho da associação", .drawing = Drawing::Association},
};
// clang-format on

} // namespace

// Blanks either side fill the counter's box as "01/11" does.
constexpr AssociationLab lab{
    .bar = {.counterText = " L3/3 ", .next = {}, .back = {"BitBtn2", 536}}};
// As the last of the three laboratories it has its next entry emptied, and its back entry is given
// outright instead of left at the default. The table is built from the bar inside lab, so the
// controls and the family cannot drift apart. The name BitBtn2 is taken by the bar and should not
// be reused among the controls above, since controls are referred to by name.
constexpr auto table = withTheoryBar(controls, lab.bar);

// The starting values make a case that can be checked by hand. Four capacitors in series give 1/C
// = 1/2 + 1/10 + 1/6 + 1/5 = 0,9667, so C is about 1,034 µF and the charge at 40 V about 41,38 µC.
// C1 then takes 41,38 / 2 = 20,69 V, the largest share because it is the smallest capacitor, and
// the four voltages add up to 40 V. The slider starts are in farads, so 10 µF is written 10e-6; a
// plain 10 would mean ten farads.
extern const PageDef form43 = {
    .page = {.number = 43, .caption = "Associação", .background = clMaroon, .controls = table},
    .family = lab,
};

} // namespace Capacitores::Pages
