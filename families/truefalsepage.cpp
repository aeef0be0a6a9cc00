#include "truefalsepage.h"

#include "bevelpanel.h"
#include "builder.h"
#include "radiogroup.h"

#include <QLabel>

namespace Capacitores {

using namespace Colours;

TrueFalsePage::TrueFalsePage(const PageDef &definition, const TrueFalseQuestion &question,
                             PageHost &course)
    : QuestionPage(definition, question.frame, course)
    , m_question(question)
{
}

void TrueFalsePage::buildAfter(Builder &builder)
{
    const TrueFalseQuestion &q = m_question;
    // clang-format off
    const Control message{.kind = Kind::Panel, .name = "Panel2", .x = 120, .y = 16, .w = 400,
                          .h = 41, .font = bold(19, clRed), .parent = "Panel1"};
    const Control rightIcon{.kind = Kind::Picture, .name = "Image1", .x = 296, .y = 88, .w = 28,
                            .h = 29, .parent = "Panel1", .picture = "icons/right",
                            .description = "Resposta certa", .visible = false};
    const Control wrongIcon{.kind = Kind::Picture, .name = "Image2", .x = 296, .y = 88, .w = 28,
                            .h = 29, .parent = "Panel1", .picture = "icons/wrong",
                            .description = "Resposta errada", .visible = false};
    const Control group{.kind = Kind::RadioGroup, .name = "RadioGroup1", .x = 24, .y = 160,
                        .w = 585, .h = 105, .text = q.statement, .font = bold(11, clAqua),
                        .background = q.frame.colour, .parent = "Panel1", .tab = 3};
    // clang-format on
    setMessagePanel(static_cast<BevelPanel *>(builder.add(message)));
    m_rightIcon = static_cast<QLabel *>(builder.add(rightIcon));
    m_wrongIcon = static_cast<QLabel *>(builder.add(wrongIcon));
    m_group = static_cast<RadioGroup *>(builder.add(group));
    m_group->setItems({QStringLiteral("Verdadeiro"), QStringLiteral("Falso")});
    connect(m_group, &RadioGroup::selected, this,
            [this](int item) { deliver(Exercise::judgeTrueFalse(item, m_question.right), item); });
}

void TrueFalsePage::showMarks(bool right, int)
{
    m_rightIcon->setVisible(right);
    m_wrongIcon->setVisible(!right);
}

void TrueFalsePage::lockAnswer()
{
    m_group->setEnabled(false);
}

} // namespace Capacitores
