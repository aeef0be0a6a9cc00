// A long run of random clicks and key presses over every page: whatever the
// student does, the course never ends by itself, each question is judged at
// most once and stays locked, and the right-answer counter agrees with the
// pages that say "CORRETO!!!".
#include "bevelpanel.h"
#include "course.h"
#include "letterbutton.h"
#include "look.h"
#include "page.h"
#include "pages/pages.h"
#include "practicepage.h"
#include "questionpage.h"
#include "resultsheetdialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

#include <cstdio>
#include <random>

using namespace Capacitores;

namespace {

constexpr int firstQuestion = 19;
constexpr int lastQuestion = 38;
constexpr int firstLab = 41;
constexpr int lastLab = 43;

QString message(const Page *page)
{
    const auto *panel = qobject_cast<BevelPanel *>(page->control("Panel2"));
    return panel ? panel->caption() : QString();
}

QString score(const Page *page)
{
    const auto *question = qobject_cast<const QuestionPage *>(page);
    if (!question)
        return {};
    const auto *field = page->control<QLineEdit>(question->frame().scoreField);
    return field ? field->text() : QString();
}

// The controls that take the answer; a judged question has them all disabled.
QList<QWidget *> answerControls(const Page *page)
{
    QList<QWidget *> controls;
    const auto add = [&](const char *name) {
        if (QWidget *w = page->control(name))
            controls << w;
    };
    std::visit(
        [&](const auto &family) {
            using T = std::decay_t<decltype(family)>;
            if constexpr (std::is_same_v<T, TrueFalseQuestion>) {
                add("RadioGroup1");
            } else if constexpr (std::is_same_v<T, ChoiceQuestion>) {
                for (const char *name : {"SpeedButton1", "SpeedButton2", "SpeedButton3",
                                         "SpeedButton4", "SpeedButton5"})
                    add(name);
            } else if constexpr (std::is_same_v<T, TypedQuestion>) {
                add("Edit1");
            }
        },
        page->definition().family);
    return controls;
}

bool isSair(const Page *mainPage, const QWidget *w)
{
    const QWidget *sair = mainPage->control("BitBtn4");
    for (; w; w = w->parentWidget())
        if (w == sair)
            return true;
    return false;
}

// Keys a student might press: navigation, editing, the characters of answers.
const QList<Qt::Key> &keys()
{
    static const QList<Qt::Key> list = [] {
        QList<Qt::Key> k = {Qt::Key_Tab,       Qt::Key_Backtab, Qt::Key_Space, Qt::Key_Return,
                            Qt::Key_Enter,     Qt::Key_Escape,  Qt::Key_Left,  Qt::Key_Right,
                            Qt::Key_Up,        Qt::Key_Down,    Qt::Key_Home,  Qt::Key_End,
                            Qt::Key_Backspace, Qt::Key_Delete,  Qt::Key_Comma, Qt::Key_Period,
                            Qt::Key_F4,        Qt::Key_F11};
        for (int c = Qt::Key_0; c <= Qt::Key_9; ++c)
            k << Qt::Key(c);
        for (int c = Qt::Key_A; c <= Qt::Key_Z; ++c)
            k << Qt::Key(c);
        return k;
    }();
    return list;
}

} // namespace

class MonkeyTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { Look::apply(*qApp); }
    void randomStudent();
    void replays();

private:
    // Plays `events` random events from `seed`; what each one was and what
    // it met goes into the trace.
    void play(quint32 seed, int events, QStringList *trace);
    void checkCourse(Course &course, const char *when);
    int m_lastTotal = 0;
};

