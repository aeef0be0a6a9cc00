// The credits: objective, class, subjects, author and the software used.
#include "pages.h"

#include <QtGlobal>

namespace Capacitores::Pages {

using namespace Colours;

// clang-format off
constexpr Font heading = bold(19, clYellow);
// Smaller than heading, to match the label heights: 16 px for these lines against 24 px for the
// headings.
constexpr Font content = bold(13, clLime);

// Rows are grouped by subject, not by name: Label8 and Label9 come before Label6 because they form
// the right-hand block beside Label4 and Label5, at the same y of 192 and 216. The two labels that
// give no width or height keep the defaults of Control. QT_VERSION_STR is a macro that expands to
// a string literal, so it joins the text before it at compile time; it names the Qt headers used
// for the build, which can differ from the library loaded at run time.
constexpr Control controls[] = {
    {.kind = Kind::Label, .name = "Label1", .x = 208, .y = 40, .w = 240, .h = 37,
     .text = "CAPACITORES", .font = bold(32, clSilver)},
    {.kind = Kind::Label, .name = "Label2", .x = 40, .y = 128, .w = 121, .h = 24,
     .text = "OBJETIVOS:", .font = heading},
    {.kind = Kind::Label, .name = "Label3", .x = 40, .y = 152, .w = 349, .h = 16,
     .text = "Teoria, funcionamento e aplicação de capacitores", .font = content},
    {.kind = Kind::Label, .name = "Label4", .x = 40, .y = 192, .w = 163, .h = 24,
     .text = "CURSO - TURMA", .font = heading},
    {.kind = Kind::Label, .name = "Label5", .x = 40, .y = 216, .w = 197, .h = 16,
     .text = "Eletrônica - Primeiro módulo", .font = content},
    {.kind = Kind::Label, .name = "Label8", .x = 384, .y = 192, .w = 129, .h = 24,
     .text = "DISCIPLINAS:", .font = heading},
    {.kind = Kind::Label, .name = "Label9", .x = 320, .y = 216, .w = 283, .h = 16,
     .text = "Materiais Elétricos e Eletricidade Básica", .font = content},
    {.kind = Kind::Label, .name = "Label6", .x = 40, .y = 256, .w = 182, .h = 24,
     .text = "ELABORADO POR:", .font = heading},
    {.kind = Kind::Label, .name = "Label7", .x = 40, .y = 288,
     .text = "Professor Telvaro - Maio de 2.006", .font = content},
    {.kind = Kind::Label, .name = "Label10", .x = 40, .y = 328, .w = 234, .h = 24,
     .text = "SOFTWARE UTILIZADO:", .font = heading},
    // What this build of the course is really made with.
    {.kind = Kind::Label, .name = "Label11", .x = 40, .y = 360,
     .text = "C++20 e Qt " QT_VERSION_STR, .font = content},
    {.kind = Kind::Button, .name = "BitBtn1", .x = 496, .y = 392, .w = 90, .h = 25,
     .text = "Retorna", .font = bold(13, clMaroon), .glyph = Glyph::Home, .tab = 1},
};

// The array goes in directly and no family is set, so that member keeps its default; the page's
// button is an ordinary row of controls.
extern const PageDef form2 = {
    .page = {.number = 2, .caption = "CRÉDITOS", .background = clNavy, .controls = controls},
};
// clang-format on

} // namespace Capacitores::Pages
