// Practice: calculation questions without end, in the look of the typed-answer
// questions, judged by value and unit, with the worked solution. The answer
// frame ("RESPOSTA:", the field, "CONFIRA" and the message panel) is the
// typed questions' own, joined to this table after its rows.
#include "pages.h"

namespace Capacitores::Pages {

using namespace Colours;

namespace {

constexpr Colour olive = rgb(77, 71, 49);

// clang-format off
constexpr Control controls[] = {
    {.kind = Kind::Panel, .name = "Panel1", .w = 632, .h = 453, .background = olive,
     .description = "Área da prática", .fill = true},
    // The question, laid out on up to three lines.
    {.kind = Kind::Label, .name = "Label2", .x = 24, .y = 104, .h = 16, .font = bold(13, clAqua),
     .parent = "Panel1"},
    {.kind = Kind::Label, .name = "Label3", .x = 24, .y = 120, .h = 16, .font = bold(13, clAqua),
     .parent = "Panel1"},
    {.kind = Kind::Label, .name = "Label5", .x = 24, .y = 136, .h = 16, .font = bold(13, clAqua),
     .parent = "Panel1"},
    {.kind = Kind::Button, .name = "BitBtn4", .x = 352, .y = 240, .w = 100, .h = 25,
     .text = "VER SOLUÇÃO", .font = bold(11, clNavy), .parent = "Panel1", .tab = 3},
    // The worked solution, shown once the question is done.
    {.kind = Kind::Panel, .name = "Panel3", .x = 8, .y = 280, .w = 617, .h = 57,
     .background = clInfoBk, .parent = "Panel1", .description = "Solução", .bevel = false,
     .visible = false},
    {.kind = Kind::Label, .name = "Label8", .x = 8, .y = 4, .h = 16, .font = bold(13, clNavy),
     .parent = "Panel3"},
    {.kind = Kind::Label, .name = "Label9", .x = 8, .y = 20, .h = 16, .font = bold(13, clNavy),
     .parent = "Panel3"},
    {.kind = Kind::Label, .name = "Label10", .x = 8, .y = 36, .h = 16, .font = bold(13, clNavy),
     .parent = "Panel3"},
    {.kind = Kind::Label, .name = "Label6", .x = 16, .y = 370, .w = 42, .h = 16, .text = "Série:",
     .font = bold(13, clLime), .parent = "Panel1"},
    {.kind = Kind::Edit, .name = "Edit3", .x = 64, .y = 368, .w = 49, .h = 21, .parent = "Panel1",
     .description = "Série", .tab = 5},
    {.kind = Kind::Button, .name = "BitBtn5", .x = 120, .y = 366, .w = 120, .h = 25,
     .text = "INICIAR SÉRIE", .font = bold(11, clNavy), .parent = "Panel1",
     .glyph = Glyph::Start, .tab = 6},
    {.kind = Kind::Button, .name = "BitBtn2", .x = 16, .y = 416, .w = 90, .h = 25,
     .text = "INÍCIO", .font = bold(11, clNavy), .parent = "Panel1", .glyph = Glyph::Home,
     .tab = 7},
    {.kind = Kind::Label, .name = "Label7", .x = 176, .y = 416, .h = 20,
     .text = "CERTAS DE PRIMEIRA:", .font = bold(16, clYellow), .parent = "Panel1"},
    {.kind = Kind::Edit, .name = "Edit2", .x = 392, .y = 416, .w = 65, .h = 21,
     .font = bold(11, clRed), .parent = "Panel1",
     .description = "Certas de primeira, das respondidas", .tiled = true, .enabled = false},
    // In the place of "SEGUE" on the question pages.
    {.kind = Kind::Button, .name = "BitBtn1", .x = 496, .y = 416, .w = 122, .h = 25,
     .text = "NOVA QUESTÃO", .font = bold(11, clNavy), .parent = "Panel1", .glyph = Glyph::Next,
     .tab = 4},
};
// clang-format on

} // namespace

constexpr auto table = practiceRows(controls);

extern const PageDef form44 = {
    .page = {.number = practicePage, .caption = "Prática", .background = olive, .controls = table},
    .family = PracticeQuestions{},
};

} // namespace Capacitores::Pages
