/*
 * Wires the two buttons of the final page: one writes the count of right answers into a field, the
 * other opens the result sheet in a dialog.
 */
#include "resultpage.h"

#include "resultsheetdialog.h"

#include <QAbstractButton>
#include <QLineEdit>

namespace Capacitores {

ResultPage::ResultPage(const PageDef &definition, const ResultCount &result, PageHost &course)
    : Page(definition, course)
    , m_result(result)
{
}

void ResultPage::built()
{
    auto *button = need<QAbstractButton>(m_result.button);
    auto *field = need<QLineEdit>(m_result.field);
    const Exercise::AnswerBook &answers = course().answers();
    // The count is read inside the lambda, at each press; read out here, it would stay as it was
    // when the page was built.
    connect(button, &QAbstractButton::clicked, field,
            [field, &answers] { field->setText(QString::number(answers.rightCount())); });

    auto *sheet = need<QAbstractButton>(m_result.sheetButton);
    connect(sheet, &QAbstractButton::clicked, this, &ResultPage::openSheet);
}

ResultSheetDialog *ResultPage::openSheet()
{
    // Made when asked for, gone when closed: the course keeps no name.
    auto *dialog = new ResultSheetDialog(course().answers(), definition().page.background,
                                         ResultSheetDialog::systemOutlets(), this);
    // Closing deletes the dialog, so the returned pointer holds only until then.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // Set before show(), because a change of modality has no effect on a visible window.
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->show();
    return dialog;
}

} // namespace Capacitores
