#pragma once

#include "questionpage.h"

#include <array>

class QLabel;
class QLineEdit;

namespace Capacitores {

class LetterButton;

// Questions 6–10: five options A … E, each row with a mark box, a letter
// button, its text and a feedback icon at the end of the text. The first
// letter pressed, with the mouse or its key, is judged; then all five lock.
class ChoicePage : public QuestionPage
{
    Q_OBJECT
public:
    static constexpr int rows = Exercise::choiceCount;

    ChoicePage(const PageDef &definition, const ChoiceQuestion &question, PageHost &course);

    const ChoiceQuestion &question() const { return m_question; }

protected:
    void built() override;
    void keyPressEvent(QKeyEvent *event) override;
    void showMarks(bool right, int chosen) override;
    void lockAnswer() override;

private:
    const ChoiceQuestion &m_question;
    struct Row {
        QLineEdit *mark = nullptr;
        LetterButton *letter = nullptr;
        QLabel *icon = nullptr;
    };
    std::array<Row, rows> m_rows{};
};

} // namespace Capacitores
