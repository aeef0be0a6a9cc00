#include "course.h"

#include "../pages/pages.h"
#include "art.h"
#include "familyregistry.h"
#include "look.h"
#include "navigation.h"
#include "page.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QImageReader>
#include <QKeySequence>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <functional>
#include <utility>

namespace Capacitores {

namespace {

// Tells the course what may end a change settling on a page: each of these
// events of the page's widget.
class SettleWatch : public QObject
{
public:
    SettleWatch(QObject *parent, std::function<void(QObject *)> seen)
        : QObject(parent)
        , m_seen(std::move(seen))
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::Paint:
        case QEvent::Expose:
        case QEvent::Resize:
        case QEvent::Move:
        case QEvent::WindowStateChange:
        case QEvent::Hide: m_seen(watched); break;
        default: break;
        }
        return false;
    }

private:
    std::function<void(QObject *)> m_seen;
};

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

int Course::questionOf(int page) const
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
    m_settleWatch = new SettleWatch(this, [this](QObject *watched) {
        // Looked at once the event is handled, the window's state then current.
        if (!m_settling || m_checkPosted
            || (watched != m_settling && watched != m_settling->windowHandle()))
            return;
        m_checkPosted = true;
        QMetaObject::invokeMethod(this, &Course::checkSettled, Qt::QueuedConnection);
    });
    makeKeys();
    m_beneath.setSingleShot(true);
    m_beneath.setInterval(150);
    connect(&m_beneath, &QTimer::timeout, this, &Course::sizeBeneath);
    // Only the main page exists from the start; the others are made, and
    // their controls built, when first needed or all together right after
    // the main page is on screen.
    m_pages[0] = createPage(*pageTable[0], *this);
    adopt(m_pages[0].get());
    connect(m_pages[0].get(), &Page::closed, this, &Course::finished);
    // The page the student brings to the front, however: the one on top,
    // laid out now where it was left out while beneath.
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow *window) {
        for (const auto &page : m_pages) {
            if (page && page->windowHandle() == window) {
                std::erase(m_order, page.get());
                m_order.push_back(page.get());
                page->present(here());
                if (!m_view.fullScreen)
                    m_placed[page.get()] = page->geometry();
            }
        }
    });
    for (QScreen *screen : QGuiApplication::screens())
        watchScreen(screen);
    connect(qApp, &QGuiApplication::screenAdded, this, [this](QScreen *screen) {
        watchScreen(screen);
        screenChanged();
    });
    // After the toolkit has moved the windows of a screen that went.
    connect(qApp, &QGuiApplication::screenRemoved, this,
            [this] { QTimer::singleShot(0, this, &Course::screenChanged); });
}

void Course::watchScreen(QScreen *screen)
{
    connect(screen, &QScreen::geometryChanged, this, &Course::screenChanged);
    connect(screen, &QScreen::availableGeometryChanged, this, &Course::screenChanged);
}

QString Course::zoomSteps()
{
    QStringList steps;
    for (qreal zoom : zooms)
        if (zoom > 1)
            steps << QString::number(qRound(zoom * 100));
    return steps.join(QStringLiteral(", ")) + QStringLiteral(" %");
}

void Course::makeKeys()
{
    // Actions of every page's window: a dialog or a list's popup, windows of
    // their own, keep their keys (Esc above all).
    const auto key = [this](QList<QKeySequence> sequences, auto act) {
        auto *action = new QAction(this);
        // Each sequence once, the platform's own first.
        QList<QKeySequence> unique;
        for (const QKeySequence &sequence : sequences)
            if (!sequence.isEmpty() && !unique.contains(sequence))
                unique << sequence;
        action->setShortcuts(unique);
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, act);
        m_keys << action;
        return action;
    };
    key(QKeySequence::keyBindings(QKeySequence::FullScreen)
            + QList<QKeySequence>{QKeySequence(Qt::Key_F11),
                                  QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F)},
        [this] { press(SizeKey::FullScreen); });
    m_leave = key({QKeySequence(Qt::Key_Escape)}, [this] { press(SizeKey::Leave); });
    m_leave->setEnabled(false);
    key(QKeySequence::keyBindings(QKeySequence::ZoomIn)
            + QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_Plus),
                                  QKeySequence(Qt::CTRL | Qt::Key_Equal),
                                  QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Plus)},
        [this] { press(SizeKey::ZoomIn); });
    key(QKeySequence::keyBindings(QKeySequence::ZoomOut)
            + QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_Minus)},
        [this] { press(SizeKey::ZoomOut); });
    key({QKeySequence(Qt::CTRL | Qt::Key_0)}, [this] { press(SizeKey::ResetZoom); });
}

