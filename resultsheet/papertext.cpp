/*
 * Sets single strings into boxes on a painter whose unit is a point, measuring them against the
 * painter's own device. fit() tries falling sizes on one line; what still overflows goes to wrap()
 * or is cut, as the Shrink given at construction says. The painter is held by reference, so it
 * must outlive the object, and drawing leaves its font changed.
 */
#include "papertext.h"

#include "look.h"

#include <QPaintDevice>
#include <QPainter>
#include <QStringList>
#include <QTextLayout>

#include <algorithm>

namespace Capacitores {

PaperText::PaperText(QPainter &painter, Shrink shrink)
    : m_painter(painter)
    , m_dpi(painter.device()->logicalDpiY())
    , m_shrink(shrink)
{
}

QFont PaperText::font(qreal points, bool bold) const
{
    QFont f = Look::qfont(Font{11, bold, {}});
    // Qt multiplies a point size by dpi / 72, and the painter's scale does so again. At 600 dpi,
    // 10 points is set as 1.2, which Qt makes 10 units and the scale enlarges to 10 real points.
    f.setPointSizeF(points * 72.0 / m_dpi);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

QFontMetricsF PaperText::metrics(const QFont &font) const
{
    return QFontMetricsF(font, m_painter.device());
}

void PaperText::fit(const QRectF &box, const QString &text, qreal points, bool bold,
                    Qt::Alignment align)
{
    if (text.isEmpty())
        return;
    QString shown = text;
    for (QChar &c : shown) {
        if (c.category() == QChar::Other_Control)
            c = u' ';
    }
    const int oneLine = int(align | Qt::AlignVCenter) | Qt::TextSingleLine;
    QFont f;
    // The 0.01 keeps the smallest size in the loop despite rounding: 10 down to 6.5 tries eight
    // sizes. The last one tried stays in f for the cut below.
    for (qreal size = points; size >= m_shrink.smallest - 0.01; size -= 0.5) {
        f = font(size, bold);
        if (metrics(f).horizontalAdvance(shown) <= box.width()) {
            m_painter.setFont(f);
            m_painter.drawText(box, oneLine, shown);
            return;
        }
    }
    if (m_shrink.overflow == Overflow::Wrap) {
        wrap(box, shown, font(m_shrink.smallest, bold), align);
        return;
    }
    m_painter.setFont(f);
    m_painter.drawText(box, oneLine, metrics(f).elidedText(shown, Qt::ElideRight, box.width()));
}

// At the smallest size, as many lines as the box holds; the last one that
// fits takes the rest, cut.
void PaperText::wrap(const QRectF &box, const QString &text, const QFont &font, Qt::Alignment align)
{
    const QFontMetricsF fm = metrics(font);
    // A box lower than one line still gets a line.
    const int lines = std::max(1, int(box.height() / fm.lineSpacing()));
    QStringList broken;
    QTextLayout layout(text, font, m_painter.device());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(box.width());
        // The last line ignores the layout's break and takes all the remaining text, so the
        // ellipsis shows that something was left out.
        if (broken.size() == lines - 1) {
            broken << fm.elidedText(text.mid(line.textStart()), Qt::ElideRight, box.width());
            break;
        }
        broken << text.mid(line.textStart(), line.textLength());
    }
    layout.endLayout();
    m_painter.setFont(font);
    // Centres the lines actually made: two lines of 8 in a box of 18 start 1 below its top.
    const qreal top = box.top() + (box.height() - broken.size() * fm.lineSpacing()) / 2;
    for (qsizetype i = 0; i < broken.size(); ++i) {
        const QRectF lineBox(box.left(), top + i * fm.lineSpacing(), box.width(), fm.lineSpacing());
        m_painter.drawText(lineBox, int(align | Qt::AlignVCenter) | Qt::TextSingleLine, broken[i]);
    }
}

} // namespace Capacitores
