/*
 * Runs a practice session on a page: questions come from m_run, typed answers go back to it, and
 * its replies reach the page's labels, panels and fields. A session is a child object of its page,
 * made by attach and found again by of. startSeries and nextQuestion put up a fresh question;
 * confirm and showSolution both end in finishQuestion, which locks the answer field until
 * showQuestion opens it again. The tally shown is also noted in the course's answers.
 */
#include "practicepage.h"

#include "bevelpanel.h"
#include "course.h"
#include "page.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QRegularExpressionValidator>

namespace Capacitores {

namespace {

// Entry i names the label for line i of the question, and likewise below for the solution; the
// constructor reads both tables with one index, so each needs an entry for all three lines.
constexpr const char *questionLabels[] = {"Label2", "Label3", "Label5"};
constexpr const char *solutionLabels[] = {"Label8", "Label9", "Label10"};
// Room for a line: the question from x 24 to the page's edge less a margin,
// the solution inside its panel.
constexpr int questionWidth = 592;
constexpr int solutionWidth = 601;

// qFatal ends the program, so callers use the result without a null test.
template<class T>
T *need(const Page &page, const char *name)
{
    T *widget = page.control<T>(name);
    if (!widget)
        qFatal("Form%d: the practice page has no %s", page.number(), name);
    return widget;
}

// The label is made as wide as its text plus one pixel; its height stays. An empty text leaves it
// one pixel wide.
void setLine(QLabel *label, const QString &text)
{
    label->setText(text);
    label->setAccessibleName(text);
    label->resize(label->fontMetrics().horizontalAdvance(text) + 1, label->height());
}

// Widths are measured in the first label's font, so the three labels need the same font. Labels
// beyond the last line are emptied, or a shorter text would leave lines of the previous one
// standing.
void setLines(const std::array<QLabel *, 3> &labels, const QString &text, int width)
{
    const QStringList lines = breakLines(text, *labels[0], width, int(labels.size()));
    for (size_t i = 0; i < labels.size(); ++i)
        setLine(labels[i], qsizetype(i) < lines.size() ? lines[qsizetype(i)] : QString());
}

} // namespace

// Fills each line with as many words as fit. For `lines` of 1 or more it returns at most that
// many, the last taking all that remains even if it is wider than `width`; an empty text gives an
// empty list.
QStringList breakLines(const QString &text, const QLabel &label, int width, int lines)
{
    // A unit stays with its number: "4,7 uF" is never split.
    QStringList words;
    for (const QString &word : text.split(u' ', Qt::SkipEmptyParts)) {
        // In "4,7 uF" the word "4,7" ends in a digit and "uF" is a short word starting with a
        // letter, so they become one word. A five-letter unit such as "volts" may still be split
        // off. Skipping empty parts keeps front() and back() valid.
        if (!words.isEmpty() && word.front().isLetter() && word.size() <= 4
            && words.back().back().isDigit())
            words.back() += u' ' + word;
        else
            words << word;
    }
    const QFontMetrics metrics = label.fontMetrics();
    QStringList out;
    QString line;
    for (const QString &word : std::as_const(words)) {
        const QString longer = line.isEmpty() ? word : line + u' ' + word;
        // A first word is taken even when too wide, since breaking before it would put out an
        // empty line. With three lines allowed, once two are out every further word joins the
        // third.
        if (line.isEmpty() || metrics.horizontalAdvance(longer) <= width
            || out.size() == lines - 1) {
            line = longer;
        } else {
            out << line;
            line = word;
        }
    }
    if (!line.isEmpty())
        out << line;
    return out;
}

void PracticeSession::attach(Page &page)
{
    new PracticeSession(page);
}

// Null when no session was attached to the page.
PracticeSession *PracticeSession::of(const Page &page)
{
    return page.findChild<PracticeSession *>(QString(), Qt::FindDirectChildrenOnly);
}

PracticeSession::PracticeSession(Page &page)
    : QObject(&page)
    , m_page(page)
{
    m_message = need<BevelPanel>(page, "Panel2");
    m_solution = need<BevelPanel>(page, "Panel3");
    m_answer = need<QLineEdit>(page, "Edit1");
    m_series = need<QLineEdit>(page, "Edit3");
    m_tally = need<QLineEdit>(page, "Edit2");
    m_next = need<QAbstractButton>(page, "BitBtn1");
    for (size_t i = 0; i < m_questionLines.size(); ++i) {
        m_questionLines[i] = need<QLabel>(page, questionLabels[i]);
        m_solutionLines[i] = need<QLabel>(page, solutionLabels[i]);
    }
    // Digits only; a number out of range is answered when the série starts.
    m_series->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]{0,4}")), m_series));

