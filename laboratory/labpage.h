// The laboratory pages: the bar of the theory pages with their counter
// "L1/3" …, and the read-outs an experiment writes its figures into. Each
// experiment is a family of its own built on this one.
#pragma once

#include "theorypage.h"

#include <QColor>

class QLabel;

namespace Capacitores {

// A label of the page's table that reads a value out: its table text names
// the quantity ("Tensão:"), and what is shown, to the eye and to a screen
// reader alike, is "Tensão: 40 V".
class ReadOut
{
public:
    ReadOut() = default;
    // The read-out `label` of the page; a label that is missing, or whose
    // text is not a quantity ending in ':', stops the program.
    ReadOut(const Page &page, const char *label);

    void show(const QString &value) const;
    // The value of another quantity in the same place ("Soma das cargas"
    // where the table says "Soma das tensões:").
    void show(const QString &value, const QString &quantity) const;
    void setVisible(bool visible) const;
    // Greyed: a value the capacitor would not reach (its dielectric breaks
    // down first); a screen reader hears `why` with it, in place of any
    // description.
    void setGreyed(bool greyed, const QString &why = {}) const;
    // What a screen reader adds after the value: what the quantity means.
    void describe(const QString &description) const;

private:
    QLabel *m_label = nullptr;
    QString m_quantity;
    QColor m_colour; // of the text, as the table sets it
};

class LabPage : public TheoryPage
{
    Q_OBJECT
public:
    LabPage(const PageDef &definition, const TheoryBar &bar, PageHost &course)
        : TheoryPage(definition, bar, course)
    {
    }

protected:
    // The read-out that the row of `instrument` names as its reading.
    ReadOut readOutOf(const char *instrument) const;
};

} // namespace Capacitores
