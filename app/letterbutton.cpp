#include "letterbutton.h"

namespace Capacitores {

LetterButton::LetterButton(QWidget *parent)
    : QToolButton(parent)
{
    setAutoRaise(false); // the frame is raised at rest, not only under the mouse
    setToolButtonStyle(Qt::ToolButtonTextOnly);
    setFocusPolicy(Qt::NoFocus);
}

} // namespace Capacitores
