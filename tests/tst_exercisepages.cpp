// The exercise section as the student meets it: answering each kind of
// question, the locks, the score fields, the keyboard and the result page.
#include "course.h"
#include "look.h"
#include "page.h"
#include "radiogroup.h"
#include "resultsheetdialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QtTest>

#include <memory>

using namespace Capacitores;

namespace {

// The way to answer each question right, as the course teaches it.
// clang-format off
const QList<std::pair<int, const char *>> rightAnswers = {
    {19, "Verdadeiro"}, {20, "Falso"},    {21, "Falso"},    {22, "Verdadeiro"},
    {23, "Falso"},      {24, "A"},        {25, "D"},        {26, "A"},
    {27, "D"},          {28, "E"},        {29, "540,5uC"},  {30, "125 mV"},
    {31, "0,6UF"},      {32, "1V"},       {33, "100Kpf"},   {34, "697.000 pF"},
    {35, "11,9863pF"},  {36, "2,25 uc"},  {37, "240uF"},    {38, "9,722uF"},
};
// clang-format on

// The offscreen platform cannot raise windows and says so at every page shown.
QtMessageHandler defaultHandler = nullptr;
// Matches on the wording of the message and passes on everything else, so warnings from the course
// itself still reach the test log. It relies on defaultHandler, which initTestCase fills.
void quietRaise(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (!message.contains(u"does not support raise()"))
        defaultHandler(type, context, message);
}

// Both ends are included: 19 to 23 are the five true/false pages.
bool isTrueFalse(int page)
{
    return page >= 19 && page <= 23;
}
// A page that is in neither range is handled as a typed answer by score, answer and locked, so a
// question moved to another number needs these bounds changed too.
bool isChoice(int page)
{
    return page >= 24 && page <= 28;
}

// The item of a group that holds the mark, numbered from 0; -1 while none does.
int checkedItem(const RadioGroup *group)
{
    // Returns the first marked item, so 0 means "Verdadeiro" and 1 means "Falso" on the true/false
    // pages.
    for (int i = 0; i < group->count(); ++i) {
        if (group->item(i)->isChecked())
            return i;
    }
    return -1;
}

} // namespace

// Drives a whole Course with mouse and key events and reads the outcome back from the widgets by
// object name, so renaming a control such as "Panel2" or "Edit1" breaks these tests. The private
// helpers hide the differences between the three kinds of question page; a new kind needs its own
// branch in score, answer and locked.
class TestExercisePages : public QObject
{
    Q_OBJECT

private:
    // Replaced for each test function and each data row, so scores and locks do not leak from one
    // row to the next. Page and widget pointers fetched from it must not be kept past cleanup.
    std::unique_ptr<Course> m_course;

    // The tests answer a page through one call and read it through another, so they depend on
    // buildPage giving back the same page for the same number as long as the course lives.
    Page *page(int n) const { return m_course->buildPage(n); }
    QString message(int n) const
    {
        // The text is read from the panel's "caption" property. A property that is not set gives
        // an empty string, which the tests take to mean "not judged yet".
        return page(n)->control<QWidget>("Panel2")->property("caption").toString();
    }
    QString score(int n) const
    {
        // The score sits in a different field on each kind of page because the lower numbers are
        // taken: Edit1 to Edit5 are the mark boxes of a multiple choice page, and Edit1 is where a
        // typed answer goes.
        const char *field = isTrueFalse(n) ? "Edit1" : isChoice(n) ? "Edit6" : "Edit2";
        return page(n)->control<QLineEdit>(field)->text();
    }
    // Taken from the course's answers and not from a score field, so a test can compare what was
    // counted with what the pages display.
    int acertos() const { return m_course->answers().rightCount(); }

    void click(int n, const char *button)
    {
        // The cast target is the common base of the button classes, so one helper serves the
        // letter buttons, CONFIRA and the navigation buttons alike.
        auto *b = page(n)->control<QAbstractButton>(button);
        QVERIFY(b);
        QTest::mouseClick(b, Qt::LeftButton);
    }

