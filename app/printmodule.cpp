// The printing module (see printmodule.h): built as a plugin of its own and
// loaded by the result sheet's dialog.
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
    Outcome print(QWidget *parent, const QString &document, const Draw &draw) override
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setPageOrientation(QPageLayout::Portrait);
        printer.setDocName(document);
        printer.setCreator(QStringLiteral("CAPACITORES"));
        QPrintDialog dialog(&printer, parent);
        dialog.setWindowTitle(QStringLiteral("Imprimir a folha de resultado"));
        // One page: nothing to choose but the printer, or a file, and the paper.
        dialog.setOptions(QAbstractPrintDialog::PrintToFile
                          | QAbstractPrintDialog::PrintShowPageSize);
        if (dialog.exec() != QDialog::Accepted)
            return Outcome::Cancelled;
        QPainter painter;
        if (!painter.begin(&printer))
            return Outcome::Failed;
        draw(painter, QRectF(0, 0, printer.width(), printer.height()));
        if (!painter.end() || printer.printerState() == QPrinter::Error)
            return Outcome::Failed;
        return Outcome::Printed;
    }
};

} // namespace Capacitores

#include "printmodule.moc"
