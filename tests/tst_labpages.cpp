// The laboratory pages through their real widgets: the student's settings in,
// the read-outs (as a screen reader hears them) out; the animation of the
// charging page runs only while it is seen; no setting, ends included, shows
// a broken number.
#include "charginglab.h"
#include "course.h"
#include "labdrawings.h"
#include "look.h"
#include "page.h"
#include "physics/plates.h"
#include "physics/rc.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDebug>
#include <QImage>
#include <QLabel>
#include <QMap>
#include <QMouseEvent>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSlider>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cmath>

using namespace Capacitores;

namespace {

constexpr int platesPage = 41, chargePage = 42, associationPage = 43;

// Every read-out of the page, by the accessible name a screen reader hears.
QStringList readings(const Page *page)
{
    QStringList names;
    for (const QLabel *label : page->findChildren<QLabel *>())
        if (label->isVisibleTo(page) && label->text().contains(QLatin1String(": ")))
            names << label->accessibleName();
    return names;
}

QString reading(const Page *page, const QString &quantity)
{
    for (const QString &name : readings(page))
        if (name.startsWith(quantity + QStringLiteral(": ")))
            return name;
    return QStringLiteral("no read-out for ") + quantity;
}

// The slider whose accessible name is the quantity.
QSlider *slider(const Page *page, const QString &quantity)
{
    for (QSlider *s : page->findChildren<QSlider *>())
        if (s->accessibleName() == quantity)
            return s;
    return nullptr;
}

// Moves a slider until its read-out says `value`, as the student would.
bool setTo(Page *page, const QString &quantity, const QString &value)
{
    QSlider *s = slider(page, quantity);
    if (!s)
        return false;
    for (int v = s->minimum(); v <= s->maximum(); ++v) {
        s->setValue(v);
        if (reading(page, quantity) == quantity + QStringLiteral(": ") + value)
            return true;
    }
    return false;
}

// A broken number: NaN, infinity, the formatter's "?" or a negative time constant.
bool broken(const QString &text)
{
    static const QRegularExpression notANumber(QStringLiteral("\\b(nan|inf)\\b"),
                                               QRegularExpression::CaseInsensitiveOption);
    return text.contains(QLatin1Char('?')) || text.contains(notANumber)
        || (text.startsWith(QLatin1String("Constante de tempo")) && text.contains(QChar(0x2212)));
}

// What is wrong with a drawing as last painted, or nothing: ink outside its
// frame at 1 and 2 device pixels per pixel, a text leaving the frame, two
// texts overlapping. Positions are the figure's, whatever its scale.
QString frameFault(LabDrawing *drawing)
{
    const QRectF room = drawing->room();
    for (qreal ratio : {1.0, 2.0}) {
        const QImage image = drawing->figure(ratio);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qAlpha(image.pixel(x, y))
                    && !room.contains(QPointF(x + 0.5, y + 0.5) / ratio / drawing->scale()))
                    return QStringLiteral("ink at %1,%2, outside the frame")
                        .arg(x / ratio / drawing->scale())
                        .arg(y / ratio / drawing->scale());
    }
    const QList<QRectF> &boxes = drawing->textBoxes();
    for (qsizetype i = 0; i < boxes.size(); ++i) {
        if (!room.contains(boxes[i]))
            return QStringLiteral("a text leaves the frame");
        for (qsizetype j = 0; j < i; ++j)
            if (boxes[i].intersects(boxes[j]))
                return QStringLiteral("two texts overlap");
    }
    return {};
}

// The runs of pixels along one row of the figure (drawn at twice the
// pixels) that `colour` picks out.
template<class Pick>
int runsAlong(const QImage &image, qreal y, qreal from, qreal to, Pick colour)
{
    int runs = 0;
    bool in = false;
    const int row = int(y * 2);
    for (int x = int(from * 2); x < int(to * 2) && x < image.width(); ++x) {
        const bool on = colour(image.pixelColor(x, row));
        runs += on && !in;
        in = on;
    }
    return runs;
}

bool isRed(const QColor &c)
{
    return c.alpha() > 200 && c.red() > 150 && c.green() < 90 && c.blue() < 90;
}

bool isBlue(const QColor &c)
{
    return c.alpha() > 200 && c.blue() > 150 && c.red() < 90 && c.green() < 90;
}

// The field lines' violet, over any of the dielectrics.
bool isFieldLine(const QColor &c)
{
    return c.alpha() > 200 && c.red() > 50 && c.red() < 150 && c.green() < 70 && c.blue() > 90;
}

// The plate page with the battery switched off.
void switchBattery(Page *page, bool on)
{
    page->control<QRadioButton>(on ? "RadioButton1" : "RadioButton2")->click();
}

void sendMouse(QWidget *widget, QEvent::Type type, QPointF at, Qt::MouseButton button,
               Qt::MouseButtons held)
{
    QMouseEvent event(type, at, widget->mapToGlobal(at), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

// "Calor no resistor: 1,234 mJ" in joules.
double joules(const QString &line)
{
    static const QRegularExpression value(QStringLiteral(": (−?[0-9.]+(?:,[0-9]+)?) ([mµnp]?)J$"));
    const QRegularExpressionMatch m = value.match(line);
    if (!m.hasMatch())
        return std::nan("");
    QString number = m.captured(1);
    number.remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.'));
    number.replace(QChar(0x2212), QLatin1Char('-'));
    const QString prefix = m.captured(2);
    const double scale = prefix == QStringLiteral("m") ? 1e-3
        : prefix == QStringLiteral("µ")                ? 1e-6
        : prefix == QStringLiteral("n")                ? 1e-9
        : prefix == QStringLiteral("p")                ? 1e-12
                                                       : 1;
    return number.toDouble() * scale;
}

// Traces the charging plot must draw inside its frame: charge, discharge and
// charge again, each stopped part-way; a full charge and discharge; a
// discharge towards a lower E; one that has moved the window on.
std::vector<std::vector<Physics::RcTrace::Stretch>> traces(double e, double ohms, double farads)
{
    std::vector<std::vector<Physics::RcTrace::Stretch>> all;
    const auto make = [&](double start, std::initializer_list<std::pair<double, double>> legs) {
        Physics::RcTrace trace(start);
        for (const auto &[target, length] : legs) {
            trace.turn(target, ohms, farads);
            trace.runTo(length);
        }
        all.push_back(trace.stretches());
    };
    make(0, {{e, 0}});
    make(0, {{e, 1}});
    make(0, {{e, 0.7}, {0, 0.5}, {e, 10}});
    make(0, {{e, 10}, {0, 10}});
    make(0, {{e, 10}, {0, 10}, {e, 3}});
    make(e, {{0, 1.5}});
    make(e, {{e / 10, 10}});
    make(e, {{e / 2, 1}});
    return all;
}

} // namespace

class LabPagesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void startsOnTheWorkedExamples_data();
    void startsOnTheWorkedExamples();
    void plates_data();
    void plates();
    void timeConstant_data();
    void timeConstant();
    void association_data();
    void association();
    void fewerCapacitors();
    void chargingRunsOnlyWhileSeen();
    void chargingCurve();
    void keyboard_data();
    void keyboard();
    void drawingsDescribeThemselves();
    void platesSignsFollowTheWiring_data();
    void platesSignsFollowTheWiring();
    void batteryOff_data();
    void batteryOff();
    void breakdown_data();
    void breakdown();
    void platesGapGrowsWithDistance();
    void platesFieldAndChargeInEveryGap_data();
    void platesFieldAndChargeInEveryGap();
    void platesSignsFollowTheCharge_data();
    void platesSignsFollowTheCharge();
    void platesDraggedByThePointer();
    void platesKeepInsideAtEveryScale_data();
    void platesKeepInsideAtEveryScale();
    void oneTauMark_data();
    void oneTauMark();
    void traceKeepsItsHistory();
    void plotAxes_data();
    void plotAxes();
    void traceIsEmptyBeforeTheSwitch();
    void associationValuesKeepAGap();
    void bothCurvesShow();
    void drawingsKeepInsideTheirFrames_data() { everySettingReadsANumber_data(); }
    void drawingsKeepInsideTheirFrames();
    void mainPageButton();
    void oneMultiplicationSign();
    void everySettingReadsANumber_data();
    void everySettingReadsANumber();

private:
    std::unique_ptr<Course> m_course;
};

