#pragma once

#include "page.h"

class QLineEdit;

namespace Capacitores {

// The frame every question page shares: a panel in the family's colour that
// fills the page, and along its foot "INÍCIO", the running score and "SEGUE".
// The families add their question on top of it.
class QuestionPage : public Page
{
    Q_OBJECT
public:
    using Page::Page;

    const QuestionFrame &frame() const;
    // The read-only field beside "ACERTOS:".
    QLineEdit *scoreField() const;

protected:
    void buildBefore(Builder &builder) override;
    // A right answer, after the message, the marks and the lock: one more on
    // the counter, and this page's field shows the total as it now stands.
    // Later right answers elsewhere do not touch it.
    void scoreRightAnswer();
};

std::unique_ptr<Page> createQuestionPage(const PageDef &definition, Course &course);

} // namespace Capacitores
