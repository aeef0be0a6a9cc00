// Variable capacitors (rotor and stator) and adjustable trimmer and padder capacitors.
#include "pages.h"

namespace Capacitores::Pages {

using namespace Colours;

// clang-format off
constexpr Font text = bold(11, clLime);

constexpr Control controls[] = {
    {.kind = Kind::Label, .name = "Label1", .x = 104, .y = 8, .w = 408, .h = 24,
     .text = "CAPACITORES VARIÁVEIS E AJUSTÁVEIS", .font = bold(19, clAqua)},
    {.kind = Kind::Picture, .name = "Image1", .x = 8, .y = 40, .w = 453, .h = 323,
     .picture = "figures/form16_image1",
     .description = "Capacitores variáveis de duas seções com dielétrico de ar e de plástico, "
                    "capacitor variável de ar e capacitores ajustáveis padder e trimmer"},
    // Variable capacitors, in the column right of the picture.
    {.kind = Kind::Label, .name = "Label2", .x = 464, .y = 48, .h = 13,
     .text = "Os capacitores variáveis são", .font = text},
    {.kind = Kind::Label, .name = "Label3", .x = 464, .y = 64, .h = 13,
     .text = "muito utilizados em rádio-re-", .font = text},
    {.kind = Kind::Label, .name = "Label4", .x = 464, .y = 80, .h = 13,
     .text = "ceptores para sintonizar as", .font = text},
    {.kind = Kind::Label, .name = "Label5", .x = 464, .y = 96, .h = 13,
     .text = "estações e geralmente pos-", .font = text},
    {.kind = Kind::Label, .name = "Label6", .x = 464, .y = 112, .h = 13,
     .text = "suem duas ou três seções.", .font = text},
    {.kind = Kind::Label, .name = "Label7", .x = 464, .y = 128, .h = 13,
     .text = "São formados por dois con-", .font = text},
    {.kind = Kind::Label, .name = "Label8", .x = 464, .y = 144, .h = 13,
     .text = "juntos de placas: um móvel,", .font = text},
    {.kind = Kind::Label, .name = "Label9", .x = 464, .y = 160, .h = 13,
     .text = "chamado rotor, e outro fixo,", .font = text},
    {.kind = Kind::Label, .name = "Label10", .x = 464, .y = 176, .h = 13,
     .text = "chamado estator. As placas", .font = text},
    {.kind = Kind::Label, .name = "Label11", .x = 464, .y = 192, .h = 13,
     .text = "do rotor são montadas so-", .font = text},
    {.kind = Kind::Label, .name = "Label12", .x = 464, .y = 208, .h = 13,
     .text = "bre um eixo que gira para a", .font = text},
    {.kind = Kind::Label, .name = "Label13", .x = 464, .y = 224, .h = 13,
     .text = "esquerda ou para a direita,", .font = text},
    {.kind = Kind::Label, .name = "Label14", .x = 464, .y = 240, .h = 13,
     .text = "de modo que elas penetram", .font = text},
    {.kind = Kind::Label, .name = "Label15", .x = 464, .y = 256, .w = 167, .h = 13,
     .text = "entre as placas do estator ou", .font = text},
    {.kind = Kind::Label, .name = "Label16", .x = 464, .y = 272, .h = 13,
     .text = "saem delas, sem que se to-", .font = text},
    {.kind = Kind::Label, .name = "Label17", .x = 464, .y = 288, .h = 13,
     .text = "quem. Totalmente fechado, o", .font = text},
    {.kind = Kind::Label, .name = "Label18", .x = 464, .y = 304, .h = 13,
     .text = "capacitor apresenta a capa-", .font = text},
    {.kind = Kind::Label, .name = "Label19", .x = 464, .y = 320, .h = 13,
     .text = "citância máxima; totalmente", .font = text},
    {.kind = Kind::Label, .name = "Label20", .x = 464, .y = 336, .h = 13,
     .text = "aberto, a capacitância míni-", .font = text},
    {.kind = Kind::Label, .name = "Label21", .x = 464, .y = 352, .w = 22, .h = 13,
     .text = "ma.", .font = text},
    // Adjustable capacitors, below the picture.
    {.kind = Kind::Label, .name = "Label22", .x = 4, .y = 368, .w = 621, .h = 13,
     .text = "Os capacitores ajustáveis, como o próprio nome diz, são construídos de modo que sua "
             "capacitância possa",
     .font = text},
    {.kind = Kind::Label, .name = "Label23", .x = 3, .y = 384, .w = 618, .h = 13,
     .text = "ser ajustada de acordo com as necessidades do circuito. Os capacitores \"trimmer\" são "
             "conhecidos como",
     .font = text},
    {.kind = Kind::Label, .name = "Label24", .x = 3, .y = 400, .w = 494, .h = 13,
     .text = "capacitores de compensação paralela, e os \"padder\", como de compensação série.",
     .font = text},
};

// The column is hyphenated by hand, as in "pos-" followed by "suem", so changing a word in
// controls can mean moving syllables through the labels that follow. This object holds none of
// that layout: it is left at its defaults, and serves both as input to the table and as the page's
// family.
constexpr TopicBack back{};
// Worked out at compile time, so a control that cannot be a constant expression stops the build.
// The result has static storage and lasts as long as the program, which keeps it valid for
// whatever in form16 refers to it.
constexpr auto table = withTopicBack(controls, back);

// The page takes table, not the bare controls array, so what withTopicBack makes of the rows
// reaches it. The names controls, back and table recur in the other page files without clashing
// because constexpr gives them internal linkage; form16 is extern and needs a name of its own.
extern const PageDef form16 = {
    .page = {.number = 16, .caption = "Teoria 14", .background = clMaroon, .controls = table},
    .family = back,
};
// clang-format on

} // namespace Capacitores::Pages
