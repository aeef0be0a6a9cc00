#pragma once

#include "questionpage.h"

class QLineEdit;

namespace Capacitores {

// Questions 11–20: a calculation whose result is typed with its unit and
// judged on "CONFIRA" against the page's accepted forms, exactly as typed.
class TypedAnswerPage : public QuestionPage
{
    Q_OBJECT
public:
    TypedAnswerPage(const PageDef &definition, const TypedQuestion &question, PageHost &course);

    const TypedQuestion &question() const { return m_question; }

protected:
    void built() override;
    QString wrongMessage() const override;
    void showMarks(bool right, int chosen) override;
    void lockAnswer() override;

private:
    const TypedQuestion &m_question;
    QLineEdit *m_answer = nullptr;
};

} // namespace Capacitores
