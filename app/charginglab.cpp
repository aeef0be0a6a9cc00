/*
 * Plays a capacitor's charge or discharge over time and shows it in read-outs, a circuit and a
 * plot. The controls lead to turn, which starts a new curve, to run, which starts or stops the
 * clock, or to refresh, which writes the present state out. Time is counted in time constants:
 * m_doneTau holds those that had passed when the clock last started, and m_clock adds the rest
 * while it is valid. The timer does no counting, so a late tick does not bend the curve.
 * buildAfter fetches the widgets and must come before a curve can start.
 */
#include "charginglab.h"

#include "labdrawings.h"
#include "physics/format.h"
#include "valueslider.h"

#include <QAbstractButton>
#include <QLabel>
#include <QRadioButton>

#include <algorithm>
#include <cmath>

namespace Capacitores {

using namespace Physics;

ChargingLabPage::ChargingLabPage(const PageDef &definition, const ChargingLab &lab, Course &course)
    : LabPage(definition, lab.bar, course)
    , m_lab(lab)
    , m_timer(new QTimer(this))
{
    m_timer->setObjectName(QStringLiteral("animation"));
    m_timer->setInterval(frameMs);
    connect(m_timer, &QTimer::timeout, this, &ChargingLabPage::tick);
}

void ChargingLabPage::buildAfter(Builder &builder)
{
    LabPage::buildAfter(builder);
    m_e = need<ValueSlider>(m_lab.e);
    m_r = need<ValueSlider>(m_lab.r);
    m_c = need<ValueSlider>(m_lab.c);
    m_charge = need<QRadioButton>(m_lab.charge);
    m_discharge = need<QRadioButton>(m_lab.discharge);
    m_pause = need<QAbstractButton>(m_lab.pause);
    m_restart = need<QAbstractButton>(m_lab.restart);
    m_circuit = need<CircuitDrawing>(m_lab.circuit);
    m_plot = need<RcPlot>(m_lab.plot);
    m_eShown = readOutOf(m_lab.e);
    m_rShown = readOutOf(m_lab.r);
    m_cShown = readOutOf(m_lab.c);
    m_switchShown = readOutOf(m_lab.charge);
    m_timeConstant = ReadOut(*this, m_lab.timeConstant);
    m_time = ReadOut(*this, m_lab.time);
    m_volts = ReadOut(*this, m_lab.volts);
    m_amps = ReadOut(*this, m_lab.amps);
    m_ampsSign = need<QLabel>(m_lab.ampsSign);
    m_pause->setCheckable(true);

    connect(m_e, &QSlider::valueChanged, this, &ChargingLabPage::batteryChanged);
    for (ValueSlider *s : {m_r, m_c})
        connect(s, &QSlider::valueChanged, this, &ChargingLabPage::circuitChanged);
    for (QRadioButton *side : {m_charge, m_discharge})
        connect(side, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                turn(present());
        });
    connect(m_pause, &QAbstractButton::toggled, this, &ChargingLabPage::run);
    connect(m_restart, &QAbstractButton::clicked, this, [this] {
        // Without the blocker, releasing pause would call run on the old curve just before turn
        // replaces it. A charge then restarts from 0 V and a discharge from E.
        const QSignalBlocker quiet(m_pause);
        m_pause->setChecked(false);
        turn(charging() ? 0.0 : volts());
    });
    // A curve at rest from 0 V to 0 V, with the circuit's real R and C so that refresh can show
    // its time constant before the switch is turned.
    m_curve = {.v0 = 0, .target = 0, .ohms = ohms(), .farads = farads(), .scale = volts()};
    refresh();
}

void ChargingLabPage::showEvent(QShowEvent *event)
{
    LabPage::showEvent(event);
    run();
}

void ChargingLabPage::hideEvent(QHideEvent *event)
{
    LabPage::hideEvent(event);
    run();
}

bool ChargingLabPage::charging() const
{
    return m_charge->isChecked();
}

double ChargingLabPage::volts() const
{
    return m_e->current();
}

double ChargingLabPage::ohms() const
{
    return m_r->current();
}

double ChargingLabPage::farads() const
{
    return m_c->current();
}

double ChargingLabPage::tau() const
{
    return timeConstant(m_curve.ohms, m_curve.farads);
}

double ChargingLabPage::elapsedTau() const
{
    double t = m_doneTau;
    // With 1.5 in m_doneTau and 3000 ms on the clock, t is 1.5 + 3000 / 2000 = 3. The cap below
    // holds it at the end of the plot if a tick comes late.
    if (m_clock.isValid())
        t += m_clock.elapsed() / screenMsPerTau;
    return std::min(t, RcPlot::spanTau);
}

RcPoint ChargingLabPage::point(double atTau) const
{
    // rcResponse takes seconds of the circuit, not of the screen: at 10 kΩ and 100 µF tau() is 1
    // s, so 2 time constants are 2 s, though they last 4 s on screen.
    return rcResponse(m_curve.v0, m_curve.target, m_curve.ohms, m_curve.farads, atTau * tau());
}

double ChargingLabPage::present() const
{
    return m_started ? point(elapsedTau()).volts : m_curve.v0;
}

void ChargingLabPage::circuitChanged()
{
    // A new circuit starts a new curve from the voltage reached; before the
    // switch is first turned there is nothing to redraw.
    if (m_started) {
        turn(present());
    } else {
        m_curve.ohms = ohms();
        m_curve.farads = farads();
        refresh();
    }
}

void ChargingLabPage::batteryChanged()
{
    // While the switch is on DESCARREGAR the battery is out of the circuit:
    // its E changes nothing that happens.
    if (m_started && !charging())
        refresh();
    else
        circuitChanged();
}

