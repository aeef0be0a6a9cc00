#include "pages.h"

namespace Capacitores::Pages {

using namespace Colours;

extern const PageDef form15 = {
    .page = {.number = 15, .caption = "Teoria 13", .background = clMaroon},
    .family = TopicBack{},
};

} // namespace Capacitores::Pages
