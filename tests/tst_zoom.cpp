// The size of the course: the keys that zoom it and put it in full screen,
// from any page; the next page shown takes the same size; 100 % is the page
// as it always was.
#include "course.h"
#include "look.h"
#include "page.h"
#include "resultsheetdialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QScreen>
#include <QTest>

using namespace Capacitores;

namespace {

struct Key {
    int key;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

// The largest zoom whose window fits the screen's free area, as the course
// allows it.
qreal largestZoom(const Page *page)
{
    const QSize free = QGuiApplication::primaryScreen()->availableGeometry().size();
    const QSize frame = page->frameGeometry().size() - page->size();
    qreal largest = 1;
    for (qreal zoom : Course::zooms) {
        const QSize outer = page->designSize(zoom) + frame;
        if (outer.width() > free.width() || outer.height() > free.height())
            break;
        largest = zoom;
    }
    return largest;
}

} // namespace

Q_DECLARE_METATYPE(Key)
Q_DECLARE_METATYPE(QList<Key>)

class ZoomTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { Look::apply(*qApp); }
    void init()
    {
        m_course = std::make_unique<Course>();
        m_course->show(1);
        QVERIFY(QTest::qWaitForWindowActive(page(1)));
    }
    void cleanup() { m_course.reset(); }

    void keys_data();
    void keys();
    void zoomStopsAtTheScreen();
    void nextPageTakesTheSize();
    void fullScreenFillsTheScreen();
    void pagesBeneathComeBack();
    void backTo100IsThePageAsItWas();
    void keysTypedInAFieldStillSize();
    void aDialogKeepsItsEsc();
    void aKeyRightAfterAClickActsOnTheNewPage();
    void keysWhileAPageComes_data();
    void keysWhileAPageComes();
    void aKeyWithNothingSettlingActsAtOnce();

private:
    Page *page(int number) const { return m_course->buildPage(number); }
    void press(const Key &key)
    {
        QWidget *to = QApplication::focusWidget() ? QApplication::focusWidget() : page(1);
        QTest::keyClick(to, Qt::Key(key.key), key.modifiers);
    }

    std::unique_ptr<Course> m_course;
};

void ZoomTest::keys_data()
{
    QTest::addColumn<QList<Key>>("keys");
    QTest::addColumn<qreal>("zoom");
    QTest::addColumn<bool>("fullScreen");
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    const Qt::KeyboardModifiers ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
    // clang-format off
    QTest::newRow("F11") << QList<Key>{{Qt::Key_F11}} << 1.0 << true;
    QTest::newRow("F11 twice") << QList<Key>{{Qt::Key_F11}, {Qt::Key_F11}} << 1.0 << false;
    QTest::newRow("Ctrl+Shift+F") << QList<Key>{{Qt::Key_F, ctrlShift}} << 1.0 << true;
    QTest::newRow("Ctrl+Shift+F, Esc") << QList<Key>{{Qt::Key_F, ctrlShift}, {Qt::Key_Escape}} << 1.0 << false;
    QTest::newRow("Esc in a window") << QList<Key>{{Qt::Key_Escape}} << 1.0 << false;
    QTest::newRow("Ctrl++") << QList<Key>{{Qt::Key_Plus, ctrl}} << 1.25 << false;
    QTest::newRow("Ctrl+Shift++") << QList<Key>{{Qt::Key_Plus, ctrlShift}} << 1.25 << false;
    QTest::newRow("Ctrl+=") << QList<Key>{{Qt::Key_Equal, ctrl}} << 1.25 << false;
    QTest::newRow("Ctrl++, Ctrl+-") << QList<Key>{{Qt::Key_Plus, ctrl}, {Qt::Key_Minus, ctrl}} << 1.0 << false;
    QTest::newRow("Ctrl+- at 100 %") << QList<Key>{{Qt::Key_Minus, ctrl}} << 1.0 << false;
    QTest::newRow("Ctrl++, Ctrl+0") << QList<Key>{{Qt::Key_Plus, ctrl}, {Qt::Key_0, ctrl}} << 1.0 << false;
    QTest::newRow("+ alone") << QList<Key>{{Qt::Key_Plus}} << 1.0 << false;
    QTest::newRow("F alone") << QList<Key>{{Qt::Key_F}} << 1.0 << false;
    QTest::newRow("zoom kept through full screen")
        << QList<Key>{{Qt::Key_Plus, ctrl}, {Qt::Key_F11}, {Qt::Key_Escape}} << 1.25 << false;
    QTest::newRow("no zoom in full screen")
        << QList<Key>{{Qt::Key_F11}, {Qt::Key_Plus, ctrl}} << 1.0 << true;
    // clang-format on
}

