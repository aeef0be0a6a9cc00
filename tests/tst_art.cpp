// The pictures at any zoom: each at its size times the scale, drawn from its
// vector source rather than blown up, its photographs taken from their 3x
// renders only once zoomed, and nothing of it loaded at 100 %.
#include "art.h"
#include "course.h"
#include "glyphs.h"
#include "look.h"
#include "page.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QRegularExpression>
#include <QTest>

#include <cmath>

using namespace Capacitores;

namespace {

// Every picture of the assets, named as the tables name them.
QList<QByteArray> pictureAssets()
{
    QList<QByteArray> assets;
    for (const char *folder : {"figures", "icons"})
        for (const QString &file :
             QDir(QStringLiteral(":/assets/") + QLatin1String(folder)).entryList({"*.png"}))
            if (!file.contains(u'@'))
                assets.append(QByteArray(folder) + '/' + file.chopped(4).toLatin1());
    return assets;
}

// Pixels only: the reader would give an "@2x" file a device-pixel ratio.
QImage readPng(const QString &path)
{
    QImageReader reader(path, "png");
    QImage image = reader.read();
    image.setDevicePixelRatio(1.0);
    return image;
}

// The picture as seen on a white page, 8 bits a channel.
QImage onWhite(const QImage &image)
{
    QImage flat(image.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    QPainter painter(&flat);
    painter.drawImage(0, 0, image);
    return flat;
}

// Mean difference of two pictures of one size, in levels of 255 a channel.
double meanDifference(const QImage &a, const QImage &b)
{
    const QImage x = onWhite(a), y = onWhite(b);
    double sum = 0;
    for (int row = 0; row < x.height(); ++row)
        for (int col = 0; col < x.width(); ++col) {
            const QRgb p = x.pixel(col, row), q = y.pixel(col, row);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q))
                + std::abs(qBlue(p) - qBlue(q));
        }
    return sum / (3.0 * x.width() * x.height());
}

// How steep the picture's edges are: the mean step in grey between
// neighbouring pixels. Enlarging a picture spreads each step over more
// pixels and lowers it.
double edgeSteepness(const QImage &image)
{
    const QImage flat = onWhite(image);
    double sum = 0;
    for (int row = 0; row + 1 < flat.height(); ++row)
        for (int col = 0; col + 1 < flat.width(); ++col) {
            const int here = qGray(flat.pixel(col, row));
            sum += std::abs(here - qGray(flat.pixel(col + 1, row)))
                + std::abs(here - qGray(flat.pixel(col, row + 1)));
        }
    return sum / (flat.width() * flat.height());
}

// The shared objects the process has loaded whose path contains `part`.
QStringList loaded(const QString &part)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return {};
    QStringList found;
    for (const QByteArray &line : maps.readAll().split('\n'))
        if (line.contains(part.toLatin1()) && line.contains(".so"))
            found.append(QString::fromLatin1(line.mid(line.indexOf('/'))));
    found.removeDuplicates();
    return found;
}

// The photographs a zoomed picture reports reading (capacitores.art).
QStringList g_photographsRead;

void collectPhotographs(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtDebugMsg && qstrcmp(context.category, "capacitores.art") == 0) {
        static const QRegularExpression photograph(QStringLiteral(R"(photograph (\S+),)"));
        const QRegularExpressionMatch match = photograph.match(message);
        if (match.hasMatch())
            g_photographsRead.append(match.captured(1));
    }
}

} // namespace

class ArtTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void nothingZoomedAt100();
    void photographsReadOnlyWhenZoomed();
    void sizes_data();
    void sizes();
    void devicePixels_data();
    void devicePixels();
    void drawnFromItsSource_data();
    void drawnFromItsSource();
    void onlyOneZoomKept();

private:
    std::unique_ptr<Course> m_course;
};

