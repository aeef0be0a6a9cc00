// Every navigation button shows its page; closing pages hides them or ends
// the course; each page opens with the focus on its first button.
#include "course.h"
#include "look.h"
#include "navigation.h"
#include "page.h"
#include "pages/pages.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>

using namespace Capacitores;

namespace {
// Page numbers start at 1, so 0 is free to mark, in the "to" column, a button that ends the course
// instead of showing a page.
constexpr int endsProgram = 0;
}

class NavigationTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this slot once before the first test, so every page built later already has the
    // look applied.
    void initTestCase() { Look::apply(*qApp); }

    void buttonShowsPage_data();
    void buttonShowsPage();
    void everyButtonIsListed();
    void closeBoxHidesPageAndKeepsIt();
    void mainPageEndsCourse_data();
    void mainPageEndsCourse();
    void showingFrontPageChangesNothing();
    void firstFocus_data();
    void firstFocus();
    void enterPresses_data();
    void enterPresses();
    void onlyMainPageAtStart();
    void resizeMovesNoControl();
};

void NavigationTest::buttonShowsPage_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("to");

    // Button names are plain ASCII, so Latin-1 reads them correctly, but captions carry accents
    // and must be read as UTF-8 or the comparison with the button's text would fail. The row name
    // joins both keys, as in "Form1.BitBtn4", so that a failure names its button.
    auto row = [](int from, const char *button, const char *caption, int to) {
        QTest::addRow("Form%d.%s", from, button)
            << from << QString::fromLatin1(button) << QString::fromUtf8(caption) << to;
    };
    row(1, "BitBtn1", "Créditos", 2);
    row(1, "BitBtn2", "Teoria", 3);
    row(1, "BitBtn3", "Exercícios", 40);
    // The only row that ends the course; buttonShowsPage takes a separate branch for it.
    row(1, "BitBtn4", "Sair", endsProgram);
    row(1, "BitBtn5", "Laboratório", 41);
    row(1, "BitBtn6", "Prática", Pages::practicePage);
    row(2, "BitBtn1", "Retorna", 1);
    row(3, "BitBtn1", "SEGUE", 4);
    row(3, "BitBtn2", "INÍCIO", 1);
    // Each page links to its neighbours: page 4 goes on to 5 and back to 3, page 12 goes on to 13
    // and back to 11.
    for (int n = 4; n <= 12; ++n) {
        row(n, "BitBtn1", "SEGUE", n + 1);
        row(n, "BitBtn2", "RETORNA", n - 1);
        row(n, "BitBtn3", "INÍCIO", 1);
    }
    row(13, "BitBtn1", "CAPACITORES ELETROLÍTICOS", 14);
    row(13, "BitBtn2", "CAPACITORES DE POLIÉSTER", 17);
    row(13, "BitBtn3", "CAPACITORES FIXOS", 15);
    row(13, "BitBtn4", "CAPACITORES VARIÁVEIS", 16);
    row(13, "BitBtn5", "IDENTIFICAÇÃO", 18);
    row(13, "BitBtn7", "RETORNA", 12);
    row(13, "BitBtn8", "INÍCIO", 1);
    for (int n = 14; n <= 18; ++n)
        row(n, "BitBtn1", "", 13);
    row(40, "BitBtn1", "INICIAR", 19);
    // The last question, 38, follows the same rule and leads on to 39, the result page.
    for (int n = 19; n <= 38; ++n) {
        row(n, "BitBtn1", "SEGUE", n + 1);
        row(n, "BitBtn2", "INÍCIO", 1);
    }
    row(39, "BitBtn1", "INÍCIO", 1);
    row(41, "BitBtn1", "SEGUE", 42);
    row(41, "BitBtn3", "INÍCIO", 1);
    row(42, "BitBtn1", "SEGUE", 43);
    row(42, "BitBtn2", "RETORNA", 41);
    row(42, "BitBtn3", "INÍCIO", 1);
    row(43, "BitBtn2", "RETORNA", 42);
    row(43, "BitBtn3", "INÍCIO", 1);
    row(Pages::practicePage, "BitBtn2", "INÍCIO", 1);
}

