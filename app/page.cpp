#include "page.h"

#include "builder.h"
#include "course.h"
#include "labpage.h"
#include "questionpage.h"
#include "theorypage.h"
#include "topicpage.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QScreen>

namespace Capacitores {

Page::Page(const PageDef &definition, Course &course)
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
    Builder::applyFont(this, layout.font, layout.font);
    resize(632, layout.clientHeight);
}

Page::~Page() = default;

void Page::build()
{
    if (m_built)
        return;
    m_built = true;
    Builder builder(*this);
    buildBefore(builder);
    builder.addAll(m_definition.page.controls);
    buildAfter(builder);
    builder.finish();
    if (m_definition.connect)
        m_definition.connect(*this);
}

void Page::buildBefore(Builder &) {}
void Page::buildAfter(Builder &) {}

void Page::addPicture(QLabel *label, const char *asset)
{
    m_pictures.push_back({label, asset});
}

void Page::addFillPanel(QWidget *panel)
{
    m_fillPanels.push_back(panel);
    panel->setGeometry(rect());
}

void Page::preparePictures()
{
    if (m_pictures.empty())
        return;
    for (const PendingPicture &picture : m_pictures)
        picture.label->setPixmap(m_course.picture(picture.asset));
    m_pictures.clear();
}

void Page::centre()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // The frame is not known before the window is mapped; the outer size the
    // pages are designed for stands in for it.
    const QRect area = screen->availableGeometry();
    move(area.x() + (area.width() - 640) / 2, area.y() + (area.height() - 480) / 2);
}

void Page::setVisible(bool visible)
{
    if (visible && !m_placed) {
        m_placed = true;
        centre();
    }
    if (visible)
        preparePictures();
    QWidget::setVisible(visible);
}

void Page::closeEvent(QCloseEvent *event)
{
    // Closing only hides the window: the page keeps its state for the next visit.
    event->accept();
    Q_EMIT closed();
}

void Page::resizeEvent(QResizeEvent *event)
{
    for (QWidget *panel : m_fillPanels)
        panel->setGeometry(rect());
    QWidget::resizeEvent(event);
}

std::unique_ptr<Page> createPage(const PageDef &definition, Course &course)
{
    std::unique_ptr<Page> page = std::visit(
        [&](const auto &family) -> std::unique_ptr<Page> {
            using T = std::decay_t<decltype(family)>;
            if constexpr (std::is_same_v<T, TheoryBar>)
                return std::make_unique<TheoryPage>(definition, course);
            else if constexpr (std::is_same_v<T, LabBench>)
                return std::make_unique<LabPage>(definition, course);
            else if constexpr (std::is_same_v<T, TopicBack>)
                return std::make_unique<TopicPage>(definition, course);
            else if constexpr (std::is_same_v<T, std::monostate>)
                return std::make_unique<Page>(definition, course);
            else
                return createQuestionPage(definition, course);
        },
        definition.family);
    return page;
}

} // namespace Capacitores
