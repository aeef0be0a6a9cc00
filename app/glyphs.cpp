#include "glyphs.h"

#include <QBitmap>
#include <QHash>
#include <QImage>

#include <array>
#include <cmath>

namespace Capacitores::Glyphs {

namespace {

const char *fileName(Glyph glyph)
{
    switch (glyph) {
    case Glyph::Home: return ":/assets/glyphs/home.xpm";
    case Glyph::Next: return ":/assets/glyphs/next.xpm";
    case Glyph::Back: return ":/assets/glyphs/back.xpm";
    case Glyph::Check: return ":/assets/glyphs/check.xpm";
    case Glyph::Exit: return ":/assets/glyphs/exit.xpm";
    case Glyph::Start: return ":/assets/glyphs/start.xpm";
    case Glyph::None: break;
    }
    return nullptr;
}

// The whole 32 × 16 bitmap with its key colour (the bottom-left pixel) turned
// transparent. Pixel art is keyed exactly: no smoothing ever touches it.
QImage keyed(Glyph glyph)
{
    static std::array<QImage, 7> cache;
    QImage &image = cache[static_cast<size_t>(glyph)];
    if (image.isNull()) {
        const char *name = fileName(glyph);
        if (!name)
            return {};
        QImage source(QString::fromLatin1(name));
        if (source.isNull())
            return {};
        source = source.convertToFormat(QImage::Format_ARGB32);
        const QRgb key = source.pixel(0, source.height() - 1);
        for (int y = 0; y < source.height(); ++y) {
            auto *line = reinterpret_cast<QRgb *>(source.scanLine(y));
            for (int x = 0; x < source.width(); ++x)
                if ((line[x] & 0xffffff) == (key & 0xffffff))
                    line[x] = 0;
        }
        image = source;
    }
    return image;
}

} // namespace

QPixmap half(Glyph glyph, bool enabled, qreal devicePixelRatio)
{
    const QImage image = keyed(glyph);
    if (image.isNull())
        return {};
    const int scale = qMax(1, int(std::floor(devicePixelRatio)));
    const quint64 key = (quint64(glyph) << 16) | (quint64(enabled) << 8) | quint64(scale);
    static QHash<quint64, QPixmap> cache;
    auto it = cache.constFind(key);
    if (it != cache.constEnd())
        return *it;
    QImage part = image.copy(enabled ? 0 : size, 0, size, size);
    if (scale > 1)
        part = part.scaled(size * scale, size * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    QPixmap pixmap = QPixmap::fromImage(part);
    pixmap.setDevicePixelRatio(scale);
    cache.insert(key, pixmap);
    return pixmap;
}

} // namespace Capacitores::Glyphs
