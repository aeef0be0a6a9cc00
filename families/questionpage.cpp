#include "questionpage.h"

#include "bevelpanel.h"
#include "builder.h"

#include <QLineEdit>

namespace Capacitores {

using namespace Colours;

QuestionPage::QuestionPage(const PageDef &definition, const QuestionFrame &frame, PageHost &course)
    : Page(definition, course)
    , m_frame(frame)
{
}

void QuestionPage::built()
{
    m_score = need<QLineEdit>(m_frame.scoreField);
    if (!m_message)
        tableFault(*this, "Panel2", "the question has no message panel");
}

QString QuestionPage::wrongMessage() const
{
    return QStringLiteral("ERRADO!!!");
}

void QuestionPage::deliver(Exercise::Verdict verdict, int chosen, const QString &typed)
{
    if (!m_judgement.record(verdict))
        return;
    course().answers().record(course().questionOf(number()), verdict, chosen, typed);
    const bool right = verdict == Exercise::Verdict::Right;
    m_message->setCaption(right ? QStringLiteral("CORRETO!!!") : wrongMessage());
    showMarks(right, chosen);
    lockAnswer();
    if (right)
        scoreField()->setText(QString::number(course().answers().rightCount()));
}

void QuestionPage::buildBefore(Builder &builder)
{
    const QuestionFrame &f = m_frame;
    // clang-format off
    const Control frame[] = {
        {.kind = Kind::Panel, .name = "Panel1", .w = 632, .h = 453,
         .background = f.colour, .description = "Área da questão", .fill = true},
        {.kind = Kind::Button, .name = "BitBtn2", .x = 16, .y = 416, .w = 90, .h = 25,
         .text = "INÍCIO", .font = bold(11, clNavy), .parent = "Panel1",
         .glyph = Glyph::Home, .tab = 2},
        {.kind = Kind::Label, .name = f.acertosLabel, .x = 224, .y = 416, .w = 90,
         .h = 20, .text = "ACERTOS:", .font = bold(16, clYellow), .parent = "Panel1"},
        {.kind = Kind::Edit, .name = f.scoreField, .x = 320, .y = 416, .w = 33, .h = 21,
         .font = bold(11, clRed), .parent = "Panel1", .description = "Acertos até aqui",
         .tiled = true, .enabled = false},
        {.kind = Kind::Label, .name = f.outOfLabel, .x = 360, .y = 416, .w = 26, .h = 20,
         .text = "/20", .font = bold(16, clYellow), .parent = "Panel1"},
        {.kind = Kind::Button, .name = "BitBtn1", .x = 528, .y = 416, .w = 90, .h = 25,
         .text = "SEGUE", .font = bold(11, clNavy), .parent = "Panel1",
         .glyph = Glyph::Next, .tab = 1},
    };
    // clang-format on
    builder.addAll(frame);
}

} // namespace Capacitores
