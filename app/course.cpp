#include "course.h"

#include "../pages/pages.h"
#include "navigation.h"
#include "page.h"

#include <QAbstractButton>
#include <QEvent>
#include <QTimer>
#include <QApplication>

namespace Capacitores {

namespace {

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
static_assert(Pages::practicePage == Course::pageCount, "the practice page closes the catalogue");

} // namespace

std::span<const PageDef *const> Course::catalogue()
{
    return pageTable;
}

Course::Course()
{
    // Every page exists from the start; its controls are built when it is
    // first needed, or all together right after the main page is on screen.
    for (int i = 0; i < pageCount; ++i)
        m_pages[size_t(i)] = createPage(*pageTable[i], *this);
    connect(m_pages[0].get(), &Page::closed, this, &Course::finished);
}

Course::~Course()
{
    // Later pages first, the main window last.
    for (auto it = m_pages.rbegin(); it != m_pages.rend(); ++it)
        it->reset();
}

Page *Course::page(int number)
{
    Q_ASSERT(number >= 1 && number <= pageCount);
    Page *page = m_pages[size_t(number - 1)].get();
    if (!page->isBuilt()) {
        page->build();
        connectRoutes(number);
    }
    return page;
}

void Course::start()
{
    // The other pages are built once the main page has drawn its first frame,
    // before the student's first click is handled.
    m_pages[0]->installEventFilter(this);
    show(1);
}

bool Course::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_pages[0].get() && event->type() == QEvent::Paint) {
        watched->removeEventFilter(this);
        QTimer::singleShot(0, this, &Course::buildAll);
    }
    return QObject::eventFilter(watched, event);
}

void Course::buildAll()
{
    for (int n = 1; n <= pageCount; ++n)
        page(n);
}

void Course::show(int number)
{
    Page *target = page(number);
    if (target->isVisible() && target->isActiveWindow())
        return;
    target->show();
    target->raise();
    target->activateWindow();
}

QPixmap Course::picture(const char *asset)
{
    const QByteArray key(asset);
    auto found = m_pictures.constFind(key);
    if (found != m_pictures.constEnd())
        return *found;
    // The 2x drawing only where the screen needs it.
    const QString base = QStringLiteral(":/assets/") + QLatin1String(asset);
    QPixmap pixmap;
    if (qApp->devicePixelRatio() > 1.0 && pixmap.load(base + QStringLiteral("@2x.png")))
        pixmap.setDevicePixelRatio(2.0);
    else
        pixmap.load(base + QStringLiteral(".png"));
    m_pictures.insert(key, pixmap);
    return pixmap;
}

void Course::connectRoutes(int from)
{
    for (const Route &route : routes()) {
        if (route.from != from)
            continue;
        auto *button = m_pages[size_t(from - 1)]->control<QAbstractButton>(route.button);
        Q_ASSERT_X(button, "Course", "a route names a button its page does not have");
        if (!button)
            continue;
        if (route.to == closeMainPage) {
            connect(button, &QAbstractButton::clicked, m_pages[0].get(), &QWidget::close);
        } else {
            const int to = route.to;
            connect(button, &QAbstractButton::clicked, this, [this, to] { show(to); });
        }
    }
}

} // namespace Capacitores
