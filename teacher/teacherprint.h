// Printing the teacher's documents: the toolkit's print support lives in a
// module of its own, loaded the first time the teacher prints, so that the
// program, which is also the students' course, never loads it at start.
#pragma once

class QPagedPaintDevice;
class QPainter;
class QString;
class QWidget;

namespace Capacitores::TeacherPrint {

// Draws the document page by page onto the printer.
using PaintFunction = void (*)(QPainter &painter, QPagedPaintDevice &device, const void *context);

enum Outcome : int { Printed = 0, Cancelled = 1, Failed = 2 };

// int print(QWidget *parent, const QString &document, bool landscape,
//           PaintFunction paint, const void *context): the print dialog,
// then the pages on A4.
using PrintFunction = int (*)(QWidget *parent, const QString &document, bool landscape,
                              PaintFunction paint, const void *context);
inline constexpr const char *printFunction = "capacitoresPrintPages";
inline constexpr const char *moduleName = "capacitores-teacher-print";

} // namespace Capacitores::TeacherPrint
