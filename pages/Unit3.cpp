// Theory 1: what a capacitor is, its symbols, its construction and how
// capacitors are classified.
#include "pages.h"

namespace Capacitores::Pages {

using namespace Colours;

// clang-format off
namespace {

// Lime here but yellow on the credits page, which has its own heading; each file's constant is
// internal, so changing one leaves the other alone.
constexpr Font heading = bold(19, clLime);
// Its lines are 16 px high and also 16 px apart, so consecutive labels touch, and a larger size
// would need new y values.
constexpr Font prose = bold(13, clYellow);

// The order is not top to bottom and the names do not follow it either: the picture at y = 96
// precedes its heading at y = 72, and Label1 sits between Label7 and Label8, where its sentence
// belongs. Go by y when inserting a line. The heading ends at 72 + 24 = 96, exactly where the
// picture starts, so neither can grow towards the other.
constexpr Control controls[] = {
    {.kind = Kind::Label, .name = "Label2", .x = 96, .y = 16, .w = 436, .h = 16,
     .text = "CAPACITOR é um dispositivo eletrônico que tem por finalidade", .font = prose},
    {.kind = Kind::Label, .name = "Label3", .x = 208, .y = 32, .w = 190, .h = 16,
     .text = "armazenar cargas elétricas.", .font = prose},
    {.kind = Kind::Picture, .name = "Image1", .x = 136, .y = 96, .w = 361, .h = 108,
     .picture = "figures/form3_image1",
     .description = "Simbologia: capacitor fixo, capacitor ajustável, capacitor variável "
                    "e dois símbolos de capacitores eletrolíticos"},
    {.kind = Kind::Label, .name = "Label4", .x = 248, .y = 72, .w = 126, .h = 24,
     .text = "SIMBOLOGIA", .font = heading},
    {.kind = Kind::Label, .name = "Label5", .x = 16, .y = 216, .w = 229, .h = 24,
     .text = "CONSTRUÇÃO BÁSICA:", .font = heading},
    {.kind = Kind::Label, .name = "Label6", .x = 16, .y = 240, .w = 602, .h = 16,
     .text = "Os capacitores são constituídos por duas placas ou armaduras metálicas, separadas",
     .font = prose},
    {.kind = Kind::Label, .name = "Label7", .x = 16, .y = 256, .h = 16,
     .text = "por um material isolante denominado dielétrico.", .font = prose},
    {.kind = Kind::Label, .name = "Label1", .x = 16, .y = 272, .h = 16,
     .text = "Qualquer dielétrico (ar, papel, mica, cerâmica etc.) mantém as cargas nas "
             "placas,",
     .font = prose},
    {.kind = Kind::Label, .name = "Label8", .x = 16, .y = 288, .h = 16,
     .text = "pois os elétrons livres não circulam através de um isolante.", .font = prose},
    {.kind = Kind::Label, .name = "Label9", .x = 16, .y = 320, .w = 167, .h = 24,
     .text = "CLASSIFICAÇÃO:", .font = heading},
    {.kind = Kind::Label, .name = "Label10", .x = 16, .y = 344, .w = 575, .h = 16,
     .text = "Os capacitores são classificados segundo o tipo de dielétrico usado na sua "
             "fabricação.",
     .font = prose},
    {.kind = Kind::Label, .name = "Label11", .x = 16, .y = 360, .h = 16,
     .text = "Assim, os capacitores de papel têm papel como dielétrico; os de mica, a mica, e "
             "assim",
     .font = prose},
    {.kind = Kind::Label, .name = "Label12", .x = 16, .y = 376, .h = 16,
     .text = "por diante.", .font = prose},
};

} // namespace

// The counter takes the name Label13, the first one free after Label12 in controls. The back entry
// is left empty on this page, whose counter reads 01, while home is given a button name.
constexpr TheoryBar bar{.counterText = "01/11",
                        .counter = "Label13",
                        .back = {},
                        .home = {"BitBtn2", 8},
                        .nextFont = regular(11, clBlack)};
// Combines the page's own rows with the bar's settings at compile time; both must be defined above
// this line.
constexpr auto table = withTheoryBar(controls, bar);

// The same bar that shaped the table is kept as the family, so the two agree. The page also sets a
// regular lime font, although each label in controls names heading or prose for itself.
extern const PageDef form3 = {
    .page = {.number = 3,
             .caption = "Teoria 1",
             .background = clMaroon,
             .font = regular(11, clLime),
             .controls = table},
    .family = bar,
};
// clang-format on

} // namespace Capacitores::Pages