void LabPagesTest::initTestCase()
{
    Look::apply(*qApp);
    m_course = std::make_unique<Course>();
}

void LabPagesTest::startsOnTheWorkedExamples_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("expected");
    auto row = [](int page, const char *text) {
        QTest::addRow("Form%d %s", page, text) << page << QString::fromUtf8(text);
    };
    for (const char *text :
         {"Material: Vidro", "K: 8", "Área das placas: 2 cm²", "Número de placas: 2",
          "Distância entre as placas: 0,10 cm", "Tensão da bateria: 600 V",
          "Capacitância: 14,16 pF", "Carga: 8,496 nC", "Energia: 2,549 µJ", "Bateria: ligada",
          "V constante: ligado à bateria", "Campo elétrico: 6,000 kV/cm",
          "Densidade de energia: 12,74 µJ/cm³"})
        row(platesPage, text);
    for (const char *text :
         {"E: 10 V", "R: 10 kΩ", "C: 100 µF", "Chave: DESCARREGAR", "Constante de tempo: 1,000 s",
          "Tempo: 0 s", "Tensão no capacitor: 0 V", "Corrente: 0 A",
          "Energia dada pela bateria: 0 J", "Energia no capacitor: 0 J", "Calor no resistor: 0 J"})
        row(chargePage, text);
    for (const char *text :
         {"Número de capacitores: 4", "C1: 2 µF", "C2: 10 µF", "C3: 6 µF", "C4: 5 µF",
          "Ligação: série", "Tensão da fonte: 40 V", "Capacitância total: 1,034 µF",
          "Carga total: 41,38 µC", "Carga em C1: 41,38 µC", "Carga em C4: 41,38 µC",
          "Tensão em C1: 20,69 V", "Tensão em C2: 4,138 V", "Tensão em C3: 6,897 V",
          "Tensão em C4: 8,276 V", "Soma das tensões: 40,00 V"})
        row(associationPage, text);
}

void LabPagesTest::startsOnTheWorkedExamples()
{
    QFETCH(int, page);
    QFETCH(QString, expected);
    // A fresh course: the page as the student first finds it.
    Course course;
    const QStringList shown = readings(course.buildPage(page));
    QVERIFY2(shown.contains(expected), qPrintable(shown.join(QLatin1String(" | "))));
}

void LabPagesTest::plates_data()
{
    QTest::addColumn<int>("material");
    QTest::addColumn<QString>("area");
    QTest::addColumn<QString>("plates");
    QTest::addColumn<QString>("distance");
    QTest::addColumn<QString>("volts");
    QTest::addColumn<QStringList>("expected");
    // Theory page 6: the same glass capacitor with a 1 cm and a 1 mm dielectric.
    QTest::newRow("example 1") << 3 << "2 cm²"
                               << "2"
                               << "1,00 cm"
                               << "600 V"
                               << QStringList{"Capacitância: 1,416 pF", "Carga: 849,6 pC"};
    QTest::newRow("example 2") << 3 << "2 cm²"
                               << "2"
                               << "0,10 cm"
                               << "200 V"
                               << QStringList{"Capacitância: 14,16 pF", "Carga: 2,832 nC",
                                              "Energia: 283,2 nJ"};
    QTest::newRow("air, no voltage")
        << 0 << "0,5 cm²"
        << "2"
        << "1,00 cm"
        << "0 V" << QStringList{"K: 1", "Capacitância: 0,04425 pF", "Carga: 0 C", "Energia: 0 J"};
    QTest::newRow("thousands of pF") << 3 << "100 cm²"
                                     << "20"
                                     << "0,10 cm"
                                     << "1 V" << QStringList{"Capacitância: 13,45 nF"};
    QTest::newRow("ceramic, largest")
        << 5 << "100 cm²"
        << "20"
        << "0,01 cm"
        << "600 V"
        << QStringList{"Material: Cerâmica", "K: 80", "Capacitância: 1,345 µF", "Carga: 807,1 µC",
                       "Energia: 242,1 mJ"};
}

void LabPagesTest::plates()
{
    QFETCH(int, material);
    QFETCH(QString, area);
    QFETCH(QString, plates);
    QFETCH(QString, distance);
    QFETCH(QString, volts);
    QFETCH(QStringList, expected);
    Page *page = m_course->buildPage(platesPage);
    page->control<QComboBox>("ComboBox1")->setCurrentIndex(material);
    QVERIFY(setTo(page, QStringLiteral("Área das placas"), area));
    QVERIFY(setTo(page, QStringLiteral("Número de placas"), plates));
    QVERIFY(setTo(page, QStringLiteral("Distância entre as placas"), distance));
    QVERIFY(setTo(page, QStringLiteral("Tensão da bateria"), volts));
    const QStringList shown = readings(page);
    for (const QString &line : expected)
        QVERIFY2(shown.contains(line),
                 qPrintable(line + QStringLiteral(" not in ") + shown.join(QLatin1String(" | "))));
}

void LabPagesTest::timeConstant_data()
{
    QTest::addColumn<QString>("r");
    QTest::addColumn<QString>("c");
    QTest::addColumn<QString>("tau");
    // Four figures kept, a larger unit than the second never used.
    QTest::newRow("10 kΩ, 100 µF") << "10 kΩ"
                                   << "100 µF"
                                   << "1,000 s";
    QTest::newRow("smallest") << "1 kΩ"
                              << "1 µF"
                              << "1,000 ms";
    QTest::newRow("largest") << "1 MΩ"
                             << "1 mF"
                             << "1.000 s";
    QTest::newRow("E12") << "4,7 kΩ"
                         << "22 µF"
                         << "103,4 ms";
}

void LabPagesTest::timeConstant()
{
    QFETCH(QString, r);
    QFETCH(QString, c);
    QFETCH(QString, tau);
    Page *page = m_course->buildPage(chargePage);
    QVERIFY(setTo(page, QStringLiteral("R"), r));
    QVERIFY(setTo(page, QStringLiteral("C"), c));
    QCOMPARE(reading(page, QStringLiteral("Constante de tempo")),
             QStringLiteral("Constante de tempo: ") + tau);
}

void LabPagesTest::association_data()
{
    QTest::addColumn<bool>("series");
    QTest::addColumn<QString>("volts");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("series, theory pages 10 and 11")
        << true << "40 V" << QStringList{"Capacitância total: 1,034 µF", "Carga total: 41,38 µC",
                                         "Tensão em C1: 20,69 V",        "Tensão em C2: 4,138 V",
                                         "Tensão em C3: 6,897 V",        "Tensão em C4: 8,276 V"};
    QTest::newRow("parallel") << false << "20 V"
                              << QStringList{
                                     "Capacitância total: 23,00 µF", "Carga total: 460,0 µC",
                                     "Carga em C1: 40,00 µC",        "Carga em C2: 200,0 µC",
                                     "Tensão em C3: 20,00 V",        "Ligação: paralelo"};
    // The largest values: a prefix that leaves at most three figures before
    // the comma, and "600 V" with its space.
    QTest::newRow("parallel, largest")
        << false << "600 V"
        << QStringList{"Tensão da fonte: 600 V", "Capacitância total: 23,00 µF",
                       "Carga total: 13,80 mC", "Carga em C2: 6,000 mC"};
}

void LabPagesTest::association()
{
    QFETCH(bool, series);
    QFETCH(QString, volts);
    QFETCH(QStringList, expected);
    Page *page = m_course->buildPage(associationPage);
    page->control<QRadioButton>(series ? "RadioButton1" : "RadioButton2")->click();
    QVERIFY(setTo(page, QStringLiteral("Tensão da fonte"), volts));
    const QStringList shown = readings(page);
    for (const QString &line : expected)
        QVERIFY2(shown.contains(line),
                 qPrintable(line + QStringLiteral(" not in ") + shown.join(QLatin1String(" | "))));
}

