#pragma once

#include "labpage.h"
#include "physics/plates.h"

#include <vector>

class QComboBox;
class QLabel;
class QRadioButton;

namespace Capacitores {

class PlatesDrawing;
class ValueSlider;

// The plate capacitor of the laboratory: the student picks a material of the
// dielectric table, its K where the table gives a range, the plates' area,
// their number and distance and the battery's voltage, by the sliders or by
// dragging the plates on the drawing; capacitance, charge and energy follow
// by the course's formula, and the drawing with them. With the battery
// switched off the charge stays on the plates: the voltage and the energy
// then follow the capacitance, and moving the plates takes work. Where the
// field is more than the dielectric withstands, the page says so.
class PlateLabPage : public LabPage
{
    Q_OBJECT
public:
    PlateLabPage(const PageDef &definition, const PlateLab &lab, PageHost &course);

protected:
    void built() override;

private:
    const Physics::Dielectric &dielectric() const;
    void chooseMaterial();
    void update();
    // Moves the slider to the step nearest `value`, as a drag asks.
    static void snap(ValueSlider *slider, double value);

    const PlateLab &m_lab;
    QComboBox *m_material = nullptr;
    ValueSlider *m_k = nullptr;
    ValueSlider *m_area = nullptr;
    ValueSlider *m_plates = nullptr;
    ValueSlider *m_distance = nullptr;
    ValueSlider *m_volts = nullptr;
    QRadioButton *m_connected = nullptr;
    PlatesDrawing *m_drawing = nullptr;
    QLabel *m_held = nullptr, *m_breakdown = nullptr, *m_rated = nullptr;
    ReadOut m_materialShown, m_kShown, m_areaShown, m_platesShown, m_distanceShown, m_voltsShown;
    ReadOut m_battery;
    ReadOut m_capacitance, m_charge, m_energy, m_voltage, m_field, m_density, m_work;
    // The isolated capacitor: the charge it kept when the battery went off,
    // and the distance its plates stood at then, from which the work of
    // moving them is counted.
    double m_heldCoulombs = 0;
    double m_fromDistance = 0;
};

} // namespace Capacitores
