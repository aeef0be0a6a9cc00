#include "questionpage.h"

#include "builder.h"

namespace Capacitores {

using namespace Colours;

const QuestionFrame &QuestionPage::frame() const
{
    return std::visit(
        [](const auto &family) -> const QuestionFrame & {
            if constexpr (requires { family.frame; })
                return family.frame;
            else
                Q_UNREACHABLE();
        },
        definition().family);
}

void QuestionPage::buildBefore(Builder &builder)
{
    const QuestionFrame &f = frame();
    builder.add({.kind = Kind::Panel, .name = "Panel1", .w = 632, .h = 453,
                 .background = f.colour, .description = "Área da questão", .fill = true});
    builder.add({.kind = Kind::Button, .name = "BitBtn2", .x = 16, .y = 416, .w = 90, .h = 25,
                 .text = "INÍCIO", .font = bold(11, clNavy), .parent = "Panel1",
                 .glyph = Glyph::Home, .tab = 2});
    builder.add({.kind = Kind::Label, .name = f.acertosLabel, .x = 224, .y = 416, .w = 90,
                 .h = 20, .text = "ACERTOS:", .font = bold(16, clYellow), .parent = "Panel1"});
    builder.add({.kind = Kind::Edit, .name = f.scoreField, .x = 320, .y = 416, .w = 33, .h = 21,
                 .font = bold(11, clRed), .parent = "Panel1", .description = "Acertos até aqui",
                 .tiled = true, .enabled = false});
    builder.add({.kind = Kind::Label, .name = f.outOfLabel, .x = 360, .y = 416, .w = 26, .h = 20,
                 .text = "/20", .font = bold(16, clYellow), .parent = "Panel1"});
    builder.add({.kind = Kind::Button, .name = "BitBtn1", .x = 528, .y = 416, .w = 90, .h = 25,
                 .text = "SEGUE", .font = bold(11, clNavy), .parent = "Panel1",
                 .glyph = Glyph::Next, .tab = 1});
}

std::unique_ptr<Page> createQuestionPage(const PageDef &definition, Course &course)
{
    return std::make_unique<QuestionPage>(definition, course);
}

} // namespace Capacitores
