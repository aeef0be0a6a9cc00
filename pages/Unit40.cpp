// The instructions that open the exercise section: what the twenty questions
// are and how typed answers must be written.
#include "pages.h"

namespace Capacitores::Pages {

using namespace Colours;

// clang-format off
constexpr Control controls[] = {
    {.kind = Kind::Label, .name = "Label1", .x = 240, .y = 8, .w = 176, .h = 29,
     .text = "INSTRUÇÕES ", .font = bold(24, clLime)},
    {.kind = Kind::Label, .name = "Label2", .x = 16, .y = 48, .w = 597, .h = 16,
     .text = "Esta seção é composta por 20 exercícios, sendo 10 teóricos e 10 que envolvem cálcu-",
     .font = bold(13, clYellow)},
    {.kind = Kind::Label, .name = "Label3", .x = 16, .y = 64, .w = 172, .h = 16,
     .text = "los, com resposta direta.", .font = bold(13, clYellow)},
    {.kind = Kind::Label, .name = "Label4", .x = 16, .y = 96, .w = 68, .h = 16,
     .text = "REGRAS:", .font = bold(13, clYellow)},
    {.kind = Kind::Label, .name = "Label16", .x = 16, .y = 112, .w = 321, .h = 16,
     .text = "a) utilize corretamente as unidades de medida", .font = bold(13, clAqua)},
    {.kind = Kind::Label, .name = "Label9", .x = 64, .y = 128, .w = 61, .h = 20,
     .text = "volt = V", .font = bold(16, clLime)},
    {.kind = Kind::Label, .name = "Label12", .x = 224, .y = 128, .w = 246, .h = 16,
     .text = "resposta sem a unidade de medida", .font = bold(13, clFuchsia)},
    {.kind = Kind::Label, .name = "Label13", .x = 224, .y = 144, .w = 253, .h = 16,
     .text = "ou com a unidade de medida escrita", .font = bold(13, clFuchsia)},
    {.kind = Kind::Label, .name = "Label10", .x = 64, .y = 152, .w = 74, .h = 20,
     .text = "farad = F", .font = bold(16, clLime)},
    {.kind = Kind::Label, .name = "Label14", .x = 288, .y = 160, .w = 116, .h = 16,
     .text = "de forma errada:", .font = bold(13, clFuchsia)},
    {.kind = Kind::Label, .name = "Label11", .x = 64, .y = 176, .w = 100, .h = 20,
     .text = "coulomb = C", .font = bold(16, clLime)},
    {.kind = Kind::Label, .name = "Label15", .x = 232, .y = 176, .w = 234, .h = 16,
     .text = ">>>SERÁ DESCONSIDERADA<<<", .font = bold(13, clFuchsia)},
    {.kind = Kind::Label, .name = "Label7", .x = 16, .y = 216, .w = 261, .h = 16,
     .text = "b) utilização das unidades de medida", .font = bold(13, clAqua)},
    {.kind = Kind::Label, .name = "Label5", .x = 64, .y = 240, .w = 471, .h = 13,
     .text = "uC = microcoulomb   -   nC = nanocoulomb   -   uF = microfarad   -   nF = nanofarad",
     .font = bold(11, clLime)},
    {.kind = Kind::Label, .name = "Label6", .x = 64, .y = 256, .w = 332, .h = 13,
     .text = "pF = picofarad   -   V = volt   -   C = coulomb   -   F = farad",
     .font = bold(11, clLime)},
    {.kind = Kind::Label, .name = "Label8", .x = 64, .y = 272, .w = 176, .h = 13,
     .text = "Por exemplo: 200uC ou 200 uC", .font = bold(11, clLime)},
    {.kind = Kind::Label, .name = "Label17", .x = 64, .y = 288, .w = 281, .h = 13,
     .text = "Em valores fracionados usar vírgula e não ponto.", .font = bold(11, clLime)},
    {.kind = Kind::Label, .name = "Label18", .x = 16, .y = 312, .w = 296, .h = 16,
     .text = "c) cuidado com aproximaçãoes grosseiras", .font = bold(13, clAqua)},
    {.kind = Kind::Label, .name = "Label19", .x = 64, .y = 336, .w = 390, .h = 13,
     .text = "Utilize sempre no mínimo 5 casas depois da vírgula para os cálculos",
     .font = bold(11, clLime)},
    {.kind = Kind::Label, .name = "Label20", .x = 64, .y = 352, .w = 469, .h = 13,
     .text = "Utilizar aproximações corretamente, caso contrário a questão será desconsiderada",
     .font = bold(11, clLime)},
    {.kind = Kind::Label, .name = "Label21", .x = 64, .y = 368, .w = 530, .h = 13,
     .text = "Quando tratar-se de valores fracionados, inserí-los com no máximo 3 casas depois da vírgula",
     .font = bold(11, clLime)},
    {.kind = Kind::Label, .name = "Label22", .x = 64, .y = 384, .w = 225, .h = 13,
     .text = "e no mínimo 2 casas depois da vírgula.", .font = bold(11, clLime)},
    {.kind = Kind::Button, .name = "BitBtn1", .x = 264, .y = 416, .w = 90, .h = 25,
     .text = "INICIAR", .font = bold(11, clRed), .glyph = Glyph::Start, .tab = 1},
};

// No family is named, so that member keeps its default, and the controls go in directly without a
// theory bar. Each control sets its own font, so the page font decides none of the looks in the
// table. The rules are plain text that nothing here ties to the lists of accepted answers: a blank
// before the unit is allowed because question 19 lists both "240uF" and "240 uF", and two or three
// decimals because question 20 lists both "9,72uF" and "9,722uF". Changing a rule here means
// editing those lists by hand too.
extern const PageDef form40 = {
    .page = {.number = 40,
             .caption = "Instruções ",
             .background = clBlack,
             .font = regular(11, clYellow),
             .controls = controls},
};
// clang-format on

} // namespace Capacitores::Pages
