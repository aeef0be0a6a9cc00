#pragma once

#include "questionpage.h"

class QLabel;

namespace Capacitores {

class RadioGroup;

// Questions 1–5: a statement as the title of a "Verdadeiro"/"Falso" group,
// judged at the first selection, after which the group stays locked with the
// chosen item marked.
class TrueFalsePage : public QuestionPage
{
    Q_OBJECT
public:
    TrueFalsePage(const PageDef &definition, const TrueFalseQuestion &question, PageHost &course);

    const TrueFalseQuestion &question() const { return m_question; }

protected:
    void built() override;
    void showMarks(bool right, int chosen) override;
    void lockAnswer() override;

private:
    const TrueFalseQuestion &m_question;
    QLabel *m_rightIcon = nullptr;
    QLabel *m_wrongIcon = nullptr;
    RadioGroup *m_group = nullptr;
};

} // namespace Capacitores
