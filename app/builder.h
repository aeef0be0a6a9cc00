// Turns rows of a page table into widgets on the page.
#pragma once

#include "pagedef.h"

#include <vector>

class QLabel;
class QString;
class QWidget;

namespace Capacitores {

class Page;

class Builder
{
public:
    explicit Builder(Page &page);

    QWidget *add(const Control &control);
    void addAll(std::span<const Control> controls);
    // Sets the keyboard order and gives the first stop the focus.
    void finish();

    // Gives a widget a table font (unset: the page's) and its text colour;
    // pages use it for their own default font too.
    static void applyFont(QWidget *widget, Font font, Font pageFont);

private:
    QWidget *parentFor(const Control &control) const;

    Page &m_page;
    std::vector<std::pair<int, QWidget *>> m_tabStops;
};

// Labels carry the width their line was laid out for under this property.
inline constexpr const char *designWidthProperty = "designWidth";

// Stops the program with a message naming the page and the control: a table
// that cannot be built as written.
[[noreturn]] void tableFault(const Page &page, const char *control, const char *fault);

// Accessible name for a control: its description, else its text.
QString accessibleNameOf(const Control &control);

// Writes a line a page computes into one of its labels, as its text and as
// what a screen reader announces, and widens the label to it.
void setLine(QLabel *label, const QString &line);

} // namespace Capacitores
