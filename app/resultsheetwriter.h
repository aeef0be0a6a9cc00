// The result sheet on paper: one A4 page drawn from the sheet's texts, into
// a PDF or onto a printer, and the PDF written to a file all or nothing.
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

struct Saved {
    bool ok = false;
    QString problem; // in plain Portuguese, for the student
};

// Writes the file whole or not at all: an existing file of that name is
// replaced only once the new one is complete, and a failure leaves nothing
// behind.
Saved save(const QByteArray &bytes, const QString &path);

} // namespace Capacitores::SheetWriter
