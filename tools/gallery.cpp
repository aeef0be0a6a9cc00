// Renders every page of the course to FormN.png at its real size, without a
// display, so the pages can be looked at and compared with their layout; or
// writes them all into one PDF, a handout for the teacher.
#include "course.h"
#include "look.h"
#include "page.h"
#include "pages/pages.h"
#include "practicepage.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QPixmap>

#include <cstdio>

namespace {

// The order in which a student meets the pages: menu, credits, the
// laboratory, the theory course with its topic pages, the instructions, the
// questions, the result, then practice.
QList<int> studentOrder()
{
    QList<int> order = {1, 2, 41, 42, 43};
    for (int n = 3; n <= 18; ++n)
        order << n;
    order << 40;
    for (int n = 19; n <= 39; ++n)
        order << n;
    order << Capacitores::Pages::practicePage;
    return order;
}

// The practice page opens on a série picked at random; the gallery and the
// handout show the first question of série 1, the same on every run.
Capacitores::Page *pageToShow(Capacitores::Course &course, int number)
{
    Capacitores::Page *page = course.buildPage(number);
    if (auto *practice = qobject_cast<Capacitores::PracticePage *>(page))
        practice->startSeries(1);
    return page;
}

// One page of the course per sheet, landscape A4, its caption as heading.
// The pages are drawn as vectors, so text stays sharp when printed.
bool writeHandout(Capacitores::Course &course, const QString &file)
{
    QPdfWriter pdf(file);
    pdf.setTitle(QStringLiteral("CAPACITORES — as páginas do curso"));
    pdf.setCreator(QStringLiteral("capacitores-gallery"));
    pdf.setResolution(300);
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                                  QMarginsF(15, 12, 15, 12), QPageLayout::Millimeter));
    QPainter painter;
    if (!painter.begin(&pdf))
        return false;

    const QList<int> order = studentOrder();
    const QRect sheet(0, 0, pdf.width(), pdf.height());
    QFont heading(QStringLiteral("Liberation Sans"));
    heading.setPointSizeF(18);
    heading.setBold(true);
    QFont footer(QStringLiteral("Liberation Sans"));
    footer.setPointSizeF(9);
    const int gap = pdf.resolution() / 6;

    for (qsizetype i = 0; i < order.size(); ++i) {
        if (i > 0)
            pdf.newPage();
        Capacitores::Page *page = pageToShow(course, order[i]);
        page->preparePictures();

        painter.setPen(Qt::black);
        painter.setFont(heading);
        const int headingHeight = QFontMetrics(heading, &pdf).height();
        painter.drawText(QRect(sheet.left(), sheet.top(), sheet.width(), headingHeight),
                         Qt::AlignLeft | Qt::AlignVCenter, page->windowTitle());
        painter.setFont(footer);
        const int footerHeight = QFontMetrics(footer, &pdf).height();
        painter.drawText(
            QRect(sheet.left(), sheet.bottom() - footerHeight, sheet.width(), footerHeight),
            Qt::AlignRight | Qt::AlignVCenter,
            QStringLiteral("CAPACITORES — %1/%2").arg(i + 1).arg(order.size()));

        const QRect room(sheet.left(), sheet.top() + headingHeight + gap, sheet.width(),
                         sheet.height() - headingHeight - footerHeight - 2 * gap);
        const QSizeF size = page->size();
        const qreal scale = std::min(room.width() / size.width(), room.height() / size.height());
        const QSizeF drawn = size * scale;
        const QPointF at(room.left() + (room.width() - drawn.width()) / 2, room.top());
        painter.save();
        painter.translate(at);
        painter.scale(scale, scale);
        page->render(&painter, QPoint(), QRegion(),
                     QWidget::DrawWindowBackground | QWidget::DrawChildren);
        painter.restore();
        painter.setPen(QPen(Qt::black, pdf.resolution() / 100.0));
        painter.drawRect(QRectF(at, drawn));
    }
    return painter.end();
}

// What the command line asks for.
struct Request {
    QString handout; // a PDF of every page, or empty for PNG files
    QDir out;        // the folder of the PNG files
    int only = 0;    // one page, or 0 for every page
    qreal scale = 1;
    QSize screen; // filling a screen of this size, where valid
};

