/*
 * Builds the frame common to question pages and picks the page class that suits a definition's
 * family. The frame's control names come from the definition, and scoreField later finds the score
 * field by the same name it was built with.
 */
#include "questionpage.h"

#include "builder.h"
#include "choicepage.h"
#include "course.h"
#include "truefalsepage.h"
#include "typedanswerpage.h"

#include <QLineEdit>

namespace Capacitores {

using namespace Colours;

// Call this only where the definition's family has a `frame` member: for another family the code
// compiles but reaches Q_UNREACHABLE, which is undefined behaviour. The reference points into the
// definition.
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

QLineEdit *QuestionPage::scoreField() const
{
    return control<QLineEdit>(frame().scoreField);
}

// score() is called before the field is looked up, so the call is made even on a page that has no
// such field.
void QuestionPage::scoreRightAnswer()
{
    const int total = course().acertos().score();
    if (QLineEdit *field = scoreField())
        field->setText(QString::number(total));
}

void QuestionPage::buildBefore(Builder &builder)
{
    // Panel1 is added first, as every control after it names it as parent. Tab order puts "SEGUE"
    // before "INÍCIO", though it is added last.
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

// The family's type decides the class at compile time. A family with no branch here becomes a
// plain QuestionPage without any warning, and as that page's buildBefore calls frame(), such a
// family must have a frame.
std::unique_ptr<Page> createQuestionPage(const PageDef &definition, Course &course)
{
    return std::visit(
        [&](const auto &family) -> std::unique_ptr<Page> {
            using T = std::decay_t<decltype(family)>;
            if constexpr (std::is_same_v<T, TrueFalseQuestion>)
                return std::make_unique<TrueFalsePage>(definition, course);
            else if constexpr (std::is_same_v<T, ChoiceQuestion>)
                return std::make_unique<ChoicePage>(definition, course);
            else if constexpr (std::is_same_v<T, TypedQuestion>)
                return std::make_unique<TypedAnswerPage>(definition, course);
            else
                return std::make_unique<QuestionPage>(definition, course);
        },
        definition.family);
}

} // namespace Capacitores
