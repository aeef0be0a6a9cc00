#include "pages.h"

namespace Capacitores::Pages {

using namespace Colours;

extern const PageDef form14 = {
    .page = {.number = 14, .caption = "Teoria 12", .background = clMaroon},
    .family = TopicBack{},
};

} // namespace Capacitores::Pages
