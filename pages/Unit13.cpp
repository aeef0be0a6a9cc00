// Theory page 11: the rest of the series example and the menu of the five
// component-type pages.
#include "pages.h"

namespace Capacitores::Pages {

using namespace Colours;

// clang-format off
constexpr Font step = bold(11, clLime);
// Sets the four computed voltages apart from the lime headings and remarks around them.
constexpr Font voltage = bold(11, clAqua);
// Dark text for the cream Panel1, which explains why one charge, QT, can serve in all four of the
// divisions that follow.
constexpr Font reason = bold(11, clNavy);

// The charge continues from the previous page's CT: 40V x 1,034uF = 41,36uC. Dividing it by 2, 10,
// 6 and 5uF gives 20,68, 4,136, 6,9 and 8,272V. Their sum is the 39,988V quoted in the remark,
// slightly under 40V because CT and VC3 are rounded; more digits in either would change that
// figure too. The focus order of the buttons runs down the left column, then down the right one,
// and ends at the centred "IDENTIFICAÇÃO".
constexpr Control controls[] = {
    {.kind = Kind::Label, .name = "Label1", .x = 272, .y = 8, .w = 79, .h = 13,
     .text = "-continuação-", .font = step},
    {.kind = Kind::Label, .name = "Label2", .x = 8, .y = 32, .w = 367, .h = 13,
     .text = "b) CÁLCULO DA CARGA TOTAL: QT = 40V x 1,034uF = 41,36uC", .font = step},
    {.kind = Kind::Panel, .name = "Panel1", .x = 32, .y = 56, .w = 569, .h = 41,
     .background = clCream, .bevel = false},
    {.kind = Kind::Label, .name = "Label3", .x = 152, .y = 8, .w = 250, .h = 13,
     .text = "PORTANTO: QT = QC1 = QC2 = QC3 = QC4", .font = reason, .parent = "Panel1"},
    {.kind = Kind::Label, .name = "Label4", .x = 16, .y = 24, .w = 531, .h = 13,
     .text = "Pois, em uma associação em série de capacitores, a carga é igual para todos os capacitores.",
     .font = reason, .parent = "Panel1"},
    {.kind = Kind::Label, .name = "Label5", .x = 8, .y = 104, .w = 284, .h = 13,
     .text = "c) CÁLCULO DA TENSÃO EM CADA CAPACITOR:", .font = step},
    {.kind = Kind::Label, .name = "Label6", .x = 40, .y = 128, .w = 221, .h = 13,
     .text = "VC1 = QT/C1 = 41,36uC/2uF = 20,68V", .font = voltage},
    {.kind = Kind::Label, .name = "Label7", .x = 40, .y = 144, .w = 228, .h = 13,
     .text = "VC2 = QT/C2 = 41,36uC/10uF = 4,136V", .font = voltage},
    {.kind = Kind::Label, .name = "Label8", .x = 40, .y = 160, .w = 207, .h = 13,
     .text = "VC3 = QT/C3 = 41,36uC/6uF = 6,9V", .font = voltage},
    {.kind = Kind::Label, .name = "Label9", .x = 40, .y = 176, .w = 221, .h = 13,
     .text = "VC4 = QT/C4 = 41,36uC/5uF = 8,272V", .font = voltage},
    {.kind = Kind::Label, .name = "Label10", .x = 8, .y = 200, .w = 136, .h = 13,
     .text = "O B S E R V A Ç Õ E S:", .font = step},
    {.kind = Kind::Label, .name = "Label11", .x = 40, .y = 216, .w = 528, .h = 13,
     .text = "A soma das tensões nos capacitores deve ser igual a tensão aplicada aos mesmos (39,988V)",
     .font = step},
    {.kind = Kind::Label, .name = "Label12", .x = 40, .y = 232, .w = 494, .h = 13,
     .text = "Observa-se que o capacitor de menor capacitância (2uF), foi submetido a maior tensão",
     .font = step},

    {.kind = Kind::Panel, .name = "Panel2", .x = 8, .y = 256, .w = 617, .h = 17, .background = clInfoBk,
     .bevel = false},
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

// This is the last counted page, so next is set explicitly to an empty value instead of being left
// to its default. The other two entries bring their own names, BitBtn7 and BitBtn8, which do not
// clash with the page's BitBtn1 to BitBtn5. Designated initializers must follow the declaration
// order of the members, so these lines cannot be rearranged freely.
constexpr TheoryBar bar{.counterText = "11/11",
                        .next = {},
                        .back = {"BitBtn7", 536},
                        .home = {"BitBtn8", 8}};
// The call is the same as on the other theory pages; what differs at the end of the sequence is
// carried entirely by the values in bar.
constexpr auto table = withTheoryBar(controls, bar);

// Passing bar to family as well means the changed next, back and home entries reach the page
// definition in the same form as they reached the table.
extern const PageDef form13 = {
    .page = {.number = 13,
             .caption = "Teoria 11",
             .background = clMaroon,
             .controls = table},
    .family = bar,
};
// clang-format on

} // namespace Capacitores::Pages
