// The main menu: the course title, its photograph and its choices.
#include "pages.h"

namespace Capacitores::Pages {

using namespace Colours;

// clang-format off
constexpr Control controls[] = {
    {.kind = Kind::Label, .name = "Label1", .x = 184, .y = 24, .w = 240, .h = 37,
     .text = "CAPACITORES", .font = bold(32, clAqua)},
    {.kind = Kind::Picture, .name = "Image1", .x = 112, .y = 80, .w = 372, .h = 292,
     .picture = "figures/form1_image1",
     .description = "Fotografia de um capacitor variável de várias seções"},
    {.kind = Kind::Button, .name = "BitBtn1", .x = 16, .y = 40, .w = 80, .h = 25,
     .text = "Créditos", .font = bold(13, clGreen), .tab = 1},
    {.kind = Kind::Button, .name = "BitBtn2", .x = 16, .y = 96, .w = 80, .h = 25,
     .text = "Teoria", .font = bold(13, clNavy), .tab = 2},
    {.kind = Kind::Button, .name = "BitBtn3", .x = 16, .y = 152, .w = 80, .h = 25,
     .text = "Exercícios", .font = bold(13, clRed), .tab = 3},
    {.kind = Kind::Button, .name = "BitBtn4", .x = 16, .y = 368, .w = 80, .h = 25,
     .text = "Sair", .font = bold(16, clMaroon), .glyph = Glyph::Exit, .tab = 6},
    {.kind = Kind::Button, .name = "BitBtn5", .x = 16, .y = 208, .w = 80, .h = 25,
     .text = "Laboratório", .font = bold(11, clBlue), .tab = 4},
    {.kind = Kind::Button, .name = "BitBtn6", .x = 16, .y = 264, .w = 80, .h = 25,
     .text = "Prática", .font = bold(13, clNavy), .tab = 5},
};

// The page table stands outside the constexpr array because it needs external linkage: extern lets
// other translation units refer to it, while controls stays private to this one and can reuse a
// name that other pages also use. No bar is merged in and family is left at its default, so the
// controls listed above are exactly what the page receives. Focus order comes from tab, not array
// position: BitBtn4 precedes BitBtn5 in the array but has tab 6 against 4.
extern const PageDef form1 = {
    .page = {.number = 1, .caption = "CAPACITORES", .background = clBlack, .controls = controls},
};
// clang-format on

} // namespace Capacitores::Pages
