#pragma once

#include "pagedef.h"

#include <QPixmap>

namespace Capacitores::Glyphs {

// The normal (enabled) or grey (disabled) half of a two-state button glyph,
// its key colour made transparent and scaled by whole pixels to the screen.
// Each half is made once and kept in QPixmapCache. Null for Glyph::None; a
// glyph missing from the assets stops the program.
QPixmap half(Glyph glyph, bool enabled, qreal devicePixelRatio);

inline constexpr int size = 16;

} // namespace Capacitores::Glyphs
