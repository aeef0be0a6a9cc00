/*
 * Finds each option row's widgets once the page is built, and leads a click or a letter key to the
 * same deliver() call with the row's index, since the key handler clicks the button.
 */
#include "choicepage.h"

#include "letterbutton.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

namespace Capacitores {

ChoicePage::ChoicePage(const PageDef &definition, const ChoiceQuestion &question, PageHost &course)
    : QuestionPage(definition, question.frame, course)
    , m_question(question)
{
}

void ChoicePage::built()
{
    QuestionPage::built();
    for (int k = 0; k < rows; ++k) {
        Row &row = m_rows[size_t(k)];
        row.mark = need<QLineEdit>(ChoiceNames::marks[k]);
        row.letter = need<LetterButton>(ChoiceNames::letters[k]);
        row.icon = need<QLabel>(choiceIcon(m_question, k));
        connect(row.letter, &LetterButton::clicked, this,
                [this, k] { deliver(Exercise::judgeLetter(k, m_question.right), k); });
    }
}

void ChoicePage::keyPressEvent(QKeyEvent *event)
{
    // A … E, small or capital, press the row's letter while the page is open.
    const Qt::KeyboardModifiers modifiers =
        event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    const int key = event->key();
    // Qt numbers the letter keys consecutively, so C gives index 2; with Ctrl or Alt held, the key
    // goes to the base class.
    if (modifiers == Qt::NoModifier && key >= Qt::Key_A && key < Qt::Key_A + rows) {
        LetterButton *letter = m_rows[size_t(key - Qt::Key_A)].letter;
        if (letter && letter->isEnabled())
            letter->animateClick();
        // Taken even when the button is disabled, so the base class doesn't see it.
        event->accept();
        return;
    }
    QuestionPage::keyPressEvent(event);
}

void ChoicePage::showMarks(bool right, int chosen)
{
    // The index is not checked here: `chosen` must be from 0 to rows - 1.
    const Row &row = m_rows[size_t(chosen)];
    row.mark->setText(right ? QStringLiteral("OK") : QStringLiteral("Ooops!!!"));
    row.icon->show();
}

void ChoicePage::lockAnswer()
{
    // This stops the letter keys too, as keyPressEvent() tests isEnabled().
    for (const Row &row : m_rows)
        row.letter->setEnabled(false);
}

} // namespace Capacitores
