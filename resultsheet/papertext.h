// Text set on paper (the result sheet, the class report, the key of a
// série): sizes in points whatever the device's resolution, and a line that
// shrinks to fit its box before it is cut.
#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QRectF>
#include <QString>

class QPainter;

namespace Capacitores {

class PaperText
{
public:
    // What a line does when it does not fit its box even at its smallest
    // size: cut with an ellipsis, or first take the further lines the box
    // has room for.
    enum class Overflow : unsigned char { Cut, Wrap };
    struct Shrink {
        qreal smallest; // points
        Overflow overflow;
    };

    // The painter draws in points: its device's own units scaled by
    // dpi / 72, so a font's size is given here in that scale's inverse.
    // Every line of one document shrinks alike.
    PaperText(QPainter &painter, Shrink shrink);

    QFont font(qreal points, bool bold = false) const;
    QFontMetricsF metrics(const QFont &font) const;

    // One line of text in the box, shrunk by half points from `points` down
    // to the smallest size until it fits; what still does not fit overflows
    // as the document says. Text is drawn as text: markup, ampersands and tabs
    // are not read, and a control character (pasted into a field) is shown
    // as a blank.
    void fit(const QRectF &box, const QString &text, qreal points, bool bold = false,
             Qt::Alignment align = Qt::AlignLeft);

private:
    void wrap(const QRectF &box, const QString &text, const QFont &font, Qt::Alignment align);

    QPainter &m_painter;
    qreal m_dpi;
    Shrink m_shrink;
};

} // namespace Capacitores