    // Unlike the twenty questions, Enter in the answer field judges here.
    connect(need<QAbstractButton>(page, "BitBtn3"), &QAbstractButton::clicked, this,
            &PracticeSession::confirm);
    connect(m_answer, &QLineEdit::returnPressed, this, &PracticeSession::confirm);
    connect(need<QAbstractButton>(page, "BitBtn4"), &QAbstractButton::clicked, this,
            &PracticeSession::showSolution);
    connect(m_next, &QAbstractButton::clicked, this, &PracticeSession::nextQuestion);
    connect(need<QAbstractButton>(page, "BitBtn5"), &QAbstractButton::clicked, this,
            &PracticeSession::startTypedSeries);
    // The validator's pattern also accepts an empty text, so Enter in an empty field still gets
    // here and is answered with the message.
    connect(m_series, &QLineEdit::returnPressed, this, &PracticeSession::startTypedSeries);

    // Comes last because it writes into the widgets found above. bounded() leaves out its upper
    // end, so the + 1 lets the last series be drawn too.
    startSeries(
        QRandomGenerator::global()->bounded(Exercise::firstSeries, Exercise::lastSeries + 1));
}

void PracticeSession::startSeries(int series)
{
    m_run.start(series);
    // Written back from the run, so the field also shows a series drawn at random, and a typed
    // "007" becomes "7".
    m_series->setText(QString::number(m_run.series()));
    showMessage(QString());
    showQuestion();
    showTally();
}

void PracticeSession::startTypedSeries()
{
    bool ok = false;
    const int series = m_series->text().toInt(&ok);
    // An empty field fails in toInt. A refused number leaves the run, its question and its tally
    // as they were.
    if (!ok || series < Exercise::firstSeries || series > Exercise::lastSeries) {
        showMessage(QStringLiteral("Digite uma série de %1 a %2")
                        .arg(Exercise::firstSeries)
                        .arg(Exercise::lastSeries));
        m_series->setFocus();
        return;
    }
    startSeries(series);
    m_answer->setFocus();
}

void PracticeSession::nextQuestion()
{
    m_run.next();
    showMessage(QString());
    showQuestion();
    m_answer->setFocus();
}

void PracticeSession::confirm()
{
    const Exercise::PracticeRun::Said said = m_run.answer(m_answer->text());
    if (said.step == Exercise::PracticeRun::Step::Ignored)
        return;
    showMessage(said.message);
    if (m_run.done()) {
        finishQuestion();
    } else {
        // The question is still open: the text is selected so that typing the next try replaces
        // it.
        m_answer->setFocus();
        m_answer->selectAll();
    }
    showTally();
}

void PracticeSession::showSolution()
{
    const Exercise::PracticeRun::Said said = m_run.reveal();
    if (said.step == Exercise::PracticeRun::Step::Ignored)
        return;
    showMessage(said.message);
    finishQuestion();
    showTally();
}

// Undoes what finishQuestion did: the answer field is emptied and opened, and the solution panel
// hidden and cleared.
void PracticeSession::showQuestion()
{
    const Exercise::PracticeQuestion &q = m_run.question();
    setLines(m_questionLines, QStringLiteral("%1 - %2").arg(m_run.number()).arg(q.text),
             questionWidth);
    m_answer->clear();
    m_answer->setEnabled(true);
    m_solution->hide();
    setLines(m_solutionLines, QString(), solutionWidth);
    m_solution->setAccessibleName(QStringLiteral("Solução"));
}

void PracticeSession::finishQuestion()
{
    const QString solution = QStringLiteral("Solução: ") + m_run.question().solution;
    setLines(m_solutionLines, solution, solutionWidth);
    // The panel carries the solution whole, while its labels hold it cut into lines.
    m_solution->setAccessibleName(solution);
    m_solution->show();
    m_answer->setEnabled(false);
    // Set after the answer field is disabled, since a disabled field cannot keep the focus.
    m_next->setFocus();
}

void PracticeSession::showMessage(const QString &message)
{
    m_message->setCaption(message);
}

// Called after each change to the run's counts, so the course's record stays in step with the
// field.
void PracticeSession::showTally()
{
    m_tally->setText(QStringLiteral("%1 de %2").arg(m_run.rightAtFirstTry()).arg(m_run.answered()));
    m_page.course().answers().notePractice(m_run.series(), m_run.answered(),
                                           m_run.rightAtFirstTry());
}

} // namespace Capacitores
