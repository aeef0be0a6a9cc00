#include "pages.h"

namespace Capacitores::Pages {

using namespace Colours;

extern const PageDef form16 = {
    .page = {.number = 16, .caption = "Teoria 14", .background = clMaroon},
    .family = TopicBack{},
};

} // namespace Capacitores::Pages
