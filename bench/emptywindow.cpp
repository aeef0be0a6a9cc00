// The yardstick for start-up time and memory: the smallest program of the
// same toolkit that shows one window of a course page's size.
#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("empty"));
    window.resize(632, 453);
    window.show();
    return QApplication::exec();
}