// Each row gets a fresh Course and opens the starting page directly, without start(), so a target
// page found visible can only have been shown by the click.
void NavigationTest::buttonShowsPage()
{
    QFETCH(int, from);
    QFETCH(QString, button);
    QFETCH(QString, caption);
    QFETCH(int, to);

    Course course;
    // The spy is connected before the page is shown, so an end of the course signalled too early
    // would also be counted.
    QSignalSpy finished(&course, &Course::finished);
    course.show(from);
    Page *page = course.buildPage(from);
    QVERIFY(QTest::qWaitForWindowActive(page));

    auto *b = page->findChild<QAbstractButton *>(button);
    QVERIFY2(b, qPrintable(button + QStringLiteral(" is missing")));
    // The caption is compared before the click, so a route attached to the wrong button fails here
    // even if it leads to an existing page.
    QCOMPARE(b->text(), caption);
    QVERIFY(b->isVisibleTo(page));
    QVERIFY(b->isEnabled());
    QTest::mouseClick(b, Qt::LeftButton);

    if (to == endsProgram) {
        QCOMPARE(finished.count(), 1);
        QVERIFY(!page->isVisible());
        return;
    }
    Page *target = course.buildPage(to);
    // Visibility is checked with no wait, so the click has to show the page before it returns.
    // Activation comes from the window system and is waited for.
    QVERIFY(target->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(target));
    QVERIFY2(page->isVisible(), "the page that was clicked must stay open beneath");
    QCOMPARE(finished.count(), 0);
}

