// The typed questions say what the course means them to: each page accepts
// exactly the forms written down here, in this order, and answers a wrong
// entry with the message written here; and the result worked out from the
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
    double value = 0; // in coulombs, volts or farads
    double step = 0;  // the last digit shown, in the same unit
    QChar unit;       // 'C', 'V' or 'F'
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
    const double number =
        (whole + u'.' + (decimals.isEmpty() ? QStringLiteral("0") : decimals)).toDouble();
    return {true, number * scale, std::pow(10.0, -decimals.size()) * scale,
            m.captured(4).toUpper().at(0)};
}

// The accepted forms and the wrong-answer message of each typed question,
// written down apart from the page tables so that a form lost or added in a
// table shows.
struct Transcribed {
    int page;
    QStringList accepted;
    const char *wrongMessage;
};

const QList<Transcribed> &transcribed()
{
    // clang-format off
    static const QList<Transcribed> list = {
        {29, {"540,5uC", "540,5 uC", "540,5uc", "540,5 uc"},
         "ERRADO... A resposta correta é 540,5uC"},
        {30, {"0,125V", "0,125 V", "125mV", "125 mV", "0,125v", "0,125 v", "125mv", "125 mv"},
         "ERRADO... A resposta correta é 0,125V"},
        {31, {"0,6uF", "0,6 uF", "0,6uf", "0,6 uf", "0,6UF", "0,6 UF"},
         "ERRADO... A reposta correta é 0,6uF"},
        {32, {"1V", "1 V", "1v", "1 v"}, "ERRADO... A resposta correta é 1V"},
        {33, {"100.000pF", "100.000 pF", "100000pF", "100000 pF", "100kpF", "100 kpF", "100KpF",
              "100 KpF", "100.000pf", "100.000 pf", "100000pf", "100000 pf", "100kpf", "100 kpf",
              "100Kpf", "100 Kpf", "100KPF", "100 KPF"},
         "ERRADO!!!... A resposta correta é 100.000pF"},
        {34, {"697.000pF", "697.000 pF", "697000pF", "697000 pF", "697kpF", "697 kpF", "697KpF",
              "697 KpF", "697.000pf", "697.000 pf", "697000pf", "697000 pf", "697kpf", "697 kpf",
              "697KPF", "697 KPF"},
         "ERRADO... A resposta correta é 697kpF"},
        {35, {"11,986pF", "11,986 pF", "11,98pF", "11,98 pF", "11,99pF", "11,99 pF", "11,9862pF",
              "11,9862 pF", "11,9863pF", "11,9863 pF", "11,986pf", "11,986 pf", "11,98pf",
              "11,98 pf", "11,99pf", "11,99 pf", "11,9862pf", "11,9862 pf", "11,9863pf",
              "11,9863 pf"},
         "ERRADO... A resposta correta é 11,986pF"},
        {36, {"2,251uC", "2,251 uC", "2,25uC", "2,25 uC", "2,251uc", "2,251 uc", "2,25uc", "2,25 uc"},
         "ERRADO... A resposta correta é 2,251uC"},
        {37, {"240uF", "240 uF", "240uf", "240 uf"}, "ERRADO... A resposta correta é 240uF"},
        {38, {"9,722uF", "9,722 uF", "9,72uF", "9,72 uF", "9,722uf", "9,722 uf", "9,72uf", "9,72 uf"},
         "ERRADO... A resposta correta é 9,722uF"},
    };
    // clang-format on
    return list;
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
    void everyTypedPageIsTranscribed()
    {
        QList<int> inCourse, written;
        for (const TypedPage &page : typedPages())
            inCourse << page.number;
        for (const Transcribed &page : transcribed())
            written << page.page;
        QCOMPARE(inCourse, written);
    }

    void acceptedAsWritten_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("accepted");
        QTest::addColumn<QString>("wrongMessage");
        for (const Transcribed &page : transcribed())
            QTest::addRow("Form%d", page.page)
                << page.page << page.accepted << QString::fromUtf8(page.wrongMessage);
    }
    void acceptedAsWritten()
    {
        QFETCH(int, page);
        QFETCH(QStringList, accepted);
        QFETCH(QString, wrongMessage);
        const TypedPage question = typedPage(page);
        QVERIFY(question.question);
        const QStringList table = question.accepted();
        // Both ways, so that the message names the form that is lost or extra.
        for (const QString &form : accepted)
            QVERIFY2(table.contains(form), qPrintable(form + QStringLiteral(" is not accepted")));
        for (const QString &form : table)
            QVERIFY2(accepted.contains(form),
                     qPrintable(form + QStringLiteral(" is accepted too")));
        QCOMPARE(table, accepted); // and in this order, each once
        QCOMPARE(QString::fromUtf8(question.question->wrongMessage), wrongMessage);
    }

    void typedResults_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("rule");
        QTest::addColumn<QStringList>("given"); // the values in the question, as written there
        QTest::addColumn<QChar>("unit");        // of the result
        auto row = [](int page, const char *rule, QStringList given, char unit) {
            QTest::addRow("Form%d %s", page, rule)
                << page << QString::fromLatin1(rule) << given << QChar::fromLatin1(unit);
        };
        // clang-format off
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
        // clang-format on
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
            QVERIFY2(question.text().contains(value),
                     qPrintable(value + " is not in the question"));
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