void ZoomTest::keys()
{
    QFETCH(QList<Key>, keys);
    QFETCH(qreal, zoom);
    QFETCH(bool, fullScreen);
    // The screen must have room for 125 %.
    if (largestZoom(page(1)) < 1.25)
        QSKIP("the screen has no room for a zoom of 125 %");
    for (const Key &key : keys)
        press(key);
    // A key pressed while full screen is being granted acts once it is.
    QTRY_VERIFY(!m_course->settling());
    QCOMPARE(m_course->view().zoom, zoom);
    QCOMPARE(m_course->view().fullScreen, fullScreen);
    QTRY_COMPARE(page(1)->isFullScreen(), fullScreen);
    if (!fullScreen) {
        QCOMPARE(page(1)->scale(), zoom);
        QTRY_COMPARE(page(1)->size(), page(1)->designSize(zoom));
    }
}

void ZoomTest::zoomStopsAtTheScreen()
{
    // Never larger than the screen's free area, however often asked.
    const qreal largest = largestZoom(page(1));
    for (int i = 0; i < 10; ++i)
        press({Qt::Key_Plus, Qt::ControlModifier});
    QCOMPARE(m_course->view().zoom, largest);
    QTRY_COMPARE(page(1)->size(), page(1)->designSize(largest));
}

void ZoomTest::nextPageTakesTheSize()
{
    if (largestZoom(page(1)) < 1.25)
        QSKIP("the screen has no room for a zoom of 125 %");
    press({Qt::Key_Plus, Qt::ControlModifier});
    // "Teoria" on the main page, "SEGUE" on the first theory page.
    QTest::mouseClick(page(1)->control<QAbstractButton>("BitBtn2"), Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowActive(page(3)));
    QCOMPARE(page(3)->scale(), 1.25);
    QCOMPARE(page(3)->size(), page(3)->designSize(1.25));
    QTest::mouseClick(page(3)->control<QAbstractButton>("BitBtn1"), Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowActive(page(4)));
    QCOMPARE(page(4)->scale(), 1.25);
    // Back to 100 % from this page: the window beneath follows a moment
    // later, its page laid out when it comes to the front again, and so does
    // the next one shown.
    press({Qt::Key_0, Qt::ControlModifier});
    QCOMPARE(page(4)->scale(), 1.0);
    QTRY_COMPARE(page(3)->size(), page(3)->designSize(1.0));
    QTest::mouseClick(page(4)->control<QAbstractButton>("BitBtn2"), Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowActive(page(3)));
    QCOMPARE(page(3)->scale(), 1.0);
    QTest::mouseClick(page(3)->control<QAbstractButton>("BitBtn2"), Qt::LeftButton);
    QCOMPARE(page(1)->scale(), 1.0);
    QCOMPARE(page(1)->size(), page(1)->designSize(1.0));
}

void ZoomTest::fullScreenFillsTheScreen()
{
    press({Qt::Key_F11});
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    // Laid out once its window has the screen's size: never drawn at the
    // screen's scale in the window it had, cropped.
    if (page(1)->size() != screen)
        QCOMPARE(page(1)->scale(), 1.0);
    QTRY_VERIFY(!m_course->settling());
    const auto [scale, origin] = page(1)->fitTo(screen);
    QCOMPARE(page(1)->scale(), scale);
    QCOMPARE(page(1)->area().topLeft(), origin);
    // The design fills the screen one way, centred the other.
    const QSize design = page(1)->designSize(scale);
    QVERIFY(std::abs(design.width() - screen.width()) <= 1
            || std::abs(design.height() - screen.height()) <= 1);
    QVERIFY(std::abs(2 * origin.x() + design.width() - screen.width()) <= 1);
    QVERIFY(std::abs(2 * origin.y() + design.height() - screen.height()) <= 1);
    // A page shown from a full-screen page comes up full screen.
    QTest::mouseClick(page(1)->control<QAbstractButton>("BitBtn3"), Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowActive(page(40)));
    QTRY_VERIFY(page(40)->isFullScreen());
    QCOMPARE(page(40)->scale(), scale);
    // Esc leaves full screen for every page in sight.
    press({Qt::Key_Escape});
    QTRY_VERIFY(!page(40)->isFullScreen());
    QTRY_VERIFY(!page(1)->isFullScreen());
    QCOMPARE(page(40)->scale(), 1.0);
}

