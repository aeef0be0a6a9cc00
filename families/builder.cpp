/*
 * Turns the rows of a page's table into Qt widgets. `add` checks a row's name and kind, has the
 * maker for that kind create the widget under its parent, links a read-out label and hands the
 * result to `settle`, which places it on the page. Parents and read-outs are looked up by name
 * among the controls already built, so their rows must come first. Tab stops pile up in the
 * builder until `finish` chains them, which therefore has to run after the last row. A row that
 * breaks these rules ends the program through `tableFault`.
 */
#include "builder.h"

#include "bevelpanel.h"
#include "glyphbutton.h"
#include "labdrawings.h"
#include "letterbutton.h"
#include "look.h"
#include "page.h"
#include "radiogroup.h"
#include "tilededit.h"
#include "valueslider.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <algorithm>
#include <array>
#include <utility>

namespace Capacitores {

namespace {

// A null pointer gives an empty string, so a row may leave its text columns unset.
QString text(const char *utf8)
{
    return QString::fromUtf8(utf8 ? utf8 : "");
}

// The palette colour alone would not show: a plain child widget lets its parent through until it
// is told to fill its own background.
void setBackground(QWidget *widget, QColor colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

// Null for `Drawing::None` and for a value outside the enumeration; the maker of drawings turns
// that into a table fault.
QWidget *makeDrawing(Drawing drawing, QWidget *parent)
{
    switch (drawing) {
    case Drawing::Plates: return new PlatesDrawing(parent);
    case Drawing::Circuit: return new CircuitDrawing(parent);
    case Drawing::Plot: return new RcPlot(parent);
    case Drawing::Association: return new AssociationDrawing(parent);
    case Drawing::None: break;
    }
    return nullptr;
}

} // namespace

// Does not return, since `qFatal` ends the program. Callers rely on this: they use the pointer
// they have just checked without leaving the function themselves.
void tableFault(const Page &page, const char *control, const char *fault)
{
    // A broken table is a fault of the program, not of the student: stop, in
    // every build, and say where.
    qFatal("Form%d, control %s: %s", page.number(), control && *control ? control : "(no name)",
           fault);
}

// A description takes precedence over the caption, even when it is an empty string; only a null
// one falls back to the text, without its outer blanks.
QString accessibleNameOf(const Control &control)
{
    if (control.description)
        return text(control.description);
    return text(control.text).trimmed();
}

void setLine(QLabel *label, const QString &line)
{
    if (label->text() == line)
        return;
    label->setText(line);
    label->setAccessibleName(line);
    label->resize(label->fontMetrics().horizontalAdvance(line) + 1, label->height());
}

Builder::Builder(Page &page)
    : m_page(page)
{
}

// A row without a parent sits directly on the page.
QWidget *Builder::parentFor(const Control &control) const
{
    if (!control.parent)
        return &m_page;
    auto *panel = m_page.control<BevelPanel>(control.parent);
    if (!panel)
        tableFault(m_page, control.name, "its parent panel is not on the page (or comes later)");
    return panel;
}

// --- The kinds of control --------------------------------------------------

template<>
struct KindOf<Kind::Label> {
    static QWidget *make(const Making &m)
    {
        const Control &c = m.row;
        auto *label = new QLabel(text(c.text), m.parent);
        // Keeps Qt from guessing: by default a text that looks like HTML would be shown as rich
        // text.
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // The font has to be set before the width is measured below, or the line would be measured
        // in the wrong one.
        Look::applyFont(label, c.font, m.pageFont);
        if (c.background.isSet())
            setBackground(label, toQColor(c.background));
        // Labels size themselves to their one line; one pixel more keeps the
        // last bold stroke from being clipped.
        const int width = label->fontMetrics().horizontalAdvance(label->text()) + 1;
        const int px = (c.font.isSet() ? c.font : m.pageFont).px;
        label->setGeometry(c.x, c.y, width, Look::lineHeight(px));
        // The width the line was laid out for, kept for the layout checks.
        if (c.w > 0)
            label->setProperty(designWidthProperty, c.w);
        return label;
    }
    static constexpr bool ownFont = true;
    static constexpr Scaling scaling = Scaling::LineWidth;
};

template<>
struct KindOf<Kind::Picture> {
    static QWidget *make(const Making &m)
    {
        const Control &c = m.row;
        if (!c.picture || !QFile::exists(assetPath(c.picture)))
            tableFault(m.page, c.name, "its picture is not among the assets");
        auto *label = new QLabel(m.parent);
        label->setGeometry(c.x, c.y, c.w, c.h);
        m.page.addPicture(label, c.picture);
        return label;
    }
    static constexpr bool ownFont = false;
    static constexpr Scaling scaling = Scaling::Picture;
};

template<>
struct KindOf<Kind::Panel> {
    static QWidget *make(const Making &m)
    {
        const Control &c = m.row;
        auto *panel = new BevelPanel(m.parent);
        panel->setBevel(c.bevel);
        // Unlike a label, a panel is filled even when its row names no colour.
        setBackground(panel, toQColor(c.background.isSet() ? c.background : Colours::clBtnFace));
        Look::applyFont(panel, c.font, m.pageFont);
        panel->setCaption(text(c.text));
        panel->setGeometry(c.x, c.y, c.w, c.h);
        return panel;
    }
    static constexpr bool ownFont = true;
    static constexpr Scaling scaling = Scaling::Placed;
};

template<>
struct KindOf<Kind::Button> {
    static QWidget *make(const Making &m)
    {
        const Control &c = m.row;
        auto *button = new GlyphButton(c.glyph, text(c.text), m.parent);
        Look::applyFont(button, c.font, m.pageFont);
        button->setGeometry(c.x, c.y, c.w, c.h);
        return button;
    }
    static constexpr bool ownFont = true;
    static constexpr Scaling scaling = Scaling::Placed;
};

template<>
struct KindOf<Kind::LetterButton> {
    static QWidget *make(const Making &m)
    {
        const Control &c = m.row;
        auto *button = new LetterButton(m.parent);
        button->setText(text(c.text));
        Look::applyFont(button, c.font, m.pageFont);
        button->setGeometry(c.x, c.y, c.w, c.h);
        return button;
    }
    static constexpr bool ownFont = true;
    static constexpr Scaling scaling = Scaling::Placed;
};

template<>
struct KindOf<Kind::RadioGroup> {
    static QWidget *make(const Making &m)
    {
        const Control &c = m.row;
        auto *group = new RadioGroup(text(c.text), m.parent);
        Look::applyFont(group, c.font, m.pageFont);
        if (c.background.isSet())
            setBackground(group, toQColor(c.background));
        group->setGeometry(c.x, c.y, c.w, c.h);
        if (!c.items.empty()) {
            QStringList items;
            for (const char *item : c.items)
                items << text(item);
            group->setItems(items);
        }
        return group;
    }
    static constexpr bool ownFont = true;
    static constexpr Scaling scaling = Scaling::Arranged;
};

template<>
struct KindOf<Kind::Edit> {
    static QWidget *make(const Making &m)
    {
        const Control &c = m.row;
        QLineEdit *edit = c.tiled ? new TiledEdit(m.parent) : new QLineEdit(m.parent);
        edit->setText(text(c.text));
        Look::applyFont(edit, c.font, m.pageFont);
        // Fields that only ever show results are disabled from the start: keep
        // their text in its colour. A field the student types into greys out
        // as usual once it is locked.
        const Font f = c.font.isSet() ? c.font : m.pageFont;
        if (!c.enabled && f.colour.isSet()) {
            QPalette palette = edit->palette();
            palette.setColor(QPalette::Disabled, QPalette::Text, toQColor(f.colour));
            edit->setPalette(palette);
        }
        edit->setGeometry(c.x, c.y, c.w, c.h);
        return edit;
    }
    static constexpr bool ownFont = true;
    static constexpr Scaling scaling = Scaling::Placed;
};

template<>
struct KindOf<Kind::Slider> {
    static QWidget *make(const Making &m)
    {
        const Control &c = m.row;
        auto *slider = new ValueSlider(m.parent);
        // The row gives its start as a value, the slider takes a position: with steps 10, 20, 30
        // and a start of 20, `at` stops at 1.
        int at = 0;
        while (size_t(at) < c.steps.size() && !isSameStep(c.steps[size_t(at)], c.start))
            ++at;
        slider->setSteps(c.steps, at);
        slider->setGeometry(c.x, c.y, c.w, c.h);
        return slider;
    }
    static constexpr bool ownFont = false;
    static constexpr Scaling scaling = Scaling::Placed;
};

template<>
struct KindOf<Kind::List> {
    static QWidget *make(const Making &m)
    {
        const Control &c = m.row;
        auto *list = new QComboBox(m.parent);
        for (const char *item : c.items)
            list->addItem(text(item));
        // Has to follow the items: a list that cannot be edited selects by text only among the
        // entries it already holds. Without a start item the first entry stays selected.
        if (c.startItem)
            list->setCurrentText(text(c.startItem));
        list->setGeometry(c.x, c.y, c.w, c.h);
        return list;
    }
    static constexpr bool ownFont = false;
    static constexpr Scaling scaling = Scaling::Placed;
};

template<>
struct KindOf<Kind::Option> {
    static QWidget *make(const Making &m)
    {
        const Control &c = m.row;
        auto *option = new QRadioButton(text(c.text), m.parent);
        // Radio buttons under the same parent exclude one another, so options that belong together
        // need a common parent, and choosing one clears the others.
        option->setChecked(c.chosen);
        option->setGeometry(c.x, c.y, c.w, c.h);
        return option;
    }
    static constexpr bool ownFont = false;
    static constexpr Scaling scaling = Scaling::Placed;
};

template<>
struct KindOf<Kind::Drawing> {
    static QWidget *make(const Making &m)
    {
        const Control &c = m.row;
        QWidget *drawing = makeDrawing(c.drawing, m.parent);
        if (!drawing)
            tableFault(m.page, c.name, "a drawing that names no figure");
        drawing->setGeometry(c.x, c.y, c.w, c.h);
        return drawing;
    }
    static constexpr bool ownFont = false;
    static constexpr Scaling scaling = Scaling::Placed;
};

namespace {

// Unfolds to one `describe` call for each number from 0 to `kindCount` - 1, so the entry for a
// kind sits at the index equal to its enumeration value.
template<std::size_t... K>
constexpr std::array<KindInfo, kindCount> describeAll(std::index_sequence<K...>)
{
    return {describe<Kind(K)>()...};
}

// Worked out while compiling, so the table is ready before any page is built.
constexpr std::array<KindInfo, kindCount> kinds =
    describeAll(std::make_index_sequence<kindCount>());

} // namespace

// Indexes without a range check; `add` tests the kind before calling it.
const KindInfo &kindInfo(Kind kind)
{
    return kinds[std::size_t(kind)];
}

// --- Building a row ---------------------------------------------------------

void Builder::checkName(const Control &c) const
{
    // Names are how rows find their parents and read-outs, so each must be present and unique. The
    // test runs before the widget exists; later, the control could be mistaken for its own
    // duplicate.
    if (!c.name || !*c.name)
        tableFault(m_page, c.name, "a control without a name");
    if (m_page.control(c.name))
        tableFault(m_page, c.name, "another control of the page has this name");
}

// The link is held by the label, which points to the control whose value it shows. A row without a
// read-out is left as it is.
void Builder::connectReading(const Control &c, QWidget *widget) const
{
    if (!c.reading)
        return;
    auto *label = m_page.control<QLabel>(c.reading);
    if (!label)
        tableFault(m_page, c.name, "its read-out is not a label of the page (or comes later)");
    label->setBuddy(widget);
}

// Applies what all kinds share, once the maker has set what is particular to its own.
void Builder::settle(QWidget *widget, const Control &c, const KindInfo &kind)
{
    widget->setObjectName(QLatin1String(c.name));
    // Controls the builder gives a font keep it through every layout; the
    // others write in their holder's.
    const Font pageFont = m_page.definition().page.font;
    // A kind with its own font passes on the row's font, or the page's when the row sets none. The
    // others pass an empty `Font`, meaning that none was chosen for them.
    m_page.place(widget, c, kind.ownFont ? (c.font.isSet() ? c.font : pageFont) : Font{},
                 kind.scaling);
    widget->setAccessibleName(accessibleNameOf(c));
    // Only a positive number makes a tab stop. Fields and radio groups without one keep the focus
    // policy they came with, so a field can still be clicked and typed into; everything else
    // refuses the focus.
    if (c.tab > 0) {
        widget->setFocusPolicy(Qt::StrongFocus);
        m_tabStops.emplace_back(c.tab, widget);
    } else if (c.kind != Kind::Edit && c.kind != Kind::RadioGroup) {
        widget->setFocusPolicy(Qt::NoFocus);
    }
    widget->setEnabled(c.enabled);
    // An explicit `hide` is needed: otherwise a child widget appears together with its parent when
    // the page is shown.
    if (!c.visible)
        widget->hide();
}

// Builds one row and returns its widget, which belongs to its Qt parent. The kind is checked
// before `kindInfo` uses it as an index.
QWidget *Builder::add(const Control &c)
{
    checkName(c);
    if (std::size_t(c.kind) >= kindCount)
        tableFault(m_page, c.name, "a row of no kind of control");
    const KindInfo &kind = kindInfo(c.kind);
    QWidget *widget = kind.make({m_page, c, parentFor(c), m_page.definition().page.font});
    connectReading(c, widget);
    settle(widget, c, kind);
    return widget;
}

// Builds in table order, which is what lets a row refer to the ones above it.
void Builder::addAll(std::span<const Control> controls)
{
    for (const Control &control : controls)
        add(control);
}

void Builder::finish()
{
    // Rows may come in any tab order: numbers 3, 1, 2 are chained as 1, 2, 3. The sort is stable,
    // so rows sharing a number keep the order of the table.
    std::stable_sort(m_tabStops.begin(), m_tabStops.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    // Qt sets the order pair by pair, so going from front to back links the whole chain. With
    // fewer than two stops there is nothing to link.
    for (size_t i = 1; i < m_tabStops.size(); ++i)
        QWidget::setTabOrder(m_tabStops[i - 1].second, m_tabStops[i].second);
    // The stop with the lowest number receives the focus; a page without stops leaves it where it
    // was.
    if (!m_tabStops.empty())
        m_tabStops.front().second->setFocus(Qt::OtherFocusReason);
}

} // namespace Capacitores
