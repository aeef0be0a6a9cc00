#include "page.h"

#include "art.h"
#include "builder.h"
#include "look.h"
#include "radiogroup.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QResizeEvent>
#include <QScreen>
#include <QWindow>

#include <algorithm>

namespace Capacitores {

Page::Page(const PageDef &definition, PageHost &course)
    : QWidget(nullptr)
    , m_definition(definition)
    , m_course(course)
{
    const PageSpec &layout = definition.page;
    setObjectName(QStringLiteral("Form%1").arg(layout.number));
    setWindowTitle(QString::fromUtf8(layout.caption));
    setAccessibleName(windowTitle());
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, toQColor(layout.background));
    setPalette(palette);
    setAutoFillBackground(true);
    Look::applyFont(this, layout.font, layout.font);
    resize(632, layout.clientHeight);
}

Page::~Page() = default;

void Page::missingControl(const char *name) const
{
    tableFault(*this, name, "the page's family needs this control, of another kind or missing");
}

void Page::build()
{
    if (m_built)
        return;
    m_built = true;
    Builder builder(*this);
    builder.addAll(m_definition.page.controls.rows());
    builder.finish();
    built();
    // A page made while the course is zoomed takes the course's size.
    if (!qFuzzyCompare(scale(), 1.0) || !m_origin.isNull() || m_fullScreen)
        layOut(scale(), m_origin, m_fullScreen);
    connect(&m_course, &PageHost::pictureReady, this, [this](const QByteArray &asset, qreal scale) {
        if (!qFuzzyCompare(scale, this->scale()))
            return;
        for (const ControlPlacement &placed : m_placed)
            if (placed.picture && asset == placed.picture)
                showPicture(static_cast<QLabel *>(placed.widget), placed.picture);
    });
    if (isVisible())
        showBuiltControls();
}

void Page::showBuiltControls()
{
    // Built while on screen (the main page, as its window is first exposed):
    // what showing the page would have shown is shown now, and the first
    // control in tab order takes the focus as on activation.
    for (QWidget *child : findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (!child->isWindow() && !child->testAttribute(Qt::WA_WState_ExplicitShowHide))
            child->show();
    }
    preparePictures();
    if (isActiveWindow() && !focusWidget())
        focusNextChild();
}

void Page::built() {}
void Page::laidOut() {}

void Page::place(QWidget *widget, const Control &row, Font font, Scaling scaling)
{
    // A label is as wide as its text and one line high: as the builder made it.
    const QRect geometry =
        scaling == Scaling::LineWidth ? widget->geometry() : QRect(row.x, row.y, row.w, row.h);
    m_placed.push_back({widget, geometry, font, scaling, row.picture, row.text, row.fill});
    if (qobject_cast<QAbstractButton *>(widget))
        widget->installEventFilter(this);
    // Lines in large letters are drawn once for a layout (paintLargeText()).
    // A label gone leaves its entry: another at its address is drawn anew
    // unless it shows the same line in the same letters, the same pixels.
    if (qobject_cast<QLabel *>(widget) && !row.picture)
        widget->installEventFilter(this);
    if (row.fill)
        widget->setGeometry(m_fullScreen ? area() : rect());
}

void Page::addPicture(QLabel *label, const char *asset)
{
    m_pictures.push_back({label, asset});
}

void Page::preparePictures()
{
    if (m_pictures.empty())
        return;
    for (const PendingPicture &picture : m_pictures)
        showPicture(picture.label, picture.asset);
    m_pictures.clear();
}

void Page::showPicture(QLabel *label, const char *asset)
{
    const qreal scale = this->scale();
    label->setPixmap(qFuzzyCompare(scale, 1.0) ? m_course.picture(asset)
                                               : m_course.pictureSoon(asset, scale));
}

QSize Page::designSize(qreal scale) const
{
    return QSize(qRound(632 * scale), qRound(m_definition.page.clientHeight * scale));
}

qreal Page::scale() const
{
    return Look::scaleOf(this);
}

QRect Page::area() const
{
    return QRect(m_origin, designSize(scale()));
}

namespace {

// A row's rectangle at a scale: its edges scaled and rounded, so that rows
// that meet at 100 % still meet.
QRect scaled(QRect rect, qreal scale)
{
    const int left = qRound(rect.x() * scale), top = qRound(rect.y() * scale);
    return QRect(left, top, qRound((rect.x() + rect.width()) * scale) - left,
                 qRound((rect.y() + rect.height()) * scale) - top);
}

} // namespace

