// Audits the numbers of the plate-capacitor pages: each worked example is
// recomputed with C = 0,0885·K·A·(N−1)/d from what the pages themselves say
// (the question, the solution lines, the dielectric table, the legend) and
// must agree with the calculation picture to the digits it shows; the table
// printed is the one the program computes with.
#include "course.h"
#include "physics/plates.h"

#include <QRegularExpression>
#include <QTest>

#include <cmath>
#include <map>

using namespace Capacitores;

namespace {

const PageDef &pageDef(int number)
{
    for (const PageDef *def : Course::catalogue())
        if (def->page.number == number)
            return *def;
    qFatal("page %d is not in the catalogue", number);
}

const Control *find(int page, const QString &name)
{
    for (const Control &c : pageDef(page).page.controls)
        if (QLatin1String(c.name) == name)
            return &c;
    return nullptr;
}

// What a control says: its text, or for a picture the description screen
// readers get of it.
QString said(const Control &c)
{
    return QString::fromUtf8(c.kind == Kind::Picture ? c.description : c.text);
}

// The lines inside a panel, in table order, joined as a reader would read them:
// a line ending in a hyphen runs on into the next word.
QString panelText(int page, const QString &panel)
{
    QString joined;
    for (const Control &c : pageDef(page).page.controls) {
        if (c.kind != Kind::Label || QLatin1String(c.parent) != panel)
            continue;
        if (joined.endsWith(QLatin1Char('-')))
            joined.chop(1);
        else if (!joined.isEmpty())
            joined += QLatin1Char(' ');
        joined += said(c).trimmed();
    }
    return joined;
}

double number(const QString &text)
{
    bool ok = false;
    QString plain = text;
    const double value =
        plain.remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    if (!ok)
        qFatal("not a number: %s", qPrintable(text));
    return value;
}

int decimals(const QString &text)
{
    const qsizetype comma = text.indexOf(QLatin1Char(','));
    return comma < 0 ? 0 : int(text.size() - comma - 1);
}

// First capture of pattern in text; the test fails when the text does not say it.
QStringList capture(const QString &text, const char *pattern)
{
    const QRegularExpression re(QString::fromUtf8(pattern));
    const QRegularExpressionMatch m = re.match(text);
    if (!m.hasMatch())
        return {};
    return m.capturedTexts().mid(1);
}

const QString num = QStringLiteral("([0-9][0-9.]*(?:,[0-9]+)?)");

// The dielectric table: material (lower case) to its constant, or -1 for a range.
std::map<QString, double> dielectricTable()
{
    std::map<QString, double> table;
    const QRegularExpression single(QStringLiteral("^(.+) = ") + num + QStringLiteral("$"));
    for (const Control &c : pageDef(7).page.controls) {
        if (QLatin1String(c.parent) != QLatin1String("Panel1") || c.kind != Kind::Label)
            continue;
        const QRegularExpressionMatch m = single.match(said(c));
        if (m.hasMatch())
            table[m.captured(1).toLower()] = number(m.captured(2));
    }
    return table;
}

} // namespace

class TheoryContent : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void workedExample_data();
    void workedExample();
    void dielectricTableIsTheOneComputedWith();
};

void TheoryContent::workedExample_data()
{
    // Where each example's data stands on the worked-examples page: the panel
    // with the capacitor's description, the panel that changes it (if any) and
    // the picture with the calculation.
    QTest::addColumn<QString>("dataPanel");
    QTest::addColumn<QString>("changePanel");
    QTest::addColumn<QString>("calculation");
    // clang-format off

    QTest::newRow("exemplo 1, dielétrico de 1cm") << "Panel1" << QString() << "Image1";
    QTest::newRow("exemplo 2, dielétrico de 1mm") << "Panel1" << "Panel2" << "Image2";
    // clang-format on
}

