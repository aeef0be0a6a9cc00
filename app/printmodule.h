// The printing module: the toolkit's print dialog and printer, kept in a
// plugin of their own that the course loads the first time the student
// prints, so that starting the course never loads print support.
#pragma once

#include <QtPlugin>

#include <functional>

class QPainter;
class QRectF;
class QString;
class QWidget;

namespace Capacitores {

class SheetPrinter
{
public:
    enum class Outcome { Printed, Cancelled, Failed };
    // Draws the document into the area of the painter's device.
    using Draw = std::function<void(QPainter &painter, const QRectF &area)>;

    virtual ~SheetPrinter() = default;
    // The print dialog for a one-page A4 document; on "Imprimir", the page
    // drawn by `draw`.
    virtual Outcome print(QWidget *parent, const QString &document, const Draw &draw) = 0;
};

namespace PrintModule {
// The plugin's file name, without the ending the system gives libraries.
inline constexpr const char *moduleName = "capacitores-print";
} // namespace PrintModule

} // namespace Capacitores

// The version goes up whenever the class above changes: a module built for
// another version is refused when loaded, not called the wrong way.
#define CAPACITORES_SHEET_PRINTER_IID "br.edu.capacitores.SheetPrinter/2"
Q_DECLARE_INTERFACE(Capacitores::SheetPrinter, CAPACITORES_SHEET_PRINTER_IID)
