// The shared look: glyph halves and their key colour, the glyph button's
// layout, the panel's caption as its accessible name, and bevels and frames
// magnified for the page's scale.
#include "bevelpanel.h"
#include "glyphbutton.h"
#include "glyphs.h"
#include "look.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPixmapCache>
#include <QStyle>
#include <QStyleOption>
#include <QTest>

using namespace Capacitores;

class LookTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { Look::apply(*qApp); }
    void glyphHalves_data();
    void glyphHalves();
    void glyphDrawings_data();
    void glyphDrawings();
    void glyphAtAnyScale_data();
    void glyphAtAnyScale();
    void glyphButtonCentresThePair_data();
    void glyphButtonCentresThePair();
    void panelCaptionIsItsName();
    void magnifiedPartsKeepTheirState_data();
    void magnifiedPartsKeepTheirState();
};

namespace {

// A bevel or frame the style draws at 100 % and magnifies, in one state.
struct Part {
    QStyle::PrimitiveElement element;
    QStyle::State state;
    int lineWidth = -1; // a frame's
    bool red = false;   // another palette: red buttons and fields
};

const std::vector<std::pair<const char *, Part>> &parts()
{
    using S = QStyle;
    static const std::vector<std::pair<const char *, Part>> list = {
        {"button", {S::PE_PanelButtonCommand, S::State_Enabled | S::State_Raised}},
        {"button pressed", {S::PE_PanelButtonCommand, S::State_Enabled | S::State_Sunken}},
        {"button on", {S::PE_PanelButtonCommand, S::State_Enabled | S::State_On}},
        {"button of another colour",
         {S::PE_PanelButtonCommand, S::State_Enabled | S::State_Raised, -1, true}},
        {"focus rectangle",
         {S::PE_FrameFocusRect, S::State_Enabled | S::State_KeyboardFocusChange}},
        {"frame sunken", {S::PE_Frame, S::State_Enabled | S::State_Sunken, 2}},
        {"frame raised", {S::PE_Frame, S::State_Enabled | S::State_Raised, 2}},
        {"field", {S::PE_PanelLineEdit, S::State_Enabled | S::State_Sunken, 2}},
        {"field of another colour",
         {S::PE_PanelLineEdit, S::State_Enabled | S::State_Sunken, 2, true}},
    };
    return list;
}

QImage drawn(const Part &part, const QWidget &at)
{
    // Style options have no virtual destructor: each kind is its own object.
    QStyleOptionFrame frame;
    frame.lineWidth = part.lineWidth;
    QStyleOptionFocusRect focus;
    QStyleOptionButton button;
    QStyleOption *option = part.lineWidth >= 0      ? &frame
        : part.element == QStyle::PE_FrameFocusRect ? static_cast<QStyleOption *>(&focus)
                                                    : &button;
    option->initFrom(&at);
    option->state = part.state;
    option->rect = QRect(3, 2, 214, 60);
    if (part.red) {
        option->palette.setColor(QPalette::Button, Qt::red);
        option->palette.setColor(QPalette::Base, Qt::red);
    }
    QImage image(220, 64, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    at.style()->drawPrimitive(part.element, option, &painter, &at);
    return image;
}

} // namespace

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

namespace {

// The glyphs with their asset names, for the data tables.
constexpr std::pair<Glyph, const char *> allGlyphs[] = {
    {Glyph::Home, "home"},   {Glyph::Next, "next"}, {Glyph::Back, "back"},
    {Glyph::Check, "check"}, {Glyph::Exit, "exit"}, {Glyph::Start, "start"},
};

} // namespace

void LookTest::glyphDrawings_data()
{
    QTest::addColumn<Glyph>("glyph");
    QTest::addColumn<int>("density");
    for (auto [glyph, name] : allGlyphs)
        for (int density : {2, 3})
            QTest::addRow("%s %dx", name, density) << glyph << density;
}

void LookTest::glyphDrawings()
{
    // Zoomed to 200 % or 300 % on a plain screen, a glyph is its 2x or 3x
    // drawing as it stands: pixel art drawn at that resolution, keyed
    // without a fringe, and the same picture as the 1x drawing.
    QFETCH(Glyph, glyph);
    QFETCH(int, density);
    const int side = 16 * density;
    const QImage small = Glyphs::half(glyph, true, 1.0).toImage();
    for (bool enabled : {true, false}) {
        const QPixmap pixmap = Glyphs::half(glyph, enabled, 1.0, density);
        QCOMPARE(pixmap.size(), QSize(side, side));
        QCOMPARE(pixmap.deviceIndependentSize(), QSizeF(side, side));
        const QImage image = pixmap.toImage();
        QCOMPARE(qAlpha(image.pixel(0, side - 1)), 0);
        bool blownUp = true;
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x) {
                const int alpha = qAlpha(image.pixel(x, y));
                QVERIFY(alpha == 0 || alpha == 255);
                if (image.pixel(x, y) != image.pixel(x - x % density, y - y % density))
                    blownUp = false;
            }
        QVERIFY2(!blownUp, "the drawing is the 1x one blown up by whole pixels");
        if (!enabled)
            continue;
        // Seen at 1x, each square of density x density pixels is mostly
        // opaque where the 1x drawing is, and mostly clear where it is not.
        int agree = 0;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                int opaque = 0;
                for (int dy = 0; dy < density; ++dy)
                    for (int dx = 0; dx < density; ++dx)
                        opaque += qAlpha(image.pixel(x * density + dx, y * density + dy)) == 255;
                agree += (2 * opaque > density * density) == (qAlpha(small.pixel(x, y)) == 255);
            }
        QVERIFY2(
            agree >= 16 * 16 * 85 / 100,
            qPrintable(QStringLiteral("only %1 of 256 pixels match the 1x drawing").arg(agree)));
    }
}

