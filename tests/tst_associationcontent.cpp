// The worked examples of the charge exercises and of the two capacitor
// associations are fixed text: nothing on the pages is computed. This audit
// reads every number from the page tables, redoes each calculation and checks
// it against the figure printed, to the digits printed. Each line is checked
// from the rounded figures shown before it, as the student would redo it.
//
// A claim reads "target = expression". Operands are numbers of the page
// texts: "#2" is the third number of the line under test, "Label3#0" the
// first number of another line of the same page, "F12.Label10#4" one of
// another page. Names such as C1 or QT are not numbers; pictures are read
// through their spoken description. The expression may use + - * /,
// parentheses, plain integers and min(), max(), lcm().
#include "course.h"

#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>

using namespace Capacitores;

namespace {

// Looks a control up by page number and name in the course's tables, without building a page. An
// empty optional means that no such control exists, which callers can tell apart from a control
// whose text is empty.
std::optional<QString> textOf(int page, const QString &control)
{
    for (const PageDef *def : Course::catalogue()) {
        if (def->page.number != page)
            continue;
        for (const Control &c : def->page.controls) {
            // A picture has no printed text to read, so its description stands in for it, and the
            // numbers in a formula drawn as an image can be checked like the rest.
            if (control == QLatin1String(c.name))
                return QString::fromUtf8(c.kind == Kind::Picture ? c.description : c.text);
        }
    }
    return std::nullopt;
}

// A number as the pages write it: "15.000" (thousands point), "1,034" (decimal
// comma). A digit glued to a letter belongs to a name (C1, VC3, QC4).
struct Figure {
    // The number with its thousands points dropped and its decimal comma made a point, so "15.000"
    // gives 15000 and "1,034" gives 1.034.
    double value;
    // How many digits follow the comma, trailing zeros included. It sets the precision at which a
    // claim about this figure is compared.
    int decimals;
};

// Returns the numbers in the order they stand in the text. The "#n" of a claim is an index into
// this list, so adding or removing a number in a page text shifts the references after it.
QList<Figure> figuresIn(const QString &text)
{
    // The lookbehind refuses digits as well as letters. With letters alone, a name such as C12
    // would be skipped at its 1 and still yield a 2. A point counts only before three digits, a
    // comma only before a digit, so punctuation after a number stays out of it.
    static const QRegularExpression number(
        QStringLiteral(R"((?<![A-Za-z\d])(\d+(?:\.\d{3})*)(?:,(\d+))?)"));
    QList<Figure> figures;
    for (const auto &m : number.globalMatch(text)) {
        QString whole = m.captured(1);
        whole.remove(QLatin1Char('.'));
        const QString fraction = m.captured(2);
        const QString plain = fraction.isEmpty() ? whole : whole + QLatin1Char('.') + fraction;
        figures.append({plain.toDouble(), int(fraction.size())});
    }
    return figures;
}

// A recursive descent parser that computes as it reads: expression() calls term(), term() calls
// factor(), and factor() calls expression() again for parentheses and arguments. They share the
// source, the position in it and the error text, which holds() resets for each claim, so one
// object can check several claims in turn.
class Claim
{
public:
    Claim(int page, const QString &line)
        : m_page(page)
        , m_line(line)
    {
    }

    // Evaluates "target = expression"; on failure says why.
    bool holds(const QString &claim, QString *why)
    {
        const int equals = claim.indexOf(QLatin1Char('='));
        if (equals < 0)
            return fail(why, QStringLiteral("no '=' in the claim"));
        m_src = claim.mid(equals + 1);
        m_pos = 0;
        m_error.clear();
        const auto target = figure(claim.left(equals).trimmed());
        const double value = expression();
        skipSpaces();
        // The parser stops at the first thing it cannot continue with. Without this check "#0 * #1
        // #2" would pass on its first half alone.
        if (m_error.isEmpty() && m_pos != m_src.size())
            m_error = QStringLiteral("unexpected '%1'").arg(m_src.mid(m_pos));
        if (!target && m_error.isEmpty())
            m_error = QStringLiteral("no such target");
        // Past this point the target is known to hold a value and the expression was read to its
        // end.
        if (!m_error.isEmpty())
            return fail(why, m_error);
        // Both sides are rounded to the decimals the page prints. For "6,9" the scale is 10: 41.36
        // / 6 = 6.8933 becomes 69, as does 6.9 itself, so they agree.
        const double scale = std::pow(10.0, target->decimals);
        if (std::llround(value * scale) == std::llround(target->value * scale))
            return true;
        return fail(why,
                    QStringLiteral("computed %1, the page shows %2")
                        .arg(value, 0, 'g', 10)
                        .arg(target->value, 0, 'f', target->decimals));
    }

private:
    // Returns false in every case, so that a caller can store the reason and leave in one
    // statement. The pointer must not be null.
    static bool fail(QString *why, const QString &reason)
    {
        *why = reason;
        return false;
    }