void LabPagesTest::fewerCapacitors()
{
    Course course;
    Page *page = course.buildPage(associationPage);
    QVERIFY(setTo(page, QStringLiteral("Número de capacitores"), QStringLiteral("2")));
    // 2 µF and 10 µF in series on 40 V.
    QCOMPARE(reading(page, QStringLiteral("Capacitância total")),
             QStringLiteral("Capacitância total: 1,667 µF"));
    QCOMPARE(reading(page, QStringLiteral("Tensão em C1")),
             QStringLiteral("Tensão em C1: 33,33 V"));
    QVERIFY(reading(page, QStringLiteral("Tensão em C3")).startsWith(QLatin1String("no read-out")));
    // The capacitors left out are out of sight, sliders and values alike.
    for (const char *left : {"C3", "C4"}) {
        QVERIFY(!slider(page, QString::fromLatin1(left))->isVisibleTo(page));
        QVERIFY(reading(page, QString::fromLatin1(left)).startsWith(QLatin1String("no read-out")));
    }
    QVERIFY(setTo(page, QStringLiteral("Número de capacitores"), QStringLiteral("4")));
    QCOMPARE(reading(page, QStringLiteral("C4")), QStringLiteral("C4: 5 µF"));
    // The count is spoken with its slider, as every other value is.
    QCOMPARE(slider(page, QStringLiteral("Número de capacitores"))->accessibleDescription(),
             QStringLiteral("4"));
}

void LabPagesTest::chargingRunsOnlyWhileSeen()
{
    Course course;
    course.show(chargePage);
    Page *page = course.buildPage(chargePage);
    QVERIFY(QTest::qWaitForWindowExposed(page));
    auto *timer = page->findChild<QTimer *>(QStringLiteral("animation"));
    QVERIFY(timer);
    QVERIFY2(!timer->isActive(), "nothing moves before the switch is turned");
    QVERIFY(setTo(page, QStringLiteral("R"), QStringLiteral("22 kΩ")));
    QVERIFY2(!timer->isActive(), "nor when the circuit changes before it");
    QCOMPARE(reading(page, QStringLiteral("Constante de tempo")),
             QStringLiteral("Constante de tempo: 2,200 s"));

    QTest::mouseClick(page->control<QRadioButton>("RadioButton1"), Qt::LeftButton);
    QCOMPARE(reading(page, QStringLiteral("Chave")), QStringLiteral("Chave: CARREGAR"));
    QVERIFY(timer->isActive());
    QTRY_VERIFY(reading(page, QStringLiteral("Tempo")) != QStringLiteral("Tempo: 0 s"));

    auto *pause = page->control<QAbstractButton>("BitBtn4");
    QTest::mouseClick(pause, Qt::LeftButton);
    QVERIFY(!timer->isActive());
    // Paused, the button says what it does next, to the eye and the ear.
    QCOMPARE(pause->text(), QStringLiteral("CONTINUA"));
    QCOMPARE(pause->accessibleName(), QStringLiteral("CONTINUA"));
    const QString held = reading(page, QStringLiteral("Tempo"));
    QTest::qWait(120);
    QCOMPARE(reading(page, QStringLiteral("Tempo")), held);
    QTest::mouseClick(pause, Qt::LeftButton);
    QVERIFY(timer->isActive());
    QCOMPARE(pause->text(), QStringLiteral("PAUSA"));

    // Another page in front hides nothing; closing the window does.
    page->close();
    QVERIFY(!timer->isActive());
    course.show(chargePage);
    QVERIFY(timer->isActive());

    QTest::mouseClick(page->control<QAbstractButton>("BitBtn5"), Qt::LeftButton);
    QCOMPARE(reading(page, QStringLiteral("Tensão no capacitor")),
             QStringLiteral("Tensão no capacitor: 0 V"));
}

void LabPagesTest::chargingCurve()
{
    // The plot follows the closed form: after its five time constants the
    // curve stops and so does the timer.
    Course course;
    course.show(chargePage);
    Page *page = course.buildPage(chargePage);
    QVERIFY(QTest::qWaitForWindowExposed(page));
    QTest::mouseClick(page->control<QRadioButton>("RadioButton1"), Qt::LeftButton);
    auto *plot = page->control<RcPlot>("Drawing2");
    QVERIFY(plot->scene().trace.back().target == 10);
    QTRY_VERIFY_WITH_TIMEOUT(plot->scene().trace.back().lengthTau > 0.05, 2000);
    const QString volts = reading(page, QStringLiteral("Tensão no capacitor"));
    const QString amps = reading(page, QStringLiteral("Corrente"));
    QVERIFY2(!volts.endsWith(QLatin1String(" 0 V")), qPrintable(volts));
    QVERIFY2(amps.endsWith(QLatin1String("A")) && !amps.contains(QChar(0x2212)), qPrintable(amps));
    QVERIFY2(plot->accessibleDescription().contains(QLatin1String(" Carga do capacitor")),
             qPrintable(plot->accessibleDescription()));

    // Turning the switch starts the discharge from the voltage reached.
    QTest::mouseClick(page->control<QRadioButton>("RadioButton2"), Qt::LeftButton);
    QVERIFY(plot->scene().trace.back().v0 > 0 && plot->scene().trace.back().v0 < 10);
    QCOMPARE(plot->scene().trace.back().target, 0.0);
    QTRY_VERIFY(reading(page, QStringLiteral("Corrente")).contains(QChar(0x2212)));
}

void LabPagesTest::keyboard_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("order");
    QTest::newRow("plates") << platesPage
                            // K is held still for glass, which has one value.
                            << QStringList{"ComboBox1", "Slider2",      "Slider3", "Slider4",
                                           "Slider5",   "RadioButton1", "BitBtn1", "BitBtn3"};
    QTest::newRow("charge") << chargePage
                            // One stop for the switch; the arrows move it.
                            << QStringList{"Slider1", "Slider2", "Slider3", "RadioButton1",
                                           "BitBtn4", "BitBtn5", "BitBtn6", "BitBtn1",
                                           "BitBtn2", "BitBtn3"};
    QTest::newRow("association") << associationPage
                                 << QStringList{"Slider1", "Slider2", "Slider3",
                                                "Slider4", "Slider5", "RadioButton1",
                                                "Slider6", "BitBtn2", "BitBtn3"};
}