void ArtTest::initTestCase()
{
    Look::apply(*qApp);
    m_course = std::make_unique<Course>();
    QVERIFY(pictureAssets().size() > 20);
}

void ArtTest::nothingZoomedAt100()
{
    // Every page built and painted, every picture and glyph at 100 %: no
    // image plugin may have been loaded, the SVG one least of all.
    if (!QFile::exists(QStringLiteral("/proc/self/maps")))
        QSKIP("needs /proc/self/maps to see which libraries are loaded");
    m_course->buildAll();
    for (int n = 1; n <= Course::pageCount; ++n)
        m_course->buildPage(n)->grab();
    for (const QByteArray &asset : pictureAssets())
        QVERIFY(!m_course->picture(asset.constData()).isNull());
    for (Glyph glyph :
         {Glyph::Home, Glyph::Next, Glyph::Back, Glyph::Check, Glyph::Exit, Glyph::Start})
        for (qreal ratio : {1.0, 2.0})
            QVERIFY(!Glyphs::half(glyph, true, ratio).isNull());
    const QStringList plugins = loaded(QStringLiteral("/imageformats/"));
    QVERIFY2(plugins.isEmpty(), qPrintable(plugins.join(u' ')));
    QVERIFY2(loaded(QStringLiteral("libQt6Svg")).isEmpty(), "the SVG library is loaded");
}

void ArtTest::photographsReadOnlyWhenZoomed()
{
    QLoggingCategory::setFilterRules(QStringLiteral("capacitores.art.debug=true"));
    const QtMessageHandler previous = qInstallMessageHandler(collectPhotographs);
    g_photographsRead.clear();
    for (const QByteArray &asset : pictureAssets())
        m_course->picture(asset.constData(), 1.0);
    const QStringList at100 = g_photographsRead;
    // The variable capacitors' figure composes three photographs.
    m_course->picture("figures/form16_image1", 1.25);
    const QStringList zoomed = g_photographsRead;
    qInstallMessageHandler(previous);
    QLoggingCategory::setFilterRules(QString());

    QVERIFY2(at100.isEmpty(), qPrintable(at100.join(u' ')));
    QFile source(QStringLiteral(":/assets/figures/form16_image1.svg"));
    QVERIFY(source.open(QIODevice::ReadOnly));
    QStringList expected;
    static const QRegularExpression href(QStringLiteral(R"(href="\.\./photos/(\w+)\.png")"));
    for (const QRegularExpressionMatch &m : href.globalMatch(QString::fromUtf8(source.readAll())))
        expected.append(QStringLiteral(":/assets/photos/%1@3x.png").arg(m.captured(1)));
    QCOMPARE(expected.size(), 3);
    QCOMPARE(zoomed, expected);
    if (QFile::exists(QStringLiteral("/proc/self/maps")))
        QVERIFY2(!loaded(QStringLiteral("/imageformats/libqsvg")).isEmpty(),
                 "a zoomed picture is drawn through the SVG image plugin");
}

void ArtTest::sizes_data()
{
    QTest::addColumn<QByteArray>("asset");
    QTest::addColumn<qreal>("scale");
    for (const QByteArray &asset : pictureAssets())
        for (qreal scale : {1.0, 1.25, 2.0, 3.0, 4.77})
            QTest::addRow("%s %g", asset.constData(), scale) << asset << scale;
}

