#include "tilededit.h"

#include "bevelpanel.h"
#include "look.h"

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
    drawBevel(painter, rect(), palette().color(QPalette::Light), palette().color(QPalette::Shadow),
              Look::scaleOf(this));
}

} // namespace Capacitores
