// Renders every page of the course to FormN.png at its real size, without a
// display, so the pages can be looked at and compared with their layout.
#include "course.h"
#include "look.h"
#include "page.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QPixmap>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("capacitores-gallery"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Renders every page of CAPACITORES to PNG."));
    parser.addHelpOption();
    QCommandLineOption outOption({QStringLiteral("o"), QStringLiteral("out")},
                                 QStringLiteral("Folder for the PNG files."),
                                 QStringLiteral("dir"), QStringLiteral("gallery"));
    QCommandLineOption pageOption({QStringLiteral("p"), QStringLiteral("page")},
                                  QStringLiteral("Only this page (number)."),
                                  QStringLiteral("n"));
    parser.addOption(outOption);
    parser.addOption(pageOption);
    parser.process(app);

    Capacitores::Look::apply(app);
    if (!Capacitores::Look::hasCourseFace())
        std::fprintf(stderr, "capacitores-gallery: Liberation Sans is not installed; "
                             "pages are drawn with the nearest sans-serif face\n");

    const QDir out(parser.value(outOption));
    if (!QDir().mkpath(out.path())) {
        std::fprintf(stderr, "capacitores-gallery: cannot create %s\n", qPrintable(out.path()));
        return 1;
    }
    const int only = parser.isSet(pageOption) ? parser.value(pageOption).toInt() : 0;

    Capacitores::Course course;
    for (int n = 1; n <= Capacitores::Course::pageCount; ++n) {
        if (only && n != only)
            continue;
        Capacitores::Page *page = course.page(n);
        page->preparePictures();
        const QString file = out.filePath(QStringLiteral("Form%1.png").arg(n));
        if (!page->grab().save(file)) {
            std::fprintf(stderr, "capacitores-gallery: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    std::printf("%s\n", qPrintable(QDir(out).absolutePath()));
    return 0;
}
