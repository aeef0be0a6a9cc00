/*
 * Turns a two-state bitmap from the assets into the pixmap a button paints. half() first asks
 * QPixmapCache; on a miss it has the bitmap keyed, cuts out one state, enlarges it and stores the
 * result under asset, state and scale. As it works with QPixmap and its cache, it belongs on the
 * GUI thread.
 */
#include "glyphs.h"

#include <QImage>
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

// The whole 32 × 16 bitmap with its key colour (the bottom-left pixel) turned
// transparent. Pixel art is keyed exactly: no smoothing ever touches it.
QImage keyed(const char *asset)
{
    QImage source(assetPath(asset, ".xpm"));
    if (source.isNull())
        return {};
    // 32 bits a pixel let the loop treat a line as QRgb values and give the alpha channel that
    // cleared pixels need.
    source = source.convertToFormat(QImage::Format_ARGB32);
    const QRgb key = source.pixel(0, source.height() - 1);
    for (int y = 0; y < source.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(source.scanLine(y));
        for (int x = 0; x < source.width(); ++x)
            if ((line[x] & 0xffffff) == (key & 0xffffff))
                line[x] = 0;
    }
    return source;
}

} // namespace

QPixmap half(Glyph glyph, bool enabled, qreal devicePixelRatio)
{
    const char *asset = assetName(glyph);
    if (!asset)
        return {};
    // Rounded down to a whole factor: 1.5 gives 1, 2.75 gives 2, and a ratio below 1 still gives
    // 1.
    const int scale = qMax(1, int(std::floor(devicePixelRatio)));
    // Kept in the application's pixmap cache, which goes with the application.
    const QString key = QLatin1String(asset)
        + (enabled ? QLatin1String("/on@") : QLatin1String("/off@")) + QString::number(scale);
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;
    const QImage image = keyed(asset);
    if (image.isNull())
        qFatal("The button glyph %s is not among the assets", asset);
    QImage part = image.copy(enabled ? 0 : size, 0, size, size);
    if (scale > 1)
        part =
            part.scaled(size * scale, size * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    pixmap = QPixmap::fromImage(part);
    // At scale 2 the half is 32 pixels wide, and this ratio keeps it at 16 logical pixels.
    pixmap.setDevicePixelRatio(scale);
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

} // namespace Capacitores::Glyphs
