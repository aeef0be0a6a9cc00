/*
 * Runs the charge or discharge of a capacitor on a clock counted in time constants. The timer only
 * asks for a redraw: elapsedTau() takes the time from m_doneTau and m_clock, so a late frame loses
 * nothing. A turn of the switch or a change of the circuit goes through turn(), which brings the
 * trace up to the present before it starts a new stretch. run() settles whether the clock should
 * move, and refresh() writes the labels, the circuit and the plot from the trace and the controls.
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

namespace {

// No prefix, so that the time run and the time constant stay in the same unit and can be compared
// at a glance.
QString seconds(double value)
{
    return formatLab(value, QStringLiteral("s"), LabFigures::Reading, Prefix::None);
}

} // namespace

ChargingLabPage::ChargingLabPage(const PageDef &definition, const ChargingLab &lab,
                                 PageHost &course)
    : LabPage(definition, lab.bar, course)
    , m_lab(lab)
    , m_timer(new QTimer(this))
{
    // Set up but not started: run() starts it once there is a stretch to draw and the page is
    // seen.
    m_timer->setObjectName(QStringLiteral("animation"));
    m_timer->setInterval(frameMs);
    connect(m_timer, &QTimer::timeout, this, &ChargingLabPage::tick);
}

void ChargingLabPage::built()
{
    LabPage::built();
    m_e = need<ValueSlider>(m_lab.e);
    m_r = need<ValueSlider>(m_lab.r);
    m_c = need<ValueSlider>(m_lab.c);
    m_charge = need<QRadioButton>(m_lab.charge);
    m_discharge = need<QRadioButton>(m_lab.discharge);
    m_pause = need<QAbstractButton>(m_lab.pause);
    m_restart = need<QAbstractButton>(m_lab.restart);
    m_clear = need<QAbstractButton>(m_lab.clear);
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
    m_supplied = ReadOut(*this, m_lab.supplied);
    m_stored = ReadOut(*this, m_lab.stored);
    m_heat = ReadOut(*this, m_lab.heat);
    m_supplied.describe(QStringLiteral("Energia que a bateria deu desde a última manobra da "
                                       "chave: Q × E; nada enquanto ela está fora do circuito."));
    m_stored.describe(QStringLiteral("Energia guardada no capacitor agora: ½ × C × v²."));
    m_heat.describe(QStringLiteral("Energia transformada em calor no resistor desde a última "
                                   "manobra da chave."));
    m_clear->setAccessibleDescription(
        QStringLiteral("Apaga o traço do gráfico; o capacitor mantém a sua tensão."));
    m_ampsSign = need<QLabel>(m_lab.ampsSign);
    // Checkable, so that the button itself holds the paused state, which run() reads.
    m_pause->setCheckable(true);
    // Taken before the handler below can overwrite the caption; it is put back when the curve goes
    // on.
    m_pauseText = m_pause->text();

    // E has a handler of its own because, unlike R and C, it does not act on a discharge.
    connect(m_e, &QSlider::valueChanged, this, &ChargingLabPage::batteryChanged);
    for (ValueSlider *s : {m_r, m_c})
        connect(s, &QSlider::valueChanged, this, &ChargingLabPage::circuitChanged);
    // One turn of the switch toggles both buttons, one off and one on. Only the one going on
    // starts a stretch; otherwise each turn would start two.
    for (QRadioButton *side : {m_charge, m_discharge})
        connect(side, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                turn();
        });
    connect(m_pause, &QAbstractButton::toggled, this, [this](bool paused) {
        // While paused, the button says what it does next.
        const QString caption = paused ? QStringLiteral("CONTINUA") : m_pauseText;
        m_pause->setText(caption);
        m_pause->setAccessibleName(caption);
        run();
    });
    connect(m_restart, &QAbstractButton::clicked, this, [this] {
        m_pause->setChecked(false);
        // A new experiment: a charge from nothing, or a discharge from E.
        clear(charging() ? 0.0 : volts());
        turn();
    });
    connect(m_clear, &QAbstractButton::clicked, this, [this] {
        // The screen is wiped; the capacitor keeps its voltage, and a curve
        // still on its way goes on from there.
        const bool moving = !m_trace.empty() && elapsedTau() < stretchTau;
        // The trace is brought up to this moment before its voltage is read. clear() sets the
        // elapsed time back to 0, so this and `moving` must both come before it.
        m_trace.runTo(elapsedTau());
        clear(m_trace.volts());
        if (moving)
            turn();
        else
            refresh();
    });
    // The trace starts empty at 0 V, so the run() inside clear() leaves the clock off until the
    // switch is turned.
    clear(0);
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

// The time of the present stretch in τ: what was done before the clock last started, plus what it
// has counted since. With 1,5 τ done and 1000 ms on the clock, at 2000 ms per τ, it is 2 τ. The
// cap keeps a late frame from running past the end of the stretch.
double ChargingLabPage::elapsedTau() const
{
    double t = m_doneTau;
    if (m_clock.isValid())
        t += m_clock.elapsed() / screenMsPerTau;
    return std::min(t, stretchTau);
}

void ChargingLabPage::circuitChanged()
{
    // A new circuit starts a new stretch from the voltage reached; before the
    // switch is first turned there is nothing to redraw.
    if (m_trace.empty())
        refresh();
    else
        turn();
}

void ChargingLabPage::batteryChanged()
{
    // Raised before the redraw, so that the voltage axis already holds the new E. It does not fall
    // when E is lowered: after 12 V and then 5 V it stays at 12 V, until clear() sets it anew.
    m_voltsReach = std::max(m_voltsReach, volts());
    // While the switch is on DESCARREGAR the battery is out of the circuit:
    // its E changes nothing that happens.
    if (!m_trace.empty() && !charging())
        refresh();
    else
        circuitChanged();
}

void ChargingLabPage::clear(double fromVolts)
{
    m_trace.clear(fromVolts);
    // The voltage kept may be above E, as when E was lowered during a discharge, so the axis has
    // to hold the larger of the two.
    m_voltsReach = std::max(volts(), fromVolts);
    m_doneTau = 0;
    m_clock.invalidate();
    run();
}

void ChargingLabPage::turn()
{
    // The switch was turned, or the circuit changed: a new stretch starts
    // from the voltage the capacitor holds now, where the trace has got to.
    m_trace.runTo(elapsedTau());
    // The stretch heads for E or for 0 V. On the charging side it may still fall: a capacitor at 5
    // V with E lowered to 3 V goes down to 3 V.
    m_trace.turn(charging() ? volts() : 0.0, ohms(), farads());
    // What lies before the plot's window is let go, so that turning the switch again and again
    // does not make the trace grow without end.
    m_trace.forgetBefore(RcPlot::windowStart(m_trace.endTau()));
    // Only now, since runTo() above needed the old stretch's time. With the clock invalid, run()
    // starts it from zero, or leaves the new stretch at its start while paused.
    m_doneTau = 0;
    m_clock.invalidate();
    run();
    refresh();
}

// Compares whether the curve should move with whether the clock is valid and acts only where they
// differ, so extra calls do no harm. Qt counts a minimised window as visible, hence the separate
// test for it.
void ChargingLabPage::run()
{
    // The one place the clock starts and stops: as the page's visibility,
    // the pause button and the end of the stretch say.
    const bool wanted = !m_trace.empty() && isVisible() && !isMinimized() && !m_pause->isChecked()
        && elapsedTau() < stretchTau;
    if (wanted && !m_clock.isValid()) {
        m_clock.start();
        m_timer->start();
    } else if (!wanted && m_clock.isValid()) {
        // Read before the clock is invalidated: afterwards elapsedTau() would no longer include
        // the time since the last start, and the curve would jump back.
        m_doneTau = elapsedTau();
        m_clock.invalidate();
        m_timer->stop();
        // With the timer stopped no further frame comes, so the state reached is drawn here.
        refresh();
    }
}

void ChargingLabPage::tick()
{
    // Showing, hiding and pausing call run() themselves; the end of a stretch has no signal of its
    // own and is looked for at each frame.
    if (elapsedTau() >= stretchTau)
        run();
    refresh();
}

void ChargingLabPage::refresh()
{
    m_trace.runTo(elapsedTau());
    const RcTrace::Stretch *last = m_trace.empty() ? nullptr : &m_trace.stretches().back();
    const double t = last ? last->lengthTau : 0;
    // With nothing traced the capacitor just holds its voltage, and no current flows.
    const RcPoint now = last ? last->at(t) : RcPoint{m_trace.volts(), 0};
    // The stretch's own R and C turn its time from τ into seconds: 1,5 τ with τ = 0,2 s reads 0,3
    // s, although three seconds have passed on screen.
    const double tau = timeConstant(last ? last->ohms : ohms(), last ? last->farads : farads());
    const QString e = formatLab(volts(), QStringLiteral("V"), LabFigures::Setting);
    const QString r = formatLab(ohms(), QStringLiteral("Ω"), LabFigures::Setting);
    const QString c = formatLab(farads(), QStringLiteral("F"), LabFigures::Setting);
    m_eShown.show(e);
    m_rShown.show(r);
    m_cShown.show(c);
    m_switchShown.show(charging() ? QStringLiteral("CARREGAR") : QStringLiteral("DESCARREGAR"));
    m_timeConstant.show(seconds(timeConstant(ohms(), farads())));
    m_time.show(seconds(t * tau));
    m_volts.show(formatLab(now.volts, QStringLiteral("V")));
    // Kept as text because its first character, not the number, decides below whether the note
    // about the sign shows.
    const QString amps = formatLab(now.amps, QStringLiteral("A"));
    m_amps.show(amps);
    m_e->setAccessibleDescription(e);
    m_r->setAccessibleDescription(r);
    m_c->setAccessibleDescription(c);
    // The current is negative while the capacitor discharges; a line under it
    // says what the sign means.
    m_ampsSign->setVisible(amps.startsWith(QChar(0x2212)));

    // Counted from the start of the last stretch. With an empty trace only the stored energy is
    // left, ½ × C × v²: 100 µF held at 10 V gives 5 mJ.
    const RcEnergy energy = last ? rcEnergy(last->v0, now.volts, last->target, last->farads)
                                 : RcEnergy{0, farads() * now.volts * now.volts / 2, 0};
    m_supplied.show(formatLab(energy.supplied, QStringLiteral("J")));
    m_stored.show(formatLab(energy.stored, QStringLiteral("J")));
    m_heat.show(formatLab(energy.heat, QStringLiteral("J")));

    m_circuit->setScene({.charging = charging(), .e = e, .r = r, .c = c});
    // In the present stretch the start and target voltages both lie between 0 and m_voltsReach, so
    // its current cannot exceed m_voltsReach / R: 12 V over 1 kΩ gives 12 mA. R must not be 0.
    m_plot->setScene({.trace = m_trace.stretches(),
                      .charging = charging(),
                      .battery = volts(),
                      .voltsReach = m_voltsReach,
                      .ampsReach = m_voltsReach / ohms()});
    describePlot(last);
}

void ChargingLabPage::describePlot(const RcTrace::Stretch *last)
{
    const RcPlot::Axis axis = RcPlot::axisFor(m_voltsReach, 6);
    QString description =
        QStringLiteral("Gráfico: tensão de 0 a %1 e linha tracejada em E = %2; corrente de "
                       "%3 a %4; tempo em τ, uma marca a cada τ.")
            .arg(formatLab(axis.top, QStringLiteral("V")),
                 formatLab(volts(), QStringLiteral("V"), LabFigures::Setting),
                 formatLab(-m_voltsReach / ohms(), QStringLiteral("A")),
                 formatLab(m_voltsReach / ohms(), QStringLiteral("A")));
    if (!last) {
        description += QStringLiteral(" Nada traçado ainda.");
    } else {
        // Told in steps of a tenth of τ, so a screen reader is not flooded.
        const double told = std::floor(last->lengthTau * 10) / 10;
        // Voltage and current are read at the rounded time, so that the figures told belong
        // together. Rounding down keeps that time on the drawn curve: 2,37 τ is told as 2,3 τ.
        const RcPoint then = last->at(told);
        description +=
            QStringLiteral(" %1 do capacitor: tensão de %2 e corrente de %3 após %4 τ (%5)")
                .arg(last->target > last->v0 ? QStringLiteral("Carga") : QStringLiteral("Descarga"),
                     formatLab(then.volts, QStringLiteral("V")),
                     formatLab(then.amps, QStringLiteral("A")), formatNumber(told),
                     seconds(told * timeConstant(last->ohms, last->farads)));
        if (RcPlot::dischargesToE(*last))
            description += QStringLiteral("; o capacitor descarrega até E");
        // Told only once the curve has passed the mark at 1 τ, and only if there is one. From 0 to
        // 12 V it lies near 7,6 V, 63 % of the way.
        if (const std::optional<double> mark = RcPlot::markVolts(*last, axis.top);
            mark && last->lengthTau >= 1)
            description += QStringLiteral("; após 1 τ, 63 % da variação (%1), de %2 a %3")
                               .arg(formatLab(*mark, QStringLiteral("V")),
                                    formatLab(last->v0, QStringLiteral("V")),
                                    formatLab(last->target, QStringLiteral("V")));
        description += QLatin1Char('.');
        if (m_trace.stretches().size() > 1)
            description += QStringLiteral(" O traço continua o de antes da última manobra; "
                                          "LIMPAR o apaga.");
    }
    // refresh() runs every 40 ms, but a tenth of τ lasts 200 ms on screen, so most frames bring
    // the same text; setting it again could make a screen reader repeat itself.
    if (m_plot->accessibleDescription() != description)
        m_plot->setAccessibleDescription(description);
}

} // namespace Capacitores
