#include "practicepage.h"

#include "answerframe.h"
#include "bevelpanel.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QValidator>

#include <algorithm>

namespace Capacitores {

namespace {

// Room for a line: the question from x 24 to the page's edge less a margin,
// the solution inside its panel.
constexpr int questionWidth = 592;
constexpr int solutionWidth = 601;

// A série is typed with digits only, at most four of them; a number out of
// range is answered when the série starts. (A regular expression would do,
// and would load its engine at start-up for four digits.)
class SeriesValidator : public QValidator
{
public:
    using QValidator::QValidator;
    State validate(QString &input, int &) const override
    {
        const bool digits = std::all_of(input.cbegin(), input.cend(),
                                        [](QChar c) { return c >= u'0' && c <= u'9'; });
        return digits && input.size() <= 4 ? Acceptable : Invalid;
    }
};

void setLines(const std::array<QLabel *, 3> &labels, const QString &text, int width)
{
    const QStringList lines = breakLines(text, *labels[0], width, int(labels.size()));
    for (size_t i = 0; i < labels.size(); ++i)
        setLine(labels[i], qsizetype(i) < lines.size() ? lines[qsizetype(i)] : QString());
}

} // namespace

QStringList breakLines(const QString &text, const QLabel &label, int width, int lines)
{
    // A unit stays with its number ("4,7 µF", "2.700 kpF)?" are never
    // split), and "(N − 1)" stays whole.
    const auto isUnit = [](const QString &word) {
        qsizetype letters = 0;
        while (letters < word.size() && (word[letters].isLetter() || word[letters] == u'²'))
            ++letters;
        for (qsizetype i = letters; i < word.size(); ++i)
            if (!QStringView(u";,.:)?").contains(word[i]))
                return false;
        return letters >= 1 && letters <= 3;
    };
    QStringList words;
    bool glue = false;
    for (const QString &word : text.split(u' ', Qt::SkipEmptyParts)) {
        if (!words.isEmpty()
            && (glue || word == u"−" || (isUnit(word) && words.back().back().isDigit())))
            words.back() += u' ' + word;
        else
            words << word;
        glue = word == u"−";
    }
    const QFontMetrics metrics = label.fontMetrics();
    QStringList out;
    QString line;
    for (const QString &word : std::as_const(words)) {
        const QString longer = line.isEmpty() ? word : line + u' ' + word;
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

PracticePage::PracticePage(const PageDef &definition, const PracticeQuestions &practice,
                           PageHost &course)
    : Page(definition, course)
    , m_practice(practice)
{
}

void PracticePage::built()
{
    // Unlike the twenty questions, Enter in the answer field judges here.
    const AnswerFrame frame = findAnswerFrame(*this);
    m_message = frame.message;
    m_answer = frame.answer;
    m_solution = need<BevelPanel>(m_practice.solution);
    m_series = need<QLineEdit>(m_practice.series);
    m_tally = need<QLineEdit>(m_practice.tally);
    m_next = need<QAbstractButton>(m_practice.next);
    for (size_t i = 0; i < m_questionLines.size(); ++i) {
        m_questionLines[i] = need<QLabel>(m_practice.question[i]);
        m_solutionLines[i] = need<QLabel>(m_practice.solutionLines[i]);
    }
    m_series->setValidator(new SeriesValidator(m_series));

    connect(frame.confirm, &QAbstractButton::clicked, this, &PracticePage::confirm);
    connect(m_answer, &QLineEdit::returnPressed, this, &PracticePage::confirm);
    connect(need<QAbstractButton>(m_practice.reveal), &QAbstractButton::clicked, this,
            &PracticePage::showSolution);
    connect(m_next, &QAbstractButton::clicked, this, &PracticePage::nextQuestion);
    connect(need<QAbstractButton>(m_practice.startSeries), &QAbstractButton::clicked, this,
            &PracticePage::startTypedSeries);
    connect(m_series, &QLineEdit::returnPressed, this, &PracticePage::startTypedSeries);

    // A student meets a série of chance; the course's generator is the one
    // a test can seed.
    startSeries(int(course().random().bounded(Exercise::firstSeries, Exercise::lastSeries + 1)));
}

void PracticePage::startSeries(int series)
{
    m_run.start(series);
    m_series->setText(QString::number(m_run.series()));
    showMessage(QString());
    showQuestion();
    showTally();
}

void PracticePage::startTypedSeries()
{
    bool ok = false;
    const int series = m_series->text().toInt(&ok);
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

void PracticePage::nextQuestion()
{
    m_run.next();
    showMessage(QString());
    showQuestion();
    m_answer->setFocus();
}

void PracticePage::confirm()
{
    const Exercise::PracticeRun::Feedback said = m_run.answer(m_answer->text());
    if (said.step == Exercise::PracticeRun::Step::Ignored)
        return;
    showMessage(said.message);
    if (m_run.done()) {
        finishQuestion();
    } else {
        m_answer->setFocus();
        m_answer->selectAll();
    }
    showTally();
}

void PracticePage::showSolution()
{
    const Exercise::PracticeRun::Feedback said = m_run.reveal();
    if (said.step == Exercise::PracticeRun::Step::Ignored)
        return;
    showMessage(said.message);
    finishQuestion();
    showTally();
}

void PracticePage::showQuestion()
{
    // Seen before in this run: answered now, it is not a first try.
    if (m_run.seenBefore())
        showMessage(QStringLiteral("Questão já vista nesta sessão: não conta como certa de "
                                   "primeira"));
    m_answer->clear();
    m_answer->setEnabled(true);
    m_solution->hide();
    m_solution->setAccessibleName(QStringLiteral("Solução"));
    laidOut();
}

QString PracticePage::solutionText() const
{
    return QStringLiteral("Solução: ") + m_run.question().solution;
}

void PracticePage::laidOut()
{
    // The question and, once the question is done, its solution, broken into
    // lines for the page's scale.
    const QString question =
        QStringLiteral("%1 - %2").arg(m_run.number()).arg(m_run.question().text);
    setLines(m_questionLines, question, qRound(questionWidth * scale()));
    setLines(m_solutionLines, m_run.done() ? solutionText() : QString(),
             qRound(solutionWidth * scale()));
}

void PracticePage::finishQuestion()
{
    const QString solution = solutionText();
    laidOut();
    m_solution->setAccessibleName(solution);
    m_solution->show();
    m_answer->setEnabled(false);
    m_next->setFocus();
}

void PracticePage::showMessage(const QString &message)
{
    m_message->setCaption(message);
}

void PracticePage::showTally()
{
    m_tally->setText(QStringLiteral("%1 de %2").arg(m_run.rightAtFirstTry()).arg(m_run.answered()));
    course().answers().notePractice(m_run.series(), m_run.answered(), m_run.rightAtFirstTry());
}

} // namespace Capacitores
