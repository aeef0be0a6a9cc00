#include "pages.h"

namespace Capacitores::Pages {

using namespace Colours;

extern const PageDef form17 = {
    .page = {.number = 17, .caption = "Teoria 15", .background = clMaroon},
    .family = TopicBack{},
};

} // namespace Capacitores::Pages
