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

    static constexpr int spacing = 4;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Glyph m_glyph;
};

} // namespace Capacitores