// Reads the command line into `request`; 0, or the exit status of a refusal,
// which is said on standard error.
int readRequest(const QApplication &app, Request &request)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Renders every page of CAPACITORES to PNG."));
    parser.addHelpOption();
    QCommandLineOption outOption({QStringLiteral("o"), QStringLiteral("out")},
                                 QStringLiteral("Folder for the PNG files."), QStringLiteral("dir"),
                                 QStringLiteral("gallery"));
    QCommandLineOption pageOption({QStringLiteral("p"), QStringLiteral("page")},
                                  QStringLiteral("Only this page (number)."), QStringLiteral("n"));
    QCommandLineOption pdfOption(QStringLiteral("pdf"),
                                 QStringLiteral("Write every page, in the order a student meets "
                                                "them, into one PDF handout."),
                                 QStringLiteral("file"));
    QCommandLineOption scaleOption(
        QStringLiteral("scale"),
        QStringLiteral("Lay the pages out at this scale (2 for 200 %), as the course's zoom does."),
        QStringLiteral("factor"));
    QCommandLineOption fullScreenOption(
        QStringLiteral("fullscreen"),
        QStringLiteral("Lay the pages out as the course fills a screen of this size (1920x1080)."),
        QStringLiteral("WxH"));
    parser.addOption(outOption);
    parser.addOption(pageOption);
    parser.addOption(pdfOption);
    parser.addOption(scaleOption);
    parser.addOption(fullScreenOption);
    parser.process(app);

    request.handout = parser.value(pdfOption);
    request.out = QDir(parser.value(outOption));
    if (parser.isSet(pageOption)) {
        bool ok = false;
        request.only = parser.value(pageOption).toInt(&ok);
        if (!ok || request.only < 1 || request.only > Capacitores::Course::pageCount) {
            std::fprintf(stderr,
                         "capacitores-gallery: there is no page %s (the pages are 1 to %d)\n",
                         qPrintable(parser.value(pageOption)), Capacitores::Course::pageCount);
            return 2;
        }
    }
    // How to lay the pages out: at 100 %, at a scale, or filling a screen.
    if (parser.isSet(scaleOption)) {
        bool ok = false;
        request.scale = parser.value(scaleOption).toDouble(&ok);
        if (!ok || !(request.scale >= 0.25 && request.scale <= 10)) {
            std::fprintf(stderr,
                         "capacitores-gallery: the scale is a number from 0.25 to 10, not %s\n",
                         qPrintable(parser.value(scaleOption)));
            return 2;
        }
    }
    if (parser.isSet(fullScreenOption)) {
        const QStringList sides = parser.value(fullScreenOption).split(QLatin1Char('x'));
        bool wide = false, high = false;
        QSize &screen = request.screen;
        if (sides.size() == 2)
            screen = QSize(sides[0].toInt(&wide), sides[1].toInt(&high));
        if (!wide || !high || screen.width() < 320 || screen.height() < 240 || screen.width() > 8192
            || screen.height() > 8192) {
            std::fprintf(stderr,
                         "capacitores-gallery: a screen is WxH, such as 1920x1080, not %s\n",
                         qPrintable(parser.value(fullScreenOption)));
            return 2;
        }
    }
    return 0;
}

// Every page asked for, laid out as asked, into FormN.png; 0, or 1 where a
// file cannot be written.
int writePages(const Request &request)
{
    const QDir &out = request.out;
    const int only = request.only;
    const qreal scale = request.scale;
    const QSize screen = request.screen;
    if (!QDir().mkpath(out.path())) {
        std::fprintf(stderr, "capacitores-gallery: cannot create %s\n", qPrintable(out.path()));
        return 1;
    }

    Capacitores::Course course;
    for (int n = 1; n <= Capacitores::Course::pageCount; ++n) {
        if (only && n != only)
            continue;
        Capacitores::Page *page = pageToShow(course, n);
        if (screen.isValid()) {
            const auto [fit, origin] = page->fitTo(screen);
            page->layOut(fit, origin, true);
            page->resize(screen);
        } else if (!qFuzzyCompare(scale, 1.0)) {
            page->layOut(scale);
            page->resize(page->designSize(scale));
        }
        page->preparePictures();
        // Zoomed pictures are drawn in the background: the sharp ones, not
        // their stand-ins, go into the file.
        course.settlePictures();
        const QString file = out.filePath(QStringLiteral("Form%1.png").arg(n));
        if (!page->grab().save(file)) {
            std::fprintf(stderr, "capacitores-gallery: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    std::printf("%s\n", qPrintable(QDir(out).absolutePath()));
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("capacitores-gallery"));
    Request request;
    if (const int refused = readRequest(app, request))
        return refused;

    Capacitores::Look::apply(app);
    if (!Capacitores::Look::hasCourseFace())
        std::fprintf(stderr,
                     "capacitores-gallery: Liberation Sans is not installed; "
                     "pages are drawn with the nearest sans-serif face\n");

    if (request.handout.isEmpty())
        return writePages(request);
    Capacitores::Course course;
    if (!writeHandout(course, request.handout)) {
        std::fprintf(stderr, "capacitores-gallery: cannot write %s\n", qPrintable(request.handout));
        return 1;
    }
    std::printf("%s\n", qPrintable(QFileInfo(request.handout).absoluteFilePath()));
    return 0;
}
