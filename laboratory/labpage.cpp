/*
 * Makes read-outs of the labels in a page's table. A ReadOut takes the quantity's name from the
 * label's text once and rebuilds the whole line at each show(); readOutOf() finds the one that
 * belongs to a control through that control's row. Faults in the table come to light while the
 * page is built, not when a value is first shown.
 */
#include "labpage.h"

#include "builder.h"

#include <QLabel>

#include <string_view>

namespace Capacitores {

ReadOut::ReadOut(const Page &page, const char *label)
    : m_label(page.need<QLabel>(label))
    , m_quantity(m_label->text())
    , m_colour(m_label->palette().color(QPalette::WindowText))
{
    if (!m_quantity.endsWith(QLatin1Char(':')))
        tableFault(page, label, "a read-out names its quantity, ending in ':'");
    m_quantity.chop(1);
}

void ReadOut::show(const QString &value) const
{
    show(value, m_quantity);
}

void ReadOut::show(const QString &value, const QString &quantity) const
{
    setLine(m_label, quantity + QStringLiteral(": ") + value);
}

void ReadOut::setVisible(bool visible) const
{
    m_label->setVisible(visible);
}

void ReadOut::setGreyed(bool greyed, const QString &why) const
{
    const QColor colour = greyed ? QColor(150, 150, 165) : m_colour;
    QPalette palette = m_label->palette();
    // Called on each move of a slider, so the palette is set only when the colour really changes.
    if (palette.color(QPalette::WindowText) != colour) {
        for (auto group : {QPalette::Active, QPalette::Inactive})
            palette.setColor(group, QPalette::WindowText, colour);
        m_label->setPalette(palette);
    }
    // Setting the colour back also empties the description, so a text given with describe() does
    // not survive a call to setGreyed().
    const QString description = greyed ? why : QString();
    if (m_label->accessibleDescription() != description)
        m_label->setAccessibleDescription(description);
}

void ReadOut::describe(const QString &description) const
{
    m_label->setAccessibleDescription(description);
}

ReadOut LabPage::readOutOf(const char *instrument) const
{
    for (const Control &row : definition().page.controls) {
        // Compares the characters; two equal names may well be different pointers.
        if (std::string_view(row.name) != instrument)
            continue;
        if (!row.reading)
            tableFault(*this, instrument,
                       "the experiment reads it out, but its row names no reading");
        return ReadOut(*this, row.reading);
    }
    // Nothing is returned after this: tableFault() ends the program.
    tableFault(*this, instrument, "the experiment needs this control; the table has no row for it");
}

} // namespace Capacitores
