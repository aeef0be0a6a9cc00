/*
 * Paints a coloured panel in layers: background, optional bevel, then caption on top. The setters
 * store state and schedule a repaint, while colours and bevel thickness are looked up afresh at
 * each paint.
 */
#include "bevelpanel.h"

#include "look.h"

#include <QAccessible>
#include <QPainter>

#include <algorithm>

namespace Capacitores {

BevelPanel::BevelPanel(QWidget *parent)
    : QWidget(parent)
{
    // Qt fills the palette background before paintEvent runs, so paintEvent draws none itself.
    setAutoFillBackground(true);
}

void BevelPanel::setCaption(const QString &caption)
{
    // An unchanged caption stops here, so screen readers hear no repeated name change.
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

void drawBevel(QPainter &painter, QRect rect, QColor light, QColor dark, qreal scale)
{
    // One pixel at 100 %, as many whole pixels as the scale makes of it:
    // the light edges first, the dark ones over their corners.
    const int t = std::max(1, qRound(scale));
    painter.fillRect(rect.left(), rect.top(), rect.width(), t, light);
    painter.fillRect(rect.left(), rect.top(), t, rect.height(), light);
    // QRect::bottom() is the last row inside, hence the + 1: with top 0, height 10 and t = 2, the
    // strip starts at 9 - 2 + 1 = 8 and covers rows 8 and 9.
    painter.fillRect(rect.left(), rect.bottom() - t + 1, rect.width(), t, dark);
    painter.fillRect(rect.right() - t + 1, rect.top(), t, rect.height(), dark);
}

void BevelPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect r = rect();
    if (m_bevel)
        drawBevel(painter, r, palette().color(QPalette::Light), palette().color(QPalette::Dark),
                  Look::scaleOf(this));
    if (!m_caption.isEmpty()) {
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(r, Qt::AlignCenter | Qt::TextSingleLine, m_caption);
    }
}

} // namespace Capacitores