// Checks buttons against routes in both directions: each navigating button needs exactly one
// route, and the two totals must then agree.
void NavigationTest::everyButtonIsListed()
{
    // A push button that leads nowhere would leave the student stuck; a route
    // whose button is not there would lead nowhere itself.
    Course course;
    // Mismatches are gathered and reported together, so one run lists all the buttons to correct.
    QStringList problems;
    qsizetype navigating = 0;
    for (const PageDef *def : Course::catalogue()) {
        const int n = def->page.number;
        // The buttons that judge or count rather than move.
        QStringList judging;
        if (std::holds_alternative<TypedQuestion>(def->family))
            judging << QStringLiteral("BitBtn3"); // "CONFIRA"
        // The result page names its own counting and sheet buttons in its definition, so they are
        // excluded by those names and not by fixed ones.
        if (const auto *result = std::get_if<ResultCount>(&def->family))
            judging << QLatin1String(result->button) << QLatin1String(result->sheetButton);
        for (auto *b : course.buildPage(n)->findChildren<QAbstractButton *>()) {
            const QString name = b->objectName();
            if (!name.startsWith(QLatin1String("BitBtn")) || judging.contains(name))
                continue;
            // The practice page's own buttons ask and judge; only "INÍCIO" moves.
            if (n == Pages::practicePage && name != QLatin1String("BitBtn2"))
                continue;
            // "PAUSA", "RECOMEÇA" and "LIMPAR" drive the charging experiment.
            if (n == 42
                && (name == QLatin1String("BitBtn4") || name == QLatin1String("BitBtn5")
                    || name == QLatin1String("BitBtn6")))
                continue;
            ++navigating;
            const auto listed =
                std::count_if(routes().begin(), routes().end(), [&](const Route &r) {
                    return r.from == n && name == QLatin1String(r.button);
                });
            // A count of 0 means the button leads nowhere; 2 or more means the table names it
            // twice.
            if (listed != 1)
                problems << QStringLiteral("Form%1.%2 has %3 routes").arg(n).arg(name).arg(listed);
        }
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    // Every route leaves from one of those buttons.
    QCOMPARE(navigating, qsizetype(routes().size()));
}

// Starts at page 2 because closing page 1 ends the course. The same pointer is used after close(),
// so a page must outlive its closing.
void NavigationTest::closeBoxHidesPageAndKeepsIt()
{
    Course course;
    course.start();
    QSignalSpy finished(&course, &Course::finished);
    for (int n = 2; n <= Course::pageCount; ++n) {
        Page *page = course.buildPage(n);
        course.show(n);
        // The offset moves the page away from where show() put it. If showing it again placed it
        // afresh, the position comparison below would fail.
        const QPoint placed = page->pos() + QPoint(17, 9);
        page->move(placed);
        QVERIFY(page->close());
        QVERIFY(!page->isVisible());
        course.show(n);
        QVERIFY(page->isVisible());
        QCOMPARE(page->pos(), placed);
    }
    QCOMPARE(finished.count(), 0);
    QVERIFY(course.buildPage(1)->isVisible());
}

void NavigationTest::mainPageEndsCourse_data()
{
    QTest::addColumn<bool>("bySair");
    QTest::newRow("close box") << false;
    QTest::newRow("Sair") << true;
}

// Pages 3 and 19 are left open on purpose: ending from the main page must signal finished exactly
// once, however many other pages are open.
void NavigationTest::mainPageEndsCourse()
{
    QFETCH(bool, bySair);
    Course course;
    course.start();
    course.show(3);
    course.show(19);
    course.show(1);
    QSignalSpy finished(&course, &Course::finished);
    if (bySair)
        QTest::mouseClick(course.buildPage(1)->control<QAbstractButton>("BitBtn4"), Qt::LeftButton);
    else
        course.buildPage(1)->close();
    QCOMPARE(finished.count(), 1);
}

void NavigationTest::showingFrontPageChangesNothing()
{
    Course course;
    course.start();
    course.show(3);
    Page *page = course.buildPage(3);
    QVERIFY(QTest::qWaitForWindowActive(page));
    // Position and focus are recorded only once the window is active, since both may still change
    // while it is being opened.
    const QPoint pos = page->pos();
    QWidget *focus = QApplication::focusWidget();
    course.show(3);
    QVERIFY(page->isActiveWindow());
    QCOMPARE(page->pos(), pos);
    QCOMPARE(QApplication::focusWidget(), focus);
}

void NavigationTest::firstFocus_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("caption");
    // The practice page opens in its answer field, the laboratory pages on
    // their first setting.
    struct Focus {
        // Both ends of the range are included, so {3, 12} yields ten rows.
        int first, last;
        const char *button, *caption;
    };
    // clang-format off
    const Focus focus[] = {
        {1, 1, "BitBtn1", "Créditos"},
        {2, 2, "BitBtn1", "Retorna"},
        {3, 12, "BitBtn1", "SEGUE"},
        {13, 13, "BitBtn1", "CAPACITORES ELETROLÍTICOS"},
        {14, 18, "BitBtn1", ""},
        {19, 38, "BitBtn1", "SEGUE"},
        {39, 39, "BitBtn2", "Questões certas"},
        {40, 40, "BitBtn1", "INICIAR"},
        {41, 41, "ComboBox1", ""},
        {42, 43, "Slider1", ""},
        {Pages::practicePage, Pages::practicePage, "Edit1", ""},
    };
    // clang-format on
    int next = 1;
    // Ranges must follow one another without gaps: after {3, 12}, next is 13. If the entry for 13
    // were removed, the one starting at 14 would stop the run and report pages 13 to 13. Without
    // this check a page left out would simply go untested.
    for (const Focus &f : focus) {
        // Every page once, in catalogue order.
        if (f.first != next)
            qFatal("firstFocus_data: pages %d to %d are missing", next, f.first - 1);
        for (int n = f.first; n <= f.last; ++n)
            QTest::addRow("Form%d", n)
                << n << QString::fromLatin1(f.button) << QString::fromUtf8(f.caption);
        next = f.last + 1;
    }
    // Catches pages added to the end of the catalogue but not to the table, which the loop cannot
    // see.
    if (next != Course::pageCount + 1)
        qFatal("firstFocus_data: pages from %d on are missing", next);
}

