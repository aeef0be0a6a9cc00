#include "course.h"

#include "../pages/pages.h"
#include "art.h"
#include "navigation.h"
#include "page.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QImageReader>
#include <QTimer>
#include <QWindow>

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
    // Only the main page exists from the start; the others are made, and
    // their controls built, when first needed or all together right after
    // the main page is on screen.
    m_pages[0] = createPage(*pageTable[0], *this);
    connect(m_pages[0].get(), &Page::closed, this, &Course::finished);
}

Course::~Course()
{
    // Later pages first, the main window last.
    for (auto it = m_pages.rbegin(); it != m_pages.rend(); ++it)
        it->reset();
}

Page *Course::buildPage(int number)
{
    if (number < 1 || number > pageCount)
        qFatal("There is no page Form%d", number);
    std::unique_ptr<Page> &slot = m_pages[size_t(number - 1)];
    if (!slot)
        slot = createPage(*pageTable[number - 1], *this);
    Page *page = slot.get();
    if (!page->isBuilt()) {
        page->build();
        connectRoutes(number);
    }
    return page;
}

void Course::start()
{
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

QPixmap Course::picture(const char *asset, qreal scale)
{
    if (qFuzzyCompare(scale, 1.0))
        return picture(asset);
    if (!qFuzzyCompare(scale, m_scaledPicturesScale)) {
        m_scaledPictures.clear();
        m_scaledPicturesScale = scale;
    }
    const QByteArray key(asset);
    auto found = m_scaledPictures.constFind(key);
    if (found != m_scaledPictures.constEnd())
        return *found;
    const QPixmap pixmap = QPixmap::fromImage(Art::drawn(asset, scale, qApp->devicePixelRatio()));
    m_scaledPictures.insert(key, pixmap);
    return pixmap;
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
