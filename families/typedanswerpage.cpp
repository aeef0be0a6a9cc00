#include "typedanswerpage.h"

#include "answerframe.h"

#include <QAbstractButton>
#include <QLineEdit>

namespace Capacitores {

TypedAnswerPage::TypedAnswerPage(const PageDef &definition, const TypedQuestion &question,
                                 PageHost &course)
    : QuestionPage(definition, question.frame, course)
    , m_question(question)
{
}

void TypedAnswerPage::built()
{
    QuestionPage::built();
    // The field keeps the toolkit's own length limit; Enter in it judges
    // nothing: only "CONFIRA" does. A judged page keeps its verdict:
    // "CONFIRA" stays pressable, and the verdict step ignores it.
    const AnswerFrame frame = findAnswerFrame(*this);
    m_answer = frame.answer;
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
