#pragma once

#include "questionpage.h"

#include "../exercise/judging.h"

class QAbstractButton;
class QLineEdit;

namespace Capacitores {

class BevelPanel;

// Questions 11–20: a calculation whose result is typed with its unit and
// judged on "CONFIRA" against the page's accepted forms, exactly as typed.
class TypedAnswerPage : public QuestionPage
{
    Q_OBJECT
public:
    using QuestionPage::QuestionPage;

    const TypedQuestion &question() const;

protected:
    void buildAfter(Builder &builder) override;

private:
    void judge();

    BevelPanel *m_message = nullptr;
    QLineEdit *m_answer = nullptr;
    Exercise::Judgement m_judgement;
};

} // namespace Capacitores
