// Theory page 10: series association of capacitors, its properties, the
// circuit with the reciprocal formula and the first step of a worked example.
#include "pages.h"

namespace Capacitores::Pages {

using namespace Colours;

// clang-format off
constexpr Font text = bold(11, clWhite);
// Used for the solution's headings and for the "-continua-" mark. The next page opens in the same
// lime, so the two halves of the example look like one.
constexpr Font step = bold(11, clLime);
// For the aside explaining why the total capacitance comes before the charge. Yellow keeps it from
// being read as one of the lime solution steps beside the figure.
constexpr Font note = bold(11, clYellow);

// Labels with a parent are placed relative to that panel: Label10 at y 4 inside Panel1 at y 264
// appears at page y 268. The sum uses the common denominator 30: 15 + 3 + 5 + 6 = 29, so CT =
// 30/29 = 1,034uF, which is below the smallest capacitor, 2uF, as property a) demands. The next
// page starts from this 1,034uF, so new values here must be carried over there. The three yellow
// lines end at x 160 at most, just short of Image2 at 176, and longer wording would run into the
// figure.
constexpr Control controls[] = {
    {.kind = Kind::Label, .name = "Label2", .x = 8, .y = 8, .w = 182, .h = 20,
     .text = "ASSOCIAÇÃO SÉRIE:", .font = bold(16, clLime)},
    {.kind = Kind::Label, .name = "Label1", .x = 8, .y = 40, .w = 611, .h = 13,
     .text = "A associação série de capacitores difere da associação paralela em suas características; entre as diferen-",
     .font = text},
    {.kind = Kind::Label, .name = "Label3", .x = 8, .y = 56, .w = 71, .h = 13,
     .text = "ças, temos:", .font = text},
    {.kind = Kind::Label, .name = "Label4", .x = 8, .y = 72, .w = 504, .h = 13,
     .text = "a) a capacitância total (CT) é menor do que a menor capacitância associada ao circuito.",
     .font = text},
    {.kind = Kind::Label, .name = "Label5", .x = 8, .y = 88, .w = 528, .h = 13,
     .text = "b) a carga será sempre a mesma em qualquer capacitor, qualquer que seja sua capacitância.",
     .font = text},
    {.kind = Kind::Label, .name = "Label6", .x = 8, .y = 104, .w = 371, .h = 13,
     .text = "c) maior tensão recairá sobre o capacitor de menor capacitância.", .font = text},
    {.kind = Kind::Picture, .name = "Image1", .x = 104, .y = 120, .w = 433, .h = 118,
     .picture = "figures/form12_image1",
     .description = "Circuito com a bateria E e os capacitores C1, C2, C3 e C4 ligados em série; "
                    "1/CT = 1/C1 + 1/C2 + 1/C3 + 1/C4"},
    {.kind = Kind::Label, .name = "Label7", .x = 8, .y = 248, .w = 66, .h = 13,
     .text = "SUPONDO:", .font = text},
    {.kind = Kind::Panel, .name = "Panel1", .x = 8, .y = 264, .w = 609, .h = 41,
     .background = clBackground, .bevel = false},
    {.kind = Kind::Label, .name = "Label10", .x = 8, .y = 4, .w = 597, .h = 13,
     .text = "C1 = 2uF, C2 = 10uF, C3 = 6uF, C4 = 5uF e E = 40V. Calcular a carga total, a carga em cada capacitor e",
     .font = text, .parent = "Panel1"},
    {.kind = Kind::Label, .name = "Label11", .x = 8, .y = 20, .w = 239, .h = 13,
     .text = "a tensão nos extremos de cada capacitor.", .font = text, .parent = "Panel1"},
    {.kind = Kind::Label, .name = "Label8", .x = 8, .y = 312, .w = 63, .h = 13,
     .text = "SOLUÇÃO:", .font = step},
    {.kind = Kind::Label, .name = "Label9", .x = 8, .y = 328, .w = 157, .h = 13,
     .text = "a) CAPACITÂNCIA TOTAL: ", .font = step},
    // The figure carries the whole first step, so a screen reader gets it in words.
    {.kind = Kind::Picture, .name = "Image2", .x = 176, .y = 328, .w = 425, .h = 69,
     .picture = "figures/form12_image2",
     .description = "Cálculo da capacitância total: 1/CT = 1/2 + 1/10 + 1/6 + 1/5 = (15+3+5+6)/30 = 29/30, "
                    "com mmc = 30; CT = 30/29 = 1,034uF"},
    {.kind = Kind::Label, .name = "Label13", .x = 8, .y = 344, .w = 152, .h = 13,
     .text = "Para calcular a carga total,", .font = note},
    {.kind = Kind::Label, .name = "Label14", .x = 8, .y = 360, .w = 150, .h = 13,
     .text = "é preciso calcular antes a", .font = note},
    {.kind = Kind::Label, .name = "Label15", .x = 8, .y = 376, .w = 131, .h = 13,
     .text = "capacitância total (CT).", .font = note},
    {.kind = Kind::Label, .name = "Label12", .x = 288, .y = 400, .w = 58, .h = 13,
     .text = "-continua-", .font = step},
};

// Must be defined before table, which reads it during compilation. Its text counts theory pages
// only, so it says 10 although the page itself is number 12.
constexpr TheoryBar bar{.counterText = "10/11"};
// The array built here is a separate object from controls and has static storage, so it exists for
// as long as the page definition that uses it.
constexpr auto table = withTheoryBar(controls, bar);

// A const object at namespace scope is local to its translation unit unless declared extern, so
// dropping the keyword could hide the page from the rest of the program.
extern const PageDef form12 = {
    .page = {.number = 12,
             .caption = "Teoria 10",
             .background = clMaroon,
             .controls = table},
    .family = bar,
};
// clang-format on

} // namespace Capacitores::Pages
