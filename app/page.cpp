/*
 * Turns a page's table into a top-level window and chooses the window class for it. The
 * constructor sets only the window's own look; build() makes the controls later, running the
 * family's hooks before and after the table's rows. Pictures are merely noted while building and
 * are decoded together when the page is shown, or straight after a build that happens on screen.
 * createPage() maps the family data in a definition to the class that works with it.
 */
#include "page.h"

#include "associationlab.h"
#include "builder.h"
#include "charginglab.h"
#include "choicepage.h"
#include "course.h"
#include "platelab.h"
#include "practicepage.h"
#include "resultpage.h"
#include "theorypage.h"
#include "topicpage.h"
#include "truefalsepage.h"
#include "typedanswerpage.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QScreen>

namespace Capacitores {

// Both references are kept, so the definition and the course must outlive the page. No control is
// made here, because build() calls virtual hooks and those would not reach the derived class from
// this constructor.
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

void Page::missingControl(const char *name) const
{
    // need() has no return after its call to missingControl(), so control must not come back from
    // here.
    tableFault(*this, name, "the page's family needs this control, of another kind or missing");
}

void Page::build()
{
    if (m_built)
        return;
    // Set before any control is made, so that a call to build() from inside a hook returns at once
    // instead of making everything twice.
    m_built = true;
    Builder builder(*this);
    buildBefore(builder);
    builder.addAll(m_definition.page.controls.rows());
    // The table's rows exist by now, so a family can look them up with need(), as
    // PlateLabPage::buildAfter() does.
    buildAfter(builder);
    builder.finish();
    if (isVisible())
        showBuiltControls();
}

void Page::showBuiltControls()
{
    // Built while on screen (the main page, as its window is first exposed):
    // what showing the page would have shown is shown now, and the first
    // control in tab order takes the focus as on activation.
    for (QWidget *child : findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        // Qt sets this attribute on an explicit show() or hide(), so a control hidden on purpose
        // stays hidden.
        if (!child->isWindow() && !child->testAttribute(Qt::WA_WState_ExplicitShowHide))
            child->show();
    }
    // setVisible() ran before these pictures were noted, so they are decoded here.
    preparePictures();
    if (isActiveWindow() && !focusWidget())
        focusNextChild();
}

void Page::buildBefore(Builder &) {}
void Page::buildAfter(Builder &) {}

void Page::addPicture(QLabel *label, const char *asset)
{
    // Only the pointers are stored: the label and the asset's name must last until
    // preparePictures() has run.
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
    // Emptying the list makes later showings free, while a picture added afterwards is still
    // decoded by the next call.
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
    // On an available area of 1920 × 1040 starting at (0, 40), this gives x = 640 and y = 40 + 280
    // = 320.
    move(area.x() + (area.width() - 640) / 2, area.y() + (area.height() - 480) / 2);
}

void Page::setVisible(bool visible)
{
    // Only the first showing centres the window; after that it stays where the student moved it.
    if (visible && !m_placed) {
        m_placed = true;
        centre();
    }
    if (visible)
        preparePictures();
    // Comes last, so the window is in place and its labels have their pixmaps before it appears.
    QWidget::setVisible(visible);
}

void Page::closeEvent(QCloseEvent *event)
{
    // Closing only hides the window: the page keeps its state for the next visit.
    event->accept();
    // Qt hides the window after this handler returns, so a directly connected slot still finds the
    // page visible.
    Q_EMIT closed();
}

void Page::resizeEvent(QResizeEvent *event)
{
    for (QWidget *panel : m_fillPanels)
        panel->setGeometry(rect());
    QWidget::resizeEvent(event);
}

namespace {

// Joins the lambdas into one object with an operator() for each, from which std::visit picks by
// the type held.
template<class... Ts>
struct Overloaded : Ts... {
    using Ts::operator()...;
};
// Clang before 17 deduces no aggregate's template arguments by itself.
template<class... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

} // namespace

// The lambda receives a reference into the definition, not a copy of the family data. The caller
// owns the page returned, which has no controls from its table until build() is called.
std::unique_ptr<Page> createPage(const PageDef &definition, Course &course)
{
    using Made = std::unique_ptr<Page>;
    // One case per family and no other: a family without its case does not
    // compile.
    return std::visit(
        Overloaded{
            [&](std::monostate) -> Made { return std::make_unique<Page>(definition, course); },
            [&](const TheoryBar &bar) -> Made {
                return std::make_unique<TheoryPage>(definition, bar, course);
            },
            [&](const TopicBack &back) -> Made {
                return std::make_unique<TopicPage>(definition, back, course);
            },
            [&](const TrueFalseQuestion &question) -> Made {
                return std::make_unique<TrueFalsePage>(definition, question, course);
            },
            [&](const ChoiceQuestion &question) -> Made {
                return std::make_unique<ChoicePage>(definition, question, course);
            },
            [&](const TypedQuestion &question) -> Made {
                return std::make_unique<TypedAnswerPage>(definition, question, course);
            },
            [&](const ResultCount &result) -> Made {
                return std::make_unique<ResultPage>(definition, result, course);
            },
            [&](const PlateLab &lab) -> Made {
                return std::make_unique<PlateLabPage>(definition, lab, course);
            },
            [&](const ChargingLab &lab) -> Made {
                return std::make_unique<ChargingLabPage>(definition, lab, course);
            },
            [&](const AssociationLab &lab) -> Made {
                return std::make_unique<AssociationLabPage>(definition, lab, course);
            },
            [&](const PracticeQuestions &practice) -> Made {
                return std::make_unique<PracticePage>(definition, practice, course);
            },
        },
        definition.family);
}

} // namespace Capacitores
