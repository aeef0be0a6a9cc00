// The teacher's printing module (see teacherprint.h).
#include "teacherprint.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

using namespace Capacitores::TeacherPrint;

// C linkage keeps the exported symbol spelled exactly as in printFunction, the name it can be
// looked up by.
extern "C" Q_DECL_EXPORT int capacitoresPrintPages(QWidget *parent, const QString &document,
                                                   bool landscape, PaintFunction paint,
                                                   const void *context)
{
    // A lookup by name carries no type, so a changed parameter list would go unnoticed until the
    // call. This stops the build instead.
    static_assert(std::is_same_v<decltype(&capacitoresPrintPages), PrintFunction>);
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    printer.setPageMargins(QMarginsF(28, 28, 28, 28), QPageLayout::Point);
    printer.setDocName(document);
    printer.setCreator(QStringLiteral("CAPACITORES"));
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("Imprimir: ") + document);
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    // Nothing has been painted yet, so cancelling leaves no print job behind.
    if (dialog.exec() != QDialog::Accepted)
        return Cancelled;
    QPainter painter;
    if (!painter.begin(&printer))
        return Failed;
    paint(painter, printer, context);
    // Ending the painter finishes the job, so an error may show only now. The state is therefore
    // read after end().
    if (!painter.end() || printer.printerState() == QPrinter::Error)
        return Failed;
    return Printed;
}
