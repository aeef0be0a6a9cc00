// The printing module: the toolkit's print dialog and printer, kept in a
// plugin of their own that the program loads the first time anyone prints
// (the student's result sheet, the teacher's report or key), so that
// starting the program never loads print support.
#pragma once

#include <QString>
#include <QStringList>
#include <QtPlugin>

#include <functional>

class QPainter;
class QPagedPaintDevice;
class QWidget;

namespace Capacitores {

class SheetPrinter
{
public:
    enum class Outcome { Printed, Cancelled, Failed };
    // Draws the document onto the printer, page by page (newPage() between
    // pages), within the page's printable area.
    using Paint = std::function<void(QPainter &painter, QPagedPaintDevice &device)>;

    struct Job {
        QString document;    // the job's name in the printer's queue
        QString dialogTitle; // the print dialog's title
        bool landscape = false;
        qreal marginPoints = -1; // on every side of A4; the printer's own where negative
        Paint paint;
    };

    virtual ~SheetPrinter() = default;
    // The print dialog for an A4 document; on "Imprimir", its pages.
    virtual Outcome print(QWidget *parent, const Job &job) = 0;
};

namespace PrintModule {
// The plugin's file name, without the ending the system gives libraries.
inline constexpr const char *moduleName = "capacitores-print";

// Where the program looks for the module: beside it in the build tree, and
// from an installed program, in the folder the build installs it into.
QStringList paths();

// The first of `paths` that loads and offers this version of the interface;
// null where none does. Why each one was refused goes to the log; the
// caller tells the user in plain words. A module stays loaded for the rest
// of the run, as the toolkit's print support it brings in must.
SheetPrinter *load(const QStringList &paths);
} // namespace PrintModule

} // namespace Capacitores

// The version goes up whenever the class above changes: a module built for
// another version is refused when loaded, not called the wrong way.
#define CAPACITORES_SHEET_PRINTER_IID "br.edu.capacitores.SheetPrinter/3"
Q_DECLARE_INTERFACE(Capacitores::SheetPrinter, CAPACITORES_SHEET_PRINTER_IID)
