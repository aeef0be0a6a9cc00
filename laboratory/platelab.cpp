/*
 * Works out a plate capacitor from its dielectric, plates and voltage, on the battery or cut off
 * from it. Sliders, list, switch and drags on the drawing all end in update(), which recomputes
 * the whole page. Its only memory is the charge and distance noted while connected, from which the
 * isolated capacitor goes on. The material is known by its place in the list, so list and
 * dielectric table must have the same order, which built() checks.
 */
#include "platelab.h"

#include "builder.h"
#include "labdrawings.h"
#include "physics/format.h"
#include "valueslider.h"

#include <QComboBox>
#include <QLabel>
#include <QRadioButton>

#include <cmath>
#include <string_view>

namespace Capacitores {

using namespace Physics;

namespace {

// The colour each dielectric is drawn in, by its name in the table.
struct DielectricColour {
    std::string_view material;
    QRgb colour;
};

// clang-format off
constexpr DielectricColour dielectricColours[] = {
    {"Ar", qRgb(215, 235, 255)},
    {"Baquelite", qRgb(130, 70, 30)},
    {"Fibra de vidro", qRgb(185, 215, 150)},
    {"Vidro", qRgb(140, 210, 225)},
    {"Mica", qRgb(205, 170, 100)},
    {"Cerâmica", qRgb(235, 205, 175)},
    {"Óleo", qRgb(225, 185, 40)},
    {"Papel", qRgb(245, 238, 215)},
    {"Porcelana", qRgb(225, 225, 240)},
    {"Quartzo", qRgb(230, 205, 230)},
};
// clang-format on

constexpr const DielectricColour *colourEntry(std::string_view material)
{
    // Compares names by content and gives null for a material without a colour. Being constexpr,
    // it serves both the check at compile time and the drawing.
    for (const DielectricColour &entry : dielectricColours)
        if (entry.material == material)
            return &entry;
    return nullptr;
}

// Finding a colour for each material does not rule out surplus ones, so the sizes are compared
// too. An eleventh material without a colour, or a colour without a material, stops the build.
consteval bool everyMaterialHasItsColour()
{
    for (const Dielectric &d : dielectricTable)
        if (!colourEntry(d.name))
            return false;
    return std::size(dielectricColours) == dielectricCount;
}
static_assert(everyMaterialHasItsColour(),
              "each material of the dielectric table has one colour, by its name");

QColor colourOf(const Dielectric &dielectric)
{
    // The pointer is not tested because the static_assert above has proved that an entry exists;
    // this holds only for dielectrics of the table.
    return QColor::fromRgb(colourEntry(dielectric.name)->colour);
}

} // namespace

PlateLabPage::PlateLabPage(const PageDef &definition, const PlateLab &lab, PageHost &course)
    : LabPage(definition, lab.bar, course)
    , m_lab(lab)
{
}

void PlateLabPage::built()
{
    LabPage::built();
    m_material = need<QComboBox>(m_lab.material);
    m_k = need<ValueSlider>(m_lab.k);
    m_area = need<ValueSlider>(m_lab.area);
    m_plates = need<ValueSlider>(m_lab.plates);
    m_distance = need<ValueSlider>(m_lab.distance);
    m_volts = need<ValueSlider>(m_lab.volts);
    m_connected = need<QRadioButton>(m_lab.connected);
    // Needed only for the check of the starting state below; afterwards m_connected alone tells
    // the two apart.
    auto *disconnected = need<QRadioButton>(m_lab.disconnected);
    m_drawing = need<PlatesDrawing>(m_lab.drawing);
    m_held = need<QLabel>(m_lab.held);
    m_breakdown = need<QLabel>(m_lab.breakdown);
    m_rated = need<QLabel>(m_lab.rated);
    m_materialShown = readOutOf(m_lab.material);
    m_kShown = readOutOf(m_lab.k);
    m_areaShown = readOutOf(m_lab.area);
    m_platesShown = readOutOf(m_lab.plates);
    m_distanceShown = readOutOf(m_lab.distance);
    m_voltsShown = readOutOf(m_lab.volts);
    m_battery = readOutOf(m_lab.connected);
    m_capacitance = ReadOut(*this, m_lab.capacitance);
    m_charge = ReadOut(*this, m_lab.charge);
    m_energy = ReadOut(*this, m_lab.energy);
    m_voltage = ReadOut(*this, m_lab.voltage);
    m_field = ReadOut(*this, m_lab.field);
    m_density = ReadOut(*this, m_lab.density);
    m_work = ReadOut(*this, m_lab.work);
    // The list is the dielectric table, entry for entry.
    bool sameTable = m_material->count() == int(dielectricCount);
    // The counts are compared first, so the index stays inside the table. A list in another order
    // would make dielectric() return the wrong material without a sign of it.
    for (int i = 0; sameTable && i < m_material->count(); ++i)
        sameTable = m_material->itemText(i) == QString::fromUtf8(dielectricTable[i].name);
    if (!sameTable)
        tableFault(*this, m_lab.material, "the list is not the dielectric table");
    // Equal states mean both buttons on or both off, and neither says where the battery is.
    if (m_connected->isChecked() == disconnected->isChecked())
        tableFault(*this, m_lab.connected, "the battery is either on or off at first");

    // Before the connections, so that the K slider has its steps when update() first reads it, and
    // filling them does not call update() on a half-prepared page.
    chooseMaterial();
    // update() is called outright: two materials may leave the K slider at the same position,
    // which then sends no signal, while the name, colour and breakdown still have to change.
    connect(m_material, &QComboBox::currentIndexChanged, this, [this] {
        chooseMaterial();
        update();
    });
    for (ValueSlider *s : {m_k, m_area, m_plates, m_distance, m_volts})
        connect(s, &QSlider::valueChanged, this, &PlateLabPage::update);
    connect(m_connected, &QRadioButton::toggled, this, &PlateLabPage::update);
    // A drag gives a free distance or area. It goes through the slider, which keeps the one valid
    // value and calls update() when it moves.
    connect(m_drawing, &PlatesDrawing::distanceDragged, this,
            [this](double cm) { snap(m_distance, cm); });
    connect(m_drawing, &PlatesDrawing::areaDragged, this,
            [this](double cm2) { snap(m_area, cm2); });
    update();
}

const Dielectric &PlateLabPage::dielectric() const
{
    const int index = m_material->currentIndex();
    // Qt gives -1 for a list with nothing chosen.
    if (index < 0 || size_t(index) >= dielectricCount)
        tableFault(*this, m_lab.material, "no material of the table is chosen");
    return dielectricTable[index];
}

void PlateLabPage::chooseMaterial()
{
    // The K slider spans the chosen material's range; one value holds it still.
    const Dielectric &d = dielectric();
    std::vector<double> steps;
    for (int step = 0; step < dielectricSteps(d); ++step)
        steps.push_back(dielectricConstant(d, step));
    m_k->setSteps(steps);
    m_k->setEnabled(steps.size() > 1);
}

void PlateLabPage::snap(ValueSlider *slider, double value)
{
    const auto steps = slider->steps();
    // Starting from the present position leaves the slider where it is if there are no steps. The
    // comparison below is strict, so a tie goes to the earlier step: with steps 1, 2 and 3, a
    // value of 2,5 picks 2.
    int nearest = slider->value();
    double off = HUGE_VAL;
    for (size_t i = 0; i < steps.size(); ++i) {
        if (std::abs(steps[i] - value) < off) {
            off = std::abs(steps[i] - value);
            nearest = int(i);
        }
    }
    slider->setValue(nearest);
}

void PlateLabPage::update()
{
    const Dielectric &d = dielectric();
    const double k = m_k->current();
    const double area = m_area->current();
    const int plates = int(m_plates->current());
    const double distance = m_distance->current();
    const double volts = m_volts->current();
    const double pf = plateCapacitancePf(k, area, plates, distance);
    const double farads = pf * picofarad;

    // Connected, the battery sets the voltage; off, the plates keep the
    // charge they had, and the work of moving them from where they stood
    // is the energy it adds.
    const bool connected = m_connected->isChecked();
    // Noted at each update while connected, so that on switching off they hold the last connected
    // state. 100 pF at 10 V keeps 1 nC; with the distance doubled it is 50 pF at 20 V.
    if (connected) {
        m_heldCoulombs = charge(farads, volts);
        m_fromDistance = distance;
    }
    const CapacitorState state =
        connected ? connectedCapacitor(farads, volts) : isolatedCapacitor(farads, m_heldCoulombs);
    // Taken from the capacitor's own voltage, not the slider's: off the battery, pulling the
    // plates apart raises the one and leaves the other.
    const double field = fieldKvPerCm(state.volts, distance);
    const bool breakdown = breaksDown(d, field);

    const QString kText = formatNumber(k);
    const QString areaText = formatNumber(area) + QStringLiteral(" cm²");
    const QString platesText = QString::number(plates);
    const QString distanceText = formatFixed(distance, 2) + QStringLiteral(" cm");
    const QString voltsText = formatLab(volts, QStringLiteral("V"), LabFigures::Setting);
    m_materialShown.show(QString::fromUtf8(d.name));
    m_kShown.show(kText);
    m_areaShown.show(areaText);
    m_platesShown.show(platesText);
    m_distanceShown.show(distanceText);
    m_voltsShown.show(voltsText);
    m_battery.show(connected ? QStringLiteral("ligada") : QStringLiteral("desligada"));
    setLine(m_held,
            connected ? QStringLiteral("V constante: ligado à bateria")
                      : QStringLiteral("Q constante: capacitor isolado"));
    // Every value the experiment works out in the laboratory's one format:
    // four figures, the prefix that fits ("14,16 pF", "1,345 µF").
    m_capacitance.show(formatLab(farads, QStringLiteral("F")));
    m_charge.show(formatLab(state.coulombs, QStringLiteral("C")));
    // Off the battery, a small capacitor made from a large one reaches
    // megavolts and kilojoules: no real part would, and the page says so.
    m_energy.show(formatLab(state.joules, QStringLiteral("J")));
    // Connected, this would only repeat the voltage of the source.
    m_voltage.setVisible(!connected);
    m_voltage.show(formatLab(state.volts, QStringLiteral("V")));
    // Back from kV/cm to V/cm, so that formatLab() chooses the prefix itself.
    m_field.show(formatLab(field * 1e3, QStringLiteral("V/cm")));
    m_density.show(formatLab(energyDensityJPerCm3(state.joules, area, plates, distance),
                             QStringLiteral("J/cm³")));
    m_work.setVisible(!connected);
    // Both capacitances take the present K, area and plates and differ only in the distance, so
    // only moving the plates counts as work. For 1 nC going from 100 pF to 50 pF the energy rises
    // from 5 nJ to 10 nJ, and the work is +5 nJ.
    const double work = workAtConstantCharge(
        m_heldCoulombs, plateCapacitancePf(k, area, plates, m_fromDistance) * picofarad, farads);
    // Back where it started, no work at all, whatever the rounding on the way.
    const bool noWork = std::abs(work) <= 1e-9 * state.joules;
    // Only a gain gets a sign added here; zero is shown bare.
    m_work.show((!noWork && work > 0 ? QStringLiteral("+") : QString())
                + formatLab(noWork ? 0 : work, QStringLiteral("J")));
    // What a real part would not reach: it breaks down first.
    const QString unreached = QStringLiteral("valor que um capacitor real não alcança: "
                                             "o dielétrico rompe antes");
    // The capacitance is not among them: it follows from the dielectric and the plates, whatever
    // the voltage.
    for (const ReadOut *r : {&m_charge, &m_energy, &m_voltage, &m_field, &m_density, &m_work})
        r->setGreyed(breakdown, unreached);
    m_breakdown->setVisible(breakdown);
    m_rated->setVisible(breakdown);

    // The voltage and charge are those the capacitor has now, which off the battery need not match
    // the slider.
    m_drawing->setScene({.material = QString::fromUtf8(d.name),
                         .dielectric = colourOf(d),
                         .areaCm2 = area,
                         .plates = plates,
                         .distanceCm = distance,
                         .volts = state.volts,
                         .coulombs = state.coulombs,
                         .breakdown = breakdown});
    m_k->setAccessibleDescription(kText);
    m_area->setAccessibleDescription(areaText);
    m_plates->setAccessibleDescription(platesText);
    m_distance->setAccessibleDescription(distanceText);
    m_volts->setAccessibleDescription(voltsText);
}

} // namespace Capacitores
