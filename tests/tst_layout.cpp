// Every page at 100 % and at the course's other sizes — the zooms of a
// window, and full screen on common screens: every control where its row puts
// it times the scale, every line of text within 10 % of the width its layout
// gives and inside its page or panel, every picture at its size times the
// scale, every drawing within its frame.
#include "art.h"
#include "builder.h"
#include "course.h"
#include "labdrawings.h"
#include "look.h"
#include "page.h"
#include "resultsheetdialog.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QStyleOption>
#include <QTest>

using namespace Capacitores;

namespace {

// A size of the course: a zoom of the window, or a full screen of that size.
struct Layout {
    qreal zoom = 1;
    QSize screen;
};

} // namespace

Q_DECLARE_METATYPE(Layout)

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
    void rowsAtScale_data() { labels_data(); }
    void rowsAtScale();
    void drawingsInTheirFrames_data() { labels_data(); }
    void drawingsInTheirFrames();
    void thinPartsAtScale_data();
    void thinPartsAtScale();
    void fieldTextKeepsItsMargin_data() { scales_data(); }
    void fieldTextKeepsItsMargin();
    void dialogsAtScale_data() { scales_data(); }
    void dialogsAtScale();

private:
    // The page, laid out as the row's layout says.
    Page *laidOut(int number);
    // 100 %, 200 % and full screen on common screens.
    void scales_data();

    std::unique_ptr<Course> m_course;
};

Page *LayoutTest::laidOut(int number)
{
    QFETCH(Layout, layout);
    Page *page = m_course->buildPage(number);
    if (layout.screen.isValid()) {
        const auto [scale, origin] = page->fitTo(layout.screen);
        page->layOut(scale, origin, true);
        page->resize(layout.screen);
    } else {
        page->layOut(layout.zoom);
        page->resize(page->designSize(layout.zoom));
    }
    return page;
}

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
    QTest::addColumn<Layout>("layout");
    const std::pair<const char *, Layout> layouts[] = {
        {"100 %", {1, {}}},
        {"125 %", {1.25, {}}},
        {"150 %", {1.5, {}}},
        {"200 %", {2, {}}},
        {"300 %", {3, {}}},
        {"full screen 1366x768", {1, {1366, 768}}},
        {"full screen 1920x1080", {1, {1920, 1080}}},
        {"full screen 3840x2160", {1, {3840, 2160}}},
    };
    for (const auto &[name, layout] : layouts)
        for (int n = 1; n <= Course::pageCount; ++n)
            QTest::addRow("Form%d %s", n, name) << n << layout;
}

