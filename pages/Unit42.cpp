// Laboratory 2: a capacitor charged and discharged through a resistor, the
// voltage and the current drawn live as the switch is turned. Time runs
// slowed down or sped up so that one time constant lasts two seconds on
// screen, whatever τ = R · C is.
#include "../app/glyphbutton.h"
#include "../app/labdrawings.h"
#include "../app/labpage.h"
#include "../physics/format.h"
#include "../physics/rc.h"
#include "../physics/values.h"
#include "pages.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QLabel>
#include <QRadioButton>
#include <QSlider>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace Capacitores::Pages {

using namespace Colours;
using namespace Physics;

namespace {

// clang-format off
constexpr Font setting = bold(13, clYellow);
constexpr Font reading = bold(13, clAqua);

constexpr Control controls[] = {
    {.kind = Kind::Label, .name = "Label1", .x = 16, .y = 8, .h = 24,
     .text = "LABORATÓRIO - CARGA E DESCARGA", .font = bold(19, clWhite)},
    {.kind = Kind::Label, .name = "Label2", .x = 16, .y = 40, .h = 16, .text = "E:",
     .font = setting},
    {.kind = Kind::Label, .name = "Label3", .x = 16, .y = 84, .h = 16, .text = "R:",
     .font = setting},
    {.kind = Kind::Label, .name = "Label4", .x = 16, .y = 128, .h = 16, .text = "C:",
     .font = setting},
    {.kind = Kind::Panel, .name = "Panel1", .x = 16, .y = 176, .w = 280, .h = 48,
     .background = clSkyBlue},
    {.kind = Kind::Label, .name = "Label5", .x = 8, .y = 4, .h = 16, .text = "Chave:",
     .font = bold(13, clNavy), .parent = "Panel1"},
    {.kind = Kind::Button, .name = "BitBtn4", .x = 16, .y = 232, .w = 136, .h = 25, .text = "PAUSA",
     .font = bold(11, clNavy), .tab = 6},
    {.kind = Kind::Button, .name = "BitBtn5", .x = 160, .y = 232, .w = 136, .h = 25,
     .text = "RECOMEÇA", .font = bold(11, clNavy), .tab = 7},
    {.kind = Kind::Panel, .name = "Panel2", .x = 16, .y = 266, .w = 280, .h = 142,
     .background = clNavy, .bevel = false},
    {.kind = Kind::Label, .name = "Label6", .x = 8, .y = 8, .h = 16, .text = "Constante de tempo:",
     .font = bold(13, clLime), .parent = "Panel2"},
    {.kind = Kind::Label, .name = "Label7", .x = 8, .y = 32, .h = 16, .text = "Tempo:",
     .font = reading, .parent = "Panel2"},
    {.kind = Kind::Label, .name = "Label8", .x = 8, .y = 56, .h = 16,
     .text = "Tensão no capacitor:", .font = reading, .parent = "Panel2"},
    {.kind = Kind::Label, .name = "Label9", .x = 8, .y = 80, .h = 16, .text = "Corrente:",
     .font = reading, .parent = "Panel2"},
    {.kind = Kind::Label, .name = "Label10", .x = 8, .y = 106, .h = 13,
     .text = "τ = R x C  (na tela, 1 τ dura 2 s)", .font = bold(11, clWhite), .parent = "Panel2"},
    {.kind = Kind::Label, .name = "Label11", .x = 8, .y = 122, .h = 13,
     .text = "Em 1 τ: 63 % do caminho; em 5 τ: 99 %.", .font = bold(11, clWhite),
     .parent = "Panel2"},
};

const std::vector<double> &resistances()
{
    static const std::vector<double> values = e12Values(1e3, 1e6);
    return values;
}

const std::vector<double> &capacitances()
{
    static const std::vector<double> values = e12Values(1e-6, 1e-3);
    return values;
}

constexpr int startE = 10;

constexpr LabControl instruments[] = {
    {.kind = Instrument::Slider, .name = "Slider1", .text = "E", .x = 16, .y = 58, .w = 280,
     .h = 20, .reading = "Label2", .positions = 29, .initial = startE - 1, .tab = 1},
    // 37 E12 values each: 1 kΩ … 1 MΩ starting at 10 kΩ, 1 uF … 1000 uF at 100 uF.
    {.kind = Instrument::Slider, .name = "Slider2", .text = "R", .x = 16, .y = 102, .w = 280,
     .h = 20, .reading = "Label3", .positions = 36, .initial = 12, .tab = 2},
    {.kind = Instrument::Slider, .name = "Slider3", .text = "C", .x = 16, .y = 146, .w = 280,
     .h = 20, .reading = "Label4", .positions = 36, .initial = 24, .tab = 3},
    {.kind = Instrument::Choice, .name = "RadioButton1", .text = "CARREGAR", .x = 8, .y = 24,
     .w = 120, .h = 20, .reading = "Label5", .parent = "Panel1", .tab = 4},
    {.kind = Instrument::Choice, .name = "RadioButton2", .text = "DESCARREGAR", .x = 136, .y = 24,
     .w = 136, .h = 20, .reading = "Label5", .parent = "Panel1", .initial = 1, .tab = 5},
    {.kind = Instrument::Drawing, .name = "Drawing1", .text = "Circuito", .x = 312, .y = 40,
     .w = 312, .h = 136, .drawing = Drawing::Circuit},
    {.kind = Instrument::Drawing, .name = "Drawing2", .text = "Gráfico da tensão e da corrente",
     .x = 312, .y = 184, .w = 312, .h = 224, .drawing = Drawing::Plot},
};

// One time constant on screen, whatever it is in the circuit.
constexpr double screenMsPerTau = 2000;
constexpr int frameMs = 40;

class ChargeBench : public QObject {
public:
    explicit ChargeBench(Page &page)
        : QObject(&page)
        , m_page(page)
    {
        m_e = page.control<QSlider>("Slider1");
        m_r = page.control<QSlider>("Slider2");
        m_c = page.control<QSlider>("Slider3");
        m_charge = page.control<QRadioButton>("RadioButton1");
        m_discharge = page.control<QRadioButton>("RadioButton2");
        m_pause = page.control<GlyphButton>("BitBtn4");
        m_restart = page.control<GlyphButton>("BitBtn5");
        m_circuit = page.control<CircuitDrawing>("Drawing1");
        m_plot = page.control<RcPlot>("Drawing2");
        Q_ASSERT(resistances().size() == size_t(m_r->maximum() + 1));
        Q_ASSERT(capacitances().size() == size_t(m_c->maximum() + 1));
        m_pause->setCheckable(true);

        m_timer.setObjectName(QStringLiteral("animation"));
        m_timer.setInterval(frameMs);
        connect(&m_timer, &QTimer::timeout, this, &ChargeBench::tick);
        // A new circuit starts a new curve from the voltage reached; before
        // the switch is first turned there is nothing to redraw.
        for (QSlider *s : {m_e, m_r, m_c})
            connect(s, &QSlider::valueChanged, this, [this] {
                if (m_started) {
                    turn(present());
                } else {
                    m_curve.ohms = ohms();
                    m_curve.farads = farads();
                    refresh();
                }
            });
        connect(m_charge, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                turn(present());
        });
        connect(m_discharge, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                turn(present());
        });
        connect(m_pause, &QAbstractButton::toggled, this, [this] { run(); });
        connect(m_restart, &QAbstractButton::clicked, this, [this] {
            const QSignalBlocker quiet(m_pause);
            m_pause->setChecked(false);
            turn(charging() ? 0.0 : volts());
        });
        page.installEventFilter(this);
        m_curve = {.v0 = 0, .target = 0, .ohms = ohms(), .farads = farads()};
        refresh();
    }

