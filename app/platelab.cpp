/*
 * Runs the plate capacitor bench: a list of dielectrics and five sliders go in; capacitance,
 * charge, energy and a drawing come out. buildAfter() finds the controls, checks the list against
 * the dielectric table and only then connects the signals. A new material first gives the K slider
 * its steps in chooseMaterial() and then recalculates, while a moved slider goes straight to
 * update(). That method reads every setting afresh, so no result is carried over from one change
 * to the next.
 */
#include "platelab.h"

#include "builder.h"
#include "labdrawings.h"
#include "physics/format.h"
#include "valueslider.h"

#include <QComboBox>

#include <cmath>
#include <iterator>
#include <string_view>

namespace Capacitores {

using namespace Physics;

namespace {

// The colour each dielectric is drawn in, in the order of the table.
constexpr QRgb dielectricColours[] = {
    qRgb(215, 235, 255), // Ar
    qRgb(130, 70, 30),   // Baquelite
    qRgb(185, 215, 150), // Fibra de vidro
    qRgb(140, 210, 225), // Vidro
    qRgb(205, 170, 100), // Mica
    qRgb(235, 205, 175), // Cerâmica
    qRgb(225, 185, 40),  // Óleo
    qRgb(245, 238, 215), // Papel
    qRgb(225, 225, 240), // Porcelana
    qRgb(230, 205, 230), // Quartzo
};
// This checks the count only: colours are found by position, so a material moved in the table
// needs its colour moved too.
static_assert(std::size(dielectricColours) == dielectricCount,
              "one colour for each material of the table");

} // namespace

PlateLabPage::PlateLabPage(const PageDef &definition, const PlateLab &lab, Course &course)
    : LabPage(definition, lab.bar, course)
    , m_lab(lab)
{
}

void PlateLabPage::buildAfter(Builder &builder)
{
    // The base class goes first, since need() stops the program on a control that is missing or of
    // another kind.
    LabPage::buildAfter(builder);
    m_material = need<QComboBox>(m_lab.material);
    m_k = need<ValueSlider>(m_lab.k);
    m_area = need<ValueSlider>(m_lab.area);
    m_plates = need<ValueSlider>(m_lab.plates);
    m_distance = need<ValueSlider>(m_lab.distance);
    m_volts = need<ValueSlider>(m_lab.volts);
    m_drawing = need<PlatesDrawing>(m_lab.drawing);
    m_materialShown = readOutOf(m_lab.material);
    m_kShown = readOutOf(m_lab.k);
    m_areaShown = readOutOf(m_lab.area);
    m_platesShown = readOutOf(m_lab.plates);
    m_distanceShown = readOutOf(m_lab.distance);
    m_voltsShown = readOutOf(m_lab.volts);
    m_capacitance = ReadOut(*this, m_lab.capacitance);
    m_charge = ReadOut(*this, m_lab.charge);
    m_energy = ReadOut(*this, m_lab.energy);
    // The list is the dielectric table, entry for entry.
    bool sameTable = m_material->count() == int(dielectricCount);
    // With a wrong count the loop never starts, so the index cannot run past the table. The names
    // must match in order because dielectric() uses the list's index as the table's.
    for (int i = 0; sameTable && i < m_material->count(); ++i)
        sameTable = m_material->itemText(i) == QString::fromUtf8(dielectricTable[i].name);
    if (!sameTable)
        tableFault(*this, m_lab.material, "the list is not the dielectric table");

    // Done before the signals are connected, so setting the first steps sets off no calculation;
    // the update() at the end fills in the page once.
    chooseMaterial();
    // The K steps must be the new material's before update() reads the slider. The explicit call
    // is needed because valueChanged is not emitted when the slider's position stays the same.
    connect(m_material, &QComboBox::currentIndexChanged, this, [this] {
        chooseMaterial();
        update();
    });
    for (ValueSlider *s : {m_k, m_area, m_plates, m_distance, m_volts})
        connect(s, &QSlider::valueChanged, this, &PlateLabPage::update);
    update();
}

const Dielectric &PlateLabPage::dielectric() const
{
    const int index = m_material->currentIndex();
    // The index is -1 when nothing is selected, so the sign is tested before the cast to an
    // unsigned type.
    if (index < 0 || size_t(index) >= dielectricCount)
        tableFault(*this, m_lab.material, "no material of the table is chosen");
    return dielectricTable[index];
}

void PlateLabPage::chooseMaterial()
{
    // The K slider spans the chosen material's range; one value holds it still.
    const Dielectric &d = dielectric();
    m_kSteps.clear();
    for (int step = 0; step < dielectricSteps(d); ++step)
        m_kSteps.push_back(dielectricConstant(d, step));
    m_k->setSteps(m_kSteps);
    m_k->setEnabled(m_kSteps.size() > 1);
}

// Hides QWidget::update(): called on this class, it recalculates the bench rather than just
// scheduling a repaint.
void PlateLabPage::update()
{
    const Dielectric &d = dielectric();
    const double k = m_k->current();
    const double area = m_area->current();
    // The cast drops any fraction (4.9 would give 4), so the steps of this slider have to be whole
    // numbers.
    const int plates = int(m_plates->current());
    const double distance = m_distance->current();
    const double volts = m_volts->current();
    const double pf = plateCapacitancePf(k, area, plates, distance);
    // charge() and energy() are given farads; the picofarad value is kept for the threshold below.
    const double farads = pf * picofarad;

    const QString kText = formatNumber(k);
    const QString areaText = formatNumber(area) + QStringLiteral(" cm²");
    const QString platesText = QString::number(plates);
    const QString distanceText = formatFixed(distance, 2) + QStringLiteral(" cm");
    const QString voltsText = formatNumber(volts) + QStringLiteral(" V");
    m_materialShown.show(QString::fromUtf8(d.name));
    m_kShown.show(kText);
    m_areaShown.show(areaText);
    m_platesShown.show(platesText);
    m_distanceShown.show(distanceText);
    m_voltsShown.show(voltsText);
    // In picofarads as the formula gives them, and also in nF or uF once
    // there are thousands of them, as the course writes "0,015uF ou
    // 15.000pF".
    QString capacitance = formatIn(farads, QStringLiteral("F"), Prefix::Pico);
    // The limit is tested on the value rounded to a tenth: 999.96 pF becomes 1000.0 and gets the
    // second unit, 999.94 pF becomes 999.9 and does not.
    if (std::round(pf * 10) / 10 >= 1000)
        capacitance += QStringLiteral(" ou ")
            + formatQuantity(farads, QStringLiteral("F"), Prefix::Nano, Prefix::Micro);
    m_capacitance.show(capacitance);
    m_charge.show(formatQuantity(charge(farads, volts), QStringLiteral("C")));
    m_energy.show(
        formatQuantity(energy(farads, volts), QStringLiteral("J"), Prefix::Pico, Prefix::None));

    // The colour's index is the distance of d from the start of the table. This works only because
    // dielectric() returns a reference into that table; with a copy the subtraction would be
    // meaningless.
    m_drawing->setScene({.material = QString::fromUtf8(d.name),
                         .dielectric = QColor::fromRgb(dielectricColours[&d - dielectricTable]),
                         .areaCm2 = area,
                         .plates = plates,
                         .distanceCm = distance,
                         .volts = volts,
                         .coulombs = charge(farads, volts)});
    // Assistive tools get the same formatted text as the labels, with the unit where there is one,
    // beside the slider's bare integer position.
    m_k->setAccessibleDescription(kText);
    m_area->setAccessibleDescription(areaText);
    m_plates->setAccessibleDescription(platesText);
    m_distance->setAccessibleDescription(distanceText);
    m_volts->setAccessibleDescription(voltsText);
}

} // namespace Capacitores
