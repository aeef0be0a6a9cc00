#include "pages.h"

namespace Capacitores::Pages {

using namespace Colours;

constexpr Control controls[] = {
    {.kind = Kind::Panel, .name = "Panel2", .x = 8, .y = 256, .w = 617, .h = 17, .background = clInfoBk},
    {.kind = Kind::Label, .name = "Label14", .x = 8, .y = 1, .w = 600, .h = 16,
     .text = "ASPECTOS FÍSICOS - IDENTIFICAÇÃO POR CÓDIGO DE CORES E ALFA-NUMÉRICOS",
     .font = bold(13, clRed), .parent = "Panel2"},
    {.kind = Kind::Button, .name = "BitBtn1", .x = 48, .y = 288, .w = 200, .h = 25,
     .text = "CAPACITORES ELETROLÍTICOS", .font = bold(11, clRed), .tab = 1},
    {.kind = Kind::Button, .name = "BitBtn2", .x = 48, .y = 328, .w = 200, .h = 25,
     .text = "CAPACITORES DE POLIÉSTER", .font = bold(11, clRed), .tab = 2},
    {.kind = Kind::Button, .name = "BitBtn3", .x = 360, .y = 288, .w = 200, .h = 25,
     .text = "CAPACITORES FIXOS", .font = bold(11, clRed), .tab = 3},
    {.kind = Kind::Button, .name = "BitBtn4", .x = 360, .y = 328, .w = 200, .h = 25,
     .text = "CAPACITORES VARIÁVEIS", .font = bold(11, clRed), .tab = 4},
    {.kind = Kind::Button, .name = "BitBtn5", .x = 208, .y = 368, .w = 200, .h = 25,
     .text = "IDENTIFICAÇÃO", .font = bold(11, clRed), .tab = 5},
};

extern const PageDef form13 = {
    .page = {.number = 13,
             .caption = "Teoria 11",
             .background = clMaroon,
                 .controls = controls,},
    .family = TheoryBar{.counterText = "11/11",
                        .next = {},
                        .back = {"BitBtn7", 536},
                        .home = {"BitBtn8", 8}},
};

} // namespace Capacitores::Pages