    // Shows the page and answers it with the mouse (and the keys, for a typed
    // answer): "Verdadeiro"/"Falso", a letter, or the text to type.
    void answer(int n, const QString &action)
    {
        // The page is shown before it is touched, as the student would find it. This also means
        // that answer changes the current page, which tests that navigate afterwards must allow
        // for.
        m_course->show(n);
        Page *p = page(n);
        if (isTrueFalse(n)) {
            auto *group = p->control<RadioGroup>("RadioGroup1");
            // The item is found by its label, and a label that matches none clicks nothing. The
            // click lands 6 pixels from the left edge at half height, on the indicator: a radio
            // button reacts only over its indicator and label, and the centre of a wide item can
            // lie beyond both.
            for (int i = 0; i < group->count(); ++i)
                if (group->item(i)->text() == action)
                    QTest::mouseClick(group->item(i), Qt::LeftButton, {},
                                      QPoint(6, group->item(i)->height() / 2));
        } else if (isChoice(n)) {
            // Letters map to buttons by their distance from 'A': "D" gives row 3 and so
            // SpeedButton4. The action must not be empty, since its first character is read
            // without a check.
            const int row = action.at(0).unicode() - 'A';
            click(n, qPrintable(QStringLiteral("SpeedButton%1").arg(row + 1)));
        } else {
            auto *field = p->control<QLineEdit>("Edit1");
            // On a judged page the field is disabled and keeps its text, but CONFIRA is still
            // clicked below. That is how judgedOnce tries to have a page judged a second time.
            if (field->isEnabled()) {
                // Without this the new text would be appended to whatever an earlier step left in
                // the field.
                field->clear();
                QTest::keyClicks(field, action);
            }
            click(n, "BitBtn3");
        }
    }
    void answerRight(int n)
    {
        // Looks the page up in rightAnswers; a number that is not listed there does nothing at
        // all. The text goes through fromUtf8 because the table holds plain char strings.
        for (const auto &[page, action] : rightAnswers)
            if (page == n)
                answer(n, QString::fromUtf8(action));
    }
    QStringList visibleIcons(int n) const
    {
        QStringList names;
        // isHidden asks whether the label itself was hidden, whereas isVisible would also be false
        // when its page is not on show. That difference matters in rightAndWrong, which looks at
        // the icons of a page that has not been shown yet.
        for (QLabel *label : page(n)->findChildren<QLabel *>())
            if (label->objectName().startsWith(u"Image") && !label->isHidden())
                names << label->objectName();
        return names;
    }
    // A page counts as locked when its answering controls are disabled. Navigation buttons play no
    // part in this, and neither does CONFIRA on a typed page.
    bool locked(int n) const
    {
        Page *p = page(n);
        if (isTrueFalse(n))
            return !p->control<QWidget>("RadioGroup1")->isEnabled();
        if (isChoice(n)) {
            // One letter button left enabled is enough to call the page open, so a lock that
            // covers just some of the five is caught.
            for (int k = 1; k <= 5; ++k)
                if (p->control<QWidget>(qPrintable(QStringLiteral("SpeedButton%1").arg(k)))
                        ->isEnabled())
                    return false;
            return true;
        }
        return !p->control<QWidget>("Edit1")->isEnabled();
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Installing a handler returns the previous one, which quietRaise needs for the messages
        // it lets through. This is done before the first page is shown, so the warnings are
        // filtered from the start.
        defaultHandler = qInstallMessageHandler(quietRaise);
        Look::apply(*qApp);
    }
    // Runs before each data row as well as before each plain test, so the count starts at 0 every
    // time.
    void init() { m_course = std::make_unique<Course>(); }
    // Qt Test calls this after a failed row too, so the pages of a failed test are gone before the
    // next one looks for the focus widget.
    void cleanup() { m_course.reset(); }