void ZoomTest::pagesBeneathComeBack()
{
    // Full screen shows the page in front only; those beneath that filled
    // the screen let go of their windows and come back as they were when
    // full screen ends, or when the page in front is closed.
    press({Qt::Key_F11});
    QTest::mouseClick(page(1)->control<QAbstractButton>("BitBtn2"), Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowActive(page(3)));
    QTest::mouseClick(page(3)->control<QAbstractButton>("BitBtn1"), Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowActive(page(4)));
    QVERIFY(!page(1)->isVisible());
    QVERIFY(!page(3)->isVisible());
    press({Qt::Key_Escape});
    QTRY_VERIFY(page(1)->isVisible() && page(3)->isVisible() && page(4)->isVisible());
    QTRY_VERIFY(page(4)->isActiveWindow());
    QCOMPARE(page(3)->scale(), 1.0);

    // Pages beneath in a window stay so, out of sight beneath the page in
    // front, and take the full screen when it closes.
    press({Qt::Key_F11});
    QVERIFY(!page(3)->isFullScreen());
    QCOMPARE(page(3)->size(), page(3)->designSize(1.0));
    page(4)->close();
    QTRY_VERIFY(page(3)->isVisible());
    QTRY_VERIFY(page(3)->isActiveWindow());
    QVERIFY(page(3)->isFullScreen());
}

void ZoomTest::backTo100IsThePageAsItWas()
{
    // A question page with pictures, a bar and a frame: 125 % and back is
    // the page of 100 %, pixel for pixel.
    m_course->show(24);
    Page *p = page(24);
    QVERIFY(QTest::qWaitForWindowActive(p));
    const QImage before = p->grab().toImage();
    press({Qt::Key_Plus, Qt::ControlModifier});
    press({Qt::Key_F11});
    press({Qt::Key_Escape});
    press({Qt::Key_0, Qt::ControlModifier});
    QTRY_VERIFY(!m_course->settling());
    QCOMPARE(p->scale(), 1.0);
    QTRY_COMPARE(p->size(), p->designSize(1.0));
    QCOMPARE(p->grab().toImage(), before);
}