void LabPagesTest::keyboard()
{
    QFETCH(int, page);
    QFETCH(QStringList, order);
    Course course;
    course.show(page);
    Page *p = course.buildPage(page);
    QVERIFY(QTest::qWaitForWindowActive(p));
    QStringList seen;
    for (qsizetype i = 0; i < order.size(); ++i) {
        QWidget *focus = QApplication::focusWidget();
        QVERIFY(focus);
        seen << focus->objectName();
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    QCOMPARE(seen, order);

    // The arrow keys move a slider, and its read-out follows.
    QSlider *first = p->findChild<QSlider *>(QStringLiteral("Slider2"));
    const QString before = first->accessibleDescription();
    first->setFocus();
    QTest::keyClick(first, first->value() == first->maximum() ? Qt::Key_Left : Qt::Key_Right);
    QVERIFY(first->accessibleDescription() != before);
    for (QSlider *s : p->findChildren<QSlider *>())
        QVERIFY2(!s->accessibleName().isEmpty(), qPrintable(s->objectName()));
}

void LabPagesTest::drawingsDescribeThemselves()
{
    Course course;
    Page *plates = course.buildPage(platesPage);
    auto *drawing = plates->control<PlatesDrawing>("Drawing1");
    QVERIFY2(drawing->accessibleDescription().contains(QStringLiteral("dielétrico de vidro")),
             qPrintable(drawing->accessibleDescription()));
    QVERIFY(setTo(plates, QStringLiteral("Tensão da bateria"), QStringLiteral("0 V")));
    QVERIFY(drawing->accessibleDescription().contains(QStringLiteral("sem carga")));

    Page *association = course.buildPage(associationPage);
    auto *circuit = association->control<AssociationDrawing>("Drawing1");
    QVERIFY(circuit->accessibleDescription().startsWith(QStringLiteral("4 capacitores em série")));
    association->control<QRadioButton>("RadioButton2")->click();
    QVERIFY(
        circuit->accessibleDescription().startsWith(QLatin1String("4 capacitores em paralelo")));

    // The drawings paint the same at twice the pixels.
    for (QWidget *w : std::initializer_list<QWidget *>{
             drawing, circuit, course.buildPage(chargePage)->control("Drawing2")}) {
        QImage twice(w->size() * 2, QImage::Format_ARGB32_Premultiplied);
        twice.setDevicePixelRatio(2);
        twice.fill(Qt::transparent);
        w->render(&twice);
        QCOMPARE(twice.pixelColor(w->width(), w->height()).alpha(), 255);
    }
}

void LabPagesTest::platesSignsFollowTheWiring_data()
{
    QTest::addColumn<int>("plates");
    QTest::addColumn<double>("coulombs");
    QTest::addColumn<QString>("said");
    // Alternate plates go to each terminal; every gap has a + face and a −
    // face, whatever the number of plates, each with the terminal's charge
    // shared among its N − 1 faces.
    // clang-format off
    QTest::newRow("2 plates") << 2 << 1e-13
        << "1 ao + e 1 ao −; em cada espaço entre placas, 1 sinal + na face da placa ligada ao + "
           "e 1 sinal − na face da placa ligada ao − (cada sinal = 0,1 pC)";
    QTest::newRow("3 plates") << 3 << 2e-9
        << "2 ao + e 1 ao −; em cada espaço entre placas, 1 sinal + na face da placa ligada ao + "
           "e 1 sinal − na face da placa ligada ao − (cada sinal = 1 nC)";
    QTest::newRow("4 plates") << 4 << 15e-9
        << "2 ao + e 2 ao −; em cada espaço entre placas, 5 sinais + na face da placa ligada ao + "
           "e 5 sinais − na face da placa ligada ao − (cada sinal = 1 nC)";
    QTest::newRow("20 plates") << 20 << 807.1e-6
        << "10 ao + e 10 ao −; em cada espaço entre placas, 4 sinais + na face da placa ligada ao "
           "+ e 4 sinais − na face da placa ligada ao − (cada sinal = 10 µC)";
    // clang-format on
}

void LabPagesTest::platesSignsFollowTheWiring()
{
    QFETCH(int, plates);
    QFETCH(double, coulombs);
    QFETCH(QString, said);
    PlatesDrawing drawing;
    drawing.setScene({.material = QStringLiteral("Vidro"),
                      .dielectric = Qt::cyan,
                      .plates = plates,
                      .volts = 10,
                      .coulombs = coulombs});
    QVERIFY2(drawing.accessibleDescription().contains(said),
             qPrintable(drawing.accessibleDescription()));
    QCOMPARE(PlatesDrawing::isPositive(plates - 1), plates % 2 == 1);
}

void LabPagesTest::batteryOff_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QStringList>("expected");
    // The glass capacitor of the worked example, 600 V across 0,10 cm, then
    // the battery off: Q = 8,496 nC stays. Pulled apart to 0,20 cm, C halves,
    // V = Q / C doubles, W = Q² / 2C doubles, and the work done is the
    // 2,549 µJ gained; pushed together, the plates give the energy back. The
    // field Q / εA stays 6 kV/cm wherever they stand.
    QTest::newRow("apart") << "Distância entre as placas"
                           << "0,20 cm"
                           << QStringList{"Carga: 8,496 nC",
                                          "Capacitância: 7,080 pF",
                                          "Tensão: 1,200 kV",
                                          "Energia: 5,098 µJ",
                                          "Trabalho feito ao afastar as placas: +2,549 µJ",
                                          "Campo elétrico: 6,000 kV/cm",
                                          "Q constante: capacitor isolado",
                                          "Bateria: desligada"};
    QTest::newRow("together") << "Distância entre as placas"
                              << "0,05 cm"
                              << QStringList{"Carga: 8,496 nC", "Tensão: 300,0 V",
                                             "Energia: 1,274 µJ",
                                             "Trabalho feito ao afastar as placas: −1,274 µJ"};
    QTest::newRow("as far as they go")
        << "Distância entre as placas"
        << "1,00 cm"
        << QStringList{"Carga: 8,496 nC", "Tensão: 6,000 kV", "Energia: 25,49 µJ",
                       "Trabalho feito ao afastar as placas: "
                       "+22,94 µJ"};
    QTest::newRow("back where they were")
        << "Distância entre as placas"
        << "0,10 cm"
        << QStringList{"Tensão: 600,0 V", "Energia: 2,549 µJ",
                       "Trabalho feito ao afastar as placas: 0 J"};
    // Twice the area: half the voltage and the field, the plates unmoved.
    QTest::newRow("larger plates")
        << "Área das placas"
        << "4 cm²"
        << QStringList{"Carga: 8,496 nC", "Tensão: 300,0 V", "Campo elétrico: 3,000 kV/cm",
                       "Trabalho feito ao afastar as placas: 0 J"};
    // The battery's voltage does not reach an isolated capacitor.
    QTest::newRow("another battery")
        << "Tensão da bateria"
        << "100 V" << QStringList{"Carga: 8,496 nC", "Tensão: 600,0 V"};
}

void LabPagesTest::batteryOff()
{
    QFETCH(QString, setting);
    QFETCH(QString, to);
    QFETCH(QStringList, expected);
    Course course;
    Page *page = course.buildPage(platesPage);
    QVERIFY(!reading(page, QStringLiteral("Tensão")).startsWith(QLatin1String("Tensão:")));
    switchBattery(page, false);
    QVERIFY(setTo(page, setting, to));
    QStringList shown = readings(page);
    for (const QString &line : expected)
        QVERIFY2(shown.contains(line),
                 qPrintable(line + QStringLiteral(" not in ") + shown.join(QLatin1String(" | "))));
    // Connected again, the battery sets the voltage: V is a setting again.
    switchBattery(page, true);
    shown = readings(page);
    QVERIFY2(shown.contains(QStringLiteral("V constante: ligado à bateria")),
             qPrintable(shown.join(QLatin1String(" | "))));
    QVERIFY(!reading(page, QStringLiteral("Tensão")).startsWith(QLatin1String("Tensão:")));
    QVERIFY(!reading(page, QStringLiteral("Trabalho feito ao afastar as placas"))
                 .startsWith(QLatin1String("Trabalho")));
}

void LabPagesTest::breakdown_data()
{
    QTest::addColumn<int>("material");
    QTest::addColumn<QString>("from"); // the distance the battery charges it at
    QTest::addColumn<bool>("batteryOn");
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("to");
    QTest::addColumn<bool>("breaks");
    // Air withstands 30 kV/cm: 600 V across 0,01 cm is 60 kV/cm; glass
    // holds it.
    QTest::newRow("air, 0,01 cm") << 0 << "0,10 cm" << true << "Distância entre as placas"
                                  << "0,01 cm" << true;
    QTest::newRow("air, 0,03 cm") << 0 << "0,10 cm" << true << "Distância entre as placas"
                                  << "0,03 cm" << false;
    QTest::newRow("glass, 0,01 cm") << 3 << "0,10 cm" << true << "Distância entre as placas"
                                    << "0,01 cm" << false;
    // Isolated at 20 kV/cm (600 V across 0,03 cm), the same charge on half
    // the area is 40 kV/cm; on twice the area, 10 kV/cm. Pulled apart, the
    // field stays 20 kV/cm however high the voltage goes.
    QTest::newRow("air, isolated, smaller") << 0 << "0,03 cm" << false << "Área das placas"
                                            << "1 cm²" << true;
    QTest::newRow("air, isolated, larger") << 0 << "0,03 cm" << false << "Área das placas"
                                           << "4 cm²" << false;
    QTest::newRow("air, isolated, apart") << 0 << "0,03 cm" << false << "Distância entre as placas"
                                          << "1,00 cm" << false;
}

void LabPagesTest::breakdown()
{
    QFETCH(int, material);
    QFETCH(QString, from);
    QFETCH(bool, batteryOn);
    QFETCH(QString, setting);
    QFETCH(QString, to);
    QFETCH(bool, breaks);
    Course course;
    Page *page = course.buildPage(platesPage);
    page->control<QComboBox>("ComboBox1")->setCurrentIndex(material);
    QVERIFY(setTo(page, QStringLiteral("Distância entre as placas"), from));
    switchBattery(page, batteryOn);
    QVERIFY(setTo(page, setting, to));
    auto *warning = page->control<QLabel>("Label18");
    QCOMPARE(warning->isVisibleTo(page), breaks);
    QCOMPARE(page->control<QLabel>("Label19")->isVisibleTo(page), breaks);
    auto *drawing = page->control<PlatesDrawing>("Drawing1");
    QCOMPARE(drawing->scene().breakdown, breaks);
    QCOMPARE(drawing->accessibleDescription().contains(QStringLiteral("faísca")), breaks);
    // The charge read out is greyed, and says why, where a part would not reach it.
    auto *charge = page->control<QLabel>("Label10");
    const QColor shown = charge->palette().color(QPalette::WindowText);
    QCOMPARE(shown != page->control<QLabel>("Label9")->palette().color(QPalette::WindowText),
             breaks);
    QCOMPARE(charge->accessibleDescription().contains(QStringLiteral("rompe")), breaks);
    if (breaks) {
        QCOMPARE(warning->text(),
                 QStringLiteral("Ruptura do dielétrico: a tensão é "
                                "alta demais para esta distância"));
        QCOMPARE(warning->palette().color(QPalette::WindowText), QColor(Qt::red));
    }
}

