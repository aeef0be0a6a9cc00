// Every line of text fits where the pages were laid out for it: within 10 %
// of the width its layout gives, and inside its page or panel; every picture
// at its bitmap's size.
#include "builder.h"
#include "course.h"
#include "look.h"
#include "page.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

using namespace Capacitores;

class LayoutTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void labels_data();
    void labels();
    void pictures_data() { labels_data(); }
    void pictures();
    void controlsStayOnPage_data() { labels_data(); }
    void controlsStayOnPage();

private:
    std::unique_ptr<Course> m_course;
};

void LayoutTest::initTestCase()
{
    Look::apply(*qApp);
    if (!Look::hasCourseFace()) {
        qWarning("************************************************************");
        qWarning("* Liberation Sans is missing (Debian: fonts-liberation2).  *");
        qWarning("* The pages fall back to another face; widths are unsure.  *");
        qWarning("************************************************************");
        QFAIL("the course's face, Liberation Sans, is not installed");
    }
    m_course = std::make_unique<Course>();
}

void LayoutTest::labels_data()
{
    QTest::addColumn<int>("page");
    for (int n = 1; n <= Course::pageCount; ++n)
        QTest::addRow("Form%d", n) << n;
}

void LayoutTest::labels()
{
    QFETCH(int, page);
    QStringList problems;
    for (const QLabel *label : m_course->page(page)->findChildren<QLabel *>()) {
        if (label->text().isEmpty())
            continue; // a picture
        const int design = label->property(designWidthProperty).toInt();
        const int width = label->fontMetrics().horizontalAdvance(label->text());
        if (design > 0 && (width < design * 0.9 || width > design * 1.1))
            problems << QStringLiteral("%1 \"%2\" is %3 px wide, laid out for %4")
                            .arg(label->objectName(), label->text())
                            .arg(width)
                            .arg(design);
        if (label->width() < width)
            problems << QStringLiteral("%1 is clipped").arg(label->objectName());
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

void LayoutTest::pictures()
{
    QFETCH(int, page);
    Page *p = m_course->page(page);
    p->preparePictures();
    for (const QLabel *label : p->findChildren<QLabel *>()) {
        // Lines of text are plain text, even while a line stands empty.
        if (!label->text().isEmpty() || label->textFormat() == Qt::PlainText)
            continue;
        const QPixmap pixmap = label->pixmap();
        QVERIFY2(!pixmap.isNull(), qPrintable(label->objectName() + QStringLiteral(" has no bitmap")));
        QCOMPARE(pixmap.deviceIndependentSize().toSize(), label->size());
    }
}

void LayoutTest::controlsStayOnPage()
{
    QFETCH(int, page);
    Page *p = m_course->page(page);
    QStringList problems;
    for (const QWidget *w : p->findChildren<QWidget *>()) {
        const QWidget *holder = w->parentWidget();
        if (!holder || w->isWindow() || w->objectName().isEmpty())
            continue;
        if (!QRect(QPoint(), holder->size()).contains(w->geometry()))
            problems << QStringLiteral("%1 (%2,%3 %4×%5) leaves %6")
                            .arg(w->objectName())
                            .arg(w->x())
                            .arg(w->y())
                            .arg(w->width())
                            .arg(w->height())
                            .arg(holder->objectName());
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

QTEST_MAIN(LayoutTest)
#include "tst_layout.moc"
