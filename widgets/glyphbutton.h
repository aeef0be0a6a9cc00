#pragma once

#include "pagedef.h"

#include <QPushButton>

namespace Capacitores {

// A push button with a two-state glyph left of its caption, the pair centred,
// four pixels between them; the glyph's grey half is drawn when disabled.
class GlyphButton : public QPushButton
{
    Q_OBJECT
public:
    explicit GlyphButton(Glyph glyph, const QString &text, QWidget *parent = nullptr);

    // At the scale of the page or dialog it stands on (Look::scaleOf), the
    // glyph is drawn Glyphs::side(scale) logical pixels wide, sharp for the
    // screen, and the gap to the caption is spacing times the scale. The
    // button's geometry and font are its window's to scale.
    static constexpr int spacing = 4;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Glyph m_glyph;
};

} // namespace Capacitores
