#include "letterbutton.h"

namespace Capacitores {

LetterButton::LetterButton(QWidget *parent)
    : QToolButton(parent)
{
    setAutoRaise(false); // the frame is raised at rest, not only under the mouse
    setToolButtonStyle(Qt::ToolButtonTextOnly);
    setFocusPolicy(Qt::NoFocus);
    // Once the question is judged the letters grey out, so the row reads as
    // closed while the mark and the icon say what was chosen.
    QPalette p = palette();
    p.setColor(QPalette::Disabled, QPalette::ButtonText,
               p.color(QPalette::Disabled, QPalette::Dark));
    setPalette(p);
}

} // namespace Capacitores
