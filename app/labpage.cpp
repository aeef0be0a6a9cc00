#include "labpage.h"

#include "builder.h"
#include "labdrawings.h"

#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QSlider>

#include <algorithm>

namespace Capacitores {

namespace {

QWidget *makeDrawing(Drawing drawing, QWidget *parent)
{
    switch (drawing) {
    case Drawing::Plates: return new PlatesDrawing(parent);
    case Drawing::Circuit: return new CircuitDrawing(parent);
    case Drawing::Plot: return new RcPlot(parent);
    case Drawing::Association: return new AssociationDrawing(parent);
    case Drawing::None: break;
    }
    qFatal("LabPage: a drawing of the bench names no kind");
    return nullptr;
}

} // namespace

void LabPage::buildAfter(Builder &builder)
{
    TheoryPage::buildAfter(builder);
    for (const LabControl &c : bench().instruments) {
        QWidget *parent = c.parent ? control(c.parent) : this;
        if (!parent)
            qFatal("Form%d: %s is held by %s, which the page does not have", number(), c.name,
                   c.parent);
        if (control(c.name))
            qFatal("Form%d, control %s: its name is already used on the page", number(), c.name);
        QWidget *widget = nullptr;
        switch (c.kind) {
        case Instrument::Slider: {
            if (c.positions < 1 || c.initial < 0 || c.initial > c.positions)
                qFatal("Form%d: %s starts at step %d of %d", number(), c.name, c.initial,
                       c.positions);
            auto *slider = new QSlider(Qt::Horizontal, parent);
            slider->setRange(0, c.positions);
            slider->setValue(c.initial);
            slider->setPageStep(std::max(1, c.positions / 10));
            widget = slider;
            break;
        }
        case Instrument::List: widget = new QComboBox(parent); break;
        case Instrument::Choice: {
            auto *option = new QRadioButton(QString::fromUtf8(c.text), parent);
            option->setChecked(c.initial != 0);
            widget = option;
            break;
        }
        case Instrument::Drawing: widget = makeDrawing(c.drawing, parent); break;
        }
        widget->setObjectName(QLatin1String(c.name));
        widget->setAccessibleName(QString::fromUtf8(c.text));
        widget->setGeometry(c.x, c.y, c.w, c.h);
        if (c.reading) {
            auto *label = control<QLabel>(c.reading);
            if (!label)
                qFatal("Form%d: %s reads out on %s, which the page does not have", number(), c.name,
                       c.reading);
            label->setBuddy(widget);
        }
        if (c.tab > 0)
            builder.addTabStop(c.tab, widget);
        else
            widget->setFocusPolicy(Qt::NoFocus);
    }
}

void setReading(QLabel *label, const QString &quantity, const QString &value)
{
    const QString line = quantity + QStringLiteral(": ") + value;
    if (label->text() == line)
        return;
    label->setText(line);
    label->setAccessibleName(line);
    label->resize(label->fontMetrics().horizontalAdvance(line) + 1, label->height());
}

} // namespace Capacitores
