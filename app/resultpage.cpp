#include "resultpage.h"

#include "builder.h"
#include "course.h"

#include <QAbstractButton>
#include <QLineEdit>

namespace Capacitores {

ResultPage::ResultPage(const PageDef &definition, const ResultCount &result, Course &course)
    : Page(definition, course)
    , m_result(result)
{
}

void ResultPage::buildAfter(Builder &)
{
    auto *button = control<QAbstractButton>(m_result.button);
    if (!button)
        tableFault(*this, m_result.button, "the result page has no such button");
    auto *field = control<QLineEdit>(m_result.field);
    if (!field)
        tableFault(*this, m_result.field, "the result page has no such field");
    Exercise::Counter &acertos = course().acertos();
    connect(button, &QAbstractButton::clicked, field,
            [field, &acertos] { field->setText(QString::number(acertos.value())); });
}

} // namespace Capacitores