void Course::adopt(Page *page)
{
    page->addActions(m_keys);
    page->installEventFilter(m_settleWatch);
}

void Course::press(SizeKey key)
{
    m_held.push_back(key);
    // A change that has settled, the look at it still on its way, holds
    // nothing back.
    if (m_settling && isSettled(m_settling))
        m_settling = nullptr;
    runHeld();
}

void Course::act(SizeKey key)
{
    switch (key) {
    case SizeKey::FullScreen: setFullScreen(!m_view.fullScreen); break;
    case SizeKey::Leave: setFullScreen(false); break;
    case SizeKey::ZoomIn: zoomIn(); break;
    case SizeKey::ZoomOut: zoomOut(); break;
    case SizeKey::ResetZoom: resetZoom(); break;
    }
}

bool Course::fullScreenAhead() const
{
    bool fullScreen = m_view.fullScreen;
    for (SizeKey key : m_held) {
        if (key == SizeKey::FullScreen)
            fullScreen = !fullScreen;
        else if (key == SizeKey::Leave)
            fullScreen = false;
    }
    return fullScreen;
}

bool Course::isSettled(const Page *page) const
{
    const QWindow *window = page->windowHandle();
    if (!page->isVisible() || !window)
        return true;
    if (!window->isExposed())
        return false;
    // Full screen once the window fills its screen: granted by the window
    // manager, or sized by the course where there is none; in a window once
    // it has the size of the course's zoom.
    if (!m_view.fullScreen)
        return page->size() == page->designSize(m_view.zoom);
    return !window->screen() || page->geometry() == window->screen()->geometry();
}

void Course::awaitSettling(Page *page)
{
    m_settling = isSettled(page) ? nullptr : page;
    // Its window too: a page put away comes back in a new one.
    if (m_settling)
        page->windowHandle()->installEventFilter(m_settleWatch);

    if (!m_settling) {
        runHeldLater();
        return;
    }
    // In full screen the check that holds it there gives its verdict. In a
    // window, a window manager that never gives the window its size (or a
    // page minimised before it was first seen) is given as long, after
    // which keys held act: late, never lost.
    if (!m_view.fullScreen)
        QTimer::singleShot(settlingLimitMs, page, [this, page] { release(page); });
}

void Course::checkSettled()
{
    m_checkPosted = false;

    if (m_settling && isSettled(m_settling))
        release(m_settling);
}

void Course::release(Page *page)
{
    if (page != m_settling)
        return;
    m_settling = nullptr;
    // A page going full screen is laid out as its window takes the screen's
    // size; where the toolkit folded that resize into another one, it is
    // laid out here, before any key held acts on it.
    if (m_view.fullScreen && page->isVisible())
        page->present(here());
    runHeld();
}

void Course::runHeldLater()
{
    // After the event that settled the change has been handled through.
    if (!m_held.empty())
        QMetaObject::invokeMethod(this, &Course::runHeld, Qt::QueuedConnection);
}

void Course::runHeld()
{
    // Each key on the page then in front; one that starts a change holds
    // the rest again until it has settled.
    while (!m_settling && !m_held.empty()) {
        const SizeKey key = m_held.front();
        m_held.erase(m_held.begin());
        act(key);
    }
    m_leave->setEnabled(fullScreenAhead());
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
        adopt(slot.get());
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
    m_view.fullScreen = fullScreen;
    m_leave->setEnabled(fullScreen);
    m_pages[0]->present(here());
    follow(m_pages[0].get());
    if (!fullScreen)
        m_placed[m_pages[0].get()] = m_pages[0]->geometry();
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
    awaitSettling(mainPage);
    if (fullScreen)
        holdFullScreen(mainPage);
}

bool Course::eventFilter(QObject *watched, QEvent *event)
{
    // Null while the course itself closes the main page.
    Page *mainPage = m_pages[0].get();
    if (!mainPage)
        return QObject::eventFilter(watched, event);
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
    // On the screen of the page in front, at the course's size, in its place.
    target->present(here());
    follow(target);
    if (!m_view.fullScreen)
        m_placed[target] = target->geometry();
    std::erase(m_covered, target);
    std::erase(m_order, target);
    m_order.push_back(target);
    if (target->isVisible() && target->isActiveWindow())
        return;
    target->show();
    target->raise();
    target->activateWindow();
    awaitSettling(target);
    if (m_view.fullScreen) {
        coverBeneath(target);
        holdFullScreen(target);
    }
}

