#include "course.h"
#include "look.h"
#include "professor.h"
#include "startup.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>

#include <cstdio>
#include <cstring>

namespace {

constexpr const char *help =
    "Usage: capacitores [--fullscreen]\n"
    "       capacitores --professor [FILE_OR_FOLDER...]\n"
    "       capacitores --professor --csv FILE FILE_OR_FOLDER...\n"
    "       capacitores --professor --gabarito SERIES [--questoes N] --pdf FILE\n"
    "A course on capacitors, in Brazilian Portuguese.\n"
    "\n"
    "Options:\n"
    "  --fullscreen        Start in full screen, each page scaled to fill the screen\n"
    "                      (for a classroom projector).\n"
    "  --professor         The teacher's window instead of the course: a class's\n"
    "                      result sheets in one table, its report, the key of a\n"
    "                      practice série; opens the sheets and folders given.\n"
    "  --csv FILE          With --professor: write the sheets given (files or\n"
    "                      folders) as a spreadsheet (UTF-8, \";\", decimal comma) and\n"
    "                      end; sheets that cannot be counted are rows with their\n"
    "                      reason in the column \"Situação\".\n"
    "  --gabarito SERIES   With --professor: write the key of practice série SERIES\n"
    "                      (1 to 9999) into the PDF given by --pdf and end.\n"
    "  --questoes N        Questions in the key, 1 to 100 (30 when not given).\n"
    "  --pdf FILE          The key's PDF.\n"
    "  -h, --help          Show this help and end.\n"
    "\n"
    "Exit status: 0 when done (even with sheets that could not be counted), 1 when\n"
    "a file could not be written, 2 for a wrong option.\n"
    "\n"
    "Keys, on every page:\n"
    "  F11, Ctrl+Shift+F   Full screen and back; Esc leaves it.\n"
    "  Ctrl++, Ctrl+=      The next zoom of the window: %1.\n"
    "  Ctrl+-              The zoom before.\n"
    "  Ctrl+0              Back to 100 %.\n";

} // namespace

int main(int argc, char *argv[])
{
    // Help needs no display: it is answered before the toolkit starts.
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "-h") || !std::strcmp(argv[i], "--help")) {
            // The zooms as the course has them.
            std::fputs(qPrintable(QString::fromLatin1(help).arg(Capacitores::Course::zoomSteps())),
                       stdout);
            return 0;
        }
    }

    // The teacher's side is a program of its own within this one: the course
    // builds none of it.
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--professor"))
            return Capacitores::Teacher::professorMain(argc, argv);
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("capacitores"));
    // No display name: the toolkit would append it to every page's caption.
    QApplication::setDesktopFileName(QStringLiteral("capacitores"));

    // What the toolkit left of the command line: the course's one option, and
    // nothing else.
    QCommandLineParser parser;
    const QCommandLineOption fullScreen(QStringLiteral("fullscreen"));
    parser.addOption(fullScreen);
    if (!parser.parse(QApplication::arguments()) || !parser.positionalArguments().isEmpty()) {
        const QString what = parser.errorText().isEmpty()
            ? QStringLiteral("unexpected argument '%1'").arg(parser.positionalArguments().first())
            : parser.errorText();
        std::fprintf(stderr, "capacitores: %s\nTry 'capacitores --help'.\n", qPrintable(what));
        return 2;
    }

    Capacitores::Startup::settleProcess(app);
    Capacitores::Look::apply(app);
    Capacitores::Course course;
    QApplication::setWindowIcon(QIcon(course.picture("icons/capacitores")));
    // Closing the main page ends the program whatever else is open.
    QObject::connect(&course, &Capacitores::Course::finished, &app, &QApplication::quit);
    QApplication::setQuitOnLastWindowClosed(false);
    course.start(parser.isSet(fullScreen));
    return QApplication::exec();
}
