// The yardstick for start-up time and memory of a window with text: the
// smallest program of the same toolkit that shows one window of a course
// page's size with one heading in the course's face, set as the main page
// sets its title (Liberation Sans, bold, 32 px, widened).
#include <QApplication>
#include <QFont>
#include <QPainter>
#include <QWidget>

namespace {

class HeadingWindow : public QWidget
{
protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::black);
        QFont font;
        font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                          QStringLiteral("Helvetica")});
        font.setStyleHint(QFont::SansSerif);
        font.setPixelSize(32);
        font.setBold(true);
        font.setStretch(110);
        font.setKerning(true);
        painter.setFont(font);
        painter.setPen(QColor(0, 255, 255));
        painter.drawText(QRect(184, 24, 240, 37), Qt::AlignLeft | Qt::AlignVCenter,
                         QStringLiteral("CAPACITORES"));
    }
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    HeadingWindow window;
    window.setWindowTitle(QStringLiteral("heading"));
    window.resize(632, 453);
    window.show();
    return QApplication::exec();
}
