// Laboratory 3: two to four capacitors in series or in parallel across a
// source, with the total and each capacitor's charge and voltage, computed
// without the rounding the worked examples of the theory pages make.
#include "../app/labdrawings.h"
#include "../app/labpage.h"
#include "../physics/association.h"
#include "../physics/format.h"
#include "../physics/values.h"
#include "pages.h"

#include <QLabel>
#include <QRadioButton>
#include <QSlider>

namespace Capacitores::Pages {

using namespace Colours;
using namespace Physics;

namespace {

// clang-format off
constexpr Font setting = bold(13, clYellow);
constexpr Font each = bold(11, clLime);
constexpr Font eachVolts = bold(11, clYellow);

constexpr Control controls[] = {
    {.kind = Kind::Label, .name = "Label1", .x = 16, .y = 8, .h = 24,
     .text = "LABORATÓRIO - ASSOCIAÇÃO DE CAPACITORES", .font = bold(19, clWhite)},
    {.kind = Kind::Label, .name = "Label2", .x = 16, .y = 40, .h = 16,
     .text = "Número de capacitores:", .font = setting},
    {.kind = Kind::Label, .name = "Label3", .x = 16, .y = 84, .h = 16, .text = "C1:",
     .font = setting},
    {.kind = Kind::Label, .name = "Label4", .x = 16, .y = 128, .h = 16, .text = "C2:",
     .font = setting},
    {.kind = Kind::Label, .name = "Label5", .x = 16, .y = 172, .h = 16, .text = "C3:",
     .font = setting},
    {.kind = Kind::Label, .name = "Label6", .x = 16, .y = 216, .h = 16, .text = "C4:",
     .font = setting},
    {.kind = Kind::Panel, .name = "Panel1", .x = 16, .y = 262, .w = 280, .h = 48,
     .background = clSkyBlue},
    {.kind = Kind::Label, .name = "Label7", .x = 8, .y = 4, .h = 16, .text = "Ligação:",
     .font = bold(13, clNavy), .parent = "Panel1"},
    {.kind = Kind::Label, .name = "Label8", .x = 16, .y = 320, .h = 16, .text = "Tensão da fonte:",
     .font = setting},
    {.kind = Kind::Panel, .name = "Panel2", .x = 312, .y = 218, .w = 312, .h = 190,
     .background = clNavy, .bevel = false},
    {.kind = Kind::Label, .name = "Label9", .x = 8, .y = 8, .h = 16, .text = "Capacitância total:",
     .font = bold(13, clAqua), .parent = "Panel2"},
    {.kind = Kind::Label, .name = "Label10", .x = 8, .y = 28, .h = 16, .text = "Carga total:",
     .font = bold(13, clAqua), .parent = "Panel2"},
    {.kind = Kind::Label, .name = "Label11", .x = 8, .y = 56, .h = 13, .text = "Carga em C1:",
     .font = each, .parent = "Panel2"},
    {.kind = Kind::Label, .name = "Label12", .x = 160, .y = 56, .h = 13, .text = "Tensão em C1:",
     .font = eachVolts, .parent = "Panel2"},
    {.kind = Kind::Label, .name = "Label13", .x = 8, .y = 74, .h = 13, .text = "Carga em C2:",
     .font = each, .parent = "Panel2"},
    {.kind = Kind::Label, .name = "Label14", .x = 160, .y = 74, .h = 13, .text = "Tensão em C2:",
     .font = eachVolts, .parent = "Panel2"},
    {.kind = Kind::Label, .name = "Label15", .x = 8, .y = 92, .h = 13, .text = "Carga em C3:",
     .font = each, .parent = "Panel2"},
    {.kind = Kind::Label, .name = "Label16", .x = 160, .y = 92, .h = 13, .text = "Tensão em C3:",
     .font = eachVolts, .parent = "Panel2"},
    {.kind = Kind::Label, .name = "Label17", .x = 8, .y = 110, .h = 13, .text = "Carga em C4:",
     .font = each, .parent = "Panel2"},
    {.kind = Kind::Label, .name = "Label18", .x = 160, .y = 110, .h = 13, .text = "Tensão em C4:",
     .font = eachVolts, .parent = "Panel2"},
    {.kind = Kind::Label, .name = "Label19", .x = 8, .y = 138, .h = 13, .text = "Soma das tensões:",
     .font = bold(11, clWhite), .parent = "Panel2"},
    {.kind = Kind::Label, .name = "Label20", .x = 8, .y = 160, .h = 13, .text = "", .font = bold(11,
     clWhite), .parent = "Panel2"},
};

// The E12 values with 2, 4, 5 and 6 in each decade, 1 pF … 1000 uF.
const std::vector<double> &values()
{
    static const std::vector<double> list = associationValues(1e-12, 1e-3);
    return list;
}

constexpr int valuePositions = 144;
// 2, 10, 6 and 5 uF on 40 V in series: the worked example of the theory pages.
constexpr int at2uF = 6 * 16 + 4;
constexpr int at10uF = 7 * 16;
constexpr int at6uF = 6 * 16 + 13;
constexpr int at5uF = 6 * 16 + 11;

constexpr LabControl instruments[] = {
    {.kind = Instrument::Slider, .name = "Slider1", .text = "Número de capacitores", .x = 16,
     .y = 58, .w = 280, .h = 20, .reading = "Label2", .positions = 2, .initial = 2, .tab = 1},
    {.kind = Instrument::Slider, .name = "Slider2", .text = "C1", .x = 16, .y = 102, .w = 280,
     .h = 20, .reading = "Label3", .positions = valuePositions, .initial = at2uF, .tab = 2},
    {.kind = Instrument::Slider, .name = "Slider3", .text = "C2", .x = 16, .y = 146, .w = 280,
     .h = 20, .reading = "Label4", .positions = valuePositions, .initial = at10uF, .tab = 3},
    {.kind = Instrument::Slider, .name = "Slider4", .text = "C3", .x = 16, .y = 190, .w = 280,
     .h = 20, .reading = "Label5", .positions = valuePositions, .initial = at6uF, .tab = 4},
    {.kind = Instrument::Slider, .name = "Slider5", .text = "C4", .x = 16, .y = 234, .w = 280,
     .h = 20, .reading = "Label6", .positions = valuePositions, .initial = at5uF, .tab = 5},
    {.kind = Instrument::Choice, .name = "RadioButton1", .text = "série", .x = 8, .y = 24, .w = 120,
     .h = 20, .reading = "Label7", .parent = "Panel1", .initial = 1, .tab = 6},
    {.kind = Instrument::Choice, .name = "RadioButton2", .text = "paralelo", .x = 136, .y = 24,
     .w = 136, .h = 20, .reading = "Label7", .parent = "Panel1", .tab = 7},
    {.kind = Instrument::Slider, .name = "Slider6", .text = "Tensão da fonte", .x = 16, .y = 338,
     .w = 280, .h = 20, .reading = "Label8", .positions = 599, .initial = 39, .tab = 8},
    {.kind = Instrument::Drawing, .name = "Drawing1", .text = "Desenho da associação", .x = 312,
     .y = 40, .w = 312, .h = 170, .drawing = Drawing::Association},
};

const char *const valueLabels[] = {"Label3", "Label4", "Label5", "Label6"};
const char *const chargeLabels[] = {"Label11", "Label13", "Label15", "Label17"};
const char *const voltsLabels[] = {"Label12", "Label14", "Label16", "Label18"};

QString capacitance(double farads)
{
    return formatQuantity(farads, QStringLiteral("F"), Prefix::Pico, Prefix::Micro);
}

class AssociationBench : public QObject {
public:
    explicit AssociationBench(Page &page)
        : QObject(&page)
        , m_page(page)
    {
        Q_ASSERT(values().size() == size_t(valuePositions + 1));
        m_count = page.control<QSlider>("Slider1");
        m_caps = {page.control<QSlider>("Slider2"), page.control<QSlider>("Slider3"),
            page.control<QSlider>("Slider4"), page.control<QSlider>("Slider5")};
        m_series = page.control<QRadioButton>("RadioButton1");
        m_volts = page.control<QSlider>("Slider6");
        m_drawing = page.control<AssociationDrawing>("Drawing1");
        for (QSlider *s : {m_count, m_caps[0], m_caps[1], m_caps[2], m_caps[3], m_volts})
            connect(s, &QSlider::valueChanged, this, &AssociationBench::update);
        connect(m_series, &QRadioButton::toggled, this, &AssociationBench::update);
        update();
    }

private:
    void update()
    {
        const int count = 2 + m_count->value();
        const bool series = m_series->isChecked();
        const double volts = m_volts->value() + 1;
        std::vector<double> farads;
        AssociationDrawing::Scene scene {.count = count,
            .series = series,
            .values = {},
            .source = formatNumber(volts) + QStringLiteral(" V")};
        for (int i = 0; i < maxCapacitors; ++i) {
            const double c = values()[size_t(m_caps[size_t(i)]->value())];
            const QString name = QStringLiteral("C%1").arg(i + 1);
            setReading(m_page.control<QLabel>(valueLabels[i]), name, capacitance(c));
            m_caps[size_t(i)]->setAccessibleDescription(capacitance(c));
            // Capacitors left out keep their value for when they come back.
            m_caps[size_t(i)]->setEnabled(i < count);
            if (i < count) {
                farads.push_back(c);
                scene.values[size_t(i)] = capacitance(c);
            }
        }
        const Association a =
            associate(farads, series ? Connection::Series : Connection::Parallel, volts);

        read("Label2", "Número de capacitores", QString::number(count));
        read("Label7", "Ligação", series ? QStringLiteral("série") : QStringLiteral("paralelo"));
        read("Label8", "Tensão da fonte", formatNumber(volts) + QStringLiteral(" V"));
        read("Label9", "Capacitância total", capacitance(a.total));
        read("Label10", "Carga total",
            formatQuantity(a.charge, QStringLiteral("C"), Prefix::Pico, Prefix::None));
        double sum = 0, sumCharges = 0;
        for (int i = 0; i < maxCapacitors; ++i) {
            auto *charge = m_page.control<QLabel>(chargeLabels[i]);
            auto *across = m_page.control<QLabel>(voltsLabels[i]);
            const QString name = QStringLiteral("C%1").arg(i + 1);
            setReading(charge, QStringLiteral("Carga em ") + name,
                formatQuantity(
                    a.charges[size_t(i)], QStringLiteral("C"), Prefix::Pico, Prefix::None));
            setReading(across, QStringLiteral("Tensão em ") + name,
                formatQuantity(
                    a.volts[size_t(i)], QStringLiteral("V"), Prefix::Nano, Prefix::None));
            charge->setVisible(i < count);
            across->setVisible(i < count);
            if (i < count) {
                sum += a.volts[size_t(i)];
                sumCharges += a.charges[size_t(i)];
            }
        }
        if (series) {
            read("Label19", "Soma das tensões",
                formatQuantity(sum, QStringLiteral("V"), Prefix::Nano, Prefix::None));
            setLine(
                "Label20", QStringLiteral("Em série: a mesma carga em todos."));
        } else {
            read("Label19", "Soma das cargas",
                formatQuantity(sumCharges, QStringLiteral("C"), Prefix::Pico, Prefix::None));
            setLine("Label20", QStringLiteral("Em paralelo: a mesma tensão em todos."));
        }
        m_volts->setAccessibleDescription(formatNumber(volts) + QStringLiteral(" V"));
        m_drawing->setScene(scene);
    }

    void read(const char *label, const char *quantity, const QString &value)
    {
        setReading(m_page.control<QLabel>(label), QString::fromUtf8(quantity), value);
    }

    void setLine(const char *name, const QString &line)
    {
        auto *label = m_page.control<QLabel>(name);
        label->setText(line);
        label->setAccessibleName(line);
        label->resize(label->fontMetrics().horizontalAdvance(line) + 1, label->height());
    }

    Page &m_page;
    QSlider *m_count;
    std::array<QSlider *, maxCapacitors> m_caps;
    QRadioButton *m_series;
    QSlider *m_volts;
    AssociationDrawing *m_drawing;
};

} // namespace

extern const PageDef form43 = {
    .page = {.number = 43, .caption = "Associação", .background = clMaroon, .controls = controls},
    // Blanks either side fill the counter's box as "01/11" does.
    .family = LabBench{.bar = {.counterText = " L3/3 ",
                               .next = {},
                               .back = {"BitBtn2", 536}},
                       .instruments = instruments},
    .connect = [](Page &page) { new AssociationBench(page); },
};
// clang-format on

} // namespace Capacitores::Pages
