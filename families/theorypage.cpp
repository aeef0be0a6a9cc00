#include "theorypage.h"

#include "builder.h"

namespace Capacitores {

using namespace Colours;

void TheoryPage::buildAfter(Builder &builder)
{
    const TheoryBar &bar = m_bar;
    // The bar comes after any button of the page's own in the keyboard order.
    constexpr int firstStop = 100;
    // clang-format off
    const Control counter{.kind = Kind::Label, .name = bar.counter, .x = bar.counterX, .y = 416,
                          .w = 46, .h = 20, .text = bar.counterText, .font = bold(16, clAqua),
                          .background = clBlack};
    const Control buttons[] = {
        {.kind = Kind::Button, .name = bar.next.name, .x = bar.next.x, .y = 416, .w = 90, .h = 25,
         .text = "SEGUE", .font = bar.nextFont, .glyph = Glyph::Next, .tab = firstStop + 1},
        {.kind = Kind::Button, .name = bar.back.name, .x = bar.back.x, .y = 416, .w = 90, .h = 25,
         .text = "RETORNA", .glyph = Glyph::Back, .tab = firstStop + 2},
        {.kind = Kind::Button, .name = bar.home.name, .x = bar.home.x, .y = 416, .w = 90, .h = 25,
         .text = "INÍCIO", .font = bold(11, clMaroon), .glyph = Glyph::Home,
         .tab = firstStop + 3},
    };
    // clang-format on
    builder.add(counter);
    // A page without one of the buttons names none for it.
    for (const Control &button : buttons)
        if (button.name)
            builder.add(button);
}

} // namespace Capacitores
