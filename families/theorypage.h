#pragma once

#include "page.h"

namespace Capacitores {

// The numbered theory pages: their own table plus the page counter and the
// bottom navigation bar, rows of the same table (withTheoryBar).
class TheoryPage : public Page
{
    Q_OBJECT
public:
    TheoryPage(const PageDef &definition, const TheoryBar &bar, PageHost &course)
        : Page(definition, course)
        , m_bar(bar)
    {
    }

    const TheoryBar &bar() const { return m_bar; }

private:
    const TheoryBar &m_bar;
};

} // namespace Capacitores
