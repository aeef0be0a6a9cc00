/*
 * A line edit that draws a thin raised edge over the outermost pixels of its usual rendering.
 */
#include "tilededit.h"

#include <QPainter>

namespace Capacitores {

TiledEdit::TiledEdit(QWidget *parent)
    : QLineEdit(parent)
{
    // Room for the tile around the field's own sunken frame.
    setTextMargins(1, 0, 1, 0);
}

void TiledEdit::paintEvent(QPaintEvent *event)
{
    QLineEdit::paintEvent(event);
    QPainter painter(this);
    const QRect r = rect();
    painter.setPen(palette().color(QPalette::Light));
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
    // Drawn after the light lines, so the shadow colour wins at the top-right and bottom-left
    // corners, where both meet.
    painter.setPen(palette().color(QPalette::Shadow));
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomRight());
}

} // namespace Capacitores
