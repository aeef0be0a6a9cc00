// Theory 3: why the plates take opposite charges, charging as a
// redistribution of electrons, and the charging current over time.
#include "pages.h"

namespace Capacitores::Pages {

using namespace Colours;

// clang-format off
namespace {

// Used for the two paragraphs above the first figure. The 13 is a character height in pixels and
// the lines step by 16, so a larger size needs wider steps and moves everything below.
constexpr Font prose = bold(13, clLime);
// Sets the column beside Image1 apart from the main text. The figure ends at 8 + 281 = 289 and the
// column starts at 296, so a wider figure would run into it.
constexpr Font aside = bold(13, clSilver);
// Smaller than the other text because the notes stand in a narrow column: the widest, Label16,
// ends at 410 + 210 = 620.
constexpr Font note = bold(11, clWhite);

// Each row is one printed line, as the breaks are made by hand: rewording a sentence can mean
// moving words between neighbouring labels. Reading order comes from the positions, not from the
// numbers in the names, which start here with Label5. Names must stay unique within the page, the
// bar's controls included. Where a text is split over two literals the compiler joins them, so the
// space before the closing quote keeps "placa" and "superior" apart.
constexpr Control controls[] = {
    {.kind = Kind::Label, .name = "Label5", .x = 8, .y = 8, .w = 571, .h = 16,
     .text = "Se, por exemplo, a placa inferior acumular 10 bilhões de elétrons, a placa "
             "superior",
     .font = prose},
    {.kind = Kind::Label, .name = "Label1", .x = 8, .y = 24, .h = 16,
     .text = "perderá 10 bilhões de elétrons e, assim, ficará positiva.", .font = prose},
    {.kind = Kind::Label, .name = "Label2", .x = 8, .y = 48, .w = 600, .h = 16,
     .text = "Isso acontece porque o campo eletrostático formado pelos elétrons de uma das "
             "placas,",
     .font = prose},
    {.kind = Kind::Label, .name = "Label3", .x = 8, .y = 64, .h = 16,
     .text = "neste caso a inferior, repele os elétrons da placa superior.", .font = prose},
    {.kind = Kind::Picture, .name = "Image1", .x = 8, .y = 96, .w = 281, .h = 90,
     .picture = "figures/form5_image1",
     .description = "Capacitor carregado: falta de elétrons na placa superior, excesso de "
                    "elétrons na placa inferior e, entre elas, a ação do campo eletrostático"},
    {.kind = Kind::Label, .name = "Label4", .x = 296, .y = 96, .h = 16,
     .text = "Portanto, o processo de carga pode ser", .font = aside},
    {.kind = Kind::Label, .name = "Label6", .x = 296, .y = 112, .w = 318, .h = 16,
     .text = "entendido como a redistribuição de elétrons", .font = aside},
    {.kind = Kind::Label, .name = "Label7", .x = 296, .y = 128, .h = 16,
     .text = "de um lado para o outro do capacitor, e", .font = aside},
    {.kind = Kind::Label, .name = "Label8", .x = 296, .y = 144, .h = 16,
     .text = "prossegue até que a tensão entre os seus", .font = aside},
    {.kind = Kind::Label, .name = "Label9", .x = 296, .y = 160, .h = 16,
     .text = "extremos se iguale à tensão aplicada.", .font = aside},
    {.kind = Kind::Label, .name = "Label10", .x = 8, .y = 200, .w = 431, .h = 16,
     .text = "As figuras abaixo, mostram o processo de carga do capacitor:",
     .font = bold(13, clAqua)},
    {.kind = Kind::Picture, .name = "Image2", .x = 8, .y = 224, .w = 398, .h = 155,
     .picture = "figures/form5_image2",
     .description = "Dois circuitos com a chave Sw1 fechada. À esquerda, a corrente I: "
                    "somente circulará corrente enquanto o capacitor estiver se carregando. "
                    "À direita, o capacitor carregado: quando o capacitor se carregar, não "
                    "circulará mais corrente pelo circuito"},
    {.kind = Kind::Picture, .name = "Image3", .x = 448, .y = 224, .w = 120, .h = 109,
     .picture = "figures/form5_image3",
     .description = "Gráfico da corrente I em função do tempo t(s): a corrente parte do "
                    "máximo no instante 0 e cai cada vez mais devagar até zero"},
    // The block runs down beside the bottom bar, clear of "SEGUE".
    {.kind = Kind::Label, .name = "Label11", .x = 408, .y = 336, .w = 204, .h = 13,
     .text = "No instante 0, ao ligar a chave Sw1,", .font = note},
    {.kind = Kind::Label, .name = "Label12", .x = 410, .y = 352, .h = 13,
     .text = "a corrente no circuito é máxima,", .font = note},
    {.kind = Kind::Label, .name = "Label13", .x = 410, .y = 368, .h = 13,
     .text = "limitada apenas pela resistência", .font = note},
    {.kind = Kind::Label, .name = "Label14", .x = 410, .y = 384, .h = 13,
     .text = "externa do circuito ou pela", .font = note},
    {.kind = Kind::Label, .name = "Label15", .x = 410, .y = 400, .h = 13,
     .text = "resistência interna do capacitor.", .font = note},
    {.kind = Kind::Label, .name = "Label16", .x = 410, .y = 416, .w = 210, .h = 13,
     .text = "Após alguns instantes, o capacitor", .font = note},
    {.kind = Kind::Label, .name = "Label17", .x = 410, .y = 432, .h = 13,
     .text = "está carregado e a corrente é nula.", .font = note},
};

} // namespace

// This page places its counter and two buttons itself, because the notes at x = 410 reach down to
// y = 445, past the bar's top at 416. "RETORNA" spans 136 to 226, the counter 240 to 286 and
// "SEGUE" 296 to 386, which leaves 24 pixels before the notes. Moving "SEGUE" further right than
// that covers them.
constexpr TheoryBar bar{.counterText = "03/11",
                        .counterX = 240,
                        .next = {"BitBtn1", 296},
                        .back = {"BitBtn2", 136}};
// The array's length is deduced, so a new row needs no count changed: 20 rows here plus room for
// the counter and three buttons make 24.
constexpr auto table = withTheoryBar(controls, bar);

// A const at namespace scope is private to its source file unless declared extern, so without that
// word other modules could not link to the page.
extern const PageDef form5 = {
    .page = {.number = 5,
             .caption = "Teoria 3",
             .background = clMaroon,
             .controls = table},
    .family = bar,
};
// clang-format on

} // namespace Capacitores::Pages
