#include "glyphs.h"

#include "look.h"

#include <QImage>
#include <QImageReader>
#include <QPixmapCache>

#include <cmath>

namespace Capacitores::Glyphs {

namespace {

const char *assetName(Glyph glyph)
{
    switch (glyph) {
    case Glyph::Home: return "glyphs/home";
    case Glyph::Next: return "glyphs/next";
    case Glyph::Back: return "glyphs/back";
    case Glyph::Check: return "glyphs/check";
    case Glyph::Exit: return "glyphs/exit";
    case Glyph::Start: return "glyphs/start";
    case Glyph::None: break;
    }
    return nullptr;
}

// One half of the drawing for `density` pixels a glyph pixel (1, 2 or 3),
// with its key colour (the bottom-left pixel) turned transparent. Pixel art
// is keyed exactly: no smoothing ever touches it here.
QImage keyedHalf(const char *asset, bool enabled, int density)
{
    const char *const endings[] = {".xpm", "@2x.xpm", "@3x.xpm"};
    // Named, so that no image plugin is loaded only to be asked: the first
    // glyph is read for the main page's first frame.
    QImageReader reader(assetPath(asset, endings[density - 1]), "xpm");
    reader.setAutoDetectImageFormat(false);
    QImage source = reader.read();
    const int side = size * density;
    if (source.size() != QSize(2 * side, side))
        qFatal("The button glyph %s%s is not among the assets", asset, endings[density - 1]);
    source = source.convertToFormat(QImage::Format_ARGB32);
    const QRgb key = source.pixel(0, source.height() - 1);
    for (int y = 0; y < source.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(source.scanLine(y));
        for (int x = 0; x < source.width(); ++x)
            if ((line[x] & 0xffffff) == (key & 0xffffff))
                line[x] = 0;
    }
    return source.copy(enabled ? 0 : side, 0, side, side);
}

} // namespace

int side(qreal scale)
{
    return qRound(size * scale);
}

QPixmap half(Glyph glyph, bool enabled, qreal devicePixelRatio, qreal scale)
{
    const char *asset = assetName(glyph);
    if (!asset)
        return {};
    const QLatin1String state = enabled ? QLatin1String("/on") : QLatin1String("/off");
    QPixmap pixmap;
    if (qFuzzyCompare(scale, 1.0)) {
        const int factor = qMax(1, int(std::floor(devicePixelRatio)));
        // Kept in the application's pixmap cache, which goes with the application.
        const QString key = QLatin1String(asset) + state + u'@' + QString::number(factor);
        if (QPixmapCache::find(key, &pixmap))
            return pixmap;
        QImage part = keyedHalf(asset, enabled, 1);
        if (factor > 1)
            part = part.scaled(size * factor, size * factor, Qt::IgnoreAspectRatio,
                               Qt::FastTransformation);
        pixmap = QPixmap::fromImage(part);
        pixmap.setDevicePixelRatio(factor);
        QPixmapCache::insert(key, pixmap);
        return pixmap;
    }

    const int pixels = qMax(1, qRound(side(scale) * devicePixelRatio));
    const QString key = QLatin1String(asset) + state + u':' + QString::number(pixels) + u'@'
        + QString::number(devicePixelRatio);
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;
    // Scaling down keeps every stroke of the larger drawing, softened by a
    // fraction of a pixel at most; scaling up would smear each over two.
    int density = 1;
    while (density < 3 && size * density < pixels)
        ++density;
    QImage part = keyedHalf(asset, enabled, density);
    const int blowUp = (pixels + part.width() - 1) / part.width();
    if (blowUp > 1)
        part = part.scaled(part.width() * blowUp, part.height() * blowUp, Qt::IgnoreAspectRatio,
                           Qt::FastTransformation);
    if (part.width() != pixels)
        part = part.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                   .scaled(pixels, pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    pixmap = QPixmap::fromImage(part);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

} // namespace Capacitores::Glyphs
