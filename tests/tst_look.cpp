// The shared look: glyph halves and their key colour, the glyph button's
// layout, and the panel's caption as its accessible name.
#include "bevelpanel.h"
#include "glyphbutton.h"
#include "glyphs.h"
#include "look.h"

#include <QApplication>
#include <QImage>
#include <QTest>

using namespace Capacitores;

class LookTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { Look::apply(*qApp); }
    void glyphHalves_data();
    void glyphHalves();
    void glyphButtonCentresThePair_data();
    void glyphButtonCentresThePair();
    void panelCaptionIsItsName();
};

void LookTest::glyphHalves_data()
{
    QTest::addColumn<Glyph>("glyph");
    QTest::addColumn<qreal>("ratio");
    for (auto [glyph, name] : {std::pair{Glyph::Home, "home"},
                               {Glyph::Next, "next"},
                               {Glyph::Back, "back"},
                               {Glyph::Check, "check"},
                               {Glyph::Exit, "exit"},
                               {Glyph::Start, "start"}}) {
        QTest::addRow("%s 1x", name) << glyph << 1.0;
        QTest::addRow("%s 2x", name) << glyph << 2.0;
        QTest::addRow("%s 1.5x", name) << glyph << 1.5;
    }
}

void LookTest::glyphHalves()
{
    QFETCH(Glyph, glyph);
    QFETCH(qreal, ratio);
    const QPixmap normal = Glyphs::half(glyph, true, ratio);
    const QPixmap grey = Glyphs::half(glyph, false, ratio);
    QVERIFY(!normal.isNull());
    // Whole-pixel scaling only: pixel art must not be smoothed.
    const int scale = int(ratio);
    QCOMPARE(normal.size(), QSize(16 * scale, 16 * scale));
    QCOMPARE(normal.deviceIndependentSize(), QSizeF(16, 16));
    const QImage a = normal.toImage();
    const QImage b = grey.toImage();
    QVERIFY2(a != b, "the disabled half must differ from the normal half");
    // The key colour is gone, without a fringe: every pixel is either fully
    // transparent or fully opaque.
    QCOMPARE(qAlpha(a.pixel(0, a.height() - 1)), 0);
    QCOMPARE(qAlpha(b.pixel(0, b.height() - 1)), 0);
    int opaque = 0;
    for (const QImage &image : {a, b})
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const int alpha = qAlpha(image.pixel(x, y));
                QVERIFY(alpha == 0 || alpha == 255);
                opaque += alpha == 255;
            }
    QVERIFY2(opaque > 0, "a glyph must draw something");
}

void LookTest::glyphButtonCentresThePair_data()
{
    QTest::addColumn<QString>("caption");
    QTest::newRow("with caption") << QStringLiteral("SEGUE");
    QTest::newRow("glyph alone") << QString();
}

void LookTest::glyphButtonCentresThePair()
{
    QFETCH(QString, caption);
    GlyphButton button(Glyph::Next, caption);
    button.setFont(Look::qfont(bold(11, Colours::clNavy)));
    button.resize(90, 25);
    // Paint on a plain ground and find the glyph's red arrow.
    QImage image(button.size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    button.render(&image);
    int left = image.width(), right = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() > 200 && c.green() < 60 && c.blue() < 60) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    QVERIFY2(right >= 0, "the glyph is not drawn");
    const int textWidth = caption.isEmpty() ? 0 : button.fontMetrics().horizontalAdvance(caption);
    const int total = 16 + (textWidth ? GlyphButton::spacing + textWidth : 0);
    const int glyphLeft = (90 - total) / 2;
    QVERIFY2(left >= glyphLeft && right < glyphLeft + 16,
             qPrintable(QStringLiteral("glyph drawn at %1…%2, expected within %3…%4")
                            .arg(left)
                            .arg(right)
                            .arg(glyphLeft)
                            .arg(glyphLeft + 15)));
}

void LookTest::panelCaptionIsItsName()
{
    BevelPanel panel;
    panel.setCaption(QStringLiteral("CORRETO!!!"));
    QCOMPARE(panel.accessibleName(), QStringLiteral("CORRETO!!!"));
    panel.setCaption(QStringLiteral("ERRADO!!!"));
    QCOMPARE(panel.accessibleName(), QStringLiteral("ERRADO!!!"));
}

QTEST_MAIN(LookTest)
#include "tst_look.moc"