    // Resolves a reference to a number on a page. Bad syntax, an unknown control and an index past
    // the last number all give an empty optional; the caller words the error.
    std::optional<Figure> figure(const QString &ref)
    {
        static const QRegularExpression syntax(
            QStringLiteral(R"(^(?:F(\d+)\.)?([A-Za-z]+\d+)?#(\d+)$)"));
        const auto m = syntax.match(ref);
        if (!m.hasMatch())
            return std::nullopt;
        // A part left out falls back to the line under test: "#2" keeps both page and control,
        // "Label3#0" keeps the page, and "F12.Label10#4" replaces both.
        const int page = m.captured(1).isEmpty() ? m_page : m.captured(1).toInt();
        const QString control = m.captured(2).isEmpty() ? m_line : m.captured(2);
        const auto text = textOf(page, control);
        const QList<Figure> figures = text ? figuresIn(*text) : QList<Figure>{};
        const int index = m.captured(3).toInt();
        if (index >= figures.size())
            return std::nullopt;
        return figures.at(index);
    }

    void skipSpaces()
    {
        while (m_pos < m_src.size() && m_src.at(m_pos).isSpace())
            ++m_pos;
    }

    // Consumes the character if it comes next after any spaces. Otherwise only the spaces are
    // passed over, so the caller can try another character.
    bool take(QChar c)
    {
        skipSpaces();
        if (m_pos < m_src.size() && m_src.at(m_pos) == c) {
            ++m_pos;
            return true;
        }
        return false;
    }

    // Sums and differences, taken from left to right. Each operand is a whole term, which is what
    // makes * and / bind tighter.
    double expression()
    {
        double value = term();
        for (;;) {
            if (take(QLatin1Char('+')))
                value += term();
            else if (take(QLatin1Char('-')))
                value -= term();
            else
                return value;
        }
    }

    // Products and quotients, also from left to right: "#1 * #13 / #2" with 1, 30 and 2 is (1 *
    // 30) / 2 = 15.
    double term()
    {
        double value = factor();
        for (;;) {
            if (take(QLatin1Char('*')))
                value *= factor();
            else if (take(QLatin1Char('/')))
                value /= factor();
            else
                return value;
        }
    }

    // Reads a parenthesis, a plain integer, a figure of a page or a function call. On an error it
    // records the message and still returns a number; holds() discards the result once it sees the
    // message.
    double factor()
    {
        if (take(QLatin1Char('('))) {
            const double value = expression();
            if (!take(QLatin1Char(')')))
                m_error = QStringLiteral("missing ')'");
            return value;
        }
        skipSpaces();
        // \G ties the match to the current position; without it the search would run ahead and
        // silently skip what it could not read. Literals are integers only: of "0.5" just the 0 is
        // taken, and the rest is then reported as an error.
        static const QRegularExpression token(
            QStringLiteral(R"(\G(?:(min|max|lcm)\(|(\d+)\b|([\w.]*#\d+)))"));
        const auto m = token.match(m_src, m_pos);
        if (!m.hasMatch()) {
            m_error = QStringLiteral("cannot read '%1'").arg(m_src.mid(m_pos));
            return 0;
        }
        m_pos = m.capturedEnd();
        if (!m.captured(2).isEmpty())
            return m.captured(2).toDouble();
        if (!m.captured(3).isEmpty()) {
            const auto f = figure(m.captured(3));
            if (!f)
                m_error = QStringLiteral("no figure %1").arg(m.captured(3));
            return f ? f->value : 0;
        }
        // The token has already consumed the function's opening parenthesis, so the first argument
        // follows directly. At least one is required.
        QList<double> args{expression()};
        while (take(QLatin1Char(',')))
            args.append(expression());
        if (!take(QLatin1Char(')')))
            m_error = QStringLiteral("missing ')'");
        const QString function = m.captured(1);
        if (function == QLatin1String("min"))
            return *std::min_element(args.begin(), args.end());
        if (function == QLatin1String("max"))
            return *std::max_element(args.begin(), args.end());
        // 1 leaves the first argument unchanged. Figures are held as doubles and are rounded to
        // integers here: 2, 10, 6 and 5 give 30.
        long long lcm = 1;
        for (double a : args)
            lcm = std::lcm(lcm, std::llround(a));
        return double(lcm);
    }

