// Laboratory 2: a capacitor charged and discharged through a resistor, the
// voltage and the current drawn live as the switch is turned. Time runs
// slowed down or sped up so that one time constant lasts two seconds on
// screen, whatever τ = R · C is.
#include "../physics/rc.h"
#include "pages.h"

namespace Capacitores::Pages {

using namespace Colours;
using namespace Physics;

namespace {

constexpr Font setting = bold(13, clYellow);
constexpr Font reading = bold(13, clAqua);
constexpr Font energy = bold(11, clAqua);

// Label10 tells how long one time constant lasts on screen.
static_assert(screenSecondsPerTau == 2, "Label10 says \"1 τ dura 2 s\": change it with the clock");

// clang-format off
constexpr Control controls[] = {
    {.kind = Kind::Label, .name = "Label1", .x = 16, .y = 8, .h = 24,
     .text = "LABORATÓRIO - CARGA E DESCARGA", .font = bold(19, clWhite)},
    {.kind = Kind::Label, .name = "Label2", .x = 16, .y = 40, .h = 16, .text = "E:",
     .font = setting},
    {.kind = Kind::Label, .name = "Label3", .x = 16, .y = 80, .h = 16, .text = "R:",
     .font = setting},
    {.kind = Kind::Label, .name = "Label4", .x = 16, .y = 120, .h = 16, .text = "C:",
     .font = setting},
    {.kind = Kind::Panel, .name = "Panel1", .x = 16, .y = 164, .w = 280, .h = 48,
     .background = clSkyBlue},
    {.kind = Kind::Label, .name = "Label5", .x = 8, .y = 4, .h = 16, .text = "Chave:",
     .font = bold(13, clNavy), .parent = "Panel1"},
    {.kind = Kind::Button, .name = "BitBtn4", .x = 16, .y = 218, .w = 88, .h = 25, .text = "PAUSA",
     .font = bold(11, clNavy), .tab = 6},
    {.kind = Kind::Button, .name = "BitBtn5", .x = 112, .y = 218, .w = 88, .h = 25,
     .text = "RECOMEÇA", .font = bold(11, clNavy), .tab = 7},
    // Wipes the trace; the capacitor keeps its voltage.
    {.kind = Kind::Button, .name = "BitBtn6", .x = 208, .y = 218, .w = 88, .h = 25,
     .text = "LIMPAR", .font = bold(11, clNavy), .tab = 8},
    {.kind = Kind::Panel, .name = "Panel2", .x = 16, .y = 250, .w = 280, .h = 158,
     .background = clNavy, .bevel = false},
    {.kind = Kind::Label, .name = "Label6", .x = 8, .y = 4, .h = 16, .text = "Constante de tempo:",
     .font = bold(13, clLime), .parent = "Panel2"},
    {.kind = Kind::Label, .name = "Label7", .x = 8, .y = 21, .h = 16, .text = "Tempo:",
     .font = reading, .parent = "Panel2"},
    {.kind = Kind::Label, .name = "Label8", .x = 8, .y = 38, .h = 16,
     .text = "Tensão no capacitor:", .font = reading, .parent = "Panel2"},
    {.kind = Kind::Label, .name = "Label9", .x = 8, .y = 55, .h = 16, .text = "Corrente:",
     .font = reading, .parent = "Panel2"},
    // Shown while the current is negative, under it: during a discharge the
    // battery is out of the circuit, and the charge flows from one plate
    // through R to the other.
    {.kind = Kind::Label, .name = "Label12", .x = 8, .y = 72, .h = 13,
     .text = "negativa: sentido oposto ao da corrente de carga", .font = bold(10, clYellow),
     .parent = "Panel2", .visible = false},
    // Where the energy goes: at the end of a charge from nothing, half of
    // what the battery gave is in the capacitor and half is heat.
    {.kind = Kind::Label, .name = "Label13", .x = 8, .y = 88, .h = 13,
     .text = "Energia dada pela bateria:", .font = energy, .parent = "Panel2"},
    {.kind = Kind::Label, .name = "Label14", .x = 8, .y = 102, .h = 13,
     .text = "Energia no capacitor:", .font = energy, .parent = "Panel2"},
    {.kind = Kind::Label, .name = "Label15", .x = 8, .y = 116, .h = 13,
     .text = "Calor no resistor:", .font = energy, .parent = "Panel2"},
    {.kind = Kind::Label, .name = "Label10", .x = 8, .y = 130, .h = 13,
     .text = "τ = R × C  (na tela, 1 τ dura 2 s)", .font = bold(11, clWhite), .parent = "Panel2"},
    {.kind = Kind::Label, .name = "Label11", .x = 8, .y = 144, .h = 13,
     .text = "Em 1 τ: 63 % da variação; em 5 τ: 99 %.", .font = bold(11, clWhite),
     .parent = "Panel2"},
    // 10 V, 10 kΩ and 100 µF: one time constant of a second.
    {.kind = Kind::Slider, .name = "Slider1", .x = 16, .y = 58, .w = 280, .h = 20,
     .description = "E", .tab = 1, .steps = batteryVolts, .start = 10, .reading = "Label2"},
    {.kind = Kind::Slider, .name = "Slider2", .x = 16, .y = 98, .w = 280, .h = 20,
     .description = "R", .tab = 2, .steps = resistorOhms, .start = 10e3, .reading = "Label3"},
    {.kind = Kind::Slider, .name = "Slider3", .x = 16, .y = 138, .w = 280, .h = 20,
     .description = "C", .tab = 3, .steps = capacitorFarads, .start = 100e-6,
     .reading = "Label4"},
    {.kind = Kind::Option, .name = "RadioButton1", .x = 8, .y = 24, .w = 120, .h = 20,
     .text = "CARREGAR", .parent = "Panel1", .tab = 4, .reading = "Label5"},
    {.kind = Kind::Option, .name = "RadioButton2", .x = 136, .y = 24, .w = 136, .h = 20,
     .text = "DESCARREGAR", .parent = "Panel1", .tab = 5, .chosen = true, .reading = "Label5"},
    {.kind = Kind::Drawing, .name = "Drawing1", .x = 312, .y = 40, .w = 312, .h = 136,
     .description = "Circuito", .drawing = Drawing::Circuit},
    {.kind = Kind::Drawing, .name = "Drawing2", .x = 312, .y = 184, .w = 312, .h = 224,
     .description = "Gráfico da tensão e da corrente", .drawing = Drawing::Plot},
};
// clang-format on

} // namespace

// Blanks either side fill the counter's box as "01/11" does.
constexpr ChargingLab lab{.bar = {.counterText = " L2/3 "}};
constexpr auto table = withTheoryBar(controls, lab.bar);

extern const PageDef form42 = {
    .page = {.number = 42,
             .caption = "Carga e descarga",
             .background = clMaroon,
             .controls = table},
    .family = lab,
};

} // namespace Capacitores::Pages
