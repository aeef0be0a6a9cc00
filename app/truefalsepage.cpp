/*
 * Builds a true/false question and judges its answer once. buildAfter adds an empty message panel,
 * two hidden icons and the answer group, whose selection signal runs judge. The first verdict that
 * m_judgement accepts fills the panel, shows one icon, disables the group and, if right, is passed
 * on for scoring.
 */
#include "truefalsepage.h"

#include "bevelpanel.h"
#include "builder.h"
#include "radiogroup.h"

#include <QLabel>

namespace Capacitores {

using namespace Colours;

const TrueFalseQuestion &TrueFalsePage::question() const
{
    // std::get throws std::bad_variant_access if the definition holds another family, so this page
    // needs a true/false definition.
    return std::get<TrueFalseQuestion>(definition().family);
}

void TrueFalsePage::buildAfter(Builder &builder)
{
    const TrueFalseQuestion &q = question();
    m_message = static_cast<BevelPanel *>(
        builder.add({.kind = Kind::Panel, .name = "Panel2", .x = 120, .y = 16, .w = 400, .h = 41,
                     .font = bold(19, clRed), .parent = "Panel1"}));
    m_rightIcon = static_cast<QLabel *>(
        builder.add({.kind = Kind::Picture, .name = "Image1", .x = 296, .y = 88, .w = 28, .h = 29,
                     .parent = "Panel1", .picture = "icons/right", .description = "Resposta certa",
                     .visible = false}));
    // Shares the right icon's position and size; judge makes just one of the two visible.
    m_wrongIcon = static_cast<QLabel *>(
        builder.add({.kind = Kind::Picture, .name = "Image2", .x = 296, .y = 88, .w = 28, .h = 29,
                     .parent = "Panel1", .picture = "icons/wrong",
                     .description = "Resposta errada", .visible = false}));
    m_group = static_cast<RadioGroup *>(
        builder.add({.kind = Kind::RadioGroup, .name = "RadioGroup1", .x = 24, .y = 160,
                     .w = 585, .h = 105, .text = q.statement, .font = bold(11, clAqua),
                     .background = frame().colour, .parent = "Panel1", .tab = 3}));
    m_group->setItems({QStringLiteral("Verdadeiro"), QStringLiteral("Falso")});
    connect(m_group, &RadioGroup::selected, this, &TrueFalsePage::judge);
}

void TrueFalsePage::judge(int item)
{
    const Exercise::Verdict verdict = Exercise::judgeTrueFalse(item, question().right);
    // When record refuses the verdict, the message, the icons and the score stay as they were.
    if (!m_judgement.record(verdict))
        return;
    const bool right = verdict == Exercise::Verdict::Right;
    m_message->setCaption(right ? QStringLiteral("CORRETO!!!") : QStringLiteral("ERRADO!!!"));
    if (m_rightIcon)
        m_rightIcon->setVisible(right);
    if (m_wrongIcon)
        m_wrongIcon->setVisible(!right);
    m_group->setEnabled(false);
    if (right)
        scoreRightAnswer();
}

} // namespace Capacitores
