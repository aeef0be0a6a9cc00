#include "pages.h"

namespace Capacitores::Pages {

using namespace Colours;

extern const PageDef form18 = {
    .page = {.number = 18, .caption = "Teoria 16", .background = clMaroon},
    .family = TopicBack{},
};

} // namespace Capacitores::Pages
