/*
 * Connects the buttons of the result page, once its controls exist, to the count of right answers
 * and to the result sheet's dialog.
 */
#include "resultpage.h"

#include "builder.h"
#include "course.h"
#include "resultsheetdialog.h"

#include <QAbstractButton>
#include <QLineEdit>

namespace Capacitores {

// Only a reference to `result` is kept, so it must outlive the page.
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
    // The lambda holds the answers by reference and counts at each press, so they must live as
    // long as the connection. With the field as context, the connection ends when the field is
    // destroyed.
    const Exercise::AnswerBook &answers = course().answers();
    connect(button, &QAbstractButton::clicked, field,
            [field, &answers] { field->setText(QString::number(answers.rightCount())); });

    auto *sheet = control<QAbstractButton>(m_result.sheetButton);
    if (!sheet)
        tableFault(*this, m_result.sheetButton, "the result page has no such button");
    connect(sheet, &QAbstractButton::clicked, this, &ResultPage::openSheet);
}

ResultSheetDialog *ResultPage::openSheet()
{
    // Made when asked for, gone when closed: the course keeps no name.
    auto *dialog = new ResultSheetDialog(course().answers(), definition().page.background, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::ApplicationModal);
    // show() returns at once, so the caller gets the dialog while it is open; the pointer must not
    // be used after it closes.
    dialog->show();
    return dialog;
}

} // namespace Capacitores
