#pragma once

#include "labpage.h"
#include "physics/association.h"

#include <array>

class QRadioButton;

namespace Capacitores {

class AssociationDrawing;
class ValueSlider;

// Two to four capacitors in series or in parallel across a source: the total,
// and each capacitor's charge and voltage, computed without the rounding the
// theory pages' worked examples make along the way.
class AssociationLabPage : public LabPage
{
    Q_OBJECT
public:
    AssociationLabPage(const PageDef &definition, const AssociationLab &lab, PageHost &course);

protected:
    void built() override;

private:
    void update();

    static constexpr std::size_t count = Physics::maxCapacitors;

    const AssociationLab &m_lab;
    ValueSlider *m_count = nullptr;
    std::array<ValueSlider *, count> m_capacitors{};
    QRadioButton *m_series = nullptr;
    ValueSlider *m_source = nullptr;
    AssociationDrawing *m_drawing = nullptr;
    ReadOut m_countShown, m_connectionShown, m_sourceShown, m_total, m_totalCharge, m_sum;
    std::array<ReadOut, count> m_values, m_charges, m_volts;
    QLabel *m_rule = nullptr;
};

} // namespace Capacitores
