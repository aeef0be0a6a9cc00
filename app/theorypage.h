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
};

} // namespace Capacitores