void MonkeyTest::checkCourse(Course &course, const char *when)
{
    const int total = course.answers().rightCount();
    QVERIFY2(total >= m_lastTotal && total <= 20,
             qPrintable(QStringLiteral("%1: counter %2 after %3")
                            .arg(QLatin1String(when))
                            .arg(total)
                            .arg(m_lastTotal)));
    m_lastTotal = total;
    int right = 0;
    for (int n = firstQuestion; n <= lastQuestion; ++n) {
        const Page *page = course.buildPage(n);
        const QString said = message(page);
        const QString shown = score(page);
        const QString where = QStringLiteral("%1, Form%2").arg(QLatin1String(when)).arg(n);
        if (said == QLatin1String("CORRETO!!!")) {
            ++right;
            bool ok = false;
            const int at = shown.toInt(&ok);
            QVERIFY2(ok && at >= 1 && at <= total,
                     qPrintable(where + QStringLiteral(": score field \"%1\"").arg(shown)));
        } else {
            QVERIFY2(shown.isEmpty(),
                     qPrintable(where + QStringLiteral(": a score without a right answer")));
        }
        // The result sheet holds what each page judged, as it judged it.
        const Exercise::Verdict kept = course.answers().entry(n - firstQuestion + 1).verdict;
        const Exercise::Verdict expected = said.isEmpty() ? Exercise::Verdict::Unanswered
            : said == QLatin1String("CORRETO!!!")         ? Exercise::Verdict::Right
                                                          : Exercise::Verdict::Wrong;
        QVERIFY2(kept == expected,
                 qPrintable(where + QStringLiteral(": the result sheet keeps another verdict")));
        if (!said.isEmpty())
            for (const QWidget *w : answerControls(page))
                QVERIFY2(
                    !w->isEnabled(),
                    qPrintable(
                        where + QStringLiteral(": %1 is open after judging").arg(w->objectName())));
    }
    QCOMPARE(total, right);

    // Whatever the sliders were set to, the laboratory shows numbers: no
    // NaN, no infinity, no negative time constant.
    for (int n = firstLab; n <= lastLab; ++n) {
        for (const QLabel *label : course.buildPage(n)->findChildren<QLabel *>()) {
            const QString text = label->text();
            static const QRegularExpression notANumber(QStringLiteral("\\b(nan|inf)\\b"),
                                                       QRegularExpression::CaseInsensitiveOption);
            const bool broken = text.contains(QLatin1Char('?')) || text.contains(notANumber)
                || (text.startsWith(QLatin1String("Constante de tempo"))
                    && text.contains(QChar(0x2212)));
            QVERIFY2(!broken,
                     qPrintable(QStringLiteral("%1, Form%2: %3 reads \"%4\"")
                                    .arg(QLatin1String(when))
                                    .arg(n)
                                    .arg(label->objectName(), text)));
        }
    }

    // Practice: its tally agrees with itself, its answer field is open
    // exactly while the question is, and the solution shows once it is done.
    // It never touches the counter above.
    const Page *practice = course.buildPage(Pages::practicePage);
    const auto *session = qobject_cast<const PracticePage *>(practice);
    QVERIFY(session);
    const Exercise::PracticeRun &run = session->run();
    const QString where = QStringLiteral("%1, practice série %2 question %3")
                              .arg(QLatin1String(when))
                              .arg(run.series())
                              .arg(run.number());
    QVERIFY2(
        run.rightAtFirstTry() >= 0 && run.rightAtFirstTry() <= run.answered(),
        qPrintable(
            where
            + QStringLiteral(": tally %1 de %2").arg(run.rightAtFirstTry()).arg(run.answered())));
    QCOMPARE(practice->control<QLineEdit>("Edit2")->text(),
             QStringLiteral("%1 de %2").arg(run.rightAtFirstTry()).arg(run.answered()));
    QVERIFY2(practice->control("Edit1")->isEnabled() == !run.done(), qPrintable(where));
    QVERIFY2(practice->control("Panel3")->isVisibleTo(practice) == run.done(), qPrintable(where));
}

void MonkeyTest::randomStudent()
{
    const quint32 seed = qEnvironmentVariableIsSet("CAPACITORES_MONKEY_SEED")
        ? quint32(qEnvironmentVariableIntValue("CAPACITORES_MONKEY_SEED"))
        : 20240611u;
    const int events = qEnvironmentVariableIsSet("CAPACITORES_MONKEY_EVENTS")
        ? qEnvironmentVariableIntValue("CAPACITORES_MONKEY_EVENTS")
        : 100000;
    std::printf("monkey: seed %u, %d events (CAPACITORES_MONKEY_SEED, CAPACITORES_MONKEY_EVENTS)\n",
                seed, events);
    std::fflush(stdout);
    play(seed, events, nullptr);
}

void MonkeyTest::replays()
{
    // A seed printed by a failing run brings that run back, event for event.
    QStringList first, second;
    play(4711u, 3000, &first);
    if (QTest::currentTestFailed())
        return;
    play(4711u, 3000, &second);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(first.size(), 3000);
    for (qsizetype i = 0; i < first.size(); ++i)
        QVERIFY2(
            first[i] == second[i],
            qPrintable(QStringLiteral("event %1: %2, then %3").arg(i).arg(first[i], second[i])));
}

