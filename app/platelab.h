#pragma once

#include "labpage.h"
#include "physics/plates.h"

#include <vector>

class QComboBox;

namespace Capacitores {

class PlatesDrawing;
class ValueSlider;

// The plate capacitor of the laboratory: the student picks a material of the
// dielectric table, its K where the table gives a range, the plates' area,
// their number and distance and the voltage; capacitance, charge and energy
// follow by the course's formula, and the drawing with them.
class PlateLabPage : public LabPage
{
    Q_OBJECT
public:
    PlateLabPage(const PageDef &definition, const PlateLab &lab, Course &course);

protected:
    void buildAfter(Builder &builder) override;

private:
    const Physics::Dielectric &dielectric() const;
    void chooseMaterial();
    void update();

    const PlateLab &m_lab;
    QComboBox *m_material = nullptr;
    ValueSlider *m_k = nullptr;
    ValueSlider *m_area = nullptr;
    ValueSlider *m_plates = nullptr;
    ValueSlider *m_distance = nullptr;
    ValueSlider *m_volts = nullptr;
    PlatesDrawing *m_drawing = nullptr;
    ReadOut m_materialShown, m_kShown, m_areaShown, m_platesShown, m_distanceShown, m_voltsShown;
    ReadOut m_capacitance, m_charge, m_energy;
    std::vector<double> m_kSteps; // of the material chosen
};

} // namespace Capacitores
