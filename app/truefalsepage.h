#pragma once

#include "questionpage.h"

#include "../exercise/judging.h"

class QLabel;

namespace Capacitores {

class BevelPanel;
class RadioGroup;

// Questions 1–5: a statement as the title of a "Verdadeiro"/"Falso" group,
// judged at the first selection, after which the group stays locked with the
// chosen item marked.
class TrueFalsePage : public QuestionPage
{
    Q_OBJECT
public:
    using QuestionPage::QuestionPage;

    const TrueFalseQuestion &question() const;

protected:
    void buildAfter(Builder &builder) override;

private:
    void judge(int item);

    BevelPanel *m_message = nullptr;
    QLabel *m_rightIcon = nullptr;
    QLabel *m_wrongIcon = nullptr;
    RadioGroup *m_group = nullptr;
    Exercise::Judgement m_judgement;
};

} // namespace Capacitores
