// The printing module (see printmodule.h): built as a plugin of its own and
// loaded by the result sheet's dialog and the teacher's window.
#include "printmodule.h"

#include <QObject>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

namespace Capacitores {

class PrintModulePlugin : public QObject, public SheetPrinter
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID CAPACITORES_SHEET_PRINTER_IID)
    Q_INTERFACES(Capacitores::SheetPrinter)

public:
    Outcome print(QWidget *parent, const Job &job) override
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setPageOrientation(job.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
        if (job.marginPoints >= 0)
            printer.setPageMargins(
                QMarginsF(job.marginPoints, job.marginPoints, job.marginPoints, job.marginPoints),
                QPageLayout::Point);
        printer.setDocName(job.document);
        printer.setCreator(QStringLiteral("CAPACITORES"));
        QPrintDialog dialog(&printer, parent);
        dialog.setWindowTitle(job.dialogTitle);
        // Nothing to choose but the printer, or a file, and the paper.
        dialog.setOptions(QAbstractPrintDialog::PrintToFile
                          | QAbstractPrintDialog::PrintShowPageSize);
        if (dialog.exec() != QDialog::Accepted)
            return Outcome::Cancelled;
        QPainter painter;
        if (!painter.begin(&printer))
            return Outcome::Failed;
        job.paint(painter, printer);
        if (!painter.end() || printer.printerState() == QPrinter::Error)
            return Outcome::Failed;
        return Outcome::Printed;
    }
};

} // namespace Capacitores

#include "printmodule.moc"
