#include "art.h"

#include "look.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QRegularExpression>
#include <QXmlStreamReader>

namespace Capacitores::Art {

Q_LOGGING_CATEGORY(lcArt, "capacitores.art", QtWarningMsg)

namespace {

// A photograph a figure composes with <image>: its 3x render, the box it
// fills in the figure's units, and how it fits that box.
struct Photo {
    QString path;
    QRectF box;
    enum Fit : quint8 { Stretch, Meet, Slice } fit = Meet;
};

// An SVG source split at its photographs. The toolkit's SVG renderer scales
// an embedded picture by sampling it, which turns a photograph three times
// larger than the pixels it covers grainy; the course scales the
// photographs itself and leaves the rest to the renderer. drawings[i] lies
// beneath photos[i]; the last drawing lies above every photograph. Each
// drawing is a document of its own, with the source's root element and all
// its definitions.
struct Source {
    QRectF viewBox;
    QList<QByteArray> drawings;
    QList<bool> drawingEmpty; // nothing but blanks and comments between photographs
    QList<Photo> photos;
};

[[noreturn]] void sourceFault(const char *asset, const QString &fault)
{
    qFatal("The picture %s: %s", asset, qPrintable(fault));
}

// Pixels only: the reader would give an "@3x" file a device-pixel ratio.
QImage readPng(const QString &path)
{
    // Named, so that no image plugin is loaded only to be asked.
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    QImage image = reader.read();
    image.setDevicePixelRatio(1.0);
    return image;
}

// "../photos/NAME.png", as a figure names a photograph beside its sources,
// becomes the resource path of the photograph's 3x render.
QString photoPath(const char *asset, QStringView href)
{
    const QString folder =
        QStringLiteral("assets/") + QString::fromLatin1(asset).section(u'/', 0, 0);
    const QString path = QDir::cleanPath(folder + u'/' + href.toString());
    if (!path.startsWith(QLatin1String("assets/photos/")) || !path.endsWith(QLatin1String(".png")))
        sourceFault(asset, QStringLiteral("it embeds %1, which is not a photograph").arg(href));
    return QStringLiteral(":/") + path.chopped(4) + QLatin1String("@3x.png");
}

Photo photo(const char *asset, const QXmlStreamAttributes &attributes)
{
    Photo photo;
    const auto number = [&](const char *name) {
        return attributes.value(QLatin1String(name)).toDouble();
    };
    photo.box = QRectF(number("x"), number("y"), number("width"), number("height"));
    for (const QXmlStreamAttribute &attribute : attributes)
        if (attribute.name() == u"href") // with or without the xlink prefix
            photo.path = photoPath(asset, attribute.value());
    if (photo.path.isEmpty() || photo.box.isEmpty())
        sourceFault(asset, QStringLiteral("an <image> without its picture or its size"));
    if (!QFile::exists(photo.path))
        sourceFault(asset, QStringLiteral("%1 is not among the assets").arg(photo.path));
    const QStringView fit = attributes.value(QLatin1String("preserveAspectRatio"));
    if (fit == u"none")
        photo.fit = Photo::Stretch;
    else if (fit == u"xMidYMid slice")
        photo.fit = Photo::Slice;
    else if (!fit.isEmpty() && fit != u"xMidYMid" && fit != u"xMidYMid meet")
        sourceFault(asset, QStringLiteral("a photograph aligned %1, not centred").arg(fit));
    return photo;
}

// The figure's units: its viewBox, or else its width and height.
QRectF viewBoxOf(const QXmlStreamAttributes &root)
{
    const QList<QStringView> box =
        root.value(QLatin1String("viewBox")).split(u' ', Qt::SkipEmptyParts);
    return box.size() == 4
        ? QRectF(box[0].toDouble(), box[1].toDouble(), box[2].toDouble(), box[3].toDouble())
        : QRectF(0, 0, root.value(QLatin1String("width")).toDouble(),
                 root.value(QLatin1String("height")).toDouble());
}

// A source's text cut at its photographs: the text of each drawing between
// them, and what every drawing repeats, the root's start tag and the
// definitions.
struct Cut {
    QString head; // up to the end of the root's start tag
    QString definitions;
    QList<QString> drawings;
};

// Reads the root's size and the photographs into `source` on the way.
Cut cutAtPhotographs(const char *asset, const QString &text, Source &source)
{
    Cut result;
    QString drawing;
    qsizetype cut = 0; // where the text not yet given to a drawing begins
    int depth = 0;
    QXmlStreamReader xml(text);
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        // The reader's offset is exact after a tag, but it may have read
        // ahead past the text before one; '<' occurs in no tag but at its
        // start.
        const qsizetype start = text.lastIndexOf(u'<', xml.characterOffset() - 1);
        if (token == QXmlStreamReader::EndElement && depth-- == 1)
            drawing += QStringView(text).sliced(cut, start - cut);
        if (token != QXmlStreamReader::StartElement)
            continue;
        ++depth;
        const bool isImage = xml.name() == u"image";
        if (depth == 1) {
            source.viewBox = viewBoxOf(xml.attributes());
            cut = xml.characterOffset();
            result.head = text.left(cut);
        } else if (isImage && depth > 2) {
            sourceFault(asset,
                        QStringLiteral("line %1: a photograph inside another element; "
                                       "the course places only those under the root")
                            .arg(xml.lineNumber()));
        } else if (depth == 2 && (isImage || xml.name() == u"defs")) {
            if (isImage)
                source.photos.append(photo(asset, xml.attributes()));
            xml.skipCurrentElement();
            --depth;
            const qsizetype end = xml.characterOffset();
            // A source cut anywhere but around the element stops here
            // rather than draw garbled.
            if (!QStringView(text).sliced(start).startsWith(isImage ? u"<image" : u"<defs")
                || text.at(end - 1) != u'>')
                sourceFault(asset,
                            QStringLiteral("an element could not be cut out at line %1")
                                .arg(xml.lineNumber()));
            drawing += QStringView(text).sliced(cut, start - cut);
            if (isImage)
                result.drawings.append(std::exchange(drawing, {}));
            else
                result.definitions += QStringView(text).sliced(start, end - start);
            cut = end;
        }
    }
    if (xml.hasError())
        sourceFault(asset,
                    QStringLiteral("line %1: %2").arg(xml.lineNumber()).arg(xml.errorString()));
    result.drawings.append(drawing);
    return result;
}

// Each drawing made a document of its own, with the root and the
// definitions. A paint server the renderer lacks (a pattern) gives way to
// the colour the source names after it: fill="url(#dither) #c0e0e4".
void makeDocuments(const Cut &cut, Source &source)
{
    static const QRegularExpression fallback(QStringLiteral(R"(url\(#[^)]*\)\s+(#[0-9A-Fa-f]+))"));
    static const QRegularExpression comment(QStringLiteral("<!--.*?-->"),
                                            QRegularExpression::DotMatchesEverythingOption);
    for (const QString &part : cut.drawings) {
        source.drawingEmpty.append(QString(part).remove(comment).trimmed().isEmpty());
        source.drawings.append(
            QString(cut.head + cut.definitions + part + QLatin1String("</svg>\n"))
                .replace(fallback, QStringLiteral("\\1"))
                .toUtf8());
    }
}

Source split(const char *asset)
{
    QFile file(assetPath(asset, ".svg"));
    if (!file.open(QIODevice::ReadOnly))
        sourceFault(asset, QStringLiteral("its SVG source is not among the assets"));
    const QString text = QString::fromUtf8(file.readAll());
    Source source;
    const Cut cut = cutAtPhotographs(asset, text, source);
    if (source.viewBox.isEmpty())
        sourceFault(asset, QStringLiteral("its root element has no size"));
    makeDocuments(cut, source);
    return source;
}

// One drawing, rendered by the toolkit's SVG image plugin: loaded when
// first used, it keeps the SVG library out of a course never zoomed.
QImage render(const QByteArray &svg, QSize pixels)
{
    QBuffer buffer;
    buffer.setData(svg);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "svg");
    reader.setAutoDetectImageFormat(false);
    reader.setScaledSize(pixels);
    return reader.read();
}