void LayoutTest::labels()
{
    QFETCH(int, page);
    Page *p = laidOut(page);
    QStringList problems;
    for (const QLabel *label : p->findChildren<QLabel *>()) {
        if (label->text().isEmpty())
            continue; // a picture
        const int design = qRound(label->property(designWidthProperty).toInt() * p->scale());
        const int width = label->fontMetrics().horizontalAdvance(label->text());
        // Hinting rounds a short line's letters to whole pixels, more at
        // some sizes than at others: a few pixels of the scale give way.
        if (design > 0 && (width < design * 0.9 - 2 * p->scale() || width > design * 1.1))
            problems << QStringLiteral("%1 \"%2\" is %3 px wide, laid out for %4")
                            .arg(label->objectName(), label->text())
                            .arg(width)
                            .arg(design);
        // The text itself, not the label the builder sized to it, must fit
        // across its page or panel.
        const QWidget *holder = label->parentWidget();
        if (label->x() < 0 || label->x() + width > holder->width())
            problems << QStringLiteral("%1 \"%2\" runs from x = %3 to %4, out of %5 (%6 px wide)")
                            .arg(label->objectName(), label->text())
                            .arg(label->x())
                            .arg(label->x() + width)
                            .arg(holder->objectName())
                            .arg(holder->width());
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

void LayoutTest::pictures()
{
    QFETCH(int, page);
    Page *p = laidOut(page);
    p->preparePictures();
    for (const QLabel *label : p->findChildren<QLabel *>()) {
        // Lines of text are plain text, even while a line stands empty.
        if (!label->text().isEmpty() || label->textFormat() == Qt::PlainText)
            continue;
        const QPixmap pixmap = label->pixmap();
        QVERIFY2(!pixmap.isNull(),
                 qPrintable(label->objectName() + QStringLiteral(" has no bitmap")));
        QCOMPARE(pixmap.deviceIndependentSize().toSize(), label->size());
    }
}

void LayoutTest::rowsAtScale()
{
    // Each row of the page's table where it puts its control, times the
    // scale, from the corner of the page's design: to a pixel.
    QFETCH(int, page);
    Page *p = laidOut(page);
    const qreal scale = p->scale();
    const QPoint origin = p->area().topLeft();
    QStringList problems;
    const auto near = [](int a, qreal b) { return std::abs(a - b) <= 1; };
    for (const Control &row : p->definition().page.controls) {
        const QWidget *w = p->control(row.name);
        if (!w)
            continue; // tst_pagetables says so
        const QPoint from = w->parentWidget() == p ? origin : QPoint();
        if (row.fill) {
            if (w->geometry() != p->area())
                problems << QStringLiteral("%1 does not fill the page's area").arg(w->objectName());
            continue;
        }
        const bool label = row.kind == Kind::Label;
        const qreal height = label
            ? Look::lineHeight((row.font.isSet() ? row.font : p->definition().page.font).px)
            : row.h;
        if (!near(w->x(), from.x() + row.x * scale) || !near(w->y(), from.y() + row.y * scale)
            || (!label && !near(w->width(), row.w * scale)) || !near(w->height(), height * scale))
            problems << QStringLiteral("%1 at %2,%3 %4×%5, its row times %6 says %7,%8 %9×%10")
                            .arg(w->objectName())
                            .arg(w->x())
                            .arg(w->y())
                            .arg(w->width())
                            .arg(w->height())
                            .arg(scale)
                            .arg(from.x() + row.x * scale)
                            .arg(from.y() + row.y * scale)
                            .arg(label ? w->width() : row.w * scale)
                            .arg(height * scale);
        if (const auto *text = qobject_cast<const QLabel *>(w); text && !text->text().isEmpty()
            && text->width() < text->fontMetrics().horizontalAdvance(text->text()))
            problems << QStringLiteral("%1 is narrower than its text").arg(w->objectName());
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

void LayoutTest::drawingsInTheirFrames()
{
    QFETCH(int, page);
    Page *p = laidOut(page);
    for (const LabDrawing *drawing : p->findChildren<LabDrawing *>()) {
        QCOMPARE(drawing->scale(), p->scale());
        const QImage image = drawing->figure();
        // At a fractional scale a letter's edge, smoothed, may reach into the
        // next pixel: half a pixel of the figure gives way.
        const QRectF room = drawing->room().adjusted(-0.5, -0.5, 0.5, 0.5);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qAlpha(image.pixel(x, y))
                    && !room.contains(QPointF(x + 0.5, y + 0.5) / drawing->scale()))
                    QFAIL(qPrintable(QStringLiteral("%1: ink at %2,%3, outside its frame")
                                         .arg(drawing->objectName())
                                         .arg(x)
                                         .arg(y)));
        for (const QRectF &box : drawing->textBoxes())
            QVERIFY2(drawing->room().contains(box), qPrintable(drawing->objectName()));
    }
}

void LayoutTest::controlsStayOnPage()
{
    QFETCH(int, page);
    Page *p = laidOut(page);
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

void LayoutTest::scales_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<Layout>("layout");
    const std::pair<const char *, Layout> layouts[] = {
        {"100 %", {1, {}}},
        {"200 %", {2, {}}},
        {"full screen 1366x768", {1, {1366, 768}}},
        {"full screen 1920x1080", {1, {1920, 1080}}},
        {"full screen 3840x2160", {1, {3840, 2160}}},
    };
    // The result page: buttons, a field, and the dialog it opens.
    for (const auto &[name, layout] : layouts)
        QTest::addRow("%s", name) << 39 << layout;
}

namespace {

// How many pixels deep a part the style draws reaches in from its top or
// bottom edge, whichever is deeper: the rows, counted from the edge, in which
// some pixel of the middle half differs from what stands in the part's
// middle (its face, or the ground where it has none).
int edgeDepth(const QImage &image)
{
    const QRgb inside = image.pixel(image.width() / 2, image.height() / 2);
    const auto marked = [&](int y) {
        for (int x = image.width() / 4; x < image.width() * 3 / 4; ++x)
            if (image.pixel(x, y) != inside)
                return true;
        return false;
    };
    int top = 0, bottom = 0;
    while (top < image.height() / 2 && marked(top))
        ++top;
    while (bottom < image.height() / 2 && marked(image.height() - 1 - bottom))
        ++bottom;
    return std::max(top, bottom);
}

} // namespace

void LayoutTest::thinPartsAtScale_data()
{
    QTest::addColumn<Layout>("layout");
    QTest::addColumn<int>("element");
    QTest::addColumn<int>("lines"); // pixels deep at 100 %
    const std::pair<const char *, Layout> layouts[] = {
        {"100 %", {1, {}}},
        {"200 %", {2, {}}},
        {"full screen 1366x768", {1, {1366, 768}}},
        {"full screen 1920x1080", {1, {1920, 1080}}},
        {"full screen 3840x2160", {1, {3840, 2160}}},
    };
    const std::tuple<const char *, QStyle::PrimitiveElement, int> parts[] = {
        {"focus rectangle", QStyle::PE_FrameFocusRect, 1},
        {"button bevel", QStyle::PE_PanelButtonCommand, 2},
        {"field frame", QStyle::PE_PanelLineEdit, 2},
        {"group-box frame", QStyle::PE_FrameGroupBox, 2},
    };
    for (const auto &[name, layout] : layouts)
        for (const auto &[part, element, lines] : parts)
            QTest::addRow("%s %s", part, name) << layout << int(element) << lines;
}

void LayoutTest::thinPartsAtScale()
{
    // A bevel, a frame or the focus rectangle drawn for a control of a page
    // at its scale: as many pixels deep as at 100 % times the scale, not a
    // hairline on a projector.
    QFETCH(int, element);
    QFETCH(int, lines);
    Page *p = laidOut(1);
    const qreal scale = p->scale();
    const QWidget *control = p->findChild<QPushButton *>();
    QVERIFY(control);
    const QSize size(qRound(80 * scale), qRound(40 * scale));
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::magenta);
    {
        QPainter painter(&image);
        const QStyle *style = control->style();
        const auto draw = [&](QStyleOption &option) {
            option.initFrom(control);
            option.rect = image.rect();
            option.state |= QStyle::State_Enabled | QStyle::State_Raised;
            style->drawPrimitive(QStyle::PrimitiveElement(element), &option, &painter, control);
        };
        if (element == QStyle::PE_FrameFocusRect) {
            QStyleOptionFocusRect option;
            option.backgroundColor = Qt::magenta;
            draw(option);
        } else if (element == QStyle::PE_PanelButtonCommand) {
            QStyleOptionButton option;
            draw(option);
        } else {
            // A field's frame is as wide as the style says; a group's is one
            // line, etched.
            QStyleOptionFrame option;
            option.lineWidth = element == QStyle::PE_PanelLineEdit
                ? style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, control)
                : 1;
            draw(option);
        }
    }
    const int depth = edgeDepth(image);
    QVERIFY2(depth >= std::floor(lines * scale) && depth <= std::ceil(lines * scale) + 1,
             qPrintable(QStringLiteral("%1 px deep at scale %2, %3 px at 100 %")
                            .arg(depth)
                            .arg(scale)
                            .arg(lines)));
}

void LayoutTest::fieldTextKeepsItsMargin()
{
    // A field's text starts as far in from its frame as at 100 %, times the
    // scale: it does not touch the frame on a projector.
    QFETCH(int, page);
    Page *p = laidOut(page);
    const qreal scale = p->scale();
    auto *field = p->findChild<QLineEdit *>();
    QVERIFY(field);
    const bool enabled = field->isEnabled();
    const QString text = field->text();
    const QPalette palette = field->palette();
    field->setEnabled(true);
    field->setText(QStringLiteral("I"));
    field->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QPalette red = palette;
    red.setColor(QPalette::Text, Qt::red);
    field->setPalette(red);
    QImage image(field->size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    field->render(&image);
    field->setPalette(palette);
    field->setText(text);
    field->setEnabled(enabled);
    int first = image.width();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < first; ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() > 150 && c.green() < 100 && c.blue() < 100)
                first = x;
        }
    QVERIFY2(first < image.width(), "no text drawn");
    // Frame and margin are four pixels at 100 %; the letter's own bearing
    // adds a little.
    QVERIFY2(
        first >= qRound(4 * scale) && first <= qRound(4 * scale) + std::ceil(2 * scale) + 2,
        qPrintable(QStringLiteral("the text starts %1 px in at scale %2").arg(first).arg(scale)));
}

