/*
 * Turns a selection in the radio group into a verdict: the item is judged against the question's
 * right answer and handed to deliver(), which calls back into showMarks() and lockAnswer().
 */
#include "truefalsepage.h"

#include "radiogroup.h"

#include <QLabel>

namespace Capacitores {

TrueFalsePage::TrueFalsePage(const PageDef &definition, const TrueFalseQuestion &question,
                             PageHost &course)
    : QuestionPage(definition, question.frame, course)
    , m_question(question)
{
}

void TrueFalsePage::built()
{
    // Comes first because deliver() writes to the message panel and score field found there.
    QuestionPage::built();
    m_rightIcon = need<QLabel>(TrueFalseNames::rightIcon);
    m_wrongIcon = need<QLabel>(TrueFalseNames::wrongIcon);
    m_group = need<RadioGroup>(TrueFalseNames::group);
    connect(m_group, &RadioGroup::selected, this,
            [this](int item) { deliver(Exercise::judgeTrueFalse(item, m_question.right), item); });
}

void TrueFalsePage::showMarks(bool right, int)
{
    m_rightIcon->setVisible(right);
    m_wrongIcon->setVisible(!right);
}

void TrueFalsePage::lockAnswer()
{
    m_group->setEnabled(false);
}

} // namespace Capacitores
