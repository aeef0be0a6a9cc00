// Laboratory 1: a plate capacitor the student builds from the dielectric
// table and the plate formula of the theory pages, and sees charged.
#include "../app/labdrawings.h"
#include "../app/labpage.h"
#include "../physics/format.h"
#include "../physics/plates.h"
#include "pages.h"

#include <QComboBox>
#include <QLabel>
#include <QSlider>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace Capacitores::Pages {

using namespace Colours;
using namespace Physics;

namespace {

// clang-format off
constexpr Font setting = bold(13, clYellow);
constexpr Font result = bold(16, clAqua);

constexpr Control controls[] = {
    {.kind = Kind::Label, .name = "Label1", .x = 16, .y = 8, .h = 24,
     .text = "LABORATÓRIO - CAPACITOR DE PLACAS", .font = bold(19, clWhite)},
    {.kind = Kind::Label, .name = "Label2", .x = 16, .y = 40, .h = 16, .text = "Material:",
     .font = setting},
    {.kind = Kind::Label, .name = "Label3", .x = 16, .y = 88, .h = 16, .text = "K:",
     .font = setting},
    {.kind = Kind::Label, .name = "Label4", .x = 16, .y = 130, .h = 16, .text = "Área das placas:",
     .font = setting},
    {.kind = Kind::Label, .name = "Label5", .x = 16, .y = 172, .h = 16, .text = "Número de placas:",
     .font = setting},
    {.kind = Kind::Label, .name = "Label6", .x = 16, .y = 214, .h = 16,
     .text = "Distância entre as placas:", .font = setting},
    {.kind = Kind::Label, .name = "Label7", .x = 16, .y = 256, .h = 16, .text = "Tensão:",
     .font = setting},
    {.kind = Kind::Panel, .name = "Panel1", .x = 16, .y = 304, .w = 608, .h = 104,
     .background = clNavy, .bevel = false},
    {.kind = Kind::Label, .name = "Label8", .x = 8, .y = 6, .h = 16,
     .text = "C = 0,0885 x A x K x (N-1) / d  (pF)        Q = C x V        W = C x V² / 2",
     .font = bold(13, clWhite), .parent = "Panel1"},
    {.kind = Kind::Label, .name = "Label9", .x = 8, .y = 28, .h = 20, .text = "Capacitância:",
     .font = result, .parent = "Panel1"},
    {.kind = Kind::Label, .name = "Label10", .x = 8, .y = 52, .h = 20, .text = "Carga:",
     .font = result, .parent = "Panel1"},
    {.kind = Kind::Label, .name = "Label11", .x = 8, .y = 76, .h = 20, .text = "Energia:",
     .font = result, .parent = "Panel1"},
};

// The positions of the sliders, from the table below.
constexpr double areaStep = 0.5; // 0,5 … 100 cm²
constexpr int areaPositions = 199;
constexpr int fewestPlates = 2; // 2 … 20
constexpr double distanceStep = 0.01; // 0,01 … 1,00 cm
constexpr int distancePositions = 99;

constexpr LabControl instruments[] = {
    {.kind = Instrument::List, .name = "ComboBox1", .text = "Material", .x = 16, .y = 58, .w = 180,
     .h = 22, .reading = "Label2", .tab = 1},
    {.kind = Instrument::Slider, .name = "Slider1", .text = "K", .x = 16, .y = 106, .w = 280,
     .h = 20, .reading = "Label3", .positions = 1, .tab = 2},
    {.kind = Instrument::Slider, .name = "Slider2", .text = "Área das placas", .x = 16, .y = 148,
     .w = 280, .h = 20, .reading = "Label4", .positions = areaPositions, .initial = 3, .tab = 3},
    {.kind = Instrument::Slider, .name = "Slider3", .text = "Número de placas", .x = 16, .y = 190,
     .w = 280, .h = 20, .reading = "Label5", .positions = 18, .initial = 0, .tab = 4},
    {.kind = Instrument::Slider, .name = "Slider4", .text = "Distância entre as placas", .x = 16,
     .y = 232, .w = 280, .h = 20, .reading = "Label6", .positions = distancePositions, .initial = 9,
     .tab = 5},
    {.kind = Instrument::Slider, .name = "Slider5", .text = "Tensão", .x = 16, .y = 274, .w = 280,
     .h = 20, .reading = "Label7", .positions = 600, .initial = 600, .tab = 6},
    {.kind = Instrument::Drawing, .name = "Drawing1", .text = "Desenho do capacitor", .x = 312,
     .y = 40, .w = 312, .h = 256, .drawing = Drawing::Plates},
};

// The colour each dielectric is drawn in, in the order of the table.
constexpr QRgb dielectricColours[] = {
    qRgb(215, 235, 255), // Ar
    qRgb(130, 70, 30), // Baquelite
    qRgb(185, 215, 150), // Fibra de vidro
    qRgb(140, 210, 225), // Vidro
    qRgb(205, 170, 100), // Mica
    qRgb(235, 205, 175), // Cerâmica
    qRgb(225, 185, 40), // Óleo
    qRgb(245, 238, 215), // Papel
    qRgb(225, 225, 240), // Porcelana
    qRgb(230, 205, 230), // Quartzo
};
static_assert(std::size(dielectricColours) == 10, "one colour for each material of the table");

// K moves in tenths, or in units over the wide range of ceramics.
double kStep(const Dielectric &d)
{
    return d.kMax - d.kMin > 20 ? 1 : 0.1;
}

class PlatesBench : public QObject {
public:
    explicit PlatesBench(Page &page)
        : QObject(&page)
        , m_page(page)
    {
        m_material = page.control<QComboBox>("ComboBox1");
        m_k = page.control<QSlider>("Slider1");
        m_area = page.control<QSlider>("Slider2");
        m_plates = page.control<QSlider>("Slider3");
        m_distance = page.control<QSlider>("Slider4");
        m_volts = page.control<QSlider>("Slider5");
        m_drawing = page.control<PlatesDrawing>("Drawing1");
        for (const Dielectric &d : dielectrics())
            m_material->addItem(QString::fromUtf8(d.name));
        m_material->setCurrentIndex(3); // Vidro, as in the worked example
        chooseMaterial();
        connect(m_material, &QComboBox::currentIndexChanged, this, [this] {
            chooseMaterial();
            update();
        });
        for (QSlider *s : {m_k, m_area, m_plates, m_distance, m_volts})
            connect(s, &QSlider::valueChanged, this, &PlatesBench::update);
        update();
    }

private:
    const Dielectric &dielectric() const
    {
        return dielectrics()[size_t(std::clamp(m_material->currentIndex(), 0, 9))];
    }

