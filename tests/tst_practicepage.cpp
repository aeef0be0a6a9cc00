// The practice page as the student meets it: Enter judges, two tries, the
// solution, the tally, a new série, the state kept between visits, the names
// a screen reader reads, and every question laid out on its lines.
#include "bevelpanel.h"
#include "course.h"
#include "look.h"
#include "page.h"
#include "pages/pages.h"
#include "physics/format.h"
#include "practicepage.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QtTest>

#include <memory>

using namespace Capacitores;
using Exercise::practiceQuestion;

namespace {

// The notice for a question that was already finished, by an answer or by its solution, in the
// current course. Such a question still adds to the second figure of the tally but never to the
// first.
const QString seenBefore =
    QStringLiteral("Questão já vista nesta sessão: não conta como certa de primeira");

// The offscreen platform cannot raise windows and says so at every page shown.
QtMessageHandler defaultHandler = nullptr;
// Drops the messages that contain the raise() text and hands every other one to the handler that
// was installed before, so real warnings still reach the test output.
void quietRaise(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // Matches on part of the text, so whatever surrounds the phrase in the platform's message does
    // not matter.
    if (!message.contains(u"does not support raise()"))
        defaultHandler(type, context, message);
}

} // namespace

// Each test works the page through its real widgets, found by object name, and compares the texts
// shown with what practiceQuestion() gives for the same série and index. init() and cleanup() run
// around every test and every data row, so one case never sees another's tries, tally or seen
// questions. A slot ending in _data supplies the rows for the slot of the same name.
class TestPracticePage : public QObject
{
    Q_OBJECT

private:
    // Owns the pages and the answers of one student. The helpers below dereference it, so they
    // work only between init() and cleanup().
    std::unique_ptr<Course> m_course;

