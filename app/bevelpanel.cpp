/*
 * Paints a panel's raised edge and caption over the background Qt fills from the palette's Window
 * colour. The setters store what changed and ask for a repaint; paintEvent reads the colours from
 * the palette each time, so none are kept here.
 */
#include "bevelpanel.h"

#include <QAccessible>
#include <QPainter>

namespace Capacitores {

BevelPanel::BevelPanel(QWidget *parent)
    : QWidget(parent)
{
    setAutoFillBackground(true);
}

void BevelPanel::setCaption(const QString &caption)
{
    if (caption == m_caption)
        return;
    m_caption = caption;
    setAccessibleName(caption);
    if (QAccessible::isActive()) {
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
    update();
}

void BevelPanel::setBevel(bool bevel)
{
    m_bevel = bevel;
    update();
}

void BevelPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect r = rect();
    if (m_bevel) {
        const QColor light = palette().color(QPalette::Light);
        const QColor dark = palette().color(QPalette::Dark);
        painter.setPen(light);
        painter.drawLine(r.topLeft(), r.topRight());
        painter.drawLine(r.topLeft(), r.bottomLeft());
        // Drawn after the light pair, so the dark lines win the two corners they share with it,
        // top right and bottom left.
        painter.setPen(dark);
        painter.drawLine(r.bottomLeft(), r.bottomRight());
        painter.drawLine(r.topRight(), r.bottomRight());
    }
    if (!m_caption.isEmpty()) {
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(r, Qt::AlignCenter | Qt::TextSingleLine, m_caption);
    }
}

} // namespace Capacitores