int Page::fitLine(QLabel *label, const ControlPlacement &placed, qreal scale)
{
    const int advance = label->fontMetrics().horizontalAdvance(label->text());
    // A line of the table runs as wide as at 100 % times the scale, to the
    // pixel: the font's hinting makes some sizes a little wider than their
    // share, and lines laid out to their page's edge would lose their end.
    // The letters close up by the fraction of a pixel that takes.
    const int room = qRound((placed.geometry.width() - 1) * scale);
    if (advance <= room || !placed.text || label->text() != QString::fromUtf8(placed.text)
        || label->text().size() < 2)
        return advance;
    QFont font = label->font();
    font.setLetterSpacing(QFont::AbsoluteSpacing,
                          -qreal(advance - room) / (label->text().size() - 1));
    label->setFont(font);
    return label->fontMetrics().horizontalAdvance(label->text());
}

void Page::layOut(qreal scale, QPoint origin, bool fillsScreen)
{
    Look::setScale(this, scale);
    m_origin = origin;
    m_fullScreen = fillsScreen;
    const qreal dpi = logicalDpiY();
    // Controls of one size and weight share one font: it is looked up once
    // for the page, not once for each control (the colour is the palette's).
    std::vector<std::pair<std::pair<int, bool>, QFont>> fonts;
    const auto fontOf = [&](Font font) -> const QFont & {
        const std::pair<int, bool> key(font.px, font.bold);
        for (const auto &[known, made] : fonts)
            if (known == key)
                return made;
        return fonts.emplace_back(key, Look::qfont(font, scale, dpi)).second;
    };
    // A visible page is drawn once, at its new layout, not at each control's
    // move on the way.
    const bool drawnAlready = isVisible() && updatesEnabled();
    if (drawnAlready)
        setUpdatesEnabled(false);
    setFont(fontOf(m_definition.page.font));
    for (const ControlPlacement &placed : m_placed) {
        QWidget *widget = placed.widget;
        if (placed.font.isSet())
            widget->setFont(fontOf(placed.font));
        QRect geometry = scaled(placed.geometry, scale);
        if (widget->parentWidget() == this)
            geometry.translate(origin);
        if (placed.fill)
            geometry =
                m_fullScreen ? area() : QRect(QPoint(), isVisible() ? size() : designSize(scale));
        switch (placed.scaling) {
        case Scaling::Placed: widget->setGeometry(geometry); break;
        case Scaling::LineWidth:
            if (auto *label = qobject_cast<QLabel *>(widget))
                geometry.setWidth(fitLine(label, placed, scale) + 1);
            widget->setGeometry(geometry);
            break;
        case Scaling::Picture:
            geometry.setSize(Art::scaled(placed.geometry.size(), scale));
            if (!static_cast<QLabel *>(widget)->pixmap().isNull())
                showPicture(static_cast<QLabel *>(widget), placed.picture);
            widget->setGeometry(geometry);
            break;
        case Scaling::Arranged:
            widget->setGeometry(geometry);
            // Laid out while hidden, it has no resize event to go by.
            if (auto *group = qobject_cast<RadioGroup *>(widget))
                group->arrange();
            break;
        }
    }
    laidOut();
    if (drawnAlready)
        setUpdatesEnabled(true);
    drawLargeTextAhead();
}