void LayoutTest::dialogsAtScale()
{
    // A dialog a page opens comes at the page's scale: the result sheet's,
    // placed by hand, at its size of 100 % times the scale, its texts too;
    // a message, laid out by the toolkit, in its font at the scale.
    QFETCH(int, page);
    Page *p = laidOut(page);
    const qreal scale = p->scale();
    const auto pixels = [](const QWidget *w) { return QFontInfo(w->font()).pixelSize(); };
    {
        ResultSheetDialog dialog(m_course->answers(), p->definition().page.background,
                                 ResultSheetDialog::systemOutlets(), p);
        dialog.show();
        QCOMPARE(dialog.size(), QSize(qRound(440 * scale), qRound(171 * scale)));
        const auto *name = dialog.findChild<QLineEdit *>();
        QVERIFY(name);
        QVERIFY2(std::abs(pixels(name) - 13 * scale) <= 1,
                 qPrintable(QString::number(pixels(name))));
        QCOMPARE(name->x(), qRound(80 * scale));
        QVERIFY(std::abs(name->width() - 344 * scale) <= 1);
    }
    {
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Folha de resultado"),
                        QStringLiteral("Não foi possível salvar."), QMessageBox::Ok, p);
        box.show();
        const auto *text = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
        QVERIFY(text);
        QVERIFY2(std::abs(pixels(text) - 11 * scale) <= 1,
                 qPrintable(QString::number(pixels(text))));
    }
}

QTEST_MAIN(LayoutTest)
#include "tst_layout.moc"