void TheoryContent::workedExample()
{
    QFETCH(QString, dataPanel);
    QFETCH(QString, changePanel);
    QFETCH(QString, calculation);

    // The constant of the formula, from the legend under it.
    const Control *legend = find(7, QStringLiteral("Label4"));
    QVERIFY(legend);
    const QStringList k0 = capture(said(*legend), "^([0-9,]+) = constante");
    QCOMPARE(k0.size(), 1);
    const double constant = number(k0[0]);
    const Control *formula = find(7, QStringLiteral("Image1"));
    QVERIFY(formula);
    QVERIFY2(said(*formula).contains(k0[0] + QStringLiteral(" x A x K x (N-1)")),
             qPrintable(said(*formula)));

    const QString data = panelText(8, dataPanel);

    // The question.
    const QStringList plates = capture(data, "capacitor de ([0-9]+) placas");
    const QStringList material = capture(data, "dielétrico de ([a-zç]+),");
    const QStringList sides =
        capture(data, "mede ([0-9,]+)cm\\.? de comprimento por ([0-9,]+)cm de largura");
    const QStringList thickness = capture(data, "espessura do dielétrico é de ([0-9,]+)cm");
    QVERIFY2(plates.size() == 1 && material.size() == 1 && sides.size() == 2
                 && thickness.size() == 1,
             qPrintable(data));
    const double n = number(plates[0]);
    const double area = number(sides[0]) * number(sides[1]);
    double d = number(thickness[0]);

    // The solution lines must follow from the question and the table.
    const QStringList areaLine = capture(data, "é: ([0-9,]+) +x ([0-9,]+) = ([0-9,]+)cm quadrados");
    QCOMPARE(areaLine.size(), 3);
    QCOMPARE(number(areaLine[0]) * number(areaLine[1]), area);
    QCOMPARE(number(areaLine[2]), area);
    const QStringList platesLine = capture(data, "\\(N -1\\) = ([0-9]+) - 1 = ([0-9]+)");
    QCOMPARE(platesLine.size(), 2);
    QCOMPARE(number(platesLine[0]), n);
    QCOMPARE(number(platesLine[1]), n - 1);
    const auto table = dielectricTable();
    const auto row = table.find(material[0]);
    QVERIFY2(row != table.end(), qPrintable(material[0] + QStringLiteral(" is not in the table")));
    const double k = row->second;
    const QStringList kLine = capture(data, "tabela = ([0-9,]+)");
    QCOMPARE(kLine.size(), 1);
    QCOMPARE(number(kLine[0]), k);

    if (!changePanel.isEmpty()) {
        const QString change = panelText(8, changePanel);
        QVERIFY2(change.contains(QStringLiteral("mesmos dados do exemplo 1")), qPrintable(change));
        const QStringList mm = capture(change, "espessura do dielétrico for ([0-9,]+)mm");
        const QStringList cm = capture(change, "passa a ser ([0-9,]+)cm");
        QVERIFY2(mm.size() == 1 && cm.size() == 1, qPrintable(change));
        QCOMPARE(number(cm[0]), number(mm[0]) / 10);
        d = number(cm[0]);
    }

    // The calculation shown: the factors put into the formula and its result.
    const Control *picture = find(8, calculation);
    QVERIFY(picture);
    const QString shown = said(*picture);
    const QStringList calc = capture(
        shown,
        "C = ([0-9,]+) x ([0-9,]+) x ([0-9,]+) x ([0-9,]+) dividido por ([0-9,]+) = ([0-9,]+)pF$");
    QVERIFY2(calc.size() == 6, qPrintable(shown));
    QCOMPARE(number(calc[0]), constant);
    QCOMPARE(number(calc[1]), area);
    QCOMPARE(number(calc[2]), k);
    QCOMPARE(number(calc[3]), n - 1);
    QCOMPARE(number(calc[4]), d);

    const double c = constant * k * area * (n - 1) / d;
    const double result = number(calc[5]);
    const double halfDigit = 0.5 * std::pow(10.0, -decimals(calc[5]));
    QVERIFY2(std::abs(c - result) < halfDigit,
             qPrintable(QStringLiteral("computed %1 pF, shown %2pF").arg(c).arg(calc[5])));
}

void TheoryContent::dielectricTableIsTheOneComputedWith()
{
    // Every row of the printed table is "material = value" or "material =
    // low a high", and says, in order, what the table that the laboratory
    // and the practice questions compute with holds.
    const QRegularExpression row(QStringLiteral("^([^=]+) = ") + num + QStringLiteral("(?: a ")
                                 + num + QStringLiteral(")?$"));
    const auto computed = Physics::dielectrics();
    qsizetype rows = 0;
    for (const Control &c : pageDef(7).page.controls) {
        if (QLatin1String(c.parent) != QLatin1String("Panel1")
            || !said(c).contains(QLatin1Char('=')))
            continue;
        const QRegularExpressionMatch m = row.match(said(c));
        QVERIFY2(m.hasMatch(), c.text);
        QVERIFY2(rows < qsizetype(computed.size()), c.text);
        const Physics::Dielectric &d = computed[size_t(rows++)];
        const double low = number(m.captured(2));
        const double high = m.lastCapturedIndex() == 3 ? number(m.captured(3)) : low;
        QVERIFY2(low <= high, c.text);
        QCOMPARE(m.captured(1), QString::fromUtf8(d.name));
        QCOMPARE(low, d.kMin);
        QCOMPARE(high, d.kMax);
    }
    QCOMPARE(rows, qsizetype(computed.size()));
    // And the constant of the formula, from its legend.
    const Control *legend = find(7, QStringLiteral("Label4"));
    QVERIFY(legend);
    const QStringList k0 = capture(said(*legend), "^([0-9,]+) = constante");
    QCOMPARE(k0.size(), 1);
    QCOMPARE(number(k0[0]), Physics::plateConstant);
}

QTEST_GUILESS_MAIN(TheoryContent)
#include "tst_theorycontent.moc"
