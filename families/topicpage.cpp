/*
 * Adds the back button at one fixed place and size; only its name comes from the page's own
 * TopicBack.
 */
#include "topicpage.h"

#include "builder.h"

namespace Capacitores {

void TopicPage::buildAfter(Builder &builder)
{
    // clang-format off
    const Control back{.kind = Kind::Button, .name = m_back.name, .x = 576, .y = 424, .w = 50,
                       .h = 25, .description = "Voltar ao menu de tópicos", .glyph = Glyph::Home,
                       .tab = 1};
    // clang-format on
    builder.add(back);
}

} // namespace Capacitores
