// A control that writes its own read-out through the page families' helper
// (here setLine, which also widens the label) runs back up from the widget
// layer into the families. The widget library links only what lies beneath
// it, so a program built on it does not link.
// links: capacitores_widgets
// expect: undefined reference to `Capacitores::setLine
#include "look.h"

#include <QLabel>
#include <QString>

namespace Capacitores {
void setLine(QLabel *label, const QString &line);
}

int main(int argc, char **)
{
    // Never called: the program has to link before it could be.
    if (argc > 1)
        Capacitores::setLine(nullptr, QString());
    return 0;
}