void ArtTest::sizes()
{
    QFETCH(QByteArray, asset);
    QFETCH(qreal, scale);
    const QImage png = readPng(assetPath(asset.constData()));
    QVERIFY(!png.isNull());
    const QPixmap picture = m_course->picture(asset.constData(), scale);
    const QSize logical(qRound(png.width() * scale), qRound(png.height() * scale));
    const qreal ratio = qApp->devicePixelRatio();
    QCOMPARE(picture.devicePixelRatio(), ratio);
    QCOMPARE(picture.size(), logical * ratio);
    QCOMPARE(picture.deviceIndependentSize(), QSizeF(logical));
    if (scale == 1.0) // the committed picture itself, pixel for pixel
        QCOMPARE(picture.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
                 png.convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

void ArtTest::devicePixels_data()
{
    QTest::addColumn<QByteArray>("asset");
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QSize>("pixels");
    // 372 x 292 and 28 x 29 at 100 %: the side at the scale is rounded to
    // whole logical pixels first, so that the picture fills the control the
    // page lays out for it on any screen.
    QTest::newRow("figure 1.25 on 2")
        << QByteArray("figures/form1_image1") << 1.25 << 2.0 << QSize(930, 730);
    QTest::newRow("figure 2.38 on 1.5")
        << QByteArray("figures/form1_image1") << 2.38 << 1.5 << QSize(1328, 1043);
    QTest::newRow("icon 4.77 on 2") << QByteArray("icons/right") << 4.77 << 2.0 << QSize(268, 276);
    QTest::newRow("icon 0.5 on 1") << QByteArray("icons/wrong") << 0.5 << 1.0 << QSize(14, 15);
}

void ArtTest::devicePixels()
{
    QFETCH(QByteArray, asset);
    QFETCH(qreal, scale);
    QFETCH(qreal, ratio);
    QFETCH(QSize, pixels);
    const QImage image = Art::drawn(asset.constData(), scale, ratio);
    QCOMPARE(image.size(), pixels);
    QCOMPARE(image.devicePixelRatio(), ratio);
}

void ArtTest::drawnFromItsSource_data()
{
    QTest::addColumn<QByteArray>("asset");
    for (const QByteArray &asset : pictureAssets())
        QTest::newRow(asset.constData()) << asset;
}

void ArtTest::drawnFromItsSource()
{
    // At twice the size, the picture drawn from its source is what the
    // source's renderer made of it at twice the size (the committed @2x
    // PNG), up to the two renderers' smoothing and the photographs' own
    // renders; the 1x picture enlarged is not, and its edges are soft.
    QFETCH(QByteArray, asset);
    const QImage reference = readPng(assetPath(asset.constData(), "@2x.png"));
    QVERIFY(!reference.isNull());
    const QImage drawn = Art::drawn(asset.constData(), 2.0, 1.0);
    QCOMPARE(drawn.size(), reference.size());
    const QImage enlarged =
        readPng(assetPath(asset.constData()))
            .scaled(reference.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const double drawnOff = meanDifference(drawn, reference);
    const double enlargedOff = meanDifference(enlarged, reference);
    const double steepness = edgeSteepness(drawn) / edgeSteepness(reference);
    const double enlargedSteepness = edgeSteepness(enlarged) / edgeSteepness(reference);
    qInfo("%s: %.2f levels off the @2x render (enlarged 1x: %.2f); edges %.2f of its "
          "steepness (enlarged 1x: %.2f)",
          asset.constData(), drawnOff, enlargedOff, steepness, enlargedSteepness);
    QVERIFY2(drawnOff < 3.0, "too far from the @2x render");
    QVERIFY2(drawnOff < 0.6 * enlargedOff, "no closer to the @2x render than the 1x enlarged");
    QVERIFY2(steepness > 0.9, "edges soft, as from an enlarged picture");
}

void ArtTest::onlyOneZoomKept()
{
    const char *asset = "icons/right";
    const qint64 at100 = m_course->picture(asset).cacheKey();
    const qint64 first = m_course->picture(asset, 2.0).cacheKey();
    QCOMPARE(m_course->picture(asset, 2.0).cacheKey(), first);
    m_course->picture(asset, 3.0);
    QVERIFY2(m_course->picture(asset, 2.0).cacheKey() != first,
             "the pictures of a zoom left are still held");
    QCOMPARE(m_course->picture(asset, 1.0).cacheKey(), at100);
}

QTEST_MAIN(ArtTest)
#include "tst_art.moc"
