#include "typedanswerpage.h"

#include "bevelpanel.h"
#include "builder.h"

#include <QAbstractButton>
#include <QLineEdit>

namespace Capacitores {

using namespace Colours;

namespace {

// The question's lines, top to bottom; the third takes the number after the
// "RESPOSTA:" label.
constexpr const char *lineNames[] = {"Label2", "Label3", "Label5"};

} // namespace

TypedAnswerPage::TypedAnswerPage(const PageDef &definition, const TypedQuestion &question,
                                 Course &course)
    : QuestionPage(definition, question.frame, course)
    , m_question(question)
{
}

// clang-format off
void TypedAnswerPage::buildAfter(Builder &builder)
{
    const TypedQuestion &q = m_question;
    builder.add({.kind = Kind::Label, .name = "Label1", .x = 120, .y = 16, .w = 389, .h = 20,
                 .text = "Digite sua resposta e clique no botão CONFIRA ",
                 .font = bold(16, clFuchsia), .parent = "Panel1"});
    setMessagePanel(static_cast<BevelPanel *>(
        builder.add({.kind = Kind::Panel, .name = "Panel2", .x = 8, .y = 48, .w = 617, .h = 41,
                     .font = bold(16, clYellow), .background = clGreen, .parent = "Panel1",
                     .bevel = false})));
    for (int i = 0; i < int(std::size(q.lines)); ++i) {
        if (q.lines[i])
            builder.add({.kind = Kind::Label, .name = lineNames[i], .x = 24, .y = 120 + 16 * i,
                         .h = 16, .text = q.lines[i], .font = bold(13, clAqua),
                         .parent = "Panel1"});
    }
    builder.add({.kind = Kind::Label, .name = "Label4", .x = 248, .y = 176, .w = 87, .h = 16,
                 .text = "RESPOSTA:", .font = bold(13, clLime), .parent = "Panel1"});
    // The field keeps the toolkit's own length limit; Enter in it judges
    // nothing: only "CONFIRA" does. A judged page keeps its verdict:
    // "CONFIRA" stays pressable, and the verdict step ignores it.
    m_answer = static_cast<QLineEdit *>(
        builder.add({.kind = Kind::Edit, .name = "Edit1", .x = 232, .y = 200, .w = 121, .h = 21,
                     .parent = "Panel1", .description = "Resposta", .tab = 3}));
    auto *confirm = static_cast<QAbstractButton *>(
        builder.add({.kind = Kind::Button, .name = "BitBtn3", .x = 248, .y = 256, .w = 90,
                     .h = 25, .text = "CONFIRA", .font = bold(11, clNavy), .parent = "Panel1",
                     .glyph = Glyph::Check, .tab = 4}));
    connect(confirm, &QAbstractButton::clicked, this, [this] {
        const QString typed = m_answer->text();
        deliver(Exercise::judgeTyped(typed, m_question.accepted), -1, typed);
    });
}
// clang-format on

QString TypedAnswerPage::wrongMessage() const
{
    return QString::fromUtf8(m_question.wrongMessage);
}

void TypedAnswerPage::showMarks(bool, int)
{
    // The message says it all: the field keeps the text that was judged.
}

void TypedAnswerPage::lockAnswer()
{
    m_answer->setEnabled(false);
}

} // namespace Capacitores
