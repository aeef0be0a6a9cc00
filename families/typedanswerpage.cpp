#include "typedanswerpage.h"

#include "answerframe.h"
#include "builder.h"

#include <QAbstractButton>
#include <QLineEdit>

namespace Capacitores {

using namespace Colours;

namespace {

// The question's lines, top to bottom; the third takes the number after the
// "RESPOSTA:" label.
constexpr const char *lineNames[] = {"Label2", "Label3", "Label5"};

} // namespace

TypedAnswerPage::TypedAnswerPage(const PageDef &definition, const TypedQuestion &question,
                                 PageHost &course)
    : QuestionPage(definition, question.frame, course)
    , m_question(question)
{
}

void TypedAnswerPage::buildAfter(Builder &builder)
{
    // The field keeps the toolkit's own length limit; Enter in it judges
    // nothing: only "CONFIRA" does. A judged page keeps its verdict:
    // "CONFIRA" stays pressable, and the verdict step ignores it.
    const AnswerFrame frame =
        buildAnswerFrame(builder,
                         {.instruction = "Digite sua resposta e clique no botão CONFIRA ",
                          .confirmY = 256,
                          .fieldTab = 3,
                          .confirmTab = 4});
    setMessagePanel(frame.message);
    m_answer = frame.answer;
    for (int i = 0; i < int(std::size(m_question.lines)); ++i) {
        // clang-format off
        const Control line{.kind = Kind::Label, .name = lineNames[i], .x = 24, .y = 120 + 16 * i,
                           .h = 16, .text = m_question.lines[i], .font = bold(13, clAqua),
                           .parent = "Panel1"};
        // clang-format on
        if (line.text)
            builder.add(line);
    }
    connect(frame.confirm, &QAbstractButton::clicked, this, [this] {
        const QString typed = m_answer->text();
        deliver(Exercise::judgeTyped(typed, m_question.accepted), -1, typed);
    });
}

QString TypedAnswerPage::wrongMessage() const
{
    return QString::fromUtf8(m_question.wrongMessage);
}

void TypedAnswerPage::showMarks(bool, int)
{
    // The message says it all: the field keeps the text that was judged.
}

void TypedAnswerPage::lockAnswer()
{
    m_answer->setEnabled(false);
}

} // namespace Capacitores