void LabPagesTest::platesGapGrowsWithDistance()
{
    // At every number of plates, each step of the distance opens the gap
    // drawn, or, where the gap would leave the room, the drawing changes to
    // a smaller enlargement and says so. The plates painted stand where the
    // layout says.
    PlatesDrawing drawing;
    drawing.resize(312, 236);
    const auto distances = Capacitores::Physics::plateDistancesCm;
    for (int plates = 2; plates <= 20; ++plates) {
        qreal lastGap = 0;
        int lastTimes = 0;
        for (double d : distances) {
            drawing.setScene({.material = QStringLiteral("Vidro"),
                              .dielectric = Qt::cyan,
                              .plates = plates,
                              .distanceCm = d,
                              .volts = 100,
                              .coulombs = 1e-9});
            const PlatesDrawing::Layout l = drawing.layout();
            const int times = PlatesDrawing::distanceMagnification(d);
            const QString when = QStringLiteral("%1 plates, %2 cm").arg(plates).arg(d);
            if (times == lastTimes)
                QVERIFY2(l.gap > lastGap, qPrintable(when));
            else
                QVERIFY2(times < lastTimes || lastTimes == 0, qPrintable(when));
            QVERIFY2(l.gap >= 0.42 * l.pixelsPerCm / times - 1e-9, qPrintable(when));
            QCOMPARE(drawing.accessibleDescription().contains(
                         QStringLiteral("Distâncias desenhadas %1 vezes maiores").arg(times)),
                     times > 1);
            lastGap = l.gap;
            lastTimes = times;
        }
        // The painted top and second plates, where the layout puts them.
        const QImage image = drawing.figure(2);
        const PlatesDrawing::Layout l = drawing.layout();
        for (int i : {0, 1}) {
            const QColor metal =
                image.pixelColor(int((l.left + l.width / 2) * 2), int((l.plateTop(i) + 2) * 2));
            QVERIFY2(
                metal.alpha() == 255 && std::abs(metal.red() - metal.blue()) < 20
                    && metal.red() > 100,
                qPrintable(QStringLiteral("%1 plates: plate %2 is not where the layout puts it")
                               .arg(plates)
                               .arg(i)));
        }
    }
}

void LabPagesTest::platesFieldAndChargeInEveryGap_data()
{
    QTest::addColumn<int>("plates");
    QTest::addColumn<double>("distance");
    QTest::addColumn<double>("volts");
    for (int plates : {2, 3, 4, 5, 12, 20})
        for (double distance : {0.01, 0.02, 0.1, 0.5, 1.0})
            for (double volts : {1.0, 600.0})
                QTest::addRow("%d plates, %g cm, %g V", plates, distance, volts)
                    << plates << distance << volts;
}

void LabPagesTest::platesFieldAndChargeInEveryGap()
{
    // In every gap drawn: as many field lines as the field calls for, and the
    // signs of the two facing surfaces, the + plate's on its face and the −
    // plate's on its own, as many on each.
    QFETCH(int, plates);
    QFETCH(double, distance);
    QFETCH(double, volts);
    const double pf = Capacitores::Physics::plateCapacitancePf(8, 50, plates, distance);
    PlatesDrawing drawing;
    drawing.resize(312, 236);
    drawing.setScene({.material = QStringLiteral("Vidro"),
                      .dielectric = QColor(140, 210, 225),
                      .areaCm2 = 50,
                      .plates = plates,
                      .distanceCm = distance,
                      .volts = volts,
                      .coulombs = pf * 1e-12 * volts});
    const QImage image = drawing.figure(2);
    const PlatesDrawing::Layout l = drawing.layout();
    const int lines = PlatesDrawing::fieldLinesFor(volts, distance);
    const int signs =
        PlatesDrawing::signsFor(PlatesDrawing::faceCharge(pf * 1e-12 * volts, plates));
    QVERIFY(lines >= 2 && signs >= 1);
    QCOMPARE(l.gapsShown, std::min(plates - 1, plates - 1 > 3 ? 2 : 3));
    for (int gap = 0; gap < l.gapsShown; ++gap) {
        const qreal face = l.plateTop(gap) + l.thick, facing = l.plateTop(gap + 1);
        const qreal clear = face + std::max<qreal>(5, (facing - face) / 4);
        const qreal from = l.left, to = l.left + l.width;
        const QString where = QStringLiteral("gap %1").arg(gap);
        QVERIFY2(runsAlong(image, clear, from, to, isFieldLine) == lines, qPrintable(where));
        const bool upperPlus = PlatesDrawing::isPositive(gap);
        const auto plus = isRed, minus = isBlue;
        QCOMPARE(runsAlong(image, face + 3.5, from, to + 4, upperPlus ? plus : minus), signs);
        QCOMPARE(runsAlong(image, face + 3.5, from, to + 4, upperPlus ? minus : plus), 0);
        QCOMPARE(runsAlong(image, facing - 3.5, from, to + 4, upperPlus ? minus : plus), signs);
        QCOMPARE(runsAlong(image, facing - 3.5, from, to + 4, upperPlus ? plus : minus), 0);
    }
}

void LabPagesTest::platesSignsFollowTheCharge_data()
{
    QTest::addColumn<double>("coulombs"); // on each face
    QTest::addColumn<int>("signs");
    QTest::addColumn<double>("each");
    // Within a decade the signs count the charge: twice the charge, twice
    // the signs; past it, each sign stands for ten times as much.
    QTest::newRow("1 nC") << 1e-9 << 1 << 1e-9;
    QTest::newRow("2 nC") << 2e-9 << 2 << 1e-9;
    QTest::newRow("4 nC") << 4e-9 << 4 << 1e-9;
    QTest::newRow("8 nC") << 8e-9 << 8 << 1e-9;
    QTest::newRow("the worked example, 1,005 nC") << 1.005e-9 << 1 << 1e-9;
    QTest::newRow("the worked example, 8,496 nC") << 8.496e-9 << 8 << 1e-9;
    QTest::newRow("16 nC") << 16e-9 << 2 << 1e-8;
    QTest::newRow("read as 10,00 nC") << 9.9996e-9 << 1 << 1e-8;
    QTest::newRow("0,1 pC") << 1e-13 << 1 << 1e-13;
    QTest::newRow("807 uC") << 807.1e-6 << 8 << 1e-4;
    QTest::newRow("none") << 0.0 << 0 << 0.0;
}

void LabPagesTest::platesSignsFollowTheCharge()
{
    QFETCH(double, coulombs);
    QFETCH(int, signs);
    QFETCH(double, each);
    QCOMPARE(PlatesDrawing::signsFor(coulombs), signs);
    const double unit = PlatesDrawing::chargePerSign(coulombs);
    QVERIFY2(std::abs(unit - each) <= 1e-9 * each, qPrintable(QString::number(unit)));
}

