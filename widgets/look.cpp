#include "look.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QFontDatabase>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QPixmapCache>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QVariant>
#include <QWidget>

#include <variant>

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

namespace {

constexpr QPalette::ColorRole textRoles[] = {QPalette::WindowText, QPalette::ButtonText,
                                             QPalette::Text};
constexpr QPalette::ColorGroup textGroups[] = {QPalette::Active, QPalette::Inactive};

void setTextColour(QWidget *widget, QColor colour)
{
    // A palette of its own costs every control half a kilobyte: a control
    // whose page or panel already writes in its colour goes without.
    QPalette palette = widget->palette();
    bool inherited = true;
    for (auto group : textGroups)
        for (auto role : textRoles)
            inherited = inherited && palette.brush(group, role) == QBrush(colour);
    if (inherited)
        return;
    // One brush shared by the six entries.
    const QBrush brush(colour);
    for (auto group : textGroups)
        for (auto role : textRoles)
            palette.setBrush(group, role, brush);
    widget->setPalette(palette);
}

} // namespace

void Look::applyFont(QWidget *widget, Font font, Font fallback)
{
    const Font f = font.isSet() ? font : fallback;
    widget->setFont(qfont(f));
    const Colour colour = f.colour.isSet() ? f.colour : fallback.colour;
    if (colour.isSet())
        setTextColour(widget, toQColor(colour));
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
// A dialog's scale as last shown, and what its parts were at 100 %.
constexpr const char *shownAtProperty = "capacitoresShownAt";
constexpr const char *designGeometryProperty = "capacitoresDesignGeometry";
constexpr const char *designFontProperty = "capacitoresDesignFont";
constexpr const char *designSizeProperty = "capacitoresDesignSize";

// While the style draws a part at its size of 100 %, to magnify it, every
// metric it asks for is the one of 100 %.
thread_local int drawingAtHundred = 0;

qreal styleScale(const QWidget *widget)
{
    return drawingAtHundred ? 1 : scaleOf(widget);
}

// A rectangle of 100 % at a scale: its edges scaled and rounded, so that
// parts that meet at 100 % still meet.
QRect scaledRect(QRect rect, qreal scale)
{
    const int left = qRound(rect.x() * scale), top = qRound(rect.y() * scale);
    return QRect(left, top, qRound((rect.x() + rect.width()) * scale) - left,
                 qRound((rect.y() + rect.height()) * scale) - top);
}

QFont fontAt(QFont font, qreal scale, qreal dpi)
{
    if (qFuzzyCompare(scale, 1.0))
        return font;
    // As qfont(): the size the device turns into exactly the pixels of 100 %
    // times the scale.
    const qreal px = font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * dpi / 72;
    font.setPointSizeF(px * scale * 72 / dpi);
    return font;
}

// The value a widget had at 100 %, kept the first time it is scaled.
template<class T>
T designValue(QWidget *widget, const char *property, const T &now)
{
    const QVariant kept = widget->property(property);
    if (kept.isValid())
        return kept.value<T>();
    widget->setProperty(property, QVariant::fromValue(now));
    return now;
}

// Shows a dialog at the scale of the window that opened it. One the toolkit
// lays out (a message, the file and print dialogs) takes its font at the
// scale, and its layout follows with the style's metrics. One whose parts
// stand where it placed them is scaled as a page is: its size, every part's
// geometry and every font set on a part.
void scaleDialog(QDialog *dialog)
{
    const qreal scale = scaleOf(dialog);
    const QVariant shown = dialog->property(shownAtProperty);
    if (shown.isValid() ? qFuzzyCompare(shown.toReal(), scale) : qFuzzyCompare(scale, 1.0))
        return;
    dialog->setProperty(shownAtProperty, scale);
    const qreal dpi = dialog->logicalDpiY();
    dialog->setFont(fontAt(designValue(dialog, designFontProperty, dialog->font()), scale, dpi));
    if (dialog->layout())
        return;
    for (QWidget *part : dialog->findChildren<QWidget *>()) {
        if (part->isWindow())
            continue;
        if (part->testAttribute(Qt::WA_SetFont) || part->property(designFontProperty).isValid())
            part->setFont(fontAt(designValue(part, designFontProperty, part->font()), scale, dpi));
        if (part->parentWidget() == dialog)
            part->setGeometry(
                scaledRect(designValue(part, designGeometryProperty, part->geometry()), scale));
    }
    const QSize design = designValue(dialog, designSizeProperty, dialog->size());
    const QSize size = scaledRect(QRect(QPoint(), design), scale).size();
    // Before the dialog places itself over the window that opened it.
    if (dialog->minimumSize() == dialog->maximumSize())
        dialog->setFixedSize(size);
    else
        dialog->resize(size);
}

// Every dialog is scaled as it is shown: none has to ask for it.
class DialogScaler : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            if (auto *dialog = qobject_cast<QDialog *>(watched))
                scaleDialog(dialog);
        return QObject::eventFilter(watched, event);
    }
};

