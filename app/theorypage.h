#pragma once

#include "page.h"

namespace Capacitores {

// The numbered theory pages: their own table plus the page counter and the
// bottom navigation bar.
class TheoryPage : public Page
{
    Q_OBJECT
public:
    using Page::Page;

protected:
    void buildAfter(Builder &builder) override;
    // The counter and the buttons of the bar; the laboratory pages share them.
    static void addBar(Builder &builder, const TheoryBar &bar);
};

} // namespace Capacitores
