#pragma once

#include "page.h"

namespace Capacitores {

// The component pages: their own table plus the small back button that leads
// to the topic menu.
class TopicPage : public Page
{
    Q_OBJECT
public:
    using Page::Page;

protected:
    void buildAfter(Builder &builder) override;
};

} // namespace Capacitores
