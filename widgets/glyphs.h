#pragma once

#include "pagedef.h"

#include <QPixmap>

namespace Capacitores::Glyphs {

// The normal (enabled) or grey (disabled) half of a two-state button glyph,
// its key colour made transparent, for a button on a page laid out at
// `scale` on a screen of `devicePixelRatio`; the pixmap carries the ratio.
// At scale 1 it is the 1x drawing scaled by whole pixels to the screen, as
// it always was. At any other scale its logical side is side(scale): the
// smallest of the 1x, 2x and 3x drawings that has the pixels needed, scaled
// down smoothly to them (beyond 3x, the 3x drawing blown up by whole pixels
// first), so that it is never blurred by enlarging and keeps the detail of
// the drawing. Each half is made once and kept in QPixmapCache. Null for
// Glyph::None; a glyph missing from the assets stops the program.
QPixmap half(Glyph glyph, bool enabled, qreal devicePixelRatio, qreal scale = 1.0);

inline constexpr int size = 16;

// The glyph's side on a page laid out at `scale`, in logical pixels.
int side(qreal scale);

} // namespace Capacitores::Glyphs
