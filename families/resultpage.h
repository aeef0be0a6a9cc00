#pragma once

#include "page.h"

namespace Capacitores {

class ResultSheetDialog;

// The final result: its own table, a button that writes the number of right
// answers, as it stands at each press, into the result field, and one that
// opens the result sheet.
class ResultPage : public Page
{
    Q_OBJECT
public:
    ResultPage(const PageDef &definition, const ResultCount &result, PageHost &course);

    // "IMPRIMIR RESULTADO": the sheet's dialog, shown over the course.
    ResultSheetDialog *openSheet();

protected:
    void built() override;

private:
    const ResultCount &m_result;
};

} // namespace Capacitores
