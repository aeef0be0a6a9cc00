// A page whose table and family do not fit together stops the program, in
// every build, with a message that names the page and the control. Each
// fault is planted in a copy of this program (a child process), which must
// end on that message rather than show a page with a hole in it.
#include "course.h"
#include "familyregistry.h"
#include "look.h"
#include "page.h"
#include "pages/pages.h"
#include "valueslider.h"

#include <QApplication>
#include <QProcess>
#include <QTest>

#include <cstdio>
#include <cstring>

using namespace Capacitores;

namespace {

constexpr const char *plantVariable = "CAPACITORES_PLANT_FAULT";

const TheoryBar &platesBar()
{
    return std::get<PlateLab>(Pages::form41.family).bar;
}

// The practice page's table without its solution panel, the answer frame
// joined to it as on the page.
// clang-format off
constexpr Control practiceOwnWithoutSolution[] = {
    {.kind = Kind::Panel, .name = "Panel1", .w = 632, .h = 453, .fill = true},
    {.kind = Kind::Label, .name = "Label2", .x = 24, .y = 104, .h = 16, .parent = "Panel1"},
    {.kind = Kind::Label, .name = "Label3", .x = 24, .y = 120, .h = 16, .parent = "Panel1"},
    {.kind = Kind::Label, .name = "Label5", .x = 24, .y = 136, .h = 16, .parent = "Panel1"},
};
// clang-format on
constexpr auto practiceWithoutSolution = practiceRows(practiceOwnWithoutSolution);

// Builds the broken page named, which must not return.
void plant(const char *fault)
{
    Course course;
    PageDef broken{.page = Pages::form41.page};
    if (!std::strcmp(fault, "readout-removed")) {
        // The capacitance read-out is gone from the table the family reads.
        broken.family = PlateLab{.bar = platesBar(), .capacitance = "Label99"};
    } else if (!std::strcmp(fault, "drawing-of-another-kind")) {
        broken.family = PlateLab{.bar = platesBar(), .drawing = "Label1"};
    } else if (!std::strcmp(fault, "practice-without-solution")) {
        broken.page = {.number = Pages::practicePage,
                       .caption = "Prática",
                       .background = Colours::clBlack,
                       .controls = practiceWithoutSolution};
        broken.family = PracticeQuestions{};
    } else if (!std::strcmp(fault, "slider-past-its-list")) {
        // A slider moved beyond the values it stands for.
        QWidget page;
        page.setObjectName(QStringLiteral("Form41"));
        ValueSlider slider(&page);
        slider.setObjectName(QStringLiteral("Slider2"));
        static constexpr double steps[] = {1, 2, 3};
        slider.setSteps(steps);
        slider.setRange(0, 3);
        slider.setValue(3);
        std::printf("read %g\n", slider.current());
        return;
    }
    createPage(broken, course)->build();
}

} // namespace

class TableFaults : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void stopsNamingPageAndControl_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("said");
        QTest::newRow("a read-out row removed") << "readout-removed"
                                                << "Form41, control Label99:";
        QTest::newRow("a drawing row of another kind") << "drawing-of-another-kind"
                                                       << "Form41, control Label1:";
        QTest::newRow("the practice page without its solution") << "practice-without-solution"
                                                                << "Form44, control Panel3:";
        QTest::newRow("a slider past its list")
            << "slider-past-its-list"
            << "Form41, control Slider2: the slider stands at step 3 of a list of 3";
    }

    void stopsNamingPageAndControl()
    {
        QFETCH(QString, fault);
        QFETCH(QString, said);
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QLatin1String(plantVariable), fault);
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(child.waitForFinished(60000));
        const QString errors = QString::fromLocal8Bit(child.readAllStandardError());
        const QString output = QString::fromLocal8Bit(child.readAllStandardOutput());
        QVERIFY2(child.exitStatus() == QProcess::CrashExit || child.exitCode() != 0,
                 qPrintable(QStringLiteral("the broken page was built: ") + output));
        QVERIFY2(errors.contains(said), qPrintable(errors));
    }
};

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    Look::apply(app);
    if (const QByteArray fault = qgetenv(plantVariable); !fault.isEmpty()) {
        plant(fault.constData());
        return 0;
    }
    TableFaults test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_tablefaults.moc"
