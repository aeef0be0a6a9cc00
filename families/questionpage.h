#pragma once

#include "../exercise/judging.h"
#include "page.h"

class QLineEdit;

namespace Capacitores {

class BevelPanel;

// The frame every question page shares: a panel in the family's colour that
// fills the page, and along its foot "INÍCIO", the running score and "SEGUE"
// (rows of the page's table, made from its QuestionFrame). The families put
// their question on top of it, with the message panel "Panel2", and hand
// every answer to the one verdict step here.
class QuestionPage : public Page
{
    Q_OBJECT
public:
    QuestionPage(const PageDef &definition, const QuestionFrame &frame, PageHost &course);

    const QuestionFrame &frame() const { return m_frame; }
    // The read-only field beside "ACERTOS:", once the page is built.
    QLineEdit *scoreField() const { return m_score; }

protected:
    // Finds the frame's controls (familyrows.h); a family finding its own
    // calls this first.
    void built() override;

    // The verdict step. The first right or wrong verdict of the page is shown
    // in this order: the message, the family's marks, the lock on its answer
    // controls, and for a right answer one more on the counter, whose new
    // total this page's score field keeps (later right answers elsewhere do
    // not touch it). Any later verdict, and an unanswered one, changes
    // nothing. `chosen` is the item or row the student picked, where there is
    // one; `typed` the text judged. The first verdict is also what the result
    // sheet prints.
    void deliver(Exercise::Verdict verdict, int chosen = -1, const QString &typed = {});

    // The family's share of the verdict step.
    virtual QString wrongMessage() const;
    virtual void showMarks(bool right, int chosen) = 0;
    virtual void lockAnswer() = 0;

private:
    const QuestionFrame &m_frame;
    BevelPanel *m_message = nullptr;
    QLineEdit *m_score = nullptr;
    Exercise::Judgement m_judgement;
};

} // namespace Capacitores