void Page::present(const View &view, bool layOutNow)
{
    QScreen *screen = view.screen ? view.screen : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    auto [scale, origin] = view.fullScreen ? fitTo(screen->geometry().size())
                                           : std::pair<qreal, QPoint>(view.zoom, QPoint());
    const bool leaving = m_fullScreen && !view.fullScreen;
    // A window on the screen that is about to fill it keeps its layout until
    // the window manager has given it the screen's size, and its resize lays
    // it out: laid out now, it would be drawn at the full screen's scale in
    // its old size, cropped, only to be drawn again a moment later.
    const bool untilFilled = view.fullScreen && !m_fullScreen && m_built && !m_layoutDue
        && layOutNow && isVisible() && !view.sizeItself && size() != screen->geometry().size();
    if (untilFilled) {
        m_fullScreen = true;
    } else if (!qFuzzyCompare(scale, this->scale()) || origin != m_origin || leaving
               || view.fullScreen != m_fullScreen || (m_layoutDue && layOutNow)) {
        if (m_built && layOutNow) {
            layOut(scale, origin, view.fullScreen);
            m_layoutDue = false;
        } else {
            m_layoutDue = m_built;
            Look::setScale(this, scale);
            m_origin = origin;
            m_fullScreen = view.fullScreen;
        }
    }
    if (!windowHandle() || windowHandle()->screen() != screen) {
        create();
        windowHandle()->setScreen(screen);
    }
    if (view.fullScreen) {
        // The window manager fills the screen the window stands on: a window
        // not mapped yet is put on its screen first. Where no window manager
        // grants full screen, that geometry is all the window gets.
        if (!isVisible() || view.sizeItself)
            setGeometry(screen->geometry());
        setWindowState(windowState() | Qt::WindowFullScreen);
        // A window made again after putAway() is a new native window, which
        // the widget's unchanged state does not reach: it is told before it
        // is mapped, so that the window manager maps it full screen.
        if (!(windowHandle()->windowStates() & Qt::WindowFullScreen))
            windowHandle()->setWindowStates(windowHandle()->windowStates() | Qt::WindowFullScreen);
        m_positioned = true;
        return;
    }
    if (windowState() & Qt::WindowFullScreen)
        setWindowState(windowState() & ~Qt::WindowFullScreen);
    if (windowHandle()->windowStates() & Qt::WindowFullScreen)
        windowHandle()->setWindowStates(windowHandle()->windowStates() & ~Qt::WindowFullScreen);
    const QSize size = designSize(scale);
    if (!view.topMiddle && size == this->size() && !leaving)
        return;
    // Where the course places it, or around the middle of where it was,
    // within the free area of its screen, the frame included.
    if (!view.topMiddle && !m_positioned) {
        resize(size);
        return;
    }
    const QMargins frame = isVisible() && frameGeometry() != geometry()
        ? QMargins(geometry().left() - frameGeometry().left(),
                   geometry().top() - frameGeometry().top(),
                   frameGeometry().right() - geometry().right(),
                   frameGeometry().bottom() - geometry().bottom())
        : QMargins(4, 23, 4, 4);
    const QRect free = screen->availableGeometry().marginsRemoved(frame);
    QRect placed(QPoint(), size);
    if (view.topMiddle)
        placed.moveTopLeft(*view.topMiddle - QPoint(size.width() / 2, 0));
    else
        placed.moveCenter(geometry().center());
    // A window already there stays, wherever the student put it.
    if (placed == geometry() && m_positioned)
        return;
    placed.moveLeft(std::clamp(placed.left(), free.left(),
                               std::max(free.left(), free.right() + 1 - placed.width())));
    placed.moveTop(std::clamp(placed.top(), free.top(),
                              std::max(free.top(), free.bottom() + 1 - placed.height())));
    setGeometry(placed);
    m_positioned = true;
}

void Page::putAway()
{
    hide();
    destroy();
}

std::pair<qreal, QPoint> Page::fitTo(QSize screen) const
{
    const qreal scale = std::min(screen.width() / qreal(designSize().width()),
                                 screen.height() / qreal(designSize().height()));
    const QSize design = designSize(scale);
    return {scale,
            QPoint((screen.width() - design.width()) / 2, (screen.height() - design.height()) / 2)};
}

void Page::centre(const QScreen *screen)
{
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // The frame is not known before the window is mapped; the outer size the
    // pages are designed for, at the page's scale, stands in for it.
    const QRect free = screen->availableGeometry();
    const QSize outer =
        qFuzzyCompare(scale(), 1.0) ? QSize(640, 480) : designSize(scale()) + QSize(8, 27);
    move(free.x() + (free.width() - outer.width()) / 2,
         free.y() + (free.height() - outer.height()) / 2);
}

void Page::setVisible(bool visible)
{
    if (visible && !m_positioned) {
        m_positioned = true;
        if (!m_fullScreen)
            centre(windowHandle() ? windowHandle()->screen() : nullptr);
    }
    if (visible)
        preparePictures();
    else
        m_drawnText.clear(); // a page behind holds no drawn lines
    QWidget::setVisible(visible);
}

void Page::closeEvent(QCloseEvent *event)
{
    // Closing only hides the window: the page keeps its state for the next visit.
    event->accept();
    Q_EMIT closed();
}

