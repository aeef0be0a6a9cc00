#pragma once

#include "page.h"

namespace Capacitores {

// The final result: its own table, and a button that writes the number of
// right answers, as it stands at each press, into the result field.
class ResultPage : public Page
{
    Q_OBJECT
public:
    ResultPage(const PageDef &definition, const ResultCount &result, Course &course);

protected:
    void buildAfter(Builder &builder) override;

private:
    const ResultCount &m_result;
};

} // namespace Capacitores
