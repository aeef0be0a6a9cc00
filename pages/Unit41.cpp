// Laboratory 1: a plate capacitor the student builds from the dielectric
// table and the plate formula of the theory pages, and sees charged.
#include "../physics/plates.h"
#include "pages.h"

namespace Capacitores::Pages {

using namespace Colours;
using namespace Physics;

namespace {

constexpr Font setting = bold(13, clYellow);
constexpr Font result = bold(16, clAqua);

// clang-format off
constexpr Control controls[] = {
    {.kind = Kind::Label, .name = "Label1", .x = 16, .y = 8, .h = 24,
     .text = "LABORATÓRIO - CAPACITOR DE PLACAS", .font = bold(19, clWhite)},
    {.kind = Kind::Label, .name = "Label2", .x = 16, .y = 40, .h = 16, .text = "Material:",
     .font = setting},
    {.kind = Kind::Label, .name = "Label3", .x = 16, .y = 88, .h = 16, .text = "K:",
     .font = setting},
    {.kind = Kind::Label, .name = "Label4", .x = 16, .y = 130, .h = 16, .text = "Área das placas:",
     .font = setting},
    {.kind = Kind::Label, .name = "Label5", .x = 16, .y = 172, .h = 16, .text = "Número de placas:",
     .font = setting},
    {.kind = Kind::Label, .name = "Label6", .x = 16, .y = 214, .h = 16,
     .text = "Distância entre as placas:", .font = setting},
    {.kind = Kind::Label, .name = "Label7", .x = 16, .y = 256, .h = 16, .text = "Tensão:",
     .font = setting},
    {.kind = Kind::Panel, .name = "Panel1", .x = 16, .y = 304, .w = 608, .h = 104,
     .background = clNavy, .bevel = false},
    {.kind = Kind::Label, .name = "Label8", .x = 8, .y = 6, .h = 16,
     .text = "C = 0,0885 × A × K × (N-1) / d  (pF)        Q = C × V        W = C × V² / 2",
     .font = bold(13, clWhite), .parent = "Panel1"},
    {.kind = Kind::Label, .name = "Label9", .x = 8, .y = 28, .h = 20, .text = "Capacitância:",
     .font = result, .parent = "Panel1"},
    {.kind = Kind::Label, .name = "Label10", .x = 8, .y = 52, .h = 20, .text = "Carga:",
     .font = result, .parent = "Panel1"},
    {.kind = Kind::Label, .name = "Label11", .x = 8, .y = 76, .h = 20, .text = "Energia:",
     .font = result, .parent = "Panel1"},
    // Glass, as in the worked example of the theory pages.
    {.kind = Kind::List, .name = "ComboBox1", .x = 16, .y = 58, .w = 180, .h = 22,
     .description = "Material", .tab = 1, .items = dielectricNames, .startItem = "Vidro",
     .reading = "Label2"},
    // Its steps follow the material.
    {.kind = Kind::Slider, .name = "Slider1", .x = 16, .y = 106, .w = 280, .h = 20,
     .description = "K", .tab = 2, .reading = "Label3"},
    {.kind = Kind::Slider, .name = "Slider2", .x = 16, .y = 148, .w = 280, .h = 20,
     .description = "Área das placas", .tab = 3, .steps = plateAreasCm2, .start = 2,
     .reading = "Label4"},
    {.kind = Kind::Slider, .name = "Slider3", .x = 16, .y = 190, .w = 280, .h = 20,
     .description = "Número de placas", .tab = 4, .steps = plateCounts, .start = 2,
     .reading = "Label5"},
    {.kind = Kind::Slider, .name = "Slider4", .x = 16, .y = 232, .w = 280, .h = 20,
     .description = "Distância entre as placas", .tab = 5, .steps = plateDistancesCm,
     .start = 0.1, .reading = "Label6"},
    {.kind = Kind::Slider, .name = "Slider5", .x = 16, .y = 274, .w = 280, .h = 20,
     .description = "Tensão", .tab = 6, .steps = plateVolts, .start = 600, .reading = "Label7"},
    {.kind = Kind::Drawing, .name = "Drawing1", .x = 312, .y = 40, .w = 312, .h = 256,
     .description = "Desenho do capacitor", .drawing = Drawing::Plates},
};
// clang-format on

} // namespace

extern const PageDef form41 = {
    .page = {.number = 41,
             .caption = "Capacitor de placas",
             .background = clMaroon,
             .controls = controls},
    // Blanks either side fill the counter's box as "01/11" does.
    .family = PlateLab{.bar = {.counterText = " L1/3 ", .back = {}}},
};

} // namespace Capacitores::Pages
