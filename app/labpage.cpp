/*
 * Links a laboratory page's instruments to the labels that show their readings: readOutOf() finds
 * the instrument's table row and wraps the label it names in a ReadOut, which writes values after
 * the quantity.
 */
#include "labpage.h"

#include "builder.h"

#include <QLabel>

#include <string_view>

namespace Capacitores {

// Must be built before the label is first written: "Carga:" gives the quantity "Carga", but
// "Carga: 5" no longer ends in a colon and is a fault.
ReadOut::ReadOut(const Page &page, const char *label)
    : m_label(page.need<QLabel>(label))
    , m_quantity(m_label->text())
{
    if (!m_quantity.endsWith(QLatin1Char(':')))
        tableFault(page, label, "a read-out names its quantity, ending in ':'");
    m_quantity.chop(1);
}

void ReadOut::show(const QString &value) const
{
    show(value, m_quantity);
}

// The quantity given here serves this call alone; the next show(value) goes back to m_quantity.
void ReadOut::show(const QString &value, const QString &quantity) const
{
    setLine(m_label, quantity + QStringLiteral(": ") + value);
}

void ReadOut::setVisible(bool visible) const
{
    m_label->setVisible(visible);
}

void ReadOut::describe(const QString &description) const
{
    m_label->setAccessibleDescription(description);
}

ReadOut LabPage::readOutOf(const char *instrument) const
{
    for (const Control &row : definition().page.controls) {
        if (std::string_view(row.name) != instrument)
            continue;
        if (!row.reading)
            tableFault(*this, instrument,
                       "the experiment reads it out, but its row names no reading");
        return ReadOut(*this, row.reading);
    }
    tableFault(*this, instrument, "the experiment needs this control; the table has no row for it");
}

} // namespace Capacitores
