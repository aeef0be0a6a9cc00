// The result sheet on paper: one A4 page drawn from the sheet's texts, into
// a PDF or onto a printer (sheetfile.h writes the PDF to disk).
#pragma once

#include "../exercise/resultsheet.h"

#include <QByteArray>
#include <QRectF>
#include <QString>

class QPainter;

namespace Capacitores::SheetWriter {

// The page the sheet is laid out on, in points: A4.
inline constexpr qreal pageWidth = 595.28;
inline constexpr qreal pageHeight = 841.89;
inline constexpr qreal margin = 36;

// Draws the sheet into `area`, in the painter's device coordinates: the A4
// layout, scaled down where the area is smaller (a printer's margins).
void draw(QPainter &painter, const QRectF &area, const Exercise::ResultSheet &sheet);

// The sheet as a one-page A4 PDF.
QByteArray pdf(const Exercise::ResultSheet &sheet);

} // namespace Capacitores::SheetWriter
