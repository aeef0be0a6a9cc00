// The printing module: the toolkit's print dialog and printer, kept in a
// library of their own that the course loads the first time the student
// prints, so that starting the course never loads print support.
#pragma once

class QPainter;
class QRectF;
class QString;
class QWidget;

namespace Capacitores::PrintModule {

// Draws the document into the area of the painter's device.
using DrawFunction = void (*)(QPainter &painter, const QRectF &area, const void *context);

enum Outcome : int { Printed = 0, Cancelled = 1, Failed = 2 };

// int print(QWidget *parent, const QString &document, DrawFunction draw,
//           const void *context): the print dialog for a one-page A4
// document; on "Imprimir", the page drawn by `draw`.
using PrintFunction = int (*)(QWidget *parent, const QString &document, DrawFunction draw,
                              const void *context);
inline constexpr const char *printFunction = "capacitoresPrint";
// The module's file name, without the ending the system gives libraries.
inline constexpr const char *moduleName = "capacitores-print";

} // namespace Capacitores::PrintModule
