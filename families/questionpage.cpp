/*
 * Takes a question page from a family's verdict to what the student sees: built() finds the score
 * field and message panel, then deliver() records the first verdict and calls the family's
 * showMarks() and lockAnswer().
 */
#include "questionpage.h"

#include "bevelpanel.h"
#include "builder.h"

#include <QLineEdit>

namespace Capacitores {

QuestionPage::QuestionPage(const PageDef &definition, const QuestionFrame &frame, PageHost &course)
    : Page(definition, course)
    , m_frame(frame)
{
}

void QuestionPage::built()
{
    m_score = need<QLineEdit>(m_frame.scoreField);
    m_message = need<BevelPanel>(FrameNames::message);
}

QString QuestionPage::wrongMessage() const
{
    return QStringLiteral("ERRADO!!!");
}

void QuestionPage::deliver(Exercise::Verdict verdict, int chosen, const QString &typed)
{
    if (!m_judgement.record(verdict))
        return;
    // The answer goes into the course's book before rightCount() is read below, so the total shown
    // includes it.
    course().answers().record(course().questionOf(number()), verdict, chosen, typed);
    const bool right = verdict == Exercise::Verdict::Right;
    m_message->setCaption(right ? QStringLiteral("CORRETO!!!") : wrongMessage());
    showMarks(right, chosen);
    lockAnswer();
    if (right)
        scoreField()->setText(QString::number(course().answers().rightCount()));
}

} // namespace Capacitores
