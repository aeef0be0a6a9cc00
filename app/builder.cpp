/*
 * Builds the widgets of a page from its table rows. add checks a row, creates and fills the widget
 * for its kind, puts it on the page and notes its tab stop. Rows name other controls, which are
 * looked up among those already built, so a panel or read-out label must come before the rows that
 * use it. finish belongs after the last add, because it links the stops noted so far into one
 * keyboard order. A row that cannot be built ends the program through tableFault.
 */
#include "builder.h"

#include "bevelpanel.h"
#include "glyphbutton.h"
#include "labdrawings.h"
#include "letterbutton.h"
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

namespace Capacitores {

namespace {

QString text(const char *utf8)
{
    return QString::fromUtf8(utf8 ? utf8 : "");
}

constexpr QPalette::ColorRole textRoles[] = {QPalette::WindowText, QPalette::ButtonText,
                                             QPalette::Text};
// Disabled is left out, so setTextColour never touches the colour of a locked control.
constexpr QPalette::ColorGroup textGroups[] = {QPalette::Active, QPalette::Inactive};

void setTextColour(QWidget *widget, QColor colour)
{
    // A palette of its own costs every control half a kilobyte: a control
    // whose page or panel already writes in its colour goes without.
    QPalette palette = widget->palette();
    // All six brushes, three roles in two groups, must already match; one that differs gives the
    // widget a palette of its own.
    bool inherited = true;
    for (auto group : textGroups)
        for (auto role : textRoles)
            inherited = inherited && palette.brush(group, role) == QBrush(colour);
    if (inherited)
        return;
    // One brush shared by the six entries.
    const QBrush brush(colour);
    for (auto group : textGroups)
        for (auto role : textRoles)
            palette.setBrush(group, role, brush);
    widget->setPalette(palette);
}

void setBackground(QWidget *widget, QColor colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    // Without this a plain label would not paint the Window colour set above, and its parent would
    // show through.
    widget->setAutoFillBackground(true);
}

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

// Callers count on this not returning: they use the pointer they have just tested straight after
// it.
void tableFault(const Page &page, const char *control, const char *fault)
{
    // A broken table is a fault of the program, not of the student: stop, in
    // every build, and say where.
    qFatal("Form%d, control %s: %s", page.number(), control && *control ? control : "(no name)",
           fault);
}

QString accessibleNameOf(const Control &control)
{
    // A description that is set wins even when it is empty; only the text is trimmed.
    if (control.description)
        return text(control.description);
    return text(control.text).trimmed();
}

void setLine(QLabel *label, const QString &line)
{
    // Pages can call this on each refresh: an unchanged line costs no layout or announcement.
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

void Builder::applyFont(QWidget *widget, Font font, Font pageFont)
{
    const Font f = font.isSet() ? font : pageFont;
    widget->setFont(Look::qfont(f));
    // Colour falls back on its own: a font that is set but has no colour still takes the page's.
    // With neither set, the palette stays as it is.
    const Colour colour = f.colour.isSet() ? f.colour : pageFont.colour;
    if (colour.isSet())
        setTextColour(widget, toQColor(colour));
}

QWidget *Builder::parentFor(const Control &control) const
{
    // The parent also decides where x and y count from: the page's corner or the panel's.
    if (!control.parent)
        return &m_page;
    auto *panel = m_page.control<BevelPanel>(control.parent);
    if (!panel)
        tableFault(m_page, control.name, "its parent panel is not on the page (or comes later)");
    return panel;
}

QWidget *Builder::add(const Control &c)
{
    if (!c.name || !*c.name)
        tableFault(m_page, c.name, "a control without a name");
    // Parents, read-outs and pages find controls by name, so a second one of the same name would
    // be ambiguous.
    if (m_page.control(c.name))
        tableFault(m_page, c.name, "another control of the page has this name");
    QWidget *parent = parentFor(c);
    const Font pageFont = m_page.definition().page.font;
    QWidget *widget = nullptr;

    switch (c.kind) {
    case Kind::Label: {
        auto *label = new QLabel(text(c.text), parent);
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // Goes before the width is measured below, which uses the label's own font metrics.
        applyFont(label, c.font, pageFont);
        if (c.background.isSet())
            setBackground(label, toQColor(c.background));
        // Labels size themselves to their one line; one pixel more keeps the
        // last bold stroke from being clipped.
        const int width = label->fontMetrics().horizontalAdvance(label->text()) + 1;
        const int px = (c.font.isSet() ? c.font : pageFont).px;
        label->setGeometry(c.x, c.y, width, Look::lineHeight(px));
        // The width the line was laid out for, kept for the layout checks.
        if (c.w > 0)
            label->setProperty(designWidthProperty, c.w);
        widget = label;
        break;
    }
    case Kind::Picture: {
        if (!c.picture || !QFile::exists(assetPath(c.picture)))
            tableFault(m_page, c.name, "its picture is not among the assets");
        auto *label = new QLabel(parent);
        label->setGeometry(c.x, c.y, c.w, c.h);
        m_page.addPicture(label, c.picture);
        widget = label;
        break;
    }
    case Kind::Panel: {
        auto *panel = new BevelPanel(parent);
        panel->setBevel(c.bevel);
        setBackground(panel, toQColor(c.background.isSet() ? c.background : Colours::clBtnFace));
        applyFont(panel, c.font, pageFont);
        panel->setCaption(text(c.text));
        panel->setGeometry(c.x, c.y, c.w, c.h);
        widget = panel;
        break;
    }
    case Kind::Button: {
        auto *button = new GlyphButton(c.glyph, text(c.text), parent);
        applyFont(button, c.font, pageFont);
        button->setGeometry(c.x, c.y, c.w, c.h);
        widget = button;
        break;
    }
    case Kind::LetterButton: {
        auto *button = new LetterButton(parent);
        button->setText(text(c.text));
        applyFont(button, c.font, pageFont);
        button->setGeometry(c.x, c.y, c.w, c.h);
        widget = button;
        break;
    }
    case Kind::RadioGroup: {
        auto *group = new RadioGroup(text(c.text), parent);
        applyFont(group, c.font, pageFont);
        if (c.background.isSet())
            setBackground(group, toQColor(c.background));
        group->setGeometry(c.x, c.y, c.w, c.h);
        widget = group;
        break;
    }
    case Kind::Edit: {
        QLineEdit *edit = c.tiled ? new TiledEdit(parent) : new QLineEdit(parent);
        edit->setText(text(c.text));
        applyFont(edit, c.font, pageFont);
        // Fields that only ever show results are disabled from the start: keep
        // their text in its colour. A field the student types into greys out
        // as usual once it is locked.
        const Font f = c.font.isSet() ? c.font : pageFont;
        if (!c.enabled && f.colour.isSet()) {
            QPalette palette = edit->palette();
            palette.setColor(QPalette::Disabled, QPalette::Text, toQColor(f.colour));
            edit->setPalette(palette);
        }
        edit->setGeometry(c.x, c.y, c.w, c.h);
        widget = edit;
        break;
    }
    case Kind::Slider: {
        auto *slider = new ValueSlider(parent);
        // Finds the index of the starting step: with steps 10, 22 and 47 and a start of 22, at
        // ends as 1. With no match it ends as the number of steps, here 3.
        int at = 0;
        while (size_t(at) < c.steps.size() && !isSameStep(c.steps[size_t(at)], c.start))
            ++at;
        slider->setSteps(c.steps, at);
        slider->setGeometry(c.x, c.y, c.w, c.h);
        widget = slider;
        break;
    }
    case Kind::List: {
        auto *list = new QComboBox(parent);
        for (const char *item : c.items)
            list->addItem(text(item));
        // Without a startItem the first item stays current, as Qt selects it when it is added to
        // the empty list. A text that matches no item changes nothing.
        if (c.startItem)
            list->setCurrentText(text(c.startItem));
        list->setGeometry(c.x, c.y, c.w, c.h);
        widget = list;
        break;
    }
    case Kind::Option: {
        auto *option = new QRadioButton(text(c.text), parent);
        // Radio buttons with the same parent exclude each other by default, so if several rows are
        // chosen the last one built stays checked.
        option->setChecked(c.chosen);
        option->setGeometry(c.x, c.y, c.w, c.h);
        widget = option;
        break;
    }
    case Kind::Drawing:
        widget = makeDrawing(c.drawing, parent);
        if (!widget)
            tableFault(m_page, c.name, "a drawing that names no figure");
        widget->setGeometry(c.x, c.y, c.w, c.h);
        break;
    }
    if (c.reading) {
        auto *label = m_page.control<QLabel>(c.reading);
        if (!label)
            tableFault(m_page, c.name, "its read-out is not a label of the page (or comes later)");
        label->setBuddy(widget);
    }

    widget->setObjectName(QLatin1String(c.name));
    // Controls the builder gives a font keep it through every layout; the
    // others write in their holder's.
    const bool ownFont = c.kind != Kind::Picture && c.kind != Kind::Slider && c.kind != Kind::List
        && c.kind != Kind::Option && c.kind != Kind::Drawing;
    m_page.place(widget, c, ownFont ? (c.font.isSet() ? c.font : pageFont) : Font{});
    // Comes after the switch so that a description replaces the name setCaption gave a panel from
    // its text.
    widget->setAccessibleName(accessibleNameOf(c));
    // A positive tab is a place in the keyboard order, settled in finish. Other controls are
    // barred from focus, except Edit and RadioGroup, which keep the focus policy they were created
    // with.
    if (c.tab > 0) {
        widget->setFocusPolicy(Qt::StrongFocus);
        m_tabStops.emplace_back(c.tab, widget);
    } else if (c.kind != Kind::Edit && c.kind != Kind::RadioGroup) {
        widget->setFocusPolicy(Qt::NoFocus);
    }
    widget->setEnabled(c.enabled);
    if (!c.visible)
        widget->hide();
    return widget;
}

void Builder::addAll(std::span<const Control> controls)
{
    // Table order also sets the stacking, as Qt puts a new child above its earlier siblings.
    for (const Control &control : controls)
        add(control);
}

void Builder::finish()
{
    // Stable, so stops with equal numbers keep their table order. Stops added as 3, 1, 2 are
    // linked 1 to 2 and 2 to 3, and 1 gets the focus.
    std::stable_sort(m_tabStops.begin(), m_tabStops.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    for (size_t i = 1; i < m_tabStops.size(); ++i)
        QWidget::setTabOrder(m_tabStops[i - 1].second, m_tabStops[i].second);
    if (!m_tabStops.empty())
        m_tabStops.front().second->setFocus(Qt::OtherFocusReason);
}

} // namespace Capacitores
