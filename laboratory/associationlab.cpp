/*
 * Works out a group of capacitors in series or in parallel and shows the figures beside the
 * sliders that set it. built() looks the controls up once by their names in the table and connects
 * them to update(), which reads them all afresh on each change, calls associate() and fills the
 * labels and the drawing. No result is kept from one call to the next, so the order in which
 * controls change does not matter.
 */
#include "associationlab.h"

#include "builder.h"
#include "labdrawings.h"
#include "physics/format.h"
#include "valueslider.h"

#include <QLabel>
#include <QRadioButton>

namespace Capacitores {

using namespace Physics;

namespace {

// A capacitor as the student set it: an exact step.
QString capacitance(double farads)
{
    return formatLab(farads, QStringLiteral("F"), LabFigures::Setting);
}

} // namespace

AssociationLabPage::AssociationLabPage(const PageDef &definition, const AssociationLab &lab,
                                       PageHost &course)
    : LabPage(definition, lab.bar, course)
    , m_lab(lab)
{
}

void AssociationLabPage::built()
{
    LabPage::built();
    m_count = need<ValueSlider>(m_lab.count);
    m_series = need<QRadioButton>(m_lab.series);
    // Looked up without being kept, so that a table lacking the button is caught here; update()
    // takes parallel to be m_series unchecked.
    need<QRadioButton>(m_lab.parallel);
    m_source = need<ValueSlider>(m_lab.source);
    m_drawing = need<AssociationDrawing>(m_lab.drawing);
    m_countShown = readOutOf(m_lab.count);
    m_connectionShown = readOutOf(m_lab.series);
    m_sourceShown = readOutOf(m_lab.source);
    m_total = ReadOut(*this, m_lab.total);
    m_totalCharge = ReadOut(*this, m_lab.totalCharge);
    m_sum = ReadOut(*this, m_lab.sum);
    m_rule = need<QLabel>(m_lab.rule);
    for (size_t i = 0; i < count; ++i) {
        m_capacitors[i] = need<ValueSlider>(m_lab.capacitors[i]);
        m_values[i] = readOutOf(m_lab.capacitors[i]);
        m_charges[i] = ReadOut(*this, m_lab.charges[i]);
        m_volts[i] = ReadOut(*this, m_lab.volts[i]);
    }
    // The last step is taken as the largest. A count above the constant would announce capacitors
    // that update() never collects, as its loops stop there.
    if (m_count->steps().empty() || m_count->steps().back() > double(count))
        tableFault(*this, m_lab.count, "more capacitors than the page has sliders for");

    for (ValueSlider *s : {m_count, m_source})
        connect(s, &QSlider::valueChanged, this, &AssociationLabPage::update);
    for (ValueSlider *s : m_capacitors)
        connect(s, &QSlider::valueChanged, this, &AssociationLabPage::update);
    // Radio buttons exclude each other: choosing parallel unchecks series, so this one signal
    // reports both directions.
    connect(m_series, &QRadioButton::toggled, this, &AssociationLabPage::update);
    update();
}

void AssociationLabPage::update()
{
    const int used = int(m_count->current());
    const bool series = m_series->isChecked();
    const double volts = m_source->current();
    std::vector<double> farads;
    const QString source = formatLab(volts, QStringLiteral("V"), LabFigures::Setting);
    AssociationDrawing::Scene scene{
        .count = used, .series = series, .values = {}, .source = source};
    // Runs over all the sliders, hidden ones included, so that a lower count hides the surplus and
    // a higher one brings it back. Only the first `used` values go into farads.
    for (int i = 0; i < int(count); ++i) {
        const double c = m_capacitors[size_t(i)]->current();
        m_values[size_t(i)].show(capacitance(c));
        m_capacitors[size_t(i)]->setAccessibleDescription(capacitance(c));
        // Capacitors left out keep their value for when they come back, out
        // of sight meanwhile.
        m_capacitors[size_t(i)]->setVisible(i < used);
        m_values[size_t(i)].setVisible(i < used);
        if (i < used) {
            farads.push_back(c);
            scene.values[size_t(i)] = capacitance(c);
        }
    }
    // The loop below reads charges and volts up to the full count, also for capacitors left out,
    // so both must hold that many entries however short farads is.
    const Association a =
        associate(farads, series ? Connection::Series : Connection::Parallel, volts);

    m_countShown.show(QString::number(used));
    m_count->setAccessibleDescription(QString::number(used));
    m_connectionShown.show(series ? QStringLiteral("série") : QStringLiteral("paralelo"));
    m_sourceShown.show(source);
    m_total.show(formatLab(a.total, QStringLiteral("F")));
    m_totalCharge.show(formatLab(a.charge, QStringLiteral("C")));
    // Two capacitors of 2 µF across 12 V: in series each takes 6 V and the voltages add up to the
    // source's 12 V; in parallel each holds 24 µC and the charges add up to the total of 48 µC.
    double sum = 0, sumCharges = 0;
    for (int i = 0; i < int(count); ++i) {
        m_charges[size_t(i)].show(formatLab(a.charges[size_t(i)], QStringLiteral("C")));
        m_volts[size_t(i)].show(formatLab(a.volts[size_t(i)], QStringLiteral("V")));
        m_charges[size_t(i)].setVisible(i < used);
        m_volts[size_t(i)].setVisible(i < used);
        if (i < used) {
            sum += a.volts[size_t(i)];
            sumCharges += a.charges[size_t(i)];
        }
    }
    if (series) {
        m_sum.show(formatLab(sum, QStringLiteral("V")));
        setLine(m_rule, QStringLiteral("Em série: a mesma carga em todos."));
    } else {
        // The table's text for this label names the voltages. The second argument replaces it for
        // this call alone, so going back to series shows the table's name again.
        m_sum.show(formatLab(sumCharges, QStringLiteral("C")), QStringLiteral("Soma das cargas"));
        setLine(m_rule, QStringLiteral("Em paralelo: a mesma tensão em todos."));
    }
    m_source->setAccessibleDescription(source);
    m_drawing->setScene(scene);
}

} // namespace Capacitores
