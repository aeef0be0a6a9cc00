#pragma once

#include "labpage.h"
#include "physics/rc.h"

#include <QElapsedTimer>
#include <QTimer>

class QAbstractButton;
class QLabel;
class QRadioButton;

namespace Capacitores {

class CircuitDrawing;
class RcPlot;
class ValueSlider;

// Charging and discharging a capacitor through a resistor: the student sets
// E, R and C and turns the switch; the voltage and the current are drawn as
// time runs, slowed down or sped up so that one time constant lasts two
// seconds on screen, whatever τ = R · C is. The trace keeps every stretch,
// one curve across the turns of the switch, until "LIMPAR" clears it; the
// energy the battery gave, the capacitor holds and the resistor turned into
// heat is read out as it goes.
class ChargingLabPage : public LabPage
{
    Q_OBJECT
public:
    ChargingLabPage(const PageDef &definition, const ChargingLab &lab, PageHost &course);

    // One time constant on screen, whatever it is in the circuit.
    static constexpr double screenMsPerTau = 1000 * Physics::screenSecondsPerTau;
    static constexpr int frameMs = 40;
    // How long a stretch runs after the switch turned: the capacitor is then
    // at its target within 0,005 %, and the clock stops.
    static constexpr double stretchTau = 10;

protected:
    void built() override;
    // The clock runs only while the page is seen.
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    bool charging() const;
    double volts() const;
    double ohms() const;
    double farads() const;
    double elapsedTau() const;
    void circuitChanged();
    void batteryChanged();
    void turn();
    void clear(double volts);
    void run();
    void tick();
    void refresh();
    void describePlot(const Physics::RcTrace::Stretch *last);

    const ChargingLab &m_lab;
    ValueSlider *m_e = nullptr;
    ValueSlider *m_r = nullptr;
    ValueSlider *m_c = nullptr;
    QRadioButton *m_charge = nullptr;
    QRadioButton *m_discharge = nullptr;
    QAbstractButton *m_pause = nullptr;
    QAbstractButton *m_restart = nullptr;
    QAbstractButton *m_clear = nullptr;
    CircuitDrawing *m_circuit = nullptr;
    RcPlot *m_plot = nullptr;
    ReadOut m_eShown, m_rShown, m_cShown, m_switchShown;
    ReadOut m_timeConstant, m_time, m_volts, m_amps;
    ReadOut m_supplied, m_stored, m_heat;
    QLabel *m_ampsSign = nullptr;
    QString m_pauseText;   // the button's caption while the curve runs
    QTimer *m_timer;       // the page's child, like every control
    QElapsedTimer m_clock; // valid while the curve moves on
    double m_doneTau = 0;  // of the present stretch, before the clock last started
    Physics::RcTrace m_trace;
    double m_voltsReach = 0; // the highest E set, or voltage held, since the trace was cleared
};

} // namespace Capacitores
