// Judging typed answers: every listed form is right, every near miss and any
// other text is wrong, whatever its length or content.
#include "exercise/judging.h"
#include "typedquestions.h"

#include <QElapsedTimer>
#include <QtTest>

using namespace Capacitores;
using namespace Capacitores::Testing;
using Exercise::Verdict;

namespace {

// Where the number ends and the unit begins: "540,5 uC" -> 5.
qsizetype unitStart(const QString &form)
{
    // Points count as part of the number, so "697.000 pF" gives 7, and a blank before the unit
    // belongs to the unit side. A text without a unit gives its full length.
    qsizetype i = 0;
    while (i < form.size() && (form[i].isDigit() || form[i] == u',' || form[i] == u'.'))
        ++i;
    return i;
}

// Rows of the table being filled, so that a text made twice is tried once.
QSet<std::pair<int, QString>> rowsMade;

// Adds a row unless the text is itself one of the page's forms.
void addWrong(const TypedPage &page, const QString &typed, const char *what)
{
    // The generators make variants blindly and leave it to this check to drop those that happen to
    // be right. The page number is part of the key, so the same text can still be tried on another
    // page.
    if (page.accepted().contains(typed) || rowsMade.contains({page.number, typed}))
        return;
    rowsMade.insert({page.number, typed});
    // The row name is cut to 40 characters, while the row itself carries the whole text.
    QTest::addRow("Form%d %s \"%s\"", page.number, what, qPrintable(typed.left(40)))
        << page.number << typed;
}

} // namespace