void Course::coverBeneath(Page *top)
{
    // Pages beneath in a window stay as they are, out of sight under the
    // page in front; a page that filled the screen lets go of its
    // screen-sized window.
    for (Page *page : m_order) {
        if (page != top && page->isVisible() && page->isFullScreen()) {
            page->putAway();
            m_covered.push_back(page);
        }
    }
}

void Course::uncover()
{
    // Back as they were stacked, beneath the page in front and where it
    // stands, once the page in front has taken its new size: mapped without
    // asking for the focus, so that the window manager puts each one
    // beneath the page in front, and laid out when next in front.
    if (m_covered.empty())
        return;
    QTimer::singleShot(0, this, [this] {
        if (m_view.fullScreen)
            return;
        Page *top = front();
        const View view = here();
        const std::vector<Page *> covered = std::exchange(m_covered, {});
        for (Page *page : covered) {
            if (page == top || page->isVisible())
                continue;
            page->present(view, false);
            m_placed[page] = page->geometry();
            follow(page);
            QWindow *window = page->windowHandle();
            window->setProperty("_q_showWithoutActivating", true);
            page->show();
            window->setProperty("_q_showWithoutActivating", QVariant());
        }
        if (top && top->isVisible()) {
            top->raise();
            top->activateWindow();
        }
    });
}

void Course::pageClosed(Page *page)
{
    // A page the student moved and closed comes back where it was left:
    // the course's place follows it.
    if (!m_view.fullScreen && movedByStudent(page))
        m_topMiddle = topMiddle(page->geometry());
    // The page beneath comes back in its place, full screen.
    if (!m_view.fullScreen || front() != page)
        return;
    Page *beneath = nullptr;
    for (auto it = m_order.rbegin(); it != m_order.rend() && !beneath; ++it)
        if (*it != page && ((*it)->isVisible() || std::ranges::count(m_covered, *it)))
            beneath = *it;
    if (!beneath)
        return;
    std::erase(m_covered, beneath);
    std::erase(m_order, page);
    std::erase(m_order, beneath);
    m_order.push_back(beneath);
    beneath->present(here());
    follow(beneath);
    beneath->show();
    beneath->raise();
    beneath->activateWindow();
    awaitSettling(beneath);
    holdFullScreen(beneath);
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
    m_standIns.removeIf(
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
                m_standIns.remove(key);
                Q_EMIT pictureReady(key.first, key.second);
            });
        });
    }
    // Meanwhile, the picture of 100 % at the size it will have: enlarged once
    // for the scale, however often the page is laid out until the sharp one
    // comes (full screen left and taken again meanwhile).
    if (auto found = m_standIns.constFind(key); found != m_standIns.constEnd())
        return *found;
    QPixmap stand = picture(asset);
    const QSize size = Art::scaled(Art::naturalSize(asset), scale) * qApp->devicePixelRatio();
    stand = stand.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    stand.setDevicePixelRatio(qApp->devicePixelRatio());
    m_standIns.insert(key, stand);
    return stand;
}

void Course::settlePictures()
{
    m_painters.waitForDone();
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}

Page *Course::front() const
{
    for (auto page = m_order.rbegin(); page != m_order.rend(); ++page)
        if ((*page)->isVisible())
            return *page;
    if (auto *page = qobject_cast<Page *>(QApplication::activeWindow()))
        return page;
    return m_pages[0].get();
}

QPoint Course::topMiddle(const QRect &window)
{
    return QPoint(window.left() + window.width() / 2, window.top());
}

bool Course::movedByStudent(const Page *page) const
{
    // Its window elsewhere than the course put it, at the same size.
    const auto given = m_placed.constFind(page);
    return page->isVisible() && !page->isFullScreen() && given != m_placed.constEnd()
        && page->geometry().size() == given->size() && page->geometry() != *given;
}

void Course::follow(Page *page)
{
    // A window the window manager moves to another screen, or that a screen
    // going takes along, is laid out again for where it is.
    if (QWindow *window = page->windowHandle())
        connect(window, &QWindow::screenChanged, this, &Course::screenChanged,
                Qt::UniqueConnection);
}