void ChargingLabPage::turn(double fromVolts)
{
    // The switch was turned, or the circuit changed: a new curve starts from
    // the voltage the capacitor holds now. Its axis reaches from 0 to the
    // highest voltage the curve meets, so that a discharge fills it.
    const double target = charging() ? volts() : 0.0;
    // If E drops from 12 V to 6 V with 9 V reached, the curve falls from 9 to 6 and the axis tops
    // out at 9. With both ends at 0 V the scale falls back to E.
    const double highest = std::max(fromVolts, target);
    m_curve = {.v0 = fromVolts,
               .target = target,
               .ohms = ohms(),
               .farads = farads(),
               .scale = highest > 0 ? highest : volts()};
    // run starts the clock only when it is invalid; left running, the old time would count towards
    // the new curve.
    m_doneTau = 0;
    m_clock.invalidate();
    m_started = true;
    run();
    refresh();
}

// m_started is tested first: it is false until the widgets are fetched, so a show event before
// that does not reach m_pause, which is still null. Qt counts a minimised window as visible, hence
// the separate test.
void ChargingLabPage::run()
{
    // The one place the clock starts and stops: as the page's visibility,
    // the pause button and the end of the curve say.
    const bool wanted = m_started && isVisible() && !isMinimized() && !m_pause->isChecked()
        && elapsedTau() < RcPlot::spanTau;
    if (wanted && !m_clock.isValid()) {
        m_clock.start();
        m_timer->start();
    } else if (!wanted && m_clock.isValid()) {
        // Read before the clock is invalidated, or the stretch since it last started would be
        // lost.
        m_doneTau = elapsedTau();
        m_clock.invalidate();
        m_timer->stop();
        refresh();
    }
}

void ChargingLabPage::tick()
{
    if (elapsedTau() >= RcPlot::spanTau)
        run();
    refresh();
}

void ChargingLabPage::refresh()
{
    const double t = m_started ? elapsedTau() : 0;
    const RcPoint now = point(t);
    const double seconds = t * tau();
    const QString e = formatNumber(volts()) + QStringLiteral(" V");
    const QString r = formatQuantity(ohms(), QStringLiteral("Ω"), Prefix::None, Prefix::Mega);
    const QString c = formatQuantity(farads(), QStringLiteral("F"), Prefix::Micro, Prefix::Micro);
    m_eShown.show(e);
    m_rShown.show(r);
    m_cShown.show(c);
    m_switchShown.show(charging() ? QStringLiteral("CARREGAR") : QStringLiteral("DESCARREGAR"));
    m_timeConstant.show(formatQuantity(tau(), QStringLiteral("s"), Prefix::Milli, Prefix::None));
    m_time.show(formatQuantity(seconds, QStringLiteral("s"), Prefix::Milli, Prefix::None));
    m_volts.show(formatQuantity(now.volts, QStringLiteral("V"), Prefix::Micro, Prefix::None));
    m_amps.show(formatQuantity(now.amps, QStringLiteral("A"), Prefix::Nano, Prefix::None));
    m_e->setAccessibleDescription(e);
    m_r->setAccessibleDescription(r);
    m_c->setAccessibleDescription(c);

    // The current is negative while the capacitor gives its charge back; a
    // few words under it say so.
    const QString amps = formatQuantity(now.amps, QStringLiteral("A"), Prefix::Nano, Prefix::None);
    // Reads the formatted text, so the words show exactly when the read-out carries the minus sign
    // U+2212.
    m_ampsSign->setVisible(amps.startsWith(QChar(0x2212)));

    m_circuit->setScene({.charging = charging(), .e = e, .r = r, .c = c});
    // The current is greatest at the start, the voltage difference over the resistance, and tops
    // its axis: 12 V across 10 kΩ gives 1.2 mA.
    const double firstAmps = std::abs(m_curve.target - m_curve.v0) / m_curve.ohms;
    const RcPlot::Scene scene{
        .charging = charging(),
        .v0 = m_curve.v0,
        .target = m_curve.target,
        .scale = m_curve.scale,
        .elapsedTau = t,
        .voltsTop = formatQuantity(m_curve.scale, QStringLiteral("V"), Prefix::Micro, Prefix::None),
        .ampsTop = formatQuantity(firstAmps, QStringLiteral("A"), Prefix::Nano, Prefix::None)};
    m_plot->setScene(scene);
    // Told in steps of a tenth of τ, so a screen reader is not flooded.
    const double told = std::floor(t * 10) / 10;
    // Worked out again for the rounded time, so the figures match it: 1.37 is told as 1.3.
    const RcPoint then = point(told);
    QString description =
        QStringLiteral("%1 do capacitor: tensão de %2 e corrente de %3 após %4 τ (%5); "
                       "marcas de tempo em τ, 2τ, 3τ, 4τ e 5τ")
            .arg(charging() ? QStringLiteral("Carga") : QStringLiteral("Descarga"),
                 formatQuantity(then.volts, QStringLiteral("V"), Prefix::Micro, Prefix::None),
                 formatQuantity(then.amps, QStringLiteral("A"), Prefix::Nano, Prefix::None),
                 formatNumber(told),
                 formatQuantity(told * tau(), QStringLiteral("s"), Prefix::Milli, Prefix::None));
    if (const std::optional<double> mark = RcPlot::markVolts(scene))
        description +=
            QStringLiteral(", e em %1, onde a tensão está após 1 τ (63 % da variação)")
                .arg(formatQuantity(*mark, QStringLiteral("V"), Prefix::Micro, Prefix::None));
    description += QLatin1Char('.');
    if (m_plot->accessibleDescription() != description)
        m_plot->setAccessibleDescription(description);
}

} // namespace Capacitores