    // Asked for again at each use, not held: the tests count on the course giving back the same
    // page, with its state, every time.
    Page *page() const { return m_course->buildPage(Pages::practicePage); }
    PracticePage *session() const { return qobject_cast<PracticePage *>(page()); }
    QLineEdit *answerField() const { return page()->control<QLineEdit>("Edit1"); }
    QString message() const { return page()->control<BevelPanel>("Panel2")->caption(); }
    QString tally() const { return page()->control<QLineEdit>("Edit2")->text(); }
    // Visibility is taken relative to the page, so the result tells whether the panel itself is
    // hidden and does not depend on the page's window being on screen.
    bool solutionShown() const { return page()->control("Panel3")->isVisibleTo(page()); }
    // Puts the question back together from its three lines. Empty labels are skipped so that a
    // short question gets no trailing spaces, and the single space of the join stands where the
    // line was broken, which lets the result be compared with the unbroken text.
    QString question() const
    {
        QStringList lines;
        for (const char *name : {"Label2", "Label3", "Label5"})
            if (const QString line = page()->control<QLabel>(name)->text(); !line.isEmpty())
                lines << line;
        return lines.join(u' ');
    }
    // The same for the three lines of the solution, whose first line begins with "Solução: ".
    QString solution() const
    {
        QStringList lines;
        for (const char *name : {"Label8", "Label9", "Label10"})
            if (const QString line = page()->control<QLabel>(name)->text(); !line.isEmpty())
                lines << line;
        return lines.join(u' ');
    }
    // Read afresh at each use, since it follows the run from question to question. A test that
    // needs an earlier result afterwards keeps its own copy.
    const Exercise::PracticeQuestion &current() const { return session()->run().question(); }
    void click(const char *button)
    {
        QTest::mouseClick(page()->control<QAbstractButton>(button), Qt::LeftButton);
    }
    // Types into the answer field and presses Enter there.
    void enter(const QString &text)
    {
        // The old text is cleared first, because the keys would otherwise add to it. With an empty
        // text only Enter is sent, which is how an empty answer is tried.
        QLineEdit *field = answerField();
        field->setFocus();
        field->clear();
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Return);
    }
    // Three times the right number in the right unit: wrong in value alone, so it costs a try and
    // does not merely bring a hint. For 48,48 pF the number becomes 145,44 before formatting.
    QString wrongAnswer() const
    {
        const QString number = current().result.section(u' ', 0, 0);
        // Without a unit the text would end in the joining space, which trimmed() takes away.
        return (Physics::formatNumber(Exercise::readAnswer(number).value * 3, 4) + u' '
                + current().unit)
            .trimmed();
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The previous handler is kept because quietRaise() passes on to it. The look is applied
        // before any page is built, so that sizes and fonts are measured as the program shows
        // them.
        defaultHandler = qInstallMessageHandler(quietRaise);
        Look::apply(*qApp);
    }
    // A new course for each case, moved to série 1 because the page opens on a random one and the
    // tests need known questions. The window must be active first, since the focus checks and the
    // typed keys depend on it.
    void init()
    {
        m_course = std::make_unique<Course>();
        m_course->show(Pages::practicePage);
        QVERIFY(QTest::qWaitForWindowActive(page()));
        session()->startSeries(1);
    }
    void cleanup() { m_course.reset(); }

    void opensOnARandomSeries()
    {
        // A course of its own, because init() has already put the shared one on série 1.
        Course other;
        const int series =
            qobject_cast<PracticePage *>(other.buildPage(Pages::practicePage))->run().series();
        QVERIFY(series >= Exercise::firstSeries && series <= Exercise::lastSeries);
        const QString shown =
            other.buildPage(Pages::practicePage)->control<QLineEdit>("Edit3")->text();
        QCOMPARE(shown, QString::number(series));
    }

    void showsTheQuestion()
    {
        // The index counts from 0 and the number shown from 1, so index 0 appears as "1 - ".
        QCOMPARE(question(), QStringLiteral("1 - ") + practiceQuestion(1, 0).text);
        QCOMPARE(message(), QString());
        // The tally reads "right at the first try" de "questions finished".
        QCOMPARE(tally(), QStringLiteral("0 de 0"));
        QVERIFY(!solutionShown());
        QCOMPARE(QApplication::focusWidget(), answerField());
    }

    void enterJudgesRight()
    {
        enter(current().result);
        QCOMPARE(message(), QStringLiteral("CORRETO!!!"));
        QVERIFY(solutionShown());
        QCOMPARE(solution(), QStringLiteral("Solução: ") + current().solution);
        QCOMPARE(tally(), QStringLiteral("1 de 1"));
        QVERIFY(!answerField()->isEnabled());
        // The focus moves on, so that Space asks for the next question.
        QCOMPARE(QApplication::focusWidget(), page()->control("BitBtn1"));
        // The quiz counter counts only the twenty questions.
        QCOMPARE(m_course->answers().rightCount(), 0);
    }

    void twoTries()
    {
        // The result is copied here and compared after the question has ended.
        const QString result = current().result;
        enter(wrongAnswer());
        QCOMPARE(message(), QStringLiteral("ERRADO... Tente mais uma vez"));
        QVERIFY(answerField()->isEnabled());
        QVERIFY(!solutionShown());
        // A first wrong answer leaves the question open, and an open question is not in the tally
        // yet.
        QCOMPARE(tally(), QStringLiteral("0 de 0"));
        // The second try goes through the button instead of Enter, so both ways to judge are
        // covered. The same wrong text counts again as a try.
        answerField()->setText(wrongAnswer());
        click("BitBtn3");
        QCOMPARE(message(), QStringLiteral("ERRADO... A resposta correta é ") + result);
        QVERIFY(solutionShown());
        QVERIFY(!answerField()->isEnabled());
        QCOMPARE(tally(), QStringLiteral("0 de 1"));
        // Done: another press changes nothing.
        click("BitBtn3");
        QCOMPARE(message(), QStringLiteral("ERRADO... A resposta correta é ") + result);
        QCOMPARE(tally(), QStringLiteral("0 de 1"));
    }

    // The rows are written for the first question of série 1, whose answer is 48,48 pF. An empty
    // hint marks a row that must be accepted as right.
    void hintsUseNoTry_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("hint");
        QTest::newRow("empty") << QString()
                               << QStringLiteral("Digite a resposta: o número e a unidade");
        QTest::newRow("no unit") << QStringLiteral("48,48") << QStringLiteral("Falta a unidade");
        QTest::newRow("decimal point") << QStringLiteral("48.48 pF")
                                       << QStringLiteral("Use vírgula nas casas decimais: 48,48");
        // Three digits after the point could be decimals or a group of thousands, 48,480 or 48480,
        // so no corrected number is offered, unlike in the row above.
        QTest::newRow("point or comma")
            << QStringLiteral("48.480 pF")
            << QStringLiteral("Use vírgula nas casas decimais e ponto só para milhares");
        QTest::newRow("capital M")
            << QStringLiteral("48,48 MF")
            << QStringLiteral("\"M\" é mili ou mega? Para mili, use m minúsculo");
        QTest::newRow("not an answer")
            << QStringLiteral("trinta")
            << QStringLiteral("Escreva o número e a unidade, por exemplo 540,5 µC");
        QTest::newRow("too few figures")
            << QStringLiteral("48 pF")
            << QStringLiteral("Dê o resultado com pelo menos três algarismos significativos");
        // The digits are right and only the exponent is wrong: 48,48 pF is 4,848 x 10^-11 F.
        QTest::newRow("power of ten")
            << QStringLiteral("4,848 x 10^-99 F") << QStringLiteral("Confira a potência de dez");
        // 0,04848 nF is 48,48 pF, so this is the right answer and not a hint.
        QTest::newRow("the value given, in another unit")
            << QStringLiteral("0,04848 nF") << QString();
    }
    void hintsUseNoTry()
    {
        QFETCH(QString, typed);
        QFETCH(QString, hint);
        if (hint.isEmpty()) {
            // Any prefix is welcome where no conversion is asked.
            enter(typed);
            QCOMPARE(message(), QStringLiteral("CORRETO!!!"));
            return;
        }
        // The same hint for the same text: the third time with an example.
        for (int i = 0; i < 3; ++i) {
            // Two wrong tries end a question, so if a hint cost one the field would be disabled
            // before the third round.
            enter(typed);
            QCOMPARE(message(), i < 2 ? hint : hint + QStringLiteral(", por exemplo 2,7 pF"));
            QVERIFY(answerField()->isEnabled());
        }
        // A right answer after three hints still counts as right at the first try, which proves
        // that none was used.
        enter(current().result);
        QCOMPARE(message(), QStringLiteral("CORRETO!!!"));
        QCOMPARE(tally(), QStringLiteral("1 de 1"));
    }

    void wrongQuantityUsesATry()
    {
        // A well-formed answer in volts where farads are asked is a mistake in the physics, not in
        // the writing, so it costs a try. The right answer that follows finishes the question as 0
        // de 1.
        enter(QStringLiteral("33,79 V"));
        QCOMPARE(message(), QStringLiteral("ERRADO... Pede-se uma capacitância, em farads (F)"));
        enter(current().result);
        QCOMPARE(tally(), QStringLiteral("0 de 1"));
    }

    void seeTheSolution()
    {
        click("BitBtn4");
        QCOMPARE(message(), QStringLiteral("A resposta correta é ") + current().result);
        QVERIFY(solutionShown());
        QVERIFY(!answerField()->isEnabled());
        QCOMPARE(tally(), QStringLiteral("0 de 1"));
        // The question is finished by the first press, so the second must not count it again.
        click("BitBtn4");
        QCOMPARE(tally(), QStringLiteral("0 de 1"));
    }

    void nextQuestion()
    {
        enter(current().result);
        click("BitBtn1");
        QCOMPARE(question(), QStringLiteral("2 - ") + practiceQuestion(1, 1).text);
        QCOMPARE(message(), QString());
        QVERIFY(!solutionShown());
        QVERIFY(answerField()->isEnabled());
        QVERIFY(answerField()->text().isEmpty());
        QCOMPARE(QApplication::focusWidget(), answerField());
        // Skipped questions are not counted.
        click("BitBtn1");
        QCOMPARE(question(), QStringLiteral("3 - ") + practiceQuestion(1, 2).text);
        QCOMPARE(tally(), QStringLiteral("1 de 1"));
    }

    // Both ends of the allowed range, 1 and 9999, a value between them, and two entries that must
    // be refused.
    void startSeries_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("started");
        QTest::newRow("1234") << QStringLiteral("1234") << true;
        QTest::newRow("9999") << QStringLiteral("9999") << true;
        QTest::newRow("1") << QStringLiteral("1") << true;
        QTest::newRow("0") << QStringLiteral("0") << false;
        QTest::newRow("empty") << QString() << false;
    }
    void startSeries()
    {
        QFETCH(QString, typed);
        QFETCH(bool, started);
        // Moving on to question 2 with a tally of 1 de 1 makes the outcomes differ: a refused
        // série leaves both as they are, while a started one goes back to question 1 and 0 de 0.
        enter(current().result);
        click("BitBtn1");
        auto *field = page()->control<QLineEdit>("Edit3");
        // The field already holds the current série, and typed digits would be added to it.
        field->clear();
        QTest::keyClicks(field, typed);
        QTest::keyClick(field, Qt::Key_Return);
        if (!started) {
            QCOMPARE(message(), QStringLiteral("Digite uma série de 1 a 9999"));
            QCOMPARE(question(), QStringLiteral("2 - ") + practiceQuestion(1, 1).text);
            QCOMPARE(tally(), QStringLiteral("1 de 1"));
            return;
        }
        const int series = typed.toInt();
        QCOMPARE(question(), QStringLiteral("1 - ") + practiceQuestion(series, 0).text);
        QCOMPARE(tally(), QStringLiteral("0 de 0"));
        // Série 1's first question was answered already in this run.
        QCOMPARE(message(), series == 1 ? seenBefore : QString());
        // The button does the same as Enter.
        click("BitBtn5");
        QCOMPARE(question(), QStringLiteral("1 - ") + practiceQuestion(series, 0).text);
    }

    void honestTally()
    {
        // Solutions seen, then the série again: right answers, but no first
        // tries, on the page and on the sheet.
        click("BitBtn4");
        click("BitBtn1");
        enter(wrongAnswer());
        enter(wrongAnswer());
        click("BitBtn1");
        // Question 3 is only shown here, neither answered nor solved, so it does not become a seen
        // one.
        QCOMPARE(message(), QString());
        session()->startSeries(1);
        QCOMPARE(message(), seenBefore);
        enter(current().result);
        QCOMPARE(message(), QStringLiteral("CORRETO!!!"));
        click("BitBtn1");
        QCOMPARE(message(), seenBefore);
        enter(current().result);
        click("BitBtn1");
        QCOMPARE(message(), QString());
        enter(current().result);
        // The second pass finishes three questions. The first two were seen, the first by its
        // solution and the second by two wrong tries, so only the third counts as right at the
        // first try.
        QCOMPARE(tally(), QStringLiteral("1 de 3"));
        // back() is the round worked last, the restarted série 1.
        const Exercise::PracticeRound &last = m_course->answers().practice().back();
        QCOMPARE(last.rightFirst, 1);
        QCOMPARE(last.answered, 3);
    }

    void tallyReachesTheSheet()
    {
        // Each série worked, as its tally last stood, whatever was started
        // after it.
        QVERIFY(m_course->answers().practice().empty());
        // Question 1 is right at once and question 2 at the second try, which gives 1 de 2.
        enter(current().result);
        click("BitBtn1");
        enter(wrongAnswer());
        enter(current().result);
        QCOMPARE(tally(), QStringLiteral("1 de 2"));
        auto *field = page()->control<QLineEdit>("Edit3");
        field->clear();
        QTest::keyClicks(field, QStringLiteral("77"));
        QTest::keyClick(field, Qt::Key_Return);
        // Looking at the solution finishes the question, so série 77 gets a round with 0 de 1.
        click("BitBtn4");
        field->clear();
        QTest::keyClicks(field, QStringLiteral("5"));
        QTest::keyClick(field, Qt::Key_Return);
        QStringList rounds;
        for (const Exercise::PracticeRound &r : m_course->answers().practice())
            rounds
                << QStringLiteral("%1: %2 de %3").arg(r.series).arg(r.rightFirst).arg(r.answered);
        // Série 5 was started but nothing in it was finished, so it leaves no round, just as série
        // 1 left none before its first answer.
        QCOMPARE(rounds, (QStringList{"1: 1 de 2", "77: 0 de 1"}));
    }

    void fieldsRefuseOtherText()
    {
        auto *field = page()->control<QLineEdit>("Edit3");
        field->clear();
        // The letter is refused and the digits go on to 1234. The 5 would be a fifth digit and is
        // refused too.
        QTest::keyClicks(field, QStringLiteral("12a345"));
        QCOMPARE(field->text(), QStringLiteral("1234"));
    }

    void stateKeptBetweenVisits()
    {
        enter(wrongAnswer());
        const QString before = question();
        // A draft that is not entered: it must come back as typed, without being judged.
        answerField()->setText(QStringLiteral("33,7"));
        click("BitBtn2");
        // Each page has to be the active window before it is used, so the test waits after both
        // changes of page.
        QVERIFY(QTest::qWaitForWindowActive(m_course->buildPage(1)));
        QTest::mouseClick(m_course->buildPage(1)->control<QAbstractButton>("BitBtn6"),
                          Qt::LeftButton);
        QVERIFY(QTest::qWaitForWindowActive(page()));
        QCOMPARE(question(), before);
        QCOMPARE(message(), QStringLiteral("ERRADO... Tente mais uma vez"));
        QCOMPARE(answerField()->text(), QStringLiteral("33,7"));
        // The try used before the visit stays used: a second wrong answer
        // ends the question with its solution.
        QVERIFY(!solutionShown());
        enter(wrongAnswer());
        QVERIFY(solutionShown());
    }

    void accessibleNames_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        // The control's name also names the row. The spoken names hold accented letters and are
        // therefore read as UTF-8.
        const auto row = [](const char *control, const char *name) {
            QTest::newRow(control) << QString::fromLatin1(control) << QString::fromUtf8(name);
        };
        row("Edit3", "Série");
        row("Edit1", "Resposta");
        row("BitBtn3", "CONFIRA");
        row("BitBtn1", "NOVA QUESTÃO");
        row("BitBtn4", "VER SOLUÇÃO");
        row("BitBtn5", "INICIAR SÉRIE");
        row("BitBtn2", "INÍCIO");
    }
    void accessibleNames()
    {
        QFETCH(QString, control);
        QFETCH(QString, name);
        // findChild() gives null for a control that does not exist, which the next check reports
        // before the pointer is used.
        QWidget *w = page()->findChild<QWidget *>(control);
        QVERIFY(w);
        QCOMPARE(w->accessibleName(), name);
        // A button must also show the very name that is read aloud. The edit fields are not
        // buttons and skip this.
        if (auto *button = qobject_cast<QAbstractButton *>(w))
            QCOMPARE(button->text(), name);
    }

    void verdictAndSolutionAreRead()
    {
        // The panels' names are what they show, so a screen reader reads them.
        enter(QStringLiteral("33,79"));
        QCOMPARE(page()->control("Panel2")->accessibleName(), QStringLiteral("Falta a unidade"));
        enter(current().result);
        QCOMPARE(page()->control("Panel2")->accessibleName(), QStringLiteral("CORRETO!!!"));
        QCOMPARE(page()->control("Panel3")->accessibleName(),
                 QStringLiteral("Solução: ") + current().solution);
    }

    void mainPageButton()
    {
        Page *main = m_course->buildPage(1);
        auto *button = main->control<QAbstractButton>("BitBtn6");
        QVERIFY(button);
        QCOMPARE(button->geometry(), QRect(16, 264, 80, 25));
        // pixelSize() is -1 for a font set in points, so this also requires a size given in
        // pixels.
        QCOMPARE(button->font().pixelSize(), 13);
        QVERIFY(button->font().bold());
        // In the keyboard order after "Exercícios" and "Laboratório", before "Sair".
        QCOMPARE(main->control("BitBtn5")->nextInFocusChain(), button);
        QCOMPARE(button->nextInFocusChain(), main->control("BitBtn4"));
    }

    void everyQuestionFits_data()
    {
        QTest::addColumn<int>("series");
        // Six séries of 300 questions each, 1800 questions in all.
        for (int series : {1, 2, 77, 1234, 4321, 9999})
            QTest::addRow("série %d", series) << series;
    }
    void everyQuestionFits()
    {
        // Each question on its three lines, each solution on its three.
        QFETCH(int, series);
        // The page's own labels are passed on, so that the text is measured in the fonts it is
        // shown with.
        const QLabel &questionLine = *page()->control<QLabel>("Label2");
        const QLabel &solutionLine = *page()->control<QLabel>("Label8");
        for (int i = 0; i < 300; ++i) {
            const Exercise::PracticeQuestion q = practiceQuestion(series, i);
            // The number belongs to the measured text, since "300 - " takes more room than "1 - ".
            const QString text = QStringLiteral("%1 - %2").arg(i + 1).arg(q.text);
            const QStringList lines = breakLines(text, questionLine, 592, 3);
            QVERIFY2(lines.size() <= 3, qPrintable(text));
            for (const QString &line : lines)
                QVERIFY2(questionLine.fontMetrics().horizontalAdvance(line) <= 592,
                         qPrintable(line));
            const QString solution = QStringLiteral("Solução: ") + q.solution;
            // Solutions have slightly wider lines than questions, 601 pixels against 592.
            const QStringList solutionLines = breakLines(solution, solutionLine, 601, 3);
            for (const QString &line : solutionLines)
                QVERIFY2(solutionLine.fontMetrics().horizontalAdvance(line) <= 601,
                         qPrintable(line));
            // Never "(N" at a line's end, nor a number's unit at the start of
            // the next.
            static const QRegularExpression unitFirst(
                QStringLiteral(R"(^(?:pF|nF|µF|kpF|mF|F|pC|nC|µC|mC|C|mV|V|cm²|cm|mm)\b)"));
            for (const QStringList &broken : {lines, solutionLines}) {
                for (qsizetype l = 0; l < broken.size(); ++l) {
                    // The second character tested is the typographic minus sign, not a hyphen. At
                    // a line's end it would be parted from what follows it.
                    QVERIFY2(!broken[l].endsWith(QStringLiteral("(N"))
                                 && !broken[l].endsWith(QStringLiteral("−")),
                             qPrintable(broken[l]));
                    // The first line has no line before it. A unit at the start of a line is wrong
                    // only after a digit, as when "48,48" ends one line and "pF" opens the next.
                    if (l > 0 && broken[l - 1].back().isDigit())
                        QVERIFY2(!unitFirst.match(broken[l]).hasMatch(), qPrintable(broken[l]));
                }
            }
        }
    }
};

// Creates the QApplication that initTestCase() styles and runs the slots. The moc file is included
// below because the Q_OBJECT class is defined in this source and not in a header.
QTEST_MAIN(TestPracticePage)
#include "tst_practicepage.moc"
