#include "choicepage.h"

#include "bevelpanel.h"
#include "builder.h"
#include "letterbutton.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

namespace Capacitores {

using namespace Colours;

namespace {

// Names as the page numbers its controls.
constexpr const char *markNames[] = {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5"};
constexpr const char *letterNames[] = {"SpeedButton1", "SpeedButton2", "SpeedButton3",
                                       "SpeedButton4", "SpeedButton5"};
constexpr const char *letters[] = {"A", "B", "C", "D", "E"};
constexpr const char *markDescriptions[] = {"Marca da alternativa A", "Marca da alternativa B",
                                            "Marca da alternativa C", "Marca da alternativa D",
                                            "Marca da alternativa E"};
constexpr const char *letterDescriptions[] = {"Alternativa A", "Alternativa B", "Alternativa C",
                                              "Alternativa D", "Alternativa E"};
// First lines are Label2 … Label6; second lines of two-line options take the
// next numbers, from Label7 on, in row order, and the bar's labels follow
// them. A frame that names a label taken by a second line stops the build.
constexpr const char *firstLineNames[] = {"Label2", "Label3", "Label4", "Label5", "Label6"};
constexpr const char *secondLineNames[] = {"Label7", "Label8", "Label9", "Label10", "Label11"};
static_assert(std::size(secondLineNames) == ChoicePage::rows);
// The right row's icon is Image1; the wrong rows take Image2 … Image5 from A to E.
constexpr const char *iconNames[] = {"Image1", "Image2", "Image3", "Image4", "Image5"};

constexpr int rowTop = 176;
constexpr int rowStep = 40;

} // namespace

ChoicePage::ChoicePage(const PageDef &definition, const ChoiceQuestion &question, PageHost &course)
    : QuestionPage(definition, question.frame, course)
    , m_question(question)
{
}

void ChoicePage::buildAfter(Builder &builder)
{
    const ChoiceQuestion &q = m_question;
    // clang-format off
    const Control question{.kind = Kind::Label, .name = "Label1", .x = q.questionX, .y = 40,
                           .h = 20, .text = q.question, .font = bold(16, clYellow),
                           .parent = "Panel1"};
    const Control message{.kind = Kind::Panel, .name = "Panel2", .x = 120, .y = 96, .w = 400,
                          .h = 41, .font = bold(19, clGreen), .parent = "Panel1"};
    // clang-format on
    builder.add(question);
    setMessagePanel(static_cast<BevelPanel *>(builder.add(message)));

    int secondLines = 0;
    int wrongIcons = 0;
    for (int k = 0; k < rows; ++k) {
        const ChoiceOption &option = q.options[k];
        const int top = rowTop + k * rowStep;
        // A one-line option sits level with its button's lower half; a
        // two-line option starts a line higher.
        const bool twoLines = option.line2 != nullptr;
        const bool right = k == q.right;
        // clang-format off
        const Control mark{.kind = Kind::Edit, .name = markNames[k], .x = 24, .y = top, .w = 50,
                           .h = 21, .parent = "Panel1", .description = markDescriptions[k],
                           .enabled = false};
        const Control letter{.kind = Kind::LetterButton, .name = letterNames[k], .x = 88,
                             .y = top, .w = 23, .h = 22, .text = letters[k],
                             .font = bold(11, clWindowText), .parent = "Panel1",
                             .description = letterDescriptions[k]};
        const Control firstLine{.kind = Kind::Label, .name = firstLineNames[k], .x = 120,
                                .y = top + (twoLines ? -8 : 8), .h = 16, .text = option.line1,
                                .font = bold(13, clLime), .parent = "Panel1"};
        const Control secondLine{.kind = Kind::Label,
                                 .name = twoLines ? secondLineNames[secondLines] : nullptr,
                                 .x = 120, .y = top + 8, .h = 16, .text = option.line2,
                                 .font = bold(13, clLime), .parent = "Panel1"};
        const Control icon{.kind = Kind::Picture,
                           .name = right ? iconNames[0] : iconNames[1 + wrongIcons],
                           .x = option.iconX, .y = top - 8, .w = 28, .h = 29, .parent = "Panel1",
                           .picture = right ? "icons/right" : "icons/wrong",
                           .description = right ? "Resposta certa" : "Resposta errada",
                           .visible = false};
        // clang-format on
        Row &row = m_rows[size_t(k)];
        row.mark = static_cast<QLineEdit *>(builder.add(mark));
        row.letter = static_cast<LetterButton *>(builder.add(letter));
        builder.add(firstLine);
        if (twoLines) {
            builder.add(secondLine);
            ++secondLines;
        }
        row.icon = static_cast<QLabel *>(builder.add(icon));
        if (!right)
            ++wrongIcons;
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
    if (modifiers == Qt::NoModifier && key >= Qt::Key_A && key < Qt::Key_A + rows) {
        LetterButton *letter = m_rows[size_t(key - Qt::Key_A)].letter;
        if (letter && letter->isEnabled())
            letter->animateClick();
        event->accept();
        return;
    }
    QuestionPage::keyPressEvent(event);
}

void ChoicePage::showMarks(bool right, int chosen)
{
    const Row &row = m_rows[size_t(chosen)];
    row.mark->setText(right ? QStringLiteral("OK") : QStringLiteral("Ooops!!!"));
    row.icon->show();
}

void ChoicePage::lockAnswer()
{
    for (const Row &row : m_rows)
        row.letter->setEnabled(false);
}

} // namespace Capacitores
