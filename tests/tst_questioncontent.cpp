// The typed questions agree with themselves: the result worked out from the
// numbers in each question is what its accepted forms and its message give,
// to the digits they show.
#include "typedquestions.h"

#include <QRegularExpression>
#include <QtTest>

#include <cmath>
#include <numeric>

using namespace Capacitores::Testing;

namespace {

// A value as the course writes it: "4700nF", "0,0000015C", "1.000V",
// "100 kpF", "125mV" (comma for decimals, point for thousands, u for micro).
struct Quantity {
    bool valid = false;
    double value = 0;     // in coulombs, volts or farads
    double step = 0;      // the last digit shown, in the same unit
    QChar unit;           // 'C', 'V' or 'F'
};

Quantity parse(const QString &text)
{
    static const QRegularExpression form(
        QStringLiteral("^([0-9.]+)(?:,([0-9]+))? ?([a-zA-Z]*)([cCvVfF])$"));
    const QRegularExpressionMatch m = form.match(text);
    if (!m.hasMatch())
        return {};
    double scale = 1;
    for (const QChar prefix : m.captured(3)) {
        switch (prefix.toLower().unicode()) {
        case 'k': scale *= 1e3; break;
        case 'm': scale *= 1e-3; break;
        case 'u': scale *= 1e-6; break;
        case 'n': scale *= 1e-9; break;
        case 'p': scale *= 1e-12; break;
        default: return {};
        }
    }
    const QString whole = m.captured(1).remove(u'.');
    const QString decimals = m.captured(2);
    const double number = (whole + u'.' + (decimals.isEmpty() ? QStringLiteral("0") : decimals)).toDouble();
    return {true, number * scale, std::pow(10.0, -decimals.size()) * scale,
            m.captured(4).toUpper().at(0)};
}

double series(const QList<double> &values)
{
    double inverse = 0;
    for (double v : values)
        inverse += 1 / v;
    return 1 / inverse;
}

} // namespace

class TestQuestionContent : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void typedResults_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("rule");
        QTest::addColumn<QStringList>("given"); // the values in the question, as written there
        QTest::addColumn<QChar>("unit");        // of the result
        auto row = [](int page, const char *rule, QStringList given, char unit) {
            QTest::addRow("Form%d %s", page, rule) << page << QString::fromLatin1(rule) << given
                                                   << QChar::fromLatin1(unit);
        };
        row(29, "Q = CV", {"4700nF", "115V"}, 'C');
        row(30, "V = Q/C", {"12uF", "0,0000015C"}, 'V');
        row(31, "C = Q/V", {"200V", "0,00012C"}, 'F');
        row(32, "V = Q/C", {"200mF", "0,2C"}, 'V');
        row(33, "C = Q/V", {"1.000V", "100uC"}, 'F');
        row(34, "parallel", {"680nF", "2kpF", "0,015uF"}, 'F');
        row(35, "series", {"20nF", "0,000012uF", "22kpF"}, 'F');
        row(36, "series, Q = CV", {"500V", "22nF", "100kpF", "10nF", "0,015uF"}, 'C');
        row(37, "parallel, C2 = Q/V - C1", {"0,1C", "400V", "10uF"}, 'F');
        row(38, "series, 1/C2 = V/Q - 1/C1", {"840uC", "120V", "25uF"}, 'F');
    }
    void typedResults()
    {
        QFETCH(int, page);
        QFETCH(QString, rule);
        QFETCH(QStringList, given);
        QFETCH(QChar, unit);
        const TypedPage question = typedPage(page);
        QVERIFY(question.question);

        QList<double> charges, voltages, capacitances;
        for (const QString &value : given) {
            QVERIFY2(question.text().contains(value), qPrintable(value + " is not in the question"));
            const Quantity q = parse(value);
            QVERIFY2(q.valid, qPrintable(value));
            (q.unit == u'C' ? charges : q.unit == u'V' ? voltages : capacitances) << q.value;
        }

        double result = 0;
        if (rule == u"Q = CV")
            result = capacitances[0] * voltages[0];
        else if (rule == u"V = Q/C")
            result = charges[0] / capacitances[0];
        else if (rule == u"C = Q/V")
            result = charges[0] / voltages[0];
        else if (rule == u"parallel")
            result = std::accumulate(capacitances.begin(), capacitances.end(), 0.0);
        else if (rule == u"series")
            result = series(capacitances);
        else if (rule == u"series, Q = CV")
            result = series(capacitances) * voltages[0];
        else if (rule == u"parallel, C2 = Q/V - C1")
            result = charges[0] / voltages[0] - capacitances[0];
        else if (rule == u"series, 1/C2 = V/Q - 1/C1")
            result = 1 / (voltages[0] / charges[0] - 1 / capacitances[0]);
        else
            QFAIL("unknown rule");

        // Every accepted form, and the result the wrong-answer message names,
        // is the result rounded or cut off at the last digit it shows.
        QStringList shown = question.accepted();
        const QString message = QString::fromUtf8(question.question->wrongMessage);
        shown << message.section(u' ', -1);
        for (const QString &form : shown) {
            const Quantity q = parse(form);
            QVERIFY2(q.valid, qPrintable(form));
            QCOMPARE(q.unit, unit);
            const double digits = std::round(q.value / q.step);
            const double exact = result / q.step;
            QVERIFY2(digits == std::round(exact) || digits == std::floor(exact + 1e-6),
                     qPrintable(QStringLiteral("%1 is not %2").arg(form).arg(result, 0, 'g', 9)));
        }
    }
};

QTEST_APPLESS_MAIN(TestQuestionContent)
#include "tst_questioncontent.moc"
