#include "look.h"

#include <QApplication>
#include <QFontDatabase>
#include <QPainter>
#include <QPalette>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QVariant>
#include <QWidget>

#include <memory>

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

QFont qfont(Font font, qreal scale, qreal dpi)
{
    QFont f = qfont(font);
    // Whole pixels would make a line grow faster or slower than its page:
    // the size in points the device turns into exactly px × scale pixels.
    if (!qFuzzyCompare(scale, 1.0) && dpi > 0)
        f.setPointSizeF((font.px > 0 ? font.px : 11) * scale * 72 / dpi);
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

namespace {

// Where a window keeps its scale.
constexpr const char *scaleProperty = "capacitoresScale";

// The classic style, with the parts it draws at fixed pixel sizes drawn at
// the page's scale. At 100 % it is the classic style, pixel for pixel.
class ZoomStyle : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    int pixelMetric(PixelMetric metric, const QStyleOption *option,
                    const QWidget *widget) const override
    {
        const int size = QProxyStyle::pixelMetric(metric, option, widget);
        switch (metric) {
        case PM_SliderLength:
        case PM_ExclusiveIndicatorWidth:
        case PM_ExclusiveIndicatorHeight:
        case PM_IndicatorWidth:
        case PM_IndicatorHeight:
        case PM_RadioButtonLabelSpacing:
        case PM_CheckBoxLabelSpacing: return qRound(size * scaleOf(widget));
        default: return size;
        }
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override
    {
        const qreal scale = scaleOf(widget);
        // The circle and the box are drawn pixel by pixel at their size of
        // 100 %: drawn so, magnified.
        if ((element == PE_IndicatorRadioButton || element == PE_IndicatorCheckBox)
            && !qFuzzyCompare(scale, 1.0)) {
            auto small = std::make_unique<QStyleOption>(*option);
            small->rect = QRect(QPoint(), (QSizeF(option->rect.size()) / scale).toSize());
            painter->save();
            painter->translate(option->rect.topLeft());
            painter->scale(scale, scale);
            QProxyStyle::drawPrimitive(element, small.get(), painter, widget);
            painter->restore();
            return;
        }
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex *option, SubControl part,
                         const QWidget *widget) const override
    {
        const QRect rect = QProxyStyle::subControlRect(control, option, part, widget);
        const qreal scale = scaleOf(widget);
        if (control != CC_ComboBox || qFuzzyCompare(scale, 1.0))
            return rect;
        // The list's arrow button takes its width at the scale, the text the
        // rest.
        const QRect arrow = QProxyStyle::subControlRect(control, option, SC_ComboBoxArrow, widget);
        const int grown = qRound(arrow.width() * scale) - arrow.width();
        if (part == SC_ComboBoxArrow)
            return rect.adjusted(-grown, 0, 0, 0);
        if (part == SC_ComboBoxEditField)
            return rect.adjusted(0, 0, -grown, 0);
        return rect;
    }
};

} // namespace

qreal scaleOf(const QWidget *widget)
{
    // A dialog has no scale of its own: it goes up to the window that
    // opened it.
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        w = w->window();
        const QVariant scale = w->property(scaleProperty);
        if (scale.isValid())
            return scale.toReal();
    }
    return 1;
}

void setScale(QWidget *window, qreal scale)
{
    window->setProperty(scaleProperty, scale);
}

void apply(QApplication &app)
{
    // The classic bevelled style matches the raised buttons and panels the
    // pages are drawn with, on every platform.
    if (QStyle *style = QStyleFactory::create(QStringLiteral("Windows")))
        app.setStyle(new ZoomStyle(style));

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
