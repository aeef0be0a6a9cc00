// Electrolytic and tantalum capacitors: how they are built, why their polarity
// matters, and where they are used.
#include "pages.h"

namespace Capacitores::Pages {

using namespace Colours;

// clang-format off
constexpr Font text = bold(11, clYellow);
// Used twice over: as the font of Panel2 itself and by each label inside it. White is needed
// against the panel's black fill, so a change of that background has to be matched here.
constexpr Font onBlack = bold(11, clWhite);
// For the tantalum note only. The yellow of the main text would be hard to read on Panel1's lime
// fill, while blue keeps enough contrast.
constexpr Font onLime = bold(11, clBlue);

// Panel2 spans x 232 to 449 and y 40 to 113, Panel1 the same width and y 240 to 321; both lie
// inside the picture, which reaches x 458 and y 330, so moving the picture means moving both.
// Their labels follow, since they are placed from the panel's corner: Label29 at (6, 32) appears
// at (238, 272). Text lines are 16 apart, and Panel1's last one ends at 77 of its 81, leaving no
// room for another. Many labels give no width and leave it at the default. Where a text is two
// adjacent literals, the compiler joins them, so the space ending the first is essential.
constexpr Control controls[] = {
    {.kind = Kind::Label, .name = "Label1", .x = 192, .y = 8, .w = 270, .h = 20,
     .text = "CAPACITORES ELETROLÍTICOS", .font = bold(16, clAqua)},
    {.kind = Kind::Picture, .name = "Image1", .x = 8, .y = 32, .w = 450, .h = 298,
     .picture = "figures/form14_image1",
     .description = "Fotografias de capacitores eletrolíticos com terminais radiais "
                    "e de capacitores de tântalo"},
    // The two boxes cover the empty white areas of the picture, so they come after it.
    {.kind = Kind::Panel, .name = "Panel2", .x = 232, .y = 40, .w = 217, .h = 73,
     .font = onBlack, .background = clBlack, .bevel = false},
    {.kind = Kind::Panel, .name = "Panel1", .x = 232, .y = 240, .w = 217, .h = 81,
     .background = clLime, .bevel = false},
    // How they are built, in the column right of the picture.
    {.kind = Kind::Label, .name = "Label2", .x = 464, .y = 32, .h = 13,
     .text = "Os capacitores eletrolíticos", .font = text},
    {.kind = Kind::Label, .name = "Label3", .x = 464, .y = 48, .h = 13,
     .text = "pertencem à classe dos ca-", .font = text},
    {.kind = Kind::Label, .name = "Label4", .x = 464, .y = 64, .h = 13,
     .text = "pacitores polarizados, ou", .font = text},
    {.kind = Kind::Label, .name = "Label5", .x = 464, .y = 80, .h = 13,
     .text = "seja, a polaridade de seus", .font = text},
    {.kind = Kind::Label, .name = "Label6", .x = 464, .y = 96, .h = 13,
     .text = "terminais deve ser rigorosa-", .font = text},
    {.kind = Kind::Label, .name = "Label7", .x = 464, .y = 112, .h = 13,
     .text = "mente observada; caso con-", .font = text},
    {.kind = Kind::Label, .name = "Label8", .x = 464, .y = 128, .h = 13,
     .text = "trário, o capacitor ficará inu-", .font = text},
    {.kind = Kind::Label, .name = "Label9", .x = 464, .y = 144, .h = 13,
     .text = "tilizado. Ele é construído ba-", .font = text},
    {.kind = Kind::Label, .name = "Label10", .x = 464, .y = 160, .h = 13,
     .text = "sicamente com dois eletro-", .font = text},
    {.kind = Kind::Label, .name = "Label11", .x = 464, .y = 176, .h = 13,
     .text = "dos metálicos, normalmente", .font = text},
    {.kind = Kind::Label, .name = "Label12", .x = 464, .y = 192, .h = 13,
     .text = "tiras delgadas de alumínio,", .font = text},
    {.kind = Kind::Label, .name = "Label13", .x = 464, .y = 208, .h = 13,
     .text = "entre as quais se coloca", .font = text},
    {.kind = Kind::Label, .name = "Label14", .x = 464, .y = 224, .h = 13,
     .text = "uma gaze embebida em um", .font = text},
    {.kind = Kind::Label, .name = "Label15", .x = 464, .y = 240, .w = 162, .h = 13,
     .text = "eletrólito, como bórax, fosfa-", .font = text},
    {.kind = Kind::Label, .name = "Label16", .x = 464, .y = 256, .h = 13,
     .text = "to ou carbonato. As tiras de", .font = text},
    {.kind = Kind::Label, .name = "Label17", .x = 464, .y = 272, .h = 13,
     .text = "alumínio e a gaze são enro-", .font = text},
    {.kind = Kind::Label, .name = "Label18", .x = 464, .y = 288, .h = 13,
     .text = "ladas, formando um cilindro,", .font = text},
    {.kind = Kind::Label, .name = "Label19", .x = 464, .y = 304, .h = 13,
     .text = "de modo que o capacitor", .font = text},
    {.kind = Kind::Label, .name = "Label20", .x = 464, .y = 320, .h = 13,
     .text = "ocupe pouco espaço.", .font = text},
    // Forming the dielectric, below the picture.
    {.kind = Kind::Label, .name = "Label21", .x = 8, .y = 344, .h = 13,
     .text = "Durante a fabricação, é necessário aplicar aos seus terminais uma tensão contínua "
             "para que se forme o",
     .font = text},
    {.kind = Kind::Label, .name = "Label22", .x = 8, .y = 360, .h = 13,
     .text = "dielétrico: uma tensão positiva no eletrodo positivo (+) e uma tensão negativa no "
             "eletrodo negativo (-). Se",
     .font = text},
    {.kind = Kind::Label, .name = "Label23", .x = 8, .y = 376, .w = 610, .h = 13,
     .text = "essas polaridades forem invertidas, o dielétrico não chega a se formar. Desse modo, "
             "forma-se uma camada",
     .font = text},
    {.kind = Kind::Label, .name = "Label24", .x = 8, .y = 392, .h = 13,
     .text = "muito fina de óxido de alumínio, e é justamente essa camada que constitui o "
             "dielétrico. IMPORTANTE:",
     .font = text},
    {.kind = Kind::Label, .name = "Label25", .x = 8, .y = 408, .h = 13,
     .text = "Como os capacitores eletrolíticos são polarizados, o capacitor deve ser operado de "
             "modo que a tensão no",
     .font = text},
    {.kind = Kind::Label, .name = "Label26", .x = 8, .y = 424, .h = 13,
     .text = "terminal positivo seja sempre mais positiva que a tensão no terminal negativo.",
     .font = text},
    // Tantalum note in the lime box.
    {.kind = Kind::Label, .name = "Label27", .x = 4, .y = 0, .w = 211, .h = 13,
     .text = "Capacitores de tântalo são polariza-", .font = onLime, .parent = "Panel1"},
    {.kind = Kind::Label, .name = "Label28", .x = 6, .y = 16, .w = 211, .h = 13,
     .text = "dos; o ânodo é de tântalo e o dielé-", .font = onLime, .parent = "Panel1"},
    {.kind = Kind::Label, .name = "Label29", .x = 6, .y = 32, .h = 13,
     .text = "trico é um filme finíssimo do seu", .font = onLime, .parent = "Panel1"},
    {.kind = Kind::Label, .name = "Label30", .x = 6, .y = 48, .h = 13,
     .text = "óxido, de alto coeficiente dielétrico;", .font = onLime, .parent = "Panel1"},
    {.kind = Kind::Label, .name = "Label31", .x = 6, .y = 64, .h = 13,
     .text = "por isso, seu tamanho é reduzido.", .font = onLime, .parent = "Panel1"},
    {.kind = Kind::Label, .name = "Label32", .x = 8, .y = 8, .w = 81, .h = 17,
     .text = "APLICAÇÕES:", .font = onBlack, .parent = "Panel2"},
    {.kind = Kind::Label, .name = "Label33", .x = 8, .y = 24, .h = 13,
     .text = "De uso geral em circuitos de aco-", .font = onBlack, .parent = "Panel2"},
    {.kind = Kind::Label, .name = "Label34", .x = 8, .y = 40, .h = 13,
     .text = "plamento e desacoplamento e em", .font = onBlack, .parent = "Panel2"},
    {.kind = Kind::Label, .name = "Label35", .x = 8, .y = 56, .w = 209, .h = 13,
     .text = "circuitos de filtro de retificadores.", .font = onBlack, .parent = "Panel2"},
};

// This page is reached as a topic and is not part of the counted theory sequence, so it uses
// TopicBack in place of TheoryBar and has no "n/11" text. The empty braces accept each default.
// The object still gets a name because it is needed twice below, once to build the table and once
// for the page definition, and a later change to its values then reaches both.
constexpr TopicBack back{};
// Plays the part that withTheoryBar has on the counted pages: it combines the page's own controls
// with what back describes, at compile time. Labels and panels are therefore edited in controls,
// while anything about the way back is set through back. A new button in controls should use a
// name that the merged entries do not already have.
constexpr auto table = withTopicBack(controls, back);

// The family member accepts a TopicBack here and a TheoryBar on the theory pages, so it also
// records which kind of navigation the page has. It should match the helper that built table:
// mixing one kind's table with the other's family would describe two different pages. The caption
// carries on the numbering, page 14 being "Teoria 12", even though the counters stop at 11.
extern const PageDef form14 = {
    .page = {.number = 14, .caption = "Teoria 12", .background = clMaroon, .controls = table},
    .family = back,
};
// clang-format on

} // namespace Capacitores::Pages
