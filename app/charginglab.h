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
// seconds on screen, whatever τ = R · C is.
class ChargingLabPage : public LabPage
{
    Q_OBJECT
public:
    ChargingLabPage(const PageDef &definition, const ChargingLab &lab, Course &course);

    // One time constant on screen, whatever it is in the circuit.
    static constexpr double screenMsPerTau = 2000;
    static constexpr int frameMs = 40;

protected:
    void buildAfter(Builder &builder) override;
    // The clock runs only while the page is seen.
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    bool charging() const;
    double volts() const;
    double ohms() const;
    double farads() const;
    double tau() const;
    double elapsedTau() const;
    Physics::RcPoint point(double atTau) const;
    double present() const;
    void circuitChanged();
    void batteryChanged();
    void turn(double fromVolts);
    void run();
    void tick();
    void refresh();

    const ChargingLab &m_lab;
    ValueSlider *m_e = nullptr;
    ValueSlider *m_r = nullptr;
    ValueSlider *m_c = nullptr;
    QRadioButton *m_charge = nullptr;
    QRadioButton *m_discharge = nullptr;
    QAbstractButton *m_pause = nullptr;
    QAbstractButton *m_restart = nullptr;
    CircuitDrawing *m_circuit = nullptr;
    RcPlot *m_plot = nullptr;
    ReadOut m_eShown, m_rShown, m_cShown, m_switchShown;
    ReadOut m_timeConstant, m_time, m_volts, m_amps;
    QLabel *m_ampsSign = nullptr;
    QTimer *m_timer;       // the page's child, like every control
    QElapsedTimer m_clock; // valid while the curve moves on
    double m_doneTau = 0;  // time constants run before the clock last started
    // The present curve keeps the circuit it started with, so the voltage
    // reached can be read when the switch or the circuit changes.
    struct Curve {
        double v0 = 0;     // volts when it started
        double target = 0; // E while charging, 0 while discharging
        double ohms = 0;
        double farads = 0;
        double scale = 1; // volts at the top of the plot's axis
    } m_curve;
    bool m_started = false;
};

} // namespace Capacitores
