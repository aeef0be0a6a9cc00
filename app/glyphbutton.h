#pragma once

#include "pagedef.h"

#include <QPushButton>

namespace Capacitores {

// A push button with a two-state glyph left of its caption, the pair centred,
// four pixels between them; the glyph's grey half is drawn when disabled.
class GlyphButton : public QPushButton
{
    Q_OBJECT
    // The scale of the page the button is laid out on (1.25 for 125 %): the
    // glyph is drawn Glyphs::side(scale) logical pixels wide, sharp for the
    // screen, and the gap to the caption is spacing times the scale. The
    // button's geometry and font are the page's to scale. 1 by default.
    Q_PROPERTY(qreal scale READ scale WRITE setScale)
public:
    explicit GlyphButton(Glyph glyph, const QString &text, QWidget *parent = nullptr);

    qreal scale() const { return m_scale; }
    void setScale(qreal scale);

    static constexpr int spacing = 4;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Glyph m_glyph;
    qreal m_scale = 1.0;
};

} // namespace Capacitores