bool Page::drawnAhead(const QLabel *label) const
{
    // The raster engine keeps glyphs up to 64 pixels; larger ones are filled
    // as outlines each time. Only a line straight on the page's plain
    // background, with nothing beneath it, is drawn ahead: there the copy is
    // the same pixels as the line drawn in place.
    const QBrush background = palette().brush(backgroundRole());
    if (label->parentWidget() != this || label->isHidden() || label->text().isEmpty()
        || !label->pixmap().isNull() || label->autoFillBackground() || !autoFillBackground()
        || background.style() != Qt::SolidPattern || !background.isOpaque()
        || label->fontInfo().pixelSize() * label->devicePixelRatioF() <= 64)
        return false;
    for (const QObject *child : children()) {
        if (child == label)
            break;
        const auto *under = qobject_cast<const QWidget *>(child);
        if (under && !under->isWindow() && !under->isHidden()
            && under->geometry().intersects(label->geometry()))
            return false;
    }
    return true;
}

Page::DrawnText Page::drawnKey(const QLabel *label)
{
    return {label->text(),      label->font(),
            label->size(),      label->palette().cacheKey(),
            label->isEnabled(), {}};
}

void Page::drawLargeTextAhead()
{
    for (const ControlPlacement &placed : m_placed) {
        auto *label = qobject_cast<QLabel *>(placed.widget);
        if (!label || placed.picture || !drawnAhead(label))
            continue;
        // Kept for the page's one large layout: the line at 100 % is drawn
        // as always, and the one of the full screen is there again when it
        // returns.
        DrawnText key = drawnKey(label);
        DrawnText &drawn = m_drawnText[label];
        if (!drawn.pixels.isNull() && drawn.sameAs(key))
            continue;
        const qreal ratio = label->devicePixelRatioF();
        QImage image(label->size() * ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(palette().color(backgroundRole()));
        m_drawingText = true;
        label->render(&image, QPoint(), QRegion(), {});
        m_drawingText = false;
        key.pixels = QPixmap::fromImage(std::move(image));
        drawn = std::move(key);
    }
}

bool Page::paintLargeText(QLabel *label)
{
    if (m_drawingText)
        return false;
    const auto drawn = m_drawnText.constFind(label);
    if (drawn == m_drawnText.constEnd() || !drawn->sameAs(drawnKey(label)) || !drawnAhead(label))
        return false;
    QPainter(label).drawPixmap(0, 0, drawn->pixels);
    return true;
}

bool Page::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Paint)
        if (auto *label = qobject_cast<QLabel *>(watched))
            return paintLargeText(label);
    // Enter presses the button that has the focus, as Space does: down while
    // the key is held, clicked when it is let go. Only keys the button itself
    // receives: Enter in a field may move the focus to a button on its way,
    // and the button then gets a release without its press, which it leaves.
    // The click comes with the release, never on a timer, so what a key does
    // does not depend on how fast the machine is.
    const bool press = event->type() == QEvent::KeyPress;
    if (press || event->type() == QEvent::KeyRelease) {
        const auto *key = static_cast<QKeyEvent *>(event);
        auto *button = qobject_cast<QAbstractButton *>(watched);
        if (button && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
            && !(key->modifiers() & ~Qt::KeypadModifier) && button->isEnabled()) {
            if (key->isAutoRepeat())
                return true;
            if (press) {
                button->setDown(true);
            } else if (button->isDown()) {
                button->setDown(false);
                button->click();
            }
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void Page::resizeEvent(QResizeEvent *event)
{
    // A window that the window manager gave its screen's size on going full
    // screen, or a screen's new size (a projector switching its resolution),
    // is laid out for that size; the sizes a window passes through on its way
    // out of full screen and back (the page's size at a zoom) are not a
    // screen's.
    const bool aWindowsSize = std::ranges::any_of(
        View::zooms, [&](qreal zoom) { return event->size() == designSize(zoom); });
    if (m_fullScreen && m_built && !m_layoutDue && isVisible() && !aWindowsSize) {
        const auto [scale, origin] = fitTo(event->size());
        if (!qFuzzyCompare(scale, this->scale()) || origin != m_origin)
            layOut(scale, origin, true);
    }
    // Panels that fill the page follow its window, or its design's area in a
    // full screen.
    for (const ControlPlacement &placed : m_placed)
        if (placed.fill)
            placed.widget->setGeometry(m_fullScreen ? area() : rect());
    QWidget::resizeEvent(event);
}

} // namespace Capacitores
