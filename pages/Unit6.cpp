// Theory 4: discharging by shorting the terminals, charge against
// capacitance, and the four factors that set the capacitance.
#include "pages.h"

namespace Capacitores::Pages {

using namespace Colours;

// clang-format off
namespace {

// Serves both the discharge paragraph at the top and the list of four factors below the yellow
// heading, so a change of colour or size here reaches both.
constexpr Font prose = bold(13, clLime);
// Marks off the middle paragraph, on charge and charging time, from the lime text above and below
// it.
constexpr Font aside = bold(13, clAqua);

// The column is filled almost to the bar. The factors start at y = 256 and take nine lines of 16
// pixels with no gaps, ending at 256 + 9 x 16 = 400, while the bar begins at 416. One more line
// just fits; a second would overlap the bar. Factor 3 takes three lines and the others two, so
// adding a line to one factor means shifting the rows after it. The widest line, Label13, already
// ends at 8 + 614 = 622.
constexpr Control controls[] = {
    {.kind = Kind::Label, .name = "Label5", .x = 8, .y = 8, .h = 16,
     .text = "Ao ligar um fio entre os terminais do capacitor, as placas se equilibram "
             "eletricamente,",
     .font = prose},
    {.kind = Kind::Label, .name = "Label1", .x = 8, .y = 24, .w = 604, .h = 16,
     .text = "pois o excesso de elétrons na placa ou armadura inferior compensa a falta de "
             "elétrons na",
     .font = prose},
    {.kind = Kind::Label, .name = "Label2", .x = 8, .y = 40, .h = 16,
     .text = "placa ou armadura superior.", .font = prose},
    {.kind = Kind::Picture, .name = "Image1", .x = 176, .y = 64, .w = 251, .h = 84,
     .picture = "figures/form6_image1",
     .description = "Capacitor C com os terminais ligados por um fio: quando os extremos do "
                    "capacitor são curto-circuitados, as placas inferior e superior se "
                    "equilibram, descarregando-o"},
    {.kind = Kind::Label, .name = "Label3", .x = 8, .y = 160, .h = 16,
     .text = "A capacidade que um capacitor tem de armazenar cargas elétricas é diretamente",
     .font = aside},
    {.kind = Kind::Label, .name = "Label4", .x = 8, .y = 176, .h = 16,
     .text = "proporcional à sua capacitância, ou seja, quanto maior for a capacitância, "
             "maior será a",
     .font = aside},
    {.kind = Kind::Label, .name = "Label6", .x = 8, .y = 192, .w = 609, .h = 16,
     .text = "carga adquirida. Isso implica um tempo de carga maior quando o capacitor é "
             "carregado",
     .font = aside},
    {.kind = Kind::Label, .name = "Label7", .x = 8, .y = 208, .h = 16,
     .text = "através da mesma resistência.", .font = aside},
    {.kind = Kind::Label, .name = "Label8", .x = 96, .y = 232, .w = 415, .h = 20,
     .text = "FATORES QUE INTERFEREM NA CAPACITÂNCIA:", .font = bold(16, clYellow)},
    {.kind = Kind::Label, .name = "Label9", .x = 8, .y = 256, .w = 600, .h = 16,
     .text = "1 - ÁREA DAS PLACAS: quanto maior a área das placas, maior será a capacitância, "
             "pois",
     .font = prose},
    {.kind = Kind::Label, .name = "Label10", .x = 8, .y = 272, .w = 337, .h = 16,
     .text = "a área de armazenamento também será maior.", .font = prose},
    {.kind = Kind::Label, .name = "Label11", .x = 8, .y = 288, .w = 598, .h = 16,
     .text = "2 - CONSTANTE DIELÉTRICA: quanto maior for a constante dielétrica do "
             "dielétrico ou",
     .font = prose},
    {.kind = Kind::Label, .name = "Label12", .x = 8, .y = 304, .w = 248, .h = 16,
     .text = "isolante, maior será a capacitância.", .font = prose},
    {.kind = Kind::Label, .name = "Label13", .x = 8, .y = 320, .w = 614, .h = 16,
     .text = "3 - DISTÂNCIA ENTRE AS PLACAS OU ARMADURAS: quanto menor a distância entre as",
     .font = prose},
    {.kind = Kind::Label, .name = "Label14", .x = 8, .y = 336, .w = 607, .h = 16,
     .text = "placas (espessura do dielétrico), maior será a capacitância, ou seja, a "
             "capacitância é",
     .font = prose},
    {.kind = Kind::Label, .name = "Label15", .x = 8, .y = 352, .w = 452, .h = 16,
     .text = "inversamente proporcional à distância entre as placas ou armaduras.",
     .font = prose},
    {.kind = Kind::Label, .name = "Label16", .x = 8, .y = 368, .w = 593, .h = 16,
     .text = "4 - QUANTIDADE DE PLACAS: quanto maior for a quantidade de placas, maior será a",
     .font = prose},
    {.kind = Kind::Label, .name = "Label17", .x = 8, .y = 384, .w = 94, .h = 16,
     .text = "capacitância.", .font = prose},
};

} // namespace

// The counter's place and the buttons keep the defaults of TheoryBar, as no text of this page
// reaches down to the bar. The counter is plain text, not computed: adding or removing a theory
// page means editing it on the others by hand.
constexpr TheoryBar bar{.counterText = "04/11"};
// The bar's rows come after the page's own and get tab places 101 to 103, so a button added to
// this page with a lower number is reached first by keyboard.
constexpr auto table = withTheoryBar(controls, bar);

// The same bar goes into the table and into the family. The table holds the controls and the
// family holds the names they are looked up by, so giving the two different bars would break that
// match.
extern const PageDef form6 = {
    .page = {.number = 6,
             .caption = "Teoria 4",
             .background = clMaroon,
             .controls = table},
    .family = bar,
};
// clang-format on

} // namespace Capacitores::Pages
