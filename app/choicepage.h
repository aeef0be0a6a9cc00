#pragma once

#include "questionpage.h"

#include "../exercise/judging.h"

#include <array>

class QLabel;
class QLineEdit;

namespace Capacitores {

class BevelPanel;
class LetterButton;

// Questions 6–10: five options A … E, each row with a mark box, a letter
// button, its text and a feedback icon at the end of the text. The first
// letter pressed, with the mouse or its key, is judged; then all five lock.
class ChoicePage : public QuestionPage
{
    Q_OBJECT
public:
    static constexpr int rows = 5;

    using QuestionPage::QuestionPage;

    const ChoiceQuestion &question() const;

protected:
    void buildAfter(Builder &builder) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void judge(int row);

    struct Row {
        QLineEdit *mark = nullptr;
        LetterButton *letter = nullptr;
        QLabel *icon = nullptr;
    };
    BevelPanel *m_message = nullptr;
    std::array<Row, rows> m_rows{};
    Exercise::Judgement m_judgement;
};

} // namespace Capacitores
