/*
 * Parses the command line into one set of options, turns away combinations that do not fit
 * together, and then does one of three jobs: write the class as a spreadsheet, write the key of a
 * série as a PDF, or open the teacher's window. The parsing finishes before the application object
 * exists, because its outcome decides whether a screen is needed. The exit status is 2 for a
 * command line that cannot be used and 1 when the output file could not be written; otherwise a
 * job without a window ends with 0.
 */
#include "professor.h"

#include "documents.h"
#include "exercise/practice.h"
#include "startup.h"
#include "teacherwindow.h"

#include <QApplication>
#include <QIcon>

#include <cstdio>
#include <cstring>
#include <optional>

namespace Capacitores::Teacher {

namespace {

// An empty csv or pdf means that the option was not given, which works because the parser refuses
// empty file names. The numbers are optional so that "not given" stays apart from every valid
// value.
struct Options {
    QString csv;
    std::optional<int> series;
    std::optional<int> questions;
    QString pdf;
    QStringList paths;
};

// Returns the status as well as printing, so the parser can leave with a single return statement.
int refuse(const char *what, const char *detail = "")
{
    std::fprintf(stderr, "capacitores: %s%s\nTry 'capacitores --help'.\n", what, detail);
    return 2;
}

// The whole text must be a number within from and to, both included. With 1 and 100, "100" gives
// 100, while "0", "101" and "12a" give nullopt.
std::optional<int> whole(const char *text, int from, int to)
{
    bool ok = false;
    const int value = QString::fromLocal8Bit(text).toInt(&ok);
    if (!ok || value < from || value > to)
        return std::nullopt;
    return value;
}

int writeCsv(const Options &options)
{
    ClassList list;
    std::vector<ClassSheet> sheets;
    for (const QString &file : sheetFiles(options.paths))
        sheets.push_back(readClassSheet(file));
    list.add(std::move(sheets));
    const Written written = writeFile(list.csv(), options.csv, spreadsheetDocument());
    if (!written.ok) {
        std::fprintf(stderr, "capacitores: %s\n", qPrintable(written.problem));
        return 1;
    }
    // Each sheet that is not counted adds 1, so 30 sheets with 2 such give "30 folhas lidas, 2 com
    // problema". Problem sheets do not change the exit status, which reports only whether the file
    // was written.
    int flagged = 0;
    for (const ClassSheet &sheet : list.sheets())
        flagged += !sheet.counted();
    std::fprintf(stdout, "%d folhas lidas, %d com problema: %s\n", int(list.sheets().size()),
                 flagged, qPrintable(options.csv));
    return 0;
}

int writeKey(const Options &options)
{
    // The caller must have checked that series holds a value, as it is dereferenced here without a
    // test. The number of questions may be missing and then becomes 30.
    const Written written =
        writeFile(keyPdf(*options.series, options.questions.value_or(defaultKeyQuestions)),
                  options.pdf, keyDocument());
    if (!written.ok) {
        std::fprintf(stderr, "capacitores: %s\n", qPrintable(written.problem));
        return 1;
    }
    return 0;
}

} // namespace

int professorMain(int argc, char *argv[])
{
    Options options;
    for (int i = 1; i < argc; ++i) {
        const char *arg = argv[i];
        // Moves i onto the option's value, so the loop does not meet that argument again as an
        // option or a path. At the end of the line it gives null and leaves i alone.
        const auto value = [&]() -> const char * { return i + 1 < argc ? argv[++i] : nullptr; };
        if (!std::strcmp(arg, "--professor")) {
            continue;
        } else if (!std::strcmp(arg, "--csv")) {
            const char *v = value();
            if (!v || !*v)
                return refuse("--csv needs a file name");
            options.csv = QString::fromLocal8Bit(v);
        } else if (!std::strcmp(arg, "--pdf")) {
            const char *v = value();
            if (!v || !*v)
                return refuse("--pdf needs a file name");
            options.pdf = QString::fromLocal8Bit(v);
        } else if (!std::strcmp(arg, "--gabarito")) {
            const char *v = value();
            options.series =
                v ? whole(v, Exercise::firstSeries, Exercise::lastSeries) : std::nullopt;
            if (!options.series)
                return refuse("--gabarito needs a série from 1 to 9999");
        } else if (!std::strcmp(arg, "--questoes")) {
            const char *v = value();
            options.questions = v ? whole(v, 1, mostKeyQuestions) : std::nullopt;
            if (!options.questions)
                return refuse("--questoes needs a number from 1 to 100");
        } else if (!std::strcmp(arg, "--")) {
            // Everything after "--" is a path, even with a leading dash. This loop uses up i,
            // which also ends the outer one.
            for (++i; i < argc; ++i)
                options.paths << QString::fromLocal8Bit(argv[i]);
        } else if (arg[0] == '-' && arg[1]) {
            // A lone "-" has no second character, so it does not come here and is taken as a path.
            return refuse("unknown option ", arg);
        } else {
            options.paths << QString::fromLocal8Bit(arg);
        }
    }
    if (!options.csv.isEmpty() && options.series)
        return refuse("--csv and --gabarito are given one at a time");
    if (options.series && options.pdf.isEmpty())
        return refuse("--gabarito needs --pdf and a file name");
    // Checked after the parsing, not during it, so the options may come in whichever order: --pdf
    // can stand before --gabarito.
    if (!options.series && (!options.pdf.isEmpty() || options.questions))
        return refuse("--pdf and --questoes go with --gabarito");
    if (!options.csv.isEmpty() && options.paths.isEmpty())
        return refuse("--csv needs the result sheets or folders to read");
    if (options.series && !options.paths.isEmpty())
        return refuse("unexpected argument ", qPrintable(options.paths.first()));

    // Work without a window needs no screen.
    const bool window = options.csv.isEmpty() && !options.series;
    // Must happen before QApplication is constructed, since that is when Qt picks its platform
    // plugin. A platform already set in the environment is kept.
    if (!window && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The toolkit's file dialog keeps its history in the user's settings; the
    // teacher's window, like the course, keeps nothing between runs.
    Startup::keepSettingsAway();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("capacitores"));
    QApplication::setDesktopFileName(QStringLiteral("capacitores-professor"));
    if (!options.csv.isEmpty())
        return writeCsv(options);
    if (options.series)
        return writeKey(options);

    Startup::speakPortuguese(app);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/assets/icons/capacitores.png")));
    TeacherWindow teacher;
    teacher.show();
    // Returns at once, with an empty list or with the reading left to the worker, so the event
    // loop below starts without delay.
    teacher.openPaths(options.paths);
    return QApplication::exec();
}

} // namespace Capacitores::Teacher
