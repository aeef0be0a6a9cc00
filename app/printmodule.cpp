// The printing module (see printmodule.h): built as a library of its own and
// loaded by the result sheet's dialog.
#include "printmodule.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

using namespace Capacitores::PrintModule;

extern "C" Q_DECL_EXPORT int capacitoresPrint(QWidget *parent, const QString &document,
                                              DrawFunction draw, const void *context)
{
    static_assert(std::is_same_v<decltype(&capacitoresPrint), PrintFunction>);
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setDocName(document);
    printer.setCreator(QStringLiteral("CAPACITORES"));
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("Imprimir a folha de resultado"));
    // One page: nothing to choose but the printer, or a file, and the paper.
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    if (dialog.exec() != QDialog::Accepted)
        return Cancelled;
    QPainter painter;
    if (!painter.begin(&printer))
        return Failed;
    draw(painter, QRectF(0, 0, printer.width(), printer.height()), context);
    if (!painter.end() || printer.printerState() == QPrinter::Error)
        return Failed;
    return Printed;
}
