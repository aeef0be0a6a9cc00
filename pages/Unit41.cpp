// Laboratory 1: a plate capacitor the student builds from the dielectric
// table and the plate formula of the theory pages, and sees charged.
#include "../physics/plates.h"
#include "pages.h"

namespace Capacitores::Pages {

using namespace Colours;
using namespace Physics;

namespace {

constexpr Font setting = bold(13, clYellow);
// Result lines are 14 high and 14 apart inside Panel1, at y = 15, 29, 43 and 57, in two columns
// from x = 8 and x = 316. The right column has 608 - 316 = 292 left to the panel's edge; the long
// line about the work done there uses a smaller font.
constexpr Font result = bold(12, clAqua);

// Held in a named array so that the text checked below is the very text Label8 shows. The two
// literals join into one string. With the starting values A = 2 cm², N = 2 and d = 0,1 cm, it
// gives C = 0,0885 × 2 × K × 1 / 0,1 = 1,77 × K pF. N - 1 counts the gaps between plates, so two
// plates make one capacitor.
constexpr char formula[] = "C = 0,0885 × A × K × (N-1) / d  (pF; A em cm², d em cm)      "
                           "Q = C × V      W = C × V² / 2";
// Stops the build when the text and the constant used for computing disagree, which would
// otherwise show only as results that do not match the formula on screen. If the constant changes,
// the formula text has to change with it.
static_assert(statesPlateConstant(formula), "the formula line states the constant computed with");

// clang-format off
constexpr Control controls[] = {
    {.kind = Kind::Label, .name = "Label1", .x = 16, .y = 8, .h = 24,
     .text = "LABORATÓRIO - CAPACITOR DE PLACAS", .font = bold(19, clWhite)},
    {.kind = Kind::Label, .name = "Label2", .x = 16, .y = 36, .h = 16, .text = "Material:",
     .font = setting},
    {.kind = Kind::Label, .name = "Label3", .x = 16, .y = 78, .h = 16, .text = "K:",
     .font = setting},
    {.kind = Kind::Label, .name = "Label4", .x = 16, .y = 116, .h = 16, .text = "Área das placas:",
     .font = setting},
    {.kind = Kind::Label, .name = "Label5", .x = 16, .y = 154, .h = 16, .text = "Número de placas:",
     .font = setting},
    {.kind = Kind::Label, .name = "Label6", .x = 16, .y = 192, .h = 16,
     .text = "Distância entre as placas:", .font = setting},
    {.kind = Kind::Label, .name = "Label7", .x = 16, .y = 230, .h = 16,
     .text = "Tensão da bateria:", .font = setting},
    // Which quantity the battery holds, or the plates keep once it is off.
    {.kind = Kind::Label, .name = "Label12", .x = 16, .y = 284, .h = 16,
     .text = "V constante: ligado à bateria", .font = bold(12, clWhite)},
    {.kind = Kind::Panel, .name = "Panel2", .x = 312, .y = 276, .w = 312, .h = 28,
     .background = clSkyBlue},
    {.kind = Kind::Label, .name = "Label13", .x = 8, .y = 5, .h = 16, .text = "Bateria:",
     .font = bold(13, clNavy), .parent = "Panel2"},
    {.kind = Kind::Panel, .name = "Panel1", .x = 16, .y = 308, .w = 608, .h = 104,
     .background = clNavy, .bevel = false},
    {.kind = Kind::Label, .name = "Label8", .x = 8, .y = 1, .h = 14, .text = formula,
     .font = bold(11, clWhite), .parent = "Panel1"},
    {.kind = Kind::Label, .name = "Label9", .x = 8, .y = 15, .h = 14, .text = "Capacitância:",
     .font = result, .parent = "Panel1"},
    {.kind = Kind::Label, .name = "Label10", .x = 8, .y = 29, .h = 14, .text = "Carga:",
     .font = result, .parent = "Panel1"},
    {.kind = Kind::Label, .name = "Label11", .x = 8, .y = 43, .h = 14, .text = "Energia:",
     .font = result, .parent = "Panel1"},
    // A result once the battery is off, V = Q / C.
    {.kind = Kind::Label, .name = "Label14", .x = 8, .y = 57, .h = 14, .text = "Tensão:",
     .font = result, .parent = "Panel1", .visible = false},
    {.kind = Kind::Label, .name = "Label15", .x = 316, .y = 15, .h = 14, .text = "Campo elétrico:",
     .font = result, .parent = "Panel1"},
    {.kind = Kind::Label, .name = "Label16", .x = 316, .y = 29, .h = 14,
     .text = "Densidade de energia:", .font = result, .parent = "Panel1"},
    // The energy the student gives the isolated capacitor moving its plates.
    {.kind = Kind::Label, .name = "Label17", .x = 316, .y = 43, .h = 14,
     .text = "Trabalho feito ao afastar as placas:", .font = bold(11, clAqua),
     .parent = "Panel1", .visible = false},
    {.kind = Kind::Label, .name = "Label18", .x = 8, .y = 72, .h = 15,
     .text = "Ruptura do dielétrico: a tensão é alta demais para esta distância",
     .font = bold(12, clRed), .background = clWhite, .parent = "Panel1", .visible = false},
    {.kind = Kind::Label, .name = "Label19", .x = 8, .y = 88, .h = 14,
     .text = "Por isso todo capacitor traz marcada a sua tensão máxima de trabalho.",
     .font = bold(11, clWhite), .parent = "Panel1", .visible = false},
    // Glass, as in the worked example of the theory pages.
    {.kind = Kind::List, .name = "ComboBox1", .x = 16, .y = 52, .w = 180, .h = 22,
     .description = "Material", .tab = 1, .items = dielectricNames, .startItem = "Vidro",
     .reading = "Label2"},
    // Its steps follow the material.
    {.kind = Kind::Slider, .name = "Slider1", .x = 16, .y = 94, .w = 280, .h = 20,
     .description = "K", .tab = 2, .reading = "Label3"},
    {.kind = Kind::Slider, .name = "Slider2", .x = 16, .y = 132, .w = 280, .h = 20,
     .description = "Área das placas", .tab = 3, .steps = plateAreasCm2, .start = 2,
     .reading = "Label4"},
    {.kind = Kind::Slider, .name = "Slider3", .x = 16, .y = 170, .w = 280, .h = 20,
     .description = "Número de placas", .tab = 4, .steps = plateCounts, .start = 2,
     .reading = "Label5"},
    {.kind = Kind::Slider, .name = "Slider4", .x = 16, .y = 208, .w = 280, .h = 20,
     .description = "Distância entre as placas", .tab = 5, .steps = plateDistancesCm,
     .start = 0.1, .reading = "Label6"},
    {.kind = Kind::Slider, .name = "Slider5", .x = 16, .y = 246, .w = 280, .h = 20,
     .description = "Tensão da bateria", .tab = 6, .steps = plateVolts, .start = 600,
     .reading = "Label7"},
    {.kind = Kind::Option, .name = "RadioButton1", .x = 152, .y = 4, .w = 72, .h = 20,
     .text = "ligada", .parent = "Panel2", .tab = 7, .chosen = true, .reading = "Label13"},
    {.kind = Kind::Option, .name = "RadioButton2", .x = 226, .y = 4, .w = 82, .h = 20,
     .text = "desligada", .parent = "Panel2", .tab = 8, .reading = "Label13"},
    {.kind = Kind::Drawing, .name = "Drawing1", .x = 312, .y = 36, .w = 312, .h = 236,
     .description = "Desenho do capacitor", .drawing = Drawing::Plates},
};
// clang-format on

} // namespace

// Blanks either side fill the counter's box as "01/11" does.
constexpr PlateLab lab{.bar = {.counterText = " L1/3 ", .back = {}}};
// The bar is taken from the lab object, not written again, so the buttons and counter in the table
// agree with those the family carries. This is the first of the three laboratories and its back
// entry is emptied; the third empties next instead. Controls with a parent are placed from that
// panel's corner: Label9 at 8, 15 in Panel1 at 16, 308 lands at 24, 323 on the page.
constexpr auto table = withTheoryBar(controls, lab.bar);

// The table has to describe one consistent starting state. The option "ligada" is chosen, so
// Label12 starts with the constant voltage text, and the labels that belong to a disconnected
// battery or to a breakdown start hidden. Slider1 is the one slider given neither steps nor a
// start, since its range depends on the material. Choosing another starting option means changing
// Label12 and the hidden labels as well.
extern const PageDef form41 = {
    .page = {.number = 41,
             .caption = "Capacitor de placas",
             .background = clMaroon,
             .controls = table},
    .family = lab,
};

} // namespace Capacitores::Pages
