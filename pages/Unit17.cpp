// Metallised polyester capacitors and how their value is printed on the body.
#include "pages.h"

namespace Capacitores::Pages {

using namespace Colours;

// clang-format off
constexpr Font text = bold(11, clYellow);

constexpr Control controls[] = {
    {.kind = Kind::Label, .name = "Label1", .x = 176, .y = 8, .w = 298, .h = 24,
     .text = "CAPACITORES DE POLIÉSTER", .font = bold(19, clAqua)},
    {.kind = Kind::Picture, .name = "Image1", .x = 104, .y = 40, .w = 435, .h = 193,
     .picture = "figures/form17_image1",
     .description = "Fotografias de capacitores de poliéster metalizado e de capacitores "
                    "multicamadas"},
    {.kind = Kind::Label, .name = "Label2", .x = 8, .y = 248, .h = 13,
     .text = "Os capacitores de poliéster, mais conhecidos como capacitores de poliéster "
             "metalizado, pertencem à",
     .font = text},
    {.kind = Kind::Label, .name = "Label3", .x = 8, .y = 264, .h = 13,
     .text = "classe dos capacitores fixos. A tecnologia de fabricação geralmente empregada é a de "
             "multicamadas ou",
     .font = text},
    {.kind = Kind::Label, .name = "Label4", .x = 8, .y = 280, .h = 13,
     .text = "multifilme, que apresenta um excelente grau de estabilidade em relação à "
             "temperatura: a capacitância se",
     .font = text},
    {.kind = Kind::Label, .name = "Label5", .x = 8, .y = 296, .w = 613, .h = 13,
     .text = "mantém constante mesmo diante de grandes variações de temperatura. São fabricados "
             "com capacitâncias",
     .font = text},
    {.kind = Kind::Label, .name = "Label6", .x = 8, .y = 312, .h = 13,
     .text = "de 1nF a 680nF para uso geral e, em alguns casos, com capacitâncias de 1uF, 2,2uF, "
             "3,3uF. Valores mais",
     .font = text},
    {.kind = Kind::Label, .name = "Label7", .x = 8, .y = 328, .h = 13,
     .text = "altos tornam-se impraticáveis por causa do tamanho do capacitor; nesse caso, é "
             "preferível utilizar",
     .font = text},
    {.kind = Kind::Label, .name = "Label8", .x = 8, .y = 344, .h = 13,
     .text = "capacitores de tântalo ou eletrolíticos.", .font = text},
    {.kind = Kind::Label, .name = "Label9", .x = 8, .y = 360, .w = 600, .h = 13,
     .text = "FORMA DE IDENTIFICAÇÃO: valor impresso no corpo, com tolerância e tensão de "
             "trabalho, ou código de",
     .font = text},
    {.kind = Kind::Label, .name = "Label10", .x = 8, .y = 376, .w = 184, .h = 13,
     .text = "cores (veja o tópico específico).", .font = text},
    // The worked example: the marking in white right after its introduction, the
    // reading on the next line. Every space of the marking is part of it.
    {.kind = Kind::Label, .name = "Label11", .x = 8, .y = 392, .w = 334, .h = 13,
     .text = "Um capacitor de poliester que tem impresso no seu corpo: ", .font = text},
    // Set 8 px right of its laid-out 344: in the course's face the introduction
    // runs a few pixels longer and the marking would touch its colon.
    {.kind = Kind::Label, .name = "Label12", .x = 352, .y = 392, .w = 93, .h = 13,
     .text = ".012   J     250  ", .font = bold(11, clWhite),
     .description = "Marcação .012 J 250"},
    {.kind = Kind::Label, .name = "Label13", .x = 8, .y = 408, .w = 557, .h = 13,
     .text = "equivale a 12nF ou 0,012uF ou 12.000pf (12kpF), tolerância de 5% e tensão de "
             "trabalho de 250V.",
     .font = bold(11, clLime)},
};

constexpr TopicBack back{};
constexpr auto table = withTopicBack(controls, back);

extern const PageDef form17 = {
    .page = {.number = 17, .caption = "Teoria 15", .background = clMaroon, .controls = table},
    .family = back,
};
// clang-format on

} // namespace Capacitores::Pages
