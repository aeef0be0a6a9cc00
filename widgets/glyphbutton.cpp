/*
 * Draws a push button whose glyph and caption are centred together as one group. The style paints
 * the bevel and focus frame, while paintEvent measures and places the content itself, using the
 * page scale for the glyph, gap and focus inset.
 */
#include "glyphbutton.h"

#include "glyphs.h"
#include "look.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace Capacitores {

GlyphButton::GlyphButton(Glyph glyph, const QString &text, QWidget *parent)
    : QPushButton(text, parent)
    , m_glyph(glyph)
{
    // Inside a dialog, a push button is otherwise auto-default and could be triggered by Enter
    // while focused elsewhere.
    setAutoDefault(false);
    setDefault(false);
}

void GlyphButton::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    painter.drawControl(QStyle::CE_PushButtonBevel, option);

    const qreal scale = Look::scaleOf(this);
    const QPixmap glyph = Glyphs::half(m_glyph, isEnabled(), devicePixelRatioF(), scale);
    const QString caption = text();
    const int glyphSide = Glyphs::side(scale);
    const int glyphWidth = glyph.isNull() ? 0 : glyphSide;
    const int textWidth = caption.isEmpty() ? 0 : fontMetrics().horizontalAdvance(caption);
    // The gap counts only between two parts, so a lone glyph or caption stays centred.
    const int gap = (glyphWidth && textWidth) ? qRound(spacing * scale) : 0;
    const int total = glyphWidth + gap + textWidth;

    QRect area = rect();
    // The content moves with the pressed or checked bevel by the style's own offsets.
    if (isDown() || isChecked())
        area.translate(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
                       style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this));
    // With an area 100 wide at x 0, glyph 20, gap 4 and text 36, total is 60: the glyph starts at
    // 20, the text at 44.
    int x = area.x() + (area.width() - total) / 2;
    if (glyphWidth) {
        painter.drawPixmap(x, area.y() + (area.height() - glyphSide) / 2, glyph);
        x += glyphWidth + gap;
    }
    if (textWidth) {
        const QRect textRect(x, area.y(), textWidth + 1, area.height());
        painter.drawItemText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic,
                             palette(), isEnabled(), caption, QPalette::ButtonText);
    }
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        const int inset = qRound(4 * scale);
        focus.rect = rect().adjusted(inset, inset, -inset, -inset);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

} // namespace Capacitores