void drawPhoto(QPainter &painter, const Photo &photo, const QRectF &viewBox, qreal sx, qreal sy)
{
    QElapsedTimer timer;
    timer.start();
    const QImage image = readPng(photo.path);
    if (image.isNull())
        qFatal("The photograph %s does not read", qPrintable(photo.path));
    // Where it goes and which part of it, as SVG fits a picture to its box,
    // worked out in the figure's units.
    QRectF box = photo.box;
    QRectF part = image.rect();
    const qreal aspect = part.width() / part.height();
    const qreal boxAspect = box.width() / box.height();
    if (photo.fit == Photo::Slice) {
        if (aspect > boxAspect)
            part.setWidth(part.height() * boxAspect);
        else
            part.setHeight(part.width() / boxAspect);
        part.moveCenter(QRectF(image.rect()).center());
    } else if (photo.fit == Photo::Meet) {
        const QPointF centre = box.center();
        if (aspect > boxAspect)
            box.setHeight(box.width() / aspect);
        else
            box.setWidth(box.height() * aspect);
        box.moveCenter(centre);
    }
    const QRectF target((box.x() - viewBox.x()) * sx, (box.y() - viewBox.y()) * sy,
                        box.width() * sx, box.height() * sy);
    // Scaled down by averaging every pixel it covers, the photograph keeps
    // its detail without grain; the painter only places it.
    const QImage fitted =
        image.copy(part.toRect())
            .scaled(target.size().toSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    painter.drawImage(target, fitted);
    qCDebug(lcArt, "  photograph %s, %dx%d px, scaled to %dx%d in %lld ms", qPrintable(photo.path),
            image.width(), image.height(), fitted.width(), fitted.height(), timer.elapsed());
}

// Where the SVG plugin is not installed: the PNG, scaled smoothly.
QImage stretched(const char *asset, QSize pixels)
{
    static bool warned = false;
    if (!std::exchange(warned, true))
        qCWarning(lcArt,
                  "The toolkit's SVG image plugin is not installed (Debian: libqt6svg6): "
                  "zoomed pictures are their PNGs scaled, and blurred");
    QImage image = readPng(assetPath(asset, "@2x.png"));
    if (image.isNull())
        image = readPng(assetPath(asset));
    return image.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace

QSize naturalSize(const char *asset)
{
    QImageReader reader(assetPath(asset), "png");
    reader.setAutoDetectImageFormat(false);
    return reader.size();
}

QSize scaled(QSize size, qreal scale)
{
    return QSize(qRound(size.width() * scale), qRound(size.height() * scale));
}

QImage drawn(const char *asset, qreal scale, qreal devicePixelRatio)
{
    QElapsedTimer timer;
    timer.start();
    if (!(scale > 0))
        qFatal("The picture %s asked for at a scale of %g", asset, scale);
    const QSize logical = scaled(naturalSize(asset), scale);
    if (logical.isEmpty())
        sourceFault(asset, QStringLiteral("it is not among the assets"));
    const QSize pixels(qRound(logical.width() * devicePixelRatio),
                       qRound(logical.height() * devicePixelRatio));
    // Figures are 24-bit pictures on white, as their PNGs are.
    const bool opaque = qstrncmp(asset, "figures/", 8) == 0;
    const Source source = split(asset);

    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(opaque ? Qt::white : Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const qreal sx = pixels.width() / source.viewBox.width();
    const qreal sy = pixels.height() / source.viewBox.height();
    for (qsizetype i = 0; i < source.drawings.size(); ++i) {
        if (!source.drawingEmpty[i]) {
            const QImage layer = render(source.drawings[i], pixels);
            if (layer.isNull()) {
                if (QImageReader::supportedImageFormats().contains("svg"))
                    sourceFault(asset, QStringLiteral("its SVG source does not draw"));
                QImage fallback = stretched(asset, pixels);
                fallback.setDevicePixelRatio(devicePixelRatio);
                return fallback;
            }
            painter.drawImage(0, 0, layer);
        }
        if (i < source.photos.size())
            drawPhoto(painter, source.photos[i], source.viewBox, sx, sy);
    }
    painter.end();
    if (opaque)
        image = std::move(image).convertToFormat(QImage::Format_RGB32);
    image.setDevicePixelRatio(devicePixelRatio);
    qCDebug(lcArt, "%s at %g x %g: %dx%d px in %lld ms", asset, scale, devicePixelRatio,
            pixels.width(), pixels.height(), timer.elapsed());
    return image;
}

} // namespace Capacitores::Art