    // Each row gives one answer and everything the page must display after it. An empty icon means
    // that no icon may be visible, and an empty score means that the score field must stay blank.
    void rightAndWrong_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("icon"); // the one visible, with its accessible name
        QTest::addColumn<QString>("markBox");
        QTest::addColumn<QString>("mark");
        QTest::addColumn<QString>("score");
        // clang-format off
        // Form38 is answered right first: the counter stands at 1.
        QTest::newRow("Form19 Verdadeiro") << 19 << "Verdadeiro" << "CORRETO!!!"
                                           << "Image1 Resposta certa" << "" << "" << "2";
        // A wrong answer leaves the score field blank and does not repeat the current total of 1.
        QTest::newRow("Form19 Falso") << 19 << "Falso" << "ERRADO!!!"
                                      << "Image2 Resposta errada" << "" << "" << "";
        QTest::newRow("Form22 Falso") << 22 << "Falso" << "ERRADO!!!"
                                      << "Image2 Resposta errada" << "" << "" << "";
        QTest::newRow("Form23 Falso") << 23 << "Falso" << "CORRETO!!!"
                                      << "Image1 Resposta certa" << "" << "" << "2";
        QTest::newRow("Form24 A") << 24 << "A" << "CORRETO!!!" << "Image1 Resposta certa"
                                  << "Edit1" << "OK" << "2";
        QTest::newRow("Form25 A") << 25 << "A" << "ERRADO!!!" << "Image2 Resposta errada"
                                  << "Edit1" << "Ooops!!!" << "";
        // The mark box follows the letter, so D writes in Edit4. In the wrong rows here the icon
        // number is one higher than the box: Edit1 with Image2, Edit2 with Image3, Edit4 with
        // Image5. The right rows show Image1 whatever the letter.
        QTest::newRow("Form28 D") << 28 << "D" << "ERRADO!!!" << "Image5 Resposta errada"
                                  << "Edit4" << "Ooops!!!" << "";
        QTest::newRow("Form28 E") << 28 << "E" << "CORRETO!!!" << "Image1 Resposta certa"
                                  << "Edit5" << "OK" << "2";
        QTest::newRow("Form27 B") << 27 << "B" << "ERRADO!!!" << "Image3 Resposta errada"
                                  << "Edit2" << "Ooops!!!" << "";
        // A second accepted form of the answer: rightAnswers holds "540,5uC" for this page,
        // without the blank.
        QTest::newRow("Form29 540,5 uC") << 29 << "540,5 uC" << "CORRETO!!!" << "" << "" << ""
                                         << "2";
        QTest::newRow("Form29 540.5uC") << 29 << "540.5uC"
                                        << "ERRADO... A resposta correta é 540,5uC" << "" << ""
                                        << "" << "";
        // Confirming an empty field is an answer like another: it is judged wrong and locks the
        // page.
        QTest::newRow("Form29 empty") << 29 << "" << "ERRADO... A resposta correta é 540,5uC"
                                      << "" << "" << "" << "";
        QTest::newRow("Form31 0,6 uf") << 31 << "0,6 uf" << "CORRETO!!!" << "" << "" << "" << "2";
        // The messages are compared character by character, so these strings follow the spelling
        // and punctuation of each page, which differ from one page to the next.
        QTest::newRow("Form31 0,6") << 31 << "0,6" << "ERRADO... A reposta correta é 0,6uF" << ""
                                    << "" << "" << "";
        QTest::newRow("Form33 100 kpf") << 33 << "100 kpf" << "CORRETO!!!" << "" << "" << ""
                                        << "2";
        // 100nF is the same capacitance as 100.000pF but is not a listed form: answers are matched
        // as text, not as quantities.
        QTest::newRow("Form33 100nF") << 33 << "100nF"
                                      << "ERRADO!!!... A resposta correta é 100.000pF" << ""
                                      << "" << "" << "";
        // The same value as the accepted "697.000 pF". It is judged wrong as written, with its
        // capital K.
        QTest::newRow("Form34 697Kpf") << 34 << "697Kpf" << "ERRADO... A resposta correta é 697kpF"
                                       << "" << "" << "" << "";
        // clang-format on
    }
    void rightAndWrong()
    {
        QFETCH(int, page);
        QFETCH(QString, action);
        QFETCH(QString, message);
        QFETCH(QString, icon);
        QFETCH(QString, markBox);
        QFETCH(QString, mark);
        QFETCH(QString, score);

        // Starting from 1 and not 0 tells a score that adds to the running total from one that
        // just writes "1". It also gives the last check a page whose field must not move. No row
        // may use page 38 itself.
        answerRight(38);
        QCOMPARE(acertos(), 1);
        // The page has been built but not answered: no icon may show and its controls must be
        // open, or the checks after the answer would prove nothing.
        QVERIFY(visibleIcons(page).isEmpty());
        QVERIFY(!locked(page));

        answer(page, action);
        // The fetched columns hide the helpers of the same name, so message, page and score need
        // this-> throughout the function.
        QCOMPARE(this->message(page), message);
        // What a screen reader hears: the message, the icon, the mark, the score.
        QCOMPARE(this->page(page)->control<QWidget>("Panel2")->accessibleName(), message);
        const QStringList icons = visibleIcons(page);
        if (icon.isEmpty()) {
            QVERIFY(icons.isEmpty());
        } else {
            QCOMPARE(icons.size(), 1);
            // The column is cut at its first blank: "Image1 Resposta certa" gives the object name
            // "Image1" here and the accessible name "Resposta certa" below.
            const QString name = icon.section(u' ', 0, 0);
            QCOMPARE(icons.constFirst(), name);
            QCOMPARE(this->page(page)->control<QLabel>(qPrintable(name))->accessibleName(),
                     icon.section(u' ', 1));
        }
        // Exactly one of the five boxes may carry the mark and the others must be empty, yet all
        // five need an accessible name, marked or not.
        if (isChoice(page)) {
            for (int k = 1; k <= 5; ++k) {
                const QString box = QStringLiteral("Edit%1").arg(k);
                auto *field = this->page(page)->control<QLineEdit>(qPrintable(box));
                QCOMPARE(field->text(), box == markBox ? mark : QString());
                QVERIFY(!field->accessibleName().isEmpty());
            }
        }
        QVERIFY(locked(page));
        QCOMPARE(this->score(page), score);
        // The blank score of a wrong answer doubles as the sign that the count must still be 1.
        QCOMPARE(acertos(), score.isEmpty() ? 1 : 2);
        // Page 38 keeps the total it had when it was answered, even after a later right answer has
        // raised the count to 2.
        QCOMPARE(this->score(38), QStringLiteral("1"));
    }

    // A wrong answer followed by the right one matters most here: on page 20 "Falso" is right, so
    // a page that judged again would turn its message round and raise the count.
    void judgedOnce_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second"); // "double" double-clicks the first choice
        // clang-format off
        QTest::newRow("true/false right, then the other") << 19 << "Verdadeiro" << "Falso";
        QTest::newRow("true/false wrong, then the right") << 20 << "Verdadeiro" << "Falso";
        QTest::newRow("letter right, then another") << 24 << "A" << "B";
        QTest::newRow("letter wrong, then the right") << 24 << "C" << "A";
        QTest::newRow("letter double-clicked") << 25 << "D" << "double";
        QTest::newRow("typed right, CONFIRA again") << 29 << "540,5uC" << "540,5uC";
        QTest::newRow("typed wrong, CONFIRA again") << 29 << "540" << "540,5uC";
        QTest::newRow("CONFIRA double-clicked") << 30 << "0,125V" << "double";
        // clang-format on
    }
    void judgedOnce()
    {
        QFETCH(int, page);
        QFETCH(QString, first);
        QFETCH(QString, second);
        // The double-click has to hit a fresh page, so this branch does by hand what answer would
        // do, up to the click.
        if (second == u"double") {
            m_course->show(page);
            // SpeedButton4 is the letter D, the first choice of the row that double-clicks a
            // letter. Another letter in such a row would need this line changed.
            const char *button = isChoice(page) ? "SpeedButton4" : "BitBtn3";
            if (!isChoice(page))
                QTest::keyClicks(this->page(page)->control<QLineEdit>("Edit1"), first);
            auto *b = this->page(page)->control<QAbstractButton>(button);
            QTest::mouseDClick(b, Qt::LeftButton);
            // A third click, after the double-click has already delivered its own.
            QTest::mouseClick(b, Qt::LeftButton);
        } else {
            answer(page, first);
        }
        const QString message = this->message(page);
        const QString score = this->score(page);
        const QStringList icons = visibleIcons(page);
        const int total = acertos();
        QVERIFY(!message.isEmpty());
        // The course is new, so one page can add at most 1. For the "double" rows this is the
        // check that counts, because their extra clicks come before the values are saved above; a
        // page judged twice would show up here as 2.
        QVERIFY(total <= 1);

        if (second != u"double")
            answer(page, second);
        QCOMPARE(this->message(page), message);
        QCOMPARE(this->score(page), score);
        QCOMPARE(visibleIcons(page), icons);
        QCOMPARE(acertos(), total);
        QVERIFY(locked(page));
    }

    void keyboardOnTrueFalse_data()
    {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("message");
        QTest::newRow("space on the first item") << QList<int>{Qt::Key_Space} << "Verdadeiro"
                                                 << "CORRETO!!!";
        // Moving down must not mark "Verdadeiro" on the way: that would judge and lock the page
        // with "CORRETO!!!" before "Falso" could be chosen.
        QTest::newRow("down, then space") << QList<int>{Qt::Key_Down, Qt::Key_Space} << "Falso"
                                          << "ERRADO!!!";
    }
    void keyboardOnTrueFalse()
    {
        QFETCH(QList<int>, keys);
        QFETCH(QString, chosen);
        QFETCH(QString, message);
        m_course->show(19);
        Page *p = page(19);
        // Until the window is active there may be no focus widget, and the key clicks below go
        // straight to whatever focusWidget returns.
        QVERIFY(QTest::qWaitForWindowActive(p));
        // "SEGUE", "INÍCIO", then the group.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // The focus lands on a radio button inside the group, so the group's name is looked up on
        // its parent.
        QCOMPARE(QApplication::focusWidget()->parentWidget()->objectName(),
                 QStringLiteral("RadioGroup1"));
        // The focus widget is asked for again at each key, since Down moves the focus to another
        // item.
        for (int key : keys)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        QCOMPARE(this->message(19), message);
        auto *group = p->control<RadioGroup>("RadioGroup1");
        QCOMPARE(group->item(checkedItem(group))->text(), chosen);
        QVERIFY(locked(19));
    }

    // "Falso" is right on page 21, so this locks the page on a wrong answer with the first item
    // marked. The check is on drawn pixels because a style could paint both disabled items alike
    // while isChecked still tells them apart.
    void lockedGroupShowsTheChoice()
    {
        answer(21, QStringLiteral("Verdadeiro"));
        auto *group = page(21)->control<RadioGroup>("RadioGroup1");
        QVERIFY(!group->isEnabled());
        // The two disabled items differ only by the mark: it must still show.
        QRadioButton *chosen = group->item(0);
        QRadioButton *other = group->item(1);
        QStyleOptionButton option;
        option.initFrom(chosen);
        const QRect indicator =
            chosen->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, chosen);
        // Only the indicator is grabbed. With the labels in the picture, "Verdadeiro" and "Falso"
        // would make the images differ even if the mark were invisible. The rectangle worked out
        // for the chosen item is used for both.
        const QImage marked = chosen->grab(indicator).toImage();
        const QImage plain = other->grab(indicator).toImage();
        QVERIFY(chosen->isChecked());
        QVERIFY(marked != plain);
    }

    // The shift column makes sure that small and capital letters answer alike; the mark must land
    // in the box of the letter pressed, so D fills Edit4.
    void letterKeys_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("shift");
        QTest::addColumn<QString>("markBox");
        QTest::addColumn<QString>("message");
        // clang-format off
        QTest::newRow("d on Form25") << 25 << int(Qt::Key_D) << false << "Edit4" << "CORRETO!!!";
        QTest::newRow("shift+D on Form25") << 25 << int(Qt::Key_D) << true << "Edit4" << "CORRETO!!!";
        QTest::newRow("a on Form25") << 25 << int(Qt::Key_A) << false << "Edit1" << "ERRADO!!!";
        QTest::newRow("shift+E on Form28") << 28 << int(Qt::Key_E) << true << "Edit5" << "CORRETO!!!";
        // clang-format on
    }
    void letterKeys()
    {
        QFETCH(int, page);
        QFETCH(int, key);
        QFETCH(bool, shift);
        QFETCH(QString, markBox);
        QFETCH(QString, message);
        m_course->show(page);
        Page *p = this->page(page);
        QVERIFY(QTest::qWaitForWindowActive(p));
        // The focus rests on a navigation button and not on a letter, so the key has to work from
        // anywhere on the page.
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("BitBtn1"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key),
                        shift ? Qt::ShiftModifier : Qt::NoModifier);
        // Polls with the event loop running, because the click that the key sets off arrives after
        // keyClick has returned.
        QTRY_COMPARE(this->message(page), message);
        QVERIFY(!p->control<QLineEdit>(qPrintable(markBox))->text().isEmpty());
        QVERIFY(locked(page));
        // Another letter on a judged page changes nothing. A letter key
        // presses its button at once and clicks it later: with no press there
        // is no click on its way, so the checks below cannot come too early.
        const int total = acertos();
        // A QSignalSpy cannot be copied while a QList needs elements that can, hence the shared
        // pointers.
        QList<std::shared_ptr<QSignalSpy>> pressed;
        for (int k = 1; k <= 5; ++k)
            pressed << std::make_shared<QSignalSpy>(
                p->control<QAbstractButton>(qPrintable(QStringLiteral("SpeedButton%1").arg(k))),
                &QAbstractButton::pressed);
        // No row uses B as its first letter, so Edit2 must still be empty at the end.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_B);
        for (const auto &spy : pressed)
            QVERIFY(spy->isEmpty());
        QCOMPARE(this->message(page), message);
        QCOMPARE(acertos(), total);
        QCOMPARE(p->control<QLineEdit>("Edit2")->text(), QString());
    }

    void focusOrder_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("order");
        // clang-format off
        QTest::newRow("true/false") << 19 << QStringList{"BitBtn1", "BitBtn2", "Item0"};
        // The letter buttons are left out of the Tab order; letterKeys covers reaching them from
        // the keyboard.
        QTest::newRow("multiple choice") << 24 << QStringList{"BitBtn1", "BitBtn2"};
        QTest::newRow("typed answer") << 29 << QStringList{"BitBtn1", "BitBtn2", "Edit1", "BitBtn3"};
        QTest::newRow("result") << 39 << QStringList{"BitBtn2", "BitBtn1", "BitBtn3"};
        QTest::newRow("instructions") << 40 << QStringList{"BitBtn1"};
        // clang-format on
    }
    void focusOrder()
    {
        QFETCH(int, page);
        QFETCH(QStringList, order);
        m_course->show(page);
        QVERIFY(QTest::qWaitForWindowActive(this->page(page)));
        // Each stop is checked before Tab moves on. After the last one the focus must be back on
        // the first, which shows that the list has no stop missing at its end. With the single
        // button of page 40, Tab has to stay where it is.
        for (const QString &name : order) {
            QCOMPARE(QApplication::focusWidget()->objectName(), name);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(QApplication::focusWidget()->objectName(), order.constFirst());
    }

    void iconsShareOnePicture()
    {
        // Each face is decoded once for the whole course, whatever the number
        // of rows and pages that show it.
        QSet<qint64> right, wrong;
        // Both kinds of page with icons are covered. The labels are found whether hidden or not,
        // so no page has to be answered first.
        for (int n : {19, 20, 24, 25, 28}) {
            m_course->show(n);
            for (QLabel *icon : page(n)->findChildren<QLabel *>()) {
                const QString name = icon->accessibleName();
                if (name == u"Resposta certa" || name == u"Resposta errada") {
                    QVERIFY(!icon->pixmap().isNull());
                    // The picture measures 28 by 29 in logical pixels: at a ratio of 2 the pixmap
                    // itself must be 56 by 58.
                    QCOMPARE(icon->pixmap().size(),
                             QSize(28, 29) * icon->pixmap().devicePixelRatio());
                    (name == u"Resposta certa" ? right : wrong) << icon->pixmap().cacheKey();
                }
            }
        }
        // Copies of a pixmap that share their data have the same cache key, so a picture decoded a
        // second time would add a second entry.
        QCOMPARE(right.size(), 1);
        QCOMPARE(wrong.size(), 1);
        QVERIFY(right != wrong);
    }

    void enterJudgesNothing()
    {
        m_course->show(29);
        auto *field = page(29)->control<QLineEdit>("Edit1");
        // The right answer is typed on purpose: were a key to judge it, the count would become 1
        // and the message would no longer be empty.
        QTest::keyClicks(field, QStringLiteral("540,5uC"));
        QTest::keyClick(field, Qt::Key_Return);
        // Key_Enter is the one on the numeric keypad, a separate code from Key_Return.
        QTest::keyClick(field, Qt::Key_Enter);
        QCOMPARE(message(29), QString());
        QVERIFY(field->isEnabled());
        QCOMPARE(acertos(), 0);
    }

    void answersOutliveLeavingTheSection()
    {
        answerRight(19);
        // Leaves page 29 typed but not confirmed, a state that must survive the trip as well.
        m_course->show(29);
        QTest::keyClicks(page(29)->control<QLineEdit>("Edit1"), QStringLiteral("540,5 uC"));
        click(19, "BitBtn2"); // INÍCIO
        click(1, "BitBtn3");  // Exercícios
        click(40, "BitBtn1"); // INICIAR
        // The way out and back in ends on page 19, the first question, with its judged state
        // intact.
        QVERIFY(page(19)->isVisible());
        QCOMPARE(message(19), QStringLiteral("CORRETO!!!"));
        QCOMPARE(visibleIcons(19), QStringList{"Image1"});
        QCOMPARE(checkedItem(page(19)->control<RadioGroup>("RadioGroup1")), 0);
        QVERIFY(locked(19));
        QCOMPARE(score(19), QStringLiteral("1"));
        QCOMPARE(acertos(), 1);
        // The typed page was left open with its text; it can be confirmed now.
        QCOMPARE(page(29)->control<QLineEdit>("Edit1")->text(), QStringLiteral("540,5 uC"));
        QVERIFY(!locked(29));
        click(29, "BitBtn3");
        // The count goes on from the 1 of page 19, so judged answers and the running total both
        // outlived the trip.
        QCOMPARE(score(29), QStringLiteral("2"));
    }

    // A score field records the total at the moment its page was judged right and is not refreshed
    // later. Pages 19, 20 and 33 take 1, 2 and 3 in that order, and the wrong answer on 21 leaves
    // its own field blank without using up a number.
    void scoreFieldsKeepTheirTotal()
    {
        answerRight(19);
        QCOMPARE(score(19), QStringLiteral("1"));
        answerRight(20);
        QCOMPARE(score(20), QStringLiteral("2"));
        QCOMPARE(score(19), QStringLiteral("1"));
        answer(21, QStringLiteral("Verdadeiro"));
        QCOMPARE(score(21), QString());
        answerRight(33);
        QCOMPARE(score(33), QStringLiteral("3"));
        QCOMPARE(score(19), QStringLiteral("1"));
        QCOMPARE(score(20), QStringLiteral("2"));
    }

    void result_data()
    {
        QTest::addColumn<QList<int>>("before"); // answered right before the first press
        QTest::addColumn<QList<int>>("after");  // and before the second
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        // Built from rightAnswers, so the expected "20" has to change along with the length of
        // that table.
        QList<int> all;
        for (const auto &[page, action] : rightAnswers)
            all << page;
        QTest::newRow("nothing answered") << QList<int>{} << QList<int>{} << "0"
                                          << "0";
        QTest::newRow("all twenty right") << all << QList<int>{} << "20"
                                          << "20";
        QTest::newRow("one more between presses") << QList<int>{19, 24} << QList<int>{35} << "2"
                                                  << "3";
    }
    void result()
    {
        QFETCH(QList<int>, before);
        QFETCH(QList<int>, after);
        QFETCH(QString, first);
        QFETCH(QString, second);
        for (int n : before)
            answerRight(n);
        // Every page right once more: nothing is counted twice.
        for (int n : before)
            answerRight(n);
        m_course->show(39);
        auto *total = page(39)->control<QLineEdit>("Edit1");
        // The field is blank until the button is pressed, which differs from the "0" that a press
        // gives when nothing was answered.
        QCOMPARE(total->text(), QString());
        click(39, "BitBtn2");
        QCOMPARE(total->text(), first);
        // These answers raise the count without touching the result field; the second press is
        // what brings it up to date, from 2 to 3 in the last row.
        for (int n : after)
            answerRight(n);
        click(39, "BitBtn2");
        QCOMPARE(total->text(), second);
    }

    void answersReachTheSheet()
    {
        // What the student gave, as judged the first time, and nothing of
        // what was typed or chosen after.
        answer(19, QStringLiteral("Falso"));
        // Comes after "Falso" was judged wrong, so the sheet must still give F for this question.
        answer(19, QStringLiteral("Verdadeiro"));
        answerRight(25);
        m_course->show(30);
        // The leading blank makes a right answer wrong, and the sheet must hand it back as typed,
        // blank included.
        QTest::keyClicks(page(30)->control<QLineEdit>("Edit1"), QStringLiteral(" 125 mV"));
        click(30, "BitBtn3");
        click(30, "BitBtn3");
        answerRight(38);
        m_course->show(33);
        // Typed but not confirmed: the sheet must list this question as unanswered.
        QTest::keyClicks(page(33)->control<QLineEdit>("Edit1"), QStringLiteral("typed only"));

        m_course->show(39);
        click(39, "BitBtn3");
        // The dialog is looked up among the children of the page. The click has already returned
        // while it is open, so it does not block the caller.
        auto *dialog = page(39)->findChild<ResultSheetDialog *>();
        QVERIFY(dialog);
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->windowModality(), Qt::ApplicationModal);
        const Exercise::ResultSheet sheet = dialog->sheet();
        QStringList rows;
        // Row numbers run from 1 for page 19, so pages 19, 25, 30 and 38 come out as 1, 7, 12 and
        // 20, in page order.
        for (const auto &row : sheet.rows)
            if (row.judged != Exercise::Verdict::Unanswered)
                rows << QStringList{row.number, row.kind, row.given, row.verdict}.join(u'|');
        QCOMPARE(rows,
                 (QStringList{"1|V/F|F|errada", "7|múltipla escolha|D|certa",
                              "12|cálculo| 125 mV|errada", "20|cálculo|9,722uF|certa"}));
        // Index 14 is question 15, which is page 33.
        QCOMPARE(sheet.rows[14].verdict, QStringLiteral("não respondida"));
        QCOMPARE(sheet.right, 2);
        // In the result page's colour.
        QCOMPARE(dialog->palette().color(QPalette::Window),
                 page(39)->palette().color(QPalette::Window));
        // Closing it takes the name along: the course keeps none.
        dialog->reject();
        // Polls because the dialog may be deleted later, from the event loop, and not inside
        // reject.
        QTRY_VERIFY(!page(39)->findChild<ResultSheetDialog *>());
    }

    // Each text holds or resembles the right answer of page 29 or is far too long, and all of them
    // must be judged wrong without being tidied up first.
    void anyTypedTextIsSafe_data()
    {
        QTest::addColumn<QString>("text");
        // clang-format off
        QTest::newRow("10 MB pasted") << QString(10 * 1024 * 1024, u'7');
        QTest::newRow("right answer, then 10 MB") << QStringLiteral("540,5uC") + QString(10 * 1024 * 1024, u' ');
        QTest::newRow("lone surrogate") << QStringLiteral("540,5") + QChar(0xD83D) + QStringLiteral("uC");
        QTest::newRow("control characters") << QStringLiteral("\x01\x02\x1b[31m540,5uC\x7f");
        QTest::newRow("right answer and a NUL") << QStringLiteral("540,5uC") + QChar(u'\0');
        QTest::newRow("full-width") << QStringLiteral("\uFF15\uFF14\uFF10,\uFF15uC");
        // clang-format on
    }
    void anyTypedTextIsSafe()
    {
        QFETCH(QString, text);
        m_course->show(29);
        QVERIFY(QTest::qWaitForWindowActive(page(29)));
        auto *field = page(29)->control<QLineEdit>("Edit1");
        field->setFocus();
        // Pasting brings in the whole text at once, including characters that no key click would
        // produce and lengths that would take millions of them.
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        // The field may shorten the text to its limit but must not alter it in any other way.
        QCOMPARE(field->text(), text.left(field->maxLength()));
        click(29, "BitBtn3");
        QCOMPARE(message(29), QStringLiteral("ERRADO... A resposta correta é 540,5uC"));
        QVERIFY(locked(29));
        QCOMPARE(acertos(), 0);
    }
};

// Widgets need a QApplication, which this macro creates. The moc file is included below because
// the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(TestExercisePages)
#include "tst_exercisepages.moc"
