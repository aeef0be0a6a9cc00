// Colours and fonts as the page tables name them: plain values the toolkit's
// drawing layer turns into its own (Look::qfont, toQColor), so that the
// tables build on the toolkit's core alone.
#pragma once

#include <QtGlobal>

namespace Capacitores {

// A colour as the pages name it: either a fixed RGB value or one of the
// desktop's roles, which the running desktop decides.
struct Colour {
    enum Role : quint8 { None, Rgb, WindowText, InfoBk, Background, BtnFace };
    Role role = None;
    quint32 rgb = 0; // 0xAARRGGBB, opaque

    constexpr bool isSet() const { return role != None; }
};

constexpr Colour rgb(int r, int g, int b)
{
    return {Colour::Rgb,
            0xff000000u | quint32(r & 0xff) << 16 | quint32(g & 0xff) << 8 | quint32(b & 0xff)};
}

namespace Colours {
inline constexpr Colour clBlack = rgb(0, 0, 0);
inline constexpr Colour clMaroon = rgb(128, 0, 0);
inline constexpr Colour clGreen = rgb(0, 128, 0);
inline constexpr Colour clNavy = rgb(0, 0, 128);
inline constexpr Colour clYellow = rgb(255, 255, 0);
inline constexpr Colour clFuchsia = rgb(255, 0, 255);
inline constexpr Colour clSkyBlue = rgb(166, 202, 240);
inline constexpr Colour clWhite = rgb(255, 255, 255);
inline constexpr Colour clRed = rgb(255, 0, 0);
inline constexpr Colour clLime = rgb(0, 255, 0);
inline constexpr Colour clBlue = rgb(0, 0, 255);
inline constexpr Colour clAqua = rgb(0, 255, 255);
inline constexpr Colour clSilver = rgb(192, 192, 192);
inline constexpr Colour clCream = rgb(255, 251, 240);
inline constexpr Colour clWindowText{Colour::WindowText};
inline constexpr Colour clInfoBk{Colour::InfoBk};
inline constexpr Colour clBackground{Colour::Background};
inline constexpr Colour clBtnFace{Colour::BtnFace};
} // namespace Colours

// A font as the pages give it: character height in pixels, weight and colour.
// A zero size means "the font of the page".
struct Font {
    int px = 0;
    bool bold = false;
    Colour colour{};

    constexpr bool isSet() const { return px != 0; }
};

constexpr Font bold(int px, Colour colour)
{
    return {px, true, colour};
}
constexpr Font regular(int px, Colour colour)
{
    return {px, false, colour};
}

} // namespace Capacitores
