// The course's common look: named colours, the one sans-serif face in its
// pixel sizes, and the application-wide style.
#pragma once

#include <QColor>
#include <QFont>
#include <QRgb>
#include <QString>

class QApplication;
class QWidget;

namespace Capacitores {

// A colour as the pages name it: either a fixed RGB value or one of the
// desktop's roles, which the running desktop decides.
struct Colour {
    enum Role : quint8 { None, Rgb, WindowText, InfoBk, Background, BtnFace };
    Role role = None;
    QRgb rgb = 0;

    constexpr bool isSet() const { return role != None; }
};

constexpr Colour rgb(int r, int g, int b)
{
    return {Colour::Rgb, qRgb(r, g, b)};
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

QColor toQColor(Colour colour);

// The resource path of an asset named as the tables name it
// ("figures/form3_image1", "glyphs/home"), with the file's ending.
QString assetPath(const char *name, const char *ending = ".png");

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

namespace Look {
// The family every text of the course is set in, and the stretch that makes
// bold text run as wide as the lines were laid out for.
inline constexpr const char *family = "Liberation Sans";
inline constexpr int boldStretch = 110;

QFont qfont(Font font);
// The font at `scale` on a device of `dpi` logical dots per inch (the
// widget's): px × scale pixels high, fractions included.
QFont qfont(Font font, qreal scale, qreal dpi);
// Height of a one-line label in the given pixel size (13 for 11 px text, …).
int lineHeight(int px);
// True when the course's face is installed; otherwise the nearest sans-serif
// stands in.
bool hasCourseFace();

// Style, palette and font shared by the program, its gallery and its tests.
// The style draws the toolkit's own parts of a control (a slider's handle and
// groove, an option's circle, a list's arrow, bevels, frames, the focus
// rectangle, the margin of a field's text) at the scale of the page that
// holds it, and shows every dialog at the scale of the page that opened it.
void apply(QApplication &app);

// The scale a widget is drawn at (1 at 100 %): that of the window it stands
// in, or, for a dialog, that of the window that opened it; 1 where no window
// has one. Every control, drawing, dialog and the style read it here, so a
// new one is at the page's scale by reading it, and nothing keeps a copy.
qreal scaleOf(const QWidget *widget);
// Gives a window (a page) its scale: the one place a scale is kept.
void setScale(QWidget *window, qreal scale);
} // namespace Look

} // namespace Capacitores