protected:
    // Nothing runs while the page is out of sight.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Hide || event->type() == QEvent::Show)
            run(event->type() == QEvent::Show);
        return QObject::eventFilter(watched, event);
    }

private:
    bool charging() const { return m_charge->isChecked(); }
    double volts() const { return m_e->value() + 1; }
    double ohms() const { return resistances()[size_t(m_r->value())]; }
    double farads() const { return capacitances()[size_t(m_c->value())]; }
    double tau() const { return timeConstant(m_curve.ohms, m_curve.farads); }

    double elapsedTau() const
    {
        double t = m_doneTau;
        if (m_clock.isValid())
            t += m_clock.elapsed() / screenMsPerTau;
        return std::min(t, RcPlot::spanTau);
    }

    // The present curve keeps the circuit it started with, so the voltage
    // reached can be read when the switch or the circuit changes.
    RcPoint point(double atTau) const
    {
        return rcResponse(m_curve.v0, m_curve.target, m_curve.ohms, m_curve.farads, atTau * tau());
    }

    double present() const { return m_started ? point(elapsedTau()).volts : m_curve.v0; }

    // The switch was turned, or the circuit changed: a new curve starts from
    // the voltage the capacitor holds now.
    void turn(double fromVolts)
    {
        m_curve = {.v0 = fromVolts,
                   .target = charging() ? volts() : 0.0,
                   .ohms = ohms(),
                   .farads = farads()};
        m_doneTau = 0;
        m_clock.invalidate();
        m_started = true;
        run();
        refresh();
    }

    // Starts or stops the clock as the page's visibility, the pause button
    // and the end of the curve say.
    void run() { run(m_page.isVisible()); }
    void run(bool shown)
    {
        const bool wanted =
            m_started && shown && !m_pause->isChecked() && elapsedTau() < RcPlot::spanTau;
        if (wanted && !m_clock.isValid()) {
            m_clock.start();
            m_timer.start();
        } else if (!wanted && m_clock.isValid()) {
            m_doneTau = elapsedTau();
            m_clock.invalidate();
            m_timer.stop();
            refresh();
        }
    }

    void tick()
    {
        if (elapsedTau() >= RcPlot::spanTau)
            run();
        refresh();
    }

    void refresh()
    {
        const double t = m_started ? elapsedTau() : 0;
        const RcPoint now = point(t);
        const double seconds = t * tau();
        const QString e = formatNumber(volts()) + QStringLiteral(" V");
        const QString r = formatQuantity(ohms(), QStringLiteral("Ω"), Prefix::None, Prefix::Mega);
        const QString c =
            formatQuantity(farads(), QStringLiteral("F"), Prefix::Micro, Prefix::Micro);
        read("Label2", "E", e);
        read("Label3", "R", r);
        read("Label4", "C", c);
        read("Label5", "Chave",
            charging() ? QStringLiteral("CARREGAR") : QStringLiteral("DESCARREGAR"));
        read("Label6", "Constante de tempo",
            formatQuantity(tau(), QStringLiteral("s"), Prefix::Milli, Prefix::None));
        read("Label7", "Tempo",
            formatQuantity(seconds, QStringLiteral("s"), Prefix::Milli, Prefix::None));
        read("Label8", "Tensão no capacitor",
            formatQuantity(now.volts, QStringLiteral("V"), Prefix::Micro, Prefix::None));
        read("Label9", "Corrente",
            formatQuantity(now.amps, QStringLiteral("A"), Prefix::Nano, Prefix::None));
        m_e->setAccessibleDescription(e);
        m_r->setAccessibleDescription(r);
        m_c->setAccessibleDescription(c);

        m_circuit->setScene({.charging = charging(), .e = e, .r = r, .c = c});
        const double scale = std::max({volts(), m_curve.v0, m_curve.target});
        const double firstAmps = std::abs(m_curve.target - m_curve.v0) / m_curve.ohms;
        m_plot->setScene({.charging = charging(),
            .v0 = m_curve.v0,
            .target = m_curve.target,
            .scale = scale,
            .elapsedTau = t,
            .voltsTop = formatQuantity(scale, QStringLiteral("V"), Prefix::Micro, Prefix::None),
            .ampsTop = formatQuantity(firstAmps, QStringLiteral("A"), Prefix::Nano, Prefix::None)});
        // Told in steps of a tenth of τ, so a screen reader is not flooded.
        const double told = std::floor(t * 10) / 10;
        const RcPoint then = point(told);
        const QString description =
            QStringLiteral("%1 do capacitor: tensão de %2 e corrente de %3 após %4 τ (%5); "
                           "marcas em τ, 2τ, 3τ, 4τ e 5τ, e em 63 % e 37 % da tensão.")
                .arg(charging() ? QStringLiteral("Carga") : QStringLiteral("Descarga"),
                    formatQuantity(then.volts, QStringLiteral("V"), Prefix::Micro, Prefix::None),
                    formatQuantity(then.amps, QStringLiteral("A"), Prefix::Nano, Prefix::None),
                    formatNumber(told),
                    formatQuantity(told * tau(), QStringLiteral("s"), Prefix::Milli, Prefix::None));
        if (m_plot->accessibleDescription() != description)
            m_plot->setAccessibleDescription(description);
    }

    void read(const char *label, const char *quantity, const QString &value)
    {
        setReading(m_page.control<QLabel>(label), QString::fromUtf8(quantity), value);
    }

    Page &m_page;
    QSlider *m_e, *m_r, *m_c;
    QRadioButton *m_charge, *m_discharge;
    GlyphButton *m_pause, *m_restart;
    CircuitDrawing *m_circuit;
    RcPlot *m_plot;
    QTimer m_timer {this};
    QElapsedTimer m_clock; // valid while the curve moves on
    double m_doneTau = 0; // time constants run before the clock last started
    struct Curve {
        double v0 = 0;     // volts when it started
        double target = 0; // E while charging, 0 while discharging
        double ohms = 0;
        double farads = 0;
    } m_curve;
    bool m_started = false;
};

} // namespace

extern const PageDef form42 = {
    .page = {.number = 42,
        .caption = "Carga e descarga",
        .background = clMaroon,
        .controls = controls},
    // Blanks either side fill the counter's box as "01/11" does.
    .family = LabBench{.bar = {.counterText = " L2/3 "},
                       .instruments = instruments},
    .connect = [](Page &page) { new ChargeBench(page); },
};
// clang-format on

} // namespace Capacitores::Pages