    // The K slider spans the chosen material's range; one value holds it still.
    void chooseMaterial()
    {
        const Dielectric &d = dielectric();
        const int positions = int(std::lround((d.kMax - d.kMin) / kStep(d)));
        const QSignalBlocker quiet(m_k);
        m_k->setRange(0, positions);
        m_k->setPageStep(std::max(1, positions / 10));
        m_k->setValue(0);
        m_k->setEnabled(positions > 0);
    }

    void update()
    {
        const Dielectric &d = dielectric();
        const double k = std::min(d.kMax, d.kMin + m_k->value() * kStep(d));
        const double area = areaStep * (m_area->value() + 1);
        const int plates = fewestPlates + m_plates->value();
        const double distance = distanceStep * (m_distance->value() + 1);
        const double volts = m_volts->value();
        const double pf = plateCapacitancePf(k, area, plates, distance);
        const double farads = pf * picofarad;

        read("Label2", "Material", QString::fromUtf8(d.name));
        read("Label3", "K", formatNumber(k));
        read("Label4", "Área das placas", formatNumber(area) + QStringLiteral(" cm²"));
        read("Label5", "Número de placas", QString::number(plates));
        read("Label6", "Distância entre as placas",
            formatFixed(distance, 2) + QStringLiteral(" cm"));
        read("Label7", "Tensão", formatNumber(volts) + QStringLiteral(" V"));
        // In picofarads as the formula gives them, and also in nF or uF
        // once there are thousands of them, as the course writes
        // "0,015uF ou 15.000pF".
        QString capacitance = formatIn(farads, QStringLiteral("F"), Prefix::Pico);
        if (std::round(pf * 10) / 10 >= 1000)
            capacitance += QStringLiteral(" ou ") +
                formatQuantity(farads, QStringLiteral("F"), Prefix::Nano, Prefix::Micro);
        read("Label9", "Capacitância", capacitance);
        read("Label10", "Carga", formatQuantity(charge(farads, volts), QStringLiteral("C")));
        read("Label11", "Energia",
            formatQuantity(energy(farads, volts), QStringLiteral("J"), Prefix::Pico, Prefix::None));

        const size_t index = size_t(m_material->currentIndex());
        m_drawing->setScene({.material = QString::fromUtf8(d.name),
            .dielectric = QColor::fromRgb(dielectricColours[index % 10]),
            .areaCm2 = area,
            .plates = plates,
            .distanceCm = distance,
            .volts = volts,
            .coulombs = charge(farads, volts)});
        m_k->setAccessibleDescription(formatNumber(k));
        m_area->setAccessibleDescription(formatNumber(area) + QStringLiteral(" cm²"));
        m_plates->setAccessibleDescription(QString::number(plates));
        m_distance->setAccessibleDescription(formatFixed(distance, 2) + QStringLiteral(" cm"));
        m_volts->setAccessibleDescription(formatNumber(volts) + QStringLiteral(" V"));
    }

    void read(const char *label, const char *quantity, const QString &value)
    {
        setReading(m_page.control<QLabel>(label), QString::fromUtf8(quantity), value);
    }

    Page &m_page;
    QComboBox *m_material;
    QSlider *m_k, *m_area, *m_plates, *m_distance, *m_volts;
    PlatesDrawing *m_drawing;
};

} // namespace

extern const PageDef form41 = {
    .page = {.number = 41,
        .caption = "Capacitor de placas",
        .background = clMaroon,
        .controls = controls},
    // Blanks either side fill the counter's box as "01/11" does.
    .family = LabBench{.bar = {.counterText = " L1/3 ", .back = {}},
                       .instruments = instruments},
    .connect = [](Page &page) { new PlatesBench(page); },
};
// clang-format on

} // namespace Capacitores::Pages
