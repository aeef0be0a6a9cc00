#include "course.h"

#include "../pages/pages.h"
#include "art.h"
#include "navigation.h"
#include "page.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QImageReader>
#include <QKeyEvent>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <utility>

namespace Capacitores {

namespace {

// clang-format off
constexpr const PageDef *pageTable[Course::pageCount] = {
    &Pages::form1,  &Pages::form2,  &Pages::form3,  &Pages::form4,  &Pages::form5,
    &Pages::form6,  &Pages::form7,  &Pages::form8,  &Pages::form9,  &Pages::form10,
    &Pages::form11, &Pages::form12, &Pages::form13, &Pages::form14, &Pages::form15,
    &Pages::form16, &Pages::form17, &Pages::form18, &Pages::form19, &Pages::form20,
    &Pages::form21, &Pages::form22, &Pages::form23, &Pages::form24, &Pages::form25,
    &Pages::form26, &Pages::form27, &Pages::form28, &Pages::form29, &Pages::form30,
    &Pages::form31, &Pages::form32, &Pages::form33, &Pages::form34, &Pages::form35,
    &Pages::form36, &Pages::form37, &Pages::form38, &Pages::form39, &Pages::form40,
    &Pages::form41, &Pages::form42, &Pages::form43,
    &Pages::form44,
};
// clang-format on
static_assert(Pages::practicePage == Course::pageCount, "the practice page closes the catalogue");

bool isQuestion(const PageDef &def)
{
    const FamilyData &f = def.family;
    return std::holds_alternative<TrueFalseQuestion>(f) || std::holds_alternative<ChoiceQuestion>(f)
        || std::holds_alternative<TypedQuestion>(f);
}

// The question pages' kinds, numbered in catalogue order.
std::array<Exercise::QuestionKind, Exercise::questionCount> questionKinds()
{
    std::array<Exercise::QuestionKind, Exercise::questionCount> kinds{};
    int question = 0;
    for (const PageDef *def : pageTable) {
        if (!isQuestion(*def))
            continue;
        const FamilyData &f = def->family;
        if (question == Exercise::questionCount)
            qFatal("Form%d: the course has more than %d questions", def->page.number,
                   Exercise::questionCount);
        kinds[size_t(question++)] = std::holds_alternative<TrueFalseQuestion>(f)
            ? Exercise::QuestionKind::TrueFalse
            : std::holds_alternative<ChoiceQuestion>(f) ? Exercise::QuestionKind::Choice
                                                        : Exercise::QuestionKind::Typed;
    }
    if (question != Exercise::questionCount)
        qFatal("The course has %d questions, not %d", question, Exercise::questionCount);
    return kinds;
}

} // namespace

std::span<const PageDef *const> Course::catalogue()
{
    return pageTable;
}

int Course::questionOf(int page)
{
    int question = 0;
    for (const PageDef *def : pageTable) {
        if (!isQuestion(*def))
            continue;
        ++question;
        if (def->page.number == page)
            return question;
    }
    return 0;
}

Course::Course()
    : Course(QRandomGenerator::system()->generate())
{
}

Course::Course(quint32 seed)
    : m_answers(questionKinds())
    , m_random(seed)
{
    // One picture at a time, the one asked for first: the machine's other
    // core stays with the student's clicks.
    m_painters.setMaxThreadCount(1);
    // The keys that size the course work on every page.
    qApp->installEventFilter(this);
    // Only the main page exists from the start; the others are made, and
    // their controls built, when first needed or all together right after
    // the main page is on screen.
    m_pages[0] = createPage(*pageTable[0], *this);
    connect(m_pages[0].get(), &Page::closed, this, &Course::finished);
    // The page the student brings to the front, however: the one on top.
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow *window) {
        for (const auto &page : m_pages) {
            if (page && page->windowHandle() == window) {
                std::erase(m_order, page.get());
                m_order.push_back(page.get());
            }
        }
    });
}

Course::~Course()
{
    m_painters.clear();
    m_painters.waitForDone();
    // Later pages first, the main window last.
    for (auto it = m_pages.rbegin(); it != m_pages.rend(); ++it)
        it->reset();
}

Page *Course::buildPage(int number)
{
    if (number < 1 || number > pageCount)
        qFatal("There is no page Form%d", number);
    std::unique_ptr<Page> &slot = m_pages[size_t(number - 1)];
    if (!slot) {
        slot = createPage(*pageTable[number - 1], *this);
        if (number > 1)
            connect(slot.get(), &Page::closed, this,
                    [this, page = slot.get()] { pageClosed(page); });
    }
    Page *page = slot.get();
    if (!page->isBuilt()) {
        page->build();
        connectRoutes(number);
    }
    return page;
}

void Course::start(bool fullScreen)
{
    if (fullScreen) {
        m_view.fullScreen = true;
        m_pages[0]->present(m_view);
    }
    // The main page's window is shown at once and its controls are built
    // when it is first exposed, just before its first frame is drawn: the
    // first text measured starts the font system and the photograph must be
    // decoded, and neither needs to hold the window back. The other pages
    // are built once that first frame is drawn, before the student's first
    // click is handled.
    Page *mainPage = m_pages[0].get();
    mainPage->winId(); // its window, to watch for the first exposure
    mainPage->windowHandle()->installEventFilter(this);
    mainPage->installEventFilter(this);
    mainPage->show();
    mainPage->raise();
    mainPage->activateWindow();
}