void MonkeyTest::play(quint32 seed, int events, QStringList *trace)
{
    m_lastTotal = 0;
    std::mt19937 random(seed);
    const auto pick = [&](int lo, int hi) {
        return std::uniform_int_distribution<int>(lo, hi)(random);
    };

    Course course(seed);
    QSignalSpy finished(&course, &Course::finished);
    course.start();
    Page *mainPage = course.buildPage(1);
    QVERIFY(QTest::qWaitForWindowActive(mainPage));

    int clicks = 0, presses = 0, jumps = 0, closes = 0, answers = 0, sheets = 0;
    for (int i = 0; i < events; ++i) {
        // The result sheet's dialog, opened by a click on the result page: a
        // name typed, or not, and the dialog left with Escape. Saving and
        // printing open the system's own dialogs, which wait for a person.
        if (auto *sheet = qobject_cast<ResultSheetDialog *>(QApplication::activeModalWidget())) {
            if (pick(0, 1))
                QTest::keyClicks(sheet->focusWidget(), QStringLiteral("Ana Souza"));
            QTest::keyClick(sheet, Qt::Key_Escape);
            QVERIFY2(!sheet->isVisible(), "Escape did not close the result sheet's dialog");
            ++sheets;
            continue;
        }
        auto *front = qobject_cast<Page *>(QApplication::activeWindow());
        if (!front || !front->isVisible())
            front = mainPage;
        const int roll = pick(0, 99);
        // What the event was and met, written down however it ends.
        QString event = QStringLiteral("%1 %2").arg(front->objectName()).arg(roll);
        const auto note = qScopeGuard([&] {
            if (!trace)
                return;
            const QWidget *focus = QApplication::focusWidget();
            trace->append(event
                          + QStringLiteral(" -> focus %1, %2 right")
                                .arg(focus ? focus->objectName() : QStringLiteral("none"))
                                .arg(course.answers().rightCount()));
        });
        if (roll < 66) {
            // A click anywhere on the front page, delivered to what lies there.
            const QPoint at(pick(0, front->width() - 1), pick(0, front->height() - 1));
            QWidget *target = front->childAt(at);
            if (!target)
                target = front;
            event += QStringLiteral(" click %1 at %2,%3")
                         .arg(target->objectName())
                         .arg(at.x())
                         .arg(at.y());
            if (front == mainPage && isSair(mainPage, target))
                continue;
            const QPoint local = target->mapFrom(front, at);
            const int how = pick(0, 19);
            if (how == 0)
                QTest::mouseDClick(target, Qt::LeftButton, {}, local);
            else if (how == 1)
                QTest::mouseClick(target, Qt::RightButton, {}, local);
            else
                QTest::mouseClick(target, Qt::LeftButton, {}, local);
            ++clicks;
        } else if (roll < 80 && front->number() == Pages::practicePage) {
            // On the practice page the student also types whole answers:
            // right ones, near misses, hints, nonsense; then Enter.
            auto *field = front->control<QLineEdit>("Edit1");
            if (!field->isEnabled()) {
                QTest::mouseClick(front->control<QAbstractButton>("BitBtn1"), Qt::LeftButton);
                continue;
            }
            const QString result = qobject_cast<PracticePage *>(front)->run().question().result;
            const QString typed[] = {result,
                                     QString(result).replace(u',', u'.'),
                                     result.section(u' ', 0, 0),
                                     QStringLiteral("12 V"),
                                     QStringLiteral("1,5 MF"),
                                     QString()};
            field->setFocus();
            field->setText(typed[pick(0, int(std::size(typed)) - 1)]);
            event += QStringLiteral(" types \"%1\"").arg(field->text());
            QTest::keyClick(field, Qt::Key_Return);
            ++answers;
        } else if (roll < 92) {
            QWidget *target = QApplication::focusWidget();
            if (!target || target->window() != front)
                target = front;
            const Qt::Key key = keys().at(pick(0, int(keys().size()) - 1));
            event += QStringLiteral(" key %1 on %2").arg(int(key)).arg(target->objectName());
            const bool presses_ =
                key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
            if (presses_ && isSair(mainPage, target))
                continue;
            const Qt::KeyboardModifiers mods = pick(0, 4) == 0 ? Qt::ShiftModifier : Qt::NoModifier;
            QTest::keyClick(target, key, mods);
            // A letter key presses its button now and clicks it a moment
            // later: the click lands before the next event, so that a run
            // never depends on how fast the machine is.
            for (const LetterButton *button : front->findChildren<LetterButton *>())
                if (button->isDown())
                    QTRY_VERIFY2_WITH_TIMEOUT(
                        !button->isDown(),
                        qPrintable(event + QStringLiteral(": ") + button->objectName()), 2000);
            ++presses;
        } else if (roll < 98) {
            course.show(pick(1, Course::pageCount));
            ++jumps;
        } else {
            // The close box of any page but the main one.
            Page *page = course.buildPage(pick(2, Course::pageCount));
            if (page->isVisible()) {
                page->close();
                ++closes;
            }
        }
        if (i % 64 == 0)
            QCoreApplication::processEvents();
        QVERIFY2(finished.isEmpty(),
                 qPrintable(QStringLiteral("the course ended at event %1").arg(i)));
        if (i % 5000 == 0) {
            checkCourse(course, "during the run");
            if (QTest::currentTestFailed())
                return;
        }
    }
    // Out of full screen, where F11 may have left the course: every page
    // open is in sight again.
    course.setFullScreen(false);
    QCoreApplication::processEvents();
    int judged = 0;
    for (int n = firstQuestion; n <= lastQuestion; ++n)
        judged += !message(course.buildPage(n)).isEmpty();
    const Exercise::PracticeRun &practice =
        qobject_cast<PracticePage *>(course.buildPage(Pages::practicePage))->run();
    std::printf("monkey: %d clicks, %d key presses, %d page jumps, %d closes, %d result sheets "
                "left; "
                "%d questions judged, %d right; %d practice answers typed, série %d at question "
                "%d, %d of %d right at the first try\n",
                clicks, presses, jumps, closes, sheets, judged, course.answers().rightCount(),
                answers, practice.series(), practice.number(), practice.rightAtFirstTry(),
                practice.answered());
    checkCourse(course, "at the end");
    QVERIFY(mainPage->isVisible());
    QVERIFY(finished.isEmpty());
}

QTEST_MAIN(MonkeyTest)
#include "tst_monkey.moc"
