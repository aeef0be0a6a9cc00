#pragma once

#include "page.h"

namespace Capacitores {

// The frame every question page shares: a panel in the family's colour that
// fills the page, and along its foot "INÍCIO", the running score and "SEGUE".
class QuestionPage : public Page
{
    Q_OBJECT
public:
    using Page::Page;

    const QuestionFrame &frame() const;

protected:
    void buildBefore(Builder &builder) override;
};

std::unique_ptr<Page> createQuestionPage(const PageDef &definition, Course &course);

} // namespace Capacitores