// A copy of a style option of the kinds the style magnifies, for a
// rectangle of 100 %. Style options have no virtual destructor, so the copy
// is kept as its own type and handed out as the base.
class OptionCopy
{
public:
    using Any = std::variant<QStyleOption, QStyleOptionFrame, QStyleOptionButton,
                             QStyleOptionFocusRect, QStyleOptionSlider, QStyleOptionComboBox>;
    explicit OptionCopy(Any any)
        : m_any(std::move(any))
    {
    }
    QStyleOption *get()
    {
        return std::visit([](auto &option) -> QStyleOption * { return &option; }, m_any);
    }

private:
    Any m_any;
};

OptionCopy copyAt(const QStyleOption *option, QRect rect, qreal scale)
{
    OptionCopy copy = [&] {
        if (auto *frame = qstyleoption_cast<const QStyleOptionFrame *>(option)) {
            QStyleOptionFrame f(*frame);
            f.lineWidth = qMax(frame->lineWidth > 0 ? 1 : 0, qRound(frame->lineWidth / scale));
            f.midLineWidth = qRound(frame->midLineWidth / scale);
            return OptionCopy(f);
        }
        if (auto *button = qstyleoption_cast<const QStyleOptionButton *>(option))
            return OptionCopy(*button);
        if (auto *focus = qstyleoption_cast<const QStyleOptionFocusRect *>(option))
            return OptionCopy(*focus);
        if (auto *slider = qstyleoption_cast<const QStyleOptionSlider *>(option))
            return OptionCopy(*slider);
        if (auto *combo = qstyleoption_cast<const QStyleOptionComboBox *>(option))
            return OptionCopy(*combo);
        return OptionCopy(*option);
    }();
    copy.get()->rect = rect;
    return copy;
}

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
        case PM_SliderThickness:
        case PM_SliderControlThickness:
        case PM_ExclusiveIndicatorWidth:
        case PM_ExclusiveIndicatorHeight:
        case PM_IndicatorWidth:
        case PM_IndicatorHeight:
        case PM_RadioButtonLabelSpacing:
        case PM_CheckBoxLabelSpacing:
        case PM_DefaultFrameWidth:
        case PM_ComboBoxFrameWidth:
        case PM_SpinBoxFrameWidth:
        case PM_FocusFrameHMargin:
        case PM_FocusFrameVMargin:
        case PM_ButtonMargin:
        case PM_ButtonDefaultIndicator:
        case PM_ButtonShiftHorizontal:
        case PM_ButtonShiftVertical:
        case PM_MenuButtonIndicator:
        case PM_ButtonIconSize:
        case PM_SmallIconSize:
        case PM_LargeIconSize:
        case PM_IconViewIconSize:
        case PM_ListViewIconSize:
        case PM_MessageBoxIconSize:
        case PM_ScrollBarExtent:
        case PM_ScrollBarSliderMin:
        case PM_HeaderMargin:
        case PM_HeaderMarkSize:
        case PM_SplitterWidth:
        case PM_TextCursorWidth:
        case PM_ToolBarIconSize:
        case PM_MenuHMargin:
        case PM_MenuVMargin:
        case PM_MenuPanelWidth:
        case PM_LayoutLeftMargin:
        case PM_LayoutTopMargin:
        case PM_LayoutRightMargin:
        case PM_LayoutBottomMargin:
        case PM_LayoutHorizontalSpacing:
        case PM_LayoutVerticalSpacing: return qRound(size * styleScale(widget));
        default: return size;
        }
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override
    {
        const qreal scale = styleScale(widget);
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
        if (qFuzzyCompare(scale, 1.0) || !drawnAtHundred(element)) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        const auto drawAtHundred = [&](const QStyleOption *small, QPainter *p) {
            QProxyStyle::drawPrimitive(element, small, p, widget);
        };
        // The same part in the same state looks the same wherever it stands:
        // magnified once, it is copied from then on.
        const qreal ratio = painter->device()->devicePixelRatioF();
        const QString key = magnifiedKey(element, option, scale, ratio);
        if (key.isEmpty()) {
            magnify(option, painter, scale, drawAtHundred);
            return;
        }
        QPixmap magnified;
        if (!QPixmapCache::find(key, &magnified)) {
            QImage image(option->rect.size() * ratio, QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(ratio);
            image.fill(Qt::transparent);
            {
                QPainter p(&image);
                auto at = copyAt(option, QRect(QPoint(), option->rect.size()), 1);
                magnify(at.get(), &p, scale, drawAtHundred);
            }
            magnified = QPixmap::fromImage(std::move(image));
            QPixmapCache::insert(key, magnified);
        }
        painter->drawPixmap(option->rect.topLeft(), magnified);
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                            QPainter *painter, const QWidget *widget) const override
    {
        const qreal scale = styleScale(widget);
        // A slider (its groove, its handle with the checker of a locked one)
        // and a list's box (its frame and arrow) are drawn whole at 100 %,
        // then magnified; a list's text is drawn apart, sharp.
        if (qFuzzyCompare(scale, 1.0) || (control != CC_Slider && control != CC_ComboBox)) {
            QProxyStyle::drawComplexControl(control, option, painter, widget);
            return;
        }
        magnify(option, painter, scale, [&](const QStyleOption *small, QPainter *p) {
            QProxyStyle::drawComplexControl(
                control, static_cast<const QStyleOptionComplex *>(small), p, widget);
        });
    }

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex *option, SubControl part,
                         const QWidget *widget) const override
    {
        const QRect rect = QProxyStyle::subControlRect(control, option, part, widget);
        const qreal scale = styleScale(widget);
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

    QRect subElementRect(SubElement element, const QStyleOption *option,
                         const QWidget *widget) const override
    {
        const QRect rect = QProxyStyle::subElementRect(element, option, widget);
        const qreal scale = styleScale(widget);
        if (element != SE_LineEditContents || qFuzzyCompare(scale, 1.0))
            return rect;
        // A field keeps its text two pixels in from its frame at 100 %:
        // that margin, too, at the scale.
        const int margin = qRound(2 * scale) - 2;
        return rect.adjusted(margin, 0, -margin, 0);
    }

    void polish(QWidget *widget) override
    {
        QProxyStyle::polish(widget);
        if (widget->isWindow() && qobject_cast<QDialog *>(widget))
            widget->installEventFilter(&m_dialogScaler);
    }
    using QProxyStyle::polish;

    void unpolish(QWidget *widget) override
    {
        widget->removeEventFilter(&m_dialogScaler);
        QProxyStyle::unpolish(widget);
    }
    using QProxyStyle::unpolish;

private:
    // The parts drawn pixel by pixel at their size of 100 % (bevels, frames,
    // the focus rectangle's dots): drawn so and magnified, they keep their
    // look at every scale instead of staying hairlines.
    static bool drawnAtHundred(PrimitiveElement element)
    {
        switch (element) {
        case PE_FrameFocusRect:
        case PE_PanelButtonCommand:
        case PE_PanelButtonBevel:
        case PE_PanelButtonTool:
        case PE_FrameButtonBevel:
        case PE_FrameButtonTool:
        case PE_FrameDefaultButton:
        case PE_Frame:
        case PE_FrameLineEdit:
        case PE_PanelLineEdit:
        case PE_FrameGroupBox:
        case PE_FrameMenu:
        case PE_FrameTabWidget: return true;
        default: return false;
        }
    }

    // What a magnified part's pixels depend on; none for a part too large
    // to be worth keeping (a panel filling the page).
    static QString magnifiedKey(PrimitiveElement element, const QStyleOption *option, qreal scale,
                                qreal ratio)
    {
        const QSize size = option->rect.size();
        if (size.isEmpty() || qint64(size.width()) * size.height() > 512 * 512)
            return {};
        QString key = QStringLiteral("capacitores-magnified-%1-%2x%3-%4-%5-%6-%7-%8-%9")
                          .arg(int(element))
                          .arg(size.width())
                          .arg(size.height())
                          .arg(scale)
                          .arg(ratio)
                          .arg(int(option->state))
                          .arg(int(option->direction))
                          .arg(option->palette.cacheKey())
                          .arg(int(option->palette.currentColorGroup()));
        if (auto *frame = qstyleoption_cast<const QStyleOptionFrame *>(option))
            key += QStringLiteral("-f%1-%2-%3-%4")
                       .arg(frame->lineWidth)
                       .arg(frame->midLineWidth)
                       .arg(int(frame->features))
                       .arg(int(frame->frameShape));
        else if (auto *button = qstyleoption_cast<const QStyleOptionButton *>(option))
            key += QStringLiteral("-b%1").arg(int(button->features));
        else if (auto *focus = qstyleoption_cast<const QStyleOptionFocusRect *>(option))
            key += QStringLiteral("-r%1").arg(focus->backgroundColor.rgba());
        return key;
    }

    template<class Draw>
    static void magnify(const QStyleOption *option, QPainter *painter, qreal scale, Draw draw)
    {
        const QRect target = option->rect;
        if (target.isEmpty())
            return;
        const QSize small(qMax(1, qRound(target.width() / scale)),
                          qMax(1, qRound(target.height() / scale)));
        QImage image(small, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter p(&image);
            auto copy = copyAt(option, QRect(QPoint(), small), scale);
            ++drawingAtHundred;
            draw(copy.get(), &p);
            --drawingAtHundred;
        }
        painter->save();
        painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter->drawImage(target, image);
        painter->restore();
    }

    DialogScaler m_dialogScaler;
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
