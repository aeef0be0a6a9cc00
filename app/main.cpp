#include "course.h"
#include "look.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("capacitores"));
    // No display name: the toolkit would append it to every page's caption.
    QApplication::setDesktopFileName(QStringLiteral("capacitores"));
    Capacitores::Look::apply(app);

    Capacitores::Course course;
    QApplication::setWindowIcon(QIcon(course.picture("icons/capacitores")));
    // Closing the main page ends the program whatever else is open.
    QObject::connect(&course, &Capacitores::Course::finished, &app, &QApplication::quit);
    QApplication::setQuitOnLastWindowClosed(false);
    course.start();
    return QApplication::exec();
}
