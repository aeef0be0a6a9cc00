#pragma once

#include "page.h"

namespace Capacitores {

// The component pages: their own table plus the small back button that leads
// to the topic menu.
class TopicPage : public Page
{
    Q_OBJECT
public:
    TopicPage(const PageDef &definition, const TopicBack &back, PageHost &course)
        : Page(definition, course)
        , m_back(back)
    {
    }

protected:
    void buildAfter(Builder &builder) override;

private:
    const TopicBack &m_back;
};

} // namespace Capacitores