    // The page and control that a reference falls back to when it names none.
    int m_page;
    QString m_line;
    // The right-hand side of the claim being checked, and the index of the next character to read
    // in it.
    QString m_src;
    qsizetype m_pos = 0;
    // Empty as long as the expression has been read without error.
    QString m_error;
};

} // namespace

class AssociationContent : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void workedExamples_data();
    void workedExamples();
};

// Each row pins the full text of one line and lists the claims made about its numbers. A row
// without claims only pins the text, as for the given values that other rows refer to.
void AssociationContent::workedExamples_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("quoted");
    QTest::addColumn<QStringList>("claims");

    // The quoted text has accented letters and is decoded as UTF-8; control names are plain ASCII.
    auto row = [](const char *name, int page, const char *line, const char *quoted,
                  QStringList claims) {
        QTest::newRow(name) << page << QString::fromLatin1(line) << QString::fromUtf8(quoted)
                            << claims;
    };
    // clang-format off

    // Exercise 1: the charge from capacitance and voltage.
    row("ex1 question", 9, "Label3",
        "Qual é a carga adquirida por um capacitor de 2uF quando submetido a uma tensão de  200V?",
        {"#0 = Label6#0", "#1 = Label6#1"});
    // Microfarads times volts give microcoulombs, so the printed numbers multiply without a
    // conversion: 2 x 200 = 400.
    row("ex1 Q = C.V", 9, "Label6", "Q = 2uF x 200V = 400uC", {"#2 = #0 * #1"});
    // Exercise 2: the voltage from charge and capacitance.
    row("ex2 question, capacitance", 9, "Label8",
        "Qual é a tensão que deve ser aplicada em um capacitor de 1uF para que o mesmo adquira uma carga",
        {"#0 = Label12#1"});
    // The question runs over two labels, so its charge is checked in a row of its own.
    row("ex2 question, charge", 9, "Label9", "de 500uC?", {"#0 = Label12#0"});
    row("ex2 V = Q/C", 9, "Label12", "V = Q/C = 500uC/1uF = 500V", {"#2 = #0 / #1"});
    // Exercise 3: the capacitance from charge and voltage.
    row("ex3 question, charge", 9, "Label14",
        "Qual é a capacitância de um capacitor que adquire uma carga de 300uC quando submetido a uma ten-",
        {"#0 = Label18#0"});
    row("ex3 question, voltage", 9, "Label15", "de 200V?", {"#0 = Label18#1"});
    row("ex3 C = Q/V", 9, "Label18", "C = Q/V = 300uC/200V = 1,5uF", {"#2 = #0 / #1"});

    // Exercise 4: the dielectric constant by the plate formula.
    row("ex4 question, plates", 10, "Label3",
        "entre si 0,5mm medindo cada placa 10cm x 9cm, e que ao ser submetido a uma tensão de 600V adqui-",
        {"#0 = Label8#0", "#1 = Label7#0", "#2 = Label7#1", "#3 = Label6#1"});
    row("ex4 question, charge", 10, "Label4", "re uma carga de 9uC?", {"#0 = Label6#0"});
    // The factor of 1000000 takes microfarads to picofarads: 9 / 600 = 0.015, which is 15000 pF.
    row("ex4 capacitance", 10, "Label6",
        "CÁLCULO DE CAPACITÂNCIA: C = Q/V = 9uC/600V = 0,015uF ou 15.000pF",
        {"#2 = #0 / #1", "#3 = #2 * 1000000"});
    row("ex4 plate area", 10, "Label7",
        "CÁLCULO DA ÁREA DAS PLACAS: A = 10 x 9 = 90cm quadrados (cada placa)",
        {"#2 = #0 * #1"});
    row("ex4 plate distance", 10, "Label8", "DISTÂNCIA ENTRE AS PLACAS: 0,5mm = 0,05cm",
        {"#1 = #0 / 10"});
    // Figure: "C = 0,0885 x A x K x (N-1) / d" (#0 #1), then "15.000 = 0,0885 x 90 x K x 1 / 0,05"
    // (#2 … #6), "750 = 7,965K" (#7 #8), "K = 750 / 7,965 = 94,16" (#9 … #11).
    row("ex4 plate formula", 10, "Image1",
        "Solução pela fórmula das placas: C = 0,0885 x A x K x (N-1) / d; "
        "15.000 = 0,0885 x 90 x K x 1 / 0,05; 750 = 7,965K; K = 750 / 7,965 = 94,16",
        // Two plates: N - 1 = 2 - 1.
        {"#2 = Label6#3", "#3 = #0", "#4 = Label7#2", "#5 = 2 - #1", "#6 = Label8#1",
         "#7 = #2 * #6", "#8 = #3 * #4 * #5", "#9 = #7", "#10 = #8", "#11 = #9 / #10",
         // Back through C = 0,0885·K·A·(N−1)/d, to the picofarads shown.
         "Label6#3 = #0 * #11 * #4 * #5 / #6"});

    // Parallel association on 20 V.
    row("parallel example", 11, "Label7",
        "SUPONDO: C1 = 2uF, C2 = 5uF, C3 = 1uF, C4 = 4uF e  a tensão E = 20V, teremos:", {});
    // The first four claims tie the summands to the given values, the last adds them up: 2 + 5 + 1
    // + 4 = 12.
    row("parallel CT = sum", 11, "Label8",
        "CAPACITÂNCIA TOTAL (CT) = 2uF + 5uF + 1uF + 4uF = 12uF",
        {"#0 = Label7#0", "#1 = Label7#1", "#2 = Label7#2", "#3 = Label7#3",
         "#4 = #0 + #1 + #2 + #3"});
    row("parallel Q1", 11, "Label10", "Q1 = 2uF x 20V = 40uC",
        {"#0 = Label7#0", "#1 = Label7#4", "#2 = #0 * #1"});
    row("parallel Q2", 11, "Label11", "Q2 = 5uF x 20V = 100uC",
        {"#0 = Label7#1", "#1 = Label7#4", "#2 = #0 * #1"});
    row("parallel Q3", 11, "Label12", "Q3 = 1uF x 20V = 20uC",
        {"#0 = Label7#2", "#1 = Label7#4", "#2 = #0 * #1"});
    row("parallel Q4", 11, "Label13", "Q4 = 4uF x 20V = 80uC",
        {"#0 = Label7#3", "#1 = Label7#4", "#2 = #0 * #1"});
    row("parallel QT = sum", 11, "Label14", "CARGA TOTAL DA ASSOCIAÇÃO: 240uC",
        {"#0 = Label10#2 + Label11#2 + Label12#2 + Label13#2"});
    // The total is claimed twice, as 20 x 12 and as the sum printed in Label14, so that both ways
    // must reach the same 240.
    row("parallel QT = E x CT", 11, "Label15",
        "Ou, a carga total pode ser calculada pela fórmula: QT = 20V x CT = 20V x 12uF = 240uC",
        {"#0 = Label7#4", "#1 = Label7#4", "#2 = Label8#4", "#3 = #1 * #2", "#3 = Label14#0"});
    row("parallel same voltage", 11, "Label16",
        "Como os capacitores estão associados em paralelo, cada um será submetido a uma tensão de 20V",
        {"#0 = Label7#4"});

    // Series association on 40 V.
    row("series example", 12, "Label10",
        "C1 = 2uF, C2 = 10uF, C3 = 6uF, C4 = 5uF e E = 40V. Calcular a carga total, a carga em cada capacitor e",
        {});
    // Figure: 1/CT (#0 #1) = 1/2 + 1/10 + 1/6 + 1/5 (#2 … #8) = (15+3+5+6)/30 (#9 … #13)
    // = 29/30 (#14 #15), mmc = 30 (#16); CT = 30/29 (#17 #18) = 1,034uF (#19).
    row("series 1/CT = sum of 1/Ci", 12, "Image2",
        "Cálculo da capacitância total: 1/CT = 1/2 + 1/10 + 1/6 + 1/5 = (15+3+5+6)/30 = 29/30, "
        "com mmc = 30; CT = 30/29 = 1,034uF",
        {"#2 = Label10#0", "#4 = Label10#1", "#6 = Label10#2", "#8 = Label10#3",
         "#16 = lcm(#2, #4, #6, #8)", "#13 = #16",
         "#9 = #1 * #13 / #2", "#10 = #3 * #13 / #4", "#11 = #5 * #13 / #6", "#12 = #7 * #13 / #8",
         "#14 = #9 + #10 + #11 + #12", "#15 = #13", "#17 = #15", "#18 = #14",
         "#19 = #17 / #18", "#19 = 1 / (1/#2 + 1/#4 + 1/#6 + 1/#8)",
         // A series total lies below the smallest capacitance of the association.
         "#19 = min(#19, #2, #4, #6, #8)"});
    // The given voltage and the total capacitance stand on page 12, hence the references with a
    // page number.
    row("series QT = E x CT", 13, "Label2", "b) CÁLCULO DA CARGA TOTAL: QT = 40V x 1,034uF = 41,36uC",
        {"#0 = F12.Label10#4", "#1 = F12.Image2#19", "#2 = #0 * #1"});
    row("series VC1", 13, "Label6", "VC1 = QT/C1 = 41,36uC/2uF = 20,68V",
        {"#0 = Label2#2", "#1 = F12.Label10#0", "#2 = #0 / #1"});
    row("series VC2", 13, "Label7", "VC2 = QT/C2 = 41,36uC/10uF = 4,136V",
        {"#0 = Label2#2", "#1 = F12.Label10#1", "#2 = #0 / #1"});
    row("series VC3", 13, "Label8", "VC3 = QT/C3 = 41,36uC/6uF = 6,9V",
        {"#0 = Label2#2", "#1 = F12.Label10#2", "#2 = #0 / #1"});
    row("series VC4", 13, "Label9", "VC4 = QT/C4 = 41,36uC/5uF = 8,272V",
        {"#0 = Label2#2", "#1 = F12.Label10#3", "#2 = #0 / #1"});
    // The rounded voltages add up to 20.68 + 4.136 + 6.9 + 8.272 = 39.988. In the second claim the
    // 40 V is the target; it has no decimals, so 39.988 rounds to it.
    row("series sum of voltages", 13, "Label11",
        "A soma das tensões nos capacitores deve ser igual a tensão aplicada aos mesmos (39,988V)",
        {"#0 = Label6#2 + Label7#2 + Label8#2 + Label9#2",
         // Equal to the applied voltage to the volts the statement gives.
         "F12.Label10#4 = #0"});
    // The second and third claims tie the smallest capacitance to the line for VC1 and require
    // that line's voltage to be the largest of the four.
    row("series largest voltage", 13, "Label12",
        "Observa-se que o capacitor de menor capacitância (2uF), foi submetido a maior tensão",
        {"#0 = min(F12.Label10#0, F12.Label10#1, F12.Label10#2, F12.Label10#3)",
         "#0 = Label6#1", "Label6#2 = max(Label6#2, Label7#2, Label8#2, Label9#2)"});
    // clang-format on
}

void AssociationContent::workedExamples()
{
    QFETCH(int, page);
    QFETCH(QString, line);
    QFETCH(QString, quoted);
    QFETCH(QStringList, claims);

    const auto text = textOf(page, line);
    QVERIFY2(text, qPrintable(QStringLiteral("Form%1 has no %2").arg(page).arg(line)));
    // The text is compared before any claim is read, because the claims count numbers by position
    // and would point at the wrong ones in a changed text.
    QCOMPARE(*text, quoted);

    Claim claim(page, line);
    // The first claim that fails ends the row, so the claims after it are not reported.
    for (const QString &c : claims) {
        QString why;
        QVERIFY2(claim.holds(c, &why), qPrintable(c + QStringLiteral(": ") + why));
    }
}

// The test reads tables and builds no widget, so an application object without a GUI is enough.
QTEST_GUILESS_MAIN(AssociationContent)
#include "tst_associationcontent.moc"