void ZoomTest::keysTypedInAFieldStillSize()
{
    if (largestZoom(page(1)) < 1.25)
        QSKIP("the screen has no room for a zoom of 125 %");
    m_course->show(29);
    QVERIFY(QTest::qWaitForWindowActive(page(29)));
    auto *field = page(29)->control<QLineEdit>("Edit1");
    field->setFocus();
    QTest::keyClicks(field, QStringLiteral("540,5"));
    QTest::keyClick(field, Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(m_course->view().zoom, 1.25);
    QCOMPARE(field->text(), QStringLiteral("540,5"));
    QTest::keyClick(field, Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(m_course->view().zoom, 1.0);
    QCOMPARE(field->text(), QStringLiteral("540,5"));
}

void ZoomTest::aDialogKeepsItsEsc()
{
    // In full screen, Esc in the result sheet's dialog closes the dialog and
    // leaves the course as it is.
    press({Qt::Key_F11});
    m_course->show(39);
    QVERIFY(QTest::qWaitForWindowActive(page(39)));
    QTest::mouseClick(page(39)->control<QAbstractButton>("BitBtn3"), Qt::LeftButton);
    auto *dialog = page(39)->findChild<ResultSheetDialog *>();
    QVERIFY(dialog);
    QTRY_VERIFY(dialog->isVisible());
    QTest::keyClick(dialog, Qt::Key_Escape);
    QTRY_VERIFY(!page(39)->findChild<ResultSheetDialog *>());
    QVERIFY(m_course->view().fullScreen);
}

void ZoomTest::aKeyRightAfterAClickActsOnTheNewPage()
{
    // F11 before the page just opened has taken the focus: the new page goes
    // full screen, not the one clicked.
    QTest::mouseClick(page(1)->control<QAbstractButton>("BitBtn2"), Qt::LeftButton);
    QTest::keyClick(page(1), Qt::Key_F11);
    QTRY_VERIFY(m_course->view().fullScreen);
    QTRY_VERIFY(page(3)->isFullScreen());
    QVERIFY(page(3)->isVisible());
    QVERIFY(!page(1)->isFullScreen());
}

void ZoomTest::keysWhileAPageComes_data()
{
    QTest::addColumn<QList<Key>>("keys");
    QTest::addColumn<qreal>("zoom");
    QTest::addColumn<bool>("fullScreen");
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    const Qt::KeyboardModifiers ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
    // clang-format off
    QTest::newRow("F11") << QList<Key>{{Qt::Key_F11}} << 1.0 << true;
    QTest::newRow("F11 twice") << QList<Key>{{Qt::Key_F11}, {Qt::Key_F11}} << 1.0 << false;
    QTest::newRow("F11 three times")
        << QList<Key>{{Qt::Key_F11}, {Qt::Key_F11}, {Qt::Key_F11}} << 1.0 << true;
    // Esc held behind the F11 that makes it mean something.
    QTest::newRow("F11, Esc") << QList<Key>{{Qt::Key_F11}, {Qt::Key_Escape}} << 1.0 << false;
    QTest::newRow("Ctrl+Shift+F, Esc, Ctrl+Shift+F")
        << QList<Key>{{Qt::Key_F, ctrlShift}, {Qt::Key_Escape}, {Qt::Key_F, ctrlShift}} << 1.0 << true;
    QTest::newRow("Ctrl++") << QList<Key>{{Qt::Key_Plus, ctrl}} << 1.25 << false;
    QTest::newRow("Ctrl++, Ctrl+0") << QList<Key>{{Qt::Key_Plus, ctrl}, {Qt::Key_0, ctrl}} << 1.0 << false;
    // In order: the zoom before full screen is kept, the one after is none.
    QTest::newRow("Ctrl++, F11, Esc")
        << QList<Key>{{Qt::Key_Plus, ctrl}, {Qt::Key_F11}, {Qt::Key_Escape}} << 1.25 << false;
    QTest::newRow("F11, Ctrl++, Esc")
        << QList<Key>{{Qt::Key_F11}, {Qt::Key_Plus, ctrl}, {Qt::Key_Escape}} << 1.0 << false;
    // clang-format on
}

void ZoomTest::keysWhileAPageComes()
{
    // Keys pressed on the page clicked, before the page it opens is on the
    // screen: held, each acting once and in order on the new page.
    QFETCH(QList<Key>, keys);
    QFETCH(qreal, zoom);
    QFETCH(bool, fullScreen);
    if (largestZoom(page(1)) < 1.25)
        QSKIP("the screen has no room for a zoom of 125 %");
    QTest::mouseClick(page(1)->control<QAbstractButton>("BitBtn2"), Qt::LeftButton);
    QVERIFY(m_course->settling());
    for (const Key &key : keys)
        QTest::keyClick(page(1), Qt::Key(key.key), key.modifiers);
    QTRY_VERIFY(!m_course->settling());
    QCOMPARE(m_course->view().zoom, zoom);
    QCOMPARE(m_course->view().fullScreen, fullScreen);
    QVERIFY(page(3)->isVisible());
    QTRY_COMPARE(page(3)->isFullScreen(), fullScreen);
    QCOMPARE(page(3)->scale(), fullScreen ? page(3)->fitTo(page(3)->size()).first : zoom);
    if (!fullScreen)
        QTRY_COMPARE(page(3)->size(), page(3)->designSize(zoom));
    QVERIFY(!page(1)->isFullScreen());
}

void ZoomTest::aKeyWithNothingSettlingActsAtOnce()
{
    // Nothing held, nothing waited for: the key acts as it is pressed.
    QTRY_VERIFY(!m_course->settling());
    press({Qt::Key_F11});
    QVERIFY(m_course->view().fullScreen);
    QVERIFY(page(1)->windowState() & Qt::WindowFullScreen);
    QTRY_VERIFY(!m_course->settling());
    press({Qt::Key_Escape});
    QVERIFY(!m_course->view().fullScreen);
}

QTEST_MAIN(ZoomTest)
#include "tst_zoom.moc"
