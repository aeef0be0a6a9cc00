// Fixed capacitors: non-polarised, general-purpose, fit for alternating voltage.
#include "pages.h"

namespace Capacitores::Pages {

using namespace Colours;

// clang-format off
constexpr Font text = bold(11, clLime);

constexpr Control controls[] = {
    {.kind = Kind::Label, .name = "Label1", .x = 216, .y = 16, .w = 213, .h = 24,
     .text = "CAPACITORES FIXOS", .font = bold(19, clAqua)},
    {.kind = Kind::Picture, .name = "Image1", .x = 80, .y = 48, .w = 457, .h = 287,
     .picture = "figures/form15_image1",
     .description = "Fotografias de capacitores fixos de poliéster e de capacitores "
                    "cerâmicos de disco"},
    {.kind = Kind::Label, .name = "Label2", .x = 16, .y = 352, .h = 13,
     .text = "Os capacitores fixos são capacitores não polarizados, de uso geral. Ao coantrário "
             "dos capacitores",
     .font = text},
    {.kind = Kind::Label, .name = "Label3", .x = 16, .y = 368, .w = 598, .h = 13,
     .text = "polarizados (eletrolíticos), não necessitam de uma polaridade definida quando se "
             "aplica uma tensão aos",
     .font = text},
    {.kind = Kind::Label, .name = "Label4", .x = 16, .y = 384, .h = 13,
     .text = "seus terminais; por esse motivo, podem operar com tensão alternada.", .font = text},
    {.kind = Kind::Label, .name = "Label5", .x = 16, .y = 400, .h = 13,
     .text = "Sua desvantagem em relação aos capacitores eletrolíticos é que, para valores "
             "elevados de capacitância,",
     .font = text},
    {.kind = Kind::Label, .name = "Label6", .x = 16, .y = 416, .h = 13,
     .text = "suas dimensões se tornam impraticáveis para uso em circuitos eletrônicos.",
     .font = text},
};

// Defaults throughout, named once so that the table and the family below get the same settings.
constexpr TopicBack back{};
constexpr auto table = withTopicBack(controls, back);

// A namespace-scope const is internal to its file by default; extern makes form15 reachable from
// others. The caption runs two behind the number: page 15 is Teoria 13.
extern const PageDef form15 = {
    .page = {.number = 15, .caption = "Teoria 13", .background = clMaroon, .controls = table},
    .family = back,
};
// clang-format on

} // namespace Capacitores::Pages