bool Course::eventFilter(QObject *watched, QEvent *event)
{
    // Null while the course itself closes the main page.
    Page *mainPage = m_pages[0].get();
    if (!mainPage)
        return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress && takeKey(watched, static_cast<QKeyEvent *>(event)))
        return true;
    if (watched == mainPage->windowHandle() && event->type() == QEvent::Expose) {
        watched->removeEventFilter(this);
        buildPage(1);
    } else if (watched == mainPage && event->type() == QEvent::Paint) {
        watched->removeEventFilter(this);
        QTimer::singleShot(0, this, &Course::buildAll);
    }
    return QObject::eventFilter(watched, event);
}

void Course::buildAll()
{
    for (int n = 1; n <= pageCount; ++n)
        buildPage(n);
}

void Course::show(int number)
{
    Page *target = buildPage(number);
    // On the screen of the page in front, at the course's size.
    View view = m_view;
    if (const Page *from = front(); from && from->windowHandle())
        view.screen = from->windowHandle()->screen();
    target->present(view);
    std::erase(m_covered, target);
    std::erase(m_order, target);
    m_order.push_back(target);
    if (target->isVisible() && target->isActiveWindow())
        return;
    target->show();
    target->raise();
    target->activateWindow();
    if (m_view.fullScreen)
        coverBeneath(target);
}

void Course::coverBeneath(Page *top)
{
    for (Page *page : m_order) {
        if (page != top && page->isVisible()) {
            page->putAway();
            m_covered.push_back(page);
        }
    }
}

void Course::uncover()
{
    // Back as they were stacked, the page in front on top again.
    Page *top = front();
    const std::vector<Page *> covered = std::exchange(m_covered, {});
    for (Page *page : covered) {
        page->present(m_view);
        // Mapped without asking for the focus: the window manager then puts
        // each one beneath the page in front instead of on top of it, and the
        // student stays on the page where full screen was left.
        QWindow *window = page->windowHandle();
        window->setProperty("_q_showWithoutActivating", true);
        page->show();
        window->setProperty("_q_showWithoutActivating", QVariant());
    }
    if (top && top->isVisible()) {
        top->raise();
        top->activateWindow();
    }
}

void Course::pageClosed(Page *page)
{
    // The page beneath comes back in its place.
    if (!m_view.fullScreen || m_covered.empty() || front() != page)
        return;
    Page *beneath = m_covered.back();
    m_covered.pop_back();
    std::erase(m_order, page);
    beneath->present(m_view);
    beneath->show();
    beneath->raise();
    beneath->activateWindow();
}

QPixmap Course::picture(const char *asset)
{
    const QByteArray key(asset);
    auto found = m_pictures.constFind(key);
    if (found != m_pictures.constEnd())
        return *found;
    // Every picture is a PNG, which the toolkit reads itself: naming the
    // format spares loading each image plugin only to ask it.
    const auto read = [](const QString &path) {
        QImageReader reader(path, "png");
        reader.setAutoDetectImageFormat(false);
        return reader.read();
    };
    // The 2x drawing only where the screen needs it.
    QImage image;
    if (qApp->devicePixelRatio() > 1.0 && !(image = read(assetPath(asset, "@2x.png"))).isNull())
        image.setDevicePixelRatio(2.0);
    else
        image = read(assetPath(asset));
    const QPixmap pixmap = QPixmap::fromImage(std::move(image));
    m_pictures.insert(key, pixmap);
    return pixmap;
}

bool Course::keepOnlyPicturesOf(qreal scale)
{
    const auto other = [scale](const ScaledPicture &picture) { return picture.second != scale; };
    m_scaledPictures.removeIf(
        [&](QHash<ScaledPicture, QPixmap>::iterator entry) { return other(entry.key()); });
    const auto before = m_picturesBeingDrawn.size();
    m_picturesBeingDrawn.removeIf(other);
    return m_picturesBeingDrawn.size() != before;
}

QPixmap Course::picture(const char *asset, qreal scale)
{
    if (qFuzzyCompare(scale, 1.0))
        return picture(asset);
    keepOnlyPicturesOf(scale);
    const ScaledPicture key(asset, scale);
    auto found = m_scaledPictures.constFind(key);
    if (found != m_scaledPictures.constEnd())
        return *found;
    const QPixmap pixmap = QPixmap::fromImage(Art::drawn(asset, scale, qApp->devicePixelRatio()));
    m_scaledPictures.insert(key, pixmap);
    return pixmap;
}