View Course::here()
{
    View view = m_view;
    Page *top = front();
    QScreen *screen = top && top->windowHandle() ? top->windowHandle()->screen() : nullptr;
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    view.screen = screen;
    view.sizeItself = m_sizeItself;
    if (!screen)
        return view;
    // Only a window manager frames windows.
    if (top && top->isVisible() && top->frameGeometry() != top->geometry())
        m_managed = true;
    // A page in front that stands elsewhere than the course put it was moved
    // by the student: the pages follow it.
    if (top && !m_view.fullScreen && movedByStudent(top))
        m_topMiddle = topMiddle(top->geometry());
    if (m_topMiddle.isNull() || !screen->availableGeometry().contains(m_topMiddle)) {
        // Centred in the screen's free area.
        QRect centred(QPoint(), top ? top->designSize(m_view.zoom) : QSize());
        centred.moveCenter(screen->availableGeometry().center());
        m_topMiddle = topMiddle(centred);
    }
    view.topMiddle = m_topMiddle;
    return view;
}

void Course::setView(const View &view)
{
    m_view = view;
    m_leave->setEnabled(fullScreenAhead());
    // The page in front takes the new size at once; those beneath only
    // their window's, and their layout when next in front.
    Page *top = front();
    const View now = here();
    top->present(now);
    awaitSettling(top);
    if (m_view.fullScreen) {
        coverBeneath(top);
        holdFullScreen(top);
        return;
    }
    m_placed[top] = top->geometry();
    // The windows beneath follow once the page in front is drawn and the
    // keys have paused.
    m_beneath.start();
    uncover();
}

void Course::sizeBeneath()
{
    if (m_view.fullScreen)
        return;
    Page *top = front();
    const View now = here();
    for (const auto &page : m_pages) {
        if (page && page.get() != top && page->isVisible()) {
            page->present(now, false);
            m_placed[page.get()] = page->geometry();
        }
    }
}

qreal Course::largestZoom(const Page *page, const QScreen *screen) const
{
    const QSize frame =
        page->isVisible() && !page->isFullScreen() && page->frameGeometry() != page->geometry()
        ? page->frameGeometry().size() - page->size()
        : QSize(8, 27);
    const QSize free = screen->availableGeometry().size();
    qreal largest = zooms[0];
    for (qreal zoom : zooms) {
        const QSize outer = page->designSize(zoom) + frame;
        if (outer.width() <= free.width() && outer.height() <= free.height())
            largest = zoom;
    }
    return largest;
}

void Course::zoomIn()
{
    // The next zoom whose window still fits the screen's free area.
    Page *page = front();
    const QScreen *screen = here().screen;
    if (!screen || m_view.fullScreen)
        return;
    const qreal largest = largestZoom(page, screen);
    for (qreal zoom : zooms) {
        if (zoom <= m_view.zoom + 0.01)
            continue;
        if (zoom > largest + 0.01)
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

void Course::screenChanged()
{
    Page *top = front();
    if (!top || !top->isVisible())
        return;
    const View view = here();
    if (!m_view.fullScreen) {
        // A zoom larger than the new free area steps down to one that fits.
        const qreal fits = largestZoom(top, view.screen);
        if (m_view.zoom > fits + 0.01) {
            View smaller = m_view;
            smaller.zoom = fits;
            setView(smaller);
            return;
        }
    }
    // Laid out again for the screen's new size, or kept within its free area.
    top->present(view);
    if (m_view.fullScreen)
        holdFullScreen(top);
    else
        m_placed[top] = top->geometry();
}

void Course::holdFullScreen(Page *page, int tries)
{
    // The window manager has its say after the window is mapped; what it
    // did is looked at a moment later, a few times.
    QTimer::singleShot(tries ? holdLookMs : firstHoldLookMs, page, [this, page, tries] {
        if (!m_view.fullScreen || front() != page || !page->isVisible() || !page->windowHandle()) {
            release(page);
            return;
        }
        const QRect screen = page->windowHandle()->screen()->geometry();
        if (page->geometry() == screen) {
            checkSettled();
            return;
        }
        if (!page->windowHandle()->isExposed() && tries < holdLooks) {
            holdFullScreen(page, tries + 1);
            return;
        }
        if (page->frameGeometry() != page->geometry()) {
            // Framed: the window manager took it for an ordinary window.
            // Asked again.
            m_managed = true;
            page->setWindowState(page->windowState() & ~Qt::WindowFullScreen);
            page->setWindowState(page->windowState() | Qt::WindowFullScreen);
        } else if (!m_managed) {
            // Unframed and not filling the screen: no window manager sizes
            // full-screen windows here, and the course does it itself.
            m_sizeItself = true;
            page->setGeometry(screen);
        } else {
            // Unframed where a window manager frames the pages: it filled
            // the screen as it sees it, which is where the page stays.
            release(page);
            return;
        }
        if (tries < holdLooks)
            holdFullScreen(page, tries + 1);
        else
            release(page); // what could be done is done: keys held act
    });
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
