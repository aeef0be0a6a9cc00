#include "look.h"

#include <QApplication>
#include <QFontDatabase>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

namespace Capacitores {

QColor toQColor(Colour colour)
{
    switch (colour.role) {
    case Colour::Rgb: return QColor::fromRgb(colour.rgb);
    case Colour::WindowText:
        return QApplication::palette().color(QPalette::Active, QPalette::WindowText);
    case Colour::InfoBk:
        return QApplication::palette().color(QPalette::Active, QPalette::ToolTipBase);
    case Colour::Background:
        // Qt knows no desktop-background role; the classic default teal stands in.
        return QColor(0, 128, 128);
    case Colour::BtnFace: return QApplication::palette().color(QPalette::Active, QPalette::Button);
    case Colour::None: break;
    }
    return {};
}

QString assetPath(const char *name, const char *ending)
{
    return QStringLiteral(":/assets/") + QLatin1String(name) + QLatin1String(ending);
}

namespace Look {

QFont qfont(Font font)
{
    QFont f;
    f.setFamilies(
        {QString::fromLatin1(family), QStringLiteral("Arial"), QStringLiteral("Helvetica")});
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(font.px > 0 ? font.px : 11);
    f.setBold(font.bold);
    if (font.bold)
        f.setStretch(boldStretch);
    f.setKerning(true);
    return f;
}

int lineHeight(int px)
{
    // Line heights of the face at 96 dpi, as the pages were laid out.
    switch (px) {
    case 11: return 13;
    case 13: return 16;
    case 16: return 20;
    case 19: return 24;
    case 24: return 29;
    case 32: return 37;
    default: return (px * 6 + 2) / 5;
    }
}

bool hasCourseFace()
{
    return QFontDatabase::families().contains(QString::fromLatin1(family));
}

void apply(QApplication &app)
{
    // The classic bevelled style matches the raised buttons and panels the
    // pages are drawn with, on every platform.
    if (QStyle *style = QStyleFactory::create(QStringLiteral("Windows")))
        app.setStyle(style);

    QPalette palette = app.style()->standardPalette();
    palette.setColor(QPalette::Button, QColor(212, 208, 200));
    palette.setColor(QPalette::Window, QColor(212, 208, 200));
    palette.setColor(QPalette::ToolTipBase, QColor(255, 255, 225));
    palette.setColor(QPalette::Base, Qt::white);
    // Disabled text keeps the style's grey, so a locked control looks locked.
    for (auto group : {QPalette::Active, QPalette::Inactive})
        for (auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
            palette.setColor(group, role, Qt::black);
    app.setPalette(palette);
    app.setFont(qfont(regular(11, Colours::clWindowText)));
}

} // namespace Look
} // namespace Capacitores