// Most data functions derive their rows from the accepted forms of each page, so a form added to a
// page is covered without a change here. Only the unlisted and hostile texts are written out by
// hand.
class TestJudging : public QObject
{
    Q_OBJECT

private:
    // Shared by the tests whose rows hold nothing but wrong answers; the slots of the same family
    // just call it.
    void expectWrong()
    {
        QFETCH(int, page);
        QFETCH(QString, typed);
        QCOMPARE(Exercise::judgeTyped(typed, typedPage(page).question->accepted), Verdict::Wrong);
    }
    static void columns()
    {
        // Each table starts afresh. Without this, a text already used by an earlier test would be
        // missing from the current one.
        rowsMade.clear();
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("typed");
    }

private Q_SLOTS:
    // The index is the form's place in its list. Since firstMatch reports the first hit, a form
    // listed twice on a page would fail at its second place.
    void listedFormsAreRight_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("index");
        for (const TypedPage &page : typedPages()) {
            const QStringList forms = page.accepted();
            for (qsizetype i = 0; i < forms.size(); ++i)
                QTest::addRow("Form%d \"%s\"", page.number, qPrintable(forms[i]))
                    << page.number << forms[i] << int(i);
        }
    }
    void listedFormsAreRight()
    {
        QFETCH(int, page);
        QFETCH(QString, typed);
        QFETCH(int, index);
        const auto &accepted = typedPage(page).question->accepted;
        QCOMPARE(Exercise::firstMatch(typed, accepted), index);
        QCOMPARE(Exercise::judgeTyped(typed, accepted), Verdict::Right);
    }

    void decimalPoint_data()
    {
        columns();
        // The form is taken by value because replace changes it in place. "0,6uF" becomes "0.6uF",
        // and forms without a comma are passed over.
        for (const TypedPage &page : typedPages())
            for (QString form : page.accepted())
                if (form.contains(u','))
                    addWrong(page, form.replace(u',', u'.'), "point");
    }
    void decimalPoint() { expectWrong(); }

    void unitCase_data()
    {
        // Every mix of small and capital unit letters the page does not list.
        columns();
        for (const TypedPage &page : typedPages()) {
            for (const QString &form : page.accepted()) {
                const qsizetype start = unitStart(form);
                QList<qsizetype> letters;
                for (qsizetype i = start; i < form.size(); ++i)
                    if (form[i].isLetter())
                        letters << i;
                // Each bit of the mask flips one letter. Mask 0 would be the form itself, so
                // counting starts at 1: "uC" gives "UC", "uc" and "Uc".
                for (int mask = 1; mask < (1 << letters.size()); ++mask) {
                    QString variant = form;
                    for (int bit = 0; bit < letters.size(); ++bit) {
                        if (mask & (1 << bit)) {
                            QChar &c = variant[letters[bit]];
                            c = c.isUpper() ? c.toLower() : c.toUpper();
                        }
                    }
                    // Some of these mixes are listed forms, and addWrong leaves them out.
                    addWrong(page, variant, "case");
                }
            }
        }
    }
    void unitCase() { expectWrong(); }

    void blanks_data()
    {
        columns();
        for (const TypedPage &page : typedPages()) {
            for (const QString &form : page.accepted()) {
                const qsizetype start = unitStart(form);
                const QString number = form.left(start);
                // Trimming gives forms with and without a blank the same unit: "540,5uC" and
                // "540,5 uC" both lead to "540,5  uC", which is tried once.
                const QString unit = form.mid(start).trimmed();
                addWrong(page, number + QStringLiteral("  ") + unit, "two blanks");
                // Blanks around the answer are not forgiven, so a judge that trimmed its input
                // would fail here.
                addWrong(page, QLatin1Char(' ') + form, "leading blank");
                addWrong(page, form + QLatin1Char(' '), "trailing blank");
                addWrong(page, number + QLatin1Char('\t') + unit, "tab");
            }
        }
    }
    void blanks() { expectWrong(); }

    void missingUnit_data()
    {
        columns();
        // "540,5uC" is tried as "540,5": the right number alone does not earn the point.
        for (const TypedPage &page : typedPages())
            for (const QString &form : page.accepted())
                addWrong(page, form.left(unitStart(form)), "number only");
    }
    void missingUnit() { expectWrong(); }

    void emptyText_data()
    {
        columns();
        for (const TypedPage &page : typedPages())
            addWrong(page, QString(), "empty");
    }
    void emptyText() { expectWrong(); }

    // Takes the first form of every other page. Should two pages share an answer, addWrong skips
    // it.
    void otherForms_data()
    {
        columns();
        // Each page accepts its own list only.
        for (const TypedPage &page : typedPages())
            for (const TypedPage &other : typedPages())
                if (other.number != page.number)
                    addWrong(page, other.accepted().constFirst(), "another page's answer");
        // Forms of the right value that the page does not list.
        const QList<std::pair<int, const char *>> unlisted = {
            {34, "697Kpf"},      {34, "697 Kpf"},  {35, "11,98627pF"}, {35, "11,9863PF"},
            {37, "240UF"},       {29, "540,50uC"}, {32, "1,0V"},       {30, "0,125 mV"},
            {33, "100.000,0pF"}, {36, "2,2510uC"}, {38, "9,7222uF"},   {31, "0,60uF"},
        };
        // Answers are compared as text: "1,0V" equals "1V" as a quantity but must be judged wrong.
        for (const auto &[number, typed] : unlisted)
            addWrong(typedPage(number), QString::fromUtf8(typed), "unlisted");
    }
    void otherForms() { expectWrong(); }

    // There is no page column, because each text is tried against all the typed pages in one row.
    void anyTextIsSafe_data()
    {
        QTest::addColumn<QString>("typed");
        constexpr qsizetype tenMegabytes = 10 * 1024 * 1024;
        // Most rows are built around this answer to page 29, so accepting a matching beginning or
        // ignoring odd characters would be noticed.
        const QString right = QStringLiteral("540,5uC");
        QTest::newRow("10 MB of one letter") << QString(tenMegabytes, u'x');
        QTest::newRow("10 MB after a right answer") << right + QString(tenMegabytes, u' ');
        QTest::newRow("right answer and a NUL") << right + QChar(u'\0');
        QTest::newRow("NUL only") << QString(1, QChar(u'\0'));
        QTest::newRow("control characters") << QStringLiteral("540,5\x01\x1b[2J\r\nuC");
        QTest::newRow("lone high surrogate") << QString(1, QChar(0xD800));
        QTest::newRow("lone low surrogate in the answer")
            << QStringLiteral("540,5") + QChar(0xDC00) + QStringLiteral("uC");
        QTest::newRow("unit with a combining accent") << right + QChar(0x0301);
        // Looks just like the accepted "540,5 uC" on screen, but the blank is another character.
        QTest::newRow("non-breaking space") << QStringLiteral("540,5\u00A0uC");
        QTest::newRow("micro sign") << QStringLiteral("540,5\u00B5C");
        QTest::newRow("full-width digits") << QStringLiteral("\uFF15\uFF14\uFF10,\uFF15uC");
        QTest::newRow("right-to-left override") << QStringLiteral("\u202E") + right;
        QTest::newRow("byte order mark") << QStringLiteral("\uFEFF") + right;
        QTest::newRow("emoji") << QStringLiteral("540,5 \U0001F600");
    }
    void anyTextIsSafe()
    {
        QFETCH(QString, typed);
        // The limit of one second covers all pages together for one text.
        QElapsedTimer timer;
        timer.start();
        for (const TypedPage &page : typedPages())
            QCOMPARE(Exercise::judgeTyped(typed, page.question->accepted), Verdict::Wrong);
        // Length first: no text, however long, is read past its size.
        QVERIFY2(timer.elapsed() < 1000, "judging a long text takes too long");
    }

    // Choices are numbered from 0, and -1 stands for no choice. A choice equal to the count is
    // already out of range: 2 of 2 and 5 of 5 are both Unanswered, not Wrong.
    void choices_data()
    {
        QTest::addColumn<int>("chosen");
        QTest::addColumn<int>("right");
        QTest::addColumn<int>("count");
        QTest::addColumn<Verdict>("verdict");
        QTest::newRow("nothing selected") << -1 << 0 << 2 << Verdict::Unanswered;
        QTest::newRow("Verdadeiro, right") << 0 << 0 << 2 << Verdict::Right;
        QTest::newRow("Falso, wrong") << 1 << 0 << 2 << Verdict::Wrong;
        QTest::newRow("no third item") << 2 << 1 << 2 << Verdict::Unanswered;
        QTest::newRow("E, right") << 4 << 4 << 5 << Verdict::Right;
        QTest::newRow("A, wrong") << 0 << 3 << 5 << Verdict::Wrong;
        QTest::newRow("no sixth letter") << 5 << 0 << 5 << Verdict::Unanswered;
    }
    void choices()
    {
        QFETCH(int, chosen);
        QFETCH(int, right);
        QFETCH(int, count);
        QFETCH(Verdict, verdict);
        QCOMPARE(Exercise::judgeChoice(chosen, right, count), verdict);
        // The special functions take no count, so each must agree with judgeChoice for its own
        // number of items: two for true/false, five for letters.
        if (count == 2)
            QCOMPARE(Exercise::judgeTrueFalse(chosen, right), verdict);
        else
            QCOMPARE(Exercise::judgeLetter(chosen, right), verdict);
    }
};

// Judging works on plain strings and numbers, so no application object is created.
QTEST_APPLESS_MAIN(TestJudging)
#include "tst_judging.moc"