void LabPagesTest::platesDraggedByThePointer()
{
    // The top plate dragged up opens the gap, the slider and its read-out
    // following step by step; a plate's right edge dragged out widens the
    // plates. The pointer says which can be dragged.
    Course course;
    Page *page = course.buildPage(platesPage);
    auto *drawing = page->control<PlatesDrawing>("Drawing1");
    const PlatesDrawing::Layout l = drawing->layout();
    const QPointF plate(l.left + l.width / 2, l.plateTop(0) + l.thick / 2);
    sendMouse(drawing, QEvent::MouseMove, plate, Qt::NoButton, Qt::NoButton);
    QCOMPARE(drawing->cursor().shape(), Qt::SizeVerCursor);
    const QPointF edge(l.left + l.width + l.depthX / 2, l.plateTop(0) + l.thick);
    sendMouse(drawing, QEvent::MouseMove, edge, Qt::NoButton, Qt::NoButton);
    QCOMPARE(drawing->cursor().shape(), Qt::SizeHorCursor);
    sendMouse(drawing, QEvent::MouseMove, QPointF(10, 10), Qt::NoButton, Qt::NoButton);
    QCOMPARE(drawing->cursor().shape(), Qt::ArrowCursor);

    // 0,10 cm is drawn ×10 at 1.000 pixels to the cm: 10 pixels up is 0,01 cm more.
    QCOMPARE(l.pixelsPerCm, 1000.0);
    sendMouse(drawing, QEvent::MouseButtonPress, plate, Qt::LeftButton, Qt::LeftButton);
    sendMouse(drawing, QEvent::MouseMove, plate - QPointF(0, 10), Qt::NoButton, Qt::LeftButton);
    QCOMPARE(reading(page, QStringLiteral("Distância entre as placas")),
             QStringLiteral("Distância entre as placas: 0,11 cm"));
    // Drawn ×5 from there, 5 pixels to the step: 24 more are 0,048 cm, and
    // 0,158 cm snaps to the nearer step.
    sendMouse(drawing, QEvent::MouseMove, plate - QPointF(0, 34), Qt::NoButton, Qt::LeftButton);
    QCOMPARE(reading(page, QStringLiteral("Distância entre as placas")),
             QStringLiteral("Distância entre as placas: 0,16 cm"));
    QCOMPARE(page->control<QSlider>("Slider4")->accessibleDescription(), QStringLiteral("0,16 cm"));
    QCOMPARE(reading(page, QStringLiteral("Capacitância")),
             QStringLiteral("Capacitância: 8,850 pF"));
    sendMouse(drawing, QEvent::MouseButtonRelease, plate - QPointF(0, 34), Qt::LeftButton,
              Qt::NoButton);
    // Far down, the plates cannot come closer than the slider allows.
    const PlatesDrawing::Layout now = drawing->layout();
    const QPointF top(now.left + now.width / 2, now.plateTop(0) + now.thick / 2);
    sendMouse(drawing, QEvent::MouseButtonPress, top, Qt::LeftButton, Qt::LeftButton);
    for (int y = 0; y <= 400; y += 20)
        sendMouse(drawing, QEvent::MouseMove, top + QPointF(0, y), Qt::NoButton, Qt::LeftButton);
    sendMouse(drawing, QEvent::MouseButtonRelease, top + QPointF(0, 400), Qt::LeftButton,
              Qt::NoButton);
    QCOMPARE(reading(page, QStringLiteral("Distância entre as placas")),
             QStringLiteral("Distância entre as placas: 0,01 cm"));

    // The edge: 2 cm² is a plate 94,1 pixels wide; 35,9 more make it 130,
    // a side of 0,5 of the largest plate, 25 cm².
    const PlatesDrawing::Layout wide = drawing->layout();
    const QPointF side(wide.left + wide.width + wide.depthX / 2, wide.plateTop(0) + wide.thick);
    sendMouse(drawing, QEvent::MouseButtonPress, side, Qt::LeftButton, Qt::LeftButton);
    sendMouse(drawing, QEvent::MouseMove, side + QPointF(130 - wide.width, 0), Qt::NoButton,
              Qt::LeftButton);
    sendMouse(drawing, QEvent::MouseButtonRelease, side + QPointF(130 - wide.width, 0),
              Qt::LeftButton, Qt::NoButton);
    QCOMPARE(reading(page, QStringLiteral("Área das placas")),
             QStringLiteral("Área das placas: 25 cm²"));
    QCOMPARE(drawing->scene().areaCm2, 25.0);
}

void LabPagesTest::platesKeepInsideAtEveryScale_data()
{
    QTest::addColumn<qreal>("scale");
    // 100 %, 200 % and full screen at 1920 × 1080 (the page 2,25 times larger).
    QTest::newRow("100 %") << 1.0;
    QTest::newRow("200 %") << 2.0;
    QTest::newRow("full screen 1920 × 1080") << 2.25;
}

void LabPagesTest::platesKeepInsideAtEveryScale()
{
    // The plate drawing at every end of its sliders, with the battery on and
    // off, in breakdown (air, the most plates, the least distance) and out of
    // it: nothing outside the frame, no two texts overlapping, at each scale.
    QFETCH(qreal, scale);
    Course course;
    Page *page = course.buildPage(platesPage);
    auto *drawing = page->control<PlatesDrawing>("Drawing1");
    const QSize size = drawing->size();
    drawing->resize(size * scale);
    Look::setScale(page, scale); // the drawing reads the scale of its page
    QCOMPARE(drawing->room(), QRectF(4, 4, size.width() - 8, size.height() - 8));
    int breakdowns = 0;
    for (int material : {0, 5}) {
        page->control<QComboBox>("ComboBox1")->setCurrentIndex(material);
        for (bool on : {true, false}) {
            switchBattery(page, true);
            const QList<QSlider *> sliders = page->findChildren<QSlider *>();
            for (int corner = 0; corner < (1 << sliders.size()); ++corner) {
                for (qsizetype i = 0; i < sliders.size(); ++i)
                    sliders[i]->setValue(corner & (1 << i) ? sliders[i]->maximum()
                                                           : sliders[i]->minimum());
                // Off the battery, from the corner reached, the plates moved
                // to the other end.
                if (!on) {
                    switchBattery(page, false);
                    QSlider *distance = page->control<QSlider>("Slider4");
                    distance->setValue(distance->value() == distance->minimum()
                                           ? distance->maximum()
                                           : distance->minimum());
                }
                breakdowns += drawing->scene().breakdown;
                const QString fault = frameFault(drawing);
                QVERIFY2(
                    fault.isEmpty(),
                    qPrintable(fault + QStringLiteral(": ") + drawing->accessibleDescription()));
                switchBattery(page, true);
            }
        }
    }
    QVERIFY(breakdowns > 0);
}

void LabPagesTest::oneTauMark_data()
{
    QTest::addColumn<double>("v0");
    QTest::addColumn<double>("target");
    QTest::addColumn<double>("scale");
    QTest::addColumn<double>("mark"); // volts; negative: no mark
    const double e = std::exp(-1.0);
    // Where the voltage stands after one τ: 63 % of the change made.
    QTest::newRow("charge from 0") << 0.0 << 10.0 << 10.0 << 10 * (1 - e);
    QTest::newRow("discharge from E") << 10.0 << 0.0 << 10.0 << 10 * e;
    QTest::newRow("discharge from part of E") << 4.074 << 0.0 << 4.074 << 4.074 * e;
    QTest::newRow("charge from part of E") << 8.0 << 10.0 << 10.0 << 8 + 2 * (1 - e);
    QTest::newRow("no change, no mark") << 5.0 << 5.0 << 10.0 << -1.0;
    QTest::newRow("a change too small to mark") << 9.9 << 10.0 << 10.0 << -1.0;
}

void LabPagesTest::oneTauMark()
{
    QFETCH(double, v0);
    QFETCH(double, target);
    QFETCH(double, scale);
    QFETCH(double, mark);
    const std::optional<double> at = RcPlot::markVolts(
        {.lengthTau = 2, .v0 = v0, .target = target, .ohms = 1, .farads = 1}, scale);
    QCOMPARE(at.has_value(), mark >= 0);
    if (at)
        QVERIFY2(std::abs(*at - mark) < 1e-9, qPrintable(QString::number(*at)));
}

