// A physics function that asks the widget layer for something (here the
// page's scale) runs back up through the layers. The physics library links
// only what lies beneath it, so a program built on it does not link.
// expect: undefined reference to `Capacitores::Look::scaleOf
#include "physics/plates.h"

class QWidget;

namespace Capacitores::Look {
double scaleOf(const QWidget *widget);
}

int main()
{
    return Capacitores::Look::scaleOf(nullptr) > 1 ? 1 : 0;
}
