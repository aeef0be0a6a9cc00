#pragma once

#include "pagedef.h"

#include <QPixmap>

namespace Capacitores::Glyphs {

// The normal (enabled) or grey (disabled) half of a two-state button glyph,
// its key colour made transparent and scaled by whole pixels to the screen.
// Each glyph is read once. Null for Glyph::None or a glyph missing from the
// assets.
QPixmap half(Glyph glyph, bool enabled, qreal devicePixelRatio);

inline constexpr int size = 16;

} // namespace Capacitores::Glyphs
