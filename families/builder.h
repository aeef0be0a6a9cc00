// Turns rows of a page table into widgets on the page.
#pragma once

#include "pagedef.h"

#include <concepts>
#include <vector>

class QLabel;
class QString;
class QWidget;

namespace Capacitores {

class Page;

// How a kind of control takes the page's scale when the page is laid out.
// Every control is placed at its row's geometry times the scale, and one
// that keeps its own font gets it at its size times the scale; besides:
enum class Scaling : quint8 {
    Placed,    // nothing more: what it draws inside it draws at Look::scaleOf
    LineWidth, // a label: as wide as its one line at the scale, to the pixel
    Picture,   // a picture: its bitmap's size at the scale, the bitmap drawn for it
    Arranged,  // a group: spreads its own items again over its new room
};

// What a kind's builder works from: the row, the page and the widget the
// control goes in.
struct Making {
    Page &page;
    const Control &row;
    QWidget *parent;
    Font pageFont;
};

// A kind of control, as the builder and the page's layout use it.
struct KindInfo {
    QWidget *(*make)(const Making &);
    bool ownFont; // keeps the font the builder gave it through every layout
    Scaling scaling;
};

// One description for each Kind, in builder.cpp, with these three members:
//   static QWidget *make(const Making &);
//   static constexpr bool ownFont;
//   static constexpr Scaling scaling;
template<Kind>
struct KindOf;

template<Kind K>
constexpr KindInfo describe()
{
    using D = KindOf<K>;
    static_assert(
        requires { sizeof(D); }, "kindError_notDescribed");
    static_assert(
        requires(const Making &m) {
            {
                D::make(m)
                } -> std::same_as<QWidget *>;
        },
        "kindError_saysNotHowItIsBuilt");
    static_assert(
        requires {
            {
                D::ownFont
                } -> std::convertible_to<bool>;
        },
        "kindError_saysNotWhetherItKeepsItsOwnFont");
    static_assert(
        requires {
            {
                D::scaling
                } -> std::convertible_to<Scaling>;
        },
        "kindError_saysNotHowItTakesTheScale");
    return {&D::make, D::ownFont, D::scaling};
}

// The description of a kind of control.
const KindInfo &kindInfo(Kind kind);

class Builder
{
public:
    explicit Builder(Page &page);

    QWidget *add(const Control &control);
    void addAll(std::span<const Control> controls);
    // Sets the keyboard order and gives the first stop the focus.
    void finish();

private:
    QWidget *parentFor(const Control &control) const;
    void checkName(const Control &control) const;
    void connectReading(const Control &control, QWidget *widget) const;
    // What every control gets whatever its kind: its name, its place on the
    // page, its accessible name, its place in the keyboard order, its state.
    void settle(QWidget *widget, const Control &control, const KindInfo &kind);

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