QPixmap Course::pictureSoon(const char *asset, qreal scale)
{
    if (qFuzzyCompare(scale, 1.0))
        return picture(asset);
    // Pictures of another scale, drawn or still to be, are of no more use.
    if (keepOnlyPicturesOf(scale))
        m_painters.clear();
    const ScaledPicture key(asset, scale);
    if (auto found = m_scaledPictures.constFind(key); found != m_scaledPictures.constEnd())
        return *found;
    if (!m_picturesBeingDrawn.contains(key)) {
        m_picturesBeingDrawn.insert(key);
        const qreal ratio = qApp->devicePixelRatio();
        m_painters.start([this, key, ratio] {
            const QImage image = Art::drawn(key.first.constData(), key.second, ratio);
            QMetaObject::invokeMethod(this, [this, key, image] {
                // A picture of a scale since left behind is not kept.
                if (!m_picturesBeingDrawn.remove(key))
                    return;
                m_scaledPictures.insert(key, QPixmap::fromImage(image));
                Q_EMIT pictureReady(key.first, key.second);
            });
        });
    }
    // Meanwhile, the picture of 100 % at the size it will have.
    QPixmap stand = picture(asset);
    const QSize size = Art::scaled(Art::naturalSize(asset), scale) * qApp->devicePixelRatio();
    stand = stand.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    stand.setDevicePixelRatio(qApp->devicePixelRatio());
    return stand;
}

void Course::settlePictures()
{
    m_painters.waitForDone();
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}

Page *Course::front() const
{
    if (auto *page = qobject_cast<Page *>(QApplication::activeWindow()))
        return page;
    return m_pages[0].get();
}

void Course::setView(const View &view)
{
    m_view = view;
    // The pages in sight take the new size at once; the others when shown.
    Page *top = front();
    QScreen *screen = top && top->windowHandle() ? top->windowHandle()->screen() : nullptr;
    View here = m_view;
    here.screen = screen;
    if (m_view.fullScreen && top) {
        top->present(here);
        coverBeneath(top);
        return;
    }
    for (const auto &page : m_pages)
        if (page && page->isVisible())
            page->present(here);
    uncover();
}

void Course::zoomIn()
{
    // The next zoom whose window still fits the screen's free area.
    const Page *page = front();
    const QScreen *screen = page && page->windowHandle() ? page->windowHandle()->screen()
                                                         : QGuiApplication::primaryScreen();
    if (!screen || m_view.fullScreen)
        return;
    const QSize frame =
        page && page->isVisible() ? page->frameGeometry().size() - page->size() : QSize(8, 27);
    for (qreal zoom : zooms) {
        if (zoom <= m_view.zoom + 0.01)
            continue;
        const QSize outer = page->designSize(zoom) + frame;
        if (outer.width() > screen->availableGeometry().width()
            || outer.height() > screen->availableGeometry().height())
            return;
        View view = m_view;
        view.zoom = zoom;
        setView(view);
        return;
    }
}

void Course::zoomOut()
{
    if (m_view.fullScreen)
        return;
    for (auto zoom = std::rbegin(zooms); zoom != std::rend(zooms); ++zoom) {
        if (*zoom < m_view.zoom - 0.01) {
            View view = m_view;
            view.zoom = *zoom;
            setView(view);
            return;
        }
    }
}

void Course::resetZoom()
{
    if (m_view.fullScreen || qFuzzyCompare(m_view.zoom, 1.0))
        return;
    View view = m_view;
    view.zoom = 1;
    setView(view);
}

void Course::setFullScreen(bool fullScreen)
{
    if (fullScreen == m_view.fullScreen)
        return;
    View view = m_view;
    view.fullScreen = fullScreen;
    setView(view);
}

bool Course::takeKey(QObject *watched, QKeyEvent *key)
{
    // Only keys meant for a page of the course: a dialog or a list's popup
    // keeps its own Esc.
    const auto *widget = qobject_cast<QWidget *>(watched);
    if (!widget || !qobject_cast<const Page *>(widget->window()))
        return false;
    const Qt::KeyboardModifiers mods =
        key->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
    const bool control = mods & Qt::ControlModifier;
    switch (key->key()) {
    case Qt::Key_F11:
        if (mods)
            return false;
        setFullScreen(!m_view.fullScreen);
        return true;
    case Qt::Key_F:
        if (mods != (Qt::ControlModifier | Qt::ShiftModifier))
            return false;
        setFullScreen(!m_view.fullScreen);
        return true;
    case Qt::Key_Escape:
        if (mods || !m_view.fullScreen)
            return false;
        setFullScreen(false);
        return true;
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        if (!control)
            return false;
        zoomIn();
        return true;
    case Qt::Key_Minus:
        if (!control)
            return false;
        zoomOut();
        return true;
    case Qt::Key_0:
        if (!control)
            return false;
        resetZoom();
        return true;
    default: return false;
    }
}

void Course::connectRoutes(int from)
{
    for (const Route &route : routes()) {
        if (route.from != from)
            continue;
        auto *button = m_pages[size_t(from - 1)]->control<QAbstractButton>(route.button);
        if (!button)
            qFatal("Form%d, control %s: a route leaves from a button the page does not have", from,
                   route.button);
        if (route.to == closeMainPage) {
            connect(button, &QAbstractButton::clicked, m_pages[0].get(), &QWidget::close);
        } else {
            const int to = route.to;
            connect(button, &QAbstractButton::clicked, this, [this, to] { show(to); });
        }
    }
}

} // namespace Capacitores
