// The course's pictures at any zoom: drawn from their vector sources for a
// page laid out at a scale other than 100 %. The pictures at 100 % are the
// committed PNGs, which Course::picture(asset) reads; nothing here is used
// for them, so a course that is never zoomed never loads the SVG support.
#pragma once

#include <QImage>
#include <QLoggingCategory>
#include <QSize>

namespace Capacitores::Art {

// "capacitores.art": with its debug messages on
// (QT_LOGGING_RULES="capacitores.art.debug=true"), every picture drawn and
// every photograph read for it is reported, with the time it took.
Q_DECLARE_LOGGING_CATEGORY(lcArt)

// The size of a picture of the assets ("figures/form3_image1", "icons/right")
// at 100 %: that of its PNG, read from the file's header. Empty when the
// asset does not exist.
QSize naturalSize(const char *asset);

// A control's size on a page laid out at `scale`: each side times the scale,
// rounded to whole logical pixels.
QSize scaled(QSize size, qreal scale);

// The picture drawn from its vector source (assets/NAME.svg) for a page
// laid out at `scale` on a screen of `devicePixelRatio`: its logical size is
// scaled(naturalSize(asset), scale), its pixels that times the ratio, which
// it carries. The photographs a figure composes come from their 3x renders
// (photos/NAME@3x.png), scaled smoothly to the pixels they cover. Figures are
// opaque on white, as their PNGs; icons keep their transparency.
//
// Takes from a few to a hundred milliseconds: the caller keeps the result.
// A source that is missing or does not parse stops the program; where the
// toolkit's SVG support is not installed, the PNG scaled smoothly stands in,
// with one warning.
QImage drawn(const char *asset, qreal scale, qreal devicePixelRatio);

} // namespace Capacitores::Art