void NavigationTest::firstFocus()
{
    QFETCH(int, page);
    QFETCH(QString, button);
    QFETCH(QString, caption);
    Course course;
    course.show(page);
    QVERIFY(QTest::qWaitForWindowActive(course.buildPage(page)));
    QWidget *focus = QApplication::focusWidget();
    QVERIFY(focus);
    QCOMPARE(focus->objectName(), button);
    // Rows with an empty caption include a combo box, sliders and a line edit. The cast below
    // would give null for those, so the test must return first.
    if (caption.isEmpty())
        return;
    QCOMPARE(qobject_cast<QAbstractButton *>(focus)->text(), caption);
}

void NavigationTest::enterPresses_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("shows"); // 0: the page stays in front
    // clang-format off
    QTest::newRow("SEGUE") << 3 << "BitBtn1" << 4;
    QTest::newRow("Teoria on the main page") << 1 << "BitBtn2" << 3;
    QTest::newRow("INÍCIO of a question") << 19 << "BitBtn2" << 1;
    // A question is judged by CONFIRA only: Enter in its field is no answer.
    QTest::newRow("the answer field of a question") << 29 << "Edit1" << 0;
    // clang-format on
}

// Rows with a target page wait for it to come to the front; the row with 0 checks that Enter
// changed nothing.
void NavigationTest::enterPresses()
{
    // Enter on the control that has the focus, as a keyboard user presses it.
    QFETCH(int, page);
    QFETCH(QString, control);
    QFETCH(int, shows);
    Course course;
    course.show(page);
    Page *from = course.buildPage(page);
    QVERIFY(QTest::qWaitForWindowActive(from));
    QWidget *widget = from->control(control.toLatin1().constData());
    QVERIFY(widget);
    widget->setFocus();
    // Only the question's field receives text, so that Enter has an answer in front of it that
    // could be judged.
    if (auto *field = qobject_cast<QLineEdit *>(widget))
        QTest::keyClicks(field, QStringLiteral("540,5uC"));
    QTest::keyClick(widget, Qt::Key_Return);
    if (shows) {
        // A key may press a button now and click it a moment later, so the result is polled for
        // and not checked at once.
        QTRY_VERIFY(course.buildPage(shows)->isVisible());
        QTRY_VERIFY(course.buildPage(shows)->isActiveWindow());
        return;
    }
    // That nothing happens cannot be polled for, so a delayed reaction is given 300 ms to arrive
    // before the checks.
    QTest::qWait(300);
    QVERIFY(from->isActiveWindow());
    // A judged question has its answer field disabled. This catches an answer judged wrong, which
    // the count of right answers below would miss.
    QVERIFY(widget->isEnabled());
    QCOMPARE(course.answers().rightCount(), 0);
}

// Also relies on buildPage() not showing the page it returns; otherwise asking for each page would
// make this test fail.
void NavigationTest::onlyMainPageAtStart()
{
    Course course;
    course.start();
    for (int n = 2; n <= Course::pageCount; ++n)
        QVERIFY2(!course.buildPage(n)->isVisible(), qPrintable(QStringLiteral("Form%1").arg(n)));
    QVERIFY(course.buildPage(1)->isVisible());
}

void NavigationTest::resizeMovesNoControl()
{
    Course course;
    // A sample of page kinds: the main page, a theory page, three questions and the practice page.
    for (int n : {1, 5, 19, 24, 29, Pages::practicePage}) {
        Page *page = course.buildPage(n);
        course.show(n);
        auto *button = page->control<QAbstractButton>("BitBtn1");
        // Geometry is relative to the button's parent, so both its place and its size must survive
        // the resize.
        const QRect before = button->geometry();
        page->resize(900, 700);
        QCOMPARE(button->geometry(), before);
        // On the sampled pages from 19 on, Panel1 must grow to exactly the page's new size while
        // the button stays put. On pages 1 and 5 a Panel1, if present, is not compared.
        if (QWidget *fill = page->control("Panel1"); fill && n >= 19)
            QCOMPARE(fill->size(), QSize(900, 700));
    }
}

QTEST_MAIN(NavigationTest)
#include "tst_navigation.moc"
