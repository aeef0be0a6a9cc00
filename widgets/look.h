// The course's common look: the tables' colours and fonts as the toolkit
// draws them, the one sans-serif face in its pixel sizes, and the
// application-wide style.
#pragma once

#include "colours.h"

#include <QColor>
#include <QFont>
#include <QString>

class QApplication;
class QWidget;

namespace Capacitores {

QColor toQColor(Colour colour);

// The resource path of an asset named as the tables name it
// ("figures/form3_image1", "glyphs/home"), with the file's ending.
QString assetPath(const char *name, const char *ending = ".png");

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
// Gives a widget a table font (unset: `fallback`, the font of its page) and
// its text colour.
void applyFont(QWidget *widget, Font font, Font fallback);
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