void LabPagesTest::traceKeepsItsHistory()
{
    // Charge, discharge half-way, charge again: one curve, each stretch from
    // the voltage the one before reached, on an axis that stays as it was;
    // the current read-out says what its sign means; E, out of the circuit
    // during a discharge, changes nothing; LIMPAR wipes the trace and keeps
    // the voltage.
    Course course;
    course.show(chargePage);
    Page *page = course.buildPage(chargePage);
    QVERIFY(QTest::qWaitForWindowExposed(page));
    auto *plot = page->control<RcPlot>("Drawing2");
    QLabel *why = page->control<QLabel>("Label12");
    const RcPlot::Scene before = plot->scene();
    QVERIFY(before.trace.empty());
    // A scale on the current axis before the switch is first turned: E / R.
    QCOMPARE(before.ampsReach, 10 / 10e3);
    const auto joined = [&](const QString &when) {
        const std::vector<Physics::RcTrace::Stretch> &trace = plot->scene().trace;
        for (size_t i = 1; i < trace.size(); ++i) {
            const Physics::RcTrace::Stretch &a = trace[i - 1], &b = trace[i];
            QVERIFY2(std::abs(a.at(a.lengthTau).volts - b.v0) < 1e-12 && a.endTau() == b.startTau,
                     qPrintable(when));
        }
        QCOMPARE(plot->scene().voltsReach, 10.0);
    };
    QTest::mouseClick(page->control<QRadioButton>("RadioButton1"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(plot->scene().trace.back().lengthTau > 0.3, 3000);
    QVERIFY(!why->isVisibleTo(page));
    QTest::mouseClick(page->control<QRadioButton>("RadioButton2"), Qt::LeftButton);
    QCOMPARE(plot->scene().trace.size(), size_t(2));
    joined(QStringLiteral("discharge"));
    QTRY_VERIFY(reading(page, QStringLiteral("Corrente")).contains(QChar(0x2212)));
    QVERIFY(why->isVisibleTo(page));
    QCOMPARE(why->accessibleName(),
             QStringLiteral("negativa: sentido oposto ao da corrente de carga"));

    QTRY_VERIFY_WITH_TIMEOUT(plot->scene().trace.back().lengthTau > 0.2, 3000);
    const double v0 = plot->scene().trace.back().v0;
    QVERIFY(setTo(page, QStringLiteral("E"), QStringLiteral("8 V")));
    QCOMPARE(plot->scene().trace.size(), size_t(2));
    QCOMPARE(plot->scene().trace.back().v0, v0);
    QTest::mouseClick(page->control<QRadioButton>("RadioButton1"), Qt::LeftButton);
    QCOMPARE(plot->scene().trace.size(), size_t(3));
    joined(QStringLiteral("charge again"));

    // The energy read-outs add up: what the battery gave is what the
    // capacitor gained plus the heat.
    QTRY_VERIFY_WITH_TIMEOUT(plot->scene().trace.back().lengthTau > 0.3, 3000);
    page->control<QAbstractButton>("BitBtn4")->click();
    const double start = plot->scene().trace.back().v0, c = 100e-6;
    const double supplied = joules(reading(page, QStringLiteral("Energia dada pela bateria")));
    const double stored = joules(reading(page, QStringLiteral("Energia no capacitor")));
    const double heat = joules(reading(page, QStringLiteral("Calor no resistor")));
    QVERIFY2(supplied > 0 && heat > 0 && stored > c * start * start / 2,
             qPrintable(readings(page).join(QLatin1String(" | "))));
    QVERIFY2(std::abs(supplied - (stored - c * start * start / 2 + heat)) < 2e-3 * supplied,
             qPrintable(readings(page).join(QLatin1String(" | "))));

    // Charging towards an E below the voltage held is a discharge, and said
    // to be one.
    page->control<QAbstractButton>("BitBtn4")->click();
    QVERIFY(setTo(page, QStringLiteral("E"), QStringLiteral("1 V")));
    joined(QStringLiteral("E lowered"));
    QVERIFY(RcPlot::dischargesToE(plot->scene().trace.back()));
    QVERIFY2(plot->accessibleDescription().contains(QStringLiteral("o capacitor descarrega até E")),
             qPrintable(plot->accessibleDescription()));
    QVERIFY(why->isVisibleTo(page));

    // Paused, so that the voltage holds still while it is compared.
    page->control<QAbstractButton>("BitBtn4")->click();
    const double held = plot->scene().trace.back().at(plot->scene().trace.back().lengthTau).volts;
    page->control<QAbstractButton>("BitBtn6")->click();
    QCOMPARE(plot->scene().trace.size(), size_t(1));
    QCOMPARE(plot->scene().trace.front().startTau, 0.0);
    QCOMPARE(plot->scene().trace.front().v0, held);
    QCOMPARE(plot->scene().voltsReach, std::max(1.0, plot->scene().trace.front().v0));
}

void LabPagesTest::bothCurvesShow()
{
    // In a full discharge the voltage and the size of the current fall alike;
    // the current is drawn with its sign, below its zero, so both are seen.
    RcPlot plot;
    plot.resize(312, 224);
    plot.setScene({.trace = {{.lengthTau = 3, .v0 = 10, .target = 0, .ohms = 1e3, .farads = 1e-3}},
                   .voltsReach = 10,
                   .ampsReach = 10e-3});
    const QImage image = plot.figure();
    int red = 0, blue = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            red += c.alpha() == 255 && c.red() > 150 && c.blue() < 80;
            blue += c.alpha() == 255 && c.blue() > 150 && c.red() < 80;
        }
    QVERIFY2(red > 100 && blue > 100,
             qPrintable(QStringLiteral("%1 red, %2 blue").arg(red).arg(blue)));
}

void LabPagesTest::plotAxes_data()
{
    QTest::addColumn<double>("reach");
    QTest::addColumn<int>("intervals");
    QTest::addColumn<double>("top");
    QTest::addColumn<double>("step");
    // Ticks at 1, 2 or 5 times a power of ten, the top at or above the reach.
    QTest::newRow("10 V") << 10.0 << 6 << 10.0 << 2.0;
    QTest::newRow("30 V, the highest E") << 30.0 << 6 << 30.0 << 5.0;
    QTest::newRow("1 V, the lowest E") << 1.0 << 6 << 1.0 << 0.2;
    QTest::newRow("7 V") << 7.0 << 6 << 8.0 << 2.0;
    QTest::newRow("12 V") << 12.0 << 6 << 12.0 << 2.0;
    QTest::newRow("29,99 V held") << 29.99 << 6 << 30.0 << 5.0;
    QTest::newRow("1 mA either side") << 1.0 << 3 << 1.0 << 0.5;
    QTest::newRow("30 mA") << 30.0 << 3 << 30.0 << 10.0;
    QTest::newRow("2,127 mA") << 2.127 << 3 << 3.0 << 1.0;
}

void LabPagesTest::plotAxes()
{
    QFETCH(double, reach);
    QFETCH(int, intervals);
    QFETCH(double, top);
    QFETCH(double, step);
    const RcPlot::Axis axis = RcPlot::axisFor(reach, intervals);
    QVERIFY2(std::abs(axis.top - top) < 1e-9 && std::abs(axis.step - step) < 1e-9,
             qPrintable(QStringLiteral("%1 by %2").arg(axis.top).arg(axis.step)));
    QCOMPARE(RcPlot::windowStart(0), 0.0);
    QCOMPARE(RcPlot::windowStart(RcPlot::windowTau), 0.0);
    QCOMPARE(RcPlot::windowStart(RcPlot::windowTau + 0.1), RcPlot::pageTau);
}

void LabPagesTest::traceIsEmptyBeforeTheSwitch()
{
    // Until the switch is first turned nothing is drawn and no clock runs,
    // but both axes have their scale: 0 to E, and ± E / R.
    Course course;
    auto *plot = course.buildPage(chargePage)->control<RcPlot>("Drawing2");
    QVERIFY(plot->scene().trace.empty());
    QCOMPARE(plot->scene().voltsReach, 10.0);
    QCOMPARE(plot->scene().ampsReach, 1e-3);
    QVERIFY2(
        plot->accessibleDescription().contains(QStringLiteral("corrente de −1,000 mA a 1,000 mA")),
        qPrintable(plot->accessibleDescription()));
    QCOMPARE(ChargingLabPage::screenMsPerTau, 2000.0);
}

void LabPagesTest::associationValuesKeepAGap()
{
    // Four capacitors of the same value side by side, every value: their
    // labels keep a clear gap, in series and in parallel.
    Course course;
    Page *page = course.buildPage(associationPage);
    auto *drawing = page->control<AssociationDrawing>("Drawing1");
    QList<QSlider *> capacitors;
    for (const char *name : {"C1", "C2", "C3", "C4"})
        capacitors << slider(page, QString::fromLatin1(name));
    for (const char *option : {"RadioButton1", "RadioButton2"}) {
        page->control<QRadioButton>(option)->click();
        for (int v = capacitors[0]->minimum(); v <= capacitors[0]->maximum(); ++v) {
            for (QSlider *s : capacitors)
                s->setValue(v);
            drawing->figure();
            // Texts on one line, the names and the values, from left to right.
            QMap<int, QList<QRectF>> lines;
            for (const QRectF &box : drawing->textBoxes())
                lines[qRound(box.center().y())] << box;
            for (QList<QRectF> &line : lines) {
                std::sort(line.begin(), line.end(),
                          [](const QRectF &a, const QRectF &b) { return a.left() < b.left(); });
                for (qsizetype i = 1; i < line.size(); ++i)
                    QVERIFY2(line[i].left() - line[i - 1].right() >= 4,
                             qPrintable(QStringLiteral("%1: %2").arg(
                                 QString::fromLatin1(option), drawing->accessibleDescription())));
            }
        }
    }
}

void LabPagesTest::drawingsKeepInsideTheirFrames()
{
    // Every drawing at the ends of every slider, with every option: nothing
    // is painted outside its frame, and no two of its texts overlap.
    QFETCH(int, page);
    QFETCH(int, material);
    Course course;
    Page *p = course.buildPage(page);
    if (material >= 0)
        p->control<QComboBox>("ComboBox1")->setCurrentIndex(material);
    const auto checkAt = [&](LabDrawing *drawing, const QString &when, qreal scale,
                             std::initializer_list<qreal> ratios) {
        const QRectF room = drawing->room();
        for (qreal ratio : ratios) {
            const QImage image = drawing->figure(ratio);
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    if (qAlpha(image.pixel(x, y))
                        && !room.contains(QPointF(x + 0.5, y + 0.5) / ratio / scale))
                        QFAIL(qPrintable(QStringLiteral("%1, %2, at %6: ink at %3,%4, outside %5")
                                             .arg(drawing->objectName(), when)
                                             .arg(x / ratio / scale)
                                             .arg(y / ratio / scale)
                                             .arg(drawing->accessibleDescription())
                                             .arg(scale)));
        }
        const QList<QRectF> &boxes = drawing->textBoxes();
        for (qsizetype i = 0; i < boxes.size(); ++i) {
            QVERIFY2(room.contains(boxes[i]),
                     qPrintable(QStringLiteral("%1, %2, at %3: a text leaves the frame at %4")
                                    .arg(drawing->objectName(), when)
                                    .arg(scale)
                                    .arg(QDebug::toString(boxes[i]))));
            for (qsizetype j = 0; j < i; ++j)
                QVERIFY2(
                    !boxes[i].intersects(boxes[j]),
                    qPrintable(QStringLiteral("%1, %2, at %3: two texts overlap, %4 and %5")
                                   .arg(drawing->objectName(), when)
                                   .arg(scale)
                                   .arg(QDebug::toString(boxes[i]), QDebug::toString(boxes[j]))));
        }
    };
    // At 100 % on screens of one and two device pixels a pixel, at 200 % and
    // full screen on 1920 × 1080 (2,25): the texts are set at each size, and
    // their hinting differs.
    const auto check = [&](LabDrawing *drawing, const QString &when) {
        const QSize size = drawing->size();
        for (qreal scale : {1.0, 2.0, 2.25}) {
            Look::setScale(drawing->window(), scale);
            drawing->resize((QSizeF(size) * scale).toSize());
            checkAt(drawing, when, scale,
                    scale == 1 ? std::initializer_list<qreal>{1.0, 2.0}
                               : std::initializer_list<qreal>{1.0});
            if (QTest::currentTestFailed())
                break;
        }
        Look::setScale(drawing->window(), 1);
        drawing->resize(size);
    };
    const QList<LabDrawing *> drawings = p->findChildren<LabDrawing *>();
    const QList<QSlider *> sliders = p->findChildren<QSlider *>();
    const QList<QRadioButton *> options = p->findChildren<QRadioButton *>();
    const int corners = 1 << sliders.size();
    for (QRadioButton *option : options.isEmpty() ? QList<QRadioButton *>{nullptr} : options) {
        if (option)
            option->setChecked(true);
        for (int corner = 0; corner < corners; ++corner) {
            QStringList when;
            for (qsizetype i = 0; i < sliders.size(); ++i) {
                QSlider *s = sliders[i];
                s->setValue(corner & (1 << i) ? s->maximum() : s->minimum());
                when << QStringLiteral("%1 %2").arg(s->accessibleName(),
                                                    s->accessibleDescription());
            }
            for (LabDrawing *drawing : drawings) {
                if (auto *plot = qobject_cast<RcPlot *>(drawing)) {
                    // The plot along its trace: a charge, a discharge stopped
                    // half-way and a charge again; a discharge towards a lower
                    // E; the window moved on.
                    const RcPlot::Scene scene = plot->scene();
                    for (const std::vector<Physics::RcTrace::Stretch> &trace :
                         traces(scene.battery, 1e3, 1e-3)) {
                        plot->setScene({.trace = trace,
                                        .charging = true,
                                        .battery = scene.battery,
                                        .voltsReach = scene.voltsReach,
                                        .ampsReach = scene.ampsReach});
                        check(plot, when.join(QLatin1String(", ")));
                        for (const QRectF &dot : plot->endDots())
                            for (const QRectF &box : plot->textBoxes())
                                QVERIFY2(!dot.intersects(box),
                                         qPrintable(QStringLiteral("%1: a text at %2,%3 covers a "
                                                                   "curve's end at %4,%5 (%6)")
                                                        .arg(when.join(QLatin1String(", ")))
                                                        .arg(box.x())
                                                        .arg(box.y())
                                                        .arg(dot.center().x())
                                                        .arg(dot.center().y())
                                                        .arg(plot->accessibleDescription())));
                    }
                    plot->setScene(scene);
                } else {
                    check(drawing, when.join(QLatin1String(", ")));
                }
                if (QTest::currentTestFailed())
                    return;
            }
        }
    }
}

void LabPagesTest::mainPageButton()
{
    Page *main = m_course->buildPage(1);
    auto *button = main->control<QAbstractButton>("BitBtn5");
    QVERIFY(button);
    QCOMPARE(button->text(), QStringLiteral("Laboratório"));
    QCOMPARE(button->geometry(), QRect(16, 208, 80, 25));
    QVERIFY(button->font().bold());
    // Right after "Exercícios" in the keyboard order; its caption fits
    // inside the focus rectangle.
    QCOMPARE(main->control("BitBtn3")->nextInFocusChain(), button);
    QVERIFY(button->fontMetrics().horizontalAdvance(button->text()) <= button->width() - 8);
}

void LabPagesTest::oneMultiplicationSign()
{
    // The course multiplies with "×", here as on the practice page.
    static const QRegularExpression letterX(QStringLiteral("\\S x \\S"));
    for (int page : {platesPage, chargePage, associationPage})
        for (const QLabel *label : m_course->buildPage(page)->findChildren<QLabel *>())
            QVERIFY2(!label->text().contains(letterX), qPrintable(label->text()));
}

void LabPagesTest::everySettingReadsANumber_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("material");
    for (int material = 0; material < 10; ++material)
        QTest::addRow("plates, material %d", material) << platesPage << material;
    QTest::newRow("charge") << chargePage << -1;
    QTest::newRow("association") << associationPage << -1;
}

