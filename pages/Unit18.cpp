// Reading a capacitor's value: colour code, alphanumeric code and tolerance letters.
#include "pages.h"

namespace Capacitores::Pages {

using namespace Colours;

// clang-format off
constexpr Font text = bold(11, clWhite);

// Nine lines of prose follow the picture at 16 px steps, from y = 304 to 304 + 8 * 16 = 432, and
// the first leaves just 3 px below the picture's end at 40 + 261 = 301. A line added in the middle
// pushes down all those after it. In the special markings the n stands where the decimal comma
// would, with the value in nanofarads: n56 is 0,56 nF, or 560 pF, and 1n2 is 1,2 nF, or 1200 pF,
// which the text writes as 1,2kpF.
constexpr Control controls[] = {
    {.kind = Kind::Label, .name = "Label1", .x = 232, .y = 8, .w = 157, .h = 24,
     .text = "IDENTIFICAÇÃO", .font = bold(19, clAqua)},
    {.kind = Kind::Picture, .name = "Image1", .x = 64, .y = 40, .w = 497, .h = 261,
     .picture = "figures/form18_image1",
     .description = "Quadro de identificação de capacitores pelo código alfa-numérico "
                    "e pelo código de cores"},
    {.kind = Kind::Label, .name = "Label2", .x = 8, .y = 304, .w = 608, .h = 13,
     .text = "O código de cores, semelhante ao utilizado nos resistores, é muito usado para "
             "identificar os capacitores.",
     .font = text},
    {.kind = Kind::Label, .name = "Label3", .x = 8, .y = 320, .h = 13,
     .text = "Também se utiliza um código alfa-numérico, principalmente nos capacitores cerâmicos. "
             "Observe as",
     .font = text},
    {.kind = Kind::Label, .name = "Label4", .x = 8, .y = 336, .h = 13,
     .text = "ilustrações acima.", .font = text},
    {.kind = Kind::Label, .name = "Label5", .x = 8, .y = 352, .w = 610, .h = 13,
     .text = "Nos capacitores cerâmicos ou de mica, tubulares ou em forma de disco, a tolerância é "
             "muito comumente",
     .font = text},
    {.kind = Kind::Label, .name = "Label6", .x = 8, .y = 368, .w = 316, .h = 13,
     .text = "representada pelas letras J e K, sendo J = 5% e K = 10%.", .font = text},
    // The special markings such as n56 and 1n2.
    {.kind = Kind::Label, .name = "Label7", .x = 8, .y = 384, .w = 595, .h = 13,
     .text = "CASO ESPECIAL: Alguns capacitores tem no seu corpo impresso códigos especais "
             "para representar sua ",
     .font = text},
    {.kind = Kind::Label, .name = "Label8", .x = 8, .y = 400, .w = 606, .h = 13,
     .text = "capacitância. Por exemplo, n56 lê-se 560pF; 1n2 lê-se 1,2kpF e assim por diante, "
             "onde n representa a vír-",
     .font = text},
    {.kind = Kind::Label, .name = "Label9", .x = 8, .y = 416, .w = 559, .h = 13,
     .text = "gula, para uma leitura que é feita em nanofarads. As tensões de trabalho e "
             "tolerâncias são impres-",
     .font = text},
    {.kind = Kind::Label, .name = "Label10", .x = 8, .y = 432, .w = 199, .h = 13,
     .text = "sas no corpo ou são usadas cores.", .font = text},
};

// Passed to withTopicBack and stored as the family from this one object, so a setting changed here
// reaches both.
constexpr TopicBack back{};
// Has to come after controls and back, since a constant expression can only read constants already
// defined above it.
constexpr auto table = withTopicBack(controls, back);

// Number and caption are separate literals that nothing here ties together; they keep the step of
// two seen on the other theory pages, 18 against Teoria 16.
extern const PageDef form18 = {
    .page = {.number = 18, .caption = "Teoria 16", .background = clMaroon, .controls = table},
    .family = back,
};
// clang-format on

} // namespace Capacitores::Pages
