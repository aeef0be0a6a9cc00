// The practice page: a série of calculation questions without end, in the
// typed questions' frame, judged by value and unit, with the tally of the
// série and the worked solution.
#pragma once

#include "exercise/practice.h"
#include "page.h"

#include <array>

class QAbstractButton;
class QLabel;
class QLineEdit;

namespace Capacitores {

class BevelPanel;

class PracticePage : public Page
{
    Q_OBJECT
public:
    PracticePage(const PageDef &definition, const PracticeQuestions &practice, PageHost &course);

    const Exercise::PracticeRun &run() const { return m_run; }

    // Shows question 1 of the série, the tally back to nothing.
    void startSeries(int series);
    void nextQuestion();
    void confirm();
    void showSolution();

protected:
    void built() override;
    void laidOut() override;

private:
    void startTypedSeries();
    void showQuestion();
    void showMessage(const QString &message);
    void finishQuestion();
    void showTally();
    QString solutionText() const;

    const PracticeQuestions &m_practice;
    Exercise::PracticeRun m_run;
    BevelPanel *m_message = nullptr;
    BevelPanel *m_solution = nullptr;
    QLineEdit *m_answer = nullptr;
    QLineEdit *m_series = nullptr;
    QLineEdit *m_tally = nullptr;
    QAbstractButton *m_next = nullptr;
    std::array<QLabel *, 3> m_questionLines{};
    std::array<QLabel *, 3> m_solutionLines{};
};

// Breaks a text at blanks into lines no wider than `width` in the label's
// font; what does not fit in `lines` lines is left on the last one.
QStringList breakLines(const QString &text, const QLabel &label, int width, int lines);

} // namespace Capacitores