void LabPagesTest::everySettingReadsANumber()
{
    QFETCH(int, page);
    QFETCH(int, material);
    Course course;
    Page *p = course.buildPage(page);
    if (material >= 0)
        p->control<QComboBox>("ComboBox1")->setCurrentIndex(material);
    auto check = [&](const QString &when) {
        for (const QLabel *label : p->findChildren<QLabel *>()) {
            if (!label->isVisibleTo(p))
                continue;
            QVERIFY2(!broken(label->text()),
                     qPrintable(when + QStringLiteral(": ") + label->text()));
            const QWidget *holder = label->parentWidget();
            QVERIFY2(QRect(QPoint(), holder->size()).contains(label->geometry()),
                     qPrintable(when + QStringLiteral(": ") + label->text()
                                + QStringLiteral(" leaves its box")));
        }
    };
    // Each slider through every step, the others at both their ends; both
    // options where the page has them.
    const QList<QSlider *> sliders = p->findChildren<QSlider *>();
    const QList<QRadioButton *> options = p->findChildren<QRadioButton *>();
    for (QRadioButton *option : options.isEmpty() ? QList<QRadioButton *>{nullptr} : options) {
        if (option)
            option->setChecked(true);
        for (bool high : {false, true}) {
            for (QSlider *s : sliders)
                s->setValue(high ? s->maximum() : s->minimum());
            for (QSlider *s : sliders) {
                const int keep = s->value();
                for (int v = s->minimum(); v <= s->maximum(); ++v) {
                    s->setValue(v);
                    check(QStringLiteral("%1 at %2").arg(s->accessibleName()).arg(v));
                    if (QTest::currentTestFailed())
                        return;
                }
                s->setValue(keep);
            }
        }
    }
}

QTEST_MAIN(LabPagesTest)
#include "tst_labpages.moc"