void LookTest::glyphAtAnyScale_data()
{
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<int>("pixels");
    // The logical side is rounded first (16 x 2.38 = 38.08), then the
    // screen's pixels counted from it.
    QTest::newRow("125 %") << 1.25 << 1.0 << 20;
    QTest::newRow("125 % on 2") << 1.25 << 2.0 << 40;
    QTest::newRow("full screen 2.38") << 2.38 << 1.0 << 38;
    QTest::newRow("full screen 2.38 on 1.5") << 2.38 << 1.5 << 57;
    QTest::newRow("4K 4.77") << 4.77 << 1.0 << 76;
    QTest::newRow("150 % on 2") << 1.5 << 2.0 << 48;
}

void LookTest::glyphAtAnyScale()
{
    QFETCH(qreal, scale);
    QFETCH(qreal, ratio);
    QFETCH(int, pixels);
    for (auto [glyph, name] : allGlyphs) {
        const QPixmap pixmap = Glyphs::half(glyph, true, ratio, scale);
        QCOMPARE(pixmap.size(), QSize(pixels, pixels));
        QCOMPARE(pixmap.devicePixelRatio(), ratio);
        QCOMPARE(Glyphs::side(scale), qRound(16 * scale));
        const QImage image = pixmap.toImage();
        QCOMPARE(qAlpha(image.pixel(0, pixels - 1)), 0);
        int opaque = 0;
        for (int y = 0; y < pixels; ++y)
            for (int x = 0; x < pixels; ++x)
                opaque += qAlpha(image.pixel(x, y)) == 255;
        QVERIFY2(opaque > pixels * pixels / 8, name);
    }
}

void LookTest::glyphButtonCentresThePair_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<qreal>("scale");
    QTest::newRow("with caption") << QStringLiteral("SEGUE") << 1.0;
    QTest::newRow("glyph alone") << QString() << 1.0;
    QTest::newRow("with caption at 2.38") << QStringLiteral("SEGUE") << 2.38;
    QTest::newRow("glyph alone at 3") << QString() << 3.0;
}

void LookTest::glyphButtonCentresThePair()
{
    // The page scales the button and its font; the button, its glyph and
    // the gap between them.
    QFETCH(QString, caption);
    QFETCH(qreal, scale);
    GlyphButton button(Glyph::Next, caption);
    Look::setScale(&button, scale);
    QFont font = Look::qfont(bold(11, Colours::clNavy));
    font.setPixelSize(qRound(11 * scale));
    button.setFont(font);
    const int width = qRound(90 * scale);
    button.resize(width, qRound(25 * scale));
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
    const int side = qRound(16 * scale);
    const int total = side + (textWidth ? qRound(GlyphButton::spacing * scale) + textWidth : 0);
    const int glyphLeft = (width - total) / 2;
    // The arrow's red fills most of the glyph's width.
    QVERIFY2(left >= glyphLeft && right < glyphLeft + side && right - left > side / 2,
             qPrintable(QStringLiteral("glyph drawn at %1…%2, expected within %3…%4")
                            .arg(left)
                            .arg(right)
                            .arg(glyphLeft)
                            .arg(glyphLeft + side - 1)));
}

void LookTest::panelCaptionIsItsName()
{
    BevelPanel panel;
    panel.setCaption(QStringLiteral("CORRETO!!!"));
    QCOMPARE(panel.accessibleName(), QStringLiteral("CORRETO!!!"));
    panel.setCaption(QStringLiteral("ERRADO!!!"));
    QCOMPARE(panel.accessibleName(), QStringLiteral("ERRADO!!!"));
}

void LookTest::magnifiedPartsKeepTheirState_data()
{
    QTest::addColumn<int>("index");
    for (size_t i = 0; i < parts().size(); ++i)
        QTest::newRow(parts()[i].first) << int(i);
}

void LookTest::magnifiedPartsKeepTheirState()
{
    // Magnified once and copied from then on: a part in one state or colour
    // is never the copy of another of the same size.
    QFETCH(int, index);
    QWidget at;
    Look::setScale(&at, 2.38);
    const Part &part = parts()[size_t(index)].second;
    QPixmapCache::clear();
    const QImage afresh = drawn(part, at);
    QPixmapCache::clear();
    for (const auto &[name, other] : parts())
        if (&other != &part)
            drawn(other, at);
    QCOMPARE(drawn(part, at), afresh);
    QCOMPARE(drawn(part, at), afresh);
}

QTEST_MAIN(LookTest)
#include "tst_look.moc"
